# The tests run the content tool and read what it writes with the client's own readers.
add_dependencies(${TEST_TARGET} tolvane-content)
