/*
 * Runs a loopback TCP server on its own thread, which takes one client at a time, cuts its bytes
 * into frames, records them and writes scripted replies. Test threads wait on m_changed for
 * clients, frames, markers or writer progress. m_mutex guards the shared records and m_client,
 * while m_writeMutex keeps writes to the socket, and its closing, apart. Where both are held,
 * m_writeMutex is taken first. The rest builds frames, offers a port that never accepts, and pumps
 * g_Net from the test's thread.
 */
#include "support/NetTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "common/ClientSetup.h"
#include "common/Net/Net.h"

namespace testsupport {

namespace {

// send() may take only part of the bytes, so the loop goes on from where it stopped. MSG_NOSIGNAL
// makes a closed peer an error return; without it SIGPIPE would end the test program.
bool writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
        if (w <= 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

NetTestServer::NetTestServer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back into m_port.
    a.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(m_listen, 4);
    socklen_t len = sizeof a;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
    // Started last, because run() polls m_listen at once.
    m_thread = std::thread([this] { run(); });
}

NetTestServer::~NetTestServer() {
    // The writer is joined before the server thread, and both before the listening socket closes.
    // A std::thread destroyed while still joinable would terminate the program.
    stopWriting();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_thread.join();
    ::close(m_listen);
}

void NetTestServer::setKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_key = key;
}

void NetTestServer::run() {
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop) return;
        }
        pollfd p{m_listen, POLLIN, 0};
        // The 20 ms limit brings the loop back to the m_stop check even when nobody connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_client = fd;
            ++m_connections;
        }
        m_changed.notify_all();
        serveClient(fd);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // dropClient() may have set m_client to -1 already, so it is reset only while it still
            // names this connection.
            if (m_client == fd) m_client = -1;
        }
        {
            // m_client no longer names fd here, and taking m_writeMutex waits out a send in
            // progress. The descriptor therefore cannot close in the middle of writeLoop()'s check
            // and send.
            std::lock_guard<std::mutex> wlock(m_writeMutex);
            ::close(fd);
        }
        m_changed.notify_all();
    }
}

void NetTestServer::serveClient(int fd) {
    pk::srv::FrameReader reader;
    char buf[65536];
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Besides the end of the server, this notices dropClient(), which clears m_client from
            // another thread.
            if (m_stop || m_client != fd) return;
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        reader.append(buf, static_cast<size_t>(n));
        // One recv can bring several frames or only part of one. The loop takes out what is
        // complete, then goes back for more bytes.
        for (;;) {
            {
                // The key may change between frames; it counts from the next one.
                std::lock_guard<std::mutex> lock(m_mutex);
                if (reader.key() != m_key) reader.setKey(m_key);
            }
            pk::srv::ClientFrame cf;
            const auto status = reader.next(cf);
            if (status == pk::srv::FrameReader::Status::bad) return;  // the client never sends such a frame
            if (status != pk::srv::FrameReader::Status::frame) break;
            SentFrame f;
            f.raw.assign(cf.raw);
            f.plain.assign(cf.plain);
            f.id = cf.id;
            f.seq = cf.seq;
            f.body.assign(cf.body);
            std::vector<std::string> replies;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Markers are recognised by their exact wire bytes, as settle() stored them. The
                // position in m_markers is the marker's number; the continue keeps markers out of
                // m_frames and leaves them unanswered.
                const auto marker = std::find(m_markers.begin(), m_markers.end(), f.raw);
                if (marker != m_markers.end()) {
                    m_markerRead = marker - m_markers.begin();
                    m_changed.notify_all();
                    continue;
                }
                f.connection = m_connections;
                // Replies with the same id come out in the order replyTo() added them. They are
                // copied so that the writing below, which may block, happens without m_mutex.
                auto range = m_replies.equal_range(f.id);
                for (auto it = range.first; it != range.second; ++it) replies.push_back(it->second);
                m_frames.push_back(std::move(f));
            }
            m_changed.notify_all();
            std::lock_guard<std::mutex> wlock(m_writeMutex);
            for (const auto& r : replies) writeAll(fd, r.data(), r.size());
        }
    }
}

bool NetTestServer::waitForClient(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_client != -1; });
}

bool NetTestServer::send(const std::string& bytes) {
    if (!waitForClient()) return false;
    int fd;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        fd = m_client;
    }
    std::lock_guard<std::mutex> wlock(m_writeMutex);
    return writeAll(fd, bytes.data(), bytes.size());
}

