#pragma once
// The development servers started in-process on free ports of 127.0.0.1, with files written
// into a temporary folder, and a small client that speaks the net frame with the client's own
// records (pk::) and its scrambling.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "DevServer.h"
#include "protocol/Protocol.h"
#include "protocol_server/ServerFrame.h"
#include "support/NetTestServer.h"
#include "support/TempDir.h"

namespace devtest {

constexpr const char* kToken = "test-token-9f2c";

inline int connectTo(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline void sendAll(int fd, const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n <= 0) return;
        at += static_cast<size_t>(n);
    }
}

// A raw HTTP exchange: the whole response, read until the server closes.
inline std::string httpExchange(int port, const std::string& request) {
    const int fd = connectTo(port);
    if (fd < 0) return {};
    sendAll(fd, request);
    std::string out;
    char buf[8192];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 3000) <= 0) break;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

struct PlacedObject {
    const char* kind;
    int id;
    int x;  // cell, from the left
    int y;  // cell, from the top
    int to = 0;
    int toX = 0;
    int toY = 0;
    int strike = 0;  // a monster's blow back
};

// A map source as content/maps holds them: an open square of `cells` and its objects.
inline std::string mapSource(int id, int cells, const std::vector<PlacedObject>& objects) {
    std::ostringstream s;
    s << "{\"id\": " << id << ", \"sceneName\": \"M" << id << "\", \"res\": \"m" << id << "\",\n"
      << " \"legend\": {\".\": {\"walk\": \"open\", \"color\": [0, 0, 0]}},\n \"rows\": [\n";
    for (int r = 0; r < cells; ++r)
        s << "  \"" << std::string(cells, '.') << (r + 1 < cells ? "\",\n" : "\"\n");
    s << " ],\n \"objects\": [\n";
    for (size_t i = 0; i < objects.size(); ++i) {
        const PlacedObject& o = objects[i];
        s << "  {\"kind\": \"" << o.kind << "\", \"id\": " << o.id << ", \"x\": " << o.x
          << ", \"y\": " << o.y;
        if (o.to) s << ", \"to\": " << o.to << ", \"toX\": " << o.toX << ", \"toY\": " << o.toY;
        if (o.strike) s << ", \"strike\": " << o.strike;
        s << (i + 1 < objects.size() ? "},\n" : "}\n");
    }
    s << " ]}\n";
    return s.str();
}

// One connection to the login or game server, as the client makes it.
class FrameClient {
public:
    // How long an expected answer may take: long, since a loaded machine can hold the server
    // back for seconds, and a test that gets its answer never waits it out.
    static constexpr int kAnswerMs = 10000;
    explicit FrameClient(int port, std::string key = {}) : m_fd(connectTo(port)), m_key(std::move(key)) {
        m_reader.setKey(m_key);
    }
    ~FrameClient() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool connected() const { return m_fd >= 0; }
    void setKey(const std::string& key) {
        m_key = key;
        m_reader.setKey(key);
    }

    template <class R>
    void send(const R& record) {
        sendRaw(testsupport::NetTestServer::frameOf(record, R::kId == 988 ? 0 : nextSeq()));
    }
    void sendRaw(const std::string& frame) {
        sendAll(m_fd, m_key.empty() ? frame : testsupport::NetTestServer::scramble(frame, m_key));
    }

