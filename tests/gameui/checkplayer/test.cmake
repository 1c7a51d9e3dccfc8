# The inspection window runs in the widget harness of tests/UI on the sample
# content's own layouts, written at build time; tables, texts and actors are made by the tests,
# the answers are handed to the handler as the dispatcher would.
tolvane_content_layouts(checkplayer "the inspection window"
  chakan chakanplayer chakanpet chakanpet1 chakanmount chakanplayer1 chakantianm_1 chakantianm_2 ZOR_LYList
  equipitemtips equipitemtips3 itemtipsd itemtipsb)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${checkplayer_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
