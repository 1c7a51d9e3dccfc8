# The arena hub and the ladder windows run in the widget harness of tests/UI on the sample
# content's own layouts, written at build time; the map, the hero, the gift and item tables
# and the game server are made by the tests.
tolvane_content_layouts(ladder "the arena hub and the ladder windows"
  wulindashi_base wulindashi_rank2 TTguizeshuoming 111 PlayerHead2 PlayerHead3 TTfightsuccess TTfightfail
  TTpaihangbang TTpaihangbangList meirijiangli meirijiangliList TTfightlishi wuLing_Btn Lingdi_lingdi
  Pet_Head MessageBoxUI WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${ladder_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
