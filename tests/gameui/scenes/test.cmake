# The scripted scenes and the recommendation guide run in the widget harness of tests/UI on the
# sample content's own layouts, written at build time; tables are written by the tests.
tolvane_content_layouts(scenes "the scripted scenes and the recommendation guide"
  Scenario Pet_Head main_dazuo3 Npc_Dialog Npc_DialogList XianRenZhiLuMain XianRenZhiLu XianRenZhiLuList XianRenZhiLu2)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${scenes_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
