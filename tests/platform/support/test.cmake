# The crash-handler tests export a stand-in for the JVM's signal hook, which the handler finds
# by name in the process' dynamic symbols. (A real JVM would bind to that stand-in too, so the
# real-JVM test lives in its own program, in jvm/.)
set_target_properties(${TEST_TARGET} PROPERTIES ENABLE_EXPORTS ON)
