# The open-server events window, its rows, count dialogs and recharge ranking run in the widget
# harness of tests/UI on the sample content's own layouts, written at build time; the event
# table, items, texts, the hero and the game server are made by the tests.
tolvane_content_layouts(openserver "the open-server events window"
  KFHD_Main ListPanel KFHD_SL KFHD_LB KFHD_DH KFHD_CB KFHD_CZPH KFHD_CZPH1 KFHD_DHMessage NpcTradeNum MessageBoxUI
  IconRemindPage itemtipsd itemtipsb)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui
  ${CMAKE_CURRENT_SOURCE_DIR}/gameui/growup)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${openserver_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
