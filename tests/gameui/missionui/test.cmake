# The quest log runs in the widget harness of tests/UI with its own layout fixtures, written
# from the JSON sources at build time; tables, text pools and quest files are written in the
# tests by the table and task writers.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB missionui_fixture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gameui/missionui/fixtures/*.json)
set(missionui_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/missionui_fixtures)
set(missionui_fixture_stamp ${missionui_fixture_dir}/.stamp)
add_custom_command(OUTPUT ${missionui_fixture_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${missionui_fixture_dir}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py tree
          ${CMAKE_CURRENT_SOURCE_DIR}/gameui/missionui/fixtures ${missionui_fixture_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${missionui_fixture_stamp}
  DEPENDS ${missionui_fixture_sources} ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py
  COMMENT "Writing quest log layout fixtures")
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${missionui_fixture_stamp})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${missionui_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
