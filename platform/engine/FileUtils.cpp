#include "engine/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include "android/log.h"

namespace eng {

namespace {

constexpr const char* kTag = "FileUtils";
constexpr const char* kAssets = "assets/";
constexpr std::size_t kAssetsLen = 7;

bool startsWith(const std::string& s, const char* prefix, std::size_t n) {
    return s.size() >= n && s.compare(0, n, prefix) == 0;
}

// Resource names written on Windows ("Icon\\SkillIcon\\s1.png") use backslashes.
std::string withForwardSlashes(const std::string& name) {
    std::string out = name;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string lowered(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// Folder listings for the letter-case fallback, kept per folder while the folder's change
// time stays the same: a name missing under several case spellings costs one stat per folder
// level instead of a read of every folder on its path.
struct FileUtils::FolderCache {
    struct Listing {
        struct timespec mtime {};
        struct timespec ctime {};
        ino_t inode = 0;
        // Listed within a second of its last change: a file added in the same clock tick
        // would not move the time, so the next look lists it again.
        bool racy = true;
        std::unordered_set<std::string> exact;
        // Lower-case name -> an entry of that name (the last one listed, as readdir gave them).
        std::unordered_map<std::string, std::string> byLower;
    };
    std::mutex mutex;
    std::unordered_map<std::string, Listing> folders;

    static bool same(const struct timespec& a, const struct timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }

    // The entry of folder `path` that equals `part` but for letter case, "" for none.
    std::string find(const std::string& path, const std::string& part) {
        const char* dirName = path.empty() ? "." : path.c_str();
        struct stat st {};
        if (::stat(dirName, &st) != 0 || !S_ISDIR(st.st_mode)) return std::string();
        std::lock_guard<std::mutex> lock(mutex);
        Listing& l = folders[path];
        if (l.racy || l.inode != st.st_ino || !same(l.mtime, st.st_mtim) || !same(l.ctime, st.st_ctim)) {
            l.exact.clear();
            l.byLower.clear();
            l.inode = 0;
            DIR* dir = ::opendir(dirName);
            if (!dir) {
                folders.erase(path);
                return std::string();
            }
            while (dirent* e = ::readdir(dir)) {
                l.exact.insert(e->d_name);
                l.byLower[lowered(e->d_name)] = e->d_name;
            }
            ::closedir(dir);
            l.inode = st.st_ino;
            l.mtime = st.st_mtim;
            l.ctime = st.st_ctim;
            struct timespec now {};
            ::clock_gettime(CLOCK_REALTIME, &now);
            l.racy = now.tv_sec - std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec) <= 1;
        }
        if (l.exact.count(part)) return part;
        auto it = l.byLower.find(lowered(part));
        return it == l.byLower.end() ? std::string() : it->second;
    }

    // The file under base whose relative name equals name but for letter case, or "" when
    // there is none. Only asked when the exact name is missing.
    std::string matchCase(const std::string& base, const std::string& name) {
        std::string path = base;
        std::size_t start = 0;
        while (start <= name.size()) {
            std::size_t end = name.find('/', start);
            if (end == std::string::npos) end = name.size();
            const std::string part = name.substr(start, end - start);
            start = end + 1;
            if (part.empty()) continue;
            const std::string found = find(path, part);
            if (found.empty()) return std::string();
            path += found;
            if (end < name.size()) path += '/';
        }
        return path;
    }
};

// Disk paths of relative resource names found missing (in every letter case), and what names
// resolved to as asked (the path found, or the path found missing), valid while the generation
// they were found under is current. A found name resolves without a look at the disk (readers
// still find a file removed since missing); a name asked again costs one look-up.
struct FileUtils::MissCache {
    // Names come from tables and the server; past this many a set starts again.
    static constexpr std::size_t kMaxEntries = 16384;
    struct Resolved {
        std::string path;
        bool missing = false;
    };
    std::mutex mutex;
    unsigned generation = 0;
    std::unordered_set<std::string> paths;
    std::unordered_map<std::string, Resolved> byName;  // name as asked -> its path

    bool has(const std::string& path, unsigned current) {
        std::lock_guard<std::mutex> lock(mutex);
        return generation == current && paths.count(path) != 0;
    }
    bool lookup(const std::string& name, unsigned current, std::string& path, bool& missing) {
        std::lock_guard<std::mutex> lock(mutex);
        if (generation != current) return false;
        auto it = byName.find(name);
        if (it == byName.end()) return false;
        path = it->second.path;
        missing = it->second.missing;
        return true;
    }
    // `seen` is the generation the search started under: a search that overlapped a change
    // (a file written meanwhile) is not remembered.
    void add(const std::string& name, const std::string& path, unsigned seen) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!current(seen)) return;
        if (paths.size() >= kMaxEntries) paths.clear();
        paths.insert(path);
        remember(name, path, true);
    }
    void addFound(const std::string& name, const std::string& path, unsigned seen) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!current(seen)) return;
        remember(name, path, false);
    }

