#pragma once
// The run's log file and the Android system log.
//
// One file per run, "<external storage>/zorawen<channel suffix>/zorawen_log.txt", started anew
// at every createLogFile(). Each line is "[<level>]\t[<local time>]\t<text>\n", flushed at once.
// Lines may come from any thread. Nothing secret (passwords, tokens, keys, session texts)
// may be handed to the log: the file lies on shared storage. That is the callers' duty.
//
// The file never grows past sizeLimit(): the earlier lines then move to "zorawen_log.txt.old"
// (one such file; the run before this one is kept there too until then), so a flood of lines
// cannot fill the storage. A log that cannot be created or written is said once on the
// system log; the earlier file is only moved aside once the new one has taken its first line.

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

class Log {
public:
    // The single instance, built on first use and kept to process end.
    static Log* GetInstance();

    // Asks the Java side for the platform id, decides the channel suffix and opens (truncates)
    // the log file. 1 when the file is open, 0 otherwise (no storage path, missing directory).
    int createLogFile();
    // Appends the closing banner and closes the file; returns 1.
    int closeLogFile();
    // Flushes the open file, if any; returns 1.
    int flushLog();

    // printf-style; one line of level "I" or "E". Dropped while no file is open.
    void info_out(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void error_out(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // Debug output is off: writes nothing.
    void debug_out(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // An error line that outside input can repeat without end (one per received message): of
    // each kind the first line of every second is written, the rest of that second is counted
    // and said in one line "<kind>: <n> more like this in the last second".
    void error_limited(const char* kind, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
    // Writes one line with the text as it is (not a format).
    void write_logfile(const char* level, const char* text);

    // Writes "<text> ; time: <seconds>" to the system log at error priority, under the
    // engine's debug tag or under the given tag. The text is a finished text, never a format;
    // further arguments are ignored.
    static void PrintAndroidErrorLog(const char* text, ...);
    static void PrintAndroidErrorLog(const char* text, const char* tag, ...);

    // The channel suffix for a platform id ("" for ids without one).
    static const char* channelSuffix(int platformId);
    // The full path of the log file; empty until createLogFile() has built it.
    const char* path() const { return m_path; }
    bool isOpen();

    // The most bytes one log file holds before it moves to ".old" (kDefaultSizeLimit).
    size_t sizeLimit();
    void setSizeLimit(size_t bytes);
    static constexpr size_t kDefaultSizeLimit = 4u << 20;
    static constexpr const char* kOldSuffix = ".old";

    // The tag of the one-text PrintAndroidErrorLog form.
    static constexpr const char* kDebugTag = "tolvane debug info";
    static constexpr const char* kStartBanner =
        "-------------------------started-------------------------------------------";
    static constexpr const char* kClosedBanner =
        "--------------------------closed---------------------------------";

private:
    Log() = default;
    ~Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    static void closeAtExit();
    static time_t now();
    static void printSystemLog(const char* tag, const char* text);
    // With m_mutex held.
    bool startFile();
    void setFileLocked(FILE* f);
    void writeLocked(const char* line, size_t len);
    void sayOnceLocked(const char* what);
    static size_t composeLine(char* line, size_t cap, const char* level, const char* text, time_t t);
    // The count of a kind's lines left out in its last second, or 0; false when this line is
    // one of them.
    bool admit(const char* kind, time_t second, unsigned* leftOut);
    void sayLeftOut();

    struct Kind {
        std::string name;
        time_t second = 0;
        unsigned leftOut = 0;
    };

    FILE* m_file = nullptr;
    std::atomic<bool> m_open{false};  // m_file != nullptr, set with m_mutex held
    char m_path[1024] = {};
    size_t m_size = 0;  // bytes in the current file
    size_t m_sizeLimit = kDefaultSizeLimit;
    bool m_failureSaid = false;
    std::mutex m_mutex;
    std::mutex m_kindMutex;  // never held together with m_mutex
    std::vector<Kind> m_kinds;
};
