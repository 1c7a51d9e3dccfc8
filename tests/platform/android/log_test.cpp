/*
 * Swaps in a capturing sink and checks what the Android log calls hand to it. Each test empties
 * the shared vector, installs the sink, logs, and removes the sink with a null one before
 * asserting, so a failed check cannot leave it installed.
 */
#include "android/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct Line {
    int prio;
    std::string tag, text;
};
std::vector<Line> g_lines;
void capture(int prio, const char* tag, const char* text) {
    g_lines.push_back({prio, tag, text});
}
}  // namespace

TEST(SystemLog, PrintFormatsAndKeepsTagAndPriority) {
    g_lines.clear();
    android_log::setSink(capture);
    __android_log_print(ANDROID_LOG_ERROR, "tolvane", "dump:%s %d", "abc", 7);
    // Null tag and text must arrive as real strings, because capture builds a std::string from
    // each.
    __android_log_write(ANDROID_LOG_INFO, nullptr, nullptr);
    android_log::setSink(nullptr);
    ASSERT_EQ(g_lines.size(), 2u);
    EXPECT_EQ(g_lines[0].prio, ANDROID_LOG_ERROR);
    EXPECT_EQ(g_lines[0].tag, "tolvane");
    EXPECT_EQ(g_lines[0].text, "dump:abc 7");
    EXPECT_EQ(g_lines[1].tag, "");
}

TEST(SystemLog, OverlongLineIsCutNotOverrun) {
    g_lines.clear();
    android_log::setSink(capture);
    std::string big(5000, 'x');
    __android_log_print(ANDROID_LOG_INFO, "t", "%s", big.c_str());
    android_log::setSink(nullptr);
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0].text.size(), 1023u);
}
