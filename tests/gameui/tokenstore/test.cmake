# The token store runs in the widget harness of
# tests/UI on the sample content's own layouts, beside the small bag; the item table, the hero,
# its bag and a game-server stand-in on 127.0.0.1 are made by the tests.
tolvane_content_layouts(tokenstore "the token store's"
  NpcTradeUI NpcTradeNum NpcTradeUI_Item WandTrade WandTrade_Item1 ZORTradeUI ZORTradeUI_Item
  TradeMainBag TradeMainBagCell MoneySmallBag TokenSmallBag MessageBoxUI MessageBoxUI2 WaitUI itemtipsb itemtipsd)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${tokenstore_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
