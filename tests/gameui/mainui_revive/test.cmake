# The main screen's revive box, heads and PK displays run in the widget harness of tests/UI with
# their own layout fixtures, written from the JSON sources at build time; tables and texts are
# written in the tests.
tolvane_layout_fixtures(gameui/mainui_revive mainui_revive "revive box")
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${mainui_revive_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
