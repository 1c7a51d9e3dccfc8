# The recharge windows run in the widget harness of tests/UI on the sample content's own
# layouts, written at build time; the rebate table, the pay list, the hero, its friends and
# the game server are made by the tests.
tolvane_content_layouts(recharge "the recharge windows"
  Chongzhinew Chongzhinew_list Friend_ChongzhiBack Friend_ChongzhiList ZZJL_Back ZZJL_Zunxiangka
  meirishouchong Jrqg Hdbf_main Hdbf_main_list Hdbf_free Hdbf_free_list Hdbf_chaozhi Hdbf_chaozhi_list
  Hdbf_duihuan Hdbf_duihuan_list Hdbf_juhuasuan Hdbf_jinhun MessageBoxUI WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui
  ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${recharge_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
