# The map settings a test needs are written by the table writer while it runs.
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
