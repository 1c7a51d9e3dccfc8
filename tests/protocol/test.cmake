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
