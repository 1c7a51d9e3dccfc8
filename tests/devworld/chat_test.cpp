// Two clients chatting in the development world: Aldra (the first client) sends a world and a
// private line to Bram (the second client, started at the same time against the same servers),
// who answers her privately with a voice and a line. The game server relays each by its channel.

#include <string>

#include "DevWorldRun.h"

namespace {

namespace fs = std::filesystem;

// Both clients of one run: each plays the login road and then its chat script.
testsupport::CommandResult runChat(const std::string& runDir) {
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    return testsupport::runCommand(std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " +
                                   TOLVANE_TEST_BINARY_DIR + " --run " + runDir +
                                   " --account devchat1 --input " + scripts + "road.input --input " +
                                   scripts + "chat.input --second-account devchat2" + " --second-input " +
                                   scripts + "road.input --second-input " + scripts + "chat2.input");
}

// The log of the client whose storage folder is `sdcard` (sdcard2 for the second client).
std::string clientLogIn(const std::string& runDir, const std::string& sdcard) {
    for (const auto& e : fs::directory_iterator(runDir + "/" + sdcard)) {
        const fs::path log = e.path() / "zorawen_log.txt";
        if (e.is_directory() && fs::exists(log)) return testsupport::readFile(log.string());
    }
    return "";
}

TEST(DevWorldChat, TwoClientsChatOnTheWorldAndPrivateChannels) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const testsupport::CommandResult r = runChat(run);
    ASSERT_EQ(r.status, 0) << r.output;
    // Both came in with their preset characters, through the lobby.
    const std::string server = devworld::devserverLog(run);
    EXPECT_NE(server.find("account \"devchat1\" gets its preset character \"Aldra\""), std::string::npos)
        << server;
    EXPECT_NE(server.find("account \"devchat2\" gets its preset character \"Bram\""), std::string::npos)
        << server;
    // The world line reached both players, the private lines and the voice went between the two
    // of them, in the order the scripts send them.
    EXPECT_TRUE(
        devworld::inOrder(server, {"\"Aldra\" on world: \"Hello all!\" to 2 player(s)",
                                   "\"Aldra\" to \"Bram\" on private: \"Would you hunt wolves with me?\"",
                                   "\"Bram\" sends a private voice to \"Aldra\"",
                                   "\"Bram\" to \"Aldra\" on private: \"Yes, gladly, east of the square!\""}))
        << server;
    EXPECT_EQ(server.find("chat refused"), std::string::npos) << server;
    const std::string aldra = clientLogIn(run, "sdcard");
    const std::string bram = clientLogIn(run, "sdcard2");
    // Each client shows the lines it got; the voice Bram recorded reaches Aldra as the same bytes.
    EXPECT_TRUE(devworld::inOrder(
        aldra, {"CChat::AddChat channel 1 from Aldra", "CChat::AddChat channel 2 from Aldra",
                "CChat::AddChat channel 2 from Bram"}))
        << aldra;
    EXPECT_TRUE(devworld::inOrder(
        bram, {"CChat::AddChat channel 1 from Aldra", "CChat::AddChat channel 2 from Aldra"}))
        << bram;
    const size_t sent = bram.find("voice: private voice of ");
    ASSERT_NE(sent, std::string::npos) << bram;
    const size_t open = bram.find('(', sent), close = bram.find(" bytes)", sent);
    ASSERT_TRUE(open != std::string::npos && close != std::string::npos) << bram;
    const std::string bytes = bram.substr(open + 1, close - open - 1);
    EXPECT_NE(aldra.find("voice: private voice 1 from Bram stored (" + bytes + " bytes)"), std::string::npos)
        << aldra;
    devworld::expectScreens(
        run,
        {"chat-a-panel.png", "chat-a-sent.png", "chat-a-answer.png", "chat-b-lines.png", "chat-b-private.png",
         "chat-b-recording.png", "chat-b-answer.png", "last.png", "last2.png"},
        r.output);
    // Bram's greeting made him known: Aldra's private line opened the private window on him,
    // her line in it; it opened again on his answer.
    EXPECT_NE(aldra.find("CChat::AddChat channel 1 from Bram"), std::string::npos) << aldra;
    // Aldra's line stands in its bubble in the scrolled list of the private window.
    const auto light = [](int r, int g, int b) { return r > 150 && g > 150 && b > 150; };
    EXPECT_GT(devworld::countPixels(run + "/chat-b-private.png", 610, 210, 880, 300, light), 500)
        << "no bubble in the private window's list";
    EXPECT_GT(devworld::changed(run + "/chat-a-panel.png", run + "/chat-a-sent.png"), 0.05);
    EXPECT_GT(devworld::changed(run + "/chat-a-sent.png", run + "/chat-a-answer.png"), 0.001);
}

}  // namespace
