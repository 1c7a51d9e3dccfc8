# The talisman pages and the headwear panel run in the widget harness of tests/UI on the
# sample content's own layouts, written at build time; tables are written by the tests.
tolvane_content_layouts(talisman "the talisman and headwear"
  fabao_base fabao_peiyang fabao_yulan shizhuang shizhuang_list MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${talisman_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
