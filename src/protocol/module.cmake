# The protocol's records, codecs, Send and dispatchers are generated from schema/ at build
# time into build/generated/protocol/ (tools/protogen; the format is in docs/protocol.md).
set(PROTOCOL_SCHEMA_DIR ${CMAKE_SOURCE_DIR}/src/protocol/schema)
set(PROTOCOL_GEN_DIR ${CMAKE_BINARY_DIR}/generated/protocol)
set(PROTOGEN ${CMAKE_SOURCE_DIR}/tools/protogen/protogen.py)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# A module's codecs are spread over this many files, so that the large modules compile in
# parallel: <m>.cpp (with the dispatcher) and <m>_codec1.cpp onwards.
set(PROTOCOL_CODEC_PARTS 4)
math(EXPR PROTOCOL_CODEC_PARTS_LAST "${PROTOCOL_CODEC_PARTS} - 1")

file(GLOB PROTOCOL_SCHEMAS CONFIGURE_DEPENDS ${PROTOCOL_SCHEMA_DIR}/*.schema)
list(SORT PROTOCOL_SCHEMAS)
set(PROTOCOL_OUTPUTS
  ${PROTOCOL_GEN_DIR}/Protocol.h ${PROTOCOL_GEN_DIR}/Dispatch.h ${PROTOCOL_GEN_DIR}/Dispatch.cpp)
set(PROTOCOL_SOURCES ${PROTOCOL_GEN_DIR}/Dispatch.cpp)
foreach(s IN LISTS PROTOCOL_SCHEMAS)
  get_filename_component(m ${s} NAME_WE)
  set(codec_parts "")
  foreach(k RANGE 1 ${PROTOCOL_CODEC_PARTS_LAST})
    list(APPEND codec_parts ${PROTOCOL_GEN_DIR}/${m}_codec${k}.cpp)
  endforeach()
  list(APPEND PROTOCOL_OUTPUTS ${PROTOCOL_GEN_DIR}/${m}.h ${PROTOCOL_GEN_DIR}/${m}_fwd.h ${PROTOCOL_GEN_DIR}/${m}.cpp
    ${codec_parts} ${PROTOCOL_GEN_DIR}/${m}_handlers.cpp)
  list(APPEND PROTOCOL_SOURCES ${PROTOCOL_GEN_DIR}/${m}.cpp ${codec_parts} ${PROTOCOL_GEN_DIR}/${m}_handlers.cpp)
endforeach()
# A module continued in <m>.2.schema, <m>.3.schema, ... still makes one set of files.
list(REMOVE_DUPLICATES PROTOCOL_OUTPUTS)
list(REMOVE_DUPLICATES PROTOCOL_SOURCES)

add_custom_command(
  OUTPUT ${PROTOCOL_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${PROTOGEN} --root ${CMAKE_SOURCE_DIR} --out ${PROTOCOL_GEN_DIR}
    --modules ${PROTOCOL_SCHEMA_DIR}/modules.list --codec-parts ${PROTOCOL_CODEC_PARTS} ${PROTOCOL_SCHEMAS}
  DEPENDS ${PROTOGEN} ${PROTOCOL_SCHEMA_DIR}/modules.list ${PROTOCOL_SCHEMAS}
  COMMENT "Generating the protocol records and dispatchers"
  VERBATIM)
add_custom_target(protocol_generated DEPENDS ${PROTOCOL_OUTPUTS})
target_sources(tolvane_objs PRIVATE ${PROTOCOL_SOURCES})
add_dependencies(tolvane_objs protocol_generated)
