# The acupoint gem, alchemy and medicine-making panels run in the widget harness of tests/UI on
# the sample content's own layouts (content/ui/layouts/), written at build time; tables are
# written by the tests.
tolvane_content_layouts(gems "the gem and alchemy"
  PointLife PointLife_ChiMing PointLife_LianMing PointLife_LianMingList GemList
  liandan_base liandan1 liandan2 liandan3 liandan4 liandan5 liandan6 MessageBoxUI itemtipsc itemtipsd itemtipsb)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${gems_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
