# The sample schema is generated into this test program only (it has no place in the library).
set(SAMPLE_GEN_DIR ${CMAKE_BINARY_DIR}/generated/sample)
set(SAMPLE_SOURCES ${SAMPLE_GEN_DIR}/protocol/sample.cpp ${SAMPLE_GEN_DIR}/protocol/sample_handlers.cpp)
foreach(k RANGE 1 ${PROTOCOL_CODEC_PARTS_LAST})
  list(APPEND SAMPLE_SOURCES ${SAMPLE_GEN_DIR}/protocol/sample_codec${k}.cpp)
endforeach()
add_custom_command(
  OUTPUT ${SAMPLE_GEN_DIR}/protocol/sample.h ${SAMPLE_SOURCES}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/protogen/protogen.py --root ${CMAKE_SOURCE_DIR}
    --out ${SAMPLE_GEN_DIR}/protocol --codec-parts ${PROTOCOL_CODEC_PARTS}
    ${CMAKE_CURRENT_SOURCE_DIR}/protocol/sample.schema
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/protogen/protogen.py ${CMAKE_CURRENT_SOURCE_DIR}/protocol/sample.schema
  VERBATIM)
target_sources(${TEST_TARGET} PRIVATE ${SAMPLE_SOURCES})
target_include_directories(${TEST_TARGET} PRIVATE ${SAMPLE_GEN_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE
  PROTOGEN_PY="${CMAKE_SOURCE_DIR}/tools/protogen/protogen.py" PYTHON3="${Python3_EXECUTABLE}")

# Every record of the real schemas, filled field by field, for the round-trip tests.
file(GLOB SAMPLE_SCHEMAS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/protocol/schema/*.schema)
list(SORT SAMPLE_SCHEMAS)
set(RECORD_SAMPLES ${CMAKE_BINARY_DIR}/generated/samples/AllRecords.cpp)
set(RECORD_SAMPLES_CHUNKS 16)
set(RECORD_SAMPLES_FILES ${RECORD_SAMPLES})
foreach(k RANGE 15)
  list(APPEND RECORD_SAMPLES_FILES ${CMAKE_BINARY_DIR}/generated/samples/AllRecords_${k}.cpp)
endforeach()
add_custom_command(
  OUTPUT ${RECORD_SAMPLES_FILES}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/protogen/samples.py --out ${RECORD_SAMPLES} --chunks ${RECORD_SAMPLES_CHUNKS}
    ${SAMPLE_SCHEMAS}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/protogen/samples.py ${CMAKE_SOURCE_DIR}/tools/protogen/protogen.py
    ${SAMPLE_SCHEMAS}
  VERBATIM)
target_sources(${TEST_TARGET} PRIVATE ${RECORD_SAMPLES_FILES})

# In the shared library, a handler that feature code defines is the strong symbol and one that
# nobody writes (a nested record's) is the generated weak default.
add_test(NAME ProtocolHandlers.SharedLibraryLinksFeatureHandlersOverDefaults
  COMMAND bash -c "nm -DC --defined-only \"$1\" > \"$2\" && grep -q ' T pk::OnLS2U_EncryptKey(' \"$2\" && grep -q ' T pk::OnGS2U_LoadFriend(' \"$2\" && grep -q ' W pk::OnSigninConfig(' \"$2\""
    _ $<TARGET_FILE:tolvane> ${CMAKE_CURRENT_BINARY_DIR}/tolvane_symbols.txt)

# The round-trip check of every record of the protocol's schemas, generated beside them in
# eight parts that compile side by side.
set(ROUNDTRIP_DIR ${CMAKE_BINARY_DIR}/generated/roundtrip)
set(ROUNDTRIP_SOURCES "")
foreach(part RANGE 7)
  list(APPEND ROUNDTRIP_SOURCES ${ROUNDTRIP_DIR}/roundtrip_${part}.cpp)
endforeach()
add_custom_command(
  OUTPUT ${ROUNDTRIP_SOURCES} ${ROUNDTRIP_DIR}/roundtrip_fill.h
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/protogen/protogen.py --root ${CMAKE_SOURCE_DIR}
    --modules ${PROTOCOL_SCHEMA_DIR}/modules.list --roundtrip ${ROUNDTRIP_DIR} ${PROTOCOL_SCHEMAS}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/protogen/protogen.py ${PROTOCOL_SCHEMA_DIR}/modules.list ${PROTOCOL_SCHEMAS}
  COMMENT "Generating the round-trip check of every record"
  VERBATIM)
target_sources(${TEST_TARGET} PRIVATE ${ROUNDTRIP_SOURCES})
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/protocol ${ROUNDTRIP_DIR})
