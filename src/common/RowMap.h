#pragma once
// An ordered map from a table's integer key to its rows, kept as one array sorted by key. A
// loaded table is filled once and then only read: one allocation for all its rows instead of a
// tree node each, and a walk in key order is a walk through memory. Rows keep their addresses
// once the load has finished.

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

template <class V>
class RowMap {
public:
    using value_type = std::pair<int, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    iterator begin() { return m_rows.begin(); }
    iterator end() { return m_rows.end(); }
    const_iterator begin() const { return m_rows.begin(); }
    const_iterator end() const { return m_rows.end(); }

    const_iterator find(int key) const {
        auto it = lowerBound(m_rows.begin(), m_rows.end(), key);
        return it != m_rows.end() && it->first == key ? it : m_rows.end();
    }
    iterator find(int key) {
        auto it = lowerBound(m_rows.begin(), m_rows.end(), key);
        return it != m_rows.end() && it->first == key ? it : m_rows.end();
    }
    size_t count(int key) const { return find(key) == end() ? 0 : 1; }
    // The row of the key; a key the map lacks gives an empty row.
    const V& at(int key) const {
        static const V none{};
        auto it = find(key);
        return it == end() ? none : it->second;
    }

    // Loading. Rows are appended in any order (a reserve of the whole count keeps the appended
    // rows where they are while they are filled); finish() puts them in key order, the last
    // row appended under a key replacing the earlier ones.
    void reserve(size_t n) { m_rows.reserve(n); }
    V& append(int key) {
        m_sorted = m_sorted && (m_rows.empty() || m_rows.back().first < key);
        return m_rows
            .emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple())
            .second;
    }
    // True while every key appended was above the one before.
    bool rising() const { return m_sorted; }
    void finish() {
        if (m_sorted) return;
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const value_type& a, const value_type& b) { return a.first < b.first; });
        size_t out = 0;
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (i + 1 < m_rows.size() && m_rows[i + 1].first == m_rows[i].first) continue;
            if (out != i) m_rows[out] = std::move(m_rows[i]);
            ++out;
        }
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(out), m_rows.end());
        m_sorted = true;
    }
    void clear() {
        m_rows.clear();
        m_sorted = true;
    }

private:
    template <class It>
    static It lowerBound(It first, It last, int key) {
        return std::lower_bound(first, last, key, [](const value_type& row, int k) { return row.first < k; });
    }

    std::vector<value_type> m_rows;
    bool m_sorted = true;
};
