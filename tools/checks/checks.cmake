# Checks of the source tree itself (run by CTest beside the test programs). Each check is a
# script in tools/checks/ that reads the tree and exits non-zero with one line per fault.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
