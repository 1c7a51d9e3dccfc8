# The equipment window, its pickers and the unbinding page run in the widget harness of tests/UI
# on the sample content's own layouts (content/ui/layouts/), written at build time; tables are
# written by the tests.
tolvane_content_layouts(equipwindow "the equipment window"
  player_base player_equipFJ player_equipJB itemchoicea itemchoiceb itemchoicec MessageBoxUI MessageBoxUI2
  equipitemtips equipitemtips3)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${equipwindow_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
