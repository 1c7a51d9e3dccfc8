#pragma once
// The run's log file and the Android system log.
//
// One file per run, "<external storage>/zorawen<channel suffix>/zorawen_log.txt", replaced at
// every createLogFile(). Each line is "[<level>]\t[<local time>]\t<text>\n", flushed at once.
// Lines may come from any thread. Nothing secret (passwords, tokens, keys, session texts)
// may be handed to the log: the file lies on shared storage. That is the callers' duty.

#include <cstdio>
#include <ctime>
#include <mutex>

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

    // The tag of the one-text PrintAndroidErrorLog form.
    static constexpr const char* kDebugTag = "tolvane debug info";
    static constexpr const char* kStartBanner =
        "-------------------------started-------------------------------------------";
    static constexpr const char* kClosedBanner = "--------------------------closed---------------------------------";

private:
    Log() = default;
    ~Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    static void closeAtExit();
    static time_t now();
    static void printSystemLog(const char* tag, const char* text);

    FILE* m_file = nullptr;
    char m_path[1024] = {};
    std::mutex m_mutex;
};
