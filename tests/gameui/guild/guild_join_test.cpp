// The guild window together with its dialogs on the sample layouts: the recruiting shout that
// the information page switches, the formation tab, the approval settings, the alliance dialog
// shared with the answer to a proposal, and the dialogs that redraw or close the window.

#include <gtest/gtest.h>

#include "GuildEnv.h"
#include "UI/UI/UI.h"
#include "gameui/GameMainUI.h"
#include "gameui/Guild/GuildAlliance.h"
#include "gameui/Guild/GuildInvite.h"
#include "gameui/Guild/GuildLand.h"
#include "protocol/player.h"

namespace {

using guildtest::member;

class GuildJoinTest : public guildtest::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        // The connection comes before the window, so that whatever the window sends from its first
        // moment on can arrive.
        connect();
        ui = CGuildUI::instance();
        ASSERT_NE(ui->getRoot(), nullptr);
    }
    // Calls the handler directly, without hit testing or visibility checks, so it also works on a
    // hidden widget. Its assertions leave only this helper; the calling test goes on after a
    // failure.
    static void press(UI* w, TEventType type) {
        ASSERT_NE(w, nullptr);
        EventFunData* e = w->getUIEvent(type);
        ASSERT_TRUE(e && e->fun) << w->getName();
        e->fun(w, e->data);
    }
    // Gives null both when the layout is not loaded and when it lacks the widget; press then
    // reports the null.
    static UI* widget(const char* root, const char* name) {
        UI* r = UIManager::Instance()->findUI(root);
        return r ? r->findUI(name) : nullptr;
    }
    // Makes the hero the chairman and only member, and unlike fullInfo also fills in the shout
    // switch and text.
    void leaderInfo(int shoutOn, const std::string& shout) {
        pk::GS2U_GuildFullInfo msg;
        msg.baseData.guildId = kGuild;
        msg.baseData.leaderId = kHero;
        msg.baseData.level = 1;
        msg.baseData.memberCount = 1;
        msg.baseData.guildName = "Order";
        msg.baseData.shoutOn = static_cast<int8_t>(shoutOn);
        msg.baseData.shoutText = shout;
        msg.members = {member(kHero, "Hero", GuildRank_Chairman, 1)};
        pk::OnGS2U_GuildFullInfo(&msg);
    }
    CGuildUI* ui = nullptr;
};

TEST_F(GuildJoinTest, TheLeadersFullInfoDrivesTheShoutAndEachSwitchSendsItsStateOnce) {
    hero->setGuildID(kGuild);
    leaderInfo(1, "Join the <C=1>Order");
    EXPECT_TRUE(ui->isShoutOn());
    ui->show(true);
    UI* label = ui->getInfoPage()->findUI("null222222");
    ASSERT_NE(label, nullptr);
    // The text arrived as "Join the <C=1>Order"; the label must show it with the markup removed.
    EXPECT_EQ(label->getText().find('<'), std::string::npos) << label->getText();
    press(ui->getShoutStopButton(), TEventType_TouchBegan);
    EXPECT_FALSE(ui->isShoutOn());
    // One state message for the full info's switch and one for the press, none doubled.
    const auto states = sentOf(pk::msgid::U2GS_WorldChatInfo, 3);
    // Three messages were asked for although two are expected, so sentOf waits its full time and a
    // doubled message would be counted here.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(guildtest::readLE<int8_t>(states[0].body, 0), 1);
    EXPECT_EQ(guildtest::readLE<int8_t>(states[1].body, 0), 0);
    // Switching off still carries the shout text, and here the markup is kept, unlike on the label
    // and in the chat.
    EXPECT_NE(states[1].body.find("Join the <C=1>Order"), std::string::npos);
    // Switched on again, the text of the full info goes to the world chat, without markup.
    press(ui->getShoutStartButton(), TEventType_TouchBegan);
    // A single update as long as the whole interval makes exactly one shout due.
    ui->Update(CGuildWorld::kShoutInterval);
    const auto shouts = sentOf(pk::msgid::Chat2Server, 1);
    ASSERT_EQ(shouts.size(), 1u);
    EXPECT_NE(shouts[0].body.find("Order"), std::string::npos);
    EXPECT_EQ(shouts[0].body.find('<'), std::string::npos);
}

TEST_F(GuildJoinTest, TheShoutLabelOpensTheEditorForTheLeaderOnly) {
    hero->setGuildID(kGuild);
    leaderInfo(0, "");
    ui->show(true);
    UI* label = ui->getInfoPage()->findUI("null222222");
    ASSERT_NE(CGuildWorld::instance()->getRoot(), nullptr);
    // Only the stored leader id changes, to a player other than the hero (id 1). The same press on
    // the same label is then ignored, and works again once the id is put back.
    Guild::object().getGuildBaseInfo().leaderId = 2;
    press(label, TEventType_TouchBegan);
    EXPECT_FALSE(CGuildWorld::instance()->getRoot()->isVisible());
    Guild::object().getGuildBaseInfo().leaderId = kHero;
    press(label, TEventType_TouchBegan);
    EXPECT_TRUE(CGuildWorld::instance()->getRoot()->isVisible());
}