    // The next frame of this id, skipping others; false when none comes in time. The body stays
    // with the client, as a record's string views point into it.
    template <class R>
    bool receive(R& record, int timeoutMs = kAnswerMs) {
        std::string body;
        if (!receiveId(R::kId, body, timeoutMs)) return false;
        const std::string& kept = m_read.emplace_back(std::move(body));
        pk::Reader rd(kept.data(), static_cast<int>(kept.size()));
        record = R{};
        return read(rd, record);
    }
    // The id of the next frame, -1 when none comes in time.
    int nextId(std::string* body = nullptr, int timeoutMs = kAnswerMs) {
        pk::srv::ClientFrame f;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            if (m_reader.next(f) == pk::srv::FrameReader::Status::frame) {
                if (body) body->assign(f.body);
                EXPECT_EQ(f.seq, m_expectSeq) << "server's sequence number for id " << f.id;
                m_expectSeq = (m_expectSeq + 1) & 15;
                return f.id;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !fill(static_cast<int>(left.count()))) return -1;
        }
    }
    bool receiveId(int id, std::string& body, int timeoutMs = kAnswerMs) {
        if (auto it = m_kept.find(id); it != m_kept.end() && !it->second.empty()) {
            body = std::move(it->second.front());
            it->second.pop_front();
            return true;
        }
        for (;;) {
            const int got = nextId(&body, timeoutMs);
            if (got < 0) return false;
            if (got == id) return true;
            putBack(got, body);
        }
    }
    // Frames of `id` passed over while waiting for another are kept for its next receive: a
    // monster that stands up on a timer may come before or after the answer a test waits for.
    void keep(int id) { m_kept.try_emplace(id); }
    // A frame read with nextId, handed to the kept ones when its id is kept (else dropped).
    void putBack(int id, const std::string& body) {
        if (auto it = m_kept.find(id); it != m_kept.end()) it->second.push_back(body);
    }
    // True when the server closed the connection within the time.
    bool closedByServer(int timeoutMs = kAnswerMs) {
        char buf[4096];
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            if (::recv(m_fd, buf, sizeof buf, 0) <= 0) return true;
        }
        return false;
    }
    // Ends the connection from this side and waits until the server has closed its end, which
    // it does only after handling the hero's leave.
    bool hangUp(int timeoutMs = kAnswerMs) {
        ::shutdown(m_fd, SHUT_WR);
        return closedByServer(timeoutMs);
    }

private:
    int nextSeq() {
        const int s = m_seq;
        m_seq = (m_seq + 1) & 15;
        return s;
    }
    bool fill(int timeoutMs) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char buf[65536];
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        m_reader.append(buf, static_cast<size_t>(n));
        return true;
    }

    int m_fd;
    std::string m_key;
    pk::srv::FrameReader m_reader;
    int m_seq = 0;
    int m_expectSeq = 0;
    std::map<int, std::deque<std::string>> m_kept;
    std::deque<std::string> m_read;  // bodies decoded by receive
};

// The servers on a temporary folder: an update folder with a version file and a patch, the
// config and the replies, the data folder; started on free ports and run on a thread.
class DevWorld {
public:
    bool prepare() {
        std::string patch;
        for (int i = 0; i < 300; ++i) patch.push_back(static_cast<char>(i * 7));
        m_patch = patch;
        return testsupport::writeFile(m_dir.file("content/update/version.xml"),
                                      "<v host=\"@HOST@\" http=\"@HTTP_PORT@\" login=\"@LOGIN_PORT@\" "
                                      "game=\"@GAME_PORT@\"/>") &&
               testsupport::writeFile(m_dir.file("content/update/pkg/patch 1.zip"), patch) &&
               testsupport::writeFile(m_dir.file("outside.txt"), "secret") &&
               testsupport::writeFile(m_dir.file("data/.keep"), "") &&
               testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "7", "serverId": "70", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "mapId": 11, "startCell": [32, 32], "masterTitles": [1, 2]}
})") && writeReplies(R"({"replies": [
            {"request": "U2GS_SelPlayerEnterGame", "send": [
              {"message": "LookInfoNpcList", "fields": {"npcs": [{"npcId": 900001, "npcDataId": 3, "x": 976, "y": 1104}]}}]},
            {"request": 1366, "send": [{"message": "GS2U_SysTime", "fields": {"seconds": 7, "kind": 1}}]}
        ]})");
    }
    bool writeReplies(const std::string& text) {
        return testsupport::writeFile(m_dir.file("replies.json"), text);
    }

    devserver::Options options() const {
        devserver::Options o;
        o.content = m_dir.file("content");
        o.data = m_dir.file("data");
        o.replies = m_dir.file("replies.json");
        o.config = m_dir.file("devserver.json");
        o.httpPort = o.loginPort = o.gamePort = 0;
        return o;
    }
    bool start(devserver::Options o) {
        m_server = std::make_unique<devserver::DevServer>(std::move(o));
        if (!m_server->start()) return false;
        m_thread = std::thread([this] { m_server->run(); });
        return true;
    }
    bool start() { return start(options()); }
    void stop() {
        if (!m_server) return;
        m_server->stop();
        if (m_thread.joinable()) m_thread.join();
        m_server.reset();
    }
    ~DevWorld() { stop(); }
    const devserver::Ports& ports() const { return m_server->ports(); }

    testsupport::TempDir m_dir;
    std::string m_patch;

