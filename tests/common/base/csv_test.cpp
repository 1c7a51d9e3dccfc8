#include <gtest/gtest.h>

#include <string>

#include "common/base/Misc.h"
#include "support/TempDir.h"

namespace {

Misc::Bytes bytesOf(const std::string& s) { return Misc::Bytes(s.begin(), s.end()); }

TEST(CSV, RowsCellsQuotesAndEscapes) {
    struct Case {
        const char* name;
        std::string text;
        Misc::CSVTable want;
    } cases[] = {
        {"no line end", "a,b", {{"a", "b"}}},
        {"quoted separator", "\"x,y\",z", {{"x,y", "z"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",1", {{"say \"hi\"", "1"}}},
        {"empty cells", "a,,b\na,", {{"a", "", "b"}, {"a", ""}}},
        {"CR LF", "a,b\r\nc\r\n", {{"a", "b"}, {"c"}}},
        {"quotes end at line break", "\"open,\nnext", {{"open,"}, {"next"}}},
        {"CR inside quotes kept", "\"a\rb\",c", {{"a\rb", "c"}}},
        {"empty line", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"escapes", "ab\\ncd,ab\\q,\\\\,\\t\\v\\a\\b\\f\\r,end\\", {{"ab\ncd", "ab", "\\", "\t\v\a\b\f\r", "end"}}},
        {"escapes in quotes", "\"a\\tb\"", {{"a\tb"}}},
        {"quote inside a cell", "ab\"c,d", {{"ab\"c", "d"}}},
        {"text after closing quote", "\"ab\"cd,e", {{"abcd", "e"}}},
        {"byte-order mark", "\xEF\xBB\xBFx", {{"x"}}},
        {"lone byte-order mark", "\xEF\xBB\xBF", {{"\xEF\xBB\xBF"}}},
        {"zero byte ends data", std::string("a,b\nc\0d,e", 9), {{"a", "b"}, {"c"}}},
        {"empty", "", {}},
        {"utf-8 passes", "名字,\xE5\x80\xBC", {{"名字", "\xE5\x80\xBC"}}},
    };
    for (const Case& c : cases) {
        Misc::CSVTable table = {{"stale"}};
        EXPECT_TRUE(Misc::readCSVFromMemory(bytesOf(c.text), table));
        EXPECT_EQ(table, c.want) << c.name;
    }
}

TEST(CSV, ReadsFiles) {
    testsupport::TempDir t;
    ASSERT_TRUE(testsupport::writeFile(t.file("t.csv"), "\xEF\xBB\xBFid,name\n1,\"Ayla, the first\"\n"));
    Misc::CSVTable table;
    ASSERT_TRUE(Misc::readCSV(t.file("t.csv").c_str(), table));
    Misc::CSVTable want = {{"id", "name"}, {"1", "Ayla, the first"}};
    EXPECT_EQ(table, want);
    ASSERT_TRUE(testsupport::writeFile(t.file("empty.csv"), ""));
    EXPECT_FALSE(Misc::readCSV(t.file("empty.csv").c_str(), table));
    EXPECT_FALSE(Misc::readCSV(t.file("missing.csv").c_str(), table));
}

}  // namespace
