# The game runs through the same start-up as the scene tests; the map settings are written by
# the table writer while the tests run.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common/game/GameHarness.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common/game)
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
