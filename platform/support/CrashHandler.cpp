#include "support/CrashHandler.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

namespace support {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
constexpr std::size_t kAltStackSize = 64 * 1024;
constexpr int kMaxFrames = 64;

std::mutex g_installMutex;           // guards the handler stack and the saved actions
std::vector<CrashHandler*> g_stack;  // installed handlers, newest last
std::atomic<CrashHandler*> g_active{nullptr};
struct sigaction g_previous[kSignalCount];  // dispositions before the first handler
std::atomic<bool> g_handling{false};
std::atomic<bool> g_dumpWritten{false};

// HotSpot's hook for applications that install their own signal handlers.
using JvmSignalHook = int (*)(int, siginfo_t*, void*, int);
std::atomic<JvmSignalHook> g_jvmHook{nullptr};

// Threads inside the JVM's hook. HotSpot offers a signal it does not own to the handler that
// was there before its own, which may be this one: that call goes on to the dump instead of
// back into the hook.
constexpr int kHookSlots = 32;
std::atomic<long> g_inHook[kHookSlots];

int enterHook(long tid) {
    for (int i = 0; i < kHookSlots; ++i) {
        long expected = 0;
        if (g_inHook[i].compare_exchange_strong(expected, tid)) return i;
    }
    return -1;
}

// The thread whose fault was dumped when the JVM offered it back, so that the outer call,
// whatever the hook answers, does not write it twice.
std::atomic<long> g_dumpedInHook{0};

bool inHook(long tid) {
    for (const auto& slot : g_inHook)
        if (slot.load() == tid) return true;
    return false;
}

int signalIndex(int sig) {
    for (int i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == sig) return i;
    return -1;
}

const char* signalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGABRT:
            return "SIGABRT";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        default:
            return "?";
    }
}

// Async-signal-safe output into a fixed buffer, flushed with write(2).
class Writer {
public:
    explicit Writer(int fd) : m_fd(fd) {}
    ~Writer() { flush(); }
    bool ok() const { return m_ok; }

    Writer& str(const char* s) {
        while (*s) put(*s++);
        return *this;
    }
    Writer& dec(long long v) {
        char tmp[24];
        int n = 0;
        unsigned long long u =
            v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        do {
            tmp[n++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u);
        if (v < 0) put('-');
        while (n) put(tmp[--n]);
        return *this;
    }
    Writer& hex(unsigned long long v) {
        static const char digits[] = "0123456789abcdef";
        put('0').put('x');
        for (int shift = 60; shift >= 0; shift -= 4) put(digits[(v >> shift) & 0xf]);
        return *this;
    }
    Writer& reg(const char* name, unsigned long long v) { return str(name).put(' ').hex(v).put('\n'); }
    Writer& put(char c) {
        if (m_len == sizeof m_buf) flush();
        m_buf[m_len++] = c;
        return *this;
    }
    void flush() {
        std::size_t off = 0;
        while (off < m_len) {
            ssize_t w = ::write(m_fd, m_buf + off, m_len - off);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                m_ok = false;
                break;
            }
            off += static_cast<std::size_t>(w);
        }
        m_len = 0;
    }

private:
    int m_fd;
    char m_buf[512];
    std::size_t m_len = 0;
    bool m_ok = true;
};

void writeRegisters(Writer& w, const ucontext_t* uc) {
    if (!uc) return;
#if defined(__x86_64__)
    static const char* const names[] = {"r8",  "r9",  "r10", "r11", "r12", "r13", "r14", "r15", "rdi",
                                        "rsi", "rbp", "rbx", "rdx", "rax", "rcx", "rsp", "rip", "eflags"};
    for (int i = 0; i <= REG_EFL; ++i)
        w.reg(names[i], static_cast<unsigned long long>(uc->uc_mcontext.gregs[i]));
#elif defined(__aarch64__)
    char name[4] = {'x', 0, 0, 0};
    for (int i = 0; i < 31; ++i) {
        name[1] = static_cast<char>(i < 10 ? '0' + i : '0' + i / 10);
        name[2] = static_cast<char>(i < 10 ? 0 : '0' + i % 10);
        w.reg(name, uc->uc_mcontext.regs[i]);
    }
    w.reg("sp", uc->uc_mcontext.sp).reg("pc", uc->uc_mcontext.pc).reg("pstate", uc->uc_mcontext.pstate);
#else
    (void)w;
#endif
}

