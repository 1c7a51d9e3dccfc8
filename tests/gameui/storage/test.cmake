# The storage, its password dialogs, the temporary and companion bags and the small bag run in
# the widget harness of tests/UI on the sample content's own layouts; tables are written by
# the tests.
tolvane_content_layouts(storage "the storage's"
  StorageUI StorageCellUI StoragePassword StoragePasswordConfirm StoragePasswordMod StoragePasswordList
  MessageBoxUI MessageBoxUI2 TempBag TempBagCell1 ZOR_XZPBG ZOR_ZPBG2 TradeMainBag TradeMainBagCell MoneySmallBag TokenSmallBag)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${storage_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
