# The activity hubs, the challenge hub and the one-key finish run in the widget harness of
# tests/UI on the sample content's own layouts, written at build time; the tables, the hero and
# the game server are made by the tests.
tolvane_content_layouts(hubs "the activity hubs"
  main_tck main_JLBack Main_hd HYDH HYDH_Message WXTS_Back WXTS_List Main_TS Mail_Gonggao Tsxx
  tiaozhanbase onekey Main_Map)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui
  ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${hubs_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
