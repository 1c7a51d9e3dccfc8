# The start-up through JNI runs the game in a VM; the start-up without the Java classes
# needs a process whose VM never had them. The folder's own program runs the game without
# a VM (GameHarness).
test_program(common_game_jni PROPERTIES jvm.cmake SOURCES jni_startup_test.cpp)
test_program(common_game_nohost PROPERTIES jvm.cmake SOURCES missing_java_test.cpp)
# Entering and leaving the world twice over the sample content, in a process of its own: the
# panels' singletons live for the process.
test_program(common_game_reentry PROPERTIES reentry.cmake SOURCES reentry_test.cpp)
