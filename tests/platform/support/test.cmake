# The crash-handler tests export a stand-in for the JVM's signal hook, which the handler finds
# by name in the process' dynamic symbols.
set_target_properties(${TEST_TARGET} PROPERTIES ENABLE_EXPORTS ON)
