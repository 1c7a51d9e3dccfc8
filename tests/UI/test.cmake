# Layout and string fixtures, written from the JSON sources by our own writer at build time.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB ui_fixture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/UI/fixtures/*.json)
set(ui_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/ui_fixtures)
set(ui_fixture_stamp ${ui_fixture_dir}/.stamp)
add_custom_command(OUTPUT ${ui_fixture_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ui_fixture_dir}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py tree
          ${CMAKE_CURRENT_SOURCE_DIR}/UI/fixtures ${ui_fixture_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${ui_fixture_stamp}
  DEPENDS ${ui_fixture_sources} ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py
  COMMENT "Writing UI layout fixtures")
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${ui_fixture_stamp})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${ui_fixture_dir}")
