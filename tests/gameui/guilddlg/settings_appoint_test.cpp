// The approval settings (what each choice and a received record show and send), the
// appointment dialog (places per rank, the chairman's level, the rank names), and the small
// notice, contribution and rename dialogs.

#include <string>
#include <vector>

#include "GuildDlgEnv.h"
#include "UI/UI/NumberInputBox.h"
#include "UI/UI/UIEditNew.h"
#include "gameui/Guild/GuildAppoint.h"
#include "gameui/Guild/GuildContribute.h"
#include "gameui/Guild/GuildNotice.h"
#include "gameui/Guild/GuildRename.h"
#include "gameui/Guild/GuildSetting.h"
#include "protocol/guild.h"
#include "protocol/player.h"

namespace {

using guilddlgtest::GuildDlgTest;
using Conditions = std::vector<pk::guildApproveInfo>;
using SentConditions = std::vector<pk::srv::guildApproveInfo>;

class SettingTest : public GuildDlgTest {
protected:
    void SetUp() override {
        GuildDlgTest::SetUp();
        // Unloading first makes the next call build the dialog with its starting settings,
        // whatever ran before. The pointer is fetched only after that, so the tests do not hold
        // the unloaded one.
        GuildSettingUI::intstance()->UnInit();
        ui = GuildSettingUI::intstance();
        ASSERT_TRUE(ui->isLoaded());
    }
    void TearDown() override {
        GuildSettingUI::intstance()->UnInit();
        GuildDlgTest::TearDown();
    }
    static UI* w(const std::string& name) { return find(GuildSettingUI::kLayout, name.c_str()); }
    // The visible level marks by their level, and whether "off" shows.
    static std::vector<int> shownLevels() {
        std::vector<int> out;
        // The marks dot22 to dot26 stand for levels and carry the level as their tag. dot21 is
        // left out because it is the mark for "off".
        for (int i = 2; i <= 6; ++i)
            if (w("dot2" + std::to_string(i))->isVisible())
                out.push_back(w("dot2" + std::to_string(i))->getTag());
        return out;
    }
    GuildSettingUI* ui = nullptr;
};

// No record has been received here, so these are the starting settings: approval on with one level
// condition of 20. In a condition the first number is the kind, where 1 means level, and the
// second is the value.
TEST_F(SettingTest, ClosingSendsTheSettingsAsTheyStand) {
    connect();
    ui->ShowGuildSettingUI(true);
    EXPECT_EQ(shownLevels(), std::vector<int>{20});
    EXPECT_FALSE(w("dot21")->isVisible());
    press(w("CloseButton1"), TEventType_TouchBegan);
    EXPECT_FALSE(ui->getRoot()->isVisible());
    const auto sent = sentOf<pk::srv::U2GS_RequestChangeGuildApproveInfo>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].approveSwitch, 1);
    EXPECT_EQ(sent[0].conditionList, (SentConditions{{1, 20}}));
}

TEST_F(SettingTest, ChoosingOffAfterALevelSendsOffWithLevelTwenty) {
    connect();
    pk::GS2U_GuildApproveInfo rec;
    rec.approveSwitch = 1;
    // The condition of kind 2 is there to show that choosing a level changes only the level
    // condition and keeps the others and their order.
    rec.conditionList = {{2, 7}, {1, 30}};
    ui->SetData(&rec);
    ui->ShowGuildSettingUI(true);
    press(w("dot14"), TEventType_TouchBegan);
    EXPECT_EQ(shownLevels(), std::vector<int>{40});
    EXPECT_EQ(ui->settings().conditionList, (Conditions{{2, 7}, {1, 40}}));
    // Switching off also puts the level back: the condition goes from 30 to 40 with the first
    // press and to 20 with this one, while {2, 7} stays untouched.
    press(w("dot11"), TEventType_TouchBegan);
    EXPECT_TRUE(shownLevels().empty());
    EXPECT_TRUE(w("dot21")->isVisible());
    // Hiding the dialog from code sends the settings just as its close button does.
    ui->ShowGuildSettingUI(false);
    const auto sent = sentOf<pk::srv::U2GS_RequestChangeGuildApproveInfo>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].approveSwitch, 0);
    EXPECT_EQ(sent[0].conditionList, (SentConditions{{2, 7}, {1, 20}}));
}

