#pragma once
// Scripted replies: for a request id, the records the game server sends back, read from a JSON
// file (content/server/replies.json) and encoded once through the generated writers by name.
//
//   {"replies": [
//     {"request": "U2GS_QueryMyMountInfo",
//      "send": [{"message": "GS2U_QueryMyMountInfoResult", "fields": {"mounts": []}}]}
//   ]}

#include <map>
#include <string>
#include <vector>

namespace devserver {

struct ScriptedRecord {
    int id = 0;
    std::string name;
    std::string body;  // the encoded fields
};

class Replies {
public:
    // Replaces the table with the file's; false with every mistake in `errors`
    // ("<file>:<line>: <message>"), in which case the table stays empty.
    bool load(const std::string& path, std::vector<std::string>& errors);
    // The records to send for this request id (empty when there are none).
    const std::vector<ScriptedRecord>& lookup(int requestId) const;
    size_t size() const { return m_table.size(); }

private:
    std::map<int, std::vector<ScriptedRecord>> m_table;
};

}  // namespace devserver
