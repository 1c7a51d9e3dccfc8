/*
 * Writes the game's text log to a file in the external storage and reports its own failures to
 * Android's system log. createLogFile must succeed before lines are kept: it picks a folder by
 * platform id and starts the file; until then, and after closeLogFile, lines are dropped. The
 * output calls format their text, then write_logfile adds level and time under m_mutex and
 * writeLocked moves a full file aside. Repeated errors are thinned out per kind and second under a
 * separate m_kindMutex, and no function here holds both locks at once.
 */
#include "common/base/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "android/JniHelper.h"
#include "android/log.h"
#include "common/base/PlatformIds.h"
#include "engine/Clock.h"
#include "update/updateGlobal.h"

namespace {

struct SuffixEntry {
    int id;
    const char* suffix;
};

// Several ids may share a suffix, as 18 and 1005 do, and so use the same log folder. channelSuffix
// takes the first row that matches, so an id should appear once.
constexpr SuffixEntry kSuffixes[] = {
    {1, "_360"},
    {1001, "_360"},
    {2, "_vesk"},
    {3, "_uc"},
    {1003, "_uc"},
    {4, "_91"},
    {5, "_dl"},
    {1004, "_dl"},
    {6, "_xm"},
    {1006, "_xm"},
    {8, "_dk"},
    {1008, "_dk"},
    {9, "_3G"},
    {10, "_PPS"},
    {11, "_oppo"},
    {1002, "_oppo"},
    {12, "_wdj"},
    {13, "_Lenovo"},
    {1007, "_Lenovo"},
    {14, "_YYH"},
    {15, "_SX"},
    {16, "_AZ"},
    {17, "_UM"},
    {18, "_hw"},
    {1005, "_hw"},
    {19, "_GF"},
    {20, "_BR"},
    {101, "_mz"},
    {102, "_sogou"},
    {103, "_vovi"},
    {104, "_lotemi"},
    {105, "_baofeng"},
    {106, "_youmi"},
    {107, "_wp"},
    {108, "_mmy"},
    {109, "_ayx"},
    {110, "_xhb"},
    {111, "_yk"},
    {112, "_4399"},
    {123, "_tencent"},
    {300, "_kor"},
    {301, "_kor_tstore"},
    {302, "_kor_naver"},
    {303, "_kor_kt"},
    {304, "_kor_kakao_google"},
    {305, "_kor_kakao_tstore"},
    {306, "_kor_kakao_naver"},
    {307, "_kor_kakao_gameshop"},
    {PLATFORM_HARL_TW, "_TW"},
    {PLATFORM_HARL_TW2, "_TW"},
    {338, "_TW_brisk_fern"},
    {400, "_yn"},
    {401, "_yn_venmora"},
    {500, "_orb"},
    {501, "_orb_kint"},
    {1000, "_ky"},
    {1009, "_yyb"},
    {PLATFORM_VESK_VAN, "_veskvan"},
};

// Asks the app class for its platform id; false when the method cannot be reached.
bool askPlatformId(int* id) {
    eng::JniMethodInfo t;
    if (!eng::JniHelper::getStaticMethodInfo(t, "com/brelmonto/tolvane/Tolvane", "getPlatformID", "()I")) {
        return false;
    }
    jint value = t.env->CallStaticIntMethod(t.classID, t.methodID);
    // A pending Java exception must be cleared before further ordinary JNI calls, and the returned
    // value means nothing then; *id stays untouched and the caller's default holds.
    bool threw = t.env->ExceptionCheck();
    if (threw) t.env->ExceptionClear();
    t.env->DeleteLocalRef(t.classID);
    if (threw) return false;
    *id = static_cast<int>(value);
    return true;
}

// Copies src into a buffer of cap bytes, always terminated; cuts long text.
void formatInto(char* buf, size_t cap, const char* fmt, va_list ap) {
    int n = vsnprintf(buf, cap, fmt, ap);
    // A negative result is a formatting error, after which the buffer's content cannot be relied
    // on, so it becomes an empty text.
    if (n < 0) buf[0] = '\0';
}

// One formatted line at `level`, cut at 4095 bytes.
void writeFormatted(Log& log, const char* level, const char* fmt, va_list ap) {
    char text[4096];
    formatInto(text, sizeof text, fmt, ap);
    log.write_logfile(level, text);
}

}  // namespace

Log* Log::GetInstance() {
    // Never destroyed: code running in other static destructors may still log.
    static Log* instance = [] {
        Log* log = new Log();
        std::atexit(&Log::closeAtExit);
        return log;
    }();
    return instance;
}

void Log::closeAtExit() {
    Log* log = GetInstance();
    std::lock_guard<std::mutex> guard(log->m_mutex);
    if (log->m_file != nullptr) {
        fclose(log->m_file);
        log->setFileLocked(nullptr);
    }
}

// Whole seconds of the engine's wall clock.
time_t Log::now() {
    return static_cast<time_t>(eng::Clock::wallTimeMilliseconds() / 1000);
}

const char* Log::channelSuffix(int platformId) {
    for (const SuffixEntry& e : kSuffixes) {
        if (e.id == platformId) return e.suffix;
    }
    return "";
}

