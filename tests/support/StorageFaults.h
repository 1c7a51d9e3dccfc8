#pragma once
// Failing storage for tests: a child process whose files cannot grow (a full disk) or that
// runs without root, so that a folder's mode bits hold (read-only storage).

#include <cstddef>
#include <functional>

namespace testsupport {

// Runs fn in a forked child and returns its result as the child's exit code (0 to 255), or -1
// when the child died of a signal. The child leaves with _exit: no atexit work runs there.
int runInChild(const std::function<int()>& fn);

// In a child: writes that would make a file longer than bytes fail with EFBIG (SIGXFSZ is
// ignored), as on a full disk.
bool limitFileSize(std::size_t bytes);

// In a child: drops root (to uid and gid 65534), so that a folder of mode 0500 is read-only.
// The paths the child needs must be reachable by that user. True when done.
bool dropRoot();

// Lines written to the system log, caught while the object lives.
class SystemLogCatcher {
public:
    SystemLogCatcher();
    ~SystemLogCatcher();
    // Lines whose text contains the fragment.
    int count(const char* fragment) const;
    int total() const;
};

}  // namespace testsupport
