# The prison-boss challenge and its guild aces run in the widget harness of tests/UI on the
# sample content's own layouts, written at build time; the map, title and item tables, the
# hero, the variables and the game server are made by the tests.
tolvane_content_layouts(prisonboss "the prison-boss panels"
  shenmitianlao shenmitianlao1 gaoshouzhuzhen1 gaoshouzhuzhen2 MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui
  ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${prisonboss_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
