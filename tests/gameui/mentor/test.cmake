# The mentor window, the prison dialog, the mentor finder and the social window run in the
# widget harness of tests/UI on the sample content's own layouts, written at build time; the
# prize table, texts and the hero are made by the tests. The friend window's layout is there to show
# that the social window leaves it shut.
tolvane_content_layouts(mentor "the mentor panels'" shitu shitu_mian shitu_SD shitu_JC shitu_JC1 shitu_JL
                        shitu_JL1 shitu_notify jianyu Shejiao_Back Shejiao_STback Shejiao_STList
                        Shejiao_FriendBack Shejiao_EnemyBack Friend_Main IconRemindPage MessageBoxUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${mentor_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
