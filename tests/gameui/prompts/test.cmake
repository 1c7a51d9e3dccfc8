# The prompt panels run in the widget harness of tests/UI on the sample content's own layouts,
# written at build time, beside two HUD stand-ins of their own (fixtures/); tables and the text
# pool are written by the tests.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(prompts_layouts LearnTips ZORPromptFunction TS_Bufflist LineUp helpshuoming MessageBoxUI MessageTipsUI
    WaitUI SystemMassage)
set(prompts_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/prompts_fixtures)
set(prompts_writer ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py)
set(prompts_strings ${CMAKE_SOURCE_DIR}/content/ui/strings/UI_utf8str.json)
file(GLOB prompts_own CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gameui/prompts/fixtures/*.json)
set(prompts_stamp ${prompts_fixture_dir}/.own)
add_custom_command(OUTPUT ${prompts_stamp}
  COMMAND Python3::Interpreter ${prompts_writer} tree ${CMAKE_CURRENT_SOURCE_DIR}/gameui/prompts/fixtures
          ${prompts_fixture_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${prompts_stamp}
  DEPENDS ${prompts_own} ${prompts_writer}
  COMMENT "Writing the prompt panels' HUD stand-ins")
set(prompts_outputs ${prompts_stamp})
foreach(name IN LISTS prompts_layouts)
  set(src ${CMAKE_SOURCE_DIR}/content/ui/layouts/${name}.json)
  set(out ${prompts_fixture_dir}/plain/UI/${name}.ui)
  add_custom_command(OUTPUT ${out}
    COMMAND Python3::Interpreter ${prompts_writer} panel ${src} ${out} --strings ${prompts_strings}
    DEPENDS ${src} ${prompts_strings} ${prompts_writer}
    COMMENT "Writing the prompt panels' layout ${name}")
  list(APPEND prompts_outputs ${out})
endforeach()
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${prompts_outputs})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${prompts_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
