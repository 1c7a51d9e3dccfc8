/*
 * Turns tables of integers and texts into the game's data files. groupFromJson checks the JSON and
 * fills a Group, encodeGroup replaces its texts with keys and produces the .str and .bin bytes,
 * and writeGroup stores both. With a DataStringPool the .str entries are positions in a pool
 * shared between groups, and the pool's own strings are written separately by writeDataStringPool.
 * That has to come after the last group using the pool has been encoded, because encoding can add
 * strings.
 */
#include "TableWriter.h"

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/FileUtils.h"

namespace tablewriter {

// Returns the text's position, counted from 0. A text already present keeps its first position, so
// positions written into earlier groups stay valid as the pool grows.
int DataStringPool::add(const std::string& text) {
    auto it = m_index.find(text);
    if (it != m_index.end()) return it->second;
    const int pos = static_cast<int>(m_strings.size());
    m_strings.push_back(text);
    m_index.emplace(text, pos);
    return pos;
}

void appendInt(std::string& out, int32_t v) {
    // Shifting the unsigned form gives the low byte first on any host: 258 becomes 02 01 00 00,
    // and -1 becomes four FF bytes.
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
}

std::string encodeStrFile(const std::vector<std::string>& entries, bool poolMarker) {
    // Both markers are three bytes long. Entries "a" and "b" without a pool give "TBLa^b^"; an
    // entry that held '^' itself would shift the number of the entries after it.
    std::string out = poolMarker ? "   " : "TBL";
    for (const auto& e : entries) {
        out += e;
        out += '^';
    }
    return out;
}

void appendBinTable(std::string& bin, int32_t nameKey, int32_t columns, int32_t rows,
                    const std::vector<int32_t>& columnKeys, const std::vector<int32_t>& cells) {
    // The counts are written as given, so the caller must pass as many column keys as columns, and
    // columns times rows cells, laid out row by row.
    appendInt(bin, nameKey);
    appendInt(bin, columns);
    appendInt(bin, rows);
    for (int32_t k : columnKeys) appendInt(bin, k);
    for (int32_t c : cells) appendInt(bin, c);
}

std::string encodeDataStringPool(const std::vector<std::string>& strings) {
    std::string out;
    for (const auto& s : strings) {
        // The length counts bytes, not characters, and goes before the text, so a string may hold
        // '^' or a zero byte.
        appendInt(out, static_cast<int32_t>(s.size()));
        out += s;
    }
    return out;
}

bool encodeTextPool(const std::vector<std::string>& texts, std::string& out, std::string* error) {
    out.clear();
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& t = texts[i];
        // The search starts at index 1, so a leading '^' is accepted. On failure out keeps the
        // texts appended before the refused one.
        if (t.empty() || t.find('^', 1) != std::string::npos) {
            if (error) *error = "text " + std::to_string(i) + " is empty or holds '^' after its first byte";
            return false;
        }
        out += t;
        out += '^';
    }
    return true;
}

namespace {

// The group's strings in first-occurrence order, keys from 1.
class Strings {
public:
    int32_t key(const std::string& text) {
        auto it = m_index.find(text);
        if (it != m_index.end()) return it->second;
        m_entries.push_back(text);
        // Taken after the push, so the first text gets key 1 and 0 stays free for empty cells.
        const int32_t k = static_cast<int32_t>(m_entries.size());
        m_index.emplace(text, k);
        return k;
    }
    const std::vector<std::string>& entries() const { return m_entries; }

private:
    std::vector<std::string> m_entries;
    std::unordered_map<std::string, int32_t> m_index;
};

}  // namespace

bool encodeGroup(const Group& group, std::string& str, std::string& bin, DataStringPool* pool,
                 std::string* error) {
    // One key table serves the whole group, so a text used in several tables has one key and is
    // stored once.
    Strings strings;
    bin.clear();
    for (const Table& t : group.tables) {
        // The order of these calls fixes the order of the .str entries: table name, then column
        // names, then cell texts row by row. A table "T" with column "A" and a cell "x" gets keys
        // 1, 2 and 3.
        const int32_t nameKey = strings.key(t.name);
        std::vector<int32_t> columnKeys;
        for (const auto& c : t.columns) columnKeys.push_back(strings.key(c));
        const size_t c = t.columns.size();
        // Starting from zeros fills out short rows: with three columns, a row of one cell gets two
        // zeros. Cells beyond the column count are left out.
        std::vector<int32_t> cells(c * t.rows.size(), 0);
        for (size_t r = 0; r < t.rows.size(); ++r) {
            for (size_t i = 0; i < c && i < t.rows[r].size(); ++i) {
                const Cell& cell = t.rows[r][i];
                if (const int32_t* v = std::get_if<int32_t>(&cell)) {
                    cells[r * c + i] = *v;
                } else {
                    const std::string& s = std::get<std::string>(cell);
                    // An empty text takes no key and is written as 0. The .bin does not mark which
                    // cells are texts: the integer 3 and a text with key 3 give the same four
                    // bytes.
                    cells[r * c + i] = s.empty() ? 0 : strings.key(s);
                }
            }
        }
        appendBinTable(bin, nameKey, static_cast<int32_t>(c), static_cast<int32_t>(t.rows.size()), columnKeys,
                       cells);
    }
    // Without a pool the texts themselves go into the .str, where '^' ends an entry, so they are
    // checked before encoding. bin is already filled when this check fails.
    if (!pool) {
        for (const auto& s : strings.entries()) {
            if (s.find('^') != std::string::npos || s.find('\0') != std::string::npos) {
                if (error)
                    *error =
                        "the text \"" + s + "\" holds '^' or a zero byte; only a pooled group can carry it";
                return false;
            }
        }
        str = encodeStrFile(strings.entries(), false);
        return true;
    }
    std::vector<std::string> positions;
    positions.reserve(strings.entries().size());
    // A cell's key leads to a .str entry, and that entry to a pool position. If the pool holds 7
    // strings and "sword" is new, its entry is "7". Entries are digits only, so the text may
    // contain '^'.
    for (const auto& s : strings.entries()) positions.push_back(std::to_string(pool->add(s)));
    str = encodeStrFile(positions, true);
    return true;
}

