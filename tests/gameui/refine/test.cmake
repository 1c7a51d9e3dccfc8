# The refine page runs in the widget harness of tests/UI on the sample content's own layouts
# (content/ui/layouts/), written at build time; tables are written by the tests.
tolvane_content_layouts(refine "the refine page"
  player_base player_equipjy player_equipjyList1 player_equipjyList2 player_equipjyList3 player_equipjyList4
  itemchoicea itemchoiceb itemchoicec MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${refine_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
