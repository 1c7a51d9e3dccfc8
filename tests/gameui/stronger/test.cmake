# The bonus tips, titles, vigour purchase and the become-stronger panel run in the widget harness
# of tests/UI on the sample content's own layouts, written at build time; tables are written by
# the tests.
tolvane_content_layouts(stronger "the bonus tips and the become-stronger panel"
  equipitemtips_tz Chehao Chehao_List MessageBoxUI PlayerHead bianqiang bianqiang2 bianqiang3)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${stronger_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
