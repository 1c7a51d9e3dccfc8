# The platform log writer is checked in a VM of its own.
test_program(common_base_jni PROPERTIES jvm.cmake SOURCES log_platform_test.cpp)
