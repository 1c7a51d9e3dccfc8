# The panels run in the widget harness of tests/UI with their own layout fixtures, written
# from the JSON sources at build time; tables are written by the table writer in the tests.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB gameui_fixture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gameui/fixtures/*.json)
set(gameui_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/gameui_fixtures)
set(gameui_fixture_stamp ${gameui_fixture_dir}/.stamp)
add_custom_command(OUTPUT ${gameui_fixture_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${gameui_fixture_dir}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py tree
          ${CMAKE_CURRENT_SOURCE_DIR}/gameui/fixtures ${gameui_fixture_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${gameui_fixture_stamp}
  DEPENDS ${gameui_fixture_sources} ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py
  COMMENT "Writing panel layout fixtures")
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${gameui_fixture_stamp})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures)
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
