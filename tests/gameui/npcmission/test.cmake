# The dialogue runs in the widget harness of tests/UI with its own layout fixtures, written
# from the JSON sources at build time; tables and quest files are written in the tests.
tolvane_layout_fixtures(gameui/npcmission npcmission "dialogue")
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${npcmission_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