bool NetTestServer::sendInPieces(const std::string& bytes, size_t piece, int pauseMs) {
    // substr cuts the last piece short: 10 bytes with a piece of 4 go out as 4, 4 and 2. The loop
    // advances by piece, so it must be above 0 here, unlike in startWriting().
    for (size_t at = 0; at < bytes.size(); at += piece) {
        if (!send(bytes.substr(at, piece))) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    return true;
}

void NetTestServer::startWriting(std::string bytes, size_t piece, int pauseMs) {
    // The earlier writer must be joined before the flags are reset: it would otherwise miss its
    // stop signal, and assigning to a thread that is still joinable terminates the program.
    stopWriting();
    m_writerStop = false;
    m_writerDone = false;
    m_writtenBytes = 0;
    m_writer = std::thread([this, bytes = std::move(bytes), piece, pauseMs] {
        writeLoop(bytes, piece, pauseMs);
        // Also notifies when writeLoop() gave up early. m_writerDone is then still false, so
        // waitWritten() keeps waiting until its time runs out.
        m_changed.notify_all();
    });
}

void NetTestServer::stopWriting() {
    m_writerStop = true;
    if (m_writer.joinable()) m_writer.join();
}

bool NetTestServer::waitWritten(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return m_writerDone.load(); });
}

bool NetTestServer::waitWrittenAtLeast(size_t n, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this, n] { return m_writtenBytes.load() >= n; });
}

void NetTestServer::writeLoop(const std::string& bytes, size_t piece, int pauseMs) {
    if (!waitForClient()) return;
    int fd;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        fd = m_client;
    }
    size_t at = 0;
    while (at < bytes.size()) {
        // With 10 bytes and a piece of 4 the ends are 4, 8 and 10; a piece of 0 makes the whole
        // string one piece.
        const size_t end = piece ? std::min(bytes.size(), at + piece) : bytes.size();
        while (at < end) {
            if (m_writerStop) return;
            // Never blocks for long: a client that stops reading must not hold the test up.
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            std::lock_guard<std::mutex> wlock(m_writeMutex);
            {
                // run() clears m_client before it takes m_writeMutex to close the descriptor. A
                // match here, with m_writeMutex held, means fd stays open through the send below.
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_client != fd) return;  // the client has gone (and the descriptor with it)
            }
            // POLLOUT promises some room, not room for everything. A blocking send of a large rest
            // would sit here holding m_writeMutex and not see m_writerStop, so a full queue
            // returns EAGAIN and goes back to the poll.
            const ssize_t w = ::send(fd, bytes.data() + at, end - at, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
            if (w <= 0) return;
            at += static_cast<size_t>(w);
            {
                // The counter is atomic, yet it is set under m_mutex: a waiter that has just
                // tested its condition and is about to sleep would otherwise miss the notify.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_writtenBytes = at;
            }
            m_changed.notify_all();
        }
        if (pauseMs > 0 && at < bytes.size()) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reached only when every byte was sent; each early return above leaves the flag false. An
    // empty string counts as written once a client is there.
    m_writerDone = true;
}

void NetTestServer::replyTo(int id, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.emplace(id, bytes);
}

void NetTestServer::dropClient() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only shuts the connection down, as the server thread may still be polling this descriptor.
    // serveClient() then returns and run() does the closing.
    if (m_client != -1) ::shutdown(m_client, SHUT_RDWR);
    m_client = -1;
}

bool NetTestServer::settle(int timeoutMs) const {
    if (!g_Net.IsConnected() || g_Net.currentPort() != m_port || g_Net.currentHost() != "127.0.0.1")
        return false;
    long index;
    {
        // Held over numbering and sending, so that concurrent settle() calls put their markers on
        // the wire in the order of their numbers.
        std::lock_guard<std::mutex> sendLock(g_Net.sendLock());
        // A heartbeat's command word: the client's send counter stays as it was.
        std::string frame;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            index = static_cast<long>(m_markers.size());
            frame = pk::srv::buildFrame(Net::kHeartBeatId, "test marker " + std::to_string(index));
            std::string wire = frame;
            g_Net.DataEncrypt(frame.data(), static_cast<int>(frame.size()), wire.data());
            // Stored before the frame is sent, because the server thread may read the marker at
            // once and must find it in the list.
            m_markers.push_back(std::move(wire));
        }
        g_Net.sendData(frame.data(), static_cast<int>(frame.size()));
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    // A later marker proves the earlier ones came in too: waiting for number 0 also ends when
    // m_markerRead is already 1.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_markerRead >= index; });
}

bool NetTestServer::waitForFrames(size_t count, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_frames.size() >= count; });
}

std::vector<SentFrame> NetTestServer::framesMatching(const std::function<bool(const SentFrame&)>& match,
                                                     size_t expected, int timeoutMs) const {
    // Without a client of ours to mark the stream, a short look has to do.
    if (expected == 0 && !settle()) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(expected == 0 ? 0 : timeoutMs);
    std::vector<SentFrame> out;
    for (;;) {
        // Each round starts afresh on a copy from frames(), so match runs without m_mutex held and
        // moving frames out leaves the record intact.
        out.clear();
        for (auto& f : frames())
            if (match(f)) out.push_back(std::move(f));
        // With nothing expected, one look after settle() is enough. Otherwise the result may hold
        // more than expected, or fewer once the time is up.
        if (expected == 0 || out.size() >= expected || std::chrono::steady_clock::now() >= until) return out;
        std::unique_lock<std::mutex> lock(m_mutex);
        // No condition is given: any change wakes it, and a notify missed between the scan and
        // this wait costs 10 ms at most.
        m_changed.wait_for(lock, std::chrono::milliseconds(10));
    }
}

