/*
 * Writes string files and .bin files into the fixture's directory, loads them as a TTableGroup and
 * reads the tables back. The .bin data holds string keys, not text, so table names, column names
 * and text cells all resolve through the group's string list. String keys and rows count from 1,
 * while columns, table positions and data pool positions count from 0. The last tests cover the
 * group cache and splitString.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "common/BinTable.h"
#include "common/LocaledDataStr.h"
#include "common/services/LogLines.h"

namespace {

// Lays integers back to back as .bin content. A table is its name key, column count, row count,
// column name keys, then cells: {1, 0, 0} is a table named by string 1 with no columns and no
// rows.
std::string binOf(std::initializer_list<int32_t> ints) {
    std::string out;
    for (int32_t v : ints) tw::appendInt(out, v);
    return out;
}

using LoaderTest = TableFixture;

// Two '^' in a row give an empty string that still takes a key, here 2. Dropping it would shift
// the keys after it, which the .bin data refers to.
TEST_F(LoaderTest, StringEntriesAndTheirKeys) {
    // Header, a, ^, ^, b, ^, then bytes after the last '^' that form no entry.
    writeRaw("g", "xyza^^b^tail", binOf({1, 0, 0}));
    TTableGroup g;
    g.Load("g");
    ASSERT_EQ(g.GetStringCount(), 3);
    EXPECT_EQ(g.GetString(1), "a");
    EXPECT_EQ(g.GetString(2), "");
    EXPECT_EQ(g.GetString(3), "b");
    EXPECT_EQ(g.GetStringKey("b"), 3);
    EXPECT_EQ(g.GetStringKey("tail"), -1);
    ASSERT_NE(g.GetTable("a"), nullptr);  // the empty table named by key 1
}

TEST_F(LoaderTest, EntryEndsAtZeroByteAndShortFilesHoldNothing) {
    // The length 11 is needed because a plain C string would end at the embedded zero. Reading
    // resumes after the '^', so "cd" is lost but "e" is still string 2.
    writeRaw("z", std::string("HDRab\0cd^e^", 11), "");
    TTableGroup g;
    g.Load("z");
    ASSERT_EQ(g.GetStringCount(), 2);
    EXPECT_EQ(g.GetString(1), "ab");
    writeRaw("short", "^^", binOf({1, 0, 0}));
    TTableGroup s;
    s.Load("short");
    EXPECT_EQ(s.GetStringCount(), 0);
    EXPECT_EQ(s.GetTableCount(), 0);  // its name key names no string
    TTableGroup missing;
    missing.Load("no_such_group");
    EXPECT_EQ(missing.GetTableCount(), 0);
    EXPECT_EQ(missing.GetTable("no_such_group"), nullptr);
}

TEST_F(LoaderTest, CellsByRowAndColumnWithBounds) {
    writeTable("t", {"id", "name", "level"}, {{1, "Sword", 10}, {2, "", -3}});
    TTableGroup g;
    g.Load("t");
    const TTable* t = g.GetTable("t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_recordCount, 2);
    EXPECT_EQ(t->m_fieldCount, 3);
    EXPECT_EQ(t->GetField(1, "level"), 10);
    EXPECT_EQ(t->GetField(2, 2), -3);
    EXPECT_EQ(t->GetFieldString(1, "name"), "Sword");
    EXPECT_EQ(t->GetFieldString(2, "name"), "");   // cell 0
    EXPECT_EQ(t->GetFieldString(2, "level"), "");  // negative cell
    // Valid rows are 1 to 2 and valid columns 0 to 2. A read outside them gives 0, which a caller
    // can't tell from a stored 0.
    struct {
        int row, column;
    } outside[] = {{0, 0}, {3, 0}, {1, -1}, {1, 3}, {-7, 1}};
    for (auto c : outside) EXPECT_EQ(t->GetField(c.row, c.column), 0) << c.row << "," << c.column;
    EXPECT_EQ(t->GetField(1, "nothere"), 0);
    EXPECT_EQ(t->GetFieldString(1, "nothere"), "");
    EXPECT_EQ(t->GetFiledIndex("level"), 2);
    EXPECT_EQ(t->GetFiledIndex("Sword"), -1);  // a string, but no column
}

TEST_F(LoaderTest, StringCellBeyondTheStringsReadsEmpty) {
    std::string bin;
    tw::appendBinTable(bin, 1, 1, 1, {2}, {999});
    writeRaw("k", tw::encodeStrFile({"k", "col"}, false), bin);
    TTableGroup g;
    g.Load("k");
    ASSERT_NE(g.GetTable("k"), nullptr);
    EXPECT_EQ(g.GetTable("k")->GetField(1, "col"), 999);
    EXPECT_EQ(g.GetTable("k")->GetFieldString(1, "col"), "");
}

// A name is turned into its first matching key, then into the column that stores this key: "x"
// gives key 2, held by column 1, so the cell is 8. Column 0 can be reached by index only.
TEST_F(LoaderTest, ColumnFoundOnlyThroughFirstOccurrenceOfItsName) {
    // Strings: t, x, x. Column 0 stores key 3 (the second "x"), column 1 key 2.
    std::string bin;
    tw::appendBinTable(bin, 1, 2, 1, {3, 2}, {7, 8});
    writeRaw("dup", tw::encodeStrFile({"t", "x", "x"}, false), bin);
    TTableGroup g;
    g.Load("dup");
    EXPECT_EQ(g.GetTable("t")->GetFiledIndex("x"), 1);
    EXPECT_EQ(g.GetTable("t")->GetField(1, "x"), 8);
}

TEST_F(LoaderTest, FindRecordsAndColumnValues) {
    writeTable("f", {"id", "kind"}, {{1, 5}, {2, 6}, {3, 5}});
    TTableGroup g;
    g.Load("f");
    const TTable* t = g.GetTable("f");
    std::vector<int> rows{42};
    EXPECT_TRUE(t->FindRecords("kind", 5, rows));
    EXPECT_EQ(rows, (std::vector<int>{1, 3}));
    EXPECT_FALSE(t->FindRecords("kind", 9, rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(t->FindRecords("nothere", 5, rows));
    // The old pair must vanish, as the map is replaced. The mapped 1 is no row count: 5 occurs in
    // two rows.
    std::map<int, int> values{{100, 100}};
    EXPECT_TRUE(t->GetOneColumFileds("kind", values));
    EXPECT_EQ(values, (std::map<int, int>{{5, 1}, {6, 1}}));
    EXPECT_FALSE(t->GetOneColumFileds("nothere", values));

    writeTable("empty", {"id"}, {});
    TTableGroup e;
    e.Load("empty");
    // True means that the column exists, even without rows; FindRecords needs a matching row for
    // it.
    EXPECT_TRUE(e.GetTable("empty")->GetOneColumFileds("id", values));
    EXPECT_TRUE(values.empty());
}

TEST_F(LoaderTest, SeveralTablesInFileOrderByNameAndPosition) {
    writeGroup("multi",
               {makeTable("a", {"v"}, {{1}}), makeTable("b", {"v"}, {{2}}), makeTable("a", {"v"}, {{3}})});
    TTableGroup g;
    g.Load("multi");
    ASSERT_EQ(g.GetTableCount(), 3);
    EXPECT_EQ(g.GetTable("a")->GetField(1, "v"), 1);  // the first of that name
    EXPECT_EQ(g.GetTable(1)->GetName(), "b");
    EXPECT_EQ(g.GetTable(3), nullptr);
    EXPECT_EQ(g.GetTable(-1), nullptr);
}

TEST_F(LoaderTest, PooledStringsComeFromTheDataStringPool) {
    tw::DataStringPool pool;
    pool.add("filler");  // positions need not start at 0
    writeGroup("pooled", {makeTable("pooled", {"id", "name"}, {{1, "Blade"}})}, &pool);
    // Comes after writeGroup, which adds the group's strings to the pool, and before Load, which
    // swaps the positions for the texts.
    ASSERT_TRUE(tw::writeDataStringPool(dir.path(), "", pool.strings()));
    TTableGroup g;
    g.Load("pooled");
    ASSERT_NE(g.GetTable("pooled"), nullptr);
    EXPECT_EQ(g.GetTable("pooled")->GetFieldString(1, "name"), "Blade");
}

TEST_F(LoaderTest, FirstGroupLoadReadsTheDataStringPool) {
    ASSERT_TRUE(tw::writeDataStringPool(dir.path(), "", {"a", "b"}));
    writeTable("plain", {"id"}, {{1}});
    TTableGroup g;
    g.Load("plain");  // strings written as they stand, yet the pool is read now
    ASSERT_NE(g.GetTable("plain"), nullptr);
    // Still getting "a" and "b" below proves that Load had already read the pool, and that a later
    // change on disk is not picked up by itself.
    ASSERT_TRUE(tw::writeDataStringPool(dir.path(), "", {"later"}));
    EXPECT_EQ(*_GetLocaledDataStr(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(LoaderTest, PooledStringsStayDecimalWithoutAPool) {
    tw::DataStringPool pool;
    writeGroup("pooled", {makeTable("pooled", {"id"}, {{1}})}, &pool);
    TTableGroup g;
    g.Load("pooled");  // no pool file: the entries keep their numbers
    EXPECT_EQ(g.GetTable("pooled"), nullptr);
    EXPECT_NE(g.GetTable("0"), nullptr);
    EXPECT_EQ(g.GetStringKey("1"), 2);
}

TEST_F(LoaderTest, PoolPositionOutsideThePoolReadsEmpty) {
    ASSERT_TRUE(tw::writeDataStringPool(dir.path(), "", {"tbl", "col"}));
    std::string bin;
    tw::appendBinTable(bin, 1, 1, 1, {2}, {3});
    // Positions 77 and -2 lie outside the two pool strings. They become empty strings but keep
    // their keys, 3 and 4, and share one log line that counts them.
    writeRaw("p", tw::encodeStrFile({"0", "1", "77", "-2"}, true), bin);
    TTableGroup g;
    auto lines = logLinesOf([&] { g.Load("p"); });
    ASSERT_NE(g.GetTable("tbl"), nullptr);
    EXPECT_EQ(g.GetTable("tbl")->GetFieldString(1, "col"), "");
    EXPECT_EQ(g.GetString(4), "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("2 pool positions"), std::string::npos) << lines[0];
}

// Broken .bin files: the tables before the fault load, the read never leaves the file.
TEST_F(LoaderTest, BrokenTableFiles) {
    const std::string str = tw::encodeStrFile({"good", "bad", "v"}, false);
    std::string good;
    tw::appendBinTable(good, 1, 1, 2, {3}, {10, 20});
    // A fault in the sizes ends the read, while a table with a bad name key is skipped and the one
    // after it loads. In the wrapping case, 2 columns times 0x40000000 rows of four bytes make
    // 0x200000000 bytes, which is 0 in 32 bits. With no columns, two billion rows take no bytes,
    // so size alone can't refuse them.
    struct Case {
        const char* what;
        std::string tail;
        int tables;  // tables loaded
    } cases[] = {
        {"rows past the end", binOf({2, 1, 5, 3, 1, 2}), 1},
        {"columns past the end", binOf({2, 100, 0, 3}), 1},
        {"negative rows", binOf({2, 1, -1, 3}), 1},
        {"negative columns", binOf({2, -4, 1}), 1},
        {"rows times columns wrap", binOf({2, 2, 0x40000000, 3, 3}), 1},
        {"no columns but rows", binOf({2, 0, 2000000000}), 1},
        {"stray bytes", std::string("\x01\x02", 2), 1},
        {"name key beyond the strings, then a good table", binOf({9, 1, 1, 3, 5}) + good, 2},
        {"name key 0", binOf({0, 0, 0}) + good, 2},
    };
    for (const auto& c : cases) {
        writeRaw("broken", str, good + c.tail);
        TTableGroup g;
        auto lines = logLinesOf([&] { g.Load("broken"); });
        EXPECT_EQ(g.GetTableCount(), c.tables) << c.what;
        ASSERT_NE(g.GetTable("good"), nullptr) << c.what;
        EXPECT_EQ(g.GetTable("good")->GetField(2, "v"), 20) << c.what;
        EXPECT_EQ(lines.size(), 1u) << c.what;
    }
}

TEST_F(LoaderTest, CacheLoadsEachNameOnce) {
    writeTable("cached", {"v"}, {{1}});
    TTableGroup* first = BinTable::GetTalbeGroup("cached");
    writeTable("cached", {"v"}, {{2}});  // not read again
    EXPECT_EQ(BinTable::GetTalbeGroup("cached"), first);
    EXPECT_EQ(first->GetTable("cached")->GetField(1, "v"), 1);
    // Another spelling is another entry of the cache; the file layer still finds the file,
    // whatever the case of its name.
    TTableGroup* other = BinTable::GetTalbeGroup("Cached");
    EXPECT_NE(other, first);
    ASSERT_EQ(other->GetTableCount(), 1);
    // This entry was loaded after the rewrite, hence 2, while "cached" keeps the 1 it first read.
    EXPECT_EQ(other->GetTable("cached")->GetField(1, "v"), 2);
    EXPECT_EQ(getSingleGroupTable(nullptr), nullptr);
    ASSERT_NE(getSingleGroupTable("cached"), nullptr);
    EXPECT_EQ(getSingleGroupTable("cached")->GetField(1, "v"), 1);
}

TEST(SplitString, Pieces) {
    struct Case {
        std::string text, sep;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b,,c", ",", {"a", "b", "c"}},
        {",,a,b,", ",", {"a", "b"}},
        {"08:00--12:30", "--", {"08:00", "12:30"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"-a--b", "--", {"a", "b"}},  // leading separator characters are skipped one by one
        {"solo", ",", {"solo"}},
    };
    for (const auto& c : cases) {
        // Starts filled because splitString appends and must leave earlier content alone. Empty
        // pieces are dropped.
        std::vector<std::string> out{"kept"};
        splitString(c.text, out, c.sep);
        std::vector<std::string> want{"kept"};
        want.insert(want.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, want) << c.text;
    }
}

}  // namespace
