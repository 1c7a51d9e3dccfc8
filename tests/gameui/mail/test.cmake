# The mail windows run in the widget harness of tests/UI on the sample content's own layouts,
# written at build time; tables, texts, items and the hero are made by the tests.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(mail_layouts Mail_Main Mail_Main_Info Aixinmail_Main Aixinmail_Info Mail_Write Mail_Item
    Mail_FriendList Mail_Accept MessageBoxUI NumInput WaitUI)
set(mail_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/mail_fixtures)
set(mail_outputs "")
foreach(name IN LISTS mail_layouts)
  set(src ${CMAKE_SOURCE_DIR}/content/ui/layouts/${name}.json)
  set(out ${mail_fixture_dir}/plain/UI/${name}.ui)
  add_custom_command(OUTPUT ${out}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py panel ${src} ${out}
            --strings ${CMAKE_SOURCE_DIR}/content/ui/strings/UI_utf8str.json
    DEPENDS ${src} ${CMAKE_SOURCE_DIR}/content/ui/strings/UI_utf8str.json ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py
    COMMENT "Writing the mail windows' layout ${name}")
  list(APPEND mail_outputs ${out})
endforeach()
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${mail_outputs})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${mail_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
