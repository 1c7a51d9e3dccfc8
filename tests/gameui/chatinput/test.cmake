# The chat's input, sending, history and insert panel run in the widget harness of tests/UI on
# the sample content's own layouts of the history and insert panels, written at build time; the
# two input panels, tables, texts and the hero are made by the tests.
tolvane_content_layouts(chatinput "the chat input's panels"
  Chat_MainUI_History ChatUI_InsertUI ChatUI_InsertUI_ItemCell MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${chatinput_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
