# The main menu runs in the widget harness of tests/UI with its own small layouts, written at
# build time; the menu table is written by the table writer in the tests.
tolvane_layout_fixtures(gameui/mainui_menu mainui_menu "main menu")
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI/UITestEnv.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/UI ${CMAKE_CURRENT_SOURCE_DIR}/gameui)
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${mainui_menu_fixture_dir}")
target_link_libraries(${TEST_TARGET} PRIVATE tolvane_tablewriter)
# The sample content's own lower row and combat bar, for the check that the content's row fits
# beside the attack button.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(mainui_menu_content_dir ${CMAKE_CURRENT_BINARY_DIR}/mainui_menu_content)
set(mainui_menu_content "")
foreach(name MenuUI3 Skill_Map)
  set(src ${CMAKE_SOURCE_DIR}/content/ui/layouts/${name}.json)
  set(out ${mainui_menu_content_dir}/${name}.ui)
  add_custom_command(OUTPUT ${out}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py panel ${src} ${out}
            --strings ${CMAKE_SOURCE_DIR}/content/ui/strings/UI_utf8str.json
    DEPENDS ${src} ${CMAKE_SOURCE_DIR}/content/ui/strings/UI_utf8str.json
            ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py
    COMMENT "Writing the main menu's content layout ${name}")
  list(APPEND mainui_menu_content ${out})
endforeach()
add_custom_target(${TEST_TARGET}_content DEPENDS ${mainui_menu_content})
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_content)
target_compile_definitions(${TEST_TARGET} PRIVATE
  MENU_ROW_LAYOUT="${mainui_menu_content_dir}/MenuUI3.ui"
  COMBAT_BAR_LAYOUT="${mainui_menu_content_dir}/Skill_Map.ui")
