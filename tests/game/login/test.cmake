# Layout fixtures of the login screens, written by our own writer at build time, and the game
# harness that starts the library and drives frames.
tolvane_layout_fixtures(game/login login "login")
target_compile_definitions(${TEST_TARGET} PRIVATE LOGIN_FIXTURE_DIR="${login_fixture_dir}")
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common/game/GameHarness.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common/game)
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
