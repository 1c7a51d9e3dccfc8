#pragma once
// Writers of the game's table files and text pools, from readable descriptions:
// - a table group (one JSON file per group, or built in code) to "Data/<group>.str" and
//   "Data/<group>.bin", with its texts written plainly or as positions in a data-string pool;
// - the data-string pool "Data/Data_utf8str[_<word>].bin";
// - the UI text pool "Data/Config/gameUTF8[_<word>].text".
//
// Group JSON:
//   {"group": "item",
//    "tables": [{"name": "item", "columns": ["id", "name"], "rows": [[1001, "Sword"], ...]}]}
// A number cell is written as it is; a text cell becomes the key of that text among the
// group's strings ("" and null become 0). Table names, column names and texts share the
// group's strings, each text once, at its first occurrence.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Json {
class Value;
}

namespace tablewriter {

using Cell = std::variant<int32_t, std::string>;

struct Table {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<Cell>> rows;  // a short row is padded with 0
};

struct Group {
    std::string name;
    std::vector<Table> tables;
};

// The texts of pooled groups, each text once.
class DataStringPool {
public:
    int add(const std::string& text);
    const std::vector<std::string>& strings() const { return m_strings; }

private:
    std::vector<std::string> m_strings;
    std::unordered_map<std::string, int> m_index;
};

// ---- Byte-level encoders (any content, also broken files for tests) ----

// Three header bytes (blanks when pooled, else "TBL"), then each entry and '^'.
std::string encodeStrFile(const std::vector<std::string>& entries, bool poolMarker);
// One table of a .bin file: name key, C, R, the column keys, then R x C cells (row-major).
void appendBinTable(std::string& bin, int32_t nameKey, int32_t columns, int32_t rows,
                    const std::vector<int32_t>& columnKeys, const std::vector<int32_t>& cells);
void appendInt(std::string& out, int32_t v);
// Length-prefixed records.
std::string encodeDataStringPool(const std::vector<std::string>& strings);
// Each text and '^'. False (with a reason) for an empty text or one holding '^' after its
// first byte, which the pool could not give back.
bool encodeTextPool(const std::vector<std::string>& texts, std::string& out, std::string* error = nullptr);

// ---- Groups ----

// The .str and .bin of a group. With a pool, texts go there and the .str holds positions.
// False (with a reason) when a text holds '^' or a zero byte and no pool carries it.
bool encodeGroup(const Group& group, std::string& str, std::string& bin, DataStringPool* pool = nullptr,
                 std::string* error = nullptr);
bool groupFromJson(const std::string& json, Group& group, std::string* error = nullptr);
// The same from a parsed document; on a mistake `where` points at the value at fault (a row
// longer than the columns, a cell that is neither a 32-bit integer nor a text, ...).
bool groupFromJsonValue(const Json::Value& root, Group& group, std::string* error = nullptr,
                        const Json::Value** where = nullptr);

// Files under a resource root ("<root>/Data/..."); false when a file cannot be written.
bool writeFile(const std::string& path, const std::string& bytes);
bool writeGroup(const std::string& root, const Group& group, DataStringPool* pool = nullptr,
                std::string* error = nullptr);
bool writeDataStringPool(const std::string& root, const std::string& languageWord,
                         const std::vector<std::string>& strings);
bool writeTextPool(const std::string& root, const std::string& languageWord,
                   const std::vector<std::string>& texts, std::string* error = nullptr);

}  // namespace tablewriter
