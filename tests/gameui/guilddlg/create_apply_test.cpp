// The creation popup (its checks before the request) and the applicant dialog (rows, the
// selection by full player id, and which answers change the list at once).

#include <string>

#include "GuildDlgEnv.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIScrollView.h"
#include "gameui/Guild/GuildApplicant.h"
#include "gameui/Guild/GuildCreate.h"
#include "protocol/guild.h"

namespace {

using guilddlgtest::GuildDlgTest;

class CreateTest : public GuildDlgTest {
protected:
    // Looks the field up anew on each call. The result is null when the layout or the child is not
    // found, or when the child is not a UIEditNew, so the first test asserts it before use.
    UIEditNew* nameField() {
        return dynamic_cast<UIEditNew*>(find(CGuildCreateUI::kLayout, "GuildNameInput"));
    }
};

TEST_F(CreateTest, ReopeningClearsTheNameAndChoosesMoneyAgain) {
    CGuildCreateUI* ui = &CGuildCreateUI::object();
    ui->open();
    ASSERT_TRUE(CGuildCreateUI::root());
    ASSERT_TRUE(nameField());
    EXPECT_EQ(find(CGuildCreateUI::kLayout, "BuildMoney")->getText(), "20000");
    // The pay type is chosen with a touch-began event, so the helper's default of touch-ended is
    // overridden here; the confirm button is pressed with the default.
    press(find(CGuildCreateUI::kLayout, "TypeToken"), TEventType_TouchBegan);
    EXPECT_EQ(ui->getSelectBuildType(), CGuildCreateUI::kPayToken);
    EXPECT_TRUE(find(CGuildCreateUI::kLayout, "TokenFlag")->isVisible());
    EXPECT_FALSE(find(CGuildCreateUI::kLayout, "MoneyFlag")->isVisible());
    nameField()->setText("Wolves");
    // Both the name and the pay type differ from their starting values by now, so the checks after
    // the second open() can only pass if opening resets them.
    ui->show(false);
    ui->open();
    EXPECT_EQ(nameField()->getText(), "");
    EXPECT_EQ(ui->getSelectBuildType(), CGuildCreateUI::kPayMoney);
    EXPECT_TRUE(find(CGuildCreateUI::kLayout, "MoneyFlag")->isVisible());
    EXPECT_FALSE(find(CGuildCreateUI::kLayout, "TokenFlag")->isVisible());
}

// Each refused case fails on one point only. Level 19 is one short of 20; money and bound money
// count together, so 15000 + 5000 = 20000 is just enough and 15000 + 4999 = 19999 is not; the last
// hero has level and money to spare, which leaves the markup in the name as the reason. The number
// after the text id is the limit filled into the pool's "%d".
TEST_F(CreateTest, ConfirmChecksNameLevelAndMoneyBeforeSending) {
    connect();
    struct Case {
        const char* name;
        int level;
        int money;
        int bound;
        bool sent;
        const char* refusal;  // the box's text, or the tip's
    } cases[] = {
        {"Wolves", 19, 50000, 0, false, "T264 20"},
        {"Wolves", 20, 15000, 5000, true, ""},
        {"Wolves", 20, 15000, 4999, false, "T265 20000"},
        {"Wol<C=1>", 40, 50000, 0, false, "T515"},
    };
    // Requests add up over the whole loop, so the expected count is a running total: a refused
    // case must leave it unchanged.
    size_t total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" level ") + std::to_string(c.level) + " money " +
                     std::to_string(c.money + c.bound));
        // A box or tip left by the case before could otherwise satisfy this case's refusal check.
        MessageBoxUI::deleteAllBox();
        clearTips();
        hero->setLevel(c.level);
        hero->setmoney(c.money);
        hero->setmoneyBinded(c.bound);
        // Opening empties the name and goes back to paying with money, so the name has to be typed
        // after it.
        CGuildCreateUI::object().open();
        nameField()->setText(c.name);
        press(find(CGuildCreateUI::kLayout, "BtnConfirm"));
        // Raised before the requests are read, so that sentOf waits for the one this case should
        // add.
        if (c.sent) ++total;
        const auto sent = sentOf<pk::srv::U2GS_RequestCreateGuild>(total);
        if (c.sent) {
            ASSERT_EQ(sent.size(), total);
            EXPECT_EQ(sent.back().guildName, c.name);
            EXPECT_EQ(sent.back().createType, CGuildCreateUI::kPayMoney);
            EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        } else {
            EXPECT_EQ(sent.size(), total);
            const std::vector<std::string> t = tips();
            // A refusal may come as a box or as a tip; the case table does not say which, so
            // either place is accepted.
            EXPECT_TRUE(boxText() == c.refusal || (!t.empty() && t.back() == c.refusal))
                << "box: " << boxText();
        }
    }
}

