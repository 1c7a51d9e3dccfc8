# The hidden-weapon page, its re-roll window, tips and dungeon countdown run in the widget
# harness of tests/UI on the sample content's own layouts, written at build time; tables, texts,
# the hero, the map and the game server are made by the tests.
tolvane_content_layouts(skillanqi "the hidden-weapon windows"
  skill_anqi skill_anqi2 skill_tips_anqi anqifuben PlayerSkillMainPanel PlayerMainBranchSkillPanel1 MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${skillanqi_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
