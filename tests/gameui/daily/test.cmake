# The daily window runs in the widget harness of tests/UI on the sample content's own layouts,
# written at build time; the daily rows, map rows, the hero, the clock and the game server are
# made by the tests.
tolvane_content_layouts(daily "the daily window"
  Daily_Base Daily_list2 Daily_Instance Daily_list Daily_notify IconRemindPage MessageBoxUI onekey tiaozhanbase
  HYDH Daily_Jhzl)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui
  ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${daily_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
# The drawing test reads the built pictures of the sample content.
add_dependencies(${TEST_TARGET} tolvane_content_ui)
target_compile_definitions(${TEST_TARGET} PRIVATE CONTENT_ASSETS="${CMAKE_BINARY_DIR}/content/app/assets")
