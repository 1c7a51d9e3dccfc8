# The in-game state over the built sample content (layouts, tables, pictures).
add_dependencies(${TEST_TARGET} tolvane_content)
target_compile_definitions(${TEST_TARGET} PRIVATE CONTENT_ASSETS="${CMAKE_BINARY_DIR}/content/app/assets")
