# The private-chat window and voice messages run in the widget harness of tests/UI on the sample
# content's own layouts, written at build time; the recorder is the host's Java class in the
# in-process JVM, which handles SIGSEGV itself and keeps allocations of its own.
tolvane_content_layouts(voice "the private chat and voice"
  Chat_siliao Chat_sllist1 Chat_sllist2 Chat_sllist3 Chat_sllist4 Chat_list1 Chat_list2 Voice)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${voice_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
if(TOLVANE_SANITIZE)
  list(FILTER TEST_ENVIRONMENT EXCLUDE REGEX "^ASAN_OPTIONS=")
  list(APPEND TEST_ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:detect_leaks=0")
endif()
