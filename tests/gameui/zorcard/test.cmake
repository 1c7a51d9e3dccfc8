# The companion-card panels run in the widget harness of tests/UI on the sample content's own
# layouts, written at build time; the companion, skill and item tables are written by the tests.
tolvane_content_layouts(zorcard "the companion-card panels"
  ZOR_BSQL ZOR_BSList ZOR_BSYLMain ZOR_BSYLJN ZOR_BSGet ZOR_BSSkill)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${zorcard_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
