# The camp battlefield runs in the widget harness of tests/UI on the sample content's own
# layouts, written at build time; the map settings, the text pool and the game server are made
# by the tests.
tolvane_content_layouts(battle "the camp battlefield"
  BattleScore BattleStartTime BattleEnroll Rank_Battle Rank_BattleList TaskShortCutUI MessageBoxUI WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${battle_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
