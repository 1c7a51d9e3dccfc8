#include <gtest/gtest.h>

#include <string>

#include "common/base/Misc.h"
#include "support/TempDir.h"

namespace {

Misc::Bytes bytesOf(const std::string& s) {
    return Misc::Bytes(s.begin(), s.end());
}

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
        {"escapes",
         "ab\\ncd,ab\\q,\\\\,\\t\\v\\a\\b\\f\\r,end\\",
         {{"ab\ncd", "ab", "\\", "\t\v\a\b\f\r", "end"}}},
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

namespace {

// Random texts made of the bytes the readers treat specially: no input may crash them or make
// them invent bytes.
TEST(CSV, ArbitraryBytesNeverBreakTheReaders) {
    const char alphabet[] = {',', '"', '\\', '\r', '\n',   '\0',   ' ',   '\t',
                             'a', '1', '.',  '/',  '\xEF', '\xBB', '\xBF'};
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int round = 0; round < 3000; ++round) {
        Misc::Bytes bytes(next() % 64);
        for (auto& b : bytes) b = static_cast<unsigned char>(alphabet[next() % sizeof alphabet]);
        Misc::CSVTable table;
        ASSERT_TRUE(Misc::readCSVFromMemory(bytes, table));
        size_t cellBytes = 0;
        for (const auto& row : table) {
            ASSERT_FALSE(row.empty());
            for (const auto& cell : row) cellBytes += cell.size();
        }
        ASSERT_LE(cellBytes, bytes.size());

        Misc::FileList list;
        bool ok = Misc::readFileListFileFromMemory(bytes, &list);
        ASSERT_EQ(ok, !bytes.empty());
        size_t nameBytes = 0;
        for (const auto& n : list.fileNames) nameBytes += n.size();
        ASSERT_LE(nameBytes, bytes.size());
    }
}

}  // namespace
