# The companion achievements and card combinations run in the widget harness of tests/UI on the
# sample content's own layouts, written at build time; tables, the roster and the companion
# window's root are made by the tests.
tolvane_content_layouts(zorachieve "the companion achievement"
  ZOR_SJCJ ZOR_SJCJList ZOR_ZHJC ZOR_ZHJCList ZOR_ZHJCYL ZOR_Tb_main ZOR_Tb_team1 ZOR_Tb_teamlist1
  ZOR_Tb_teamlist2 ZOR_Tb_choose ZOR_Tb_account ZOR_Tb_accountlist1 ZOR_Tb_accountlist2 MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${zorachieve_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
