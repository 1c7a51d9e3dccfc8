# Layout fixtures of the login screens, written by our own writer at build time, and the game
# harness that starts the library and drives frames.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB login_fixture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/game/login/fixtures/*.json)
set(login_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/login_fixtures)
set(login_fixture_stamp ${login_fixture_dir}/.stamp)
add_custom_command(OUTPUT ${login_fixture_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${login_fixture_dir}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py tree
          ${CMAKE_CURRENT_SOURCE_DIR}/game/login/fixtures ${login_fixture_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${login_fixture_stamp}
  DEPENDS ${login_fixture_sources} ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py
  COMMENT "Writing login layout fixtures")
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${login_fixture_stamp})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures)
target_compile_definitions(${TEST_TARGET} PRIVATE LOGIN_FIXTURE_DIR="${login_fixture_dir}")
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common/game/GameHarness.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common/game)
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
