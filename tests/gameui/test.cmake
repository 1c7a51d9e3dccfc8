# The panels run in the widget harness of tests/UI with their own layout fixtures, written
# from the JSON sources at build time; tables are written by the table writer in the tests.
tolvane_layout_fixtures(gameui gameui "panel")
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${gameui_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
# The share tests call the host's Java classes in the in-process JVM, which handles SIGSEGV
# itself and keeps allocations of its own.
if(TOLVANE_SANITIZE)
  list(FILTER TEST_ENVIRONMENT EXCLUDE REGEX "^ASAN_OPTIONS=")
  list(APPEND TEST_ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:detect_leaks=0")
endif()
