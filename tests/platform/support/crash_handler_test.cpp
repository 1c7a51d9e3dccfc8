// The handler is exercised in forked children that crash on purpose; the parent reads the
// dump and the marker the callback leaves, and how the child ended.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "support/CrashHandler.h"
#include "support/TempDir.h"

using support::CrashHandler;
using testsupport::readFile;
using testsupport::TempDir;

// Stand-in for the hook a HotSpot JVM exports: it claims faults on its own page (as a JVM
// does with its safepoint poll page), makes the page usable and lets the code go on.
namespace {
// Set only inside the child of the JVM test. It stays null in the parent and in the other
// children, where the hook therefore declines every fault.
void* g_jvmPage = nullptr;
}
// C linkage and default visibility keep the symbol under its plain name for a lookup at run time.
// Returning 1 claims the signal, 0 leaves it to the crash handler.
extern "C" __attribute__((visibility("default"))) int JVM_handle_linux_signal(int sig, siginfo_t* info, void*,
                                                                              int) {
    // Only the exact start of the page matches, which is where the test writes.
    if (sig != SIGSEGV || !g_jvmPage || info->si_addr != g_jvmPage) return 0;
    // Once the handler returns, the faulting store is executed again; without write access it
    // would fault again at once.
    mprotect(g_jvmPage, 4096, PROT_READ | PROT_WRITE);
    return 1;
}

namespace {

enum class Crash { Segv, Abort, Bus, Fpe, Ill };

// Plain arrays and values, so the callback can use it inside a signal handler without allocating.
// The child works on its forked copy, which is why results come back through a file rather than
// through this struct.
struct Marker {
    char path[512];
    char tag;
    bool result;  // what the callback answers
};

// Runs in the crashing process, so it keeps to open, write, close and strlen. The file holds the
// tag, 1 or 0 for success, a newline and the dump's path with no newline after it, for example
// "A1" and then the path. O_TRUNC means that a later call replaces an earlier one's record.
bool markCallback(const CrashHandler::Descriptor& d, void* context, bool succeeded) {
    auto* m = static_cast<Marker*>(context);
    int fd = ::open(m->path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        char line[3] = {m->tag, succeeded ? '1' : '0', '\n'};
        (void)!::write(fd, line, sizeof line);
        (void)!::write(fd, d.path(), std::strlen(d.path()));
        ::close(fd);
    }
    // True lets the signal end the process; false passes it to the handler that was installed
    // before.
    return m->result;
}

// _exit may be called from a signal handler, and 42 differs from the codes 3 to 6 that the
// children use for their own failures.
void exitFortyTwo(int) {
    _exit(42);
}

// Crashes the calling process; for a fault, first reports the faulting address on fd.
[[noreturn]] void crashNow(Crash c, int addressFd) {
    switch (c) {
        case Crash::Segv: {
            // A page without access gives a fault at a known, non-null address. The address has to
            // be sent before the store, because nothing after the store is expected to run.
            void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            unsigned long long a = reinterpret_cast<unsigned long long>(page);
            (void)!::write(addressFd, &a, sizeof a);
            *static_cast<volatile int*>(page) = 1;
            break;
        }
        case Crash::Abort:
            std::abort();
        // This signal and the two below are raised by hand, so there is no fault address to report
        // and the parent reads 0.
        case Crash::Bus:
            raise(SIGBUS);
            break;
        case Crash::Fpe:
            raise(SIGFPE);
            break;
        case Crash::Ill:
            raise(SIGILL);
            break;
    }
    _exit(3);  // the signal did not end the process
}

int signalOf(Crash c) {
    switch (c) {
        case Crash::Segv:
            return SIGSEGV;
        case Crash::Abort:
            return SIGABRT;
        case Crash::Bus:
            return SIGBUS;
        case Crash::Fpe:
            return SIGFPE;
        case Crash::Ill:
            return SIGILL;
    }
    return 0;
}

// Holds the raw waitpid status, to be taken apart with the WIF macros. The address is 0 when the
// child sent none.
struct Outcome {
    int status = 0;
    unsigned long long faultAddress = 0;
};

// Runs body in a child; returns its wait status and the reported fault address.
template <typename F>
Outcome inChild(F body) {
    // Created before the fork so that both processes share it: the child writes to fds[1] and the
    // parent reads from fds[0].
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        ::close(fds[0]);
        body(fds[1]);
        // Leaves without returning, or the child would carry on with the parent's tests. Code 4
        // means that the body came back without ending the process.
        _exit(4);
    }
    ::close(fds[1]);
    Outcome o;
    // The parent has closed its own write end by now, so a child that dies without writing gives
    // end of file here instead of blocking the read forever.
    if (::read(fds[0], &o.faultAddress, sizeof o.faultAddress) != sizeof o.faultAddress) o.faultAddress = 0;
    ::close(fds[0]);
    EXPECT_EQ(waitpid(pid, &o.status, 0), pid);
    return o;
}