std::vector<SentFrame> NetTestServer::frames() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

int NetTestServer::connections() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

std::string NetTestServer::frame(int command, const std::string& body) {
    return pk::srv::buildFrame(command, body);
}

std::string NetTestServer::scramble(const std::string& frame, const std::string& key) {
    std::string out = frame;
    pk::srv::scramble(out.data(), out.size(), key);
    return out;
}

std::string NetTestServer::compressed(const std::string& innerFrames, int level) {
    return pk::srv::compressFrames(innerFrames, level);
}

std::string NetTestServer::compressedStored(const std::string& innerFrames) {
    std::string z = "\x78\x01";  // deflate, 32 KB window, no dictionary; divisible by 31
    size_t at = 0;
    // The body runs at least once, so empty input still yields the final block that deflate
    // requires. 70,000 bytes make blocks of 65,535 and 4,465, and a frame of 12 + 70,000 + 10 =
    // 70,022 bytes.
    do {
        const size_t n = std::min<size_t>(65535, innerFrames.size() - at);
        // Deflate stores the length low byte first, followed by its complement: 4,465 is 0x1171
        // and its complement 0xEE8E. Copying the integers as they lie in memory relies on a
        // little-endian host.
        const uint16_t len = static_cast<uint16_t>(n), nlen = static_cast<uint16_t>(~len);
        // Bit 0 marks the last block, and the two type bits stay 0 for stored. Stored blocks end
        // on a byte boundary, so each header can be a whole byte.
        z += static_cast<char>(at + n == innerFrames.size() ? 1 : 0);
        z.append(reinterpret_cast<const char*>(&len), 2);
        z.append(reinterpret_cast<const char*>(&nlen), 2);
        z.append(innerFrames, at, n);
        at += n;
    } while (at < innerFrames.size());
    const uLong sum = adler32(adler32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(innerFrames.data()),
                              static_cast<uInt>(innerFrames.size()));
    // The zlib checksum goes high byte first, unlike the block lengths.
    for (int shift = 24; shift >= 0; shift -= 8) z += static_cast<char>((sum >> shift) & 0xFF);
    std::string f = frame(0, z);
    // The length word keeps the size and gains bit 31 as the compressed mark: 70,022 (0x11186)
    // becomes 0x80011186.
    const uint32_t flen = static_cast<uint32_t>(f.size()) | 0x80000000u;
    std::memcpy(f.data(), &flen, 4);
    return f;
}

std::string NetTestServer::padded(const std::string& frame, size_t total) {
    std::string f = frame;
    // A 10-byte frame padded to 12 gains "kl", as the letter follows from the position. If total
    // is no larger than the frame, nothing is added. The length word is rewritten whole, so this
    // is for frames without bit 31.
    for (size_t i = f.size(); i < total; ++i) f += static_cast<char>('a' + i % 26);
    const int32_t len = static_cast<int32_t>(f.size());
    std::memcpy(f.data(), &len, 4);
    return f;
}

BlackHoleListener::BlackHoleListener(bool fillQueue) {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(m_listen, fillQueue ? 0 : 4);
    socklen_t len = sizeof a;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
    if (!fillQueue) return;
    // The queue holds one connection with a backlog of 0; a few more make sure it is full.
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, as connects beyond the full queue get no answer and would hold up the
        // constructor. The descriptors stay open until the destructor.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        m_fillers.push_back(fd);
    }
    // The fillers connect in the background. On a listening socket the system reports its
    // queue's length as tcpi_unacked and the backlog as tcpi_sacked: full once above it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        tcp_info info{};
        socklen_t size = sizeof info;
        if (::getsockopt(m_listen, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) break;
        // With a backlog of 0, one queued connection is enough: 1 > 0. A failed query or the 5 s
        // limit ends the wait as well, without reporting it.
        if (info.tcpi_unacked > info.tcpi_sacked || std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

BlackHoleListener::~BlackHoleListener() {
    for (int fd : m_fillers) ::close(fd);
    ::close(m_listen);
}

void setLoginAddress(const std::string& host, int port) {
    g_ClientSetup.setLoginIP(host);
    g_ClientSetup.setLoginPort(port);
}

bool pumpUntil(const std::function<bool()>& pred, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // pred is tested before the clock, so a condition that already holds returns true without an
    // update, even with a timeout of 0.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        g_Net.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void pumpFor(int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
        g_Net.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace testsupport
