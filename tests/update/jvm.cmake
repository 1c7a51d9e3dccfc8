# The JVM uses SIGSEGV itself, and its own allocations are not the program's leaks.
# (The program also sets these as its sanitizer defaults, see support/Jvm.h.)
if(TOLVANE_SANITIZE)
  list(FILTER TEST_ENVIRONMENT EXCLUDE REGEX "^ASAN_OPTIONS=")
  list(APPEND TEST_ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:detect_leaks=0")
endif()
