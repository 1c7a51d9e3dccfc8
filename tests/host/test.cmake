# The JVM uses SIGSEGV itself, and its own allocations are not the program's leaks.
# (The program also sets these as its sanitizer defaults, see support/Jvm.h.)
if(TOLVANE_SANITIZE)
  list(FILTER TEST_ENVIRONMENT EXCLUDE REGEX "^ASAN_OPTIONS=")
  list(APPEND TEST_ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:detect_leaks=0")
endif()

# The update screen's layout for the scripted first run, written by our own writer.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(host_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/host_fixtures)
add_custom_command(OUTPUT ${host_fixture_dir}/UI/Update.ui
  COMMAND ${CMAKE_COMMAND} -E make_directory ${host_fixture_dir}/UI
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py layout
          ${CMAKE_CURRENT_SOURCE_DIR}/host/fixtures/update.json ${host_fixture_dir}/UI/Update.ui
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/host/fixtures/update.json ${CMAKE_SOURCE_DIR}/tools/uiwriter/uiwriter.py
  COMMENT "Writing the host test's layout")
add_custom_target(${TEST_TARGET}_fixtures DEPENDS ${host_fixture_dir}/UI/Update.ui)
add_dependencies(${TEST_TARGET} ${TEST_TARGET}_fixtures tolvane_host)
target_compile_definitions(${TEST_TARGET} PRIVATE HOST_FIXTURE_DIR="${host_fixture_dir}")
