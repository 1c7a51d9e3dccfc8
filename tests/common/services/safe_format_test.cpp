/*
 * Checks a printf-like formatter that knows the type and number of its arguments. Tables compare
 * SafeFormat's text with the expected one, first for formats that fit their arguments, then for
 * formats that don't. SafeFormatArgs takes the arguments as an array and returns whether
 * everything fitted, while SafeFormatTo writes into a fixed buffer. The last test captures the log
 * to see that a bad format leaves one error line.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LogLines.h"
#include "common/base/SafeFormat.h"

namespace {

TEST(SafeFormat, FittingFormatsMatchPrintf) {
    // The argument's own size sets the width of a number, not the length letters in the format:
    // int -1 under %u gives 4294967295, while a 64-bit value under plain %d prints in full. A star
    // takes its number from the argument just before the value, so in the "%*d" case 4 is the
    // width for 7, 3 the width for 1, and 2 the precision for "xyz".
    struct Case {
        std::string got;
        const char* expected;
    } cases[] = {
        {SafeFormat("plain"), "plain"},
        {SafeFormat("%d%%", 50), "50%"},
        {SafeFormat("<C=255,0,0>%d</C>/%d", 3, 10), "<C=255,0,0>3</C>/10"},
        {SafeFormat("%s got %d gold", "Ann", 12), "Ann got 12 gold"},
        {SafeFormat("%s|%-5s|%5s|%.2s", std::string("x"), "ab", "cd", "efgh"), "x|ab   |   cd|ef"},
        {SafeFormat("%05d %+d %x %X %o", 42, 7, 255, 255, 8), "00042 +7 ff FF 10"},
        {SafeFormat("%u", -1), "4294967295"},  // an int shown unsigned keeps 32 bits
        {SafeFormat("%lld %ld %hd", int64_t{1} << 40, 5L, 6), "1099511627776 5 6"},
        {SafeFormat("%d", int64_t{-1} << 40), "-1099511627776"},  // the argument's size holds
        {SafeFormat("%.2f %g", 3.14159, 0.5), "3.14 0.5"},
        {SafeFormat("%c%c", 'o', 'k'), "ok"},
        {SafeFormat("%2$s %1$s", "world", "hello"), "hello world"},
        {SafeFormat("%*d|%-*d|%.*s", 4, 7, 3, 1, 2, "xyz"), "   7|1  |xy"},
        {SafeFormat("%d", true), "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);

    std::string out;
    const FormatArg args[] = {FormatArg(1), FormatArg("a")};
    EXPECT_TRUE(SafeFormatArgs(out, "%d %s", args, 2));
    EXPECT_EQ(out, "1 a");
}

TEST(SafeFormat, HostileFormatsAreSubstitutedAndReported) {
    struct Case {
        // Only a label for the failure message; the format actually used is the one in the
        // SafeFormat call beside it.
        const char* format;
        std::string got;
        const char* expected;
    };
    const Case cases[] = {
        // Two strings asked, one given, then a write through %n: the given one only.
        {"%s%s%n", SafeFormat("%s%s%n", "a"), "a"},
        {"%n alone", SafeFormat("%n alone", 5), " alone"},
        // A huge width is refused; the value is shown plainly.
        {"%999999d", SafeFormat("%999999d", 5), "5"},
        {"%.999999f", SafeFormat("%.999999f", 1.5), "1.5"},
        {"%*d huge star", SafeFormat("%*d", 999999, 5), "5"},
        // Type mismatches: the argument's own form, never a reinterpretation.
        {"%d given a string", SafeFormat("%d", "abc"), "abc"},
        {"%s given an int", SafeFormat("%s!", 42), "42!"},
        {"%f given an int", SafeFormat("%f", 3), "3"},
        {"%x given a double", SafeFormat("%x", 2.5), "2.5"},
        // Missing arguments render as nothing.
        {"%d %d", SafeFormat("%d %d", 1), "1 "},
        {"%s no args", SafeFormat("%s no args"), " no args"},
        {"%3$s", SafeFormat("%3$s|", "a", "b"), "|"},
        {"%p", SafeFormat("[%p]", 1), "[]"},
        // Unknown or unfinished conversions stay as written.
        {"%y", SafeFormat("%y%d", 1), "%y1"},
        {"100%", SafeFormat("100%"), "100%"},
        {"%-", SafeFormat("x%-", 1), "x%-"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.format;

    // And each of them reports that it did not fit.
    const FormatArg oneString[] = {FormatArg("a")};
    const FormatArg oneInt[] = {FormatArg(5)};
    std::string out;
    EXPECT_FALSE(SafeFormatArgs(out, "%s%s%n", oneString, 1));
    EXPECT_FALSE(SafeFormatArgs(out, "%999999d", oneInt, 1));
    // A mismatch returns false even though the text is still filled in with the argument's own
    // form.
    EXPECT_FALSE(SafeFormatArgs(out, "%d", oneString, 1));
    EXPECT_FALSE(SafeFormatArgs(out, "%d %d", oneInt, 1));
    // A null format counts as an empty one that fits. The output is replaced, not appended to, so
    // nothing from the calls above remains.
    EXPECT_TRUE(SafeFormatArgs(out, nullptr, nullptr, 0));
    EXPECT_EQ(out, "");
}

TEST(SafeFormat, LongFormatsOfManyConversionsStayBounded) {
    std::string format;
    for (int i = 0; i < 2000; ++i) format += "%s%n%999d";
    // Two arguments meet 6000 conversions. The first %s prints "x" and %n uses up the 1 without
    // printing it, so each later conversion finds no argument and adds nothing, not even padding.
    std::string out = SafeFormat(format.c_str(), "x", 1);
    EXPECT_EQ(out, "x");
}

TEST(SafeFormat, FixedBufferIsAlwaysTerminated) {
    char buf[8];
    // Returns the length of the whole text, as snprintf does: "abcdef-123" has 10 characters, of
    // which 7 and the terminator fit into 8 bytes.
    EXPECT_EQ(SafeFormatTo(buf, sizeof buf, "%s-%d", "abcdef", 123), 10u);
    EXPECT_STREQ(buf, "abcdef-");
    // Filled beforehand, so that the zero can only come from the call.
    char one[1] = {'x'};
    SafeFormatTo(one, 1, "%d", 5);
    EXPECT_EQ(one[0], '\0');
    // With no buffer the call only measures.
    EXPECT_EQ(SafeFormatTo(nullptr, 0, "%d", 12345), 5u);
}

}  // namespace

namespace {

TEST(SafeFormat, EachBadFormatLogsOneErrorLine) {
    auto lines = logLinesOf([] {
        SafeFormat("%d fine", 1);
        SafeFormat("%s%s%n", "a");
        SafeFormat("%d", "abc");
    });
    // Three calls give two lines: the fitting one logs nothing, and "%s%s%n" logs once although
    // both its second %s and its %n are bad.
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 tests only the start of the line, so this means "begins with [E]".
    EXPECT_EQ(lines[0].rfind("[E]", 0), 0u);
    EXPECT_NE(lines[0].find("SafeFormat"), std::string::npos);
    EXPECT_NE(lines[0].find("%s%s%n"), std::string::npos);
    EXPECT_NE(lines[1].find("argument type does not fit"), std::string::npos);
}

}  // namespace
