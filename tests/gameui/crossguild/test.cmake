# The cross-server guild war window and its map panels run in the widget harness of tests/UI
# on the sample content's own layouts, written at build time; the reward and object tables,
# the hero and the game server are made by the tests.
tolvane_content_layouts(crossguild "the cross-server guild war"
  guild_kfmian guild_kfguize guild_kfdw1 guild_kfsaicheng guild_kfpmjl1 guild_kfdw guild_kfsaicheng1
  guild_kfpmjl guild_kfbpz guild_kfbpz1 guild_kfbpz2 guild_kfbpz3 guild_kfend MessageBoxUI WaitUI)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${crossguild_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
