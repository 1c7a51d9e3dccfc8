# The game runs through the same start-up as the scene tests; the map settings are written by
# the table writer while the tests run.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common/game/GameHarness.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common/game)
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
# The guard banner's, the player head's, the map corner's and the message box's layouts, written
# at build time from the sample content by the layout writer.
tolvane_content_layouts(world "the guard banner, the heads, the map corner and the box" Guard_Tips PlayerHead
  Main_Map MessageBoxUI)
target_compile_definitions(${TEST_TARGET} PRIVATE WORLD_FIXTURE_DIR="${world_fixture_dir}")
