#include <gtest/gtest.h>

#include <algorithm>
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

// Fields in a row of their own order: the reader copies runs of neighbouring columns onto
// neighbouring fields, and must split a run wherever the table or the record breaks it.
struct Wide {
    int a = -1, b = -1, c = -1, d = -1;
    std::string text = "unset";
    int e = -1, f = -1;
};

TEST_F(RowLoaderTest, NeighbouringColumnsAndFieldsInAnyOrder) {
    const RowColumns<Wide> columns{{{"a", &Wide::a},
                                    {"b", &Wide::b},
                                    {"c", &Wide::c},
                                    {"d", &Wide::d},
                                    {"e", &Wide::e},
                                    {"f", &Wide::f}},
                                   {{"text", &Wide::text}}};
    struct Case {
        std::vector<std::string> header;  // the table's columns, "x" one the record lacks
        std::vector<int> cells;           // one row, "text" holding the string "t"
        std::vector<int> want;            // a..f
    } cases[] = {
        {{"a", "b", "c", "d", "e", "f"}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {{"a", "b", "x", "c", "d", "e", "f"}, {1, 2, 9, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {{"b", "a", "d", "c", "f", "e"}, {2, 1, 4, 3, 6, 5}, {1, 2, 3, 4, 5, 6}},
        {{"a", "b", "d", "e", "f"}, {1, 2, 4, 5, 6}, {1, 2, 0, 4, 5, 6}},  // c missing
        {{"f", "e", "d", "c", "b", "a"}, {6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6}},
        {{"d", "e", "f", "a", "b", "c"}, {4, 5, 6, 1, 2, 3}, {1, 2, 3, 4, 5, 6}},
        // d and e stand side by side in the table but not in the record (text between them).
        {{"a", "b", "c", "d", "e", "f", "text"}, {1, 2, 3, 4, 5, 6, -1}, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& k : cases) {
        std::vector<tw::Cell> row;
        for (size_t i = 0; i < k.header.size(); ++i) {
            if (k.header[i] == "text")
                row.emplace_back("t");
            else
                row.emplace_back(k.cells[i]);
        }
        writeGroup("w", {makeTable("t", k.header, {row})});
        std::vector<Wide> rows;
        ASSERT_TRUE(forEachRow<Wide>("w", "t", columns, [&](Wide& w) { rows.push_back(w); }));
        ASSERT_EQ(rows.size(), 1u);
        const Wide& w = rows[0];
        const std::vector<int> got{w.a, w.b, w.c, w.d, w.e, w.f};
        std::string header;
        for (const auto& h : k.header) header += h + " ";
        EXPECT_EQ(got, k.want) << header;
        const bool hasText = std::find(k.header.begin(), k.header.end(), "text") != k.header.end();
        EXPECT_EQ(w.text, hasText ? "t" : "") << header;
    }
}

}  // namespace
