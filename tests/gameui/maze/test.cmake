# The maze event runs in the widget harness of tests/UI on the sample content's own layouts,
# written at build time; the award table, items, maps, the hero, the registry and the game
# server are made by the tests.
tolvane_content_layouts(maze "the maze panels"
  bgmg BGL_Massge BGL_MainBack BGL_JFMain BGL_JFList BGL_Pcpm BGL_PcpmList MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui
  ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${maze_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
