# The cross-server melee panels and the boss banner run in the widget harness of tests/UI
# on the sample content's own layouts, written at build time; the rank reward table
# and the game server are made by the tests.
tolvane_content_layouts(crossmelee "the cross-server melee"
  kuafuhunzhan_massge kuafuhunzhan_jifen kuafuhunzhan_choujiang kuafuhunzhan_choujiang2 kf_boss
  MessageBoxUI WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${crossmelee_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