private:
    void remember(const std::string& name, const std::string& path, bool missing) {
        if (byName.size() >= kMaxEntries) byName.clear();
        byName.emplace(name, Resolved{path, missing});
    }
    // Under the lock: false when `seen` is no longer the generation; clears what an older one
    // left.
    bool current(unsigned seen) {
        const unsigned now = s_generation.load();
        if (seen != now) return false;
        if (generation != now) {
            paths.clear();
            byName.clear();
            generation = now;
        }
        return true;
    }
};

namespace {

std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}

std::string currentDirectory() {
    char buf[PATH_MAX];
    if (::getcwd(buf, sizeof buf)) return withSlash(buf);
    return "./";
}

// Where a read puts its bytes: a new[] buffer or a vector.
struct Sink {
    virtual unsigned char* allocate(std::size_t n) = 0;  // room for n bytes, null on failure
    virtual void shrink(std::size_t n) = 0;              // only n bytes were filled
    virtual ~Sink() = default;
};

struct ArraySink : Sink {
    unsigned char* data = nullptr;
    std::size_t size = 0;
    unsigned char* allocate(std::size_t n) override {
        data = new (std::nothrow) unsigned char[n ? n : 1];
        size = n;
        return data;
    }
    void shrink(std::size_t n) override { size = n; }
    void discard() {
        delete[] data;
        data = nullptr;
        size = 0;
    }
};

struct VectorSink : Sink {
    std::vector<unsigned char>& out;
    explicit VectorSink(std::vector<unsigned char>& o) : out(o) {}
    unsigned char* allocate(std::size_t n) override {
        static unsigned char empty;
        try {
            out.resize(n);
        } catch (const std::bad_alloc&) {
            out.clear();
            return nullptr;
        }
        return n ? out.data() : &empty;
    }
    void shrink(std::size_t n) override { out.resize(n); }
};

bool readDiskFile(const std::string& path, Sink& sink) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<unsigned long long>(st.st_size) > FileUtils::kMaxFileSize) {
        ::close(fd);
        return false;
    }
    auto want = static_cast<std::size_t>(st.st_size);
    unsigned char* p = sink.allocate(want);
    if (!p) {
        ::close(fd);
        return false;
    }
    std::size_t got = 0;
    while (got < want) {
        ssize_t n = ::read(fd, p + got, want - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;  // the file shrank since fstat
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    sink.shrink(got);
    return true;
}

// Reads the member the handle is positioned on. The declared size is checked against what
// the stream really holds and the CRC is checked at the end, so a damaged archive fails.
bool readCurrentMember(unzFile zf, Sink& sink) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zf, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    if (info.uncompressed_size > FileUtils::kMaxFileSize) return false;
    if (unzOpenCurrentFile(zf) != UNZ_OK) return false;
    auto want = static_cast<std::size_t>(info.uncompressed_size);
    unsigned char* p = sink.allocate(want);
    bool ok = p != nullptr;
    std::size_t got = 0;
    while (ok && got < want) {
        unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(want - got, 1u << 20));
        int n = unzReadCurrentFile(zf, p + got, chunk);
        if (n <= 0) {
            ok = false;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (ok) {
        unsigned char extra;
        if (unzReadCurrentFile(zf, &extra, 1) != 0) ok = false;  // more data than declared
    }
    int closeResult = unzCloseCurrentFile(zf);  // UNZ_CRCERROR when the bytes are damaged
    return ok && closeResult == UNZ_OK;
}

}  // namespace

// The app package, opened once; its member index makes existence tests free of I/O.
struct FileUtils::Package {
    struct Entry {
        unz64_file_pos pos;
    };
    std::mutex mutex;  // minizip handles are not thread-safe
    unzFile zf = nullptr;
    std::unordered_map<std::string, Entry> members;
    // Lower-case name -> member name, for names that differ from the member in case only.
    std::unordered_map<std::string, std::string> byLowerName;

    ~Package() {
        if (zf) unzClose(zf);
    }

