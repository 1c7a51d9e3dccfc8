/*
 * Checks the writer of the table files from both sides. One case runs the command-line tool on
 * JSON sources and reads the result back with the game's own table and text classes; the other
 * calls the library directly and looks at what it refuses. The reading classes find the files
 * because the command writes below the fixture's folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TableFixture.h"
#include "common/CText.h"

namespace {

using WriterTest = TableFixture;

// Covers a null cell, an empty text and a negative number, the values most easily lost between
// JSON and the binary form.
const char* kGroupJson = R"({
  "group": "npc",
  "tables": [{"name": "npc", "columns": ["id", "name", "type"],
              "rows": [[3, "Ferry", "transport"], [4, "Guard", null], [-5, "", "npc"]]}]
})";

TEST_F(WriterTest, JsonGroupThroughTheCommand) {
    ASSERT_TRUE(tw::writeFile(dir.file("src/npc.json"), kGroupJson));
    ASSERT_TRUE(tw::writeFile(dir.file("src/texts.json"), R"(["zero", "one"])"));
    const std::string tool = std::string(TOLVANE_TEST_BINARY_DIR) + "/tools/tablewriter/tablewriter";
    const std::string root = dir.path();
    // The texts go into the shared pool with --pooled, so loading the group below depends on this
    // command having written that pool too.
    ASSERT_EQ(std::system((tool + " --root " + root + " --pooled " + dir.file("src/npc.json")).c_str()), 0);
    ASSERT_EQ(
        std::system(
            (tool + " --root " + root + " --language cht --ui-texts " + dir.file("src/texts.json")).c_str()),
        0);
    // A missing source must give a non-zero exit status, or a build script would carry on without
    // the table.
    EXPECT_NE(
        std::system((tool + " --root " + root + " " + dir.file("src/missing.json") + " 2>/dev/null").c_str()),
        0);

    TTableGroup g;
    g.Load("npc");  // pooled: texts through the data-string pool the command wrote
    const TTable* t = g.GetTable("npc");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_recordCount, 3);
    // Rows count from 1, so this is Ferry's row. The null in row 2 comes back as an empty text,
    // the same as a cell written as "".
    EXPECT_EQ(t->GetFieldString(1, "type"), "transport");
    EXPECT_EQ(t->GetFieldString(2, "type"), "");
    EXPECT_EQ(t->GetField(3, "id"), -5);
    EXPECT_EQ(t->GetFieldString(3, "name"), "");

    CText pool;
    EXPECT_FALSE(pool.Init());  // the texts were written for "cht" only
}

TEST(TableWriter, RefusesWhatTheFilesCannotCarry) {
    tw::Group g;
    std::string error;
    // Cells are 32-bit integers or texts: 1.5 would lose its fraction, and 4294967296 is 2^32, one
    // past the largest unsigned 32-bit value.
    EXPECT_FALSE(
        tw::groupFromJson(R"({"tables": [{"name": "t", "columns": ["a"], "rows": [[1.5]]}]})", g, &error));
    EXPECT_FALSE(tw::groupFromJson(R"({"tables": [{"name": "t", "columns": ["a"], "rows": [[4294967296]]}]})",
                                   g, &error));
    EXPECT_FALSE(tw::groupFromJson("[1, 2]", g, &error));
    // Parsing accepts the caret; whether it can be stored is decided only when encoding, where the
    // pool is known.
    ASSERT_TRUE(tw::groupFromJson(
        R"({"group": "t", "tables": [{"name": "t", "columns": ["a"], "rows": [["x^y"]]}]})", g));
    std::string str, bin;
    EXPECT_FALSE(tw::encodeGroup(g, str, bin, nullptr, &error));  // a caret only fits a pooled group
    tw::DataStringPool pool;
    EXPECT_TRUE(tw::encodeGroup(g, str, bin, &pool, &error));
    EXPECT_EQ(pool.strings().back(), "x^y");
}

}  // namespace
