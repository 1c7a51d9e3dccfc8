# The companion expedition, the companion roster and the companion message handlers run in the
# widget harness of tests/UI on the sample content's own layouts, written at build time; tables,
# texts, actors and the game server are made by the tests.
tolvane_content_layouts(zorexp "the companion expedition"
  ZOR_yuanzheng zor_yuanzhengfight ZOR_yuanzheng_list2 zor_yuanzheng1 zor_yuanzheng2 ZOR_yuanzheng_list1
  zor_pvelist zor_pvplist 333 Pet_Head MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${zorexp_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
