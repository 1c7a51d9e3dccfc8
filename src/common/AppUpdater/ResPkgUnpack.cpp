/*
 * Reads a package as a run of records and writes each record's data to a file, telling an
 * UnpackReporter about failures and progress. unpackResPkg moves by file position: it reads a
 * header and its texts, checks them, copies the data, then seeks to the computed end of the
 * record, so a failed file does not shift the next one. Damage to a header or its texts ends the
 * walk, because the next record can no longer be located. The state behind s_unpackMutex links the
 * running unpack with terminateUnpacking and with other callers waiting their turn.
 */
#include "common/AppUpdater/ResPkgUnpack.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>

#include "common/base/Misc.h"
#include "common/base/StringUtil.h"
#include "engine/FileUtils.h"
#include "update/MD5_2.h"

namespace UpdateTool {

namespace {

// Held just while s_unpackState is read or changed and not during file work, so a stop request
// does not wait for an unpack.
std::mutex s_unpackMutex;
int s_unpackState = 0;  // 0 idle, 1 running, 2 asked to stop

// Text lengths must stay below this size: 511 bytes is the longest text, which leaves the last
// cleared byte as its terminator.
constexpr size_t kTextBuffer = 512;
constexpr size_t kChunk = 10240;

int unpackState() {
    std::lock_guard<std::mutex> lock(s_unpackMutex);
    return s_unpackState;
}

// Fills the buffer (cleared first) with n bytes; false when fewer arrived.
bool readText(std::FILE* in, char* buffer, long n) {
    // fread adds no terminator, so the cleared bytes after the text are what end it.
    std::memset(buffer, 0, kTextBuffer);
    // A zero length is a valid empty text; a negative one fails.
    if (n <= 0) return n == 0;
    return std::fread(buffer, 1, static_cast<size_t>(n), in) == static_cast<size_t>(n);
}

// A path from the package that reaches outside the folder it is joined to: absolute, or at
// some point more ".." parts than parts before them.
bool leavesFolder(const std::string& path, const char* separators) {
    // The empty check comes first because strchr also finds the terminating zero, which is what
    // path[0] gives for an empty string.
    if (!path.empty() && std::strchr(separators, path[0])) return true;
    int depth = 0;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of(separators, start);
        if (end == std::string::npos) end = path.size();
        const std::string_view part(path.data() + start, end - start);
        if (part == "..") {
            // "a/../b" counts 1, 0, 1 and stays inside; "a/../../b" counts 1, 0, -1 and is refused
            // at that point, whatever follows.
            if (--depth < 0) return true;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return false;
}

// A path the file system can hold: each name within NAME_MAX bytes, the whole below PATH_MAX.
bool fileSystemHolds(const std::string& path) {
    // PATH_MAX includes the terminating zero, so a path of exactly that many bytes is already too
    // long. NAME_MAX below does not include it, hence the different comparison.
    if (path.size() >= PATH_MAX) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end - start > NAME_MAX) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::string UnpackReporter::formatError(UnpackState state) {
    switch (state) {
        case UNPACK_OK:
            return "no";
        case UNPACK_INVALID_ARGS:
            return "invalid args";
        case UNPACK_IO_ERROR:
            return "IO error";
        case UNPACK_SYSTEM_ERROR:
            return "system error";
        case UNPACK_INVALID_DATA:
            return "invalid data";
        case UNPACK_MD5_ERROR:
            return "MD5 check error";
        case UNPACK_RUNTIME_ERROR:
            return "runtime error";
        default:
            return "unknown!";
    }
}

// An MD5 failure with the text "a.png" is traced as "UnpackReporter error: MD5 check error,a.png".
// The formatted part is cut at 509 characters.
void UnpackReporter::curState(UnpackState state, const char* fmt, ...) {
    if (state == UNPACK_OK && !fmt) return;
    std::string text = "UnpackReporter error: " + formatError(state);
    if (fmt) {
        char buf[510];
        va_list args;
        va_start(args, fmt);
        std::vsnprintf(buf, sizeof buf, fmt, args);
        va_end(args);
        text += ",";
        text += buf;
    }
    // The text goes in as an argument, so a percent sign in a file name is not taken for a format.
    Misc::trace("%s", text.c_str());
}

void UnpackReporter::curProgress(const char*, int, int, int) {}

void _UnpackReporter::curProgress(const char* name, int, int position, int total) {
    // The 0.01 lifts values just below a whole number before the cut to int: 19999 of 20000 is
    // 99.995 and shows as 100. A total of zero counts as complete.
    const int percent =
        total > 0 ? static_cast<int>(static_cast<double>(position) * 100.0 / total + 0.01) : 100;
    Misc::trace("[ %03d / 100 ] unpack %s succeeded", percent, name ? name : "");
}

bool terminateUnpacking() {
    std::lock_guard<std::mutex> lock(s_unpackMutex);
    // Only a running unpack takes the request, so a call while idle leaves nothing behind that
    // would stop the next one. A second call before the unpack has ended also returns false, the
    // state being 2 already.
    if (s_unpackState != 1) return false;
    s_unpackState = 2;
    return true;
}

int unpackResPkg(const char* package, const char* destination, bool checkMd5, int* fileCount,
                 UnpackReporter* reporter) {
    // The returns up to the wait loop leave *fileCount unwritten, so callers set it beforehand.
    if (!package || !*package || !Misc::isFile(package) || !destination) return 0;
    std::FILE* in = std::fopen(package, "rb");
    if (!in) return 0;
    _UnpackReporter fallback;
    UnpackReporter* rep = reporter ? reporter : &fallback;

    std::string dest = StringUtil::standardisePath(destination);
    if (dest.empty()) dest = "./";
    // Done before the running state is taken, so this failure has no state to give back.
    if (!Misc::isDirectory(dest.c_str()) && !Misc::createDirectories(dest.c_str())) {
        rep->curState(UNPACK_INVALID_ARGS, "%s", dest.c_str());
        std::fclose(in);
        return 0;
    }

    // Polls every 10 ms until the state is idle. The inner block releases the mutex before the
    // sleep; otherwise the running unpack could not reset the state.
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(s_unpackMutex);
            if (s_unpackState == 0) {
                s_unpackState = 1;
                break;
            }
        }
        Misc::sleep(10);
    }

