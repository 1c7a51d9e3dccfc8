// tolvane-devserver: the development update, login and game servers on 127.0.0.1.
// Options and what each server answers: docs/devserver.md.

#include <csignal>
#include <cstdio>

#include "DevLog.h"
#include "DevServer.h"

namespace {

// A signal handler gets no context argument, so the server is reached through this pointer. It is
// null until the server has started.
devserver::DevServer* g_server = nullptr;

void onSignal(int) {
    if (g_server) g_server->stop();
}

}  // namespace

int main(int argc, char** argv) {
    devserver::Options o;
    o.content = TOLVANE_DEVSERVER_CONTENT;
    o.data = TOLVANE_DEVSERVER_DATA;
    o.replies = TOLVANE_DEVSERVER_REPLIES;
    o.config = TOLVANE_DEVSERVER_CONFIG;
    o.maps = TOLVANE_DEVSERVER_MAPS;
    o.quests = TOLVANE_DEVSERVER_QUESTS;
    o.tables = TOLVANE_DEVSERVER_TABLES;
    std::string error;
    // The build's default paths are filled in first, so parsed options can replace them. Bad
    // options exit with 2, a failed check or start with 1.
    if (!devserver::parseOptions(argc, argv, o, error)) {
        devserver::log("%s", error.c_str());
        return 2;
    }
    if (o.check) {
        // The content build's check: mistakes as "<file>:<line>: <message>" lines.
        std::vector<std::string> errors;
        const bool ok = devserver::checkFiles(o, errors);
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
        return ok ? 0 : 1;
    }
    devserver::DevServer server(o);
    if (!server.start()) return 1;
    g_server = &server;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Writing to a connection the peer has closed then returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    const devserver::Ports& p = server.ports();
    std::printf("devserver ready http=%d login=%d game=%d\n", p.http, p.login, p.game);
    // Piped output is normally buffered in blocks; the flush lets a waiting process read the ready
    // line before run() takes over.
    std::fflush(stdout);
    server.run();
    devserver::log("stopped");
    return 0;
}
