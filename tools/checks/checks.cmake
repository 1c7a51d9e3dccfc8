# Checks of the source tree itself (run by CTest beside the test programs). Each check is a
# script in tools/checks/ that reads the tree and exits non-zero with one line per fault.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Table headers include only the protocol's forward headers; no message handler in a table file.
add_test(NAME check_table_files
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/table_files.py ${CMAKE_SOURCE_DIR})
