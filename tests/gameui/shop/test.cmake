# The bazaar shop, its buy dialog, the gold password and the reward-code window run in the
# widget harness of tests/UI on the sample content's own layouts, written at build time; the
# item table, the texts, the hero with its bag and the game server are made by the tests.
tolvane_content_layouts(shop "the bazaar shop"
  Shop ShopList2 ShopBuy1 MassageChongZhi GoldPasswordList Activation_code MessageBoxUI WaitUI
  StoragePassword StoragePasswordConfirm StoragePasswordMod StoragePasswordList itemyindao)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/UI ${CMAKE_SOURCE_DIR}/tests/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${shop_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
