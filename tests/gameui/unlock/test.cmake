# The function-unlock announcer runs in the widget harness of tests/UI on the sample content's own
# layouts (content/ui/layouts/), written at build time; the unlock table is written by the tests.
tolvane_content_layouts(unlock "the function-unlock" yindaoUI gongnengJT Main_Map)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${unlock_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