void onSignal(int sig, siginfo_t* info, void* uc) {
    const int savedErrno = errno;
    const long tid = static_cast<long>(syscall(SYS_gettid));
    const bool offeredBack = inHook(tid);
    // Faults the JVM raises on purpose are its own business. A signal that was sent (kill,
    // raise, abort) is never one of those: it is dumped here, not reported and aborted by it.
    const bool sent = !info || info->si_code <= 0;
    JvmSignalHook hook = g_jvmHook.load();
    if (hook && !offeredBack && !sent) {
        const int slot = enterHook(tid);
        const int handled = hook(sig, info, uc, 0);
        if (slot >= 0) g_inHook[slot].store(0);
        long dumped = tid;
        if (handled || g_dumpedInHook.compare_exchange_strong(dumped, 0)) {
            errno = savedErrno;
            return;
        }
    }
    // One crashing thread at a time; the others wait until it has decided the process' fate.
    while (g_handling.exchange(true)) {
        struct timespec ts = {0, 10 * 1000 * 1000};
        nanosleep(&ts, nullptr);
    }
    CrashHandler* h = g_active.load();
    // One dump per crash: the signals that follow the first (the JVM's report ending in abort,
    // a fault re-raised) must not write over it.
    const bool dumped = g_dumpWritten.exchange(true);
    bool defaultHandling = h && !dumped ? h->handleSignal(sig, info, uc) : true;
    // Offered back by the JVM, the previous action is the JVM's own, which would offer it again.
    if (offeredBack) {
        defaultHandling = true;
        g_dumpedInHook.store(tid);
    }

    int idx = signalIndex(sig);
    if (defaultHandling || idx < 0) {
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        sigemptyset(&dfl.sa_mask);
        sigaction(sig, &dfl, nullptr);
    } else {
        sigaction(sig, &g_previous[idx], nullptr);
    }
    g_handling.store(false);
    // A fault repeats when we return; a sent signal (abort, kill, raise) must be sent again.
    // It stays blocked until this handler returns, then meets the new disposition.
    if (!info || info->si_code <= 0 || sig == SIGABRT)
        syscall(SYS_tgkill, getpid(), static_cast<pid_t>(syscall(SYS_gettid)), sig);
    errno = savedErrno;
}

void ensureAltStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE) &&
        current.ss_size >= kAltStackSize)
        return;
    void* mem = mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mem == MAP_FAILED) return;
    stack_t ss{};
    ss.ss_sp = mem;
    ss.ss_size = kAltStackSize;
    ss.ss_flags = 0;
    if (sigaltstack(&ss, nullptr) != 0) munmap(mem, kAltStackSize);
    // Otherwise the stack stays for the life of the thread.
}

JvmSignalHook findJvmHook() {
    if (void* sym = dlsym(RTLD_DEFAULT, "JVM_handle_linux_signal"))
        return reinterpret_cast<JvmSignalHook>(sym);
    if (void* lib = dlopen("libjvm.so", RTLD_LAZY | RTLD_NOLOAD)) {
        void* sym = dlsym(lib, "JVM_handle_linux_signal");
        dlclose(lib);
        return reinterpret_cast<JvmSignalHook>(sym);
    }
    return nullptr;
}

bool copyText(char* dst, std::size_t cap, const std::string& a, const char* b = "", const char* c = "") {
    std::size_t la = a.size(), lb = std::strlen(b), lc = std::strlen(c);
    if (la + lb + lc + 1 > cap) return false;
    std::memcpy(dst, a.data(), la);
    std::memcpy(dst + la, b, lb);
    std::memcpy(dst + la + lb, c, lc);
    dst[la + lb + lc] = 0;
    return true;
}

}  // namespace

CrashHandler::CrashHandler(const std::string& directory, const std::string& name, DumpCallback callback,
                           void* context)
    : m_callback(callback), m_context(context) {
    if (directory.empty() || name.empty()) return;
    std::string dir = directory;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (!copyText(m_descriptor.m_directory, sizeof m_descriptor.m_directory, dir)) return;
    if (!copyText(m_descriptor.m_path, sizeof m_descriptor.m_path, dir + "/" + name, ".dmp")) return;

    // backtrace() loads its unwinder on first use, which allocates: do it now, not while crashing.
    void* warm[2];
    backtrace(warm, 2);

    std::lock_guard<std::mutex> lock(g_installMutex);
    g_jvmHook.store(findJvmHook());
    ensureAltStack();
    if (g_stack.empty()) {
        for (int i = 0; i < kSignalCount; ++i) {
            struct sigaction sa {};
            sa.sa_sigaction = onSignal;
            sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
            sigemptyset(&sa.sa_mask);
            sigaction(kSignals[i], &sa, &g_previous[i]);
        }
    }
    g_stack.push_back(this);
    g_active.store(this);
    m_installed = true;
}

CrashHandler::~CrashHandler() {
    if (!m_installed) return;
    std::lock_guard<std::mutex> lock(g_installMutex);
    for (auto it = g_stack.begin(); it != g_stack.end(); ++it) {
        if (*it == this) {
            g_stack.erase(it);
            break;
        }
    }
    g_active.store(g_stack.empty() ? nullptr : g_stack.back());
    if (g_stack.empty()) {
        for (int i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
    }
}

bool CrashHandler::handleSignal(int sig, void* infoPtr, void* ucontext) {
    auto* info = static_cast<siginfo_t*>(infoPtr);
    bool succeeded = false;
    int fd = ::open(m_descriptor.m_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        Writer w(fd);
        w.str("TOLVANE CRASH DUMP 1\n");
        w.str("signal ").dec(sig).put(' ').str(signalName(sig)).put('\n');
        w.str("code ").dec(info ? info->si_code : 0).put('\n');
        w.str("address ").hex(info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0).put('\n');
        w.str("pid ").dec(getpid()).put('\n');
        w.str("tid ").dec(static_cast<long long>(syscall(SYS_gettid))).put('\n');
        w.str("registers\n");
        writeRegisters(w, static_cast<const ucontext_t*>(ucontext));
        w.str("backtrace\n");
        w.flush();
        void* frames[kMaxFrames];
        int n = backtrace(frames, kMaxFrames);
        backtrace_symbols_fd(frames, n, fd);
        w.str("end\n");
        w.flush();
        succeeded = w.ok();
        if (::fsync(fd) != 0 && errno != EINVAL) succeeded = false;
        if (::close(fd) != 0) succeeded = false;
    }
    return m_callback ? m_callback(m_descriptor, m_context, succeeded) : true;
}

}  // namespace support
