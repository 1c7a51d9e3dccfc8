#include "support/StorageFaults.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <string>
#include <vector>

#include "android/log.h"

namespace testsupport {

int runInChild(const std::function<int()>& fn) {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) _exit(fn() & 0xff);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool limitFileSize(std::size_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit rl {};
    rl.rlim_cur = rl.rlim_max = static_cast<rlim_t>(bytes);
    return setrlimit(RLIMIT_FSIZE, &rl) == 0;
}

bool dropRoot() {
    if (geteuid() != 0) return true;
    return setgroups(0, nullptr) == 0 && setresgid(65534, 65534, 65534) == 0 &&
           setresuid(65534, 65534, 65534) == 0;
}

namespace {
std::mutex g_mutex;
std::vector<std::string> g_lines;
void catchLine(int, const char*, const char* text) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lines.emplace_back(text);
}
}  // namespace

SystemLogCatcher::SystemLogCatcher() {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_lines.clear();
    }
    android_log::setSink(&catchLine);
}

SystemLogCatcher::~SystemLogCatcher() {
    android_log::setSink(nullptr);
}

int SystemLogCatcher::count(const char* fragment) const {
    std::lock_guard<std::mutex> lock(g_mutex);
    int n = 0;
    for (const std::string& l : g_lines) n += l.find(fragment) != std::string::npos;
    return n;
}

int SystemLogCatcher::total() const {
    std::lock_guard<std::mutex> lock(g_mutex);
    return static_cast<int>(g_lines.size());
}

}  // namespace testsupport
