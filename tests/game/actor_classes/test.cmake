#Fixtures are written by the table writers while the tests run.
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
