/*
 * Wraps POSIX and stdio file calls, a zip reader and a clock as free functions that answer with a
 * result value, and prints diagnostic lines. Tree work goes through treeWalk, which hands entries
 * to a TreeWalker; clearDirectory is such a walk, its walker unlinking files on the way and
 * removing directories when it is destroyed. Copies, renames and whole-file writes report the
 * written path to the engine's FileUtils. The state kept here between calls is three mutexes, one
 * each for trace, error and traceEx, so lines of one kind never mix.
 */
#include "common/base/Misc.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

#include "common/base/Log.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"

namespace {

// Built on first use, so they exist whatever the order of static initialisation.
std::mutex& traceMutex() {
    // Allocated and never freed, so a line traced from a static destructor at process exit still
    // finds a live mutex.
    static std::mutex* m = new std::mutex();
    return *m;
}
std::mutex& errorMutex() {
    static std::mutex* m = new std::mutex();
    return *m;
}
std::mutex& traceExMutex() {
    static std::mutex* m = new std::mutex();
    return *m;
}

// Compared with strlen, so the terminating zero is not counted: 511 characters pass, 512 are
// refused.
constexpr size_t kMaxPath = 512;

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// Owns one open archive of the zip reader.
class ZipFileHandle {
public:
    ZipFileHandle() = default;
    ~ZipFileHandle() { reset(nullptr); }
    ZipFileHandle(const ZipFileHandle&) = delete;
    ZipFileHandle& operator=(const ZipFileHandle&) = delete;
    ZipFileHandle& operator=(unzFile h) {
        reset(h);
        return *this;
    }
    // Lends the handle to the unz calls; ownership stays here, so callers must not close it.
    operator unzFile() const { return m_handle; }

private:
    void reset(unzFile h) {
        // Without this test, assigning the handle already held would close it and then keep it.
        if (h == m_handle) return;
        if (m_handle != nullptr) unzClose(m_handle);
        m_handle = h;
    }
    unzFile m_handle = nullptr;
};

// Directories are only recorded during the walk, because rmdir needs them empty and treeWalk
// enters them after reporting them. With "a" and "a/b" recorded, the destructor removes "a/b"
// first, then "a".
class ClearDirectoryWalker : public Misc::TreeWalker {
public:
    ~ClearDirectoryWalker() override {
        // Inner directories were recorded after the ones holding them.
        for (auto it = m_dirs.rbegin(); it != m_dirs.rend(); ++it) rmdir(it->c_str());
    }
    bool operator()(bool isDirectory, const char* path) override {
        if (isDirectory) {
            m_dirs.emplace_back(path);
        } else {
            Misc::deleteFile(path);
        }
        return true;
    }

private:
    std::vector<std::string> m_dirs;
};

}  // namespace

