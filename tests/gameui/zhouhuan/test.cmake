# The weekly loop task panel runs in the widget harness of tests/UI on the sample content's own
# layouts (content/ui/layouts/ZhouHuan*.json), written at build time; tables and the quest
# file are written by the tests.
tolvane_content_layouts(zhouhuan "the weekly panel's" ZhouHuanMain ZhouHuanRefresh ZhouHuanEnd)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${zhouhuan_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
