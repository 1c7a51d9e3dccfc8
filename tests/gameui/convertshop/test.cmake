# The exchange shop and the general answers run in the widget harness of tests/UI on the sample
# content's own layouts; the item table, the hero, its bag and a game-server stand-in on
# 127.0.0.1 are made by the tests.
tolvane_content_layouts(convertshop "the exchange shop's"
  Dh_SDBack Dh_SDList Dh_SDList1 MessageBoxUI MessageBoxUI2 WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${convertshop_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
