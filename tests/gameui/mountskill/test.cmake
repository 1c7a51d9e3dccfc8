# The mount skill page runs in the widget harness of tests/UI on the sample content's own
# layout, written at build time, inside a mount window root the tests make; tables, texts, the
# hero and the game server are made by the tests.
tolvane_content_layouts(mountskill "the mount skill page" ZOR_MountList5 Tips_skill2 MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${mountskill_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
