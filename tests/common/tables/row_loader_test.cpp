#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "common/TableColumns.h"

namespace {

struct Row {
    int id = -1;
    int level = -1;
    std::string name = "unset";
    int extra = 0;
};

const RowColumns<Row> kColumns{{{"id", &Row::id}, {"level", &Row::level}}, {{"name", &Row::name}}};

using RowLoaderTest = TableFixture;

TEST_F(RowLoaderTest, EveryRowInOrderWithMissingColumnsEmpty) {
    writeGroup("g",
               {makeTable("t", {"id", "name", "bonus"}, {{1, "Sword", 7}, {2, "Shield", 8}, {3, 0, 9}})});
    std::vector<Row> rows;
    std::vector<int> bonus, index;
    const bool found = withTable("g", "t", [&](const TTable& t) {
        const int cBonus = t.GetFiledIndex("bonus");
        forEachRow<Row>(t, kColumns, [&](Row& row, const TableRow& at) {
            bonus.push_back(at.field(cBonus));
            index.push_back(at.index);
            rows.push_back(std::move(row));
        });
    });
    ASSERT_TRUE(found);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[1].name, "Shield");
    EXPECT_EQ(rows[2].name, "");  // a text cell of 0
    // A column the table lacks reads as 0, and every row starts from a fresh record: the one
    // moved out before leaves nothing behind.
    for (const Row& r : rows) EXPECT_EQ(r.level, 0);
    EXPECT_EQ(bonus, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(index, (std::vector<int>{1, 2, 3}));
}

TEST_F(RowLoaderTest, MissingTableOrGroupCallsNothing) {
    writeGroup("g", {makeTable("t", {"id"}, {{1}})});
    int calls = 0;
    EXPECT_FALSE(forEachRow<Row>("g", "other", kColumns, [&](Row&) { ++calls; }));
    EXPECT_FALSE(forEachRow<Row>("no_such_group", "t", kColumns, [&](Row&) { ++calls; }));
    EXPECT_FALSE(withTable("g", "other", [&](const TTable&) { ++calls; }));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(forEachRow<Row>(*BinTable::GetTalbeGroup("g"), "t", kColumns, [&](Row&) { ++calls; }));
    EXPECT_EQ(calls, 1);
}

TEST_F(RowLoaderTest, RowRangesAndRowsPastTheEnd) {
    writeGroup("g", {makeTable("t", {"id", "name"}, {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}})});
    const auto ids = [&](int first, int last) {
        std::vector<int> out;
        withTable("g", "t", [&](const TTable& t) {
            forEachRow<Row>(
                t, kColumns, [&](const Row& row) { out.push_back(row.id); }, first, last);
        });
        return out;
    };
    EXPECT_EQ(ids(1, -1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ids(2, 3), (std::vector<int>{2, 3}));
    EXPECT_EQ(ids(1, 3), (std::vector<int>{1, 2, 3}));  // all but the last
    // Rows a shorter table lacks read as empty records, for tables whose first rows are fixed.
    std::vector<Row> past;
    withTable("g", "t", [&](const TTable& t) {
        forEachRow<Row>(
            t, kColumns, [&](const Row& row) { past.push_back(row); }, 4, 5);
    });
    ASSERT_EQ(past.size(), 2u);
    EXPECT_EQ(past[0].name, "d");
    EXPECT_EQ(past[1].id, 0);
    EXPECT_EQ(past[1].name, "");
}

}  // namespace
