# The main screen's bars and tracker run in the widget harness of tests/UI with their own layout
# fixtures, written from the JSON sources at build time; tables, texts and quests are written in
# the tests.
tolvane_layout_fixtures(gameui/mainui_bars mainui_bars "main screen bars")
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${mainui_bars_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