private:
    std::unique_ptr<devserver::DevServer> m_server;
    std::thread m_thread;
};

class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_world.prepare()); }
    void TearDown() override { m_world.stop(); }
    void writeReplies(const std::string& text) { ASSERT_TRUE(m_world.writeReplies(text)); }
    devserver::Options options() const { return m_world.options(); }
    bool startServer(devserver::Options o) { return m_world.start(std::move(o)); }
    bool startServer() { return m_world.start(); }
    void stopServer() { m_world.stop(); }
    const devserver::Ports& ports() const { return m_world.ports(); }

    // The login road up to the game server's address: channel login, list, choice. Returns the
    // selection result and the key.
    pk::LS2U_SelGameServerResult loginRoad(const std::string& account, std::string& key) {
        FrameClient ls(ports().login);
        pk::U2LS_Login_Newvesk login;
        login.account = account;
        login.channelNumber = 107;
        login.credential1 = "client";
        login.credential2 = kToken;
        login.userName = account;
        ls.send(login);
        pk::LS2U_EncryptKey k;
        EXPECT_TRUE(ls.receive(k));
        key = k.key;
        pk::LS2U_LoginResult result;
        EXPECT_TRUE(ls.receive(result));
        EXPECT_EQ(result.result, 0);
        ls.send(pk::U2LS_RequestGameServerList{});
        pk::LS2U_GameServerList list;
        EXPECT_TRUE(ls.receive(list));
        pk::U2LS_RequestSelGameServer sel;
        sel.serverId = list.servers.empty() ? "" : list.servers[0].serverId;
        ls.send(sel);
        pk::LS2U_SelGameServerResult chosen;
        EXPECT_TRUE(ls.receive(chosen));
        return chosen;
    }

    // Logs in to the game server and returns the character list.
    std::vector<pk::UserPlayerData> gameLogin(FrameClient& gs, const pk::LS2U_SelGameServerResult& chosen) {
        pk::U2GS_RequestLogin req;
        req.userId = chosen.userId;
        req.identity = chosen.randIdentity;
        req.loginKind = 3;
        req.accessToken = kToken;
        gs.send(req);
        pk::GS2U_LoginResult r;
        EXPECT_TRUE(gs.receive(r));
        EXPECT_EQ(r.result, 0);
        pk::GS2U_UserPlayerList list;
        EXPECT_TRUE(gs.receive(list));
        return list.players;
    }

    // Logs the account in on a new connection `gs` and sends its one character into the world,
    // made first (named after the account) when `create`. The character's id, 0 without one.
    int64_t loginAndEnter(std::unique_ptr<FrameClient>& gs, const std::string& account, bool create = true) {
        std::string key;
        const auto chosen = loginRoad(account, key);
        gs = std::make_unique<FrameClient>(ports().game, key);
        auto list = gameLogin(*gs, chosen);
        if (create) {
            pk::U2GS_RequestCreatePlayer c;
            c.name = account;
            gs->send(c);
            pk::GS2U_UserPlayerList made;
            EXPECT_TRUE(gs->receive(made));
            list = made.players;
        }
        EXPECT_EQ(list.size(), 1u);
        const int64_t hero = list.empty() ? 0 : list[0].playerId;
        gs->send(pk::U2GS_SelPlayerEnterGame{hero});
        return hero;
    }

    // A new character of the account in the world; its map change is read.
    int64_t enter(FrameClient& gs, const std::string& name, pk::ChangeMap& map, int camp = 0, int sex = 0) {
        pk::U2GS_RequestCreatePlayer create;
        create.name = name;
        create.camp = static_cast<int8_t>(camp);
        create.sex = static_cast<int8_t>(sex);
        gs.send(create);
        pk::GS2U_UserPlayerList list;
        EXPECT_TRUE(gs.receive(list));
        for (const auto& p : list.players) {
            if (p.name != name) continue;
            gs.send(pk::U2GS_SelPlayerEnterGame{p.playerId});
            EXPECT_TRUE(gs.receive(map));
            return p.playerId;
        }
        return 0;
    }

    DevWorld m_world;
    testsupport::TempDir& m_dir = m_world.m_dir;
    std::string& m_patch = m_world.m_patch;
};

}  // namespace devtest
