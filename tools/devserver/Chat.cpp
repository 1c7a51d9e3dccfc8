/*
 * Takes apart and checks the text of chat lines and keeps voice recordings in memory. The relay
 * stores a recording and sends its id; receivers fetch the bytes by it.
 */
#include "Chat.h"

namespace devserver {

// "<C=1,2,3>/Bob hi</C>" gives the name "Bob" and the body "<C=1,2,3>hi</C>".
bool splitPrivateTarget(std::string_view text, std::string& name, std::string& body) {
    // Colour tags of the sender's titles come first: "<C=r,g,b>" ... "</C>".
    size_t at = 0;
    while (text.compare(at, 3, "<C=") == 0) {
        const size_t end = text.find('>', at);
        if (end == std::string_view::npos) return false;
        at = end + 1;
    }
    if (at >= text.size() || text[at] != '/') return false;
    const size_t blank = text.find(' ', at + 1);
    if (blank == std::string_view::npos || blank == at + 1) return false;
    name.assign(text.substr(at + 1, blank - at - 1));
    body.assign(text.substr(0, at));
    body.append(text.substr(blank + 1));
    return true;
}

int voiceSeconds(std::string_view text) {
    // A leading zero is refused, so "7" passes and "07" does not.
    if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == '0')) return -1;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v >= 1 && v <= kMaxVoiceSeconds ? v : -1;
}

std::string logText(std::string_view text) {
    constexpr size_t kShown = 80;
    std::string out(text.substr(0, kShown));
    // The cast keeps UTF-8 bytes, negative where char is signed, from counting as control bytes.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '"') c = '?';
    if (text.size() > kShown) out += "...";
    return out;
}

int64_t VoiceBook::store(std::string bytes) {
    const int64_t id = m_next++;
    m_voices.emplace(id, std::move(bytes));
    m_order.push_back(id);
    while (m_order.size() > kMaxStoredVoices) {
        m_voices.erase(m_order.front());
        m_order.pop_front();
    }
    return id;
}

// The pointer holds until store() drops that recording.
const std::string* VoiceBook::find(int64_t id) const {
    auto it = m_voices.find(id);
    return it == m_voices.end() ? nullptr : &it->second;
}

}  // namespace devserver