// Keeps blank lines and gives an empty vector for empty text, so callers check the size before
// indexing.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Pads to 16 digits to match the dump's notation: 0x1000 becomes 0x0000000000001000.
std::string hex16(unsigned long long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%016llx", v);
    return buf;
}

Marker makeMarker(const std::string& path, char tag, bool result) {
    Marker m{};
    // Cuts a path longer than 511 characters but still terminates it.
    std::snprintf(m.path, sizeof m.path, "%s", path.c_str());
    m.tag = tag;
    m.result = result;
    return m;
}

// Each case crashes a child of its own, then checks how the child ended, the callback's marker and
// finally the dump's layout.
TEST(CrashHandler, WritesDumpAndCallbackDecidesWhatFollows) {
    struct Case {
        Crash crash;
        bool callbackResult;
    } cases[] = {{Crash::Segv, true}, {Crash::Segv, false}, {Crash::Abort, true}, {Crash::Abort, false},
                 {Crash::Bus, true},  {Crash::Fpe, false},  {Crash::Ill, true}};
    for (const auto& c : cases) {
        TempDir tmp;
        const int sig = signalOf(c.crash);
        SCOPED_TRACE(testing::Message() << "signal " << sig << " callback " << c.callbackResult);
        Marker m = makeMarker(tmp.file("marker"), 'A', c.callbackResult);
        Outcome o = inChild([&](int fd) {
            // A handler that was there before: it gets the signal when the callback says false.
            signal(sig, exitFortyTwo);
            // The directory ends in a slash here and has none in other tests; the marker
            // comparison below expects the same form of path for both.
            CrashHandler h(tmp.path() + "/", "abc_20150307090502_v12_109", markCallback, &m);
            if (!h.isInstalled()) _exit(5);
            crashNow(c.crash, fd);
        });
        if (c.callbackResult) {
            // The child dies by the signal itself even though exitFortyTwo was installed, so a
            // true answer bypasses the earlier handler.
            ASSERT_TRUE(WIFSIGNALED(o.status)) << o.status;
            EXPECT_EQ(WTERMSIG(o.status), sig);
        } else {
            ASSERT_TRUE(WIFEXITED(o.status)) << o.status;
            EXPECT_EQ(WEXITSTATUS(o.status), 42);
        }

        const std::string dump = tmp.file("abc_20150307090502_v12_109.dmp");
        EXPECT_EQ(readFile(tmp.file("marker")), "A1\n" + dump);
        struct stat st {};
        ASSERT_EQ(stat(dump.c_str(), &st), 0);
        // Only the owner may read or write the dump; the mask drops the file type bits.
        EXPECT_EQ(st.st_mode & 0777, 0600u);

        auto l = lines(readFile(dump));
        // Fatal, because the fixed indexes up to l[6] below rely on it.
        ASSERT_GE(l.size(), 9u);
        EXPECT_EQ(l[0], "TOLVANE CRASH DUMP 1");
        // rfind with position 0 is a prefix test: the signal's number is checked in full, its name
        // only as far as "SIG".
        EXPECT_EQ(l[1].rfind("signal " + std::to_string(sig) + " SIG", 0), 0u) << l[1];
        if (c.crash == Crash::Segv) {
            EXPECT_EQ(l[3], "address " + hex16(o.faultAddress));
        }
        EXPECT_EQ(l[6], "registers");
        auto bt = std::find(l.begin(), l.end(), "backtrace");
        ASSERT_NE(bt, l.end());
#if defined(__x86_64__)
        // The search stops at the backtrace heading, so the register has to be listed before it.
        EXPECT_NE(std::find_if(l.begin(), bt, [](const std::string& s) { return s.rfind("rip 0x", 0) == 0; }),
                  bt);
#endif
        // The count includes the "backtrace" heading and the closing "end", so 4 lines leave at
        // least two between them.
        EXPECT_GE(l.end() - bt, 4) << "too few frames";
        EXPECT_EQ(l.back(), "end");
    }
}

