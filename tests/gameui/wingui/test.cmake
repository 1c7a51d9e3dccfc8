# The wing window runs in the widget harness of tests/UI on the sample content's own layouts,
# written at build time; the wing, gem and item tables, the hero, its bag and the game server
# are made by the tests.
tolvane_content_layouts(wingui "the wing window"
  ZOR_LYBack ZOR_LYMain ZOR_LYSJMain ZOR_LYHCMain ZOR_LYHCList ZOR_LYshenqi ZOR_LYList MessageBoxUI WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${wingui_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