    std::fseek(in, 0, SEEK_END);
    const long total = std::ftell(in);
    std::fseek(in, 0, SEEK_SET);
    int records = 0;
    int written = 0;
    char folder[kTextBuffer];
    char name[kTextBuffer];
    char md5[kTextBuffer];
    // 32 bytes of digits and one zero byte to stop atol.
    char field[33];
    unsigned char chunk[kChunk];

    while (std::ftell(in) < total) {
        long lengths[4];
        size_t got = 0;
        // A short read leaves the remaining lengths unset; the test of got against 128 keeps them
        // from being used.
        for (long& len : lengths) {
            std::memset(field, 0, sizeof field);
            const size_t n = std::fread(field, 1, 32, in);
            got += n;
            len = std::atol(field);
            if (n < 32) break;
        }
        if (got < 128) {
            if (got > 0) rep->curState(UNPACK_IO_ERROR, "short record header in %s", package);
            break;
        }
        const long P = lengths[0], N = lengths[1], M = lengths[2], D = lengths[3];
        // Lengths that do not fit the buffers, or negative ones, are damaged records.
        if (P < 0 || N < 0 || M < 0 || D < 0 || P >= static_cast<long>(kTextBuffer) ||
            N >= static_cast<long>(kTextBuffer) || M >= static_cast<long>(kTextBuffer)) {
            rep->curState(UNPACK_INVALID_DATA, "record lengths %ld %ld %ld %ld", P, N, M, D);
            break;
        }
        if (!readText(in, folder, P) || !readText(in, name, N) || !readText(in, md5, M)) {
            rep->curState(UNPACK_INVALID_DATA, "short record texts in %s", package);
            break;
        }
        // Names come from a download. A folder that would leave the destination (its creation
        // takes either separator) is one that cannot be created; a file name that would leave its
        // folder is a file that cannot be opened.
        const std::string targetDir = dest + folder;
        if (leavesFolder(folder, "/\\") || !fileSystemHolds(targetDir) ||
            (!Misc::isDirectory(targetDir.c_str()) && !Misc::createDirectories(targetDir.c_str()))) {
            rep->curState(UNPACK_SYSTEM_ERROR, "%s", targetDir.c_str());
            break;
        }
        const long dataStart = std::ftell(in);
        const long dataEnd = dataStart + D;
        // No separator is added, so the folder text has to bring its own: "ui/" and "a.png" give
        // "ui/a.png".
        const std::string target = targetDir + name;
        // Counted before the file is tried, so a record that cannot be written makes the two
        // counts differ, which is how installPackage notices it.
        ++records;
        const bool openable = !leavesFolder(name, "/") && fileSystemHolds(target);

        for (int attempt = 0; openable && attempt < 3; ++attempt) {
            // Each attempt starts over: back to the first data byte, an emptied file and a new
            // digest.
            std::fseek(in, dataStart, SEEK_SET);
            std::FILE* out = std::fopen(target.c_str(), "wb");
            if (!out) continue;
            MD5_2 digest;
            long left = D;
            bool ok = true;
            while (left > 0) {
                const size_t want =
                    static_cast<size_t>(left < static_cast<long>(kChunk) ? left : static_cast<long>(kChunk));
                const size_t n = std::fread(chunk, 1, want, in);
                if (n < want) {
                    rep->curState(UNPACK_IO_ERROR, "short data of %s", name);
                    ok = false;
                    break;
                }
                if (checkMd5) digest.update(chunk, n);
                if (std::fwrite(chunk, 1, n, out) != n) {
                    rep->curState(UNPACK_IO_ERROR, "cannot write %s", target.c_str());
                    ok = false;
                    break;
                }
                left -= static_cast<long>(n);
            }
            // fclose writes out buffered bytes, so a full disk may show up only here. Testing ok
            // avoids a second report for one failure.
            if (std::fclose(out) != 0 && ok) {
                rep->curState(UNPACK_IO_ERROR, "cannot write %s", target.c_str());
                ok = false;
            }
            // Also told after a failed attempt, since opening with "wb" has already changed the
            // file.
            eng::FileUtils::noteFileWritten(target);
            if (!ok) continue;
            if (checkMd5 && digest.toString() != md5) {
                rep->curState(UNPACK_MD5_ERROR, "%s", name);
                continue;
            }
            rep->curProgress(name, static_cast<int>(D), static_cast<int>(std::ftell(in)),
                             static_cast<int>(total));
            ++written;
            break;
        }
        // Independent of how much was read: data starting at 200 with a length of 50 puts the next
        // header at 250, even if the file was not opened.
        std::fseek(in, dataEnd, SEEK_SET);
        if (unpackState() == 2) {
            Misc::trace("unpack file %s has been terminated!", package);
            break;
        }
    }
    std::fclose(in);
    if (fileCount) *fileCount = records;
    {
        // Each way out of the record loop arrives here. Going back to idle lets a waiting call
        // start and drops a stop request that was meant for this unpack.
        std::lock_guard<std::mutex> lock(s_unpackMutex);
        s_unpackState = 0;
    }
    return written;
}

}  // namespace UpdateTool
