// The guild window: opening with and without a guild, the tabs, the guild list's buttons and
// rows, the member page's buttons, rows and texts, selecting members, and the refusals.

#include <gtest/gtest.h>

#include "GuildEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEvent.h"
#include "UI/UI/UIScrollView.h"
#include "common/ItemCfg.h"
#include "game/Chat/Chat.h"
#include "gameui/ShenMiTips/ShenMiTips.h"

namespace {

using guildtest::member;

// The fixture for the window tests. It connects before each test, so that requests can be read
// back as frames, and works on the shared window from CGuildUI::instance. Most tests put the model
// into a state with messages, drive the window through its handlers and then read widgets or
// frames.
class GuildWindowTest : public guildtest::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        connect();
        ui = CGuildUI::instance();
        // A window without a root has no widgets to test, so the set-up stops here.
        ASSERT_NE(ui->getRoot(), nullptr);
    }
    // A missing root or widget counts as hidden, so a true result also proves that the widget
    // exists.
    bool visible(UI* root, const char* name) {
        UI* w = root ? root->findUI(name) : nullptr;
        return w && w->isVisible();
    }
    // Collects the names of the visible tabs in panel order and skips panels that have no tab.
    std::vector<std::string> shownTabs() {
        std::vector<std::string> out;
        for (int i = 0; i < GuildPanel_Count; ++i)
            if (ui->getTab(i) && ui->getTab(i)->isVisible()) out.push_back(ui->getTab(i)->getName());
        return out;
    }
    // Fills the guild list through its message handler with n guilds on page 0. Their ids run from
    // 101 to 100 + n and their names from G1, so row 0 holds guild 101.
    void listPage(int n) {
        pk::GS2U_GuildInfoList page;
        page.page = 0;
        for (int i = 1; i <= n; ++i)
            page.guilds.push_back(guildtest::guildEntry(100 + i, "G" + std::to_string(i)));
        pk::OnGS2U_GuildInfoList(&page);
    }
    std::string text(UI* row, const char* name) {
        UI* w = row ? row->findUI(name) : nullptr;
        return w ? w->getText() : "<none>";
    }
    // Set anew in SetUp for each test; the test does not own the window and never deletes it.
    CGuildUI* ui = nullptr;
};

TEST_F(GuildWindowTest, WithoutAGuildOnlyTheListTabOpensAndPageZeroIsAsked) {
    ui->show(true);
    EXPECT_TRUE(ui->isShow());
    EXPECT_EQ(ui->getCurPanelType(), GuildPanel_List);
    EXPECT_EQ(shownTabs(), (std::vector<std::string>{"GuildList"}));
    EXPECT_TRUE(ui->getTab(GuildPanel_List)->isDown());
    // Opening without a guild must send exactly one frame, the list request, whose first byte is
    // the page number 0. A request for guild details would make it two.
    const auto all = frames(1);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].id, pk::msgid::U2GS_RequestGuildList);
    EXPECT_EQ(guildtest::readLE<int8_t>(all[0].body, 0), 0);
}

TEST_F(GuildWindowTest, WithAGuildTheInfoPageOpensAndTheCurrentTabIsNotAskedAgain) {
    // The guild id and the full info come before show, because the hero's guild decides which tab
    // opens.
    hero->setGuildID(kGuild);
    fullInfo({member(kHero, "Hero", 3, 1), member(2, "Two", 0, 1)});
    ui->show(true);
    EXPECT_EQ(ui->getCurPanelType(), GuildPanel_Info);
    EXPECT_EQ(shownTabs().size(), 6u);
    EXPECT_TRUE(ui->getInfoPage()->isVisible());
    EXPECT_EQ(text(ui->getInfoPage(), "GuildName"), "Order");
    EXPECT_EQ(text(ui->getInfoPage(), "GuildMember"), "2/20");
    EXPECT_EQ(text(ui->getInfoPage(), "GuildExp"), "0/1000");
    EXPECT_EQ(sentOf(pk::msgid::U2GS_GetMyGuildInfo, 1).size(), 1u);
    // The count is taken before the tap on the tab already open, so any repeated request would
    // show as a difference.
    const size_t before = frames(0).size();
    CGuildUI::selectPanelType(ui->getTab(GuildPanel_Info), nullptr);
    EXPECT_EQ(frames(0).size(), before);
    // The chairman sees the shout switches, others do not.
    EXPECT_TRUE(ui->getShoutStartButton()->isVisible());
    // Now member 2 leads and the hero has rank 0. The window is still open, so the full info alone
    // has to hide the switches.
    fullInfo({member(kHero, "Hero", 0, 1), member(2, "Two", 3, 1)}, 2);
    EXPECT_FALSE(ui->getShoutStartButton()->isVisible());
    EXPECT_FALSE(ui->getShoutStopButton()->isVisible());
}

