#pragma once
// Column names resolved once per table: a row loop then reads cells by position, which keeps
// a 10,000-row table from searching the group's strings for every cell.

#include <cstddef>
#include <initializer_list>
#include <string>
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
