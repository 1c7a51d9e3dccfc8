# The monster table of the tap tests is written by the table writer library.
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
