# The contest, territory war, kill ranking and guard battle windows run in the widget harness
# of tests/UI on the sample content's own layouts, written at build time; the tables, the hero,
# the other players and the game server are made by the tests.
tolvane_content_layouts(contest "the contest windows"
  wulindashi_mengzhu wulindashi_mengzhuDS mengzhu_Massge wulindashi_mengzhuBM wulindashi_mengzhuGZ
  wulindashi_mengzhuJT KillRanking KillRanking_List timecountdown Lingdizhan_guize wulindashi_zhengduo
  wulindashi_shouwei wulindashi_shouwei1 wulindashi_shouwei2 MessageBoxUI WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${contest_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
