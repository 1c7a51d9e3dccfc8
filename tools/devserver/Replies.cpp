/*
 * Turns a JSON file of scripted answers into ready-encoded message bodies, filed by request id.
 * `load` checks the entries, encodes each record through its message's JSON writer and puts the
 * result in place only if no error was found. `lookup` then hands out the finished records without
 * parsing or encoding anything.
 */
#include "Replies.h"

#include "JsonSource.h"
#include "protocol_server/Messages.h"
#include "protocol_server/ServerFrame.h"

namespace devserver {

namespace {

// A message named by its schema name or given by its id.
const pk::srv::MessageInfo* messageOf(const Json::Value& v) {
    if (v.isString()) return pk::srv::findMessage(v.asString());
    // A fraction or a number beyond int's range names no message and ends as the caller's error.
    if (v.isIntegral() && v.isInt()) return pk::srv::findMessage(v.asInt());
    return nullptr;
}

}  // namespace

bool Replies::load(const std::string& path, std::vector<std::string>& errors) {
    // Emptied first, so a failed load does not leave the previous file's replies in use.
    m_table.clear();
    jsonsource::Document file;
    std::string error;
    if (!file.load(path, error)) {
        errors.push_back(error);
        return false;
    }
    const Json::Value& replies = file.root()["replies"];
    if (!file.root().isObject() || !replies.isArray()) {
        errors.push_back(file.where(file.root(), "expected {\"replies\": [...]}"));
        return false;
    }
    std::map<int, std::vector<ScriptedRecord>> table;
    std::string body;
    for (const Json::Value& entry : replies) {
        const pk::srv::MessageInfo* req = entry.isObject() ? messageOf(entry["request"]) : nullptr;
        if (!req || !req->toServer()) {
            errors.push_back(file.where(entry, "\"request\" must name a message the client sends"));
            // Mistakes skip the entry, not the file, so one run reports them all.
            continue;
        }
        const Json::Value& send = entry["send"];
        if (!send.isArray()) {
            errors.push_back(file.where(entry, "\"send\" must be a list of records"));
            continue;
        }
        // Entries for the same request add up in file order.
        auto& list = table[req->id];
        for (const Json::Value& rec : send) {
            const pk::srv::MessageInfo* msg = rec.isObject() ? messageOf(rec["message"]) : nullptr;
            if (!msg || !msg->toClient()) {
                errors.push_back(file.where(rec, "\"message\" must name a message the server sends"));
                continue;
            }
            // An unknown key is reported, but the record is still encoded so that mistakes in its
            // fields show too.
            for (const std::string& key : rec.getMemberNames()) {
                if (key != "message" && key != "fields")
                    errors.push_back(file.where(rec, "unknown key \"" + key + "\" (message, fields)"));
            }
            // Back to the largest payload each time, since the previous record cut the buffer to
            // its own length.
            body.resize(pk::srv::kMaxFrame - pk::srv::kHeaderSize);
            pk::Writer w(body.data(), body.data() + body.size());
            std::string e;
            const Json::Value& fields = rec["fields"];
            if (!msg->encodeJson(fields, w, e)) {
                errors.push_back(
                    file.where(fields.isNull() ? rec : fields, std::string(msg->name) + ": " + e));
                continue;
            }
            body.resize(static_cast<size_t>(w.written()));
            list.push_back(ScriptedRecord{msg->id, msg->name, body});
        }
    }
    // Tests the whole list, so `errors` must be empty when `load` is called.
    if (!errors.empty()) return false;
    m_table = std::move(table);
    return true;
}

const std::vector<ScriptedRecord>& Replies::lookup(int requestId) const {
    // Static, so the returned reference outlives the call. References into the table end with the
    // next `load`.
    static const std::vector<ScriptedRecord> none;
    auto it = m_table.find(requestId);
    return it == m_table.end() ? none : it->second;
}

}  // namespace devserver
