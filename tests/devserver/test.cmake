# The development servers run in-process from their library; the client's own login road runs
# against them with the login screens' layout fixtures and the game harness of the login tests.
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_devserver_core tolvane_tablewriter)
add_dependencies(${TEST_TARGET} test_game_login_fixtures)
target_compile_definitions(${TEST_TARGET} PRIVATE LOGIN_FIXTURE_DIR="${CMAKE_CURRENT_BINARY_DIR}/login_fixtures")
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common/game/GameHarness.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common/game)
# The program itself, for the test that runs it as a process.
add_dependencies(${TEST_TARGET} tolvane-devserver)
target_compile_definitions(${TEST_TARGET} PRIVATE TOLVANE_DEVSERVER_EXE="$<TARGET_FILE:tolvane-devserver>")
