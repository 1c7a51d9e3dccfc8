# The layer-order fixtures are written by the table writer while the tests run.
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
