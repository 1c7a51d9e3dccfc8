/*
 * Looks up protocol messages by id or name, and supplies the non-template helpers that read JSON
 * members into records. The helpers return false with a message in e on a mismatch, and nested
 * puts the enclosing field's name in front as the failure travels outwards.
 */
#include <algorithm>
#include <string>
#include <unordered_map>

#include "protocol_server/JsonFields.h"
#include "protocol_server/Messages.h"

namespace pk::srv {

const MessageInfo* findMessage(int id) {
    const MessageInfo* end = kMessages + kMessageCount;
    // The binary search relies on kMessages being sorted by id; it yields the first entry not
    // below id, which may be a different one.
    const MessageInfo* it =
        std::lower_bound(kMessages, end, id, [](const MessageInfo& m, int v) { return m.id < v; });
    return it != end && it->id == id ? it : nullptr;
}

const MessageInfo* findMessage(std::string_view name) {
    // Built once, on the first call, and kept until the process ends. The keys are views of the
    // table's own names, and emplace keeps the first entry if a name repeats.
    static const auto* byName = [] {
        auto* m = new std::unordered_map<std::string_view, const MessageInfo*>();
        for (int i = 0; i < kMessageCount; ++i) m->emplace(kMessages[i].name, &kMessages[i]);
        return m;
    }();
    auto it = byName->find(name);
    return it == byName->end() ? nullptr : it->second;
}

}  // namespace pk::srv

namespace pk::srv::json {

bool nested(const char* name, std::string& e) {
    // Returns false so that record can write "fn(...) || nested(...)". With name "pos", "x:
    // expected a string" becomes "pos.x: expected a string".
    e = std::string(name) + "." + e;
    return false;
}

bool onlyKnown(const Json::Value& v, const char* const* names, int count, std::string& e) {
    if (v.isNull()) return true;
    if (!v.isObject()) {
        e = "expected an object of fields";
        return false;
    }
    for (const std::string& member : v.getMemberNames()) {
        if (std::none_of(names, names + count, [&](const char* n) { return n && member == n; })) {
            e = member + ": no such field";
            return false;
        }
    }
    return true;
}

bool text(const Json::Value& v, const char* name, std::string& out, std::string& e) {
    if (!v.isObject() || !v.isMember(name)) return true;
    if (!v[name].isString()) {
        e = std::string(name) + ": expected a string";
        return false;
    }
    out = v[name].asString();
    return true;
}

bool block(const Json::Value& v, const char* name, const char*& out, int32_t& count, Keep& keep,
           std::string& e) {
    if (!v.isObject() || !v.isMember(name)) {
        out = nullptr;
        count = 0;
        return true;
    }
    if (!v[name].isString()) {
        e = std::string(name) + ": expected a string of bytes";
        return false;
    }
    // A deque does not move its strings when it grows at the end, so pointers handed out for
    // earlier blocks stay valid.
    keep.push_back(v[name].asString());
    out = keep.back().data();
    count = static_cast<int32_t>(keep.back().size());
    return true;
}

}  // namespace pk::srv::json
