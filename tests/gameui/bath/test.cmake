# The bath's panels run in the widget harness of tests/UI on the sample content's own layouts,
# written at build time; the bath tables, the hero, the other bathers and the game server are
# made by the tests.
tolvane_content_layouts(bath "the bath panels" PZ_Massge PZ_button MessageBoxUI main_dazuo3)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui
  ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${bath_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
