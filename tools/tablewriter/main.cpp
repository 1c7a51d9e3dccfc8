// tablewriter: writes table groups and text pools from their readable descriptions.
//   tablewriter --root DIR [--language WORD] [--pooled] GROUP.json...
//   tablewriter --root DIR [--language WORD] --ui-texts TEXTS.json      (a JSON array of texts)
//   tablewriter --root DIR [--language WORD] --data-strings STRINGS.json (a JSON array of texts)
// With --pooled the groups' texts go into the data-string pool of the language, and their
// .str files hold the positions.
#include <json/json.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "TableWriter.h"

namespace {

bool readText(const std::string& path, std::string& out) {
    // Binary mode keeps the bytes as they are, with no newline translation on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    // For an empty file this insertion sets the fail bit on s, but s.str() is still an empty
    // string, so the function returns true and the JSON parser gets to judge the content.
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Appends to out in array order without clearing it, so callers pass an empty vector. One false
// covers an unreadable file, a parse error and a root that is not an array.
bool readTextArray(const std::string& path, std::vector<std::string>& out) {
    std::string json;
    if (!readText(path, json)) return false;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    if (!reader->parse(json.data(), json.data() + json.size(), &root, nullptr) || !root.isArray())
        return false;
    for (const auto& v : root) out.push_back(v.asString());
    return true;
}

// Returns 2 for a wrong command line, while main returns 1 when reading or writing fails.
int usage() {
    std::fprintf(stderr,
                 "usage: tablewriter --root DIR [--language WORD] [--pooled] GROUP.json...\n"
                 "       tablewriter --root DIR [--language WORD] --ui-texts TEXTS.json\n"
                 "       tablewriter --root DIR [--language WORD] --data-strings STRINGS.json\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string root, language, uiTexts, dataStrings;
    bool pooled = false;
    std::vector<std::string> groups;
    for (int i = 1; i < argc; ++i) {
        // Takes the argument after the option and advances i, so the loop does not see it again.
        // It is taken even if it begins with '-': "--root --pooled" sets root to "--pooled". With
        // nothing left it returns false.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (!std::strcmp(argv[i], "--root")) {
            if (!value(root)) return usage();
        } else if (!std::strcmp(argv[i], "--language")) {
            if (!value(language)) return usage();
        } else if (!std::strcmp(argv[i], "--ui-texts")) {
            if (!value(uiTexts)) return usage();
        } else if (!std::strcmp(argv[i], "--data-strings")) {
            if (!value(dataStrings)) return usage();
        } else if (!std::strcmp(argv[i], "--pooled")) {
            pooled = true;
        } else if (argv[i][0] == '-') {
            return usage();
        } else {
            groups.push_back(argv[i]);
        }
    }
    // --pooled alone is not enough: it only changes how groups are written, so at least one input
    // is still needed.
    if (root.empty() || (groups.empty() && uiTexts.empty() && dataStrings.empty())) return usage();

    // Declared outside the loop because all pooled groups share it: their .str files hold
    // positions in this one list.
    tablewriter::DataStringPool pool;
    for (const auto& path : groups) {
        std::string json, error;
        tablewriter::Group group;
        // If readText fails, groupFromJson is not run and error stays empty, which selects "cannot
        // read" below.
        if (!readText(path, json) || !tablewriter::groupFromJson(json, group, &error)) {
            std::fprintf(stderr, "tablewriter: %s: %s\n", path.c_str(),
                         error.empty() ? "cannot read" : error.c_str());
            return 1;
        }
        // A group without a name takes that of its file: "tables/item.json" gives "item".
        if (group.name.empty()) group.name = std::filesystem::path(path).stem().string();
        if (!tablewriter::writeGroup(root, group, pooled ? &pool : nullptr, &error)) {
            std::fprintf(stderr, "tablewriter: group %s: %s\n", group.name.c_str(),
                         error.empty() ? "cannot write" : error.c_str());
            return 1;
        }
    }
    // Must follow the loop, since each group may still add texts. A failure in a later group
    // returns before this point, leaving earlier groups' files written but not the pool they refer
    // to.
    if (pooled && !tablewriter::writeDataStringPool(root, language, pool.strings())) {
        std::fprintf(stderr, "tablewriter: cannot write the data-string pool\n");
        return 1;
    }
    if (!dataStrings.empty()) {
        std::vector<std::string> strings;
        if (!readTextArray(dataStrings, strings) ||
            !tablewriter::writeDataStringPool(root, language, strings)) {
            std::fprintf(stderr, "tablewriter: %s: cannot read or write\n", dataStrings.c_str());
            return 1;
        }
    }
    if (!uiTexts.empty()) {
        std::vector<std::string> texts;
        std::string error;
        if (!readTextArray(uiTexts, texts) || !tablewriter::writeTextPool(root, language, texts, &error)) {
            std::fprintf(stderr, "tablewriter: %s: %s\n", uiTexts.c_str(),
                         error.empty() ? "cannot read or write" : error.c_str());
            return 1;
        }
    }
    return 0;
}