// Level 30 clears the level limit, so the refusal comes from the missing token. Nothing fills the
// bag in this test.
TEST_F(CreateTest, PayingWithTheTokenNeedsOneInTheBag) {
    connect();
    hero->setLevel(30);
    hero->setmoney(0);
    CGuildCreateUI* ui = &CGuildCreateUI::object();
    ui->open();
    press(find(CGuildCreateUI::kLayout, "TypeToken"), TEventType_TouchBegan);
    nameField()->setText("Foxes");
    press(find(CGuildCreateUI::kLayout, "BtnConfirm"));
    EXPECT_EQ(boxText(), "T267");
    EXPECT_TRUE(sentOf<pk::srv::U2GS_RequestCreateGuild>(0).empty());
}

TEST_F(CreateTest, OneTokenInTheBagPaysWithoutMoney) {
    connect();
    hero->setLevel(20);
    // With no money at all, a request can only go out if the token replaces the price instead of
    // adding to it. Level 20 is the lowest that passes.
    hero->setmoney(0);
    bag({{CGuildCreateUI::kTokenItem, 1}});
    CGuildCreateUI::object().open();
    press(find(CGuildCreateUI::kLayout, "TypeToken"), TEventType_TouchBegan);
    nameField()->setText("Foxes");
    press(find(CGuildCreateUI::kLayout, "BtnConfirm"));
    const auto sent = sentOf<pk::srv::U2GS_RequestCreateGuild>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].createType, CGuildCreateUI::kPayToken);
    EXPECT_EQ(sent[0].guildName, "Foxes");
}

class ApplicantTest : public GuildDlgTest {
protected:
    // Replaces the model's list with applicants whose values follow from their index. Index 3
    // gives id 1003, name "P3", level 20 + 3 = 23, the fourth field 3 % 4 = 3 and the last field
    // 300. This changes the model only; the dialog shows it after open() or update().
    static void applicants(int count, long long firstId = 1000) {
        auto& list = Guild::object().getApllicatList();
        list.clear();
        for (int i = 0; i < count; ++i)
            list.push_back(
                GuildApplicantData{firstId + i, "P" + std::to_string(i), 20 + i % 50, i % 4, 100 * i});
    }
    // Counts what is shown instead of taking the size of rows(), because an entry may be null or
    // hidden.
    static int visibleRows() {
        int n = 0;
        for (UI* row : CGuildApplicantUI::object().rows())
            if (row && row->isVisible()) ++n;
        return n;
    }
    // The row's button takes the press and carries the applicant's id as its 64-bit parameter.
    // at() throws when the dialog has no such row.
    static UI* rowButton(int i) { return CGuildApplicantUI::object().rows().at(i)->findUI("GuildApplyBase"); }
    // The dialog outlives a single test, so its rows and selection are dropped here, before the
    // base class empties the guild model.
    void TearDown() override {
        CGuildApplicantUI::object().unInit();
        GuildDlgTest::TearDown();
    }
};

TEST_F(ApplicantTest, AHundredRowsShowAndEachRowCarriesItsApplicant) {
    connect();
    applicants(120);
    CGuildApplicantUI::object().open();
    // Of 120 applicants only the first 100 get a visible row.
    EXPECT_EQ(visibleRows(), 100);
    UI* row = CGuildApplicantUI::object().rows().at(3);
    EXPECT_EQ(row->findUI("PlayerName")->getText(), "P3");
    EXPECT_EQ(row->findUI("PlayerLevel")->getText(), "Lv 23");
    EXPECT_EQ(row->findUI("BattleZhanli")->getText(), "300");
    EXPECT_EQ(row->findUI("PlayerJob")->getText(), "T1546");
    EXPECT_EQ(rowButton(3)->getParam64(), 1003);
    // Opening asks for the applicants and for the guild data.
    const auto f = frames(2);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].id, pk::U2GS_GetMyGuildApplicantShortInfo::kId);
    EXPECT_EQ(f[1].id, pk::U2GS_GetMyGuildInfo::kId);
    // The model shrinks behind the open dialog; update() must then hide the 98 rows that no longer
    // have an applicant.
    applicants(2);
    CGuildApplicantUI::object().update();
    EXPECT_EQ(visibleRows(), 2);
}

TEST_F(ApplicantTest, TheFirstRowsLieInsideTheListOneBelowTheOther) {
    setWindow(960, 640);
    applicants(6);
    CGuildApplicantUI::object().open();
    UI* list = find(CGuildApplicantUI::kLayout, "ApplyList");
    ASSERT_TRUE(list);
    const eng::Rect area = list->getGlobalRect();
    // Starts far above any real coordinate so that the first row passes the comparison. Y grows
    // upwards: if one row's top is at 500, the next one's may be at 440 at most.
    float lastTop = 1e9f;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const eng::Rect r = rowButton(i)->getGlobalRect();
        EXPECT_GE(r.getMinX(), area.getMinX());
        EXPECT_LE(r.getMaxX(), area.getMaxX());
        EXPECT_GE(r.getMinY(), area.getMinY());
        EXPECT_LE(r.getMaxY(), area.getMaxY());
        EXPECT_LE(r.getMaxY(), lastTop - 60);  // below the row before, not overlapping it
        lastTop = r.getMaxY();
    }
}