// The callback is still called when no dump can be written: it gets 0 for success and the path
// that was attempted.
TEST(CrashHandler, UnwritableDirectoryReportsFailure) {
    TempDir tmp;
    Marker m = makeMarker(tmp.file("marker"), 'A', true);
    Outcome o = inChild([&](int fd) {
        CrashHandler h(tmp.path() + "/missing", "d", markCallback, &m);
        crashNow(Crash::Segv, fd);
    });
    EXPECT_TRUE(WIFSIGNALED(o.status) && WTERMSIG(o.status) == SIGSEGV);
    EXPECT_EQ(readFile(tmp.file("marker")), "A0\n" + tmp.path() + "/missing/d.dmp");
}

TEST(CrashHandler, LaterInstallReplacesEarlierOne) {
    TempDir tmp;
    Marker first = makeMarker(tmp.file("marker"), 'F', true);
    // Both markers name the same file, so the tag tells which handler's callback ran.
    Marker second = makeMarker(tmp.file("marker"), 'S', true);
    // The newest handler writes the dump.
    inChild([&](int fd) {
        CrashHandler a(tmp.path(), "first", markCallback, &first);
        CrashHandler b(tmp.path(), "second", markCallback, &second);
        crashNow(Crash::Abort, fd);
    });
    EXPECT_EQ(readFile(tmp.file("marker")), "S1\n" + tmp.file("second.dmp"));
    EXPECT_FALSE(readFile(tmp.file("second.dmp")).empty());
    EXPECT_TRUE(readFile(tmp.file("first.dmp")).empty());

    // Once it is gone, the earlier one is active again; once all are gone, nothing is written.
    Outcome o = inChild([&](int fd) {
        // This handler outlives the inner one, whose scope closes before the crash, and has to
        // take over again.
        CrashHandler a(tmp.path(), "first", markCallback, &first);
        { CrashHandler b(tmp.path(), "third", markCallback, &second); }
        crashNow(Crash::Segv, fd);
    });
    EXPECT_TRUE(WIFSIGNALED(o.status) && WTERMSIG(o.status) == SIGSEGV);
    EXPECT_EQ(readFile(tmp.file("marker")), "F1\n" + tmp.file("first.dmp"));
    EXPECT_TRUE(readFile(tmp.file("third.dmp")).empty());

    o = inChild([&](int fd) {
        // Installed before the handler, so exit code 42 shows that the destructor put the earlier
        // disposition back.
        signal(SIGSEGV, exitFortyTwo);
        { CrashHandler a(tmp.path(), "gone", markCallback, &first); }
        crashNow(Crash::Segv, fd);
    });
    EXPECT_TRUE(WIFEXITED(o.status) && WEXITSTATUS(o.status) == 42);
    EXPECT_TRUE(readFile(tmp.file("gone.dmp")).empty());
}

TEST(CrashHandler, FaultsTheJvmClaimsLeaveNoDump) {
    TempDir tmp;
    Marker m = makeMarker(tmp.file("marker"), 'J', true);
    Outcome o = inChild([&](int fd) {
        // Mapped in the child before the handler is installed; the first store to it faults and
        // the hook claims that fault.
        g_jvmPage = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        CrashHandler h(tmp.path(), "jvm", markCallback, &m);
        *static_cast<volatile int*>(g_jvmPage) = 1;  // claimed: execution goes on
        // Reached only if execution resumed after the claimed fault; a dump that exists already
        // would mean it was treated as a crash.
        if (::access(tmp.file("jvm.dmp").c_str(), F_OK) == 0) _exit(6);
        // crashNow maps a second page while the first is still mapped, so the addresses differ and
        // the hook declines.
        crashNow(Crash::Segv, fd);  // not the JVM's: a dump
    });
    EXPECT_TRUE(WIFSIGNALED(o.status) && WTERMSIG(o.status) == SIGSEGV) << o.status;
    EXPECT_EQ(readFile(tmp.file("marker")), "J1\n" + tmp.file("jvm.dmp"));
    auto l = lines(readFile(tmp.file("jvm.dmp")));
    ASSERT_GE(l.size(), 4u);
    // The address is that of the second fault, the one the child reported.
    EXPECT_EQ(l[3], "address " + hex16(o.faultAddress));
}

TEST(CrashHandler, NothingInstalledWithoutDirectoryOrName) {
    CrashHandler a("", "name", markCallback, nullptr);
    CrashHandler b("/tmp", "", markCallback, nullptr);
    // Refused for its length alone, as both the directory and the name are non-empty.
    CrashHandler c(std::string(2000, 'd'), "n", markCallback, nullptr);
    EXPECT_FALSE(a.isInstalled());
    EXPECT_FALSE(b.isInstalled());
    EXPECT_FALSE(c.isInstalled());
}

}  // namespace
