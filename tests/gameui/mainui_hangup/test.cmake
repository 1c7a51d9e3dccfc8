# The main screen's automatic-play, dungeon, recharge and companion pieces run in the widget
# harness of tests/UI with their own layout fixtures; tables are written in the tests, and the
# recharge retry calls the host's Java classes in the in-process JVM.
tolvane_layout_fixtures(gameui/mainui_hangup mainui_hangup "main screen")
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${mainui_hangup_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
if(TOLVANE_SANITIZE)
  list(FILTER TEST_ENVIRONMENT EXCLUDE REGEX "^ASAN_OPTIONS=")
  list(APPEND TEST_ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:detect_leaks=0")
endif()
