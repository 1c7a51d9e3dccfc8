# The award rows of the activity module, read from a table group written by the test.
tolvane_content_layouts(waterway "the award rows" MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui
  ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${waterway_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
