// libFuzzer target: table files and text pools come from patches, so they are outside input.
// The first byte picks the reader: a table-file pair (the next two bytes give the length of
// the .str part, the rest is the .bin), the data-string pool, or the UI text pool. A group is
// then queried everywhere its own counts allow, which must stay inside what it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/BinTable.h"
#include "common/CText.h"
#include "common/LocaledDataStr.h"
#include "engine/FileUtils.h"

volatile size_t g_sink = 0;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A small data-string pool, so that pooled string files are resolved as well.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "tolvane-fuzz-tables";
    std::filesystem::create_directories(root / "Data");
    std::ofstream pool(root / "Data" / "Data_utf8str.bin", std::ios::binary | std::ios::trunc);
    const char* texts[] = {"item", "id", "name", "", "level"};
    for (const char* t : texts) {
        uint32_t n = static_cast<uint32_t>(std::char_traits<char>::length(t));
        pool.write(reinterpret_cast<const char*>(&n), 4);
        pool.write(t, n);
    }
    pool.close();
    eng::FileUtils::getInstance()->setResourceRoot(root.string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t selector = data[0] % 3;
    ++data, --size;
    if (selector == 0) {
        if (size < 2) return 0;
        size_t strSize = static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8;
        data += 2, size -= 2;
        if (strSize > size) strSize = size;
        TTableGroup g;
        g.LoadFromMemory("fuzz", data, strSize, data + strSize, size - strSize);
        size_t sum = 0;
        for (int i = -1; i <= g.GetTableCount(); ++i) {
            const TTable* t = g.GetTable(i);
            if (!t) continue;
            for (int r = 0; r <= t->m_recordCount + 1; ++r) {
                for (int c = -1; c <= t->m_fieldCount; ++c) {
                    sum += static_cast<size_t>(t->GetField(r, c));
                    sum += t->GetFieldString(r, c).size();
                }
            }
            for (int k = 0; k <= g.GetStringCount() + 1; ++k) {
                const std::string name(g.GetString(k));
                sum += static_cast<size_t>(t->GetFiledIndex(name) + 1);
                std::vector<int> rows;
                t->FindRecords(name, 1, rows);
                std::map<int, int> values;
                t->GetOneColumFileds(name, values);
                sum += rows.size() + values.size();
            }
        }
        g_sink = sum;  // keeps the reads
    } else if (selector == 1) {
        std::vector<std::string> out;
        ParseLocaledDataStr(data, size, out);
    } else {
        std::vector<std::string> out;
        CText::Parse(data, size, out);
        for (const auto& t : out) {
            if (t.size() > CText::kMaxTextLength) std::abort();
        }
    }
    return 0;
}
