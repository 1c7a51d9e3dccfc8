#include "support/ExitRelease.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "UI/UI/UI.h"

namespace testsupport {

namespace {

UI* g_watched = nullptr;
unsigned g_before = 0;

void judge() {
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

}  // namespace testsupport