namespace Misc {

bool isFile(const char* path) {
    // stat follows links, so a link to a regular file counts as one.
    struct stat st;
    return path != nullptr && stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const char* path) {
    if (path == nullptr || path[0] == '\0') return false;
    size_t len = strlen(path);
    if (len >= kMaxPath) return false;
    std::string p(path, len);
    // The size test keeps "/" from becoming an empty path. Only one separator goes: "a/" becomes
    // "a".
    if (p.size() > 1 && isSeparator(p.back())) p.pop_back();
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool createDirectory(const char* path) {
    return path != nullptr && mkdir(path, 0770) == 0;
}

// Builds the path level by level: "/a//b/" tries "/a", then "/a/b". A lone "/" is emptied by the
// trimming, so the loop has nothing to do and the result is true.
bool createDirectories(const char* path) {
    if (path == nullptr || path[0] == '\0') return false;
    size_t len = strlen(path);
    if (len >= kMaxPath) return false;
    std::string p(path, len);
    if (isSeparator(p.back())) p.pop_back();
    if (isDirectory(p.c_str())) return true;

    std::string prefix = isSeparator(path[0]) ? "/" : "";
    bool first = true;
    size_t i = 0;
    while (i < p.size()) {
        while (i < p.size() && isSeparator(p[i])) ++i;
        size_t j = i;
        while (j < p.size() && !isSeparator(p[j])) ++j;
        if (j == i) break;
        // The flag keeps a relative "a" from turning into "/a" and an absolute one from starting
        // with "//".
        if (!first) prefix += '/';
        prefix.append(p, i, j - i);
        first = false;
        // Tested first because createDirectory gives false for a level that already exists.
        if (!isDirectory(prefix.c_str()) && !createDirectory(prefix.c_str())) return false;
        i = j;
    }
    return true;
}

bool deleteFile(const char* path) {
    return path != nullptr && unlink(path) == 0;
}

bool renameFile(const char* from, const char* to) {
    if (from == nullptr || to == nullptr || rename(from, to) != 0) return false;
    eng::FileUtils::noteFileWritten(to);
    return true;
}

int32_t getFileLength(const char* path) {
    struct stat st;
    if (path == nullptr || stat(path, &st) != 0) return 0;
    // Sizes from 2 GiB up do not keep their value: 3 GiB gives -1073741824, and 5 GiB gives
    // 1073741824.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(st.st_size) & 0xffffffffu));
}

// Every refusal must come before the destination is opened, since "wb" truncates it at once.
bool copyFile(const char* source, const char* destination, bool overwrite) {
    if (source == nullptr || destination == nullptr) return false;
    if (source == destination || strcmp(source, destination) == 0) return false;
    struct stat src;
    if (stat(source, &src) != 0 || !S_ISREG(src.st_mode)) return false;
    struct stat dst;
    bool destExists = stat(destination, &dst) == 0;
    // The same file under another name (a link, "./a" for "a"): opening it for writing
    // would truncate the source.
    if (destExists && dst.st_dev == src.st_dev && dst.st_ino == src.st_ino) return false;
    // A directory as destination gets past this test and fails at the fopen below, before anything
    // is changed.
    if (!overwrite && destExists && S_ISREG(dst.st_mode)) return false;

    FILE* in = fopen(source, "rb");
    if (in == nullptr) return false;
    FILE* out = fopen(destination, "wb");
    if (out == nullptr) {
        fclose(in);
        return false;
    }
    bool ok = true;
    uint64_t readTotal = 0, writtenTotal = 0;
    unsigned char buf[4096];
    for (;;) {
        size_t n = fread(buf, 1, sizeof buf, in);
        if (n == 0) {
            // fread gives 0 both at the end and on an error; only ferror tells them apart.
            if (ferror(in)) ok = false;
            break;
        }
        readTotal += n;
        size_t w = fwrite(buf, 1, n, out);
        writtenTotal += w;
        if (w != n) {
            ok = false;
            break;
        }
    }
    if (fclose(in) != 0) ok = false;
    // Closing flushes the last buffered bytes, so a full disk may show only here. The verdict, and
    // the removal of a partial copy, must therefore wait for it.
    if (fclose(out) != 0) ok = false;
    ok = ok && readTotal == writtenTotal;
    // Only a destination this copy opened (and so truncated) is removed; never a directory.
    if (!ok) unlink(destination);
    if (ok) eng::FileUtils::noteFileWritten(destination);
    return ok;
}

bool readFileAll(const char* path, Bytes& bytes) {
    bytes.clear();
    if (path == nullptr) return false;
    FILE* f = fopen(path, "rb");
    if (f == nullptr) return false;
    struct stat st;
    // Directories, pipes and devices have no whole content to read.
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        fclose(f);
        return false;
    }
    try {
        // The size is taken once, from the open file; bytes appended to it afterwards are not
        // read.
        bytes.resize(static_cast<size_t>(st.st_size));
    } catch (const std::bad_alloc&) {
        fclose(f);
        bytes.clear();
        return false;
    }
    size_t n = bytes.empty() ? 0 : fread(bytes.data(), 1, bytes.size(), f);
    bytes.resize(n);  // a file that shrank meanwhile
    fclose(f);
    return !bytes.empty();
}

bool writeFileAll(const char* path, const void* data, size_t count) {
    if (path == nullptr || (data == nullptr && count != 0)) return false;
    std::string p(path);
    size_t sep = p.find_last_of("/\\");
    // The result is ignored because the directory usually exists already; a truly missing one
    // shows when fopen fails. For "/x" the separator is at 0 and there is nothing to make.
    if (sep != std::string::npos && sep > 0) mkdir(p.substr(0, sep).c_str(), 0770);
    FILE* f = fopen(path, "wb");
    if (f == nullptr) return false;
    size_t w = count == 0 ? 0 : fwrite(data, 1, count, f);
    bool closed = fclose(f) == 0;
    // A file that was missing can be there now, whole or not.
    eng::FileUtils::noteFileWritten(path);
    return w == count && closed;
}

bool TreeWalker::operator()(bool isDirectory, const char* path) {
    trace("%s\n", path);
    return true;
}

// The root itself is not reported, which is why clearDirectory keeps it. A directory that cannot
// be opened is passed over and the walk goes on.
void treeWalk(const char* root, TreeWalker& walker) {
    if (root == nullptr) return;
    std::vector<std::string> stack;
    stack.emplace_back(root);
    while (!stack.empty()) {
        std::string dirPath = std::move(stack.back());
        stack.pop_back();
        DIR* dir = opendir(dirPath.c_str());
        if (dir == nullptr) continue;
        bool slash = !dirPath.empty() && dirPath.back() == '/';
        while (struct dirent* e = readdir(dir)) {
            unsigned char type = e->d_type;
            std::string path = dirPath;
            if (!slash) path += '/';
            path += e->d_name;
            // Some file systems give no entry type. lstat, unlike stat, does not follow a link, so
            // a link to a directory is not entered; whatever is neither directory nor regular file
            // is marked DT_LNK and falls through below.
            if (type == DT_UNKNOWN) {
                struct stat st;
                if (lstat(path.c_str(), &st) != 0) continue;
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
            }
            bool keepOn = true;
            if (type == DT_DIR) {
                // Following "." would walk the same directory forever, and ".." would climb out of
                // the root.
                if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0) continue;
                stack.push_back(path);
                keepOn = walker(true, path.c_str());
            } else if (type == DT_REG) {
                keepOn = walker(false, path.c_str());
            }
            if (!keepOn) {
                // Directories still on the stack are dropped unvisited.
                closedir(dir);
                return;
            }
        }
        closedir(dir);
    }
}

