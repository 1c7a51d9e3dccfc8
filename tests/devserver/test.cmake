# The development servers run in-process from their library.
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_devserver_core)
