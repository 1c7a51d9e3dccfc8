# The bag panel runs in the widget harness of tests/UI on the sample content's own layouts
# (content/ui/layouts/), written at build time; the item table is written by the tests.
tolvane_content_layouts(bagpanel "the bag panel's" BagUI ItemCell1 MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${bagpanel_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
