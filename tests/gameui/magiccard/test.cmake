# The magic-card pages run in the widget harness of tests/UI on the sample content's own
# layouts, written at build time; the card rows, the weapon's state, items, texts and the game
# server are made by the tests.
tolvane_content_layouts(magiccard "the magic-card pages"
  Artifact_CardEquip Artifact_CardEquip_Page Artifact_CardLvup Artifact_Re Artifact_List
  MessageBoxUI WaitUI itemtipsd itemtipsb)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${magiccard_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
# The drawing test reads the built pictures of the sample content.
add_dependencies(${TEST_TARGET} tolvane_content_ui)
target_compile_definitions(${TEST_TARGET} PRIVATE CONTENT_ASSETS="${CMAKE_BINARY_DIR}/content/app/assets")
