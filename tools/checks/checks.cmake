# Checks of the source tree itself (run by CTest beside the test programs). Each check is a
# script in tools/checks/ that reads the tree and exits non-zero with one line per fault.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Hook tables: every entry names its owner, and the wiring installs the entries whose owner
# exists; stale placeholders are reported.
add_test(NAME check_hook_owners COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/hook_owners.py
                                        --root ${CMAKE_SOURCE_DIR})
add_test(NAME check_hook_owners_self_test COMMAND ${Python3_EXECUTABLE}
                                                  ${CMAKE_SOURCE_DIR}/tools/checks/hook_owners.py --self-test)
