# The built interface content (build/content/app/assets) and the drawing tool that makes it.
add_dependencies(${TEST_TARGET} tolvane_content_ui imagegen)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
target_compile_definitions(${TEST_TARGET} PRIVATE
  CONTENT_ASSETS="${CMAKE_BINARY_DIR}/content/app/assets"
  IMAGEGEN="$<TARGET_FILE:imagegen>"
  PYTHON3="${Python3_EXECUTABLE}")