// The cases share one dialog and depend on their order. The second record has no level condition,
// as its 40 belongs to kind 3, so the expected 50 is what the first record left behind. In the
// third the switch is 0, which hides every level mark even though a level of 40 was received.
TEST_F(SettingTest, AReceivedRecordDecidesTheMarks) {
    struct Case {
        int on;
        Conditions conditions;
        std::vector<int> levels;
        bool off;
    } cases[] = {
        {1, {{1, 30}, {1, 50}}, {50}, false},  // the last level condition decides
        {1, {{3, 40}}, {50}, false},           // none: the marks stay as they were
        {0, {{1, 40}}, {}, true},
        {1, {{1, 200}}, {200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conditions.empty() ? 0 : c.conditions.back().value);
        pk::GS2U_GuildApproveInfo rec;
        rec.approveSwitch = static_cast<int8_t>(c.on);
        rec.conditionList = c.conditions;
        ui->SetData(&rec);
        ui->ShowGuildSettingUI(true);
        EXPECT_EQ(shownLevels(), c.levels);
        EXPECT_EQ(w("dot21")->isVisible(), c.off);
    }
}

TEST_F(SettingTest, WithoutAnyLevelConditionAChoiceAddsOne) {
    pk::GS2U_GuildApproveInfo rec;
    rec.approveSwitch = 0;
    ui->SetData(&rec);
    // One press does two things: it turns the switch from 0 to 1 and, as the list is empty,
    // appends a level condition with the mark's level.
    press(w("dot16"), TEventType_TouchBegan);
    EXPECT_EQ(ui->settings().approveSwitch, 1);
    EXPECT_EQ(ui->settings().conditionList, (Conditions{{1, 200}}));
}

class AppointTest : public GuildDlgTest {
protected:
    // Puts the hero at the head of a level 3 guild, whose table row allows 40 members, 2 vice
    // chairmen and 4 elders. Members 77 and 78 stand on either side of the chairman's level limit
    // with 19 and 20, and the name of 78 contains markup. The rank counts are set by hand and need
    // not match the three listed members. The base SetUp has to run first because it empties the
    // guild model.
    void SetUp() override {
        GuildDlgTest::SetUp();
        guildLevels();
        heroLeads();
        auto& members = Guild::object().getMemberList();
        members.push_back(GuildMemberData{1, "Hero", 40, GuildRank_Chairman});
        members.push_back(GuildMemberData{77, "Young", 19, GuildRank_Normal});
        members.push_back(GuildMemberData{78, "<C=1>Old", 20, GuildRank_Normal});
        GuildRankMemberCount& counts = Guild::object().getGuildRankMemberCount();
        counts.viceChairman = 1;
        counts.elder = 3;
        counts.normal = 12;
    }
    static UI* w(const char* name) { return find(CGuildAppointUI::kLayout, name); }
};

TEST_F(AppointTest, PlacesFollowTheGuildLevel) {
    CGuildAppointUI::object().open(77);
    EXPECT_EQ(w("NumChairman")->getText(), "1/1");
    EXPECT_EQ(w("NumViceChairman")->getText(), "1/2");
    EXPECT_EQ(w("NumElder")->getText(), "3/4");
    // The places for normal members are what the other ranks leave over: 40 - 1 chairman - 2 vice
    // chairmen - 4 elders = 33.
    EXPECT_EQ(w("NumNormal")->getText(), "12/33");
    // A level outside the table leaves the labels as they were.
    Guild::object().getGuildBaseInfo().level = 13;
    // The count is changed so that a redraw would be noticed; the table ends at level 3, so
    // "12/33" must still stand.
    Guild::object().getGuildRankMemberCount().normal = 5;
    CGuildAppointUI::object().open(77);
    EXPECT_EQ(w("NumNormal")->getText(), "12/33");
}

TEST_F(AppointTest, RankButtonsNameTheRankAndTheChairmanNeedsLevelTwenty) {
    connect();
    CGuildAppointUI* ui = &CGuildAppointUI::object();
    ui->open(77);
    // Member 77 is level 19, so the press ends in a tip that names the limit, and no confirmation
    // box opens.
    press(w("BtnChairman"));
    EXPECT_EQ(tips(), std::vector<std::string>{"T672 20"});
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    ui->open(78);
    // Two buttons lead to separate vice ranks, 2 and 4, each with its own name. The row for the
    // normal rank comes last on purpose of the check below, which expects rank 0 to be sent.
    struct Case {
        const char* button;
        int rank;
        const char* name;
    } cases[] = {{"BtnChairman", 3, "T257"},
                 {"BtnViceChairman", 2, "T256"},
                 {"BtnViceChairman1", 4, "T2981"},
                 {"BtnElder", 1, "T255"},
                 {"LabelNormal", 0, "T254"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        MessageBoxUI::deleteAllBox();
        press(w(c.button));
        EXPECT_EQ(ui->getClickedRank(), c.rank);
        // The member's name cannot bring markup into the box.
        EXPECT_EQ(boxText(), std::string("T269 \xE2\x80\xB9"
                                         "C=1\xE2\x80\xBAOld ") +
                                 c.name);
    }
    // NO keeps the dialog; YES sends the member and the last rank pressed and closes it.
    CGuildAppointUI::confirmJobGive(enMSG_No, nullptr, nullptr);
    EXPECT_TRUE(sentOf<pk::srv::U2GS_RequestGuildMemberRankChange>(0).empty());
    // The answer function gets no member or rank; the dialog remembers both from open(78) and the
    // last button pressed.
    CGuildAppointUI::confirmJobGive(enMSG_Yes, nullptr, nullptr);
    const auto sent = sentOf<pk::srv::U2GS_RequestGuildMemberRankChange>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].playerId, 78);
    EXPECT_EQ(sent[0].rank, 0);
}

