#pragma once
// The game's one connection, g_Net: to the login server first, then to the chosen game
// server. It owns the net frame of both:
//
//   offset 0  int32 LE  total length, these 4 bytes included; bit 31 marks a zlib-compressed
//                       frame (received only) whose bytes 6.. inflate to plain frames
//   offset 4  uint16 LE command word: message id in bits 0-11, sequence number in bits 12-15
//   offset 6            body (the record's fields)
//
// A frame is 6 bytes to 1 MB. Game-server traffic is XORed from byte 6 with the key that the
// login server sends (LS2U_EncryptKey); login-server traffic is always plain. Everything runs
// on the main thread except sends from the background heartbeat, which take the send lock.
//
// A connect attempt runs the socket's connect on a thread of its own, so the frame loop goes on
// drawing and taking input; update() hands its outcome to the main thread, and ends it as failed
// once it has gone unanswered for kConnectSeconds. Every send
// blocks the caller's thread. The receive path never waits, and each frame reads and handles a
// bounded share; the rest waits, in order, for the next frame. A connection that owes an
// answer and stays silent, a frame that never completes and a wait whose message never comes
// end as a lost connection after the bounds below.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/Net/NetSocket.h"

class Net {
public:
    static constexpr int kBufferSize = 1048576;
    static constexpr int kMaxCompressedLength = 1048572;
    static constexpr int kHeaderSize = 6;
    static constexpr int kHeartBeatId = 988;
    static constexpr int kHeartBeatAckId = 1058;

    // A request sent and not answered for this long: the server is gone. The game server
    // answers every heartbeat (10 s apart, 20 s in the background), so this is more than two
    // missed answers; the login server answers each request at once. Where one message is owed
    // (a login-server answer, or the one named by expectAnswer) only that message pays: frames
    // of other kinds do not hold it off. Bytes of a frame that may be the answer, still coming
    // however slowly, do.
    static constexpr double kAnswerSilenceSeconds = 45.0;
    // A connect attempt (beginConnect) unanswered this long has failed: no longer than a server
    // that owes an answer is waited for (the system's own time-out is over two minutes).
    static constexpr double kConnectSeconds = kAnswerSilenceSeconds;
    // A wait for one message (the map change after the character is chosen) ends the
    // connection this long after it began, or after the last answer owed on the way (the hero
    // record), unless the message comes. Other messages, which the wait holds back, do not
    // hold it off.
    static constexpr double kAwaitedMessageSeconds = 60.0;
    // The messages a wait holds back (ids and bodies) take at most this many bytes: more ends
    // the connection as lost. Sixteen frames of the largest size; what a server sends before
    // the map change is far less.
    static constexpr size_t kWaitQueueBytes = 16u * 1024 * 1024;
    // A frame whose first bytes came this long ago and which is still incomplete ends the
    // connection: a frame is at most 1 MB, so a link of 18 KB/s still completes it.
    static constexpr double kPartialFrameSeconds = 60.0;
    // One main-loop frame reads at most this much from the socket (one full read) ...
    static constexpr int kRecvBytesPerFrame = kBufferSize;
    // ... and hands messages to the dispatch for at most this long; what is left waits, in
    // order, for the next frame.
    static constexpr double kRecvSecondsPerFrame = 0.008;

    static Net& instance();

    // Connects to host:port, blocking until the system's connect ends (tools and tests; the
    // frame loop uses beginConnect). Host and port become the current ones before the attempt,
    // whether it succeeds or not. On success the counters, the frame skip, the wait, the pending
    // bytes and the wait queue start afresh.
    bool connect(const std::string& host, int port);
    // The same attempt without holding the caller: the socket's connect runs on a thread of its
    // own; update() completes it on the main thread once it has ended, and runs done with the
    // outcome. One that the system leaves unanswered for kConnectSeconds of engine time ends
    // there as failed. An attempt under way is abandoned by closeSocket(), connect() or another
    // beginConnect(): its done never runs, and its thread lets the connect go at once.
    using ConnectDone = std::function<void(bool connected)>;
    void beginConnect(const std::string& host, int port, ConnectDone done);
    bool isConnecting() const { return static_cast<bool>(m_attempt); }
    // A request has been sent and its answer has not come yet (the screens show that they wait).
    bool awaitingAnswer() const { return m_owed.load(std::memory_order_relaxed) != kOwesNothing; }
    bool IsConnected() const { return m_connected; }
    void closeSocket();
    // The answer that the client now needs to go on: message id comes within
    // kAnswerSilenceSeconds of now, or the connection counts as lost.
    void expectAnswer(int id);
    // Sends one frame built in m_GlobalMsgBuffer; the caller holds sendLock(). Stamps the
    // send counter into the command word (not for the heartbeat) and writes the frame,
    // scrambled when the rule says so. Without a socket the frame is dropped.
    void sendData(char* frame, int size);
    std::mutex& sendLock() { return m_sendLock; }

