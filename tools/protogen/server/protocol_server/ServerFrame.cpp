/*
 * Cuts a client's byte stream into frames and builds the frames sent back. Received bytes go in
 * through append, and next is then called until it stops yielding frames. A read position marks
 * what next has consumed, and append reclaims that space later, so views from next must be used
 * before either is called again.
 */
#include "protocol_server/ServerFrame.h"

#include <zlib.h>

#include <cstring>

namespace pk::srv {

void scramble(char* frame, size_t size, const std::string& key) {
    if (key.empty()) return;
    // The header stays readable. With a 3-byte key, bytes 6, 7 and 8 use key bytes 0, 1 and 2, and
    // byte 9 uses 0 again; a second pass restores the frame.
    for (size_t k = kHeaderSize, i = 0; k < size; ++k, i = (i + 1 == key.size() ? 0 : i + 1))
        frame[k] = static_cast<char>(frame[k] ^ key[i]);
}

std::string buildFrame(int command, std::string_view body) {
    std::string f(kHeaderSize + body.size(), '\0');
    const int32_t len = static_cast<int32_t>(f.size());
    const uint16_t cmd = static_cast<uint16_t>(command);
    std::memcpy(f.data(), &len, 4);
    std::memcpy(f.data() + 4, &cmd, 2);
    if (!body.empty()) std::memcpy(f.data() + kHeaderSize, body.data(), body.size());
    return f;
}

std::string compressFrames(std::string_view frames, int level) {
    // cap goes in as the room available and comes back from compress2 as the size used, hence the
    // resize below.
    uLongf cap = compressBound(static_cast<uLong>(frames.size()));
    std::string z(cap, '\0');
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &cap, reinterpret_cast<const Bytef*>(frames.data()),
                  static_cast<uLong>(frames.size()), level) != Z_OK)
        return {};
    z.resize(cap);
    std::string f = buildFrame(0, z);
    const uint32_t len = static_cast<uint32_t>(f.size()) | 0x80000000u;
    std::memcpy(f.data(), &len, 4);
    return f;
}

void FrameReader::append(const char* bytes, size_t count) {
    // The rest of an oversized frame is dropped before it reaches the buffer, so the next byte
    // stored is the start of a header.
    if (m_skip > 0) {
        const size_t n = count < m_skip ? count : m_skip;
        m_skip -= n;
        bytes += n;
        count -= n;
    }
    if (m_pos > 0 && m_pos == m_buf.size()) {
        m_buf.clear();
        m_pos = 0;
    } else if (m_pos > 65536) {
        m_buf.erase(0, m_pos);
        m_pos = 0;
    }
    m_buf.append(bytes, count);
}

FrameReader::Status FrameReader::next(ClientFrame& out) {
    if (m_skip > 0) return Status::needMore;
    const size_t avail = m_buf.size() - m_pos;
    if (avail < static_cast<size_t>(kHeaderSize)) return Status::needMore;
    int32_t len;
    std::memcpy(&len, m_buf.data() + m_pos, 4);
    m_lastLength = len;
    // Bit 31 makes the signed length negative, so a compressed frame fails the lower bound.
    // Nothing is consumed here.
    if (len < kHeaderSize || len > kMaxFrame) return Status::bad;
    if (len > m_max) {
        // Too big to take, but the stream still makes sense: drop the frame and go on.
        const size_t have = avail < static_cast<size_t>(len) ? avail : static_cast<size_t>(len);
        m_pos += have;
        m_skip = static_cast<size_t>(len) - have;
        return Status::skipped;
    }
    if (avail < static_cast<size_t>(len)) return Status::needMore;
    out.raw = std::string_view(m_buf.data() + m_pos, static_cast<size_t>(len));
    m_pos += static_cast<size_t>(len);
    if (m_key.empty()) {
        out.plain = out.raw;
    } else {
        // Unscrambled in a copy, so that raw keeps the bytes as received.
        m_frame.assign(out.raw.data(), out.raw.size());
        scramble(m_frame.data(), m_frame.size(), m_key);
        out.plain = m_frame;
    }
    uint16_t cmd;
    std::memcpy(&cmd, out.plain.data() + 4, 2);
    // A command word of 0x3012 gives id 0x012 and sequence 3.
    out.id = cmd & 0x0FFF;
    out.seq = cmd >> 12;
    out.body = out.plain.substr(kHeaderSize);
    return Status::frame;
}

void FrameWriter::add(int id, std::string_view body, std::string& out) {
    // Written straight into the output, which the connection reuses.
    const size_t at = out.size();
    // Resizing may move the output, so body must not be a view into out.
    out.resize(at + kHeaderSize + body.size());
    char* f = out.data() + at;
    const int32_t len = static_cast<int32_t>(kHeaderSize + body.size());
    const uint16_t cmd = static_cast<uint16_t>((id & 0x0FFF) | (m_counter << 12));
    std::memcpy(f, &len, 4);
    std::memcpy(f + 4, &cmd, 2);
    if (!body.empty()) std::memcpy(f + kHeaderSize, body.data(), body.size());
    m_counter = (m_counter + 1) & 15;
    scramble(f, static_cast<size_t>(len), m_key);
}

}  // namespace pk::srv