    bool open(const std::string& path) {
        zf = unzOpen64(path.c_str());
        if (!zf) return false;
        int r = unzGoToFirstFile(zf);
        while (r == UNZ_OK) {
            char name[4096];
            unz_file_info64 info{};
            if (unzGetCurrentFileInfo64(zf, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
                return false;
            Entry e{};
            if (unzGetFilePos64(zf, &e.pos) != UNZ_OK) return false;
            // The name is not terminated when it fills the buffer.
            std::size_t len = std::min<std::size_t>(info.size_filename, sizeof name);
            const std::string member(name, len);
            members.emplace(member, e);
            byLowerName.emplace(lowered(member), member);
            r = unzGoToNextFile(zf);
        }
        return r == UNZ_END_OF_LIST_OF_FILE;
    }

    bool read(const std::string& member, Sink& sink) {
        auto it = members.find(member);
        if (it == members.end()) return false;
        std::lock_guard<std::mutex> lock(mutex);
        if (unzGoToFilePos64(zf, &it->second.pos) != UNZ_OK) return false;
        return readCurrentMember(zf, sink);
    }
};

namespace {
FileUtils* g_instance = nullptr;
std::mutex g_instanceMutex;
}  // namespace

FileUtils* FileUtils::getInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance) g_instance = new FileUtils();
    return g_instance;
}

void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_instance;
    g_instance = nullptr;
}

std::atomic<unsigned> FileUtils::s_generation{0};

FileUtils::FileUtils()
    : m_writablePath(currentDirectory()),
      m_folders(std::make_unique<FolderCache>()),
      m_misses(std::make_unique<MissCache>()) {
    s_generation.fetch_add(1);
}

void FileUtils::noteFileWritten(const std::string&) {
    // The written file may be one of the remembered misses under any spelling, or lie in a new
    // folder that stands for a whole path of them: everything is looked for again.
    s_generation.fetch_add(1);
}
FileUtils::~FileUtils() = default;

void FileUtils::setResourceRoot(const std::string& root) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resourceRoot = withSlash(root);
    s_generation.fetch_add(1);
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resourceRoot;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Kept absolute, so that files under it never go through the resource-name resolution.
    if (path.empty())
        m_writablePath = currentDirectory();
    else if (path[0] == '/')
        m_writablePath = withSlash(path);
    else
        m_writablePath = currentDirectory() + withSlash(path);
    s_generation.fetch_add(1);
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writablePath;
}

bool FileUtils::setAppPackage(const std::string& zipPath) {
    std::shared_ptr<Package> pkg;
    bool ok = true;
    if (!zipPath.empty()) {
        pkg = std::make_shared<Package>();
        if (!pkg->open(zipPath)) {
            __android_log_print(ANDROID_LOG_ERROR, kTag, "cannot open app package %s", zipPath.c_str());
            pkg.reset();
            ok = false;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_package = pkg;
    m_packagePath = pkg ? zipPath : std::string();
    s_generation.fetch_add(1);
    return ok;
}

std::string FileUtils::getAppPackage() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_packagePath;
}

bool FileUtils::hasAppPackage() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_package != nullptr;
}

std::string FileUtils::resourceRootProblem() const {
    std::string root;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_package && m_readFromApp.load()) return std::string();
        root = isAbsolutePath(m_resourceRoot) ? m_resourceRoot : m_writablePath + m_resourceRoot;
    }
    struct stat st {};
    if (::stat(root.c_str(), &st) != 0)
        return "the resource folder " + root + " cannot be used: " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "the resource folder " + root + " is not a folder";
    if (::access(root.c_str(), R_OK | X_OK) != 0)
        return "the resource folder " + root + " cannot be read: " + std::strerror(errno);
    return std::string();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    bool knownMissing = false;
    return resolve(filename, knownMissing);
}

std::string FileUtils::resolve(const std::string& filename, bool& knownMissing) const {
    knownMissing = false;
    // Most names have no backslash and are used as given.
    std::string converted;
    const bool backslashed = filename.find('\\') != std::string::npos;
    if (backslashed) converted = withForwardSlashes(filename);
    const std::string& name = backslashed ? converted : filename;
    if (name.empty()) return std::string();
    const unsigned generation = s_generation.load();
    if (isAbsolutePath(name)) {
        // A path handed back by an earlier resolve.
        knownMissing = m_misses->has(name, generation);
        return name;
    }
    // A name resolved under this generation was resolved where names resolve now (every change
    // of root, package or switch moves the generation), and package names are never kept.
    std::string known;
    bool missing = false;
    if (m_misses->lookup(name, generation, known, missing)) {
        knownMissing = missing;
        return known;
    }
    std::string base;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_package) {
            if (startsWith(name, kAssets, kAssetsLen)) return name;
            if (m_readFromApp.load()) return kAssets + name;
        }
        base = isAbsolutePath(m_resourceRoot) ? m_resourceRoot : m_writablePath + m_resourceRoot;
    }
    std::string full = base + name;
    if (m_misses->has(full, generation)) {
        knownMissing = true;
        m_misses->add(name, full, generation);
        return full;
    }
    if (isRegularFile(full)) {
        m_misses->addFound(name, full, generation);
        return full;
    }
    // A name that differs from the file on disk in letter case only still finds it.
    std::string matched = m_folders->matchCase(base, name);
    if (!matched.empty()) {
        m_misses->addFound(name, matched, generation);
        return matched;
    }
    m_misses->add(name, full, generation);
    return full;
}

