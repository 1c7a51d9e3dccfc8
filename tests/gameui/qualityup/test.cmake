# The quality-up page runs in the widget harness of tests/UI on the sample content's own layouts
# (content/ui/layouts/), written at build time; tables are written by the tests.
tolvane_content_layouts(qualityup "the quality-up page"
  player_base player_equipSH player_equipSHList1 player_equipSHList2 player_equipSHList3 player_equipSHList4
  MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${qualityup_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
