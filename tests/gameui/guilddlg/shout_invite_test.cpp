// The recruiting shout (its timer, who may send it, what goes to the world chat), random
// join, the invitation notices with their reminder icons and answers, and the alliance dialog.

#include <algorithm>
#include <string>
#include <vector>

#include "GuildDlgEnv.h"
#include "UI/UI/UIEditNew.h"
#include "common/ColorCfg.h"
#include "game/Settings/GameSettings.h"
#include "gameui/Guild/GuildAlliance.h"
#include "gameui/Guild/GuildApplicant.h"
#include "gameui/Guild/GuildInvite.h"
#include "gameui/Guild/GuildWorld.h"
#include "gameui/IconRemindPage.h"
#include "protocol/guild.h"
#include "protocol/player.h"

namespace {

using guilddlgtest::GuildDlgTest;

// The tests run on one CGuildWorld that is torn down and built again for each of them, bound to
// three plain nodes in place of the real widgets. They move its time by hand through run(), so
// minutes of countdown take no real waiting.
class ShoutTest : public GuildDlgTest {
protected:
    void SetUp() override {
        GuildDlgTest::SetUp();
        // UnInit() comes before the instance is fetched, so that the text, switch and countdown of
        // an earlier test don't carry over. The ASSERT below ends the setup if the new object did
        // not load.
        CGuildWorld::instance()->UnInit();
        world = CGuildWorld::instance();
        ASSERT_TRUE(world->isLoaded());
        world->SetStart(false, false);
        world->resetCountdown();
        label = UI::node();
        // The fixture takes a reference of its own on each node and gives it back in TearDown,
        // after UnInit(), so the nodes outlive the panel they are bound to.
        label->retain();
        start = UI::node();
        start->retain();
        stop = UI::node();
        stop->retain();
        world->bindShoutWidgets(start, stop, label);
    }
    void TearDown() override {
        world->SetStart(false, false);
        world->UnInit();
        for (UI* w : {label, start, stop}) w->release();
        GuildDlgTest::TearDown();
    }
    // Time passes in whole one-second updates and a fraction rounds up: run(2.5) makes three of
    // them, at t = 0, 1 and 2. The small steps let a test stop just short of a deadline.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.f) world->Update(1.f);
    }
    CGuildWorld* world = nullptr;
    UI* label = nullptr;
    UI* start = nullptr;
    UI* stop = nullptr;
};

TEST_F(ShoutTest, TheLeadersShoutGoesOutEveryFiveMinutesWhileOn) {
    connect();
    heroLeads();
    world->SetWorldText("Join <C=255,0,0>us</C>", true);
    // Switching on announces the time left as minutes and seconds: a full period of 300 s reads 5
    // and 0.
    world->SetStart(true, true);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2190 5 0"});
    // After 299 updates the shout is one second short; the single update that follows completes
    // the 300 and sends it.
    run(299);
    EXPECT_TRUE(sentOf<pk::srv::Chat2Server>(0).empty());
    run(1);
    auto chats = sentOf<pk::srv::Chat2Server>(1);
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats[0].channel, 1);
    EXPECT_EQ(chats[0].senderId, 1);
    EXPECT_EQ(chats[0].senderGuildId, 500);
    EXPECT_EQ(chats[0].recruit, 1);
    EXPECT_EQ(chats[0].senderName, "Hero");
    // The world chat reads markup: the shout arrives there as plain text.
    EXPECT_EQ(chats[0].text.find('<'), std::string::npos);
    EXPECT_NE(chats[0].text.find("us"), std::string::npos);
    // Off after 100 s pauses the countdown; on again announces what is left.
    run(100);
    // 100 s of the new period are used, which leaves 200 s, or 3 min 20 s. The 500 s spent
    // switched off would have covered a whole period, so the tip and the unchanged count of one
    // chat both prove that the countdown stood still.
    world->SetStart(false, true);
    run(500);
    clearTips();
    world->SetStart(true, true);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2190 3 20"});
    EXPECT_EQ(sentOf<pk::srv::Chat2Server>(1).size(), 1u);
    // The three SetStart calls of this test account for the three messages: on, off, on. Setting
    // the text with true as second argument therefore sent none of its own.
    const auto states = sentOf<pk::srv::U2GS_WorldChatInfo>(3);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[1].shoutOn, 0);
    EXPECT_EQ(states[2].shoutOn, 1);
    // The markup is taken out for the chat message only; the stored text that travels with the
    // switch state still has its tags.
    EXPECT_EQ(states[2].shoutText, "Join <C=255,0,0>us</C>");
}

