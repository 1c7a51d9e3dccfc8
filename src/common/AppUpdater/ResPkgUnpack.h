#pragma once
// The alternative updater's reader of bound resource packages (records of a 128-byte header of
// four 32-byte decimal lengths, then folder, file name, MD5 text and data). Files go to the
// destination plus the record's folder; each record is tried three times and then skipped.
// One unpack runs at a time process-wide and can be stopped between records from another
// thread. Record names that would leave the destination (absolute, "..", a separator in the
// file name) are refused as invalid data.

#include <cstdarg>
#include <string>

namespace UpdateTool {

enum UnpackState {
    UNPACK_OK = 0,
    UNPACK_INVALID_ARGS = 1,
    UNPACK_IO_ERROR = 2,
    UNPACK_SYSTEM_ERROR = 3,
    UNPACK_INVALID_DATA = 4,
    UNPACK_MD5_ERROR = 5,
    UNPACK_RUNTIME_ERROR = 6,
};

class UnpackReporter {
public:
    virtual ~UnpackReporter() = default;
    // An event; the base traces everything except UNPACK_OK without a text.
    virtual void curState(UnpackState state, const char* fmt, ...);
    // One record written: its name, its bytes, the package position after it, the package size.
    virtual void curProgress(const char* name, int written, int position, int total);

    static std::string formatError(UnpackState state);
};

// The reporter used when the caller gives none: traces each written record with its percentage.
class _UnpackReporter : public UnpackReporter {
public:
    void curProgress(const char* name, int written, int position, int total) override;
};

// The number of records written (and verified when checkMd5); *fileCount gets the number met.
int unpackResPkg(const char* package, const char* destination, bool checkMd5, int* fileCount,
                 UnpackReporter* reporter);
// Asks a running unpack to stop after its current record; true when one was running.
bool terminateUnpacking();

}  // namespace UpdateTool
