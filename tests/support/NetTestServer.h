#pragma once
// A scriptable server on 127.0.0.1 (port chosen by the system) that speaks the net frame.
// It accepts one client at a time (and the next one after that client has gone), records
// every frame the client sends (unscrambled with the key it was given), writes whatever the
// test asks for (plain, scrambled or compressed frames, whole or in pieces) and can answer a
// request id with scripted bytes as soon as the request arrives. Frames are cut and built by
// the server side of the protocol (protocol_server/), so a test may fill either the client's
// records (pk::) or the server's (pk::srv::) and decode what the client sent into the latter.
//
// To misbehave it can write from a thread of its own while the test pumps the client: a flood
// (startWriting(many frames)), a drip (startWriting(frame, 1, 10)), a frame cut short and left
// so (send(part of a frame)), or silence (send nothing). BlackHoleListener is a port whose
// connects are never answered.
//
//   NetTestServer server;
//   server.replyTo(pk::msgid::U2LS_RequestGameServerList, NetTestServer::frameOf(list));
//   ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
//   server.send(NetTestServer::frameOf(key));
//   pumpUntil([&] { return got; });

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "protocol/Codec.h"
#include "protocol_server/ServerFrame.h"

namespace testsupport {

struct SentFrame {
    int connection = 0;  // 1 for the first client, 2 for the next ...
    std::string raw;     // the frame as it came over the wire
    std::string plain;   // unscrambled with the server's key (== raw without a key)
    int id = 0;          // bits 0-11 of the command word
    int seq = 0;         // bits 12-15
    std::string body;    // plain bytes 6..
};

class NetTestServer {
public:
    NetTestServer();
    ~NetTestServer();
    NetTestServer(const NetTestServer&) = delete;
    NetTestServer& operator=(const NetTestServer&) = delete;

    int port() const { return m_port; }

    // The key with which received frames are unscrambled (empty: they are taken as plain).
    void setKey(const std::string& key);

    // Writes bytes to the current client as they are (waits up to 5 s for a client).
    bool send(const std::string& bytes);
    // Writes bytes in pieces of `piece` bytes, pausing between them.
    bool sendInPieces(const std::string& bytes, size_t piece, int pauseMs = 2);
    // Writes bytes to the current client from the server's writer thread, in pieces of `piece`
    // bytes (0: as fast as the client takes them) with pauseMs between pieces, so the test
    // thread stays free to pump the client. A later call, or the destructor, ends an earlier one.
    void startWriting(std::string bytes, size_t piece = 0, int pauseMs = 0);
    // True once every byte of the last startWriting went out.
    bool waitWritten(int timeoutMs = 5000);
    // True once at least n bytes of the last startWriting went out (into the client's queue).
    bool waitWrittenAtLeast(size_t n, int timeoutMs = 5000);
    void stopWriting();
    // Sends these bytes each time a frame with this id arrives.
    void replyTo(int id, const std::string& bytes);
    // Closes the current client's connection.
    void dropClient();

    bool waitForClient(int timeoutMs = 5000);
    bool waitForFrames(size_t count, int timeoutMs = 5000);
    std::vector<SentFrame> frames() const;
    // Sends a marker frame through g_Net and waits (timeoutMs at most) until this server has
    // read it. The connection keeps its order, so every frame the client sent before the call
    // is then among frames(): one that is missing was never sent. Markers are not recorded.
    // False when g_Net is not connected here or the marker did not come in time.
    bool settle(int timeoutMs = 5000) const;
    // The records of one kind received so far: waits until `expected` of them are there (5 s at
    // most); when none is expected, until every frame sent before the call is in (settle).
    template <class R>
    std::vector<R> received(size_t expected) const {
        std::vector<R> out;
        const auto ofKind = [](const SentFrame& f) { return f.id == static_cast<int>(R::kId); };
        for (const auto& f : framesMatching(ofKind, expected)) {
            R r;
            if (decode(f, r)) out.push_back(r);
        }
        return out;
    }
    // The frames that match, the same way: waits (timeoutMs at most) until `expected` of them
    // are there; when none is expected, until every frame sent before the call is in.
    std::vector<SentFrame> framesMatching(const std::function<bool(const SentFrame&)>& match, size_t expected,
                                          int timeoutMs = 5000) const;
    int connections() const;

    // Frame builders, all through the project's codecs.
    static std::string frame(int command, const std::string& body);
    template <class R>
    static std::string frameOf(const R& record, int seq = 0) {
        std::string body;
        if (!pk::srv::encodeBody(record, body)) return {};
        return frame(R::kId | (seq << 12), body);
    }
    // Decodes a received frame's body into a record (of either side); false when it does not hold it.
    template <class R>
    static bool decode(const SentFrame& f, R& record) {
        pk::Reader rd(f.body.data(), static_cast<int>(f.body.size()));
        return f.id == R::kId && read(rd, record);
    }
    template <class R>
    static std::string bodyOf(const R& record) {
        std::string f = frameOf(record);
        return f.substr(6);
    }
    // XORs bytes 6.. with the key, as the game server does.
    static std::string scramble(const std::string& frame, const std::string& key);
    // A compressed frame (bit 31 set) holding these plain frames.
    static std::string compressed(const std::string& innerFrames, int level = 6);
    // The same with the frames kept in stored (uncompressed) blocks of at most 65,535 bytes, so
    // its length is known to the byte: 12 + the frames + 5 per block.
    static std::string compressedStored(const std::string& innerFrames);
    // The frame grown to `total` bytes by filler after its body; decoders stop at their record.
    static std::string padded(const std::string& frame, size_t total);

private:
    void run();
    void serveClient(int fd);
    void writeLoop(const std::string& bytes, size_t piece, int pauseMs);

    int m_listen = -1;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stop = false;
    int m_client = -1;
    int m_connections = 0;
    std::string m_key;
    std::vector<SentFrame> m_frames;
    // Markers as they go over the wire (settle), and the latest one that came in (they come
    // in order).
    mutable std::vector<std::string> m_markers;
    long m_markerRead = -1;
    std::multimap<int, std::string> m_replies;
    std::mutex m_writeMutex;
    std::thread m_writer;
    std::atomic<bool> m_writerStop{false};
    std::atomic<bool> m_writerDone{false};
    std::atomic<size_t> m_writtenBytes{0};
};

// A listening socket on 127.0.0.1 that never accepts. With its queue filled by connections of
// its own the system answers no further connect: a client's attempt hangs until its limit.
// Without (fillQueue false) a connect succeeds, but nothing is ever read or answered.
class BlackHoleListener {
public:
    explicit BlackHoleListener(bool fillQueue = true);
    ~BlackHoleListener();
    BlackHoleListener(const BlackHoleListener&) = delete;
    BlackHoleListener& operator=(const BlackHoleListener&) = delete;
    int port() const { return m_port; }

private:
    int m_listen = -1;
    int m_port = 0;
    std::vector<int> m_fillers;
};

// Sets the login address of the settings: a connection to exactly this host and port is the
// login-server connection, which is never scrambled.
void setLoginAddress(const std::string& host, int port);

// Runs g_Net.update() until pred() holds or the time runs out; returns pred().
bool pumpUntil(const std::function<bool()>& pred, int timeoutMs = 5000);
// Runs g_Net.update() for a while (to show that nothing more happens).
void pumpFor(int ms);

}  // namespace testsupport
