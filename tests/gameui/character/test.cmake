# The character panel runs in the widget harness of tests/UI on the sample content's own layouts,
# written at build time; tables and the text pool are written by the tests.
tolvane_content_layouts(character "the character panel's"
  EquipUI EquipUI_list EquipUI_Playerabi itemchoicea itemchoiceb itemchoicec equipitemtips equipitemtips3
  MessageTipsUI PlayerHead bianqiang)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${character_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
