# The coolie window, its rows and the fight screens run in the widget harness of tests/UI on the
# sample content's own layouts, written at build time; the map, the hero, the other players and
# the game server are made by the tests.
tolvane_content_layouts(slave "the coolie window"
  kg kg_bangzhu kg_hudong1 kg_hudong2 kg_shengli kg_shibai 222 kg_zhuabu kg_zhuabu1 kg_zhuabu2
  kg_zhuabu3 kg_zhuabu4 kg_zhuabu5 kg_zhuabu6 kg_jiejiu kg_jiejiu1 kg_qiujiu kg_qiujiu2 kg_hudong
  PlayerHead2 PlayerHead3 Pet_Head MessageBoxUI WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${slave_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
