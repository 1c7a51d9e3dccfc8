// The receive dispatch: every message goes to the eight module dispatchers, or, while the
// connection waits for one message, into the wait queue until that message arrives.

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/Net/Net.h"
#include "protocol/Dispatch.h"

namespace {

// Held messages back to back, each as a 32-bit record length (the message's length plus these
// 4 bytes), then the message, id first. 32 bits so that a message of any size fits.
std::vector<char>& waitQueue() {
    static std::vector<char> queue;
    return queue;
}

constexpr size_t kRecordHeader = 4;

// The bytes of the messages held (ids and bodies, without the record lengths).
size_t g_heldBytes = 0;

}  // namespace

void clearMessageWaitQueue() {
    waitQueue().clear();
    g_heldBytes = 0;
}

size_t heldMessageBytes() {
    return g_heldBytes;
}

void DoMessage(char* message, int length) {
    if (!message || length < 2) return;
    int16_t id;
    std::memcpy(&id, message, 2);
    DoMessageBody(id, message + 2, length - 2);
}

void DoMessageBody(int id, const char* body, int bodyLength) {
    if (bodyLength < 0) return;
    if (!g_Net.needWait()) {
        pk::dispatchToModules(id, body, bodyLength);
        return;
    }
    std::vector<char>& queue = waitQueue();
    const size_t messageLength = 2 + static_cast<size_t>(bodyLength);
    const bool awaited = id == g_Net.getWaitCmd();
    if (!awaited && g_heldBytes + messageLength > Net::kWaitQueueBytes) {
        // The held messages go with the connection; their memory too.
        std::vector<char>().swap(queue);
        g_heldBytes = 0;
        g_Net.waitQueueFull(id);
        return;
    }
    g_heldBytes += messageLength;
    const uint32_t recordLength = static_cast<uint32_t>(kRecordHeader + messageLength);
    const int16_t id16 = static_cast<int16_t>(id);
    const size_t at = queue.size();
    queue.resize(at + recordLength);
    std::memcpy(queue.data() + at, &recordLength, kRecordHeader);
    std::memcpy(queue.data() + at + kRecordHeader, &id16, 2);
    if (bodyLength) std::memcpy(queue.data() + at + kRecordHeader + 2, body, static_cast<size_t>(bodyLength));
    if (!awaited) return;

    // The awaited message has come: replay everything held, in arrival order, it last.
    std::vector<char> held;
    held.swap(queue);
    g_heldBytes = 0;
    g_Net.waitUntilReceived(-1);
    size_t pos = 0;
    while (pos + kRecordHeader + 2 <= held.size()) {
        uint32_t len;
        std::memcpy(&len, held.data() + pos, kRecordHeader);
        DoMessage(held.data() + pos + kRecordHeader, static_cast<int>(len - kRecordHeader));
        pos += len;
    }
}
