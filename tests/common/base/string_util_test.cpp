/*
 * Pins the string helpers with tables of inputs and expected results, most of them run by one loop
 * that prints the failing input. The tables cover splitting, trimming, wildcards, replacement,
 * paths, case, wide conversion and the escaping or cleaning of text for names, addresses and rich
 * text. Many rows fix edge behaviour that callers may lean on, such as empty input, empty patterns
 * and embedded zero bytes. The tests share no data, but the wide conversion test changes the
 * process locale and sets it back at its end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <deque>
#include <string>
#include <vector>

#include "common/base/StringUtil.h"

namespace {

using Pieces = std::vector<std::string>;

// The delimiters are a set of characters, and a run of them counts as one cut, so no empty pieces
// appear between them. max limits the cuts, with 0 for no limit: "a,b,,c,d" with max 2 is cut
// after "a" and after "b", and the rest stays whole as "c,d". An empty string still gives one
// empty piece, while ",,," gives none.
TEST(StringUtil, Split) {
    struct Case {
        std::string str, delims;
        unsigned max;
        Pieces want;
    } cases[] = {
        {"3, 1024", ", ", 0, {"3", "1024"}},
        {",a,,b,", ",", 0, {"a", "b"}},
        {"a,b,c", ",", 1, {"a", "b,c"}},
        {"a,b,,c,d", ",", 2, {"a", "b", "c,d"}},
        {"", ",", 0, {""}},
        {",,,", ",", 0, {}},
        {"abc", ",", 0, {"abc"}},
        {"one two\tthree\nfour", "\t\n ", 0, {"one", "two", "three", "four"}},
        {"x;y", "", 0, {"x;y"}},
    };
    for (const Case& c : cases) {
        Pieces got;
        // The old element must be gone afterwards: split replaces the content of the container and
        // does not append to it.
        got.push_back("stale");
        StringUtil::split(got, c.str, c.delims, c.max);
        EXPECT_EQ(got, c.want) << "'" << c.str << "' max " << c.max;
    }
    // Another container type works too, and the default delimiters include the space.
    std::deque<std::string> dq;
    StringUtil::split(dq, "p q");
    EXPECT_EQ(dq.size(), 2u);
}

// Spaces, tabs and carriage returns are trimmed, but a line feed is not, so it also protects the
// blanks on its inner side.
TEST(StringUtil, Trim) {
    struct Case {
        std::string in;
        bool left, right;
        std::string want;
    } cases[] = {
        {" \tx \r\n", true, true, "x \r\n"},  // the LF stops trimming from the end
        {" \t x y \r", true, true, "x y"},   {"  x  ", true, false, "x  "}, {"  x  ", false, true, "  x"},
        {" \t\r ", true, true, ""},          {"", true, true, ""},          {"\nx\n", true, true, "\nx\n"},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        StringUtil::trim(s, c.left, c.right);
        EXPECT_EQ(s, c.want) << "'" << c.in << "'";
    }
}

// Only '*' is special; '?' matches just itself. The star is narrower than in a shell: "*" does not
// match an empty string, and "*a" matches "ba" but not "aa". After a mismatch the star can take
// more text, which is how "*ac" finds the end of "abac".
TEST(StringUtil, Wildcards) {
    struct Case {
        std::string str, pattern;
        bool caseSensitive, want;
    } cases[] = {
        {"axxb", "a*b", true, true},
        {"ABC", "abc", true, false},
        {"ABC", "abc", false, true},
        {"ba", "*a", true, true},
        {"aa", "*a", true, false},
        {"anything", "*", true, true},
        {"", "", true, true},
        {"", "*", true, false},
        {"a?c", "a?c", true, true},
        {"abc", "a?c", true, false},
        {"abac", "*ac", true, true},
        {"file.txt", "*.txt", true, true},
        {"file.txt", "*.TXT", false, true},
        {"file.txt", "*.png", true, false},
        {"abc", "abcd", true, false},
        {"abcd", "abc", true, false},
        {"abcbd", "a*b*d", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::match(c.str, c.pattern, c.caseSensitive), c.want)
            << "'" << c.str << "' ~ '" << c.pattern << "'";
    }
}

TEST(StringUtil, WildcardsEndAndAgreeWithEqualityWithoutStars) {
    // Every string and pattern of up to 6 bytes over "ab*": the match always ends, and a pattern
    // without '*' matches exactly the equal string.
    std::vector<std::string> texts = {""};
    for (size_t len = 1; len <= 6; ++len) {
        // The size is fixed before the loop because the loop appends to the same vector. Each
        // round extends just the strings of length len - 1, which ends with 1 + 3 + 9 + ... + 729
        // = 1093 texts.
        size_t before = texts.size();
        for (size_t i = 0; i < before; ++i) {
            if (texts[i].size() != len - 1) continue;
            for (char c : {'a', 'b', '*'}) texts.push_back(texts[i] + c);
        }
    }
    for (const std::string& pattern : texts) {
        for (const std::string& str : texts) {
            // Stars are wanted in patterns only, which leaves 127 subject strings over "ab".
            if (str.find('*') != std::string::npos) continue;
            bool m = StringUtil::match(str, pattern, true);
            if (pattern.find('*') == std::string::npos) {
                ASSERT_EQ(m, str == pattern) << str << " ~ " << pattern;
            }
            // The empty string is left out because "*" does not match it.
            if (pattern == "*" && !str.empty()) {
                ASSERT_TRUE(m) << str;
            }
        }
    }
}

// There are two modes. If the replacement does not contain the pattern, the search repeats until
// no occurrence is left: "aaabbb" without "ab" becomes "aabb", then "ab", then "". If it does
// contain the pattern, repeating would never end, so one pass is made. An empty pattern returns
// the source unchanged.
TEST(StringUtil, ReplaceAll) {
    struct Case {
        std::string src, what, with, want;
    } cases[] = {
        {"a.b.c", ".", "/", "a/b/c"},
        {"aaa", "a", "aa", "aaaaaa"},  // the replacement holds the pattern: still ends
        {"x%sy", "%s", "%s%s", "x%s%sy"},
        {"aab", "ab", "b", "b"},   // replaced again from the start until none is left
        {"aaabbb", "ab", "", ""},  // each removal makes the next occurrence
        {"xaabby", "ab", "b", "xbby"},
        {"aab", "ab", "aab", "aaab"},  // the replacement holds the pattern: one pass
        {"abc", "", "x", "abc"},
        {"abc", "d", "x", "abc"},
        {"", "a", "b", ""},
        {"abab", "ab", "", ""},
        {"path\\to\\file", "\\", "/", "path/to/file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::replaceAll(c.src, c.what, c.with), c.want)
            << c.src << " " << c.what << "->" << c.with;
    }
}

// The last dot separates the extension, which comes back without it, so ".hidden" has an empty
// base. The path keeps its closing slash, and backslashes become slashes.
TEST(StringUtil, PathSplitting) {
    struct Case {
        std::string qualified, base, ext, path;
    } cases[] = {
        {"dir/sub/file.txt", "file", "txt", "dir/sub/"},
        {"file.txt", "file", "txt", ""},
        {"dir\\sub\\file.txt", "file", "txt", "dir/sub/"},
        {"archive.tar.gz", "archive.tar", "gz", ""},
        {"dir/noext", "noext", "", "dir/"},
        {"dir/", "", "", "dir/"},
        {"", "", "", ""},
        {".hidden", "", "hidden", ""},
    };
    for (const Case& c : cases) {
        // The "?" start values show that each output is written even when its part is empty.
        std::string base = "?", ext = "?", path = "?";
        StringUtil::splitFullFilename(c.qualified, base, ext, path);
        EXPECT_EQ(base, c.base) << c.qualified;
        EXPECT_EQ(ext, c.ext) << c.qualified;
        EXPECT_EQ(path, c.path) << c.qualified;
    }
    std::string base, path;
    StringUtil::splitFilename("dir/sub/file.txt", base, path);
    EXPECT_EQ(base, "file.txt");
    EXPECT_EQ(path, "dir/sub/");

    // A closing slash is added when it is absent, but an empty path stays empty, as "/" would turn
    // it into the root.
    struct Std {
        std::string in, want;
    } paths[] = {{"a\\b", "a/b/"}, {"a/", "a/"}, {"", ""}, {"/sdcard", "/sdcard/"}, {"c:\\x\\", "c:/x/"}};
    for (const Std& p : paths) EXPECT_EQ(StringUtil::standardisePath(p.in), p.want) << p.in;
}

// The lower flag lowers the string but not the pattern, so callers must pass a lower-case pattern
// with it: "Data/x" starts with "data" under the flag but no longer with "Data". An empty pattern
// counts as neither prefix nor suffix.
TEST(StringUtil, PrefixSuffixAndCase) {
    struct Case {
        std::string str, pattern;
        bool lower, starts, ends;
    } cases[] = {
        {"Data/x", "data", true, true, false},  {"Data/x", "data", false, false, false},
        {"Data/x", "Data", true, false, false}, {"Data/x", "Data", false, true, false},
        {"a.PNG", ".png", true, false, true},   {"a.PNG", ".png", false, false, false},
        {"ab", "", true, false, false},         {"ab", "abc", false, false, false},
        {"ab", "ab", false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::startsWith(c.str, c.pattern, c.lower), c.starts) << c.str << " " << c.pattern;
        EXPECT_EQ(StringUtil::endsWith(c.str, c.pattern, c.lower), c.ends) << c.str << " " << c.pattern;
    }
    std::string s = "MiXeD 1\xC3\xA9";
    StringUtil::toLowerCase(s);
    EXPECT_EQ(s, "mixed 1\xC3\xA9");  // bytes above 127 stay
    StringUtil::toUpperCase(s);
    EXPECT_EQ(s, "MIXED 1\xC3\xA9");
    EXPECT_EQ(StringUtil::countOf("a/b/c//", '/'), 4u);
    EXPECT_EQ(StringUtil::countOf("", '/'), 0u);

    EXPECT_EQ(StringUtil::stricmp("Hello", "hELLO"), 0);
    EXPECT_LT(StringUtil::stricmp("abc", "ABD"), 0);
    EXPECT_GT(StringUtil::stricmp("b", "A"), 0);
    const char* p = "same";
    EXPECT_EQ(StringUtil::stricmp(p, p), 0);
    // Null pointers are accepted: two are equal, and one alone sorts before text.
    EXPECT_EQ(StringUtil::stricmp(nullptr, nullptr), 0);
    EXPECT_LT(StringUtil::stricmp(nullptr, "a"), 0);
    EXPECT_TRUE(StringUtil::BLANK.empty());
}

TEST(StringUtil, WideConversionInUtf8Locale) {
    // The conversions depend on the process locale, so the test stops here if the UTF-8 one cannot
    // be set.
    ASSERT_NE(setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    std::string utf8 = "ab\xE4\xB8\xAD\xE6\x96\x87";  // "ab" and two CJK characters
    std::wstring w = StringUtil::ansiToUnicode(utf8);
    EXPECT_EQ(w, std::wstring(L"ab\u4e2d\u6587"));
    // Three wide characters give 6 bytes of room, and this text needs 1 + 1 + 3 = 5.
    EXPECT_EQ(StringUtil::unicodeToAnsi(L"ab\u4e2d"), std::string("ab\xE4\xB8\xAD"));
    // Two bytes of room per character: a third 3-byte character no longer fits.
    EXPECT_EQ(StringUtil::unicodeToAnsi(L"\u4e2d\u6587\u4e2d"), std::string("\xE4\xB8\xAD\xE6\x96\x87"));
    EXPECT_EQ(StringUtil::unicodeToAnsi(L"plain"), "plain");
    // An invalid sequence ends the conversion.
    EXPECT_EQ(StringUtil::ansiToUnicode("ok\xFF\xFEtail"), std::wstring(L"ok"));
    EXPECT_EQ(StringUtil::ansiToUnicode(""), std::wstring());
    // The locale is process-wide, so it is put back for the tests that run later.
    setlocale(LC_CTYPE, "C");
}

// Letters, digits and "_.-+" stay, and any other byte becomes "_", so a three-byte character gives
// three of them. A leading dot is replaced too, which turns ".." into "_.". The result is never
// empty: empty text gives "_", and a max of 0 still keeps one byte.
TEST(StringUtil, SafeFileNamesFromOutsideValues) {
    struct Case {
        std::string text;
        size_t max;
        std::string name;
    } cases[] = {
        {"patch_1.0.2-3+b.zip", 128, "patch_1.0.2-3+b.zip"},
        {"../../etc/passwd", 128, "_._.._etc_passwd"},
        {"..", 128, "_."},
        {".", 128, "_"},
        {"", 128, "_"},
        {"a b\\c\td", 128, "a_b_c_d"},
        {std::string("x\0y", 3), 128, "x_y"},
        {"\xE5\xAF\x86", 128, "___"},
        {"abcdef", 4, "abcd"},
        {"abcdef", 0, "a"},
        {std::string(10000, '7'), 128, std::string(128, '7')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::safeFileName(c.text, c.max), c.name) << c.text;
        // A name is safe exactly when cleaning would not change it, so a name longer than max
        // fails as well.
        EXPECT_EQ(StringUtil::isSafeFileName(c.text, c.max), c.text == c.name) << c.text;
    }
}

// Both users' alphabets: the plain one for the customer-centre address, the statistics one
// that keeps ",():" and writes a space as "_".
TEST(StringUtilTest, PercentEncodeKeepsOnlyTheChosenBytes) {
    // A space value of 0 means that blanks are encoded as %20; any other value is written in their
    // place. The zero-byte row needs the explicit length, since the literal would otherwise end at
    // "a".
    struct Case {
        std::string in;
        const char* kept;
        char space;
        const char* out;
    };
    const Case cases[] = {
        {"Az09-_.~", "", 0, "Az09-_.~"},
        {"a b&c=d/e", "", 0, "a%20b%26c%3Dd%2Fe"},
        {"a b", "", '_', "a_b"},
        {"(1280x720),d:e", ",():", '_', "(1280x720),d:e"},
        {"(1280x720),d:e", "", 0, "%281280x720%29%2Cd%3Ae"},
        {"\xC3\xA9%", "", 0, "%C3%A9%25"},
        {std::string("a\0b", 3), ",", 0, "a%00b"},
        {"", "", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::percentEncode(c.in, c.kept, c.space), c.out) << c.in;
}

}  // namespace

// Angle brackets become the look-alike quotes U+2039 and U+203A, and each line break becomes a
// space, so the text stays readable but can open no tag.
TEST(StringUtilTest, RichTextEscapingLeavesNoMarkupAndNoLineBreaks) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The expected literal is split after \xB9 because a hex escape takes in all the hex digits
    // that follow, and the "C" of the tag is one.
    const Case cases[] = {
        {"Ann", "Ann"},
        {"<C=255,0,0>Red</C>",
         "\xE2\x80\xB9"
         "C=255,0,0\xE2\x80\xBARed\xE2\x80\xB9/C\xE2\x80\xBA"},
        {"a\nb\rc", "a b c"},
        {"<playername>", "\xE2\x80\xB9playername\xE2\x80\xBA"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string escaped = StringUtil::escapeRichText(c.in);
        EXPECT_EQ(escaped, c.out) << c.in;
        EXPECT_EQ(escaped.find_first_of("<>\n\r"), std::string::npos) << c.in;
    }
}

// The limit counts bytes, not characters. With max 4 the cut would fall inside the second two-byte
// character, so it moves back to 3 bytes; a max beyond the length returns the whole text.
TEST(StringUtilTest, CutUtf8NeverSplitsACharacter) {
    const std::string e = "\xC3\xA9";      // two bytes
    const std::string text = "a" + e + e;  // 5 bytes
    struct Case {
        size_t max;
        std::string out;
    };
    for (const Case& c : {Case{5, text}, Case{4, "a" + e}, Case{3, "a" + e}, Case{2, "a"}, Case{1, "a"},
                          Case{0, ""}, Case{99, text}})
        EXPECT_EQ(StringUtil::cutUtf8(text, c.max), c.out) << c.max;
}
