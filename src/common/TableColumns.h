#pragma once
// Column names resolved once per table: a row loop then reads cells by position, which keeps
// a 10,000-row table from searching the group's strings for every cell.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/BinTable.h"

template <class Row>
struct IntColumn {
    const char* name;
    int Row::*field;
};

template <class Row>
struct StringColumn {
    const char* name;
    std::string Row::*field;
};

// Reads a list of integer and string columns into a row record.
template <class Row>
class ColumnReader {
public:
    ColumnReader(const TTable& table, std::initializer_list<IntColumn<Row>> ints,
                 std::initializer_list<StringColumn<Row>> strings = {})
        : m_table(table) {
        for (const auto& c : ints) m_ints.push_back({table.GetFiledIndex(c.name), c.field});
        for (const auto& c : strings) m_strings.push_back({table.GetFiledIndex(c.name), c.field});
    }
    void read(int row, Row& out) const {
        // Columns were resolved against this table, so a found column is inside every row.
        if (const unsigned char* cells = m_table.GetRow(row)) {
            for (const auto& c : m_ints) out.*(c.field) = c.column >= 0 ? TTable::CellAt(cells, c.column) : 0;
        } else {
            for (const auto& c : m_ints) out.*(c.field) = 0;
        }
        if (!m_strings.empty()) readStrings(row, out);
    }

private:
    // Kept out of line: inlined into rows without texts, g++ warns about string stores it can
    // see are never made.
    [[gnu::noinline]] void readStrings(int row, Row& out) const {
        for (const auto& c : m_strings) (out.*(c.field)).assign(m_table.GetFieldView(row, c.column));
    }

    template <class F>
    struct Resolved {
        int column;
        F Row::*field;
    };
    const TTable& m_table;
    std::vector<Resolved<int>> m_ints;
    std::vector<Resolved<std::string>> m_strings;
};

// The integer and string columns of one row record, as handed to forEachRow.
template <class Row>
struct RowColumns {
    std::initializer_list<IntColumn<Row>> ints;
    std::initializer_list<StringColumn<Row>> strings = {};
};

// The table row a record was just filled from, for the cells a fix-up reads itself (columns
// resolved before the loop).
struct TableRow {
    const TTable& table;
    int index;  // 1-based
    int field(int column) const { return table.GetField(index, column); }
    std::string_view text(int column) const { return table.GetFieldView(index, column); }
};

// Fills one Row per table row (from 1, in order) through the columns, resolved once, and hands
// it to fixup(Row&) or fixup(Row&, const TableRow&), which completes and stores it (moving it
// out is fine: every row starts from a value-initialised record). Tables whose first or last
// rows mean something else pass the rows to load, first..last.
template <class Row, class Fixup>
void forEachRow(const TTable& table, const RowColumns<Row>& columns, Fixup&& fixup, int first = 1,
                int last = -1) {
    const ColumnReader<Row> reader(table, columns.ints, columns.strings);
    if (last < 0) last = table.m_recordCount;
    for (int r = first; r <= last; ++r) {
        Row row{};
        reader.read(r, row);
        if constexpr (std::is_invocable_v<Fixup&, Row&, const TableRow&>) {
            fixup(row, TableRow{table, r});
        } else {
            fixup(row);
        }
    }
}

// Calls body(const TTable&) with the named table of the group; false (body not called) when the
// group has no such table. The group stays the caller's (cached or prepared).
template <class Body>
bool withTable(const TTableGroup& group, const char* table, Body&& body) {
    const TTable* t = group.GetTable(table);
    if (!t) return false;
    body(*t);
    return true;
}

// The same with the group "Data/<group>.str/.bin" read for this call only and freed after it.
template <class Body>
bool withTable(const char* group, const char* table, Body&& body) {
    TTableGroup tables;
    tables.Load(group);
    return withTable(std::as_const(tables), table, std::forward<Body>(body));
}

// The whole load of a table: open the group, find the table, resolve the columns once, then one
// filled record per row to the fix-up. False when the table is missing (nothing was called).
template <class Row, class Fixup>
bool forEachRow(const TTableGroup& group, const char* table, const RowColumns<Row>& columns, Fixup&& fixup) {
    return withTable(group, table, [&](const TTable& t) { forEachRow<Row>(t, columns, fixup); });
}

template <class Row, class Fixup>
bool forEachRow(const char* group, const char* table, const RowColumns<Row>& columns, Fixup&& fixup) {
    return withTable(group, table, [&](const TTable& t) { forEachRow<Row>(t, columns, fixup); });
}
