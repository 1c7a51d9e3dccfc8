#pragma once
// Where the game's files come from: a read-only resource root on disk, an optional app
// package (a zip whose files live under "assets/"), and a writable path for everything the
// game stores.
//
// Name resolution (fullPathForFilename):
// - absolute names ("/...") stay as they are;
// - relative names that start with "assets/" name a member of the app package when one is set;
// - other relative names, while the read-from-app switch is on and an app package is set,
//   become "assets/<name>" (read out of the package);
// - otherwise they are joined to the resource root. A relative resource root lies under the
//   writable path (writable path + root + "/" + name); an absolute one is used as it is.
// Every read and existence test resolves its argument the same way, so a name may be passed
// either as it is or after fullPathForFilename. Resource names are normalised here, once for
// every reader: backslashes become slashes, and a name that matches a file on disk or a
// package member only when letter case is ignored resolves to that file. A name missing from
// the disk in every letter case is remembered, and not looked for again until generation()
// moves: readers that ask for an absent font or layout for every label cost no file search.

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();
    // Drops the instance; the next getInstance starts from the defaults again.
    static void destroyInstance();

    // Resource root: absolute, or relative to the writable path. Stored with a trailing "/"
    // unless empty.
    void setResourceRoot(const std::string& root);
    std::string getResourceRoot() const;

    // Writable path; always absolute and ending with "/" (the working directory until set; a
    // relative path is taken from the working directory).
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    // The app package. Returns false (and keeps no package) when the zip cannot be opened.
    // An empty path removes the package.
    bool setAppPackage(const std::string& zipPath);
    std::string getAppPackage() const;
    bool hasAppPackage() const;

    // While on, relative resource names are read out of the app package.
    void setReadFromApp(bool on) {
        m_readFromApp.store(on);
        s_generation.fetch_add(1);
    }
    bool isReadFromApp() const { return m_readFromApp.load(); }

    // Why relative resource names cannot be read at all, or empty when they can: while they
    // come from the disk (no app package, or the read-from-app switch off) the resource root
    // must be a folder this process can read.
    std::string resourceRootProblem() const;

    // Moves on whenever where names resolve changes (root, writable path, package, switch, a new
    // instance) or a file was written (noteFileWritten), so that callers who remember what was
    // missing know to look again.
    static unsigned generation() { return s_generation.load(); }

    // Writers inside the game (downloads, the update step, saved files) call this once a file is
    // in place: every name remembered as missing is looked for again.
    static void noteFileWritten(const std::string& path);

    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& path) const;
    // True when the name (as it is, or as fullPathForFilename gave it) was found missing on disk
    // under the current generation; no file is looked at.
    bool isKnownMissing(const std::string& path) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // Whole-file read. new[]-allocated buffer the caller delete[]s; an existing empty file gives
    // a buffer with size 0; a missing or unreadable file gives null and size 0. The mode is
    // accepted for compatibility; files are always read as bytes.
    unsigned char* getFileData(const std::string& path, const char* mode, unsigned long* size) const;
    std::vector<unsigned char> getFileBytes(const std::string& path) const;
    // True when the file was read (an empty file included).
    bool getFileBytes(const std::string& path, std::vector<unsigned char>& out) const;

    // One member of any zip archive, names compared case-sensitively. Same buffer rules as
    // getFileData.
    unsigned char* getFileDataFromZip(const std::string& zipPath, const std::string& member,
                                      unsigned long* size) const;

    // Largest file the reads accept; bigger members or files are refused rather than allocated.
    static constexpr std::size_t kMaxFileSize = std::size_t{1} << 30;

private:
    FileUtils();
    ~FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    struct Package;
    struct FolderCache;
    struct MissCache;
    // The disk path a relative resource name resolves to (or the name as it is when absolute);
    // `knownMissing` is set when the path was already found missing under the current generation.
    std::string resolve(const std::string& filename, bool& knownMissing) const;
    // The package (shared, so a read survives a concurrent setAppPackage) and the member a
    // resolved name stands for; null when the name is no package member.
    std::shared_ptr<Package> packageFor(const std::string& resolved, std::string& member) const;

    // Paths may be changed by the update worker while the main thread reads files.
    mutable std::mutex m_mutex;
    std::string m_resourceRoot;
    std::string m_writablePath;
    std::string m_packagePath;
    std::shared_ptr<Package> m_package;
    std::atomic<bool> m_readFromApp{false};
    std::unique_ptr<FolderCache> m_folders;
    std::unique_ptr<MissCache> m_misses;
    static std::atomic<unsigned> s_generation;
};

}  // namespace eng
