# The VIP, first-recharge, per-recharge, level and sharing gift windows and the gift strip run in
# the widget harness of tests/UI on the sample content's own layouts, written at build time; the
# gift, description, level-gift and item tables, the hero and the game server are made by the tests.
tolvane_content_layouts(vip "the gift windows"
  vipui vipui_LZ ShouChong GiftBag_Per GiftBag_PerList LevelUpJiangli Fuli Welfare WeiBoShareGift MessageBoxUI
  WaitUI equipitemtips equipitemtips3 itemtipsd itemtipsb)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${vip_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