TEST_F(ShoutTest, AMemberWhoDoesNotLeadNeverShouts) {
    connect();
    heroLeads();
    // This has to follow heroLeads(), which makes the hero the leader. With 42 as leader id the
    // hero is still in the guild but no longer leads it.
    Guild::object().getGuildBaseInfo().leaderId = 42;
    world->SetStart(true, false);
    // 900 s cover three full periods, so a shout that was merely late would show up too.
    run(900);
    EXPECT_TRUE(sentOf<pk::srv::Chat2Server>(0).empty());
    // Nor may it open the editor.
    CGuildWorld::OnBtnOpenWorld(label, nullptr);
    EXPECT_FALSE(world->getRoot()->isVisible());
}

// The button is pressed with an empty edit field, and the text then chosen must be the same in
// four places: the panel, the guild's base info, the bound label and the message to the server.
TEST_F(ShoutTest, SavingAnEmptyTextAsLeaderStoresAndSendsADefaultText) {
    connect();
    heroLeads();
    CGuildWorld::OnBtnOpenWorld(label, nullptr);
    EXPECT_TRUE(world->getRoot()->isVisible());
    world->getEdit()->setText("");
    press(find(CGuildWorld::kLayout, "button_31"), TEventType_TouchBegan);
    EXPECT_FALSE(world->getRoot()->isVisible());
    const std::string text = world->getGuildWorld();
    // Any of the four defaults is accepted, since the test does not fix which one is picked. The
    // checks after it compare with the text really chosen, so they hold for each of the four.
    const std::vector<std::string> defaults = {"T2201 Wolves", "T2219 Wolves", "T2220 Wolves",
                                               "T2221 Wolves"};
    EXPECT_NE(std::find(defaults.begin(), defaults.end(), text), defaults.end()) << text;
    EXPECT_EQ(Guild::object().getGuildBaseInfo().worldShout, text);
    EXPECT_EQ(label->getText(), text);
    const auto sent = sentOf<pk::srv::U2GS_WorldChatInfo>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].shoutText, text);
}

// The message goes in through its protocol handler, as one from the server would. Sending the text
// back would only echo what the server already knows, so no message may leave even though the hero
// leads.
TEST_F(ShoutTest, AServerTextIsShownAndStoredButNotSentBack) {
    connect();
    heroLeads();
    pk::GS2U_WorldChatInfoChanged msg;
    msg.shoutText = "From the server";
    pk::OnGS2U_WorldChatInfoChanged(&msg);
    EXPECT_EQ(world->getGuildWorld(), "From the server");
    EXPECT_EQ(label->getText(), "From the server");
    EXPECT_TRUE(sentOf<pk::srv::U2GS_WorldChatInfo>(0).empty());
}

// The word is found inside a longer sentence, not just as the whole text. A refusal gives a tip
// and leaves the stored text as it was; there is no connect() because nothing sent is checked.
TEST_F(ShoutTest, AForbiddenWordKeepsTheOldText) {
    writeGroup(R"({"group": "offstring_client", "tables": [{"name": "offstring_client",
        "columns": ["id", "offstring"], "rows": [[1, "badword"]]}]})");
    ASSERT_TRUE(ForbiddenCfg::instance()->init("offstring_client"));
    heroLeads();
    world->SetWorldText("Good", true);
    world->SetWorldText("a badword here", false);
    EXPECT_EQ(world->getGuildWorld(), "Good");
    EXPECT_EQ(tips(), std::vector<std::string>{"T515"});
}

class RandomJoinTest : public GuildDlgTest {};