bool groupFromJson(const std::string& json, Group& group, std::string* error) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errs;
    if (!reader->parse(json.data(), json.data() + json.size(), &root, &errs)) {
        if (error) *error = errs;
        return false;
    }
    return groupFromJsonValue(root, group, error);
}

bool groupFromJsonValue(const Json::Value& root, Group& group, std::string* error,
                        const Json::Value** where) {
    // The pointer given back refers to a value inside root, so it is usable only while root lives.
    // Document::where can turn it into a line if root came from that Document.
    auto fail = [&](const Json::Value& at, const std::string& why) {
        if (error) *error = why;
        if (where) *where = &at;
        return false;
    };
    // The object test must come first, since looking up a member by name is not valid on an array
    // or a number.
    if (!root.isObject() || !root["tables"].isArray())
        return fail(root, "expected an object with \"tables\"");
    if (root.isMember("group") && !root["group"].isString())
        return fail(root["group"], "\"group\" is not a text");
    group.name = root.get("group", "").asString();
    // Emptied once the outer checks have passed. If a later table is refused, group keeps the
    // tables completed before it.
    group.tables.clear();
    for (const auto& jt : root["tables"]) {
        if (!jt.isObject() || !jt["columns"].isArray())
            return fail(jt, "a table needs \"name\" and \"columns\"");
        Table t;
        t.name = jt.get("name", "").asString();
        for (const auto& c : jt["columns"]) {
            if (!c.isString() || c.asString().empty())
                return fail(c, "table " + t.name + ": a column name is not a text");
            t.columns.push_back(c.asString());
        }
        if (jt.isMember("rows") && !jt["rows"].isArray())
            return fail(jt["rows"], "table " + t.name + ": \"rows\" is not an array");
        // A table without "rows" yields a null value here, which iterates as empty, so it becomes
        // a table with no rows.
        for (const auto& jr : jt["rows"]) {
            if (!jr.isArray()) return fail(jr, "table " + t.name + ": a row is not an array");
            // Longer rows are refused, but shorter ones pass and are filled with zeros by
            // encodeGroup.
            if (jr.size() > t.columns.size())
                return fail(jr, "table " + t.name + ": a row has " + std::to_string(jr.size()) +
                                    " cells for " + std::to_string(t.columns.size()) + " columns");
            std::vector<Cell> row;
            for (const auto& v : jr) {
                if (v.isString()) {
                    row.emplace_back(v.asString());
                } else if (v.isNull()) {
                    // A null still takes up its place, so the cells after it stay in their own
                    // columns.
                    row.emplace_back(int32_t{0});
                } else if (v.isIntegral() && v.asInt64() >= INT32_MIN && v.asInt64() <= INT32_MAX) {
                    // isIntegral also accepts a real without a fraction, so 3.0 is stored as 3.
                    row.emplace_back(static_cast<int32_t>(v.asInt64()));
                } else {
                    return fail(v, "table " + t.name + ": a cell is neither a 32-bit integer nor a text");
                }
            }
            t.rows.push_back(std::move(row));
        }
        group.tables.push_back(std::move(t));
    }
    return true;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    // The error code overload keeps a failure here from throwing; if the directory is really
    // absent, opening the file fails and returns false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a write that fails this late still shows in the
    // stream state returned below.
    out.close();
    // A table looked for before it was written is found now.
    eng::FileUtils::noteFileWritten(path);
    return static_cast<bool>(out);
}

namespace {
std::string suffixed(const std::string& stem, const std::string& word, const char* ext) {
    // Stem "Data/X" with word "ab" and ".bin" gives "Data/X_ab.bin"; an empty word gives
    // "Data/X.bin".
    return stem + (word.empty() ? "" : "_" + word) + ext;
}
}  // namespace

bool writeGroup(const std::string& root, const Group& group, DataStringPool* pool, std::string* error) {
    std::string str, bin;
    // Both files are encoded in memory first, so a group that cannot be encoded leaves the files
    // on disk untouched. error is filled by encoding only; a failed write is reported by the
    // return value alone.
    if (!encodeGroup(group, str, bin, pool, error)) return false;
    return writeFile(root + "/Data/" + group.name + ".str", str) &&
           writeFile(root + "/Data/" + group.name + ".bin", bin);
}

bool writeDataStringPool(const std::string& root, const std::string& languageWord,
                         const std::vector<std::string>& strings) {
    // The strings must be in pool order, since the .str files of pooled groups refer to them by
    // position.
    return writeFile(root + "/" + suffixed("Data/Data_utf8str", languageWord, ".bin"),
                     encodeDataStringPool(strings));
}

bool writeTextPool(const std::string& root, const std::string& languageWord,
                   const std::vector<std::string>& texts, std::string* error) {
    std::string bytes;
    // Encoding comes before the file is opened, because opening truncates it and a refused text
    // would otherwise cost the existing contents.
    if (!encodeTextPool(texts, bytes, error)) return false;
    return writeFile(root + "/" + suffixed("Data/Config/gameUTF8", languageWord, ".text"), bytes);
}

}  // namespace tablewriter
