// Tree moves and file lists.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "common/base/Misc.h"
#include "common/base/StringUtil.h"

namespace {

enum MoveState { kIdle = 0, kMoving = 1, kStopRequested = 2 };

std::mutex& moveMutex() {
    static std::mutex* m = new std::mutex();  // built on first use
    return *m;
}
int g_moveState = kIdle;

void setState(int s) {
    std::lock_guard<std::mutex> guard(moveMutex());
    g_moveState = s;
}
int state() {
    std::lock_guard<std::mutex> guard(moveMutex());
    return g_moveState;
}

// A relative name that stays inside the directory it is joined to: not empty, not absolute,
// and no ".." component ('/' and '\\' both separate, as createDirectories splits at both).
bool staysInside(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    size_t i = 0;
    while (i <= name.size()) {
        size_t j = name.find_first_of("/\\", i);
        if (j == std::string::npos) j = name.size();
        if (j - i == 2 && name[i] == '.' && name[i + 1] == '.') return false;
        i = j + 1;
    }
    return true;
}

// The directory part of a path, up to and including its last '/' (or last '\\' when it has
// no '/'); empty when it has neither.
std::string directoryPart(const std::string& path) {
    size_t i = path.find_last_of('/');
    if (i == std::string::npos) i = path.find_last_of('\\');
    return i == std::string::npos ? std::string() : path.substr(0, i + 1);
}

void makeParent(const std::string& path, Misc::OpResult& result) {
    std::string dir = directoryPart(path);
    if (!dir.empty() && !Misc::isDirectory(dir.c_str())) result.step(Misc::createDirectories(dir.c_str()));
}

bool copyOne(Misc::TreeMoveReporter* reporter, const std::string& from, const std::string& to,
             bool overwrite) {
    return reporter != nullptr ? reporter->copyFile(from.c_str(), to.c_str(), overwrite)
                               : Misc::copyFile(from.c_str(), to.c_str(), overwrite);
}

class TreeMoveWalker : public Misc::TreeWalker {
public:
    TreeMoveWalker(const std::string& destRoot, const std::string& sourcePrefix, Misc::OpResult& moveResult,
                   Misc::TreeMoveReporter* reporter, bool overwrite)
        : m_destRoot(destRoot),
          m_sourcePrefix(sourcePrefix),
          m_result(moveResult),
          m_reporter(reporter),
          m_overwrite(overwrite) {
        if (m_destRoot.empty() || (m_destRoot.back() != '/' && m_destRoot.back() != '\\')) m_destRoot += '/';
    }

    bool operator()(bool isDirectory, const char* path) override {
        if (!isDirectory) copy(path);
        return state() != kStopRequested;
    }

private:
    std::string relativePart(const std::string& path) const {
        if (m_sourcePrefix.empty()) {
            size_t i = path.find('/');
            if (i == std::string::npos) i = path.find('\\');
            return i == std::string::npos ? path : path.substr(i + 1);
        }
        size_t i = path.find(m_sourcePrefix);
        if (i == std::string::npos) return path;
        size_t start = i + m_sourcePrefix.size() + 1;
        return start <= path.size() ? path.substr(start) : std::string();
    }

    void copy(const char* path) {
        std::string rel = relativePart(path);
        std::string dest = m_destRoot + rel;
        if (!staysInside(rel)) {
            m_result.step(false);
            if (m_reporter != nullptr) (*m_reporter)(dest.c_str(), false);
            return;
        }
        makeParent(dest, m_result);
        if (m_reporter != nullptr && m_reporter->filter(path)) return;
        bool ok = copyOne(m_reporter, path, dest, m_overwrite);
        m_result.step(ok);
        if (m_reporter != nullptr) (*m_reporter)(dest.c_str(), ok);
    }

    std::string m_destRoot;
    std::string m_sourcePrefix;
    Misc::OpResult& m_result;
    Misc::TreeMoveReporter* m_reporter;
    bool m_overwrite;
};

// A decimal number of a header field, clamped to the 32-bit range; 0 when it is not one.
long readDecimal(const std::string& text) {
    char* end = nullptr;
    long v = strtol(text.c_str(), &end, 10);
    if (end == text.c_str()) return 0;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return v;
}

}  // namespace

