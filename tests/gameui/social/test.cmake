# The sit-down, reminder, nearby-list and flower panels run in the widget harness of tests/UI
# on the sample content's own layouts, written at build time; tables, texts and actors are
# made by the tests.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(social_layouts main_dazuo main_dazuo1 main_dazuo2 main_dazuo4 SongHua IconRemindPage
    lingdizhengduo_player lingdizhengduo_playerList MessageBoxUI)
set(social_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/social_fixtures)
set(social_outputs "")
foreach(name IN LISTS social_layouts)
  set(src ${CMAKE_SOURCE_DIR}/content/ui/layouts/${name}.json)
  set(out ${social_fixture_dir}/plain/UI/${name}.ui)
  add_custom_command(OUTPUT ${out}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py panel ${src} ${out}
            --strings ${CMAKE_SOURCE_DIR}/content/ui/strings/UI_utf8str.json
    DEPENDS ${src} ${CMAKE_SOURCE_DIR}/content/ui/strings/UI_utf8str.json ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py
    COMMENT "Writing the social panels' layout ${name}")
  list(APPEND social_outputs ${out})
endforeach()
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${social_outputs})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${social_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
