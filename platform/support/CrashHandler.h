#pragma once
// In-process crash handler: on a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) it
// writes a dump file <directory>/<name>.dmp, then calls the dump-written callback. The
// callback's result decides what follows: true lets the default handling go on (the process
// dies of the signal), false hands the signal to whatever handler was installed before the
// first crash handler. The dump format is described in docs/files-and-settings.md.
//
// The handler runs on an alternate signal stack (set up for the installing thread) and does
// only async-signal-safe work: the dump path is built at installation.
//
// Handlers stack: constructing one makes it the active handler, destroying it makes the
// previous one active again, and destroying the last one restores the signal dispositions
// found before the first. In a process that hosts a HotSpot JVM, faults that the JVM uses
// itself (safepoint polls, implicit null checks) are offered to the JVM first through its
// public JVM_handle_linux_signal hook and never produce a dump.

#include <string>

namespace support {

class CrashHandler {
public:
    // Where the dump goes; both texts stay valid while the handler lives.
    class Descriptor {
    public:
        const char* directory() const { return m_directory; }
        const char* path() const { return m_path; }

    private:
        friend class CrashHandler;
        char m_directory[1024] = {0};
        char m_path[1280] = {0};
    };

    // Called after a dump attempt, inside the signal handler: only async-signal-safe work.
    using DumpCallback = bool (*)(const Descriptor& descriptor, void* context, bool succeeded);

    CrashHandler(const std::string& directory, const std::string& name, DumpCallback callback, void* context);
    ~CrashHandler();
    CrashHandler(const CrashHandler&) = delete;
    CrashHandler& operator=(const CrashHandler&) = delete;

    // False when the directory or name was empty or the path too long: nothing was installed.
    bool isInstalled() const { return m_installed; }
    const Descriptor& descriptor() const { return m_descriptor; }

    // Runs the dump and the callback for a signal (the signal handler's work). Public so the
    // handler can reach it; not for general use.
    bool handleSignal(int sig, void* info, void* ucontext);

private:
    Descriptor m_descriptor;
    DumpCallback m_callback;
    void* m_context;
    bool m_installed = false;
};

}  // namespace support
