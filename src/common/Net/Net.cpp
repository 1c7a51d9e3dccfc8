#include "common/Net/Net.h"

#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <thread>

#include "common/Net/NetEnv.h"
#include "protocol/Dispatch.h"
#include "protocol/LS2User.h"

bool g_bFirstConnectLSToSendedMachineInfo = false;

// The first connect to the login server sends nothing more.
void OnFirstConnectLSToSendedMachineInfo() {}

namespace {

int32_t read32(const char* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

uint16_t read16(const char* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// The messages handled before the first look at the clock for the frame's share. While the
// share's end is far at the pace seen, the looks grow apart, up to kLongestLook messages.
constexpr int kFirstLook = 32;
constexpr int kLongestLook = 256;

// The key is repeated into a pattern of about this size, so a frame is XORed in long runs.
constexpr size_t kPatternTarget = 4096;

// t = s ^ p over n bytes (the receive path unscrambles every game-server frame); t may be s.
// p is the key repeated from its first byte. When the key's repeat and the vector width meet
// within `held` vectors (1 to 8: a key of 16, 20 or 24 bytes repeats whole in 1, 5 or 3), the
// pattern stays in registers and only the source is loaded, as a copy does; the rest, and
// other keys, take 128 bytes a step with the pattern loaded too. On x86-64 an AVX2 copy is
// picked at load time where the CPU has it. ThreadSanitizer is not up yet when the loader runs
// the clone resolver, so its builds take the one plain copy.
#if defined(__SANITIZE_THREAD__)
#define TOLVANE_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TOLVANE_THREAD_SANITIZER 1
#endif
#endif
typedef unsigned char v32 __attribute__((vector_size(32)));

// The bytes done with the pattern of V vectors in registers, at least 128 a step.
template <int V>
__attribute__((always_inline)) inline size_t xorHeld(const char* s, const char* p, char* t, size_t n) {
    constexpr int kRounds = V >= 4 ? 1 : (4 + V - 1) / V;
    constexpr size_t kStep = 32 * V * kRounds;
    // Unrolled, so that q lives in registers (a loop here kept it on the stack).
    v32 q[V];
#pragma GCC unroll 8
    for (int j = 0; j < V; ++j) {
        v32 x;
        std::memcpy(&x, p + 32 * j, 32);
        q[j] = x;
    }
    size_t i = 0;
    for (; i + kStep <= n; i += kStep) {
#pragma GCC unroll 8
        for (int r = 0; r < kRounds; ++r) {
#pragma GCC unroll 8
            for (int j = 0; j < V; ++j) {
                const size_t at = i + 32 * (static_cast<size_t>(r) * V + j);
                v32 a;
                std::memcpy(&a, s + at, 32);
                a ^= q[j];
                std::memcpy(t + at, &a, 32);
            }
        }
    }
    return i;
}

#if defined(__x86_64__) && defined(__ELF__) && !defined(TOLVANE_THREAD_SANITIZER)
__attribute__((target_clones("avx2", "default")))
#endif
void xorRun(const char* s, const char* p, char* t, size_t n, int held) {
    size_t i = 0;
    switch (held) {
        case 1:
            i = xorHeld<1>(s, p, t, n);
            break;
        case 2:
            i = xorHeld<2>(s, p, t, n);
            break;
        case 3:
            i = xorHeld<3>(s, p, t, n);
            break;
        case 4:
            i = xorHeld<4>(s, p, t, n);
            break;
        case 5:
            i = xorHeld<5>(s, p, t, n);
            break;
        case 6:
            i = xorHeld<6>(s, p, t, n);
            break;
        case 7:
            i = xorHeld<7>(s, p, t, n);
            break;
        case 8:
            i = xorHeld<8>(s, p, t, n);
            break;
        default:
            break;
    }
    // Four vectors a step keep enough loads in flight that the XOR runs near copying speed.
    for (; i + 128 <= n; i += 128) {
        v32 a0, a1, a2, a3, b0, b1, b2, b3;
        std::memcpy(&a0, s + i, 32);
        std::memcpy(&a1, s + i + 32, 32);
        std::memcpy(&a2, s + i + 64, 32);
        std::memcpy(&a3, s + i + 96, 32);
        std::memcpy(&b0, p + i, 32);
        std::memcpy(&b1, p + i + 32, 32);
        std::memcpy(&b2, p + i + 64, 32);
        std::memcpy(&b3, p + i + 96, 32);
        a0 ^= b0;
        a1 ^= b1;
        a2 ^= b2;
        a3 ^= b3;
        std::memcpy(t + i, &a0, 32);
        std::memcpy(t + i + 32, &a1, 32);
        std::memcpy(t + i + 64, &a2, 32);
        std::memcpy(t + i + 96, &a3, 32);
    }
    for (; i + 32 <= n; i += 32) {
        v32 a, b;
        std::memcpy(&a, s + i, 32);
        std::memcpy(&b, p + i, 32);
        a ^= b;
        std::memcpy(t + i, &a, 32);
    }
    for (; i + 8 <= n; i += 8) {
        uint64_t a, b;
        std::memcpy(&a, s + i, 8);
        std::memcpy(&b, p + i, 8);
        a ^= b;
        std::memcpy(t + i, &a, 8);
    }
    for (; i < n; ++i) t[i] = static_cast<char>(s[i] ^ p[i]);
}

// The vectors in which a key of this length repeats whole, when they fit in registers; else 0.
int heldVectors(size_t keyLength) {
    if (keyLength == 0) return 0;
    const size_t period = std::lcm(keyLength, size_t{32});
    return period <= 32 * 8 ? static_cast<int>(period / 32) : 0;
}

// A received body's unscrambled copy goes this many bytes into a scratch buffer that is as
// much longer than a frame: about 3 KB past the source's place in its 4 KB page, on a 64-byte
// line. A copy that starts up to 2 KB past the source (the buffers' placement decides, and it
// differs between runs) has its loads wait on earlier stores that look like the same address
// to the CPU, and unscrambles at half speed; stores that straddle lines (frames start anywhere)
// cost as much again.
constexpr size_t kScratchSlack = 4096;
char* scratchFacing(char* base, const char* source) {
    const auto want = ((reinterpret_cast<uintptr_t>(source) + 3072) & (kScratchSlack - 1)) & ~uintptr_t{63};
    return base + ((want - (reinterpret_cast<uintptr_t>(base) & (kScratchSlack - 1))) & (kScratchSlack - 1));
}

// The key pattern starts on a 64-byte line inside its buffer, which holds this much more.
constexpr size_t kPatternSlack = 64;
const char* patternStart(const std::vector<char>& buffer) {
    return buffer.data() +
           ((kPatternSlack - (reinterpret_cast<uintptr_t>(buffer.data()) & (kPatternSlack - 1))) &
            (kPatternSlack - 1));
}

// zlib's Adler-32 of n bytes, continued from adler. The frames' checksums are taken over up to
// a megabyte of inflated bytes, so x86-64 sums 32 bytes a step where the CPU has AVX2.
#if defined(__x86_64__)
__attribute__((target("avx2"))) uint64_t sum32(__m256i v) {
    __m128i x = _mm_add_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    x = _mm_add_epi32(x, _mm_shuffle_epi32(x, 0x4e));
    x = _mm_add_epi32(x, _mm_shuffle_epi32(x, 0xb1));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(x));
}

__attribute__((target("avx2"))) uint32_t adler32Avx2(uint32_t adler, const unsigned char* p, size_t n) {
    constexpr uint32_t kMod = 65521;
    uint64_t s1 = adler & 0xffff, s2 = adler >> 16;
    const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17,
                                             16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    const __m256i ones = _mm256_set1_epi16(1);
    const __m256i zero = _mm256_setzero_si256();
    while (n >= 32) {
        // At most 173 steps between reductions, so no 32-bit lane can overflow.
        const size_t steps = std::min<size_t>(n / 32, 173);
        __m256i bytes = zero, before = zero, weighted = zero;
        for (size_t k = 0; k < steps; ++k) {
            const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            p += 32;
            before = _mm256_add_epi32(before, bytes);
            bytes = _mm256_add_epi32(bytes, _mm256_sad_epu8(d, zero));
            weighted = _mm256_add_epi32(weighted, _mm256_madd_epi16(_mm256_maddubs_epi16(d, weights), ones));
        }
        n -= steps * 32;
        s2 += 32 * steps * s1 + 32 * sum32(before) + sum32(weighted);
        s1 += sum32(bytes);
        s1 %= kMod;
        s2 %= kMod;
    }
    for (; n > 0; --n) {
        s1 += *p++;
        s2 += s1;
    }
    return static_cast<uint32_t>((s2 % kMod) << 16 | (s1 % kMod));
}
#endif

uint32_t frameAdler32(const unsigned char* p, size_t n) {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return adler32Avx2(1, p, n);
#endif
    return static_cast<uint32_t>(adler32(1, p, static_cast<uInt>(n)));
}

}  // namespace

Net& Net::instance() {
    static Net net;
    return net;
}

Net::Net() {
    m_socket.Create(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    m_GlobalMsgBuffer = new char[kBufferSize]();
    m_GlobalRecvMsgBuffer = new char[kBufferSize]();
    m_host = netenv::loginIP();
    m_port = netenv::loginPort();
}

Net::~Net() {
    delete[] m_GlobalMsgBuffer;
    delete[] m_GlobalRecvMsgBuffer;
}

// One raw inflate stream kept for every compressed frame, reset for each. The zlib wrapper (the
// two header bytes and the Adler-32 trailer) is checked here, the checksum 32 bytes a step.
struct Net::Inflater {
    z_stream stream{};
    bool ready = false;
    ~Inflater() {
        if (ready) inflateEnd(&stream);
    }
};

void Net::InflaterDelete::operator()(Inflater* inflater) const {
    delete inflater;
}

int Net::inflateFrame(const char* source, size_t size, unsigned long& outLen) {
    // What uncompress() answers for the same bytes: a bad or cut wrapper is a data error.
    const auto* in = reinterpret_cast<const unsigned char*>(source);
    if (size < 2) return Z_DATA_ERROR;
    const unsigned cmf = in[0], flg = in[1];
    if ((cmf * 256 + flg) % 31 != 0 || (cmf & 15) != Z_DEFLATED || (cmf >> 4) + 8 > 15 || (flg & 0x20))
        return Z_DATA_ERROR;
    if (!m_inflater) m_inflater.reset(new Inflater);
    z_stream& z = m_inflater->stream;
    if (!m_inflater->ready) {
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return Z_MEM_ERROR;
        m_inflater->ready = true;
    } else if (inflateReset(&z) != Z_OK) {
        return Z_STREAM_ERROR;
    }
    z.next_in = const_cast<Bytef*>(in + 2);
    z.avail_in = static_cast<uInt>(size - 2);
    z.next_out = reinterpret_cast<Bytef*>(m_inflated.data());
    z.avail_out = static_cast<uInt>(outLen);
    const int err = inflate(&z, Z_FINISH);
    outLen = z.total_out;
    if (err != Z_STREAM_END) return err == Z_BUF_ERROR && z.avail_out > 0 ? Z_DATA_ERROR : err;
    if (z.avail_in < 4) return Z_DATA_ERROR;
    const unsigned char* t = z.next_in;
    const uint32_t want = static_cast<uint32_t>(t[0]) << 24 | static_cast<uint32_t>(t[1]) << 16 |
                          static_cast<uint32_t>(t[2]) << 8 | static_cast<uint32_t>(t[3]);
    if (frameAdler32(reinterpret_cast<const unsigned char*>(m_inflated.data()), outLen) != want)
        return Z_DATA_ERROR;
    return Z_OK;
}

// One connect attempt on a thread of its own. The thread owns the descriptor until it has
// ended; the main thread takes it back in pollConnect, or, once the attempt is abandoned, the
// thread closes it itself. Abandoning wakes the thread through `wake`, so it lets the connect go
// at once instead of when the system gives up.
struct Net::Attempt {
    Attempt() : wake(::eventfd(0, EFD_CLOEXEC)) {}
    ~Attempt() {
        if (wake != -1) ::close(wake);
    }
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
    // Under mutex.
    void abandon() {
        abandoned = true;
        if (wake == -1) return;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
    }

    std::mutex mutex;
    bool finished = false;
    bool abandoned = false;
    bool ok = false;
    int fd = -1;
    const int wake;
    std::string host;
    int port = 0;
    double startedAt = 0.0;  // engine time
    sockaddr_in resolved{};  // filled as soon as the name is looked up (AF_UNSPEC until then)
};

void Net::prepareConnect(const std::string& host, int port) {
    // The address counts from now, so the send path sees the attempt's scrambling rule.
    std::lock_guard<std::mutex> lock(m_sendLock);
    m_host = host;
    m_port = port;
    // A socket still connected cannot connect again: the old connection goes first.
    if (m_connected) m_socket.Close();
    m_connected = false;
    m_owed.store(kOwesNothing, std::memory_order_relaxed);
    if (m_socket.IsSocketInvalid()) m_socket.Create(AF_INET, SOCK_STREAM, IPPROTO_TCP);
}

void Net::connected(const std::string& host, int port) {
    {
        std::lock_guard<std::mutex> lock(m_sendLock);
        m_sendCounter = 0;
        m_owed.store(kOwesNothing, std::memory_order_relaxed);
        m_onLoginServer.store(host == netenv::loginIP() && port == netenv::loginPort(),
                              std::memory_order_relaxed);
    }
    m_nNextRecvPackCount = 0;
    m_connected = true;
    m_frameSkip = 0;
    m_frameSkipped = false;
    m_waitCmd = -1;
    m_pending.clear();
    m_pendingInflated = 0;
    m_backlog = false;
    const double now = netenv::now();
    m_lastByteAt = m_stepAt = m_partialSince = now;
    ++m_connectSerial;  // a handler that connects anew ends the handling of the old bytes
    clearMessageWaitQueue();
    if (!g_bFirstConnectLSToSendedMachineInfo) {
        g_bFirstConnectLSToSendedMachineInfo = true;
        OnFirstConnectLSToSendedMachineInfo();
    }
}

bool Net::connect(const std::string& host, int port) {
    abandonAttempt();
    prepareConnect(host, port);
    // A port that does not fit 16 bits would reach some other port.
    if (port < 0 || port > 65535 || !m_socket.Connect(host.c_str(), static_cast<unsigned short>(port))) {
        m_connected = false;
        return false;
    }
    connected(host, port);
    return true;
}

void Net::beginConnect(const std::string& host, int port, ConnectDone done) {
    abandonAttempt();
    prepareConnect(host, port);
    auto attempt = std::make_shared<Attempt>();
    attempt->host = host;
    attempt->port = port;
    attempt->startedAt = netenv::now();
    {
        std::lock_guard<std::mutex> lock(m_sendLock);
        attempt->fd = m_socket;
        m_socket = -1;
    }
    m_attempt = attempt;
    m_connectDone = std::move(done);
    if (port < 0 || port > 65535) {
        attempt->finished = true;  // fails at the next update, as the blocking connect does at once
        return;
    }
    // The socket layer's connect, step by step, so that an attempt abandoned meanwhile logs no
    // more lines.
    std::thread([attempt] {
        NetSocket socket(attempt->fd);
        const char* host = attempt->host.c_str();
        sockaddr_in address{};
        const bool known = domainname2addr(host, attempt->port, &address) == 0;
        bool go = false;
        {
            std::lock_guard<std::mutex> lock(attempt->mutex);
            // Published now: a failure box after an attempt cut short shows the address too.
            if (known) attempt->resolved = address;
            go = known && !attempt->abandoned;
            if (go) netenv::info("connect ip:%s port:%d begin", host, attempt->port);
        }
        const bool ok = go && socket.ConnectAddress(address, attempt->wake);
        // A socket whose connect failed in the background refuses the next connect once
        // (ECONNABORTED): the next attempt gets a fresh one.
        if (go && !ok) {
            socket.Close();
            socket.Create(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        }
        std::lock_guard<std::mutex> lock(attempt->mutex);
        if (attempt->abandoned) {
            socket.Close();
            return;
        }
        if (known)
            netenv::info(ok ? "connect ip:%s port:%d succ" : "connect ip:%s port:%d error", host,
                         attempt->port);
        attempt->fd = socket;
        attempt->ok = ok;
        attempt->finished = true;
    }).detach();
}

void Net::pollConnect() {
    if (!m_attempt) return;
    const std::shared_ptr<Attempt> attempt = m_attempt;
    bool cutShort = false;
    {
        std::lock_guard<std::mutex> lock(attempt->mutex);
        if (!attempt->finished) {
            // A connect that the system leaves unanswered ends as a server that owes an answer
            // does: its thread closes the descriptor.
            if (netenv::now() - attempt->startedAt < kConnectSeconds) return;
            attempt->abandon();
            cutShort = true;
        }
        m_resolved = attempt->resolved;
    }
    m_attempt.reset();
    ConnectDone done = std::move(m_connectDone);
    m_connectDone = nullptr;
    m_resolvedHost = attempt->host;
    if (cutShort) {
        netenv::error("connect ip:%s port:%d no answer for %d s", attempt->host.c_str(), attempt->port,
                      static_cast<int>(kConnectSeconds));
    } else {
        // A failed attempt keeps its descriptor, and the next one goes on it.
        std::lock_guard<std::mutex> lock(m_sendLock);
        m_socket = attempt->fd;
    }
    const bool ok = !cutShort && attempt->ok;
    if (ok)
        connected(attempt->host, attempt->port);
    else
        m_connected = false;
    if (done) done(ok);
}

void Net::abandonAttempt() {
    if (!m_attempt) return;
    {
        std::lock_guard<std::mutex> lock(m_attempt->mutex);
        if (m_attempt->finished) {
            NetSocket(m_attempt->fd).Close();
        } else {
            m_attempt->abandon();
        }
    }
    m_attempt.reset();
    m_connectDone = nullptr;
}

void Net::closeSocket() {
    netenv::info("closeSocket");
    abandonAttempt();
    std::lock_guard<std::mutex> lock(m_sendLock);
    m_socket.Close();
    m_connected = false;
    m_owed.store(kOwesNothing, std::memory_order_relaxed);
}

void Net::expectAnswer(int id) {
    m_owedSinceMs.store(static_cast<int64_t>(netenv::now() * 1000.0), std::memory_order_relaxed);
    m_owed.store(id, std::memory_order_relaxed);
}

void Net::waitUntilReceived(int id) {
    m_waitCmd = id;
    if (id > 0) m_waitSince = netenv::now();
}

int Net::DnsParse(const char* name, char* out) {
    if (!name || !out) return 0;
    if (m_resolvedHost.empty() || m_resolvedHost != name) return NetSocket::DnsParse(name, out);
    if (m_resolved.sin_family != AF_INET) {
        netenv::error("DnsParse domain:%s =NULL", name);
        return 0;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(&m_resolved.sin_addr);
    snprintf(out, 16, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    return 1;
}

void Net::setEncryptKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_sendLock);
    m_key = key;
    rebuildKeyPattern();
    m_recvScrambling = scrambling();
}

void Net::rebuildKeyPattern() {
    m_keyPattern.clear();
    m_keyHeld = heldVectors(m_key.size());
    if (m_key.empty()) return;
    const size_t reps = (kPatternTarget + m_key.size() - 1) / m_key.size();
    m_keyPattern.resize(reps * m_key.size() + kPatternSlack);
    char* out = const_cast<char*>(patternStart(m_keyPattern));
    for (size_t i = 0; i < reps; ++i, out += m_key.size()) std::memcpy(out, m_key.data(), m_key.size());
}

bool Net::scrambling() const {
    if (m_key.empty()) return false;
    return m_port != netenv::loginPort() || m_host != netenv::loginIP();
}

void Net::DataEncrypt(const char* source, int size, char* target) {
    if (size <= 0) return;
    encrypt(source, size, target, scrambling());
}

void Net::encrypt(const char* source, int size, char* target, bool on) const {
    if (!on || size <= kHeaderSize) {
        if (target != source) std::memcpy(target, source, static_cast<size_t>(size));
        return;
    }
    std::memcpy(target, source, kHeaderSize);
    xorWithKey(source + kHeaderSize, static_cast<size_t>(size - kHeaderSize), target + kHeaderSize);
}

void Net::xorWithKey(const char* source, size_t n, char* target) const {
    if (m_keyPattern.size() <= kPatternSlack) {  // no key: nothing is scrambled
        if (target != source) std::memcpy(target, source, n);
        return;
    }
    const char* pat = patternStart(m_keyPattern);
    const size_t patLen = m_keyPattern.size() - kPatternSlack;
    for (size_t k = 0; k < n;) {
        const size_t run = std::min(patLen, n - k);
        xorRun(source + k, pat, target + k, run, m_keyHeld);
        k += run;
    }
}

void Net::sendData(char* frame, int size) {
    if (m_socket.IsSocketInvalid() || size < kHeaderSize || size > kBufferSize) return;
    uint16_t cmd = read16(frame + 4);
    if (cmd != kHeartBeatId) {
        cmd = static_cast<uint16_t>((cmd & 0x0FFF) | (m_sendCounter << 12));
        std::memcpy(frame + 4, &cmd, 2);
        m_sendCounter = (m_sendCounter + 1) & 15;
    }
    const char* out = frame;
    if (scrambling()) {
        if (m_sendScratch.size() < static_cast<size_t>(size)) m_sendScratch.resize(kBufferSize);
        encrypt(frame, size, m_sendScratch.data(), true);
        out = m_sendScratch.data();
    }
    // A failed write loses the frame and shows in the log only; a dead connection shows on the
    // receive side.
    m_socket.Send(out, size, 0);
    // From now an answer is owed: any frame of the game server, one of the login server's
    // answers on its connection.
    int none = kOwesNothing;
    const int64_t nowMs = static_cast<int64_t>(netenv::now() * 1000.0);
    if (m_owed.load(std::memory_order_relaxed) == kOwesNothing) {
        m_owedSinceMs.store(nowMs, std::memory_order_relaxed);
        m_owed.compare_exchange_strong(
            none, m_onLoginServer.load(std::memory_order_relaxed) ? kOwesLoginAnswer : kOwesAnyFrame,
            std::memory_order_relaxed);
    }
}

namespace {
bool isLoginAnswer(int id) {
    return id == pk::msgid::LS2U_LoginResult || id == pk::msgid::LS2U_GameServerList ||
           id == pk::msgid::LS2U_SelGameServerResult || id == pk::msgid::U2LS_Disconnection_Login_Result;
}
}  // namespace

void Net::payAnswer(int owed, int id) {
    if (owed == kOwesAnyFrame) {
        m_owed.compare_exchange_strong(owed, kOwesNothing, std::memory_order_relaxed);
        return;
    }
    if (owed != id && !(owed == kOwesLoginAnswer && isLoginAnswer(id))) return;
    // A step of the handshake: a wait that it leads to counts from here.
    m_stepAt = netenv::now();
    m_owed.compare_exchange_strong(owed, kOwesNothing, std::memory_order_relaxed);
}

bool Net::mayBePending(int owed) const {
    if (m_pending.empty()) return false;
    // Complete frames left for the next frame, a header not yet whole, or a compressed frame
    // (its inner ids are unknown) may hold it.
    if (owed == kOwesAnyFrame || m_backlog || m_pending.size() < static_cast<size_t>(kHeaderSize) ||
        read32(m_pending.data()) < 0)
        return true;
    const int id = read16(m_pending.data() + 4) & 0x0FFF;
    return owed == kOwesLoginAnswer ? isLoginAnswer(id) : id == owed;
}

void Net::checkBounds(double now) {
    const int owed = m_owed.load(std::memory_order_relaxed);
    if (owed != kOwesNothing) {
        double since = static_cast<double>(m_owedSinceMs.load(std::memory_order_relaxed)) / 1000.0;
        if (mayBePending(owed)) since = std::max(since, m_lastByteAt);
        if (now - since >= kAnswerSilenceSeconds) {
            netenv::error("recvData no answer for %d s", static_cast<int>(now - since));
            lostConnection();
            return;
        }
    }
    if (m_waitCmd > 0) {
        double since = std::max(m_waitSince, m_stepAt);
        if (mayBePending(m_waitCmd)) since = std::max(since, m_lastByteAt);
        if (now - since >= kAwaitedMessageSeconds) {
            netenv::error("recvData waited %d s for message %d", static_cast<int>(now - since), m_waitCmd);
            lostConnection();
            return;
        }
    }
    if (!m_pending.empty() && !m_backlog && now - m_partialSince >= kPartialFrameSeconds) {
        netenv::error("recvData frame incomplete for %d s pending:%d", static_cast<int>(now - m_partialSince),
                      static_cast<int>(m_pending.size()));
        lostConnection();
    }
}

void Net::waitQueueFull(int id) {
    netenv::error("DoMessage wait queue full: message %d would pass %d bytes waiting for message %d", id,
                  static_cast<int>(kWaitQueueBytes), m_waitCmd);
    if (m_connected) lostConnection();
}

void Net::lostConnection() {
    if (m_recvError) m_recvError();
    closeSocket();
    m_pending.clear();
    m_pendingInflated = 0;
    m_backlog = false;
    ++m_connectSerial;  // lost from inside a handler: the handling of the read ends
}

void Net::recvData() {
    // A descriptor that never connected (made at start, or kept by a failed connect) polls as
    // hung up: reading it would report a connection lost that never was.
    if (m_socket.IsSocketInvalid() || !m_connected) return;
    if (m_frameSkip > 0) {
        netenv::info("net skip count:%d", m_frameSkip);
        --m_frameSkip;
        m_frameSkipped = true;
        return;
    }
    const double start = netenv::now();
    const uint64_t serial = m_connectSerial;
    bool go = true;
    // Frames held back by a skip, or left by the last frame's share, come before new bytes.
    if (m_frameSkipped || m_backlog) {
        m_frameSkipped = false;
        go = dealData(nullptr, 0, start, true);
    }
    int read = 0;
    while (go && read < kRecvBytesPerFrame) {
        if (m_connectSerial != serial || m_socket.IsSocketInvalid() || !m_connected) return;
        const int len =
            m_socket.Recv(m_GlobalRecvMsgBuffer, std::min(kBufferSize, kRecvBytesPerFrame - read), 0);
        if (len == 0) break;
        if (len < 0) {
            netenv::error("recvData len < 0");
            lostConnection();
            return;
        }
        read += len;
        m_lastByteAt = start;
        go = dealData(m_GlobalRecvMsgBuffer, len, start, true);
    }
    if (m_connectSerial == serial && m_connected && !m_socket.IsSocketInvalid()) checkBounds(start);
}

bool Net::failStream() {
    closeSocket();
    if (m_recvError) m_recvError();
    m_pending.clear();
    m_pendingInflated = 0;
    return false;
}

void Net::handleFrame(const char* frame, int length) {
    // The header travels plain: only the body is unscrambled, into the scratch buffer.
    const char* body = frame + kHeaderSize;
    const int bodyLength = length - kHeaderSize;
    if (m_recvScrambling && bodyLength > 0) {
        if (m_recvScratch.size() < static_cast<size_t>(bodyLength) + kScratchSlack)
            m_recvScratch.resize(kBufferSize + kScratchSlack);
        char* target = scratchFacing(m_recvScratch.data(), body);
        xorWithKey(body, static_cast<size_t>(bodyLength), target);
        body = target;
    }
    const uint16_t cmd = read16(frame + 4);
    const int id = cmd & 0x0FFF;
    const int seq = cmd >> 12;
    if (seq != m_nNextRecvPackCount)
        netenv::error("nCmd:%d nRecvPackCount[%d] != m_nNextRecvPackCount[%d]", id, seq,
                      m_nNextRecvPackCount);
    m_nNextRecvPackCount = (m_nNextRecvPackCount + 1) & 15;
    // Straight to the dispatchers unless a wait holds messages back (DoMessageBody's choice,
    // without its look-up of the connection for every frame).
    noteAnswer(id);
    if (m_waitCmd > 0)
        DoMessageBody(id, body, bodyLength);
    else
        pk::dispatchToModules(id, body, bodyLength);
}

bool Net::DealData(const char* bytes, int count) {
    return dealData(bytes, count, 0.0, false);
}

bool Net::dealData(const char* bytes, int count, double shareStart, bool started) {
    const uint64_t serial = m_connectSerial;
    m_backlog = false;
    const bool wasEmpty = m_pending.empty();
    bool handled = false;
    int sinceLook = 0;
    int lookAt = kFirstLook;
    double lastLook = shareStart;
    // The login address of the settings is read once per call, not once per frame; a new key
    // (setEncryptKey) or connection (connect) counts at once.
    m_recvScrambling = scrambling();
    // Work straight on the caller's bytes when nothing is pending; copy only what is left.
    bool inPending = !m_pending.empty();
    if (inPending && bytes && count > 0) m_pending.insert(m_pending.end(), bytes, bytes + count);
    const char* data = inPending ? m_pending.data() : bytes;
    size_t size = inPending ? m_pending.size() : (bytes && count > 0 ? static_cast<size_t>(count) : 0);
    size_t inflatedEnd = inPending ? m_pendingInflated : 0;
    size_t pos = 0;
    bool result = true;

    while (size - pos >= static_cast<size_t>(kHeaderSize)) {
        int32_t len = read32(data + pos);
        const size_t remaining = size - pos;
        if (len < 0) {
            const int32_t clen = len & 0x7FFFFFFF;
            if (pos < inflatedEnd) {
                netenv::error("DealData nested compressed frame datalen:%d remainLen:%d", clen,
                              static_cast<int>(remaining));
                return failStream();
            }
            if (clen > kMaxCompressedLength || clen < kHeaderSize) {
                netenv::error("DealData datalen:%d < 0 remainLen:%d, DealData is Compressed!", clen,
                              static_cast<int>(remaining));
                return failStream();
            }
            if (remaining < static_cast<size_t>(clen)) break;
            if (m_inflated.empty()) m_inflated.resize(kBufferSize);
            uLongf outLen = kBufferSize;
            const int zr =
                inflateFrame(data + pos + kHeaderSize, static_cast<size_t>(clen - kHeaderSize), outLen);
            if (zr != Z_OK) {
                netenv::error("uncompress error:%d tempDatalen:%d compressing data failed!", zr, clen);
                return failStream();
            }
            if (remaining == static_cast<size_t>(clen)) {
                // Nothing follows it: its inner frames are handled where they were inflated, and
                // only what is left of them is copied out.
                m_pending.clear();
                inPending = false;
                data = m_inflated.data();
                size = outLen;
                pos = 0;
                inflatedEnd = outLen;
                continue;
            }
            // The compressed frame gives way to its inner frames, ahead of what follows it.
            m_spare.clear();
            m_spare.reserve(outLen + remaining - clen);
            m_spare.insert(m_spare.end(), m_inflated.data(), m_inflated.data() + outLen);
            m_spare.insert(m_spare.end(), data + pos + clen, data + size);
            m_pending.swap(m_spare);
            inPending = true;
            data = m_pending.data();
            size = m_pending.size();
            pos = 0;
            inflatedEnd = outLen;
            continue;
        }
        if (len < kHeaderSize || len > kBufferSize) {
            netenv::error("DealData bad frame length:%d remainLen:%d", len, static_cast<int>(remaining));
            return failStream();
        }
        if (remaining < static_cast<size_t>(len)) break;
        handleFrame(data + pos, len);
        // A handler that connected anew has dropped the old connection's bytes.
        if (m_connectSerial != serial) return false;
        pos += static_cast<size_t>(len);
        handled = true;
        if (m_frameSkip > 0) {
            result = false;
            break;
        }
        // The clock is read every few messages only: the frame's share ends there.
        if (++sinceLook == lookAt) {
            sinceLook = 0;
            const double now = netenv::now();
            if (!started) {
                // A call of its own (not a frame's receive): its share counts from here, and the
                // looks go on as a frame's do after its first.
                shareStart = now;
                started = true;
                lookAt *= 2;
            } else if (now - shareStart >= kRecvSecondsPerFrame) {
                if (size - pos >= static_cast<size_t>(kHeaderSize)) {
                    m_backlog = true;
                    result = false;
                    break;
                }
            } else if (lookAt < kLongestLook &&
                       4 * (now - lastLook) <= kRecvSecondsPerFrame - (now - shareStart)) {
                // Twice as many messages at this pace still end well within the share.
                lookAt *= 2;
            }
            lastLook = now;
        }
    }
    // A frame left incomplete (or held) is pending from now.
    if ((handled || wasEmpty) && pos < size) m_partialSince = started ? shareStart : netenv::now();

    if (inPending) {
        m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(pos));
    } else if (pos < size) {
        m_pending.assign(data + pos, data + size);
    }
    m_pendingInflated = inflatedEnd > pos ? inflatedEnd - pos : 0;
    return result;
}

void pk::OnLS2U_EncryptKey(pk::LS2U_EncryptKey* msg) {
    g_Net.setEncryptKey(msg->key);
}
