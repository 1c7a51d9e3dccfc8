#pragma once
// Column names resolved once per table: a row loop then reads cells by position, which keeps
// a 10,000-row table from searching the group's strings for every cell.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Reads a list of integer and string columns into a row record. Columns that follow each other
// in the table and land on fields that follow each other in the record are copied as one run,
// so a wide row is a few block copies instead of a store per cell.
template <class Row>
class ColumnReader {
public:
    ColumnReader(const TTable& table, std::initializer_list<IntColumn<Row>> ints,
                 std::initializer_list<StringColumn<Row>> strings = {})
        : m_table(table) {
        static_assert(sizeof(int) == 4, "cells are 32-bit");
        const Row probe{};  // where each field lies in a record
        const char* base = reinterpret_cast<const char*>(&probe);
        for (const auto& c : ints) {
            const int column = table.GetFiledIndex(c.name);
            const size_t offset =
                static_cast<size_t>(reinterpret_cast<const char*>(&(probe.*(c.field))) - base);
            if (column < 0) {
                m_missing.push_back(offset);
                continue;
            }
            if (!m_runs.empty()) {
                Run& last = m_runs.back();
                if (last.column + last.count == column &&
                    last.offset + 4 * static_cast<size_t>(last.count) == offset) {
                    ++last.count;
                    continue;
                }
            }
            m_runs.push_back({column, 1, offset});
        }
        for (const auto& c : strings) m_strings.push_back({table.GetFiledIndex(c.name), c.field});
    }
    void read(int row, Row& out) const {
        char* bytes = reinterpret_cast<char*>(&out);
        // Columns were resolved against this table, so a found column is inside every row.
        if (const unsigned char* cells = m_table.GetRow(row)) {
            for (const Run& r : m_runs)
                copyCells(bytes + r.offset, cells + 4 * static_cast<size_t>(r.column), r.count);
        } else {
            for (const Run& r : m_runs) std::memset(bytes + r.offset, 0, 4 * static_cast<size_t>(r.count));
        }
        for (size_t offset : m_missing) std::memset(bytes + offset, 0, 4);
        if (!m_strings.empty()) readStrings(row, out);
    }

private:
    static void copyCells(char* to, const unsigned char* from, int count) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(to, from, 4 * static_cast<size_t>(count));
        } else {
            for (int i = 0; i < count; ++i) {
                const int32_t v = TTable::CellAt(from, i);
                std::memcpy(to + 4 * static_cast<size_t>(i), &v, 4);
            }
        }
    }
    // Kept out of line: inlined into rows without texts, g++ warns about string stores it can
    // see are never made.
    [[gnu::noinline]] void readStrings(int row, Row& out) const {
        for (const auto& c : m_strings) (out.*(c.field)).assign(m_table.GetFieldView(row, c.column));
    }

    struct Run {
        int column;     // first cell of the run
        int count;      // cells in the run
        size_t offset;  // byte offset of its first field in the record
    };
    struct StringField {
        int column;
        std::string Row::*field;
    };
    const TTable& m_table;
    std::vector<Run> m_runs;
    std::vector<size_t> m_missing;  // fields of columns the table lacks: 0 in every row
    std::vector<StringField> m_strings;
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
    TableRow(const TTable& t, int row) : table(t), index(row), cells(t.GetRow(row)) {}
    const TTable& table;
    int index;  // 1-based
    // The row's cells, found once for all the cells a fix-up reads; null for a row past the end.
    const unsigned char* cells;
    int field(int column) const {
        return cells && column >= 0 && column < table.m_fieldCount ? TTable::CellAt(cells, column) : 0;
    }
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

// The same, filling for each row the record that place(const TableRow&) returns, value-initialised
// or cleared (a map node made for the row's key, say), instead of a record of its own: no copy of
// a wide record per row. fixup(Row&, const TableRow&) then completes it.
template <class Row, class Place, class Fixup>
void fillEachRow(const TTable& table, const RowColumns<Row>& columns, Place&& place, Fixup&& fixup) {
    const ColumnReader<Row> reader(table, columns.ints, columns.strings);
    for (int r = 1; r <= table.m_recordCount; ++r) {
        const TableRow at{table, r};
        Row& row = place(at);
        reader.read(r, row);
        fixup(row, at);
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
