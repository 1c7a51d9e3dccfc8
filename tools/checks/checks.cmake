# Checks of the source tree itself (run by CTest beside the test programs). Each check is a
# script in tools/checks/ that reads the tree and exits non-zero with one line per fault.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Every #include of src/ and platform/ keeps to the layer order of tools/checks/layers.txt,
# with the breaks still to fix listed in tools/checks/layer-exceptions.txt.
add_test(NAME check_layers
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/check_layers.py --root ${CMAKE_SOURCE_DIR})
add_test(NAME check_layers_selftest
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/check_layers.py --self-test)
set_tests_properties(check_layers check_layers_selftest PROPERTIES LABELS checks)

# Table headers include only the protocol's forward headers; no message handler in a table file.
add_test(NAME check_table_files
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/table_files.py ${CMAKE_SOURCE_DIR})
set_tests_properties(check_table_files PROPERTIES LABELS checks)

# Hook tables: every entry names its owner, and the wiring installs the entries whose owner
# exists; stale placeholders are reported.
add_test(NAME check_hook_owners COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/hook_owners.py
                                        --root ${CMAKE_SOURCE_DIR})
add_test(NAME check_hook_owners_self_test COMMAND ${Python3_EXECUTABLE}
                                                  ${CMAKE_SOURCE_DIR}/tools/checks/hook_owners.py --self-test)
set_tests_properties(check_hook_owners check_hook_owners_self_test PROPERTIES LABELS checks)

# Panel singletons share one accessor contract: each offers existing() (the object once built,
# else null), and none hands out its object unconditionally under that name.
add_test(NAME check_panel_existing COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/panel_existing.py
                                           --root ${CMAKE_SOURCE_DIR})
add_test(NAME check_panel_existing_self_test COMMAND ${Python3_EXECUTABLE}
                                                     ${CMAKE_SOURCE_DIR}/tools/checks/panel_existing.py --self-test)
set_tests_properties(check_panel_existing check_panel_existing_self_test PROPERTIES LABELS checks)

# The world's life table holds every step a panel names, leaves what it enters or ticks, and the
# singletons that load a layout take their accessors from panelroot::Life.
add_test(NAME check_life_steps COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/life_steps.py
                                       --root ${CMAKE_SOURCE_DIR})
add_test(NAME check_life_steps_self_test COMMAND ${Python3_EXECUTABLE}
                                                 ${CMAKE_SOURCE_DIR}/tools/checks/life_steps.py --self-test)
set_tests_properties(check_life_steps check_life_steps_self_test PROPERTIES LABELS checks)

# Every `A::b` name, model event and hook table that docs/ names is in the code.
add_test(NAME check_doc_names COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/doc_names.py
                                      --root ${CMAKE_SOURCE_DIR})
add_test(NAME check_doc_names_self_test COMMAND ${Python3_EXECUTABLE}
                                                ${CMAKE_SOURCE_DIR}/tools/checks/doc_names.py --self-test)
set_tests_properties(check_doc_names check_doc_names_self_test PROPERTIES LABELS checks)

# Every C++ source is as clang-format 14 makes it with the root's .clang-format.
find_program(TOLVANE_CLANG_FORMAT NAMES clang-format-14 clang-format)
if(TOLVANE_CLANG_FORMAT)
  add_test(NAME check_format
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/check_format.py ${CMAKE_SOURCE_DIR}
            ${TOLVANE_CLANG_FORMAT})
  set_tests_properties(check_format PROPERTIES LABELS checks)
else()
  message(WARNING "clang-format not found: the format check is not registered (scripts/install-deps.sh installs it)")
endif()

# No layout stretches a mark (a picture under 16 pixels a side) past the size it was drawn;
# nine-patch frames and flat covers stretch.
add_test(NAME check_small_pictures COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/small_pictures.py
                                           --root ${CMAKE_SOURCE_DIR})
add_test(NAME check_small_pictures_self_test COMMAND ${Python3_EXECUTABLE}
                                                     ${CMAKE_SOURCE_DIR}/tools/checks/small_pictures.py --self-test)
set_tests_properties(check_small_pictures check_small_pictures_self_test PROPERTIES LABELS checks)

# No comment of src/ or platform/ puts a step off to another panel, module or widget; the steps
# that cannot be built here are listed in tools/checks/deferred-exceptions.txt with their reason.
add_test(NAME check_deferred_steps COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/deferred_steps.py
                                           --root ${CMAKE_SOURCE_DIR})
add_test(NAME check_deferred_steps_self_test COMMAND ${Python3_EXECUTABLE}
                                                     ${CMAKE_SOURCE_DIR}/tools/checks/deferred_steps.py --self-test)
set_tests_properties(check_deferred_steps check_deferred_steps_self_test PROPERTIES LABELS checks)