TEST_F(GuildJoinTest, TheFormationTabShowsItsPageAndAsksForTheLevels) {
    hero->setGuildID(kGuild);
    leaderInfo(0, "");
    ui->show(true);
    UI* page = ui->getFormationPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(CGuildBuff::intstance()->getUI(), page);
    EXPECT_FALSE(page->isVisible());
    // Called the way the tab's own event would call it, with the tab widget as the sender and no
    // user data.
    CGuildUI::selectPanelType(ui->getTab(GuildPanel_Formation), nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(ui->getInfoPage()->isVisible());
    // Opening the tab sends one request for the levels; the answer is then played in by hand
    // below.
    EXPECT_EQ(sentOf(pk::msgid::U2GS_RequestGuildZFaInfo, 1).size(), 1u);
    pk::GS2U_ResponesZFa levels;
    // Four different numbers reveal any swap: A goes to the first guild level and B to the second,
    // and members follow their numbers 1 and 2.
    levels.guildFormationB = 3;
    levels.guildFormationA = 2;
    levels.memberFormation2 = 5;
    levels.memberFormation1 = 4;
    pk::OnGS2U_ResponesZFa(&levels);
    CGuildBuff* buff = CGuildBuff::intstance();
    EXPECT_EQ(buff->guildLevel1(), 2);
    EXPECT_EQ(buff->guildLevel2(), 3);
    EXPECT_EQ(buff->memberLevel1(), 4);
    EXPECT_EQ(buff->memberLevel2(), 5);
    CGuildUI::selectPanelType(ui->getTab(GuildPanel_Info), nullptr);
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(ui->getInfoPage()->isVisible());
    // The in-game state's end takes the page away from the formations too.
    CGuildUI::Uninitialize();
    EXPECT_EQ(CGuildBuff::intstance()->getUI(), nullptr);
}

TEST_F(GuildJoinTest, TheApprovalRecordReachesTheSettingsDialog) {
    pk::GS2U_GuildApproveInfo info;
    info.approveSwitch = 1;
    // A single condition of the level kind with the value 40; both the switch and the list have to
    // arrive in the dialog's settings.
    info.conditionList = {{GuildSettingUI::kLevelKind, 40}};
    pk::OnGS2U_GuildApproveInfo(&info);
    const auto& settings = GuildSettingUI::intstance()->settings();
    EXPECT_EQ(settings.approveSwitch, 1);
    ASSERT_EQ(settings.conditionList.size(), 1u);
    EXPECT_EQ(settings.conditionList[0].value, 40);
}

// One dialog serves two purposes, proposing an alliance and answering a proposal. Its buttons must
// follow the kind opened last, so the test opens it for an answer, then for a proposal, then for
// an answer again.
TEST_F(GuildJoinTest, TheProposalDialogsButtonsOnlyHideAfterTheAnswerBoxUsedThem) {
    hero->setGuildID(kGuild);
    leaderInfo(0, "");
    pk::GS2U_GuildInfoList page;
    page.page = 0;
    // Guild 101 is put in the list so that the selection made further down refers to a known
    // guild.
    page.guilds.push_back(guildtest::guildEntry(101, "Bears"));
    pk::OnGS2U_GuildInfoList(&page);
    pk::GS2U_sendCoalitionsApp app;
    // A pending proposal from guild 9. It must survive everything done in the proposing kind,
    // which isRequestEmpty checks after each button.
    app.requests.push_back({9, kGuild, "Nine"});
    pk::OnGS2U_sendCoalitionsApp(&app);
    // The main screen's reminder shows the shared box for the answer first.
    CGameMainUI::onParnterNotify(nullptr, nullptr);
    EXPECT_EQ(ui->getCurrentParnterContrlType(), ParnterContrl_Notify);
    ui->setSelectedGuild(101);
    ui->onDealParnter(ParnterContrl_Add);
    EXPECT_EQ(ui->getCurrentParnterContrlType(), ParnterContrl_Add);
    press(widget(CGuildAllianceUI::kLayout, "button32"), TEventType_TouchBegan);
    EXPECT_FALSE(UIManager::Instance()->findUI(CGuildAllianceUI::kLayout)->isVisible());
    EXPECT_FALSE(Guild::object().isRequestEmpty());  // not refused
    // Each press closes the dialog, so it is opened again before the next button is tried.
    ui->onDealParnter(ParnterContrl_Add);
    press(widget(CGuildAllianceUI::kLayout, "CloseButton1"), TEventType_TouchBegan);
    EXPECT_FALSE(Guild::object().isRequestEmpty());
    ui->onDealParnter(ParnterContrl_Add);
    press(widget(CGuildAllianceUI::kLayout, "button31"), TEventType_TouchBegan);
    const auto sent = sentOf(pk::msgid::U2GS_sendBuildCoalitions, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The body holds a 4-byte operation followed by two 8-byte guild ids, hence the offsets 0, 4
    // and 12. Proposing sends operation 0, no requesting guild and the selected guild 101.
    EXPECT_EQ(guildtest::readLE<int32_t>(sent[0].body, 0), 0);
    EXPECT_EQ(guildtest::readLE<int64_t>(sent[0].body, 4), 0);
    EXPECT_EQ(guildtest::readLE<int64_t>(sent[0].body, 12), 101);
    EXPECT_FALSE(Guild::object().isRequestEmpty());
    // The reminder again: now the same buttons answer the proposal.
    CGameMainUI::onParnterNotify(nullptr, nullptr);
    press(widget(CGuildAllianceUI::kLayout, "button31"), TEventType_TouchBegan);
    const auto answers = sentOf(pk::msgid::U2GS_sendBuildCoalitions, 2);
    // sentOf returns the earlier proposal as well, so the answer is the second entry. It carries
    // operation 2 and the proposing guild 9, and only now is the pending request used up.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(guildtest::readLE<int32_t>(answers[1].body, 0), 2);
    EXPECT_EQ(guildtest::readLE<int64_t>(answers[1].body, 4), 9);
    EXPECT_TRUE(Guild::object().isRequestEmpty());
}

TEST_F(GuildJoinTest, ARefusedAllianceDialogKeepsThePendingKind) {
    hero->setGuildID(kGuild);
    pk::GS2U_GuildFullInfo msg;
    msg.baseData.guildId = kGuild;
    msg.baseData.leaderId = 2;
    // The hero is only vice chairman here and player 2 leads, which is what gets the dialog
    // refused.
    msg.members = {member(kHero, "Hero", GuildRank_ViceChairman, 1), member(2, "Two", GuildRank_Chairman, 1)};
    pk::OnGS2U_GuildFullInfo(&msg);
    ui->setCurrentParnterContrlType(ParnterContrl_Notify);
    ui->setSelectedGuild(101);
    // The refusal comes before the kind is stored: the tip appears and the kind stays Notify. If
    // Del were kept, the buttons of a dialog still waiting for an answer would act as something
    // else.
    ui->onDealParnter(ParnterContrl_Del);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T1039"}));
    EXPECT_EQ(ui->getCurrentParnterContrlType(), ParnterContrl_Notify);
}

TEST_F(GuildJoinTest, ThePendingInvitationSetThroughTheWindowIsTheOneAccepted) {
    // The id is 21474836481, too large for 32 bits. Cut down anywhere on the way it would become
    // 1, and the checks on the message and on getGuid would fail.
    const long long guild = (5LL << 32) + 1;
    ui->setGuid(guild);  // as the chat's name menu does
    ui->SetInvitePlayer(7);
    CGuildInvite::instance()->InviteSend();
    const auto sent = sentOf(pk::msgid::U2GS_GuildInviteAndApply, 1);
    ASSERT_EQ(sent.size(), 1u);
    // One byte of operation, then the inviting player at offset 1 and the guild at 1 + 8 = 9.
    EXPECT_EQ(guildtest::readLE<int8_t>(sent[0].body, 0), 1);
    EXPECT_EQ(guildtest::readLE<int64_t>(sent[0].body, 1), 7);
    EXPECT_EQ(guildtest::readLE<int64_t>(sent[0].body, 9), guild);
    // Sending the answer does not clear the guild id held by the window.
    EXPECT_EQ(ui->getGuid(), guild);
}

TEST_F(GuildJoinTest, ClosingTheApplicantDialogRedrawsTheWindowsPage) {
    ui->show(true);  // without a guild: the list page, asked once
    ASSERT_EQ(sentOf(pk::msgid::U2GS_RequestGuildList, 1).size(), 1u);
    ui->applyUI();
    ASSERT_NE(CGuildApplicantUI::root(), nullptr);
    ui->applyUIShow(false);
    // The count includes the request made on opening, so the second one comes from the redraw
    // after the dialog closed.
    EXPECT_EQ(sentOf(pk::msgid::U2GS_RequestGuildList, 2).size(), 2u);
}

TEST_F(GuildJoinTest, EnteringTheGuildLandClosesTheWindow) {
    ui->show(true);
    ASSERT_TRUE(ui->isShow());
    // A neighbouring map type gets the same two seconds of frames as the real one below, so the
    // map type alone decides whether the window closes.
    CGuildLandGuide::onMapEntered(CGuildLandGuide::kLandMapType + 1);
    // The base class is named because plain frames() in this fixture returns network frames, as
    // sent() uses it; this one advances the interface by 40 steps of 0.05 s.
    uitest::DialogTest::frames(40, 0.05f);
    EXPECT_TRUE(ui->isShow());
    CGuildLandGuide::onMapEntered(CGuildLandGuide::kLandMapType);
    uitest::DialogTest::frames(40, 0.05f);  // the closing animation
    EXPECT_FALSE(ui->isShow());
}

}  // namespace