// Without the lock: a line given while the log is closed costs no more than this load, and a
// line that races a close is dropped by write_logfile's check under the lock.
bool Log::isOpen() {
    return m_open.load(std::memory_order_acquire);
}

// Caller holds m_mutex. Every change of m_file goes through here so that m_open, which isOpen
// reads without the lock, follows it.
void Log::setFileLocked(FILE* f) {
    m_file = f;
    m_open.store(f != nullptr, std::memory_order_release);
}

// Closes a file left open by an earlier call, then works out the folder with the lock released, so
// the Java call does not hold up other threads. Id 300 gives the suffix "_kor" and the file
// "zorawen_kor/zorawen_log.txt" under the storage root. Returns 1 when the file was started, else
// 0.
int Log::createLogFile() {
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_file != nullptr) {
            fclose(m_file);
            setFileLocked(nullptr);
        }
        m_path[0] = '\0';
        m_size = 0;
        m_failureSaid = false;
    }

    updateGlobal* values = updateGlobal::getInstance();
    int platformId = PLATFORM_DEFAULT_ID;
    int asked = 0;
    if (askPlatformId(&asked)) {
        platformId = asked;
        values->m_platform_id = asked;
    }
    const char* suffix = channelSuffix(platformId);
    values->m_platform_suffix = suffix;

    // Without external storage there is nowhere to write (never the filesystem root).
    std::string storage = values->get_sdCardPath_android();
    if (storage.empty()) {
        printSystemLog(kDebugTag, "no external storage: this run has no log file");
        return 0;
    }
    std::string dir = storage + "/zorawen" + suffix;
    // The storage root must exist; the per-channel folder is made on a first run.
    mkdir(dir.c_str(), 0755);

    std::lock_guard<std::mutex> guard(m_mutex);
    int n = snprintf(m_path, sizeof m_path, "%s/zorawen_log.txt", dir.c_str());
    // snprintf returns the length it needed, so a value at or past the buffer size means a cut
    // path.
    if (n < 0 || static_cast<size_t>(n) >= sizeof m_path) {
        m_path[0] = '\0';
        printSystemLog(kDebugTag, "the log file's path is too long: this run has no log file");
        return 0;
    }
    return startFile() ? 1 : 0;
}

// The new file is written beside the old one and takes its place only once its first line is
// on the storage, so a full or read-only storage keeps the earlier log as it was.
bool Log::startFile() {
    std::string path = m_path, fresh = path + ".new", old = path + kOldSuffix;
    FILE* f = fopen(fresh.c_str(), "wt");
    if (f == nullptr) {
        sayOnceLocked("cannot create the log file");
        return false;
    }
    char line[512];
    size_t len = composeLine(line, sizeof line, "I", kStartBanner, now());
    bool ok = fwrite(line, 1, len, f) == len && fflush(f) == 0;
    // errno is saved because fclose and unlink may change it, and sayOnceLocked prints it.
    int err = ok ? 0 : errno;
    // ENOENT just means there is no earlier log, as on a first run.
    if (ok && rename(path.c_str(), old.c_str()) != 0 && errno != ENOENT) err = errno, ok = false;
    if (ok && rename(fresh.c_str(), path.c_str()) != 0) err = errno, ok = false;
    if (!ok) {
        fclose(f);
        unlink(fresh.c_str());
        errno = err;
        sayOnceLocked("cannot write the log file");
        return false;
    }
    // The open stream follows the file through the rename, so writing goes on under the final
    // name.
    setFileLocked(f);
    m_size = len;
    return true;
}

int Log::closeLogFile() {
    if (!isOpen()) return 1;
    // Both calls need the open file and take m_mutex themselves, so they come before the lock.
    sayLeftOut();
    info_out("%s", kClosedBanner);
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_file != nullptr) {
            fclose(m_file);
            setFileLocked(nullptr);
        }
    }
    // The next file starts with the first line of each kind, even within the same second.
    std::lock_guard<std::mutex> guard(m_kindMutex);
    m_kinds.clear();
    return 1;
}

int Log::flushLog() {
    sayLeftOut();
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_file != nullptr) fflush(m_file);
    return 1;
}

size_t Log::sizeLimit() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_sizeLimit;
}

void Log::setSizeLimit(size_t bytes) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_sizeLimit = bytes;
}

void Log::info_out(const char* fmt, ...) {
    if (fmt == nullptr || !isOpen()) return;
    va_list ap;
    va_start(ap, fmt);
    writeFormatted(*this, "I", fmt, ap);
    va_end(ap);
}

void Log::error_out(const char* fmt, ...) {
    if (fmt == nullptr || !isOpen()) return;
    va_list ap;
    va_start(ap, fmt);
    writeFormatted(*this, "E", fmt, ap);
    va_end(ap);
}

