# The where-to-get panels and the better-equipment popup on the sample content's own layouts
# (content/ui/layouts/), written at build time; tables are written by the tests.
tolvane_content_layouts(getway "the where-to-get panels'"
  equipitemtips4 itemyindao itemyindao1 yindaozb equipitemtips2 equipitemtips2_list1 equipitemtips2_list2)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/UI ${CMAKE_SOURCE_DIR}/tests/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${getway_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
