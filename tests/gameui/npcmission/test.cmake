# The dialogue runs in the widget harness of tests/UI with its own layout fixtures, written
# from the JSON sources at build time; tables and quest files are written in the tests.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB npcmission_fixture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gameui/npcmission/fixtures/*.json)
set(npcmission_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/npcmission_fixtures)
set(npcmission_fixture_stamp ${npcmission_fixture_dir}/.stamp)
add_custom_command(OUTPUT ${npcmission_fixture_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${npcmission_fixture_dir}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py tree
          ${CMAKE_CURRENT_SOURCE_DIR}/gameui/npcmission/fixtures ${npcmission_fixture_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${npcmission_fixture_stamp}
  DEPENDS ${npcmission_fixture_sources} ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py
  COMMENT "Writing dialogue layout fixtures")
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${npcmission_fixture_stamp})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${npcmission_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
