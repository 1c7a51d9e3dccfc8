# Test-only Java classes (tolvane-testjava.jar) and the class path of the in-process JVM. They
# are compiled against the host's jar: a probe of the host's package reaches its package-private
# classes (the script runner).
file(GLOB_RECURSE test_java CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/com/*.java)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 --release 17)
add_jar(tolvane_testjava SOURCES ${test_java} INCLUDE_JARS tolvane_host OUTPUT_NAME tolvane-testjava)
get_target_property(tolvane_testjava_jar tolvane_testjava JAR_FILE)
get_target_property(tolvane_host_jar tolvane_host JAR_FILE)
add_dependencies(tolvane_testsupport tolvane_testjava tolvane_host)
target_compile_definitions(tolvane_testsupport PUBLIC
  TOLVANE_JVM_CLASS_PATH="${tolvane_host_jar}:${tolvane_testjava_jar}")
