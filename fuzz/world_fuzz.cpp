// libFuzzer target: the game server's messages, fed to a client that stands in the world. At
// start the development servers run in-process on 127.0.0.1 (with the built sample content),
// and the client walks its own road into the world: login screen, SDK login, server list,
// creation, loading, the hero's base info. Each input is then a run of messages,
// [u16 id][u16 length][body]..., handed to the receive dispatch one by one with a frame after
// each, the way the connection delivers them; bodies that do not decode are dropped there, so
// what reaches the game is well-formed. A message that leaves the world (a kick-out, a lost
// connection) is followed by a fresh entry of the same hero.
//
//   build-fuzz/fuzz/fuzz_world -max_total_time=60 -rss_limit_mb=4096 -timeout=120
//   build-fuzz/fuzz/corpus-world fuzz/corpus/world
//
// A message that leaves the world makes the next input enter it again, which loads the whole
// main screen: allow a long -timeout.
//
// The content must be built (the fuzz build's tolvane_content target, a dependency of this
// target). TOLVANE_FUZZ_TMP names the scratch folder (default /tmp).

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UIEditNew.h"
#include "common/AppDelegate.h"
#include "common/CText.h"
#include "common/ClientSetup.h"
#include "common/GameScene.h"
#include "common/LibraryEntry.h"
#include "common/Net/Net.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "game/CreatePlayer/CreatePlayer.h"
#include "game/Login/CharLobbyState.h"
#include "game/Login/GameServerListState.h"
#include "game/Login/LoginGlobals.h"
#include "game/Login/LoginState.h"
#include "protocol/Protocol.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<devserver::DevServer> g_server;
std::thread g_serverThread;
std::string g_token;

void frames(int count) {
    for (int i = 0; i < count; ++i) eng::Director::getInstance()->mainLoop(0.025f);
}

bool framesUntil(const std::function<bool()>& done, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

GAME_STATE state() {
    GameScene* scene = GameScene::GetScene();
    return scene ? scene->GetCurState() : GAME_STATE_NONE;
}

std::string readText(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

// The development token of the content's server settings ("devToken": "...").
std::string tokenOf(const std::string& config) {
    const std::string text = readText(config);
    const size_t key = text.find("\"devToken\"");
    const size_t open = key == std::string::npos ? key : text.find('"', text.find(':', key) + 1);
    const size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    return close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_world: %s (game state %d)\n", what, static_cast<int>(state()));
    std::exit(1);
}

// From the login screen into the world; the first time creates the character.
bool enterWorld() {
    MessageBoxUI::deleteAllBox();
    GameScene* scene = GameScene::GetScene();
    scene->ChangeState(GAME_STATE_LOGIN);
    if (!framesUntil([] { return g_Net.IsConnected(); })) return false;
    onAndroid_LoginBtnUP(nullptr, nullptr);
    if (!framesUntil([] { return state() == GAME_STATE_SERVERLIST; })) return false;
    onGameListLoginClick(nullptr, nullptr);
    if (!framesUntil([] { return state() == GAME_STATE_CREATEPLAYER || state() == GAME_STATE_LOBBY; }))
        return false;
    if (auto* create = dynamic_cast<CCreatePlayer*>(scene->GetState())) {
        create->setSelectedCard(1, 0);
        create->getNameInput()->setText("Fuzzer");
        create->SendToCreatePlayer();
    } else if (auto* lobby = dynamic_cast<CCharLobbyState*>(scene->GetState())) {
        if (lobby->getUserPlaysers().empty()) return false;
        SendEnterGame(lobby->getUserPlaysers()[0].playerId);
    }
    if (!framesUntil([] { return state() == GAME_STATE_GAME && !g_Net.needWait(); })) return false;
    frames(5);
    return true;
}

void startServers(const std::string& scratch) {
    devserver::Options o;
    o.content = FUZZ_CONTENT_DIR;
    o.data = scratch + "/data";
    o.replies = FUZZ_SOURCE_DIR "/content/server/replies.json";
    o.config = FUZZ_SOURCE_DIR "/content/server/devserver.json";
    o.maps = FUZZ_SOURCE_DIR "/content/maps";
    o.quests = FUZZ_SOURCE_DIR "/content/data/quests/task.json";
    o.tables = FUZZ_SOURCE_DIR "/content/data/tables";
    o.httpPort = o.loginPort = o.gamePort = 0;
    fs::create_directories(o.data);
    g_token = tokenOf(o.config);
    g_server = std::make_unique<devserver::DevServer>(o);
    if (!g_server->start()) fail("the development servers did not start");
    g_serverThread = std::thread([] { g_server->run(); });
    // The servers stop before the process' exit handlers take the thread away.
    std::atexit([] {
        g_Net.closeSocket();
        g_server->stop();
        if (g_serverThread.joinable()) g_serverThread.join();
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TOLVANE_FUZZ_TMP");
    const std::string scratch = std::string(tmp ? tmp : "/tmp") + "/fuzz-world-" + std::to_string(getpid());
    std::error_code error;
    fs::remove_all(scratch, error);
    fs::create_directories(scratch + "/sdcard", error);
    startServers(scratch);

    setAndroid_sdcardpath(scratch + "/sdcard");
    Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(nullptr, nullptr, 1280, 720, nullptr);
    if (!framesUntil([] { return state() != GAME_STATE_NOTICE; })) fail("the notice screen did not end");
    eng::FileUtils::getInstance()->setResourceRoot(FUZZ_CONTENT_DIR "/app/assets");
    CText::Instance()->Uninit();
    CText::Instance()->Init();
    g_ClientSetup.setLoginIP("127.0.0.1");
    g_ClientSetup.setLoginPort(g_server->ports().login);
    // No Java side: the SDK's login page answers with the development account.
    CPlatformInterface::setLoginStandIn(
        [] { CPlatformInterface::instance()->LoginSuccess("Dev", "fuzz-account", "", g_token); });
    if (!enterWorld()) fail("the client did not reach the world");
    std::fprintf(stderr, "fuzz_world: in the world\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t at = 0;
    int messages = 0;
    while (at + 4 <= size && messages < 64) {
        uint16_t id, length;
        std::memcpy(&id, data + at, 2);
        std::memcpy(&length, data + at + 2, 2);
        at += 4;
        const size_t take = std::min<size_t>(length, size - at);
        std::vector<char> body(data + at, data + at + take);  // exact size, for ASan
        at += take;
        DoMessageBody(id & 0x0FFF, body.data(), static_cast<int>(body.size()));
        frames(1);
        ++messages;
    }
    frames(2);
    // Nothing held back for the next input.
    g_Net.waitUntilReceived(-1);
    clearMessageWaitQueue();
    g_Net.clearFrameSkipCounter();
    if (state() != GAME_STATE_GAME && !enterWorld()) fail("the client did not get back into the world");
    return 0;
}
