# A Java class that makes a real JVM fault on purpose.
add_jar(crash_handler_jvm_faults SOURCES ${CMAKE_CURRENT_LIST_DIR}/JvmFaults.java
  OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/java)
add_dependencies(${TEST_TARGET} crash_handler_jvm_faults)
get_target_property(_faults_jar crash_handler_jvm_faults JAR_FILE)
target_compile_definitions(${TEST_TARGET} PRIVATE JVM_FAULTS_JAR="${_faults_jar}")