// Id 99 is not in the member list, so the press finds nobody to appoint and ends without a box or
// a tip.
TEST_F(AppointTest, AMemberWhoLeftMakesTheButtonsDoNothing) {
    CGuildAppointUI::object().open(99);
    press(w("BtnElder"));
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    EXPECT_TRUE(tips().empty());
}

TEST_F(GuildDlgTest, NoticeEditorShowsTheNoticeAndSendsWhatWasTyped) {
    connect();
    Guild::object().getGuildBaseInfo().notice = "Meet at nine";
    CGuildNoticeUI::object().open();
    auto* field = dynamic_cast<UIEditNew*>(find(CGuildNoticeUI::kLayout, "GuildInfoInput"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->getText(), "Meet at nine");
    // The sent text must differ from the stored notice, or the test could not tell the field's
    // content from the model's.
    field->setText("Meet at ten");
    press(find(CGuildNoticeUI::kLayout, "BtnNoticeSave"));
    const auto sent = sentOf<pk::srv::U2GS_RequestChangeGuildAffiche>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].notice, "Meet at ten");
}

TEST_F(GuildDlgTest, ContributionAmountsAreCappedConfirmedAndResetOnReopening) {
    connect();
    hero->setgold(70);
    hero->setgoldBinded(30);
    CGuildContributeUI* ui = &CGuildContributeUI::object();
    ui->open();
    // The keypad's answer is passed straight to the dialog, without opening the keypad. The hero
    // owns 70 + 30 = 100 gold, so 250 is cut to 100.
    CGuildContributeUI::resGoldInput(nullptr, 250);
    EXPECT_EQ(ui->getResGold(), 100);
    CGuildContributeUI::resStoneInput(nullptr, -4);
    EXPECT_EQ(ui->getResStone(), 0);
    EXPECT_EQ(find(CGuildContributeUI::kLayout, "ContributeGold")->getText(), "100");
    press(find(CGuildContributeUI::kLayout, "BtnContribut"));
    EXPECT_EQ(boxText(), "T798 100 0");
    // NO leaves the amounts alone, which is why the YES that follows can still send 100 gold.
    CGuildContributeUI::onMsgBoxContributeRes(enMSG_No, nullptr, nullptr);
    EXPECT_EQ(ui->getResGold(), 100);
    CGuildContributeUI::onMsgBoxContributeRes(enMSG_Yes, nullptr, nullptr);
    const auto sent = sentOf<pk::srv::U2GS_RequestGuildContribute>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].contributeType, 0);
    EXPECT_EQ(sent[0].gold, 100);
    EXPECT_EQ(sent[0].stone, 0);
    ui->open();
    EXPECT_EQ(ui->getResGold(), 0);
    EXPECT_EQ(find(CGuildContributeUI::kLayout, "ContributeGold")->getText(), "0");
    // The confirmation box from before would otherwise still be there; this way the text read next
    // belongs to the press with both amounts at 0.
    MessageBoxUI::deleteAllBox();
    press(find(CGuildContributeUI::kLayout, "BtnContribut"));
    EXPECT_EQ(boxText(), "T1767");
    // No gold at all, no stone: the keypad stays shut.
    hero->setgold(0);
    hero->setgoldBinded(0);
    press(find(CGuildContributeUI::kLayout, "ContributeGold"));
    press(find(CGuildContributeUI::kLayout, "ContributeStone"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"T796", "T797"}));
}

