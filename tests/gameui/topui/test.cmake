# The ranking window runs in the widget harness of tests/UI on the sample content's own
# layouts, written at build time; the replies, the hero, the tower table and the game server
# are made by the tests.
tolvane_content_layouts(topui "the ranking window"
  Ranking Ranking_Level Ranking_Fighting Ranking_Rich Ranking_ZXT Ranking_ZOR Ranking_mount Ranking_ML
  rankingfriend Ranking_LevelInfo Ranking_FightingInfo Ranking_RichInfo Ranking_ZXTing Ranking_MLing
  Ranking_ZORing Ranking_mounting rankingfrend_list Rank_Menu Ranking_ML1 AixinMassage MessageBoxUI WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui
  ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${topui_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
