# The crash-handler tests export a stand-in for the JVM's signal hook, which the handler finds
# by name in the process' dynamic symbols. (A real JVM would bind to that stand-in too, so the
# real-JVM test is a program of its own, see programs.cmake.)
set_target_properties(${TEST_TARGET} PROPERTIES ENABLE_EXPORTS ON)
