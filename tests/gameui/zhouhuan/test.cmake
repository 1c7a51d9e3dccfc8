# The weekly loop task panel runs in the widget harness of tests/UI on the sample content's own
# layouts (content/ui/layouts/ZhouHuan*.json), written at build time; tables and the quest
# file are written by the tests.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(zhouhuan_layouts ZhouHuanMain ZhouHuanRefresh ZhouHuanEnd)
set(zhouhuan_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/zhouhuan_fixtures)
set(zhouhuan_outputs "")
foreach(name IN LISTS zhouhuan_layouts)
  set(src ${CMAKE_SOURCE_DIR}/content/ui/layouts/${name}.json)
  set(out ${zhouhuan_fixture_dir}/plain/UI/${name}.ui)
  add_custom_command(OUTPUT ${out}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py panel ${src} ${out}
            --strings ${CMAKE_SOURCE_DIR}/content/ui/strings/UI_utf8str.json
    DEPENDS ${src} ${CMAKE_SOURCE_DIR}/content/ui/strings/UI_utf8str.json ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py
    COMMENT "Writing the weekly panel's layout ${name}")
  list(APPEND zhouhuan_outputs ${out})
endforeach()
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${zhouhuan_outputs})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${zhouhuan_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
