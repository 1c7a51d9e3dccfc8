#pragma once
// The development game server's chat: who hears a line of each channel, the refusal codes, the
// private target of a line and the voice recordings kept for fetching. The relay itself (the
// records that go out) is in ChatRule.cpp.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace devserver {

// The channels of a chat line as the client numbers them.
enum class ChatChannel : int { world = 1, whisper = 2, team = 3, guild = 4, loudspeaker = 7 };

// The codes of the refusal 833 (the client shows a notice for 1, 2 and 4 and offers to buy a
// loudspeaker for 3).
enum class ChatRefusal : int {
    notOnLine = 1,      // nobody of the private line's name is in the world
    refused = 2,        // a line that is too long or empty, a voice of a bad size or length
    noLoudspeaker = 3,  // the bag holds no loudspeaker item
    noGuild = 4,        // the sender is in no guild (or sends a voice line to it)
};

struct ChatConfig {
    int loudspeakerItem = 0;  // the item a loudspeaker line takes from the bag; 0: none is known
    bool oneTeam = true;      // every player in the world is in one team; else each is alone
};

// Limits of what the server takes and keeps.
constexpr size_t kMaxChatText = 1024;      // bytes of a line's text
constexpr int kMaxVoiceBytes = 60 * 1024;  // a recording; below the frame limit of requests
constexpr int kMaxVoiceSeconds = 15;       // the client's longest recording
constexpr size_t kMaxStoredVoices = 256;   // older recordings are forgotten

// Splits the private form "/name body" that the client's private-target piece makes (colour
// tags the client wraps round the whole line may come first): true with the name and the
// text without the "/name " piece, the tags kept.
bool splitPrivateTarget(std::string_view text, std::string& name, std::string& body);

// The seconds of a voice line's text ("1" to "15"), -1 for anything else.
int voiceSeconds(std::string_view text);

// A text shortened and with control bytes and quotes replaced, for one log line.
std::string logText(std::string_view text);

// The recordings of channel voice lines by their id, counted from 1; the oldest go once more
// than kMaxStoredVoices are kept.
class VoiceBook {
public:
    int64_t store(std::string bytes);
    // The bytes of a recording, null when it is unknown or forgotten.
    const std::string* find(int64_t id) const;
    size_t size() const { return m_voices.size(); }

private:
    std::map<int64_t, std::string> m_voices;
    std::deque<int64_t> m_order;
    int64_t m_next = 1;
};

}  // namespace devserver
