# A real JVM binds its signal hook to whatever the process exports, so the crash handler
# against a real JVM runs in a program without the folder's stand-in hook.
test_program(platform_support_jvm PROPERTIES jvm.cmake SOURCES crash_handler_jvm_test.cpp)
