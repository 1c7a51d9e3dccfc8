#pragma once
// Small pieces shared by the feature table classes: a group is read into a local TTableGroup
// (freed after the rows are copied out), column names are resolved once per table, and getters
// hand out pointers into the class's containers or null.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/BinTable.h"
#include "common/TableColumns.h"

namespace ftab {

// The address of the value stored under the key, or null.
template <class Map, class Key>
auto find(Map& m, const Key& key) -> decltype(&m.find(key)->second) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

// Column positions of the names made from a fixed format with first..last ("item%d", 1, 6);
// -1 for a name the table lacks, which reads as 0 or "".
inline std::vector<int> columns(const TTable& t, const char* format, int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, format, n);
        out.push_back(t.GetFiledIndex(name));
    }
    return out;
}

inline int cell(const TTable& t, int row, int column) {
    return t.GetField(row, column);
}

inline std::string text(const TTable& t, int row, int column) {
    return std::string(t.GetFieldView(row, column));
}

// Leading decimal digits (with an optional sign) of a text; 0 when there are none.
inline int leadingInt(std::string_view s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (v < 10000000000LL) v = v * 10 + (s[i] - '0');
    }
    if (negative) v = -v;
    if (v > 2147483647LL) v = 2147483647LL;
    if (v < -2147483648LL) v = -2147483648LL;
    return static_cast<int>(v);
}

}  // namespace ftab
