# Layout and string fixtures, written from the JSON sources by our own writer at build time.
tolvane_layout_fixtures(UI ui "UI")
target_compile_definitions(${TEST_TARGET} PRIVATE UI_FIXTURE_DIR="${ui_fixture_dir}")
