# The system support (storage figures, the install intent) asks the host's Java classes.
test_program(common_appupdater_jni PROPERTIES jvm.cmake SOURCES system_support_test.cpp)