TEST_F(ApplicantTest, ApplicantNamesAreShownAsPlainText) {
    Guild::object().getApllicatList().push_back(GuildApplicantData{7, "<C=255,0,0>Boss</C>", 30, 0, 1});
    CGuildApplicantUI::object().open();
    const std::string shown = CGuildApplicantUI::object().rows().at(0)->findUI("PlayerName")->getText();
    // Two checks are needed: the first alone would also pass if the whole name were dropped.
    EXPECT_EQ(shown.find('<'), std::string::npos);
    EXPECT_NE(shown.find("Boss"), std::string::npos);
}

TEST_F(ApplicantTest, TheSelectionTellsApartIdsThatShareTheirLowHalf) {
    connect();
    // The ids are 4294967301 and 8589934597, and both leave 5 when cut to 32 bits. A selection
    // kept or compared as an int would mark both rows or send the wrong player.
    const long long a = (1LL << 32) + 5, b = (2LL << 32) + 5;
    auto& list = Guild::object().getApllicatList();
    list.push_back(GuildApplicantData{a, "A", 30, 0, 1});
    list.push_back(GuildApplicantData{b, "B", 30, 0, 1});
    CGuildApplicantUI::object().open();
    frames(2);
    press(rowButton(1));
    EXPECT_EQ(CGuildApplicantUI::object().getSelectedApplyID(), b);
    EXPECT_FALSE(rowButton(0)->findUI("select")->isVisible());
    EXPECT_TRUE(rowButton(1)->findUI("select")->isVisible());
    press(find(CGuildApplicantUI::kLayout, "BtnAgree"));
    const auto allowed = sentOf<pk::srv::U2GS_RequestGuildApplicantAllow>(1);
    ASSERT_EQ(allowed.size(), 1u);
    EXPECT_EQ(allowed[0].playerId, b);
    // Accepting waits for the server: both rows stay.
    EXPECT_EQ(visibleRows(), 2);
}

TEST_F(ApplicantTest, RefusingRemovesAtOnceAndWithoutASelectionNothingIsSent) {
    connect();
    applicants(3);
    CGuildApplicantUI::object().open();
    frames(2);
    press(find(CGuildApplicantUI::kLayout, "BtnDeny"));
    press(find(CGuildApplicantUI::kLayout, "BtnAgree"));
    // Refusing and accepting without a selection each give the same tip, and neither stops the
    // steps that follow.
    EXPECT_EQ(tips(), (std::vector<std::string>{"T576", "T576"}));
    press(rowButton(1));
    press(find(CGuildApplicantUI::kLayout, "BtnDeny"));
    const auto refused = sentOf<pk::srv::U2GS_RequestGuildApplicantRefuse>(1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].playerId, 1001);
    EXPECT_EQ(visibleRows(), 2);
    EXPECT_FALSE(Guild::object().isHaveApplicantByPlayerID(1001));
    // The remaining applicants are 1000 and 1002, so the second row now carries the id that was in
    // the third.
    EXPECT_EQ(rowButton(1)->getParam64(), 1002);
}

TEST_F(ApplicantTest, RefuseAllEmptiesAtOnceAcceptAllWaits) {
    connect();
    applicants(4);
    CGuildApplicantUI::object().open();
    press(find(CGuildApplicantUI::kLayout, "BtnAgreeAll"));
    EXPECT_EQ(visibleRows(), 4);
    press(find(CGuildApplicantUI::kLayout, "BtnDenyAll"));
    EXPECT_EQ(visibleRows(), 0);
    EXPECT_TRUE(Guild::object().getApllicatList().empty());
    const auto ops = sentOf<pk::srv::U2GS_RequestGuildApplicantOPAll>(2);
    ASSERT_EQ(ops.size(), 2u);
    // Requests arrive in the order of the presses: operation 0 is accepting everyone, 1 is
    // refusing everyone.
    EXPECT_EQ(ops[0].operation, 0);
    EXPECT_EQ(ops[1].operation, 1);
}

TEST_F(ApplicantTest, RefusingWhileDeadIsRefused) {
    connect();
    applicants(1);
    CGuildApplicantUI::object().open();
    frames(2);
    press(rowButton(0));
    // The flag is added to the others the hero already has, and only after a row is selected, so
    // the tip cannot be the one for a missing selection.
    hero->setStateFlag(hero->getStateFlag() | ActorState_Dead);
    press(find(CGuildApplicantUI::kLayout, "BtnDeny"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"T2302"}));
    EXPECT_TRUE(sentOf<pk::srv::U2GS_RequestGuildApplicantRefuse>(0).empty());
    EXPECT_EQ(visibleRows(), 1);
}

}  // namespace