TEST_F(GuildWindowTest, TheDungeonAndFormationTabsHideTheOtherPages) {
    hero->setGuildID(kGuild);
    fullInfo({member(kHero, "Hero", 3, 1)});
    ui->show(true);
    CGuildUI::selectPanelType(ui->getTab(GuildPanel_CopyMap), nullptr);
    // These two tabs bring no page of their own into the checks; what matters is that the pages of
    // the other tabs do not stay visible behind them.
    EXPECT_FALSE(ui->getInfoPage()->isVisible());
    EXPECT_FALSE(ui->getListPage()->isVisible());
    CGuildUI::selectPanelType(ui->getTab(GuildPanel_Member), nullptr);
    // The member page can be null before its tab has been drawn, so the pointer is checked after
    // the tab was chosen.
    ASSERT_NE(ui->getMemberPage(), nullptr);
    EXPECT_TRUE(ui->getMemberPage()->isVisible());
    CGuildUI::selectPanelType(ui->getTab(GuildPanel_Formation), nullptr);
    EXPECT_FALSE(ui->getMemberPage()->isVisible());
    EXPECT_TRUE(ui->getTab(GuildPanel_Formation)->isDown());
    EXPECT_FALSE(ui->getTab(GuildPanel_Member)->isDown());
}

TEST_F(GuildWindowTest, TheListButtonsFollowTheHerosGuildAndTheSelection) {
    UI* page = ui->getListPage();
    ASSERT_NE(page, nullptr);
    listPage(3);
    struct Case {
        const char* what;
        long long guild;
        long long leader;
        long long selected;
        bool create, apply, random;
    };
    // Founding needs a hero without a guild. Applying needs a selection when the hero has no
    // guild, but shows for an ordinary member even without one. The third button shows only with
    // neither guild nor selection. The leader gets none of the three.
    const Case cases[] = {
        {"no guild, nothing selected", 0, 0, 0, true, false, true},
        {"no guild, a guild selected", 0, 0, 101, true, true, false},
        {"a member, nothing selected", kGuild, 2, 0, false, true, false},
        {"the chairman", kGuild, kHero, 101, false, false, false},
    };
    for (const Case& c : cases) {
        hero->setGuildID(c.guild);
        // The leader id is written straight into the model, so no handler redraws the window in
        // between; updateGuildList then draws from the three values set here.
        Guild::object().getGuildBaseInfo().leaderId = c.leader;
        ui->setSelectedGuild(c.selected);
        ui->updateGuildList();
        EXPECT_EQ(visible(page, "BtnCreateGuild"), c.create) << c.what;
        EXPECT_EQ(visible(page, "BtnApplyJoin"), c.apply) << c.what;
        EXPECT_EQ(visible(page, "button_31"), c.random) << c.what;
        EXPECT_FALSE(visible(page, "GuildLM")) << c.what;
        EXPECT_FALSE(visible(page, "GuildJM")) << c.what;
    }
}