    // The per-frame pump: completes a connect attempt that has ended, reads what has arrived
    // and handles it.
    void update() {
        pollConnect();
        recvData();
    }
    void pollConnect();
    // Handles the frames left from the last frame, then reads until the socket has nothing more
    // or the frame's share is spent (or a handler asks for a frame skip), and handles every
    // complete frame within that share. Then looks at the bounds of the waits.
    void recvData();
    // Appends bytes to the pending ones and handles the complete frames, until the frame's
    // share of time is spent (the share of a call of its own starts at its first look at the
    // clock, after a few messages). False when handling stopped early (a frame skip was asked for,
    // the share was spent, or the stream was bad and was closed).
    bool DealData(const char* bytes, int count);
    // Complete frames wait for the next frame (the share was spent).
    bool hasBacklog() const { return m_backlog; }
    // Copies size bytes to target, XORing bytes 6.. with the key when the frame is scrambled.
    void DataEncrypt(const char* source, int size, char* target);

    void skipOneFrame() { ++m_frameSkip; }
    void clearFrameSkipCounter() { m_frameSkip = 0; }
    void waitUntilReceived(int id);
    bool needWait() const { return m_waitCmd > 0; }
    // The dispatch could not hold message id: the wait queue would pass kWaitQueueBytes. The
    // connection, if there is one, counts as lost.
    void waitQueueFull(int id);
    int getWaitCmd() const { return m_waitCmd; }
    void setSocketRecvError(void (*callback)()) { m_recvError = callback; }
    // The dotted address of name (out holds 16 bytes): 1, or 0 when it does not resolve. The
    // host of the last attempt begun with beginConnect is answered from what that attempt's
    // look-up found, so a failure box never looks the name up again on the frame loop.
    int DnsParse(const char* name, char* out);

    // Replaces the scrambling key (the handler of LS2U_EncryptKey calls it).
    void setEncryptKey(const std::string& key);
    bool hasEncryptKey() const { return !m_key.empty(); }
    // True when frames of the current connection are scrambled.
    bool scrambling() const;

    const std::string& currentHost() const { return m_host; }
    int currentPort() const { return m_port; }
    int sendCounter() const { return m_sendCounter; }
    int frameSkipCount() const { return m_frameSkip; }
    size_t pendingBytes() const { return m_pending.size(); }
    // Forgets the received bytes not yet handled (a new connection does this itself).
    void discardPendingBytes() {
        m_pending.clear();
        m_pendingInflated = 0;
        m_backlog = false;
    }

    char* m_GlobalMsgBuffer;      // every outgoing message is built here as a frame
    char* m_GlobalRecvMsgBuffer;  // target of each socket read
    int m_nNextRecvPackCount = 0;

private:
    Net();
    ~Net();
    Net(const Net&) = delete;
    Net& operator=(const Net&) = delete;

