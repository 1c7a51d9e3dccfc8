// Two clients in the development world going the social path: Corin (the first client) adds
// Dessa (the second) as a friend, invites her to a team and mails her a potion; then Corin founds
// a guild, Dessa applies from the list, Corin approves her, makes her an elder, posts a notice and
// switches the recruiting shout on; each inspects the other, whose page names the guild; last
// Corin proposes at the wedding matron and Dessa says yes. The game server keeps the lists, the
// team, the mail, the guild and the marriage and logs every step.

#include <string>

#include "DevWorldRun.h"

namespace {

namespace fs = std::filesystem;

testsupport::CommandResult runSocial(const std::string& runDir) {
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    return testsupport::runCommand(std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " +
                                   TOLVANE_TEST_BINARY_DIR + " --run " + runDir +
                                   " --account devsocial1 --input " + scripts + "road.input --input " +
                                   scripts + "social.input --second-account devsocial2" + " --second-input " +
                                   scripts + "road.input --second-input " + scripts + "social2.input");
}

// The log of the client whose storage folder is `sdcard` (sdcard2 for the second client).
std::string clientLogIn(const std::string& runDir, const std::string& sdcard) {
    for (const auto& e : fs::directory_iterator(runDir + "/" + sdcard)) {
        const fs::path log = e.path() / "zorawen_log.txt";
        if (e.is_directory() && fs::exists(log)) return testsupport::readFile(log.string());
    }
    return "";
}

TEST(DevWorldSocial, FriendsTeamMailInspectionAndGuild) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const testsupport::CommandResult r = runSocial(run);
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_NE(server.find("account \"devsocial1\" gets its preset character \"Corin\""), std::string::npos)
        << server;
    EXPECT_NE(server.find("account \"devsocial2\" gets its preset character \"Dessa\""), std::string::npos)
        << server;
    // Each step reached the server in the order the scripts take them.
    EXPECT_TRUE(devworld::inOrder(
        server,
        {"\"Corin\" asks to put \"Dessa\" on the friend list: 0",
         "\"Dessa\" accepts the friend request of \"Corin\"", "\"Corin\" invites ",
         "\"Corin\" and \"Dessa\" make team", "\"Corin\" mails \"Dessa\" (1 item(s), money 0): 0",
         "\"Dessa\" takes the attachments of mail ", "\"Corin\" creates guild \"Briar\"",
         "\"Dessa\" applies to guild ", "\"Corin\" approves applicant ",
         "\"Dessa\" joins guild \"Briar\" (2 members)", "rank 1 in guild \"Briar\": done",
         "\"Corin\" changes the notice of guild \"Briar\": Wolf hunt at dusk",
         "\"Corin\" guild \"Briar\" shout on: \"Briar recruits hunters!\"",
         "\"Corin\" on world: \"Briar recruits hunters!\" to 2 player(s)", "\"Dessa\" inspects \"Corin\"",
         "\"Corin\" inspects \"Dessa\"", "\"Corin\" proposes to ", "\"Dessa\" marries \"Corin\""}))
        << server;
    EXPECT_EQ(server.find("refuses the team"), std::string::npos) << server;
    const std::string corin = clientLogIn(run, "sdcard");
    const std::string dessa = clientLogIn(run, "sdcard2");
    EXPECT_TRUE(devworld::inOrder(
        corin,
        {"CFriend: contact ", "team: invite ", "team: 2 members, leader Corin",
         "team window: open, 2 members", "mail: mail to Dessa sent", "mail: send result 0",
         "guild: create request Briar", "guild: created guild ", "guild: applicant dialog shows 1 applicants",
         "guild: applicant ", "guild: notice sent", "guild: shout text sent", "guild: shout on",
         "CCheckPlayerUI: showing Dessa, guild \"Briar\"", "marriage window opened", "marriage info: spouse ",
         "map window: walk to ", "hero: walk ended at "}))
        << corin;
    EXPECT_TRUE(devworld::inOrder(
        dessa, {"CFriend: friend request from ", "CFriend: contact ", "team: 2 members, leader Corin",
                "mail: new mail", "mail: 1 mails listed", "mail: attachment of mail ",
                "guild: asked to join guild ", "guild: joined guild ", "guild: window opened on page 1",
                "CCheckPlayerUI: showing Corin, guild \"Briar\"", "marriage proposal from ",
                "marriage info: spouse "}))
        << dessa;
    devworld::expectScreens(run,
                            {"social-a-friends.png",
                             "social-a-menu.png",
                             "social-a-team.png",
                             "social-a-teamwindow.png",
                             "social-a-mailwrite.png",
                             "social-a-mailsent.png",
                             "social-a-inspect.png",
                             "social-b-request.png",
                             "social-b-team.png",
                             "social-b-mail.png",
                             "social-b-mailread.png",
                             "social-b-mailtaken.png",
                             "social-b-inspect.png",
                             "social-a-guildcreate.png",
                             "social-a-applicants.png",
                             "social-a-appoint.png",
                             "social-a-guildinfo.png",
                             "social-b-guildlist.png",
                             "social-b-guild.png",
                             "social-b-guildinfo.png",
                             "social-a-matron.png",
                             "social-a-married.png",
                             "social-a-mapback.png",
                             "social-a-parted.png",
                             "social-b-proposal.png",
                             "social-b-married.png",
                             "last.png",
                             "last2.png"},
                            r.output);
    // Dessa's row in the friend window, its menu, the team cells and the windows over the world.
    EXPECT_GT(devworld::changed(run + "/social-a-friends-empty.png", run + "/social-a-friends.png"), 0.005);
    EXPECT_GT(devworld::changed(run + "/social-a-friends.png", run + "/social-a-menu.png"), 0.02);
    EXPECT_GT(devworld::changed(run + "/social-b-world.png", run + "/social-b-team.png"), 0.005);
    EXPECT_GT(devworld::changed(run + "/social-a-team.png", run + "/social-a-teamwindow.png"), 0.1);
    EXPECT_GT(devworld::changed(run + "/social-b-mail.png", run + "/social-b-mailread.png"), 0.02);
    EXPECT_GT(devworld::changed(run + "/social-b-friends.png", run + "/social-b-inspect.png"), 0.1);
    EXPECT_GT(devworld::changed(run + "/social-a-team.png", run + "/social-a-inspect.png"), 0.1);
    // The guild window went from the list to the founded guild; the applicant dialog, the
    // appointment and the notice and shout changed it.
    EXPECT_GT(devworld::changed(run + "/social-a-guildlist.png", run + "/social-a-guild.png"), 0.02);
    EXPECT_GT(devworld::changed(run + "/social-a-members.png", run + "/social-a-applicants.png"), 0.05);
    EXPECT_GT(devworld::changed(run + "/social-a-guild.png", run + "/social-a-guildinfo.png"), 0.005);
    EXPECT_GT(devworld::changed(run + "/social-b-guildlist.png", run + "/social-b-guildinfo.png"), 0.02);
    // Opened again once she is a member, the window shows her guild's page, not the list.
    EXPECT_GT(devworld::changed(run + "/social-b-guildlist.png", run + "/social-b-guild.png"), 0.05);
    // The marriage window at the matron, and the proposal's answer window over Dessa's world.
    EXPECT_GT(devworld::changed(run + "/social-a-guildinfo.png", run + "/social-a-matron.png"), 0.05);
    EXPECT_GT(devworld::changed(run + "/social-b-end.png", run + "/social-b-proposal.png"), 0.02);
    EXPECT_GT(devworld::changed(run + "/social-b-proposal.png", run + "/social-b-married.png"), 0.02);
    // Wed, Corin rode back to the square: the marriage window gone, the square in view.
    // The map window waited behind the marriage window, and its tap rode Corin away.
    EXPECT_GT(devworld::changed(run + "/social-a-married.png", run + "/social-a-mapback.png"), 0.1);
    EXPECT_GT(devworld::changed(run + "/social-a-mapback.png", run + "/social-a-parted.png"), 0.1);
    EXPECT_GT(devworld::changed(run + "/social-a-married.png", run + "/social-a-parted.png"), 0.1);
}

}  // namespace
