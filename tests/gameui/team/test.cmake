# The team state, window and main-screen cells run in the widget harness of tests/UI on the
# sample content's own layouts, written at build time; texts and actors are made by the tests.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(team_layouts TeamMain TeamMassage FB_ts TeamInfoN TeamPlayerListN TeammateUI1 TeamMenber
    MessageBoxUI MessageTipsUI IconRemindPage main_questteam1)
set(team_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/team_fixtures)
set(team_outputs "")
foreach(name IN LISTS team_layouts)
  set(src ${CMAKE_SOURCE_DIR}/content/ui/layouts/${name}.json)
  set(out ${team_fixture_dir}/plain/UI/${name}.ui)
  add_custom_command(OUTPUT ${out}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py panel ${src} ${out}
            --strings ${CMAKE_SOURCE_DIR}/content/ui/strings/UI_utf8str.json
    DEPENDS ${src} ${CMAKE_SOURCE_DIR}/content/ui/strings/UI_utf8str.json ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py
    COMMENT "Writing the team panels' layout ${name}")
  list(APPEND team_outputs ${out})
endforeach()
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${team_outputs})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${team_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