namespace Misc {

bool TreeMoveReporter::copyFile(const char* source, const char* destination, bool overwrite) {
    return Misc::copyFile(source, destination, overwrite);
}

bool TreeMoveReporter::filter(const char* sourcePath) {
    return false;
}

void TreeMoveReporter::operator()(const char* path, bool ok) {
    trace("copy file: %s %s\n", path, ok ? "succeeded" : "failed");
}

OpResult treeMove(const char* source, const char* destination, const char* prefix, bool overwrite,
                  TreeMoveReporter* reporter) {
    OpResult result;
    if (!isDirectory(source) || destination == nullptr) return result;
    if (!isDirectory(destination)) {
        bool made = createDirectories(destination);
        result.step(made);
        if (!made) return result;
    }
    setState(kMoving);
    TreeMoveWalker walker(destination, prefix != nullptr ? prefix : "", result, reporter, overwrite);
    treeWalk(source, walker);
    setState(kIdle);
    return result;
}

OpResult treeMoveWithList(const FileList& list, const char* sourceRoot, const char* destinationRoot,
                          const char* subdirectory, bool overwrite, TreeMoveReporter* reporter) {
    OpResult result;
    if (destinationRoot == nullptr) {
        result.step(false);
        return result;
    }
    if (!isDirectory(destinationRoot)) {
        bool made = createDirectories(destinationRoot);
        result.step(made);
        if (!made) return result;
    }
    std::string sourceBase = sourceRoot != nullptr && sourceRoot[0] != '\0'
                                 ? StringUtil::standardisePath(sourceRoot)
                                 : std::string();
    std::string destBase = StringUtil::standardisePath(destinationRoot);
    if (subdirectory != nullptr && subdirectory[0] != '\0') destBase += subdirectory;
    destBase = StringUtil::standardisePath(destBase);

    setState(kMoving);
    for (const std::string& name : list.fileNames) {
        if (state() == kStopRequested) break;
        std::string from = sourceBase + name;
        std::string to = destBase + name;
        if (!staysInside(name)) {
            result.step(false);
            if (reporter != nullptr) (*reporter)(from.c_str(), false);
            continue;
        }
        makeParent(to, result);
        bool ok = copyOne(reporter, from, to, overwrite);
        result.step(ok);
        if (reporter != nullptr) (*reporter)(from.c_str(), ok);
    }
    setState(kIdle);
    return result;
}

OpResult treeMoveWithList(const char* listPath, const char* sourceRoot, const char* destinationRoot,
                          const char* subdirectory, bool overwrite, TreeMoveReporter* reporter) {
    FileList list;
    OpResult read;
    read.step(readFileListFile(listPath, &list));
    return read + treeMoveWithList(list, sourceRoot, destinationRoot, subdirectory, overwrite, reporter);
}

bool readFileListFile(const char* path, FileList* list) {
    if (path == nullptr || path[0] == '\0' || list == nullptr || !isFile(path)) return false;
    Bytes bytes;
    if (!readFileAll(path, bytes)) return false;
    return readFileListFileFromMemory(bytes, list);
}

bool readFileListFileFromMemory(const Bytes& bytes, FileList* list) {
    if (list == nullptr || bytes.empty()) return false;
    list->fileCount = 0;
    list->totalSize = 0;
    list->fileNames.clear();

    const char* text = reinterpret_cast<const char*>(bytes.data());
    size_t end = 0;
    while (end < bytes.size() && text[end] != '\0') ++end;

    size_t pos = 0;
    while (pos < end) {
        size_t stop = pos;
        while (stop < end && text[stop] != '\r' && text[stop] != '\n') ++stop;
        size_t first = pos;
        while (first < stop && (text[first] == ' ' || text[first] == '\t')) ++first;
        if (first < stop) {
            std::string line(text + first, stop - first);
            if (list->fileCount == 0) {
                std::vector<std::string> parts;
                StringUtil::split(parts, line, ", ");
                if (parts.size() >= 2) {
                    list->fileCount = static_cast<int32_t>(readDecimal(parts[0]));
                    long size = readDecimal(parts[1]);
                    list->totalSize = size;
                    // The header is only a claim: never reserve more names than lines can follow.
                    if (list->fileCount > 0) {
                        list->fileNames.reserve(
                            std::min<size_t>(static_cast<size_t>(list->fileCount), end - stop));
                    }
                }
            } else {
                list->fileNames.push_back(std::move(line));
            }
        }
        pos = stop + 1;
    }
    return true;
}

bool isTreeMoving() {
    return state() == kMoving;
}

bool terminateTreeMoving() {
    std::lock_guard<std::mutex> guard(moveMutex());
    if (g_moveState != kMoving) return false;
    g_moveState = kStopRequested;
    return true;
}

}  // namespace Misc
