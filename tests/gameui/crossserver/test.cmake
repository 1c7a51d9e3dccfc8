# The cross-server state and the battlefield's panels run in the widget harness of tests/UI on
# the sample content's own layouts, written at build time; the grade table, the hero and the
# game server are made by the tests.
tolvane_content_layouts(crossserver "the cross-server battlefield panels"
  KFZC_Main KFZC_MainList1 KFZC_MainList2 KFZC_MainList3 KFZC_PHMain1 KFZC_PHMainList KFZC_Zcxx
  KFZC_End KFZC_LKill KFZC_Team MessageBoxUI WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui
  ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${crossserver_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