// Writes the first error of a kind in each second and counts the rest. With five "net" errors in
// second 10, the first is written and admit refuses four; the next one, in second 12, first writes
// "net: 4 more like this in one second" and then itself.
void Log::error_limited(const char* kind, const char* fmt, ...) {
    if (kind == nullptr || fmt == nullptr || !isOpen()) return;
    unsigned leftOut = 0;
    bool write = admit(kind, now(), &leftOut);
    char text[4096];
    if (leftOut > 0) {
        snprintf(text, sizeof text, "%s: %u more like this in one second", kind, leftOut);
        write_logfile("E", text);
    }
    if (!write) return;
    va_list ap;
    va_start(ap, fmt);
    formatInto(text, sizeof text, fmt, ap);
    va_end(ap);
    write_logfile("E", text);
}

bool Log::admit(const char* kind, time_t second, unsigned* leftOut) {
    std::lock_guard<std::mutex> guard(m_kindMutex);
    *leftOut = 0;
    for (Kind& k : m_kinds) {
        if (k.name != kind) continue;
        // Tested for equality, not order, so a clock set back starts a new second instead of
        // silencing the kind.
        if (k.second == second) {
            ++k.leftOut;
            return false;
        }
        *leftOut = k.leftOut;
        k.leftOut = 0;
        k.second = second;
        return true;
    }
    // Kinds are fixed texts of the code, so the table stays small.
    m_kinds.push_back(Kind{kind, second, 0});
    return true;
}

void Log::sayLeftOut() {
    std::vector<std::pair<std::string, unsigned>> said;
    {
        std::lock_guard<std::mutex> guard(m_kindMutex);
        for (Kind& k : m_kinds) {
            if (k.leftOut == 0) continue;
            said.emplace_back(k.name, k.leftOut);
            k.leftOut = 0;
        }
    }
    char text[4096];
    for (const auto& [name, count] : said) {
        snprintf(text, sizeof text, "%s: %u more like this in one second", name.c_str(), count);
        write_logfile("E", text);
    }
}

void Log::debug_out(const char* fmt, ...) {}

size_t Log::composeLine(char* line, size_t cap, const char* level, const char* text, time_t t) {
    struct tm lt;
    // A time that cannot be converted is stamped 1900_01_00-00_00_00 rather than with stray
    // memory.
    if (localtime_r(&t, &lt) == nullptr) memset(&lt, 0, sizeof lt);
    char stamp[64];
    snprintf(stamp, sizeof stamp, "%04d_%02d_%02d-%02d_%02d_%02d", lt.tm_year + 1900, lt.tm_mon + 1,
             lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec);
    int n = snprintf(line, cap, "[%s]\t[%s]\t%s\n", level, stamp, text);
    if (n < 0) return 0;
    size_t len = static_cast<size_t>(n);
    // With a cap of 4096, len becomes 4095 and the newline replaces the last kept byte at 4094;
    // the terminator at 4095 is not counted.
    if (len >= cap) {
        // Cut, but keep one line per message.
        len = cap - 1;
        line[len - 1] = '\n';
    }
    return len;
}

void Log::write_logfile(const char* level, const char* text) {
    if (level == nullptr || text == nullptr) return;
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_file == nullptr) return;
    char line[4096];
    size_t len = composeLine(line, sizeof line, level, text, now());
    if (len > 0) writeLocked(line, len);
}

// Caller holds m_mutex and m_file is open. With a limit of 1000, 980 + 20 bytes still fit, while
// 990 + 20 start a new file. The m_size > 0 test lets a line longer than the limit into an empty
// file instead of replacing files for nothing.
void Log::writeLocked(const char* line, size_t len) {
    if (m_size > 0 && m_size + len > m_sizeLimit) {
        // Full: the lines so far become the one ".old" file and a new file goes on.
        fclose(m_file);
        setFileLocked(nullptr);
        std::string path = m_path;
        rename(path.c_str(), (path + kOldSuffix).c_str());
        // If this fails m_open turns false, and lines are dropped until createLogFile runs again.
        setFileLocked(fopen(m_path, "wt"));
        m_size = 0;
        if (m_file == nullptr) {
            sayOnceLocked("cannot create the log file");
            return;
        }
    }
    if (fwrite(line, 1, len, m_file) == len && fflush(m_file) == 0) {
        m_size += len;
        return;
    }
    sayOnceLocked("cannot write the log file");
    clearerr(m_file);
}

// Caller holds m_mutex, and errno still belongs to the failed call. Only the first failure after
// createLogFile is reported, so a full storage does not flood the system log.
void Log::sayOnceLocked(const char* what) {
    if (m_failureSaid) return;
    m_failureSaid = true;
    char text[1200];
    snprintf(text, sizeof text, "%s %s: %s", what, m_path, strerror(errno));
    printSystemLog(kDebugTag, text);
}

// Takes no lock and leaves the log file alone, so it can be called with m_mutex held.
void Log::printSystemLog(const char* tag, const char* text) {
    char buf[1024];
    snprintf(buf, sizeof buf, "%s ; time: %d", text != nullptr ? text : "", static_cast<int>(now()));
    __android_log_write(ANDROID_LOG_ERROR, tag != nullptr ? tag : kDebugTag, buf);
}

void Log::PrintAndroidErrorLog(const char* text, ...) {
    printSystemLog(kDebugTag, text);
}

void Log::PrintAndroidErrorLog(const char* text, const char* tag, ...) {
    printSystemLog(tag, text);
}
