# The market windows run in the widget harness of tests/UI on the sample content's own layouts,
# written at build time; the item and menu tables, the hero, its bag and the game server are
# made by the tests.
tolvane_content_layouts(consales "the market"
  AHMainUI AhLeftList AHItemList AHSellUI AHSellHistoryUI AHSellHistoryList SaleUI SaleItemUI TradeMainBagCell
  MessageBoxUI WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${consales_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
# The drawing test reads the built pictures of the sample content.
add_dependencies(${TEST_TARGET} tolvane_content_ui)
target_compile_definitions(${TEST_TARGET} PRIVATE CONTENT_ASSETS="${CMAKE_BINARY_DIR}/content/app/assets")