// Each of the first four guilds fails on one point only, so that no condition can hide behind
// another. With a single guild left that qualifies, the random choice has one possible result and
// the test is repeatable.
TEST_F(RandomJoinTest, OnlyGuildsWithRoomAutomaticJoinsAndALowEnoughLevelQualify) {
    connect();
    guildLevels();
    hero->setLevel(30);
    // A reference into the guild data: assigning to it and adding to it changes the very list
    // SendToRandom() picks from.
    auto& list = Guild::object().getGuildShortInfo();
    GuildShortData full;
    full.guildId = 1;
    full.level = 1;
    full.memberCount = 20;
    full.autoJoin = 1;
    // Each entry is a copy of the one before with the earlier obstacle removed and a new one
    // added: here there is room with 3 members, but automatic joining is off.
    GuildShortData closed = full;
    closed.guildId = 2;
    closed.memberCount = 3;
    closed.autoJoin = 0;
    GuildShortData high = closed;
    high.guildId = 3;
    high.autoJoin = 1;
    // One level above the hero's 30. The guild that qualifies further down asks for exactly 30, so
    // the limit itself is still allowed.
    high.autoJoinMinLevel = 31;
    GuildShortData noRow = high;
    noRow.guildId = 4;
    // Room, automatic joining and the level demand are all fine here; level 9 alone keeps the
    // guild out.
    noRow.level = 9;
    noRow.autoJoinMinLevel = 0;
    list = {full, closed, high, noRow};
    CGuildWorld::SendToRandom();
    EXPECT_EQ(tips(), std::vector<std::string>{"T2286"});
    GuildShortData open = high;
    // The id needs more than 32 bits, so a cut to int on the way to the request would fail the
    // last check.
    open.guildId = (7LL << 40) + 3;
    open.autoJoinMinLevel = 30;
    list.push_back(open);
    CGuildWorld::SendToRandom();
    // One request for both calls together: the first call, which found no guild, sent nothing.
    const auto sent = sentOf<pk::srv::U2GS_RequestJoinGuld>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].guildId, open.guildId);
}

class InviteTest : public GuildDlgTest {
protected:
    void SetUp() override {
        GuildDlgTest::SetUp();
        // The strip is emptied before it is fetched, so the icon counts start from zero in each
        // test.
        CIconRemindPage::instance()->unInit();
        strip = CIconRemindPage::instance();
        // Invitations are dropped while this setting is 0, so the fixture switches it on. A test
        // that wants them refused turns it off itself.
        GameSettings::instance()->setSetValueByIndex(FunSet_GuildInvite, 1);
    }
    void TearDown() override {
        CIconRemindPage::instance()->unInit();
        GuildDlgTest::TearDown();
    }
    // Kind 0 is an invitation and kind 1 an application to join. The notice passes through the
    // protocol handler, so the filters and the icon handling run as they do for server messages.
    static void notice(int kind, long long guild, long long player, const std::string& name,
                       const std::string& g) {
        pk::GS2U_GuildInviteAndApplyTip tip;
        tip.kind = static_cast<int8_t>(kind);
        tip.guildId = guild;
        tip.playerId = player;
        tip.playerName = name;
        tip.guildName = g;
        pk::OnGS2U_GuildInviteAndApplyTip(&tip);
    }
    // Counting by type, rather than asking whether an icon exists, lets a test notice a second
    // icon of the same kind.
    int icons(Icon_Type type) const {
        int n = 0;
        for (const IconData* icon : strip->icons())
            if (icon->type == type) ++n;
        return n;
    }
    CIconRemindPage* strip = nullptr;
};

// The second notice replaces the stored invitation instead of queueing behind it, so the question
// and the answer both carry player 101. The callback is called directly, in place of a press on
// the box's button.
TEST_F(InviteTest, TwoInvitationsRaiseOneIconAndAcceptingAnswersTheNewest) {
    connect();
    notice(0, 10, 100, "Ann", "Wolves");
    notice(0, (3LL << 33) + 11, 101, "<C=1>Bo", "Bears");
    EXPECT_EQ(icons(Icon_GuildInvite), 1);
    CGuildInvite::instance()->JieShouInviteAndApply(0);
    // The angle brackets of the name come out as the single quotation marks U+2039 and U+203A, so
    // the name can't act as markup. The literal is split because C and B are hex digits: written
    // in one piece, the escape before them would swallow them.
    EXPECT_EQ(boxText(),
              "T2181 \xE2\x80\xB9"
              "C=1\xE2\x80\xBA"
              "Bo Bears");
    CGuildInvite::GuildInviteAndApply(enMSG_Yes, nullptr, nullptr);
    const auto sent = sentOf<pk::srv::U2GS_GuildInviteAndApply>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, 1);
    EXPECT_EQ(sent[0].playerId, 101);
    EXPECT_EQ(sent[0].guildId, (3LL << 33) + 11);
}

