# The guild dialogs run in the widget harness of tests/UI on the sample content's own layouts,
# written at build time; tables, texts, the hero and the server stand-in are made by the tests.
tolvane_content_layouts(guilddlg "the guild dialogs"
  Guild_BuildGuild Guild_ApplyList Guild_SingleApply Guild_ChangeInfo Guild_GiveRes Guild_Changename
  Guild_GiveJob Guild_HH Guild_ApplyList1 Guild_item1 guide_zhengfa Guild_NPC jiemengTips
  MessageBoxUI IconRemindPage bufftips)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${guilddlg_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
