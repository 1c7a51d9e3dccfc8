#include "support/ExitRelease.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "UI/UI/UI.h"

#if defined(__SANITIZE_ADDRESS__)
#define TOLVANE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVANE_LEAK_CHECK 1
#endif
#endif
#ifdef TOLVANE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
extern "C" const char* __asan_default_options() __attribute__((weak));
#endif

namespace testsupport {

namespace {

UI* g_watched = nullptr;
unsigned g_before = 0;
bool g_leakCheck = false;

#ifdef TOLVANE_LEAK_CHECK
bool leaksOff(const char* options) {
    return options && std::strstr(options, "detect_leaks=0");
}
#endif

void judge() {
#ifdef TOLVANE_LEAK_CHECK
    if (g_leakCheck) _exit(__lsan_do_recoverable_leak_check() ? 1 : 0);
#endif
    if (g_leakCheck) _exit(3);
    if (!g_watched) return;
    // Every function-local static built since the program started is gone by now.
    _exit(g_watched->getReferenceCount() < g_before ? 0 : 1);
}

// Installed while the program starts, before any panel's static exists, so that it runs after
// all of their destructors.
const bool g_installed = std::atexit(&judge) == 0;

}  // namespace

void useFreshChild() {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}

void exitAndWatch(UI* widget) {
    (void)g_installed;
    if (!widget) _exit(2);
    widget->retain();
    g_watched = widget;
    g_before = widget->getReferenceCount();
    std::exit(0);
}

bool leakCheckAtExit() {
#ifdef TOLVANE_LEAK_CHECK
    // The options a program sets for itself come first; the environment's override them.
    const char* own = __asan_default_options ? __asan_default_options() : nullptr;
    const char* env = std::getenv("ASAN_OPTIONS");
    const char* lsan = std::getenv("LSAN_OPTIONS");
    if (leaksOff(lsan) || leaksOff(env)) return false;
    if (env && std::strstr(env, "detect_leaks=1")) return true;
    return !leaksOff(own);
#else
    return false;
#endif
}

void exitAndCheckLeaks() {
    (void)g_installed;
    g_leakCheck = true;
    std::exit(0);
}

}  // namespace testsupport