TEST_F(InviteTest, InvitationsAreDroppedWhenSwitchedOffOrAlreadyInAGuild) {
    GameSettings::instance()->setSetValueByIndex(FunSet_GuildInvite, 0);
    notice(0, 10, 100, "Ann", "Wolves");
    EXPECT_EQ(icons(Icon_GuildInvite), 0);
    GameSettings::instance()->setSetValueByIndex(FunSet_GuildInvite, 1);
    // The setting is on again, so from here only the hero's membership can be what stops the
    // invitation.
    hero->setGuildID(9);
    notice(0, 10, 100, "Ann", "Wolves");
    EXPECT_EQ(icons(Icon_GuildInvite), 0);
    // An application raises its own icon once; a second one while it shows changes nothing.
    notice(1, 9, 100, "Ann", "Wolves");
    notice(1, 9, 102, "Cy", "Wolves");
    EXPECT_EQ(icons(Icon_GuildApply), 1);
    EXPECT_EQ(icons(Icon_GuildInvite), 0);
    // The stored player belongs to the newest notice, 102, even though no second icon was added
    // for it.
    EXPECT_EQ(CGuildInvite::instance()->getInvitePlayer(), 102);
}

TEST_F(InviteTest, TappingTheIconsAnswersTheInvitationOrOpensTheApplicants) {
    connect();
    notice(0, 10, 100, "Ann", "Wolves");
    notice(1, 9, 102, "Cy", "Wolves");
    IconData* invite = nullptr;
    IconData* apply = nullptr;
    // The conditional picks which pointer to assign, and any icon that is not an invitation lands
    // in apply. This works because just these two notices were raised; the ASSERT then guards both
    // pointers before use.
    for (IconData* icon : strip->icons()) (icon->type == Icon_GuildInvite ? invite : apply) = icon;
    ASSERT_TRUE(invite && apply);
    CIconRemindPage::onIconDown(invite->widget, nullptr);
    // Both kinds of notice write the same stored names, and the application came last, so the box
    // names Cy rather than Ann.
    EXPECT_EQ(boxText(), "T2181 Cy Wolves");
    EXPECT_EQ(icons(Icon_GuildInvite), 0);
    CIconRemindPage::onIconDown(apply->widget, nullptr);
    EXPECT_EQ(icons(Icon_GuildApply), 0);
    ASSERT_TRUE(CGuildApplicantUI::root());
    EXPECT_EQ(sentOf<pk::srv::U2GS_GetMyGuildApplicantShortInfo>(1).size(), 1u);
    // The tap built the applicants window. The test takes it down itself, as the fixture's own
    // TearDown resets just the strip before handing on to its base.
    CGuildApplicantUI::object().unInit();
}

// Codes 2 and 3 share their texts with -2 and -3, but 1 and -1 do not, so the sign can't simply be
// dropped. The last case, 8, lies past the known codes and falls back to text 0.
TEST_F(InviteTest, EveryResultCodeShowsItsText) {
    const struct {
        int code;
        const char* text;
    } cases[] = {{-3, "T2175"}, {-2, "T2174"}, {-1, "T2895"}, {0, "T2172"}, {1, "T2173"}, {2, "T2174"},
                 {3, "T2175"},  {4, "T2176"},  {5, "T2177"},  {6, "T2178"}, {7, "T2183"}, {8, "T0"}};
    for (const auto& c : cases) {
        // Tips pile up until cleared, and each round expects a list with exactly one entry.
        clearTips();
        pk::GS2U_GuildInviteAndApplyResult r;
        r.result = static_cast<int8_t>(c.code);
        pk::OnGS2U_GuildInviteAndApplyResult(&r);
        EXPECT_EQ(tips(), std::vector<std::string>{c.text}) << c.code;
    }
}

