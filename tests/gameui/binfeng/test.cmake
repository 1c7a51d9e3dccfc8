# The colourful sale event window runs in the widget harness of tests/UI on the sample
# content's own layouts, written at build time; the event state, the hero and the game server
# are made by the tests.
tolvane_content_layouts(binfeng "the colourful sale event"
  Hdbf_main Hdbf_main_list Hdbf_free Hdbf_free_list Hdbf_chaozhi Hdbf_chaozhi_list Hdbf_duihuan
  Hdbf_duihuan_list Hdbf_juhuasuan Hdbf_jinhun MessageBoxUI WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${binfeng_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
