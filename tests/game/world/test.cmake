# The game runs through the same start-up as the scene tests; the map settings are written by
# the table writer while the tests run.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common/game/GameHarness.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common/game)
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
# The guard banner's layout, written at build time from the sample content by the layout writer.
tolvane_content_layouts(world "the guard banner" Guard_Tips)
target_compile_definitions(${TEST_TARGET} PRIVATE WORLD_FIXTURE_DIR="${world_fixture_dir}")
