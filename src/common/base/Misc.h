#pragma once
// Plain file-system services on '/'-separated C paths, tree moves with file lists, a CSV
// reader, a millisecond clock and diagnostic output. Every operation reports failure by its
// result (false, 0 or an empty container) and never throws. The file operations take no lock
// and may be called from any thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Misc {

using Bytes = std::vector<unsigned char>;

// --- files and directories -------------------------------------------------------------

bool isFile(const char* path);
// One trailing '/' or '\\' is ignored; paths of 512 or more characters give false.
bool isDirectory(const char* path);
// One level, mode 0770; an existing directory gives false.
bool createDirectory(const char* path);
// Every missing directory of the path ('/' and '\\' separate); true when it exists at the end.
bool createDirectories(const char* path);
bool deleteFile(const char* path);
bool renameFile(const char* from, const char* to);
// The size's low 32 bits; 0 when the file cannot be examined.
int32_t getFileLength(const char* path);

// Copies a regular file. False, touching nothing, when the destination is the source itself
// (also through another name or a link), or exists and `overwrite` is false. A copy that
// fails once the destination was opened removes the partial destination.
bool copyFile(const char* source, const char* destination, bool overwrite);

// The whole regular file into `bytes` (no terminating zero). False, with `bytes` empty, when
// the file cannot be read or is empty.
bool readFileAll(const char* path, Bytes& bytes);
// Makes the path's directory (one level, 0770), then writes the file whole.
bool writeFileAll(const char* path, const void* data, size_t count);

// The walker of treeWalk: called for every directory and regular file; false ends the walk.
class TreeWalker {
public:
    virtual ~TreeWalker() = default;
    // Writes the path through trace() and goes on.
    virtual bool operator()(bool isDirectory, const char* path);
};

// Depth-first, iterative: a directory's entries in listing order (subdirectories are
// reported when found and entered after the directory is done, the last found first).
// Symbolic links and other special entries are not followed or reported.
void treeWalk(const char* root, TreeWalker& walker);
void treeWalk(const char* root, TreeWalker* walker);

// Removes everything below the directory and keeps the directory. False when not a directory.
bool clearDirectory(const char* path);
// clearDirectory, then the directory itself.
bool deleteDirectory(const char* path);

// --- archives --------------------------------------------------------------------------

// Member names are compared case-sensitively.
bool isFileInZip(const char* archive, const char* member);
// False, with `bytes` empty, when the archive or member cannot be read; an empty member reads
// as true with `bytes` empty.
bool readFileAllFromZip(const char* archive, const char* member, Bytes& bytes);

// --- time ------------------------------------------------------------------------------

void sleep(unsigned milliseconds);
// Wall-clock milliseconds since the epoch.
int64_t getGlobalTimeMS();

// --- diagnostics -----------------------------------------------------------------------

// At most 1019 characters plus a final newline, to standard output and to the log's info
// (trace) or error (error) line. Nothing secret may be traced: the log lies on shared storage.
void trace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// "<file>(<line>): <message>\n" (at most 1023 characters) to standard output only; without a
// file the message alone. `breakHere` stops in the debugger trap; `unused` has no effect.
void traceEx(const char* file, unsigned line, bool breakHere, bool unused, const char* fmt, ...)
    __attribute__((format(printf, 5, 6)));
void debugOutputString(const char* text);
bool isDebuggerPresent();
// Prints "debug breakPoint hited!" and raises the debugger trap (ends the process when no
// debugger is attached).
void breakPoint();
void breakToDebugger();
void breakIfNoDebugger();

// --- tree moves and file lists ---------------------------------------------------------

// The outcome of a tree operation: every step adds to `total` and to `failed` or `succeeded`.
struct OpResult {
    int32_t failed = 0;
    int32_t succeeded = 0;
    int32_t total = 0;

    void step(bool ok) {
        ++total;
        ++(ok ? succeeded : failed);
    }
    OpResult operator+(const OpResult& o) const {
        OpResult r;
        r.failed = failed + o.failed;
        r.succeeded = succeeded + o.succeeded;
        r.total = total + o.total;
        return r;
    }
    // True when something was done and every step succeeded.
    explicit operator bool() const { return total > 0 && succeeded == total && failed == 0; }
};

// Observer of a tree move; lives on its user's stack.
class TreeMoveReporter {
public:
    // The copy of one file; Misc::copyFile by default.
    virtual bool copyFile(const char* source, const char* destination, bool overwrite);
    // True skips the file (walk moves only).
    virtual bool filter(const char* sourcePath);
    // Told of each copied file: the destination path for walk moves, the source path for
    // list moves.
    virtual void operator()(const char* path, bool ok);
};

// A parsed file list: a header "<count>, <total size>" and one relative path per line.
struct FileList {
    int32_t fileCount = 0;
    int64_t totalSize = 0;
    std::vector<std::string> fileNames;
};

// Copies every file under `source` into `destination`, keeping the relative paths (the part
// after `prefix` in each walked path, or after its first separator when there is no prefix).
// A relative path that is empty, absolute or has a ".." component counts as one failed step
// and is not copied.
OpResult treeMove(const char* source, const char* destination, const char* prefix, bool overwrite,
                  TreeMoveReporter* reporter);
// Copies each listed name from `sourceRoot` to `destinationRoot`/`subdirectory`. A name that
// is absolute or has a ".." component counts as one failed step and is not copied.
OpResult treeMoveWithList(const FileList& list, const char* sourceRoot, const char* destinationRoot,
                          const char* subdirectory, bool overwrite, TreeMoveReporter* reporter);
// Reads the list (one step) and moves what it names.
OpResult treeMoveWithList(const char* listPath, const char* sourceRoot, const char* destinationRoot,
                          const char* subdirectory, bool overwrite, TreeMoveReporter* reporter);

bool readFileListFile(const char* path, FileList* list);
bool readFileListFileFromMemory(const Bytes& bytes, FileList* list);

// One move runs at a time in the process; another thread may ask it to stop.
bool isTreeMoving();
// Asks a running move to stop after the file it is copying; false when none runs.
bool terminateTreeMoving();

// --- CSV -------------------------------------------------------------------------------

using CSVRow = std::vector<std::string>;
using CSVTable = std::vector<CSVRow>;

// False when the file cannot be read or is empty.
bool readCSV(const char* path, CSVTable& table);
// Always true; malformed text is read as well as it goes.
bool readCSVFromMemory(const Bytes& bytes, CSVTable& table);

}  // namespace Misc
