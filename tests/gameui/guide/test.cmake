# The guide runs in the widget harness of tests/UI on the sample content's own overlay layouts
# and the sit-down button it points at, written at build time; the tables are written by the
# tests.
tolvane_content_layouts(guide "the guide's" Guide yindao1 yindao2 yindao3 yindaoAnim GuideTips main_dazuo3)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${guide_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
