# The contact lists and the contacts window run in the widget harness of tests/UI on the sample
# content's own layouts, written at build time; tables, texts and actors are made by the tests,
# requests go to a game-server stand-in on 127.0.0.1.
tolvane_content_layouts(friend "the contacts window"
  Friend_Main Friend_FriendInfo Friend_Menu Friend_Menu_List Friend_Black_Menu Friend_AddBox Friend_chouren
  MessageBoxUI IconRemindPage)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${friend_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