TEST_F(GuildWindowTest, RowsFollowTheListAndTheSelectionMarkTheTappedRow) {
    // Guild 102 is set as the hero's partner, which is what makes the mark \"jiemeng1\" show on
    // the second row and on no row for another guild.
    hero->setParnterID(102);
    // Five guilds are drawn first and three afterwards, so the rows for the fourth and fifth must
    // be hidden again rather than keep old content.
    listPage(5);
    ui->updateGuildList();
    // Pages count from 0 in the messages and from 1 on screen.
    EXPECT_EQ(ui->getPageNumberField()->getText(), "1");
    listPage(3);
    ui->updateGuildList();
    for (int i = 0; i < CGuildUI::kGuildRows; ++i) {
        UI* row = ui->getGuildRow(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->isVisible(), i < 3) << i;
    }
    UI* second = ui->getGuildRow(1);
    EXPECT_EQ(text(second, "Guildpaiming"), "2");
    EXPECT_EQ(text(second, "GuildMemberCount"), "5/20");
    EXPECT_TRUE(visible(second, "jiemeng1"));
    // A level the table leaves out keeps the member text as it was.
    pk::GS2U_GuildInfoList unknownLevel;
    // Guild 201 has level 1 and 7 members, which gives \"7/20\". Guild 202 has level 9, which the
    // table lacks, so the second row still shows \"5/20\" from the list drawn before.
    unknownLevel.guilds = {guildtest::guildEntry(201, "Old", 1, 7), guildtest::guildEntry(202, "Odd", 9, 8)};
    pk::OnGS2U_GuildInfoList(&unknownLevel);
    ui->updateGuildList();
    EXPECT_EQ(text(ui->getGuildRow(0), "GuildMemberCount"), "7/20");
    EXPECT_EQ(text(ui->getGuildRow(1), "GuildMemberCount"), "5/20");
    // The first list is put back so that the second row stands for guild 102 again before it is
    // tapped.
    listPage(3);
    ui->updateGuildList();
    EXPECT_FALSE(visible(ui->getGuildRow(0), "jiemeng1"));
    CGuildUI::selectGuild(second->findUI("BtnGuildBase"), nullptr);
    EXPECT_EQ(ui->getSelectedGuild(), 102);
    EXPECT_TRUE(visible(second->findUI("BtnGuildBase"), "select"));
    EXPECT_FALSE(visible(ui->getGuildRow(0)->findUI("BtnGuildBase"), "select"));
    // Asking to join: a box, and its yes sends the guild's id.
    CGuildUI::onBtnApplyJoin(nullptr, nullptr);
    ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    EXPECT_EQ(box->getContentText()->getText(), "T3349");
    // Calling the box's own callback with the yes code and its stored user data does what pressing
    // yes would do, without any touch events.
    box->GetMSGFun()(enMSG_Yes, box->GetUserData(), nullptr);
    const auto joins = sentOf(pk::msgid::U2GS_RequestJoinGuld, 1);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(guildtest::readLE<int64_t>(joins[0].body, 0), 102);
}

TEST_F(GuildWindowTest, TheKickBoxNamesTheMemberAsPlainText) {
    hero->setGuildID(kGuild);
    fullInfo({member(kHero, "Hero", 3, 1), member(2, "<C=9,9,9>Two", 0, 1)});
    // The selection is set directly, so this test depends on neither the member page nor a tap.
    ui->setSelectedMemberID(2);
    CGuildUI::onBtnKick(nullptr, nullptr);
    ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    const std::string shown = box->getContentText()->getText();
    // The box text starts with the id of its template, and the name follows without its colour
    // tag. The answer still goes out by member id, so stripping the name does not affect whom it
    // names.
    EXPECT_EQ(shown.rfind("T777 ", 0), 0u) << shown;
    EXPECT_EQ(shown.find("<C=9,9,9>"), std::string::npos) << shown;
    box->GetMSGFun()(enMSG_Yes, box->GetUserData(), nullptr);
    const auto kicks = sentOf(pk::msgid::U2GS_RequestGuildKickOutMember, 1);
    ASSERT_EQ(kicks.size(), 1u);
    EXPECT_EQ(guildtest::readLE<int64_t>(kicks[0].body, 0), 2);
}

