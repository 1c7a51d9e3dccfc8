# The guild boss panels, the guild dungeon page and the point exchange run in the widget harness of
# tests/UI on the sample content's own layouts, written at build time; the item table, texts
# and the guild window's page panel are made by the tests.
tolvane_content_layouts(guildplay "the guild play panels"
  Guild_boss Guild_boss1 Guild_boss2 Guild_boss3 Guild_boss4 Guild_boss5 Guild_fuben Guild_fubenst Guild_fubendh
  Guild_fubendh1 IconRemindPage MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${guildplay_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
