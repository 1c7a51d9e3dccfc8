# The chat's lines, markup, panels and channels run in the widget harness of tests/UI on the
# sample content's own layouts, written at build time; tables are written by the tests.
tolvane_content_layouts(chatcore "the chat panels"
  Chat_MainUISmall Chat_MainUI Chat_MainUI_Channel Chat_MainUI_Channel3 Chat_MainUI_History ChatUI ChatUI_Opi
  Chat_siliao Chat_sllist1 Chat_sllist2 Chat_sllist3 Chat_sllist4 Chat_list1 Chat_list2 Voice MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${chatcore_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