    void handleFrame(const char* frame, int length);
    void encrypt(const char* source, int size, char* target, bool on) const;
    // target = source XOR the key, the key's first byte on source[0].
    void xorWithKey(const char* source, size_t n, char* target) const;
    bool failStream();
    void lostConnection();
    // What a successful connect starts afresh.
    void connected(const std::string& host, int port);
    // The host and port become current and an open connection goes; a socket is made when
    // there is none.
    void prepareConnect(const std::string& host, int port);
    void abandonAttempt();
    // Ends the connection as lost when a wait has outlasted its bound.
    void checkBounds(double now);
    // started: shareStart holds the start of the frame's share; else the first look at the
    // clock starts it.
    bool dealData(const char* bytes, int count, double shareStart, bool started);
    void noteAnswer(int id) {
        const int owed = m_owed.load(std::memory_order_relaxed);
        if (owed != kOwesNothing) payAnswer(owed, id);
    }
    void payAnswer(int owed, int id);
    // True when message `owed` (or a kOwes value) may be among the bytes still pending.
    bool mayBePending(int owed) const;
    void rebuildKeyPattern();
    // Inflates a compressed frame's bytes into m_inflated (outLen: its room in, the bytes out),
    // with the result codes of zlib's uncompress().
    int inflateFrame(const char* source, size_t size, unsigned long& outLen);

    struct Inflater;
    struct InflaterDelete {
        void operator()(Inflater* inflater) const;
    };
    std::unique_ptr<Inflater, InflaterDelete> m_inflater;

    NetSocket m_socket{-1};
    bool m_connected = false;
    int m_frameSkip = 0;
    int m_waitCmd = -1;
    int m_sendCounter = 0;
    void (*m_recvError)() = nullptr;
    bool m_frameSkipped = false;
    bool m_recvScrambling = false;  // scrambling() for the receive path (main thread)
    uint64_t m_connectSerial = 0;

    struct Attempt;
    std::shared_ptr<Attempt> m_attempt;  // the connect under way, if any
    ConnectDone m_connectDone;
    std::string m_resolvedHost;  // the host of the last attempt that ended, and its address
    sockaddr_in m_resolved{};    // (family AF_UNSPEC: it did not resolve)

    // What the connection owes, by the id of the answer that pays it: none, any frame (the
    // game server's), one of the login server's answers, or one message. Sends set it from
    // the heartbeat thread too.
    static constexpr int kOwesNothing = -1;
    static constexpr int kOwesAnyFrame = 0;
    static constexpr int kOwesLoginAnswer = -2;
    std::atomic<int> m_owed{kOwesNothing};
    std::atomic<int64_t> m_owedSinceMs{0};
    std::atomic<bool> m_onLoginServer{false};
    double m_lastByteAt = 0.0;    // the last byte read
    double m_stepAt = 0.0;        // the last owed message (not any frame) that came
    double m_partialSince = 0.0;  // the first incomplete frame has been pending since
    double m_waitSince = 0.0;     // the wait command was set
    bool m_backlog = false;       // complete frames in m_pending wait for the next frame

    std::vector<char> m_pending;      // received, not yet handled
    std::vector<char> m_spare;        // reused when a compressed frame is replaced by its frames
    size_t m_pendingInflated = 0;     // bytes at the front of m_pending that came out of inflation
    std::vector<char> m_recvScratch;  // an unscrambled copy of one received frame
    std::vector<char> m_sendScratch;  // the scrambled copy of one sent frame (send lock)
    std::vector<char> m_inflated;     // output of one compressed frame

    std::string m_key;
    std::vector<char> m_keyPattern;  // the key repeated, a multiple of its length, from a 64-byte line
    int m_keyHeld = 0;               // vectors of 32 bytes in which the key repeats whole (at most 8), or 0
    std::string m_host;
    int m_port = 0;
    std::mutex m_sendLock;
};

#define g_Net (Net::instance())

// Hands one message (16-bit id, then the body) to the dispatch: the eight module dispatchers,
// or the wait queue while a wait is set (at most Net::kWaitQueueBytes of messages).
void DoMessage(char* message, int length);
// The same with the id apart from the body.
void DoMessageBody(int id, const char* body, int bodyLength);
// Empties the wait queue (a new connection does).
void clearMessageWaitQueue();
// The bytes of the messages the wait queue holds (ids and bodies).
size_t heldMessageBytes();

extern bool g_bFirstConnectLSToSendedMachineInfo;
// Called after the first successful connect while the flag above is clear; does nothing.
void OnFirstConnectLSToSendedMachineInfo();
