# The wing level-up and wing-gem windows, the gem tips, the new-wing popup and the trial-wing
# window run in the widget harness of tests/UI on the sample content's own layouts, written at
# build time; the wing, gem and item tables, texts, the hero, its wings and the game server are
# made by the tests.
tolvane_content_layouts(winggem "the wing-gem windows"
  ZOR_LYSJMain2 ZOR_LYBSMain ZOR_LYBSList1 ZOR_LYBSList2 ZOR_LYBSList3 ZOR_LYhelp ZOR_LYGet ZOR_LYTY2
  ZOR_LYBStipsa ZOR_LYBStipsb MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${winggem_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
# The drawing test reads the built pictures of the sample content.
add_dependencies(${TEST_TARGET} tolvane_content_ui)
target_compile_definitions(${TEST_TARGET} PRIVATE CONTENT_ASSETS="${CMAKE_BINARY_DIR}/content/app/assets")
