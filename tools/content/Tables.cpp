// Table groups, the two text pools and the quest table.
#include <filesystem>
#include <map>

#include "Commands.h"
#include "TableWriter.h"
#include "support/TaskFileWriter.h"

namespace content {

namespace {

// Both ends are allowed, so 0 and 20000 are valid numbers. The limit also bounds the dense list in
// buildTextPool, which holds at most 20001 entries.
constexpr int kMaxTextNumber = 20000;
// Counted in bytes of the stored string, not in characters. The error message in addTexts spells
// the number out, so the two have to change together.
constexpr size_t kMaxTextBytes = 2047;

// Checks the texts one by one and stores them as it goes. After a failure the map still holds the
// entries before the bad one, so a caller must drop it, as buildTextPool does by returning at
// once.
bool addTexts(const Source& src, const Json::Value& texts, std::map<int, std::string>& into) {
    if (!texts.isObject()) return src.fail(texts, "\"texts\" must be an object of \"<number>\": \"<text>\"");
    for (const auto& key : texts.getMemberNames()) {
        const Json::Value& v = texts[key];
        char* end = nullptr;
        const long n = std::strtol(key.c_str(), &end, 10);
        // strtol stops at the first character it can't use, so "12a" leaves end on 'a' and is
        // refused. An empty key would otherwise pass as 0, hence its own test. A number too big
        // for long comes back as the largest long and fails the range test.
        if (key.empty() || *end || n < 0 || n > kMaxTextNumber)
            return src.fail(
                v, "\"" + key + "\" is not a text number (0 to " + std::to_string(kMaxTextNumber) + ")");
        if (!v.isString()) return src.fail(v, "text " + key + " must be a text");
        const std::string s = v.asString();
        if (s.empty()) return src.fail(v, "text " + key + " is empty (a text holds at least one byte)");
        if (s.size() > kMaxTextBytes) return src.fail(v, "text " + key + " is longer than 2047 bytes");
        // The search for '^' starts at index 1, so a text may begin with it: "^abc" passes and
        // "a^b" is refused. A zero byte is refused at any position.
        if (s.find('^', 1) != std::string::npos || s.find('\0') != std::string::npos)
            return src.fail(v, "text " + key + " holds '^' or a zero byte, which end a text");
        // Assignment replaces an entry that is already there. buildTextPool relies on this to let
        // the changes win over the source's own texts.
        into[static_cast<int>(n)] = s;
    }
    return true;
}

// The pool file of the source's language ("language": "cht" gives "<stem>_cht<ext>"); false
// with an error line for a word that is not plain letters.
bool languageFile(const Source& src, const char* stem, const char* ext, std::string& out) {
    const Json::Value& v = src.root()["language"];
    const std::string word = v.isString() ? v.asString() : std::string();
    // A missing "language" reads as null and leaves the word empty, which gives the name without a
    // suffix. Allowing only a to z keeps dots and slashes out of the output path.
    if ((!v.isNull() && !v.isString()) ||
        word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
        return src.fail(v, "\"language\" is a language word such as \"cht\"");
    out = std::string(stem) + (word.empty() ? "" : "_" + word) + ext;
    return true;
}

}  // namespace

// Merges the optional changes over the source's texts and encodes the result as one list without
// gaps. changesSrc is only used when changes is set and must then not be null; errors in the
// changes are reported against it.
bool buildTextPool(const Source& src, const Json::Value* changes, const Source* changesSrc,
                   std::string& out) {
    const Json::Value& root = src.root();
    if (!root.isObject() || !root.isMember("texts"))
        return src.fail(root, "expected an object with \"texts\"");
    std::map<int, std::string> texts;
    if (!addTexts(src, root["texts"], texts)) return false;
    if (changes && !addTexts(*changesSrc, *changes, texts)) return false;
    std::vector<std::string> list;
    // With no texts, last is -1, so the reserve is for 0 entries, the loop doesn't run and an
    // empty list goes to the encoder.
    const int last = texts.empty() ? -1 : texts.rbegin()->first;
    list.reserve(static_cast<size_t>(last + 1));
    for (int n = 0; n <= last; ++n) {
        auto it = texts.find(n);
        // A text's place in the list is its number, so gaps need a filler. With only texts 0 and 3
        // given, the list has four entries and places 1 and 2 hold "#1" and "#2".
        list.push_back(it != texts.end() ? it->second : "#" + std::to_string(n));
    }
    std::string error;
    if (!tablewriter::encodeTextPool(list, out, &error)) return src.fail(root, error);
    return true;
}

// Handles the sources in order and stops at the first error with exit code 1. The stamp comes
// last, so it is written only when all groups went through.
int cmdTable(const Args& a) {
    Outputs outputs(a.out);
    for (const auto& path : a.sources) {
        Source src;
        if (!src.load(path)) return 1;
        tablewriter::Group group;
        std::string error;
        const Json::Value* where = nullptr;
        if (!tablewriter::groupFromJsonValue(src.root(), group, &error, &where)) {
            // The parser may fail without pointing at a value; the error is then reported at the
            // root.
            src.fail(where ? *where : src.root(), error);
            return 1;
        }
        const std::string stem = std::filesystem::path(path).stem().string();
        // A group without a name takes the file's stem. A given name must equal it: "items.json"
        // may say "items" but not "item". The name also forms both output paths.
        if (group.name.empty()) group.name = stem;
        if (group.name != stem) {
            src.fail(src.root()["group"],
                     "the group \"" + group.name + "\" must be named like its file (" + stem + ")");
            return 1;
        }
        // Walks the JSON again instead of the parsed group, so that the error can point at the
        // cell itself. Unlike in addTexts, '^' is refused even as the first character.
        for (const auto& jt : src.root()["tables"]) {
            for (const auto& row : jt["rows"])
                for (const auto& cell : row)
                    if (cell.isString() && (cell.asString().find('^') != std::string::npos ||
                                            cell.asString().find('\0') != std::string::npos)) {
                        src.fail(cell,
                                 "a text cell holds '^' or a zero byte, which end a string of the group");
                        return 1;
                    }
        }
        std::string str, bin;
        // Both halves are encoded before either is written, so an encoding error leaves no .str
        // without its .bin.
        if (!tablewriter::encodeGroup(group, str, bin, nullptr, &error)) {
            src.fail(src.root(), error);
            return 1;
        }
        if (!outputs.write("Data/" + group.name + ".str", str) ||
            !outputs.write("Data/" + group.name + ".bin", bin))
            return 1;
    }
    return outputs.writeStamp(a.stamp) ? 0 : 1;
}

// Builds one pool per source, with no changes merged in. The output name depends on the language
// word alone, so two sources with the same word name the same file.
int cmdTexts(const Args& a) {
    Outputs outputs(a.out);
    for (const auto& path : a.sources) {
        Source src;
        if (!src.load(path)) return 1;
        std::string pool;
        if (!buildTextPool(src, nullptr, nullptr, pool)) return 1;
        std::string name;
        if (!languageFile(src, "Data/Config/gameUTF8", ".text", name) || !outputs.write(name, pool)) return 1;
    }
    return outputs.writeStamp(a.stamp) ? 0 : 1;
}

int cmdDataStrings(const Args& a) {
    Outputs outputs(a.out);
    for (const auto& path : a.sources) {
        Source src;
        if (!src.load(path)) return 1;
        const Json::Value& list = src.root()["strings"];
        if (!src.root().isObject() || !list.isArray()) {
            src.fail(src.root(), "expected an object with \"strings\": [texts]");
            return 1;
        }
        std::vector<std::string> strings;
        for (const auto& v : list) {
            if (!v.isString()) {
                src.fail(v, "a data string must be a text");
                return 1;
            }
            // The array order is kept, and the limits of addTexts on length, emptiness and '^'
            // don't apply here.
            strings.push_back(v.asString());
        }
        std::string name;
        if (!languageFile(src, "Data/Data_utf8str", ".bin", name) ||
            !outputs.write(name, tablewriter::encodeDataStringPool(strings)))
            return 1;
    }
    return outputs.writeStamp(a.stamp) ? 0 : 1;
}

namespace {

using testsupport::TaskAimSpec;
using testsupport::TaskSpec;

// Ties a JSON key to an int member, so that one reader serves both quests and aims. The key and
// the member may differ: "count" fills needCount.
template <class T>
struct IntField {
    const char* name;
    int T::*member;
};

const IntField<TaskSpec> kTaskInts[] = {
    {"id", &TaskSpec::id},
    {"acceptNpc", &TaskSpec::acceptNpcId},
    {"acceptMap", &TaskSpec::acceptMapId},
    {"acceptX", &TaskSpec::acceptX},
    {"acceptY", &TaskSpec::acceptY},
    {"deliverNpc", &TaskSpec::deliverNpcId},
    {"deliverMap", &TaskSpec::deliverMapId},
    {"deliverX", &TaskSpec::deliverX},
    {"deliverY", &TaskSpec::deliverY},
    {"kind", &TaskSpec::kind},
    {"camp", &TaskSpec::camp},
    {"minLevel", &TaskSpec::minLevel},
    {"maxLevel", &TaskSpec::maxLevel},
    {"acceptLock", &TaskSpec::acceptLock},
    {"faction", &TaskSpec::faction},
    {"storyValue", &TaskSpec::storyValue},
    {"boundMap", &TaskSpec::boundMapId},
    {"stars", &TaskSpec::stars},
};
const IntField<TaskAimSpec> kAimInts[] = {
    {"type", &TaskAimSpec::type},
    {"target", &TaskAimSpec::targetId},
    {"count", &TaskAimSpec::needCount},
    {"source", &TaskAimSpec::sourceId},
    {"param5", &TaskAimSpec::param5},
    {"param6", &TaskAimSpec::param6},
    {"param7", &TaskAimSpec::param7},
    {"showNumber", &TaskAimSpec::showNumber},
    {"grade", &TaskAimSpec::grade},
    {"copyMap", &TaskAimSpec::copyMapId},
    {"param15", &TaskAimSpec::param15},
    {"map", &TaskAimSpec::mapId},
    {"x", &TaskAimSpec::x},
    {"y", &TaskAimSpec::y},
    {"talkFlag", &TaskAimSpec::talkFlag},
};

// N is deduced from the table, so a new row in kTaskInts or kAimInts is read without further
// changes. It stops at the first field that fails, leaving the earlier ones set.
template <class T, size_t N>
bool readInts(const Source& src, const Json::Value& obj, const IntField<T> (&fields)[N], T& out) {
    for (const auto& f : fields)
        if (!src.getInt(obj, f.name, out.*(f.member), false)) return false;
    return true;
}

// A missing story counts as success and adds nothing. Lines are appended in the order given.
bool readStory(const Source& src, const Json::Value& obj, const char* name,
               std::vector<std::pair<std::string, std::string>>& out) {
    if (!obj.isMember(name)) return true;
    for (const auto& line : obj[name]) {
        // A line is what the NPC says and the reply the player taps to go on.
        std::string text, reply;
        if (!src.getString(line, "text", text) || !src.getString(line, "reply", reply)) return false;
        out.emplace_back(text, reply);
    }
    return true;
}

bool readTask(const Source& src, const Json::Value& j, TaskSpec& t) {
    if (!readInts(src, j, kTaskInts, t)) return false;
    // readInts lets fields be absent, so the id needs this check of its own; cmdTasks uses it to
    // find duplicates.
    if (!j.isMember("id")) return src.fail(j, "a quest needs an \"id\"");
    if (!src.getString(j, "name", t.name) || !src.getString(j, "preTasks", t.preTasks, false) ||
        !src.getString(j, "acceptDesc", t.acceptDesc, false) ||
        !src.getString(j, "commitDesc", t.commitDesc, false) ||
        !src.getString(j, "scenes", t.scenes, false) || !src.getString(j, "triggers", t.triggers, false))
        return false;
    // A missing "aims" reads as null and loops zero times, so a quest without aims is accepted.
    // The same holds for "rewards" below.
    for (const auto& ja : j["aims"]) {
        TaskAimSpec aim;
        if (!readInts(src, ja, kAimInts, aim)) return false;
        t.aims.push_back(aim);
    }
    for (const auto& jr : j["rewards"]) {
        int kind = 0, amount = 0;
        if (!src.getInt(jr, "item", kind) || !src.getInt(jr, "amount", amount)) return false;
        t.rewards.emplace_back(kind, amount);
    }
    return readStory(src, j, "acceptStory", t.acceptStory) && readStory(src, j, "commitStory", t.commitStory);
}

}  // namespace

int cmdTasks(const Args& a) {
    Outputs outputs(a.out);
    for (const auto& path : a.sources) {
        Source src;
        if (!src.load(path)) return 1;
        if (!src.root().isObject() || !src.root()["tasks"].isArray()) {
            src.fail(src.root(), "expected an object with \"tasks\": [quests]");
            return 1;
        }
        std::vector<TaskSpec> tasks;
        // Declared inside the loop, so ids must be unique within one source only. Two sources,
        // such as two languages, may both hold quest 7.
        std::map<int, int> seen;
        for (const auto& j : src.root()["tasks"]) {
            TaskSpec t;
            if (!readTask(src, j, t)) return 1;
            // emplace inserts nothing when the id is already a key and returns false in second, so
            // the error points at the later of the two quests.
            if (!seen.emplace(t.id, src.lineOf(j)).second) {
                src.fail(j, "quest " + std::to_string(t.id) + " is given twice");
                return 1;
            }
            tasks.push_back(std::move(t));
        }
        std::string name;
        // Reached only after all quests of the source were read, so one bad quest keeps the whole
        // file from being written.
        if (!languageFile(src, "Data/task", ".bin", name) ||
            !outputs.write(name, testsupport::writeTaskFile(tasks)))
            return 1;
    }
    return outputs.writeStamp(a.stamp) ? 0 : 1;
}

}  // namespace content
