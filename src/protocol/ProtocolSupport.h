#pragma once
// What generated code needs around the codec: sending a record as a frame, and the
// decode-then-handle step of the module dispatchers.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "protocol/Codec.h"

namespace pk {

// Called for every message a dispatcher claims: with the decoded record right before its
// handler runs, or with nullptr when the body was malformed and the message was dropped.
// For diagnostics and tests; nullptr (the default) turns it off. Main thread only.
using ReceiveObserver = void (*)(int id, const void* record);
void setReceiveObserver(ReceiveObserver observer);

namespace detail {

extern ReceiveObserver g_receiveObserver;

inline int16_t messageId(const char* message) {
    int16_t id;
    std::memcpy(&id, message, 2);
    return id;
}

// Logs the error line of a body that did not hold its record (id and sizes only).
void reportDropped(int id, const Reader& rd);

template <class R, bool (*Read)(Reader&, R&), void (*On)(R*)>
void decodeAndHandle(int id, Reader& rd, R& record) {
    if (!Read(rd, record)) {
        reportDropped(id, rd);
        if (g_receiveObserver) g_receiveObserver(id, nullptr);
        return;
    }
    if (g_receiveObserver) g_receiveObserver(id, &record);
    On(&record);
}

// Bodies of this size range decode into one kept record per message kind, so its strings and
// lists keep their storage from message to message; a reader overwrites every field. Smaller
// bodies hold nothing worth keeping, larger ones would keep too much.
constexpr int kKeptRecordMin = 64;
constexpr int kKeptRecordMax = 4096;

template <class R>
struct KeptRecord {
    R record{};
    std::atomic<bool> busy{false};
};

// Made on the first message of its kind in the size range, and kept for the run.
template <class R>
KeptRecord<R>& keptRecord() {
    static KeptRecord<R>* kept = new KeptRecord<R>();
    return *kept;
}

template <class R, bool (*Read)(Reader&, R&), void (*On)(R*)>
void dispatch(int id, Reader& rd) {
    // No debug line "ReceiveMessage ID:%d": debug output writes nothing, and the call cost every
    // message its share of the receive path.
    // A record of numbers and views owns no storage: keeping it would save nothing, and the
    // kept record's busy flag is a locked exchange that waits for the unscrambled body's stores.
    if constexpr (!std::is_trivially_destructible_v<R>) {
        if (rd.size() >= kKeptRecordMin && rd.size() <= kKeptRecordMax) {
            KeptRecord<R>& kept = keptRecord<R>();
            // A handler that pumps the connection may see its own kind again (or another thread
            // may be decoding one): that one gets a fresh record.
            if (!kept.busy.exchange(true, std::memory_order_acquire)) {
                decodeAndHandle<R, Read, On>(id, rd, kept.record);
                kept.busy.store(false, std::memory_order_release);
                return;
            }
        }
    }
    R record{};
    decodeAndHandle<R, Read, On>(id, rd, record);
}

// Builds the frame of one record in the connection's send buffer under the send lock and
// hands it to Net::sendData. A record that does not fit is refused with an error line.
using WriteFn = bool (*)(Writer&, const void*);
bool sendMessage(int16_t id, const void* record, WriteFn write);

}  // namespace detail
}  // namespace pk
