# The welfare centre and its pages run in the widget harness of tests/UI on the sample
# content's own layouts, written at build time; tables, texts, the hero and the game server are
# made by the tests.
tolvane_content_layouts(welfare "the welfare centre"
  Welfare notice QianDao_Tw QianDao_Twlist QD_BQList GiftBag GiftBag_List jingyanzhaohui
  jingyanzhaohui1 jingyanzhaohui2 ZZJL_Yueka zaixian MessageBoxUI WaitUI itemtipsd itemtipsb)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${welfare_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
