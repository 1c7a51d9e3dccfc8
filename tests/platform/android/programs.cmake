# The JNI helper, the engine bridge and the host classes run in a VM without a game; the
# folder's own program (host_bridge_test, log_test) runs the game in its VM.
test_program(platform_android_jni PROPERTIES test.cmake SOURCES
  engine_bridge_test.cpp host_classes_test.cpp jni_helper_test.cpp local_refs_test.cpp)
