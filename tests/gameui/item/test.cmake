# Item and quest tables are written by the table writer library.
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
# The use-all notice runs in the widget harness of tests/UI on the sample content's layout.
tolvane_content_layouts(item "the use-all notice's" GetMoney)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${item_fixture_dir}")
