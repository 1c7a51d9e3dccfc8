#pragma once
// Table-file pairs "Data/<group>.str" (the group's strings) and "Data/<group>.bin" (integer
// tables with named columns), loaded into a TTableGroup and queried by table name, row
// (from 1) and column name. BinTable is the run-long cache of groups.
//
// Files come from outside (patches), so every count and key is checked against the file: a
// table whose size does not fit the rest of the file stops the read with an error line, a table
// whose name key names no string is skipped, and a string key outside the group reads as "".

#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TTableGroup;

class TTable {
public:
    TTable() = default;
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    // 0-based column of the name, -1 when the group lacks the text or no column has its key.
    int GetFiledIndex(const std::string& name) const;
    // The cell of row 1..R, column 0..C-1; 0 for anything else.
    int GetField(int row, int column) const {
        if (row < 1 || row > m_recordCount || column < 0 || column >= m_fieldCount) return 0;
        return CellAt(GetRow(row), column);
    }
    int GetField(int row, const std::string& name) const { return GetField(row, GetFiledIndex(name)); }
    // The C cells of row 1..R as stored (little-endian), for CellAt; null for any other row.
    const unsigned char* GetRow(int row) const {
        if (row < 1 || row > m_recordCount || m_fieldCount <= 0) return nullptr;
        return m_cells + static_cast<size_t>(row - 1) * static_cast<size_t>(m_fieldCount) * 4;
    }
    static int32_t CellAt(const unsigned char* row, int column) {
        const unsigned char* p = row + static_cast<size_t>(column) * 4;
        if constexpr (std::endian::native == std::endian::little) {
            int32_t v;
            std::memcpy(&v, p, 4);
            return v;
        } else {
            return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                        static_cast<uint32_t>(p[2]) << 16 |
                                        static_cast<uint32_t>(p[3]) << 24);
        }
    }
    // The group string the cell names; "" for a cell of 0 or less or a key beyond the strings.
    std::string GetFieldString(int row, int column) const;
    std::string GetFieldString(int row, const std::string& name) const {
        return GetFieldString(row, GetFiledIndex(name));
    }
    // The same text without a copy; valid while the group lives.
    std::string_view GetFieldView(int row, int column) const;
    // Rows (1-based, in order) whose cell in the column equals the value; false when the column
    // is missing or nothing matched. The list is emptied first.
    bool FindRecords(const std::string& name, int value, std::vector<int>& rows) const;
    // Every distinct value of the column mapped to the column's position; false only when the
    // column is missing. The map is emptied first.
    bool GetOneColumFileds(const std::string& name, std::map<int, int>& values) const;

    const std::string& GetName() const { return m_name; }
    TTableGroup* GetGroup() const { return m_group; }

    int m_fieldCount = 0;
    int m_recordCount = 0;
    // R x C cells, row after row, in one contiguous block: the table file's own bytes, which
    // the group keeps, so a 10,000-row table is not copied a second time.
    const unsigned char* m_cells = nullptr;
    TTableGroup* m_group = nullptr;
    std::vector<int32_t> m_fieldKeys;
    std::string m_name;
};

class TTableGroup {
public:
    TTableGroup() = default;
    ~TTableGroup() = default;
    TTableGroup(const TTableGroup&) = delete;
    TTableGroup& operator=(const TTableGroup&) = delete;

    // Reads "Data/<name>.str" and then "Data/<name>.bin". A missing file leaves the group
    // without strings or tables; problems in the files go to the log.
    void Load(const std::string& name);
    // Parses the two files from memory (copied; the entry for fuzzing and tests).
    void LoadFromMemory(const std::string& name, const unsigned char* str, size_t strSize,
                        const unsigned char* bin, size_t binSize);
    // The same, keeping the buffers themselves.
    void LoadFromBuffers(const std::string& name, std::vector<unsigned char> str,
                         std::vector<unsigned char> bin);

    TTable* GetTable(const std::string& name) const;
    // The table at a 0-based position; null outside the tables.
    TTable* GetTable(int position) const;
    int GetTableCount() const { return static_cast<int>(m_tables.size()); }
    // 1-based position of the first string equal to the text; -1 when there is none.
    int GetStringKey(std::string_view text) const;
    int GetStringCount() const { return static_cast<int>(m_strings.size()); }
    // String of key 1..count; "" for any other key.
    std::string_view GetString(int key) const {
        if (key < 1 || key > static_cast<int>(m_strings.size())) return {};
        return m_strings[static_cast<size_t>(key) - 1];
    }
    const std::string& GetName() const { return m_name; }

    std::vector<std::unique_ptr<TTable>> m_tables;
    // Views into m_text (the .str file's bytes, kept whole) or into the data-string pool
    // snapshot the group was loaded with (kept alive by m_pool): no string is copied.
    std::vector<std::string_view> m_strings;
    std::string m_name;

private:
    void parseStrings();
    void parseTables();

    std::vector<unsigned char> m_text;
    std::vector<unsigned char> m_bin;
    std::shared_ptr<const std::vector<std::string>> m_pool;
};

// The run-long cache of groups, used from the main thread.
class BinTable {
public:
    // The cached group of that name (names compare exactly), loaded on the first request.
    // Never null.
    static TTableGroup* GetTalbeGroup(const std::string& name);
    // Drops every cached group, as at process start (fresh starts and tests only: pointers
    // into the groups become invalid).
    static void Clear();

private:
    static BinTable& self();
    std::vector<std::unique_ptr<TTableGroup>> m_groups;
};

// The table named like its group, from the cached group; null for a null name or no table.
TTable* getSingleGroupTable(const char* name);

// Appends the non-empty pieces of the text between separators to the list.
int splitString(const std::string& text, std::vector<std::string>& out, std::string separator);
