# The waterway panels and the award rows run in the widget harness of tests/UI on the sample
# content's own layouts; the tables, the hero and the game server are made by the tests.
tolvane_content_layouts(waterway "the waterway panels"
  LYSD_Main LYSD_MainList LYSD_Massge LYSD_Jifen LYSD_JifenList LYSD_Jiesuan LYSD_JiesuanList MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui
  ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${waterway_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
