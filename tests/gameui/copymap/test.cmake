# The dungeon panels run in the widget harness of tests/UI on the sample content's own layouts,
# written at build time; the map rows, the hero, the clock and the game server are made by the
# tests.
tolvane_content_layouts(copymap "the dungeon panels"
  Instance Instance_Saodang CopyMapActive FB_Massage1 FB_Massage2 daily_sd FB_JsBack FB_TWJsXinxi
  FB_JsBaoxiang InstanceEnd_Massge MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui
  ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${copymap_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
