# The marriage windows, the procession and the wedding-ring window run in the widget harness of
# tests/UI on the sample content's own layouts, written at build time; the route and item tables,
# texts and actors are made by the tests.
tolvane_content_layouts(marriage "the marriage windows"
  jiehun_main jiehun_hl jiehun_ts jiehun_ts1 jiehun_fq jiehun_wf jiehun_jz jiehun_jz1 IconRemindPage MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${marriage_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