std::shared_ptr<FileUtils::Package> FileUtils::packageFor(const std::string& resolved,
                                                          std::string& member) const {
    if (!startsWith(resolved, kAssets, kAssetsLen)) return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_package) return nullptr;
    member = resolved;  // the package holds its files under "assets/"
    if (!m_package->members.count(member)) {
        // The member index is fixed once the package is open.
        auto it = m_package->byLowerName.find(lowered(member));
        if (it != m_package->byLowerName.end()) member = it->second;
    }
    return m_package;
}

bool FileUtils::isKnownMissing(const std::string& path) const {
    const std::string name = withForwardSlashes(path);
    if (name.empty()) return false;
    const unsigned generation = s_generation.load();
    if (isAbsolutePath(name)) return m_misses->has(name, generation);
    std::string base;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_package && (startsWith(name, kAssets, kAssetsLen) || m_readFromApp.load())) return false;
        base = isAbsolutePath(m_resourceRoot) ? m_resourceRoot : m_writablePath + m_resourceRoot;
    }
    return m_misses->has(base + name, generation);
}

bool FileUtils::isFileExist(const std::string& path) const {
    // A path an earlier resolve handed back (loaders ask with it) is tested without a copy.
    if (isAbsolutePath(path) && path.find('\\') == std::string::npos) {
        if (m_misses->has(path, s_generation.load())) return false;
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }
    bool knownMissing = false;
    std::string full = resolve(path, knownMissing);
    if (full.empty() || knownMissing) return false;
    std::string member;
    if (auto pkg = packageFor(full, member)) return pkg->members.count(member) != 0;
    struct stat st {};
    return ::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

unsigned char* FileUtils::getFileData(const std::string& path, const char* mode, unsigned long* size) const {
    if (size) *size = 0;
    bool knownMissing = false;
    std::string full = resolve(path, knownMissing);
    if (full.empty() || knownMissing) return nullptr;
    ArraySink sink;
    std::string member;
    bool ok;
    if (auto pkg = packageFor(full, member))
        ok = pkg->read(member, sink);
    else
        ok = readDiskFile(full, sink);
    if (!ok) {
        sink.discard();
        return nullptr;
    }
    if (size) *size = static_cast<unsigned long>(sink.size);
    return sink.data;
}

bool FileUtils::getFileBytes(const std::string& path, std::vector<unsigned char>& out) const {
    out.clear();
    bool knownMissing = false;
    std::string full = resolve(path, knownMissing);
    if (full.empty() || knownMissing) return false;
    VectorSink sink(out);
    std::string member;
    bool ok;
    if (auto pkg = packageFor(full, member))
        ok = pkg->read(member, sink);
    else
        ok = readDiskFile(full, sink);
    if (!ok) out.clear();
    return ok;
}

std::vector<unsigned char> FileUtils::getFileBytes(const std::string& path) const {
    std::vector<unsigned char> out;
    getFileBytes(path, out);
    return out;
}

unsigned char* FileUtils::getFileDataFromZip(const std::string& zipPath, const std::string& member,
                                             unsigned long* size) const {
    if (size) *size = 0;
    if (zipPath.empty() || member.empty()) return nullptr;
    ArraySink sink;
    bool ok = false;
    unzFile zf = unzOpen64(zipPath.c_str());
    if (zf) {
        // Case-sensitive lookup (1), as archive member names are.
        if (unzLocateFile(zf, member.c_str(), 1) == UNZ_OK) ok = readCurrentMember(zf, sink);
        unzClose(zf);
    }
    if (!ok) {
        sink.discard();
        return nullptr;
    }
    if (size) *size = static_cast<unsigned long>(sink.size);
    return sink.data;
}

}  // namespace eng
