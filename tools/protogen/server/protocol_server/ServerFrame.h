#pragma once
// The net frame from the server's side: cutting what a client sends into frames (plain
// frames only; the client never compresses), unscrambling them with the connection's key,
// and building the frames a server sends (its own 4-bit counter, scrambled once the key
// counts, optionally packed into one compressed frame).
//
//   offset 0  int32 LE  total length (6 .. 1 MB); bit 31 marks a compressed frame
//   offset 4  uint16 LE message id in bits 0-11, sequence number in bits 12-15
//   offset 6            body

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/Codec.h"

namespace pk::srv {

constexpr int kHeaderSize = 6;
constexpr int kMaxFrame = 1048576;
constexpr int kMaxCompressed = 1048572;

// XORs bytes 6.. of one frame with the key, restarting at the key's first byte.
void scramble(char* frame, size_t size, const std::string& key);

// A frame with this command word (id and sequence bits) and body.
std::string buildFrame(int command, std::string_view body);
// One compressed frame (bit 31) holding these frames back to back.
std::string compressFrames(std::string_view frames, int level = 6);

// Encodes a record's body; false when it does not fit a frame.
template <class R>
bool encodeBody(const R& record, std::string& body) {
    body.resize(kMaxFrame - kHeaderSize);
    Writer w(body.data(), body.data() + body.size());
    if (!write(w, record)) {  // found in the record's namespace
        body.clear();
        return false;
    }
    body.resize(static_cast<size_t>(w.written()));
    return true;
}

struct ClientFrame {
    int id = 0;              // bits 0-11 of the command word
    int seq = 0;             // bits 12-15
    std::string_view raw;    // as it came over the wire
    std::string_view plain;  // unscrambled
    std::string_view body;   // plain bytes 6..
};

// Cuts the byte stream of one client into frames.
class FrameReader {
public:
    enum class Status {
        frame,     // `out` holds the next frame (valid until the next call)
        needMore,  // no whole frame yet
        skipped,   // a frame over the size limit was dropped (its bytes are skipped as they come)
        bad,       // the stream is corrupt (length below 6, above 1 MB, or compressed): close it
    };

    explicit FrameReader(int maxFrame = kMaxFrame) : m_max(maxFrame) {}
    void setKey(std::string key) { m_key = std::move(key); }
    const std::string& key() const { return m_key; }
    void append(const char* bytes, size_t count);
    Status next(ClientFrame& out);
    // The length word of the last refused or skipped frame.
    int64_t lastLength() const { return m_lastLength; }
    size_t pendingBytes() const { return m_buf.size() - m_pos; }

private:
    int m_max;
    std::string m_key;
    std::string m_buf;
    size_t m_pos = 0;
    size_t m_skip = 0;
    int64_t m_lastLength = 0;
    std::string m_frame;
};

// Builds the frames of one connection with its own sequence counter.
class FrameWriter {
public:
    void setKey(std::string key) { m_key = std::move(key); }
    // Appends one frame with the next sequence number, scrambled when a key is set.
    void add(int id, std::string_view body, std::string& out);
    template <class R>
    bool addRecord(const R& record, std::string& out) {
        if (!encodeBody(record, m_body)) return false;
        add(R::kId, m_body, out);
        return true;
    }
    int counter() const { return m_counter; }

private:
    std::string m_key;
    std::string m_body;
    int m_counter = 0;
};

}  // namespace pk::srv
