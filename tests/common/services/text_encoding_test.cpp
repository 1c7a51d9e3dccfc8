#include <gtest/gtest.h>

#include <string>

#include "common/base/Language.h"

namespace {

const std::string kUtf8Chinese = "\xE4\xB8\xAD\xE6\x96\x87";  // 中文
const std::string kGbChinese = "\xD6\xD0\xCE\xC4";            // the same in GB2312

TEST(TextEncoding, GbAndUtf8ConvertBothWays) {
    std::string s = kGbChinese;
    ASSERT_EQ(GBKToUTF8(s), 0);
    EXPECT_EQ(s, kUtf8Chinese);
    ASSERT_EQ(UTF8ToGBK(s), 0);
    EXPECT_EQ(s, kGbChinese);

    // A longer mixed text survives the round trip, and grows past twice its size in UTF-8
    // terms without overrunning anything.
    std::string mixed;
    for (int i = 0; i < 500; ++i) mixed += "abc " + kUtf8Chinese + "\xEF\xBC\x8C";  // ，
    std::string gb = mixed;
    ASSERT_EQ(UTF8ToGBK(gb), 0);
    EXPECT_LT(gb.size(), mixed.size());
    ASSERT_EQ(GBKToUTF8(gb), 0);
    EXPECT_EQ(gb, mixed);

    EXPECT_EQ(ANSI2UTF8(kGbChinese), kUtf8Chinese);
    EXPECT_EQ(UTF82ANSI(kUtf8Chinese), kGbChinese);
}

TEST(TextEncoding, BadInputLeavesTheTextUnchanged) {
    struct Case {
        const char* what;
        std::string text;
        bool fromGb;
    } cases[] = {
        {"odd length: a lead byte without its second byte", "ab\xD6", true},
        {"lead byte followed by ASCII",
         "\xD6"
         "a",
         true},
        {"UTF-8 cut inside a character", "\xE4\xB8", false},
        {"lone continuation byte", "a\x80", false},
        {"a character GB2312 lacks (Hangul)", "\xED\x95\x9C", false},
    };
    for (const auto& c : cases) {
        std::string s = c.text;
        EXPECT_EQ(c.fromGb ? GBKToUTF8(s) : UTF8ToGBK(s), -1) << c.what;
        EXPECT_EQ(s, c.text) << c.what;
        EXPECT_EQ(c.fromGb ? ANSI2UTF8(c.text) : UTF82ANSI(c.text), c.text) << c.what;
    }
}

TEST(TextEncoding, EmptyAndAsciiTexts) {
    std::string empty;
    EXPECT_EQ(GBKToUTF8(empty), 0);
    EXPECT_EQ(empty, "");
    EXPECT_EQ(UTF8ToGBK(empty), 0);
    EXPECT_EQ(ANSI2UTF8(""), "");
    std::string ascii = "hello";
    EXPECT_EQ(GBKToUTF8(ascii), 0);
    EXPECT_EQ(ascii, "hello");
    // The text ends at its first zero byte.
    std::string withZero = std::string("ab\0cd", 5);
    EXPECT_EQ(GBKToUTF8(withZero), 0);
    EXPECT_EQ(withZero, "ab");
}

TEST(TextEncoding, Utf8Test) {
    struct Case {
        std::string bytes;
        bool expected;
    } cases[] = {
        {"abc", false},  // plain ASCII does not count
        {"", false},
        {"\xC4\xE3", false},     // GB2312 text: the second byte is no continuation
        {"\xE4\xBD\xA0", true},  // 你
        {"\xE4\xBD", false},     // cut short
        {"a\xE4\xBD\xA0z", true},
        {"\x80", false},                     // continuation byte as a lead
        {"\xF0\x9F\x98\x80", true},          // four bytes
        {"\xFC\x80\x80\x80\x80\x80", true},  // the old six-byte form is accepted
        {"\xFE\x80\x80\x80\x80", true},      // 0xFE leads five
        // Each end of each lead-byte range, with its length and with one continuation fewer.
        {"\x7F", false},
        {"\xBF", false},
        {"\xC0\x80", true},
        {"\xDF\xBF", true},
        {"\xDF\x80\x80", false},
        {"\xE0\x80\x80", true},
        {"\xE0\x80", false},
        {"\xEF\xBF\xBF", true},
        {"\xF0\x80\x80", false},
        {"\xF7\x80\x80\x80", true},
        {"\xF8\x80\x80\x80\x80", true},
        {"\xF8\x80\x80\x80", false},
        {"\xFB\x80\x80\x80\x80", true},
        {"\xFD\x80\x80\x80\x80\x80", true},
        {"\xFD\x80\x80\x80\x80", false},
        {"\xFF\x80\x80\x80\x80", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(_isTextUTF8(c.bytes.data(), c.bytes.size()), c.expected) << testing::PrintToString(c.bytes);
    }
    EXPECT_FALSE(_isTextUTF8(nullptr, 4));
    // Only the given count is read.
    const char buf[] = "\xE4\xBD\xA0\xE4";
    EXPECT_TRUE(_isTextUTF8(buf, 3));
}

}  // namespace
