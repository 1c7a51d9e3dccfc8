# The personality page, its trial window and the buff tooltip run in the widget harness of
# tests/UI on the sample content's own layouts, written at build time; the companion window's
# root, the tables, texts, the hero and the server stand-in are made by the tests.
tolvane_content_layouts(lrcharacter "the companion personality"
  ZOR_LRHD1 ZOR_LRHDFB bufftips MessageTipsUI Scenario Pet_Head main_dazuo3)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${lrcharacter_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
