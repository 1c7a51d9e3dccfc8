# The guild window and model run in the widget harness of tests/UI on the sample content's own
# layouts, written at build time; tables, texts, actors and the game server are made by the tests.
tolvane_content_layouts(guild "the guild window"
  Guild_BaseUI Guild_GuildList Guild_SingleList Guild_Info Guild_MemberList Guild_SingleMember Guild_salary
  MessageBoxUI ChatPlayMenu jiemengTips jiemengTishi
  Guild_HH guide_zhengfa Guild_ApplyList Guild_SingleApply Guild_ApplyList1 Guild_item1)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${guild_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
