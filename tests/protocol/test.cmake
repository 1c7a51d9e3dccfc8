# The sample schema is generated into this test program only (it has no place in the library).
set(SAMPLE_GEN_DIR ${CMAKE_BINARY_DIR}/generated/sample)
add_custom_command(
  OUTPUT ${SAMPLE_GEN_DIR}/protocol/sample.h ${SAMPLE_GEN_DIR}/protocol/sample.cpp
    ${SAMPLE_GEN_DIR}/protocol/sample_handlers.cpp
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/protogen/protogen.py --root ${CMAKE_SOURCE_DIR}
    --out ${SAMPLE_GEN_DIR}/protocol ${CMAKE_CURRENT_SOURCE_DIR}/protocol/sample.schema
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/protogen/protogen.py ${CMAKE_CURRENT_SOURCE_DIR}/protocol/sample.schema
  VERBATIM)
target_sources(${TEST_TARGET} PRIVATE ${SAMPLE_GEN_DIR}/protocol/sample.cpp
  ${SAMPLE_GEN_DIR}/protocol/sample_handlers.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${SAMPLE_GEN_DIR})
target_compile_definitions(${TEST_TARGET} PRIVATE
  PROTOGEN_PY="${CMAKE_SOURCE_DIR}/tools/protogen/protogen.py" PYTHON3="${Python3_EXECUTABLE}")

# In the shared library, a handler that feature code defines is the strong symbol and one that
# nobody has written yet is the generated weak default.
add_test(NAME ProtocolHandlers.SharedLibraryLinksFeatureHandlersOverDefaults
  COMMAND bash -c "nm -DC --defined-only \"$1\" > \"$2\" && grep -q ' T pk::OnLS2U_EncryptKey(' \"$2\" && grep -q ' W pk::OnGS2U_LoadFriend(' \"$2\""
    _ $<TARGET_FILE:tolvane> ${CMAKE_CURRENT_BINARY_DIR}/tolvane_symbols.txt)
