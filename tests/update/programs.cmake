# The platform values are read from the desktop host's Java classes in a VM.
test_program(update_jni PROPERTIES jvm.cmake SOURCES platform_values_test.cpp)
