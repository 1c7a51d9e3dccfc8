# The companion window runs in the widget harness of tests/UI on the sample content's own
# layouts, written at build time; tables, texts, the hero, its companions and the game server
# are made by the tests.
tolvane_content_layouts(zorui "the companion window"
  ZOR_BASE ZOR_Main ZOR_LRRW1 ZOR_BSMain ZOR_BSFKMain ZORStore Pet_Changename ZOR_FKQH MessageBoxUI WaitUI
  ZOR_BSList)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${zorui_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