void treeWalk(const char* root, TreeWalker* walker) {
    if (walker != nullptr) treeWalk(root, *walker);
}

bool clearDirectory(const char* path) {
    if (!isDirectory(path)) return false;
    // Its destructor removes the recorded directories as this function returns, so they are gone
    // before the caller goes on.
    ClearDirectoryWalker walker;
    treeWalk(path, walker);
    return true;
}

bool deleteDirectory(const char* path) {
    // clearDirectory's true only says the path was a directory; the final rmdir fails if anything
    // is left inside.
    return clearDirectory(path) && rmdir(path) == 0;
}

bool isFileInZip(const char* archive, const char* member) {
    if (archive == nullptr || member == nullptr || archive[0] == '\0' || member[0] == '\0') return false;
    ZipFileHandle zip;
    zip = unzOpen(archive);
    if (zip == nullptr) return false;
    // The 1 asks for a case-sensitive name match. The handle's destructor closes the archive on
    // either result.
    return unzLocateFile(zip, member, 1) == UNZ_OK;
}

bool readFileAllFromZip(const char* archive, const char* member, Bytes& bytes) {
    bytes.clear();
    if (archive == nullptr || member == nullptr || archive[0] == '\0' || member[0] == '\0') return false;
    // The engine's zip reader: bounded by the member's real size, checked against its CRC.
    unsigned long size = 0;
    // The returned array belongs to this function, so both ways out after the null test must
    // delete[] it.
    unsigned char* data = eng::FileUtils::getInstance()->getFileDataFromZip(archive, member, &size);
    if (data == nullptr) return false;
    try {
        bytes.assign(data, data + size);
    } catch (const std::bad_alloc&) {
        bytes.clear();
        delete[] data;
        return false;
    }
    delete[] data;
    return true;
}

