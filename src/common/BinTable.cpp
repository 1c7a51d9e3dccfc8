#include "common/BinTable.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include "common/LocaledDataStr.h"
#include "common/base/Log.h"
#include "engine/FileUtils.h"

namespace {

int32_t readInt(const unsigned char* p) {
    uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                 static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    return static_cast<int32_t>(v);
}

// atoi's reading of a pool position, without its undefined overflow: values beyond int32 are
// out of any pool anyway.
long long poolPosition(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > (1LL << 40)) break;
    }
    return negative ? -v : v;
}

}  // namespace

// ---- TTable ----

int TTable::GetFiledIndex(const std::string& name) const {
    if (!m_group) return -1;
    int key = m_group->GetStringKey(name);
    if (key <= 0) return -1;
    for (size_t i = 0; i < m_fieldKeys.size(); ++i) {
        if (m_fieldKeys[i] == key) return static_cast<int>(i);
    }
    return -1;
}

std::string TTable::GetFieldString(int row, int column) const {
    return std::string(GetFieldView(row, column));
}

std::string_view TTable::GetFieldView(int row, int column) const {
    int v = GetField(row, column);
    if (v <= 0 || !m_group) return {};
    return m_group->GetString(v);
}

bool TTable::FindRecords(const std::string& name, int value, std::vector<int>& rows) const {
    rows.clear();
    int column = GetFiledIndex(name);
    if (column < 0) return false;
    for (int r = 1; r <= m_recordCount; ++r) {
        if (GetField(r, column) == value) rows.push_back(r);
    }
    return !rows.empty();
}

bool TTable::GetOneColumFileds(const std::string& name, std::map<int, int>& values) const {
    values.clear();
    int column = GetFiledIndex(name);
    if (column < 0) return false;
    for (int r = 1; r <= m_recordCount; ++r) values.emplace(GetField(r, column), column);
    return true;
}

// ---- TTableGroup ----

void TTableGroup::Load(const std::string& name) {
    // The first group read loads the data-string pool, whichever thread reads it and whether
    // or not its own strings are indexed.
    _GetLocaledDataStr();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<unsigned char> str, bin;
    files->getFileBytes("Data/" + name + ".str", str);
    files->getFileBytes("Data/" + name + ".bin", bin);
    LoadFromBuffers(name, std::move(str), std::move(bin));
}

void TTableGroup::LoadFromMemory(const std::string& name, const unsigned char* str, size_t strSize,
                                 const unsigned char* bin, size_t binSize) {
    LoadFromBuffers(name, str ? std::vector<unsigned char>(str, str + strSize) : std::vector<unsigned char>(),
                    bin ? std::vector<unsigned char>(bin, bin + binSize) : std::vector<unsigned char>());
}

void TTableGroup::LoadFromBuffers(const std::string& name, std::vector<unsigned char> str,
                                  std::vector<unsigned char> bin) {
    m_name = name;
    m_text = std::move(str);
    m_bin = std::move(bin);
    parseStrings();
    parseTables();
}

void TTableGroup::parseStrings() {
    m_strings.clear();
    const size_t size = m_text.size();
    if (size < 3) return;  // not even the header: no strings
    const unsigned char* data = m_text.data();
    const bool pooled = data[0] == ' ' && data[1] == ' ' && data[2] == ' ';
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const char* base = text.data();
    size_t start = 3;
    for (;;) {
        const size_t caret = text.find('^', start);
        if (caret == std::string_view::npos) break;
        std::string_view entry(base + start, caret - start);
        const size_t zero = entry.find('\0');
        if (zero != std::string_view::npos) entry = entry.substr(0, zero);
        m_strings.push_back(entry);
        start = caret + 1;
    }
    if (!pooled) return;
    LocaledDataStrPool pool = _GetLocaledDataStr();
    if (!pool || pool->empty()) return;
    m_pool = pool;
    int bad = 0;
    for (std::string_view& entry : m_strings) {
        long long pos = poolPosition(entry);
        if (pos < 0 || pos >= static_cast<long long>(pool->size())) {
            entry = std::string_view();
            ++bad;
        } else {
            entry = (*pool)[static_cast<size_t>(pos)];
        }
    }
    if (bad) {
        Log::GetInstance()->error_out("TTableGroup::Load %s: %d pool positions outside the data strings",
                                      m_name.c_str(), bad);
    }
}

