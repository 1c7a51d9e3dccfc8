// tolvane-devserver as run.sh runs it: a process that says when it is ready, keeps its ports in
// the ports file, answers, and stops cleanly on SIGTERM.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>

#include "DevServerFixture.h"

extern char** environ;

namespace devtest {
namespace {

class DevServerProcess {
public:
    explicit DevServerProcess(const std::vector<std::string>& args) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(TOLVANE_DEVSERVER_EXE));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, TOLVANE_DEVSERVER_EXE, &fa, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(out[1]);
        m_out = out[0];
    }
    ~DevServerProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) ::close(m_out);
    }
    // The first line of its standard output (empty when none comes in time).
    std::string firstLine(int timeoutMs = 10000) {
        std::string line;
        char c;
        while (line.find('\n') == std::string::npos) {
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0 || ::read(m_out, &c, 1) != 1) return {};
            line.push_back(c);
        }
        line.pop_back();
        return line;
    }
    // Sends the signal and returns the exit status (-1 when it did not end normally in time).
    int stop(int sig) {
        ::kill(m_pid, sig);
        for (int i = 0; i < 500; ++i) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

TEST_F(DevServerTest, TheProgramSaysWhenItIsReadyAndStopsOnSigterm) {
    const std::string portsFile = m_dir.file("ports.json");
    const std::vector<std::string> args = {"--content",    m_dir.file("content"),
                                           "--data",       m_dir.file("run/data"),
                                           "--replies",    m_dir.file("replies.json"),
                                           "--config",     m_dir.file("devserver.json"),
                                           "--ports-file", portsFile};
    int http = 0;
    {
        DevServerProcess p(args);
        const std::string ready = p.firstLine();
        int login = 0, game = 0;
        ASSERT_EQ(
            std::sscanf(ready.c_str(), "devserver ready http=%d login=%d game=%d", &http, &login, &game), 3)
            << ready;
        EXPECT_EQ(testsupport::readFile(portsFile), "{\"http\":" + std::to_string(http) +
                                                        ",\"login\":" + std::to_string(login) +
                                                        ",\"game\":" + std::to_string(game) + "}\n");
        const std::string r = httpExchange(http, "GET /version.xml HTTP/1.1\r\n\r\n");
        EXPECT_NE(r.find("login=\"" + std::to_string(login) + "\""), std::string::npos);
        EXPECT_EQ(p.stop(SIGTERM), 0);
    }
    // The next run takes the same ports again.
    DevServerProcess again(args);
    EXPECT_EQ(again.firstLine().find("devserver ready http=" + std::to_string(http) + " "), 0u);
    EXPECT_EQ(again.stop(SIGINT), 0);

    // A broken replies file: no start, exit status 1.
    writeReplies("{\"replies\": [{\"request\": 1}]}");
    DevServerProcess broken(args);
    EXPECT_EQ(broken.firstLine(2000), "");
    EXPECT_EQ(broken.stop(SIGTERM), 1);
}

}  // namespace
}  // namespace devtest
