# tolvane_content_step(<list var> <command> <source> [DEPENDS extra...] [ARGS extra...])
# One content source becomes one build step of tolvane-content: it reruns when the source,
# an extra dependency or the tool changes, and only then. The step's stamp lists what it wrote.
# It writes holding the content lock (TOLVANE_CONTENT_LOCKED, content/CMakeLists.txt).
include_guard(GLOBAL)

function(tolvane_content_step out_var command source)
  cmake_parse_arguments(STEP "" "" "DEPENDS;ARGS" ${ARGN})
  get_filename_component(source ${source} ABSOLUTE)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/content ${source})
  set(stamp ${TOLVANE_CONTENT_DIR}/stamps/${rel}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${TOLVANE_CONTENT_LOCKED} $<TARGET_FILE:tolvane-content> ${command} --out ${TOLVANE_CONTENT_ASSETS} --stamp ${stamp}
            ${STEP_ARGS} ${source}
    DEPENDS ${source} tolvane-content ${STEP_DEPENDS}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Content: ${rel}"
    VERBATIM)
  set(${out_var} ${${out_var}} ${stamp} PARENT_SCOPE)
endfunction()
