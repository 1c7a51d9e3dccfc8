# The colour-table fixture is written by the table writer library while the tests run.
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