// The keypad's amounts: gold is cut to gold plus bound gold only, stones are raised to 0 only.
TEST_F(GuildDlgTest, KeypadAmountsAreBoundedOnlyAsTheWindowSays) {
    hero->setgold(70);
    hero->setgoldBinded(30);
    CGuildContributeUI* ui = &CGuildContributeUI::object();
    ui->open();
    struct Case {
        bool gold;
        int typed, kept;
    };
    // 100 and 101 lie on either side of the gold limit. A negative amount of gold passes because
    // gold has no lower bound, and 40 stones pass with an empty bag because stones have no upper
    // one. Each answer replaces the amount before it, so the cases need no reopening.
    const Case cases[] = {{true, 100, 100}, {true, 101, 100}, {true, -5, -5}, {true, 0, 0},
                          {false, -1, 0},   {false, 0, 0},    {false, 40, 40}};
    for (const Case& c : cases) {
        if (c.gold) {
            CGuildContributeUI::resGoldInput(nullptr, c.typed);
            EXPECT_EQ(ui->getResGold(), c.kept) << "gold " << c.typed;
        } else {
            CGuildContributeUI::resStoneInput(nullptr, c.typed);  // the bag holds no stone
            EXPECT_EQ(ui->getResStone(), c.kept) << "stones " << c.typed;
        }
    }
}

TEST_F(GuildDlgTest, RenameRefusesEmptyAndMarkupNamesAndKeepsThePayChoice) {
    connect();
    CGuildRenameUI* ui = &CGuildRenameUI::object();
    ui->updateGuildName();
    EXPECT_TRUE(ui->isUseCoin());
    auto* field = dynamic_cast<UIEditNew*>(find(CGuildRenameUI::kLayout, "LoginInputBox1"));
    ASSERT_TRUE(field);
    press(find(CGuildRenameUI::kLayout, "YES"));
    field->setText("Bad>Name");
    press(find(CGuildRenameUI::kLayout, "YES"));
    // The first press finds the field empty, the second a name with a lone ">", which is enough to
    // count as markup. Both leave the dialog open, so the name can be corrected.
    EXPECT_EQ(tips(), (std::vector<std::string>{"T1044", "T515"}));
    EXPECT_TRUE(CGuildRenameUI::root()->isVisible());
    // Switches the payment away from coins, which moves the visible mark from dot21 to dot22 and
    // makes the request carry pay type 1.
    press(find(CGuildRenameUI::kLayout, "dot12"));
    EXPECT_FALSE(find(CGuildRenameUI::kLayout, "dot21")->isVisible());
    field->setText("Bears");
    press(find(CGuildRenameUI::kLayout, "YES"));
    EXPECT_FALSE(CGuildRenameUI::root()->isVisible());
    const auto sent = sentOf<pk::srv::U2GS_RequestChangeGuildName>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].newName, "Bears");
    EXPECT_EQ(sent[0].payType, 1);
    // Showing the dialog again empties the name but keeps the pay choice, unlike the creation
    // popup, which resets both.
    ui->updateGuildName();
    EXPECT_FALSE(ui->isUseCoin());
    EXPECT_TRUE(find(CGuildRenameUI::kLayout, "dot22")->isVisible());
    EXPECT_EQ(field->getText(), "");
}

}  // namespace