class AllianceTest : public GuildDlgTest {
protected:
    void SetUp() override {
        GuildDlgTest::SetUp();
        heroLeads();
        GuildShortData other;
        // An id beyond 32 bits and a name with markup, so that the tests below also cover a
        // full-width id and an escaped name.
        other.guildId = (5LL << 32) + 1;
        other.guildName = "<C=9>Bears";
        Guild::object().getGuildShortInfo().push_back(other);
    }
    static UI* w(const char* name) { return find(CGuildAllianceUI::kLayout, name); }
};

TEST_F(AllianceTest, OnlyTheChairmanOpensTheDialogForASelectedGuild) {
    CGuildAllianceUI* ui = &CGuildAllianceUI::object();
    // SetUp() has already made the hero the leader, yet the dialog is refused: the rank in the
    // member list decides. The second call, with guild 0, gets a different tip from the same vice
    // chairman, so the selection is checked before the rank.
    Guild::object().getMemberList().push_back(GuildMemberData{1, "Hero", 40, GuildRank_ViceChairman});
    ui->onDealParnter(CGuildAllianceUI::kAdd, (5LL << 32) + 1);
    ui->onDealParnter(CGuildAllianceUI::kAdd, 0);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T1039", "T2453"}));
    EXPECT_EQ(UIManager::Instance()->findUI(CGuildAllianceUI::kLayout), nullptr);
}

TEST_F(AllianceTest, ProposingNamesTheGuildAndConfirmSendsIt) {
    connect();
    Guild::object().getMemberList().push_back(GuildMemberData{1, "Hero", 40, GuildRank_Chairman});
    CGuildAllianceUI* ui = &CGuildAllianceUI::object();
    ui->onDealParnter(CGuildAllianceUI::kDel, (5LL << 32) + 1);
    EXPECT_EQ(ui->getCurrentParnterContrlType(), CGuildAllianceUI::kDel);
    EXPECT_EQ(w("PanelBase31")->getText(),
              "T1686 \xE2\x80\xB9"
              "C=9\xE2\x80\xBA"
              "Bears");
    ui->onDealParnter(CGuildAllianceUI::kAdd, (5LL << 32) + 1);
    EXPECT_EQ(w("PanelBase31")->getText(),
              "T1685 \xE2\x80\xB9"
              "C=9\xE2\x80\xBA"
              "Bears");
    EXPECT_TRUE(UIManager::Instance()->findUI(CGuildAllianceUI::kLayout)->isVisible());
    // A guild that left the list keeps the old text; the kind is set all the same.
    ui->onDealParnter(CGuildAllianceUI::kDel, 4);
    EXPECT_EQ(w("PanelBase31")->getText(),
              "T1685 \xE2\x80\xB9"
              "C=9\xE2\x80\xBA"
              "Bears");
    // This sets the kind back to kAdd after the kDel call. Both buttons hide the dialog, which is
    // why it is opened again before the confirming press.
    ui->onDealParnter(CGuildAllianceUI::kAdd, (5LL << 32) + 1);
    press(w("button32"), TEventType_TouchBegan);
    EXPECT_FALSE(UIManager::Instance()->findUI(CGuildAllianceUI::kLayout)->isVisible());
    EXPECT_TRUE(sentOf<pk::srv::U2GS_sendBuildCoalitions>(0).empty());
    ui->onDealParnter(CGuildAllianceUI::kAdd, (5LL << 32) + 1);
    press(w("button31"), TEventType_TouchBegan);
    const auto sent = sentOf<pk::srv::U2GS_sendBuildCoalitions>(1);
    ASSERT_EQ(sent.size(), 1u);
    // A proposal made with kAdd travels as operation 0.
    EXPECT_EQ(sent[0].operation, 0);
    // Proposals name only the other guild: the first id is 0.
    EXPECT_EQ(sent[0].requesterGuildId, 0);
    EXPECT_EQ(sent[0].targetGuildId, (5LL << 32) + 1);
}

}  // namespace
