# The cells and the page's grid run in the widget harness of tests/UI with the message-box
# layouts of the sample content; item tables and pictures are written by the tests.
tolvane_content_layouts(itemcell "the item cells'" MessageBoxUI itemtipsb Main_mountUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/UI ${CMAKE_SOURCE_DIR}/tests/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${itemcell_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
