# The chat's link taps, name menu, loudspeaker banner and emoticons run in the widget harness of
# tests/UI: the name menu and the message box on the sample content's layouts, the chat bars on
# small fixtures of this folder that hold only the banner and channel widgets; tables, texts and
# sprites are written by the tests.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(chatlinks_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/chatlinks_fixtures)
set(chatlinks_strings ${CMAKE_SOURCE_DIR}/content/ui/strings/UI_utf8str.json)
set(chatlinks_writer ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py)
set(chatlinks_sources "")
foreach(name ChatPlayMenu MessageBoxUI itemtipsd)
  list(APPEND chatlinks_sources ${CMAKE_SOURCE_DIR}/content/ui/layouts/${name}.json)
endforeach()
file(GLOB chatlinks_own CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gameui/chatlinks/fixtures/*.json)
list(APPEND chatlinks_sources ${chatlinks_own})
set(chatlinks_outputs "")
foreach(src IN LISTS chatlinks_sources)
  get_filename_component(name ${src} NAME_WE)
  set(out ${chatlinks_fixture_dir}/plain/UI/${name}.ui)
  add_custom_command(OUTPUT ${out}
    COMMAND Python3::Interpreter ${chatlinks_writer} panel ${src} ${out} --strings ${chatlinks_strings}
    DEPENDS ${src} ${chatlinks_strings} ${chatlinks_writer}
    COMMENT "Writing the chat link layout ${name}")
  list(APPEND chatlinks_outputs ${out})
endforeach()
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${chatlinks_outputs})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${chatlinks_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