TEST_F(GuildWindowTest, PagingStaysAtZeroAndStepsForward) {
    listPage(2);
    CGuildUI::onGuildListFrontBtnUP(nullptr, nullptr);
    // On page 0 a step back sends nothing, so a negative page is never asked for.
    EXPECT_TRUE(frames(0).empty());
    CGuildUI::onGuildListNextBtnUP(nullptr, nullptr);
    const auto asked = sent(pk::msgid::U2GS_RequestGuildList, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(guildtest::readLE<int8_t>(asked[0].body, 0), 1);
}

// The page goes out as one signed byte: the last page it can name asks for no page past it.
TEST_F(GuildWindowTest, PagingForwardStopsAtTheLastPageAByteCanName) {
    // From page 126 the next page is 127, the largest value of a signed byte, and it is asked for.
    // From 127 the next would be 128, which does not fit, so no request follows.
    for (int shown : {126, 127}) {
        pk::GS2U_GuildInfoList page;
        page.page = static_cast<int8_t>(shown);
        page.guilds.push_back(guildtest::guildEntry(101, "G1"));
        pk::OnGS2U_GuildInfoList(&page);
        ASSERT_EQ(Guild::object().getCurGuildListPage(), shown);
        CGuildUI::onGuildListNextBtnUP(nullptr, nullptr);
    }
    sent(pk::msgid::U2GS_RequestGuildList, 1);
    // All list requests are gathered before counting, so a second one from page 127 would show as
    // a size of 2.
    std::vector<testsupport::SentFrame> asked;
    for (const auto& f : frames(0))
        if (f.id == pk::msgid::U2GS_RequestGuildList) asked.push_back(f);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(guildtest::readLE<int8_t>(asked[0].body, 0), 127);
}

TEST_F(GuildWindowTest, MemberButtonsFollowTheHerosRank) {
    hero->setGuildID(kGuild);
    struct Case {
        int rank;
        bool apply, appoint, kick;
    };
    // Rank 1 opens the application list only; ranks 2, 3 and 4 also get the appoint and kick
    // buttons. Leaving is offered at all five ranks.
    const Case cases[] = {{0, false, false, false},
                          {1, true, false, false},
                          {2, true, true, true},
                          {3, true, true, true},
                          {4, true, true, true}};
    for (const Case& c : cases) {
        // Member 2 takes rank 3 except when the hero has it, so each round has exactly one
        // chairman.
        fullInfo({member(kHero, "Hero", c.rank, 1), member(2, "Two", c.rank == 3 ? 0 : 3, 1)});
        ui->setCurPanelType(GuildPanel_Member);
        ui->updatePage();
        UI* page = ui->getMemberPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(visible(page, "BtnApplyList"), c.apply) << c.rank;
        EXPECT_EQ(visible(page, "BtnAppointed"), c.appoint) << c.rank;
        EXPECT_EQ(visible(page, "BtnKick"), c.kick) << c.rank;
        EXPECT_TRUE(visible(page, "BtnGuildQuit")) << c.rank;
    }
}

TEST_F(GuildWindowTest, TheMemberTabWaitsForTheHerosEntry) {
    hero->setGuildID(kGuild);
    // No full info has been sent, so the hero has a guild id but no entry in the member list. The
    // rank that decides the buttons is unknown, and the page is not even built.
    ui->setCurPanelType(GuildPanel_Member);
    ui->updatePage();
    EXPECT_EQ(ui->getMemberPage(), nullptr);
}

TEST_F(GuildWindowTest, MemberRowsShowStyleStateAndAtMost160Members) {
    hero->setGuildID(kGuild);
    // This is the hero's own contribution, which the hero's row shows in front of the one from the
    // member entry, as \"70/100\"; the other rows show a single number.
    hero->setguildContribute(70);
    std::vector<pk::GS2U_GuildMemberData> members = {
        member(kHero, "Hero", 2, 1), member(2, "Chief", 3, 1), member(3, "Busy", 0, 2),
        member(4, "Gone", 0, -3),    member(5, "Away", 1, 0),  member(6, "<C=255,0,0>Red", 0, 1)};
    // Long gone members sort last and fall beyond the 160 rows.
    for (int i = 0; i < 164; ++i) members.push_back(member(1000 + i, "m" + std::to_string(i), 0, -5));
    // Six named members and 164 fillers make 170. The fillers have state -5, below -3, so they
    // sort behind all the named ones and the ten cut off are fillers.
    fullInfo(members, 2);
    ui->setCurPanelType(GuildPanel_Member);
    ui->updatePage();
    // Rows count from 0, so 159 is the last of the 160.
    EXPECT_NE(ui->getMemberRow(159), nullptr);
    EXPECT_TRUE(ui->getMemberRow(159)->isVisible());
    // 160 shown of 170; online: the hero, the chief, the busy one and Red.
    EXPECT_EQ(text(ui->getMemberPage(), "GuildOnline"), "4/160");
    struct Row {
        long long id;
        std::string online;
        std::string contribution;
    };
    // The style number in the tag depends on the row: 10 for the hero, 14 for the chairman, 4 for
    // others online and 21 for those offline. State 0 reads T253, while -3 reads T2191 with the
    // span turned positive, 3.
    const Row rows[] = {
        {kHero, "<O=10>T252</O>", "<O=10>70/100</O>"},  // the hero's own row
        {2, "<O=14>T252</O>", "<O=14>100</O>"},         // the chairman
        {3, "<O=4>T252</O>", "<O=4>100</O>"},           // online above 1 still reads online
        {5, "<O=21>T253</O>", "<O=21>100</O>"},        {4, "<O=21>T2191 3</O>", "<O=21>100</O>"},
    };
    for (const Row& r : rows) {
        UI* found = nullptr;
        // Rows are found by the 64-bit id on their button rather than by index, since sorting
        // decides which row a member gets.
        for (int i = 0; i < CGuildUI::kMemberRows && !found; ++i) {
            UI* row = ui->getMemberRow(i);
            UI* b = row ? row->findUI("GuildMemberBase") : nullptr;
            if (b && b->getParam64() == r.id) found = row;
        }
        ASSERT_NE(found, nullptr) << r.id;
        EXPECT_EQ(text(found, "PlayerIsOnline"), r.online) << r.id;
        EXPECT_EQ(text(found, "PlayerContribution"), r.contribution) << r.id;
    }
    // A name cannot bring its own markup.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(text(ui->getMemberRow(i), "MemberName").find("<C=255,0,0>"), std::string::npos) << i;
}

TEST_F(GuildWindowTest, ASecondTapOnAMemberOpensThePlayerMenuButNotForTheHero) {
    hero->setGuildID(kGuild);
    // The value is 4294967298, which would turn into 2 if it were cut to 32 bits.
    const long long high = (1LL << 32) + 2;  // shares its low 32 bits with member 2
    fullInfo({member(kHero, "Hero", 3, 1), member(2, "Two", 0, 1), member(high, "High", 0, 1)});
    ui->setCurPanelType(GuildPanel_Member);
    ui->updatePage();
    // Finds the button of a member among the first three rows by its full id, or returns null when
    // none of them carries it.
    auto buttonOf = [&](long long id) -> UI* {
        for (int i = 0; i < 3; ++i)
            if (UI* b = ui->getMemberRow(i)->findUI("GuildMemberBase"); b->getParam64() == id) return b;
        return nullptr;
    };
    UI* menu = CChat::instance()->getNameMenu();
    ASSERT_NE(menu, nullptr);
    // The menu belongs to the chat and is shared, so it is hidden first and a later sighting must
    // come from a tap.
    menu->setVisible(false);
    // The first tap only selects and marks the row. The menu needs a second tap on the same id.
    CGuildUI::selectMember(buttonOf(2), nullptr);
    EXPECT_EQ(ui->getSelectedMemberID(), 2);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(visible(buttonOf(2), "select"));
    EXPECT_FALSE(visible(buttonOf(high), "select"));
    // The other member with the same low bits is a first tap, not a second.
    CGuildUI::selectMember(buttonOf(high), nullptr);
    EXPECT_EQ(ui->getSelectedMemberID(), high);
    EXPECT_FALSE(menu->isVisible());
    CGuildUI::selectMember(buttonOf(high), nullptr);
    EXPECT_TRUE(menu->isVisible());
    // The menu carries the id and the name of the tapped member, and its own entries act on these,
    // so both must be those of the high id.
    EXPECT_EQ(menu->getParam64(), high);
    EXPECT_EQ(CChat::instance()->getPlayerNameByNameMenu(), "High");
    menu->setVisible(false);
    // The first tap selects the hero and the second would open the menu for anyone else; on the
    // hero's own row it must stay closed.
    CGuildUI::selectMember(buttonOf(kHero), nullptr);
    CGuildUI::selectMember(buttonOf(kHero), nullptr);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(GuildWindowTest, MemberActionsRefuseWithoutAValidTarget) {
    hero->setGuildID(kGuild);
    fullInfo({member(kHero, "Hero", 3, 1), member(2, "Two", 0, 1)});
    struct Case {
        // The handlers are static and take the pressed widget and a data pointer, so a case can
        // call them with null and let the selection alone decide.
        void (*press)(UI*, void*);
        long long selected;
        std::vector<std::string> shown;
    };
    // A selection of 0 and an id that is no longer in the list, 99, give the same text. The hero
    // as target gets a text that differs between appointing and kicking. The quit case runs while
    // the hero holds rank 3.
    const Case cases[] = {
        {&CGuildUI::onBtnAppointed, 0, {"T576"}}, {&CGuildUI::onBtnAppointed, kHero, {"T621"}},
        {&CGuildUI::onBtnKick, 0, {"T576"}},      {&CGuildUI::onBtnKick, 99, {"T576"}},
        {&CGuildUI::onBtnKick, kHero, {"T776"}},  {&CGuildUI::onBtnGuildQuit, 0, {"T622"}},
    };
    for (const Case& c : cases) {
        clearTips();
        ui->setSelectedMemberID(c.selected);
        c.press(nullptr, nullptr);
        EXPECT_EQ(tips(), c.shown) << c.selected;
    }
    // An ordinary member may not change the notice.
    fullInfo({member(kHero, "Hero", 0, 1), member(2, "Two", 3, 1)}, 2);
    clearTips();
    CGuildUI::onBtnGuildNoticeModify(nullptr, nullptr);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T620"}));
}

TEST_F(GuildWindowTest, AcceptingAProposalAfterTheQueueEmptiedSendsNothing) {
    ui->setCurrentParnterContrlType(ParnterContrl_Notify);
    UI* box = UIManager::Instance()->loadUI("jiemengTips.ui", true, 0);
    ASSERT_NE(box, nullptr);
    box->setVisible(true);
    // The box can outlive the queue behind it. With nothing to pop, pressing OK closes the box and
    // sends no answer.
    CGuildUI::onBtnParnterOK(nullptr, nullptr);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(frames(0).empty());
    pk::GS2U_sendCoalitionsApp app;
    app.requests.push_back({9, kGuild, "Nine"});
    pk::OnGS2U_sendCoalitionsApp(&app);
    box->setVisible(true);
    CGuildUI::onBtnParnterRefuse(nullptr, nullptr);
    const auto answers = sentOf(pk::msgid::U2GS_sendBuildCoalitions, 1);
    ASSERT_EQ(answers.size(), 1u);
    // The answer body holds a four-byte code, 3 for a refusal, then the asking guild's id at
    // offset 4 and the id of the guild asked at offset 12.
    EXPECT_EQ(guildtest::readLE<int32_t>(answers[0].body, 0), 3);
    EXPECT_EQ(guildtest::readLE<int64_t>(answers[0].body, 4), 9);
    EXPECT_EQ(guildtest::readLE<int64_t>(answers[0].body, 12), kGuild);
    // Answering takes the proposal out of the queue, so it cannot be answered twice.
    EXPECT_TRUE(Guild::object().isRequestEmpty());
}

TEST_F(GuildWindowTest, TheTaskTabReusesItsPageAndAsksForTheSalaryEachTime) {
    hero->setGuildID(kGuild);
    fullInfo({member(kHero, "Hero", 0, 1), member(2, "Two", 3, 1)}, 2);
    ui->show(true);
    CGuildUI::selectPanelType(ui->getTab(GuildPanel_Task), nullptr);
    UI* page = ui->getSalaryPage();
    ASSERT_NE(page, nullptr);
    CGuildUI::selectPanelType(ui->getTab(GuildPanel_Info), nullptr);
    CGuildUI::selectPanelType(ui->getTab(GuildPanel_Task), nullptr);
    // The same pointer proves that the page is built once and kept. The salary figures may have
    // changed meanwhile, so each visit still sends its own request.
    EXPECT_EQ(ui->getSalaryPage(), page);
    EXPECT_EQ(sentOf(pk::msgid::U2GS_RequestGuildCashInfo, 2).size(), 2u);
    // The salary record shows the page and hides the others.
    pk::GS2U_ResponseGuildCashInfo cash;
    cash.wageNumber1 = 30;
    pk::OnGS2U_ResponseGuildCashInfo(&cash);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(ui->getInfoPage()->isVisible());
    EXPECT_EQ(Guild::object().getGS2U_ResponseGuildCashInfo().wageNumber1, 30);
    // The salary item's icon takes touches and opens the item tooltip of that item.
    writeGroup(R"({"group": "item", "tables": [{"name": "item", "columns": ["id", "name", "itemType",
        "quality", "iconPath"], "rows": [[7301, "Guild Purse", 3, 2, 7301]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    cash.wageItemId = 7301;
    pk::OnGS2U_ResponseGuildCashInfo(&cash);
    UI* purseCell = page->findUI("GridBase1");
    ASSERT_NE(purseCell, nullptr);
    UI* purseIcon = UI::asUI(purseCell->getChildByTag(1));
    ASSERT_NE(purseIcon, nullptr);
    EXPECT_FALSE(purseIcon->isIgnoreTouch());
    EventFunData* tipOnTouch = purseIcon->getUIEvent(TEventType_TouchBegan);
    ASSERT_TRUE(tipOnTouch && tipOnTouch->fun);
    EXPECT_EQ(tipOnTouch->fun, &gShowShenMiTips);
    // The tooltip gets a pointer to the table's own record, and the check compares the pointer
    // itself, not the content.
    EXPECT_EQ(tipOnTouch->data, ItemCfg::instance()->findItemDataByID(7301));
    // The land picture stands centred in its holder, 2 to the right.
    UI* holder = page->findUI("bpzd1");
    UI* picture = holder ? holder->findUI("bpzd") : nullptr;
    ASSERT_NE(picture, nullptr);
    // With a holder 100 wide and a picture 60 wide, x would be (100 - 60) / 2 + 2 = 22. The height
    // has no extra offset.
    EXPECT_EQ(picture->getPosition().x, (holder->getWidth() - picture->getWidth()) / 2.f + 2.f);
    EXPECT_EQ(picture->getPosition().y, (holder->getHeight() - picture->getHeight()) / 2.f);
    // Drawing the salary: a dead hero is refused, a button of another tag has nothing due.
    UI* draw = page->findUI("button_31");
    // The dead state is tested first on the button that has a salary due, so the refusal can only
    // come from the state.
    hero->addStateFlag(ActorState_Dead);
    clearTips();
    CGuildUI::onGuildGetGongzi(draw, nullptr);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T2302"}));
    // All state flags are cleared, otherwise the next two presses would meet the same refusal.
    hero->setStateFlag(0);
    clearTips();
    CGuildUI::onGuildGetGongzi(page->findUI("button_32"), nullptr);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T2231"}));
    // The hero is alive again and wageNumber1 is 30, so this press is the one that sends a
    // request; the total of one shows that the two refused presses sent none.
    CGuildUI::onGuildGetGongzi(draw, nullptr);
    EXPECT_EQ(sentOf(pk::msgid::U2GS_RequestGetGuildCash, 1).size(), 1u);
}

TEST_F(GuildWindowTest, TheInfoPageShowsPlayerTextsWithoutTheirMarkup) {
    hero->setGuildID(kGuild);
    // The message is built by hand because the guild name, leader name, notice and shout all have
    // to carry markup.
    pk::GS2U_GuildFullInfo msg;
    msg.baseData.guildId = kGuild;
    msg.baseData.leaderId = kHero;
    msg.baseData.level = 2;
    msg.baseData.guildName = "<C=1,1,1>Name";
    msg.baseData.leaderName = "<O=3>Boss";
    msg.baseData.notice = "line<N=5=6>link";
    msg.baseData.shoutText = "<C=2,2,2>join";
    msg.members = {member(kHero, "Hero", 3, 1)};
    pk::OnGS2U_GuildFullInfo(&msg);
    ui->show(true);
    // No '<' may be left in any of the four fields. The check for empty text makes sure that the
    // markup is removed without losing the words around it.
    for (const char* name : {"GuildName", "GuildChairman", "GuildNotice", "null222222"}) {
        const std::string shown = text(ui->getInfoPage(), name);
        EXPECT_EQ(shown.find('<'), std::string::npos) << name << ": " << shown;
        EXPECT_FALSE(shown.empty()) << name;
    }
    // The shout goes back to the server as it was typed.
    EXPECT_EQ(ui->getGuildWorld(), "<C=2,2,2>join");
}

TEST_F(GuildWindowTest, ClosingClearsTheListSelectionAndHidesThePlayerMenu) {
    listPage(2);
    ui->show(true);
    ui->updateGuildList();
    CGuildUI::selectGuild(ui->getGuildRow(0)->findUI("BtnGuildBase"), nullptr);
    ASSERT_EQ(ui->getSelectedGuild(), 101);
    UI* menu = CChat::instance()->getNameMenu();
    ASSERT_NE(menu, nullptr);
    menu->setVisible(true);
    ui->show(false);
    // 40 frames of 0.05 seconds make 2 seconds, enough for the window to finish closing. The call
    // is qualified because plain frames in these tests returns the sent frames.
    uitest::DialogTest::frames(40, 0.05f);  // the closing animation
    EXPECT_FALSE(ui->isShow());
    EXPECT_EQ(ui->getSelectedGuild(), 0);
    EXPECT_FALSE(menu->isVisible());
    auto* list = dynamic_cast<UIScrollView*>(ui->getListPage()->findUI("GuildListPanel"));
    ASSERT_NE(list, nullptr);
    // The scroll view keeps a selection tag of its own, so it has to be reset along with the
    // selected guild, or the old row would still count as chosen when the window opens again.
    EXPECT_EQ(list->getSelectTag(), 0);
}

TEST_F(GuildWindowTest, TheShownMemberPageFollowsOnlineAndRankChanges) {
    hero->setGuildID(kGuild);
    fullInfo({member(kHero, "Hero", 3, 1), member(2, "Two", 0, 1), member(3, "Three", 0, 0)});
    ui->show(true);
    CGuildUI::selectPanelType(ui->getTab(GuildPanel_Member), nullptr);
    ASSERT_TRUE(ui->getMemberPage()->isVisible());
    // Reads the member ids from the first three rows in the order shown, so a check covers the
    // drawn page and not just the model.
    auto rowIds = [&] {
        std::vector<long long> ids;
        for (int i = 0; i < 3; ++i)
            ids.push_back(ui->getMemberRow(i)->findUI("GuildMemberBase")->getParam64());
        return ids;
    };
    EXPECT_EQ(rowIds(), (std::vector<long long>{kHero, 2, 3}));
    EXPECT_EQ(text(ui->getMemberPage(), "GuildOnline"), "2/3");
    // Member 3 comes online and member 2 goes offline, so the count reads \"2/3\" before and
    // after; the swapped rows are what proves that the page was redrawn.
    pk::GS2U_GuildMemberOnlineChanged online;
    online.playerId = 3;
    online.online = 1;
    pk::OnGS2U_GuildMemberOnlineChanged(&online);
    online.playerId = 2;
    online.online = 0;
    pk::OnGS2U_GuildMemberOnlineChanged(&online);
    EXPECT_EQ(rowIds(), (std::vector<long long>{kHero, 3, 2}));
    EXPECT_EQ(text(ui->getMemberPage(), "GuildOnline"), "2/3");
    // The hero hands the chair over: the window turns to the information page.
    pk::GS2U_GuildMemberRankChanged rank;
    rank.playerId = kHero;
    // Dropping the hero from rank 3 to 2 arrives while the member page is open, so the handler
    // must switch the panel type and also hide the page.
    rank.rank = 2;
    pk::OnGS2U_GuildMemberRankChanged(&rank);
    EXPECT_EQ(ui->getCurPanelType(), GuildPanel_Info);
    EXPECT_TRUE(ui->getInfoPage()->isVisible());
    EXPECT_FALSE(ui->getMemberPage()->isVisible());
}

TEST_F(GuildWindowTest, TheLeadersShoutGoesToTheWorldChannelEveryFiveMinutes) {
    hero->setGuildID(kGuild);
    fullInfo({member(kHero, "Hero", 3, 1)});
    Guild::object().SetWorldHH("Join us");
    // 400 seconds is longer than the whole interval, so a countdown that ran while switched off
    // would have expired here.
    ui->Update(400.f);  // switched off: the countdown rests
    EXPECT_TRUE(sentOf(pk::msgid::Chat2Server, 0).empty());
    EXPECT_EQ(CGuildWorld::object().getCountdown(), CGuildWorld::kShoutInterval);
    ui->SetStart(true, false);
    EXPECT_TRUE(ui->isShoutOn());
    // 299 and 0.5 make 299.5 seconds, just short of the 300 of the interval. The next full second
    // passes it, and one shout goes out.
    ui->Update(299.f);
    ui->Update(0.5f);
    EXPECT_TRUE(sentOf(pk::msgid::Chat2Server, 0).empty());
    ui->Update(1.f);
    const auto shouts = sentOf(pk::msgid::Chat2Server, 1);
    ASSERT_EQ(shouts.size(), 1u);
    // The body starts with the channel byte, followed by the sender's id at offset 1 and the guild
    // id at offset 9, eight bytes each, then one more byte at offset 17. The text is searched for
    // in the body as a whole.
    EXPECT_EQ(guildtest::readLE<int8_t>(shouts[0].body, 0), 1);  // the world channel
    EXPECT_EQ(guildtest::readLE<int64_t>(shouts[0].body, 1), kHero);
    EXPECT_EQ(guildtest::readLE<int64_t>(shouts[0].body, 9), kGuild);
    EXPECT_EQ(guildtest::readLE<int8_t>(shouts[0].body, 17), 1);
    EXPECT_NE(shouts[0].body.find("Join us"), std::string::npos);
    // The countdown starts again from the full interval after a shout, so the next one is a whole
    // interval away.
    EXPECT_EQ(CGuildWorld::object().getCountdown(), CGuildWorld::kShoutInterval);
    // A member who is not the leader never shouts.
    Guild::object().getGuildBaseInfo().leaderId = 2;
    // Another 301 seconds would be enough for a second shout, but the leader id no longer matches
    // the hero, so the total stays at one.
    ui->Update(301.f);
    EXPECT_EQ(sentOf(pk::msgid::Chat2Server, 2).size(), 1u);
}

TEST_F(GuildWindowTest, AfterUninitializeTheNextAccessBuildsAgainOnTheInfoPage) {
    // A panel other than the information page is set first, so the last check shows that the
    // choice does not survive the teardown.
    ui->setCurPanelType(GuildPanel_Member);
    CGuildUI::Uninitialize();
    // The three ways in differ: existing only reports and gives null here, object returns a window
    // without a root, and instance also builds the widgets.
    EXPECT_EQ(CGuildUI::existing(), nullptr);
    EXPECT_EQ(CGuildUI::object().getRoot(), nullptr);
    CGuildUI* again = CGuildUI::instance();
    EXPECT_NE(again->getRoot(), nullptr);
    EXPECT_EQ(again->getCurPanelType(), GuildPanel_Info);
}

}  // namespace