void TTableGroup::parseTables() {
    const unsigned char* data = m_bin.data();
    const size_t size = m_bin.size();
    size_t p = 0;
    const int strings = static_cast<int>(m_strings.size());
    while (p < size) {
        const size_t left = size - p;
        if (left < 12) {
            Log::GetInstance()->error_out("TTableGroup::Load %s: %zu stray bytes at the end of the .bin",
                                          m_name.c_str(), left);
            return;
        }
        const int32_t nameKey = readInt(data + p);
        const int32_t c = readInt(data + p + 4);
        const int32_t r = readInt(data + p + 8);
        const size_t body = left - 12;
        // Sizes in 64 bits and checked one factor at a time, so no product can wrap.
        bool fits = c >= 0 && r >= 0 && static_cast<uint64_t>(c) <= body / 4 && !(c == 0 && r != 0);
        if (fits && c > 0) {
            const uint64_t rowBytes = static_cast<uint64_t>(c) * 4;
            fits = static_cast<uint64_t>(r) <= (body - rowBytes) / rowBytes;
        }
        if (!fits) {
            Log::GetInstance()->error_out(
                "TTableGroup::Load %s: table at offset %zu (columns %d, rows %d) does not fit the file; "
                "the rest is not read",
                m_name.c_str(), p, c, r);
            return;
        }
        const unsigned char* keys = data + p + 12;
        const unsigned char* cells = keys + static_cast<size_t>(c) * 4;
        const size_t cellCount = static_cast<size_t>(c) * static_cast<size_t>(r);
        p += 12 + static_cast<size_t>(c) * 4 + cellCount * 4;
        if (nameKey < 1 || nameKey > strings) {
            Log::GetInstance()->error_out(
                "TTableGroup::Load %s: table name key %d is not a string; table skipped", m_name.c_str(),
                nameKey);
            continue;
        }
        auto t = std::make_unique<TTable>();
        t->m_name = std::string(m_strings[static_cast<size_t>(nameKey) - 1]);
        t->m_fieldCount = c;
        t->m_recordCount = r;
        t->m_group = this;
        t->m_fieldKeys.resize(static_cast<size_t>(c));
        for (int i = 0; i < c; ++i) t->m_fieldKeys[static_cast<size_t>(i)] = readInt(keys + 4 * i);
        t->m_cells = cellCount ? cells : nullptr;
        m_tables.push_back(std::move(t));
    }
}

TTable* TTableGroup::GetTable(const std::string& name) const {
    for (const auto& t : m_tables) {
        if (t->m_name == name) return t.get();
    }
    return nullptr;
}

TTable* TTableGroup::GetTable(int position) const {
    if (position < 0 || position >= static_cast<int>(m_tables.size())) return nullptr;
    return m_tables[static_cast<size_t>(position)].get();
}

int TTableGroup::GetStringKey(std::string_view text) const {
    for (size_t i = 0; i < m_strings.size(); ++i) {
        if (m_strings[i] == text) return static_cast<int>(i) + 1;
    }
    return -1;
}

// ---- BinTable ----

BinTable& BinTable::self() {
    static BinTable cache;
    return cache;
}

TTableGroup* BinTable::GetTalbeGroup(const std::string& name) {
    BinTable& cache = self();
    for (const auto& g : cache.m_groups) {
        if (g->GetName() == name) return g.get();
    }
    auto g = std::make_unique<TTableGroup>();
    g->Load(name);
    cache.m_groups.push_back(std::move(g));
    return cache.m_groups.back().get();
}

void BinTable::Clear() {
    self().m_groups.clear();
}

TTable* getSingleGroupTable(const char* name) {
    if (!name) return nullptr;
    return BinTable::GetTalbeGroup(name)->GetTable(std::string(name));
}

// ---- splitString ----

int splitString(const std::string& text, std::vector<std::string>& out, std::string separator) {
    if (text.empty()) return 0;
    size_t pos = text.find_first_not_of(separator);
    if (pos == std::string::npos) return 0;
    if (separator.empty()) {
        out.push_back(text.substr(pos));
        return 0;
    }
    while (pos < text.size()) {
        size_t end = text.find(separator, pos);
        if (end == std::string::npos) {
            out.push_back(text.substr(pos));
            break;
        }
        if (end > pos) out.push_back(text.substr(pos, end - pos));
        pos = end + separator.size();
    }
    return 0;
}