void sleep(unsigned milliseconds) {
    usleep(static_cast<useconds_t>(milliseconds) * 1000u);
}

int64_t getGlobalTimeMS() {
    // The engine's wall clock: the system's unless a test steps it.
    return eng::Clock::wallTimeMilliseconds();
}

namespace {
// At most 1019 characters, then a final newline when missing.
void formatLine(char (&buf)[1024], const char* fmt, va_list ap) {
    // The limit of 1020 leaves room: with 1019 characters written, the newline goes to index 1019
    // and the zero to 1020.
    int n = fmt != nullptr ? vsnprintf(buf, 1020, fmt, ap) : 0;
    // A null or failed format becomes an empty text, and so a bare newline.
    if (n < 0 || fmt == nullptr) buf[0] = '\0';
    size_t len = strlen(buf);
    if (len == 0 || buf[len - 1] != '\n') {
        buf[len] = '\n';
        buf[len + 1] = '\0';
    }
}

// The line on stdout and in the run log, as information or as an error.
void printLine(std::mutex& mutex, bool isError, const char* fmt, va_list ap) {
    // Held across both outputs, so lines of one kind have the same order on stdout and in the log.
    std::lock_guard<std::mutex> guard(mutex);
    char buf[1024];
    formatLine(buf, fmt, ap);
    fputs(buf, stdout);
    // The finished line is passed through "%s", since a percent sign in it would otherwise be read
    // as a format.
    if (isError)
        Log::GetInstance()->error_out("%s", buf);
    else
        Log::GetInstance()->info_out("%s", buf);
}
}  // namespace

void trace(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    printLine(traceMutex(), false, fmt, ap);
    va_end(ap);
}

void error(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    printLine(errorMutex(), true, fmt, ap);
    va_end(ap);
}

void traceEx(const char* file, unsigned line, bool breakHere, bool unused, const char* fmt, ...) {
    {
        std::lock_guard<std::mutex> guard(traceExMutex());
        char msg[1024];
        msg[0] = '\0';
        if (fmt != nullptr) {
            va_list ap;
            va_start(ap, fmt);
            if (vsnprintf(msg, sizeof msg, fmt, ap) < 0) msg[0] = '\0';
            va_end(ap);
        }
        if (file != nullptr) {
            char prefix[600];
            // The prefix takes at most 599 characters, so a very long file path still leaves 423
            // of the 1023 for the message and newline.
            snprintf(prefix, sizeof prefix, "%s(%u):", file, line);
            char out[1024];
            snprintf(out, sizeof out, "%s %s\n", prefix, msg);
            fputs(out, stdout);
        } else {
            fputs(msg, stdout);
        }
        // A piped stdout is fully buffered: without the flush a block boundary can cut the line,
        // and a reader of the combined output sees other writers' lines inside it.
        fflush(stdout);
    }
    // Outside the locked block, so a thread stopped in the trap does not hold the mutex against
    // other callers.
    if (breakHere) breakPoint();
}

void debugOutputString(const char* text) {
    if (text != nullptr) fputs(text, stdout);
}

// Being constant, it makes breakToDebugger do nothing and breakIfNoDebugger always raise the trap.
bool isDebuggerPresent() {
    return false;
}

void breakPoint() {
    puts("debug breakPoint hited!");
    // Must precede the signal: a process ended by SIGTRAP does not flush stdio.
    fflush(stdout);
    raise(SIGTRAP);
}

void breakToDebugger() {
    if (isDebuggerPresent()) breakPoint();
}

void breakIfNoDebugger() {
    if (!isDebuggerPresent()) breakPoint();
}

}  // namespace Misc
