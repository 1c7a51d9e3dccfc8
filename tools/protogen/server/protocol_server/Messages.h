#pragma once
// The protocol's message table, server side: every message by id and by name, its true
// direction, a check that a body holds its record, and its encoder from JSON.

#include <json/json.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/Codec.h"

namespace pk::srv {

enum class Direction : uint8_t { toClient, toServer, both };

struct MessageInfo {
    int16_t id;
    const char* name;
    Direction direction;
    // True when the body holds the record (bytes after it are ignored, as the client does).
    bool (*check)(const char* body, int length);
    // Fills the record from a JSON object and writes its body; false with a message in e.
    bool (*encodeJson)(const Json::Value& fields, Writer& w, std::string& e);

    bool toServer() const { return direction != Direction::toClient; }
    bool toClient() const { return direction != Direction::toServer; }
};

extern const MessageInfo kMessages[];  // ordered by id
extern const int kMessageCount;

const MessageInfo* findMessage(int id);
const MessageInfo* findMessage(std::string_view name);

}  // namespace pk::srv
