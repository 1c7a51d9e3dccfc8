// The ranking window: how replies are split into the top three and the rest, what each tab
// asks the server and draws, the player menu, and the friends' charm list with its head
// pictures.
#include "gameui/TopUi/TopUi.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/ZXTCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/Mail/MailLovePicture.h"
#include "protocol/player.h"
#include "protocol/toplist.h"
#include "support/HttpTestServer.h"
#include "support/ImageWriter.h"
#include "support/TestHero.h"
#include "update/updateGlobal.h"

namespace {

using gameuitest::click;
using gameuitest::plainTips;
using gameuitest::press;
using gameuitest::textOf;

// Most fields follow from the rank, so the tests can work out what should be drawn: rank 2 gives
// level 42 and fight power 2000. The look fields are non-zero so that a copy which leaves them out
// shows up as 0.
pk::TopPlayerLevelInfo levelEntry(int rank, long long id, const std::string& name) {
    pk::TopPlayerLevelInfo e{};
    e.rank = rank;
    e.playerId = id;
    e.name = name;
    e.camp = 1;
    e.level = 40 + rank;
    e.fightPower = 1000 * rank;
    e.sex = 1;
    e.shenQiLevel = 5;
    e.headwearId = 2;
    e.headwearLevel = 3;
    return e;
}

// Ranks run from 1 to n, and ids count up from firstId in the same order. With n = 4 and firstId =
// 900 the last entry is "p4" with id 903.
pk::GS2U_LoadTopPlayerLevelList levelReply(int n, long long firstId = 100) {
    pk::GS2U_LoadTopPlayerLevelList m;
    for (int i = 0; i < n; ++i)
        m.entries.push_back(levelEntry(i + 1, firstId + i, "p" + std::to_string(i + 1)));
    return m;
}

// The love points go into rankValue, which decides the order of the list. flag3 says whether a
// gift is still possible: 0 hides the heart in the friend's row. The 7 in donateValue is what the
// gift test later reads back from the request.
pk::qqFriends_point friendEntry(const std::string& openId, int love, int canDonate = 1) {
    pk::qqFriends_point f{};
    f.openId = openId;
    f.text2 = "nick_" + openId;
    f.rankValue = love;
    f.donateValue = 7;
    f.flag1 = 0;
    f.flag2 = 30;
    f.flag3 = static_cast<int8_t>(canDonate);
    return f;
}

// The rows of a tab's list: their "PlayerName" texts, in list order.
std::vector<std::string> rowNames(UI* list) {
    std::vector<std::string> out;
    if (!list) return out;
    // A child that is not a UI, or has no "PlayerName" under it, is passed over, so the size of
    // the result counts rows and not children.
    for (eng::Node* n : list->getChildren())
        if (UI* row = dynamic_cast<UI*>(n); row && row->findUI("PlayerName"))
            out.push_back(textOf(row, "PlayerName"));
    return out;
}

// Fixture with a hero in the world and the window already built. Tests hand replies straight to
// the pk::On... handlers and then look at the window's lists and widgets. Only tests that check
// requests call connect(), since those are read from m_server.
class TopUiTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        // Expected texts appear as "T" and their number. The highest one used here is T3026, which
        // lies below the 3400 given to the pool.
        useTextPool(3400);
        hero = testsupport::enterTestHero(registry, 60);
        hero->SetName("Hero");
        MessageTips::instance()->unInit();
        top = CTopUi::instance();
        ASSERT_NE(top->getRoot(), nullptr);
    }
    void TearDown() override {
        // The window goes first, while the hero, the registry and the texts it may draw from are
        // still there. The base class is torn down last for the same reason.
        CTopUi::releaseIfBuilt();
        // The menu's chat entry builds the chat and its talk window; their widgets go with the
        // emptied layer.
        testsupport::runWorldStep(WorldPhase::Leave, "CChat");
        testsupport::runWorldStep(WorldPhase::Leave, "FriendAudioTalkUI");
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    std::vector<int> sentIds() {
        std::vector<int> ids;
        for (const auto& f : m_server->frames()) ids.push_back(f.id);
        return ids;
    }
    // Calls the packet handler directly, so the lists and widgets can be checked as soon as this
    // returns, with no connection needed.
    void level(int n, long long firstId = 100) {
        auto m = levelReply(n, firstId);
        pk::OnGS2U_LoadTopPlayerLevelList(&m);
    }
    ActorManager registry;
    CHero* hero = nullptr;
    // Borrowed from the singleton. After releaseIfBuilt() or after the root is dropped, it has to
    // be fetched again through instance() before it is used.
    CTopUi* top = nullptr;
};

TEST_F(TopUiTest, AReplyKeepsItsFirstThreeEntriesApartFromTheRest) {
    struct Case {
        int entries;
        size_t three, rest;
    } cases[] = {{0, 0, 0}, {2, 2, 0}, {3, 3, 0}, {5, 3, 2}, {53, 3, 50}};
    // The sizes lie on both sides of the split: with 3 entries nothing is left for the list, with
    // 5 two are left, and with 53 fifty are. The info flag is 1 even after a reply with no
    // entries, so it means "answered" and not "has rows".
    for (const Case& c : cases) {
        level(c.entries);
        EXPECT_EQ(top->levelTopThree.size(), c.three) << c.entries;
        EXPECT_EQ(top->levelList.size(), c.rest) << c.entries;
        EXPECT_EQ(top->getLevelInfo(), 1);
    }
    // The look fields stay with the three places only.
    level(5);
    // weaponLook is filled from the entry's shenQiLevel, 5 in levelEntry. The fourth entry carried
    // the same 5, yet its list row keeps 0.
    EXPECT_EQ(top->levelTopThree[0].weaponLook, 5);
    EXPECT_EQ(top->levelTopThree[0].headwearLevel, 3);
    EXPECT_EQ(top->levelList[0].weaponLook, 0);
    EXPECT_EQ(top->levelList[0].name, "p4");
    pk::GS2U_LoadTopPlayerLoveValueList loves;
    loves.entries.resize(4);
    for (auto& e : loves.entries) e.shenQiLevel = 5;
    pk::OnGS2U_LoadTopPlayerLoveValueList(&loves);
    EXPECT_EQ(top->loveTopThree[0].weaponLook, 5);
    EXPECT_EQ(top->loveList[0].weaponLook, 0);
    // A second reply replaces the first; a null one changes nothing.
    level(4, 900);
    EXPECT_EQ(top->levelList.size(), 1u);
    // The reply holds ids 900 to 903. The first three go to the places, so the single row left is
    // 903.
    EXPECT_EQ(top->levelList[0].playerId, 903);
    top->OnGS2U_LoadTopPlayerLevelList(nullptr);
    EXPECT_EQ(top->levelList.size(), 1u);
}

// Every entry of a ranking gets its place: the three places, then a row for each of the rest,
// however many the server sends.
// The window has no ladder tab: a layout that still carries the ladder button "PageButton4" gets
// no action on it, while the eight tabs get theirs.
TEST_F(TopUiTest, ALadderButtonInTheLayoutGetsNoAction) {
    // The window from SetUp has to go before the layout is loaded here. The next instance() then
    // takes over this root, with the extra button already in it, as the check on getRoot()
    // confirms.
    CTopUi::releaseIfBuilt();
    UI* root = UIManager::Instance()->loadUI("Ranking.ui", true, 0);
    ASSERT_NE(root, nullptr);
    UI* ladder = UI::node();
    ladder->setName("PageButton4");
    ladder->setSize(40, 40);
    root->addChild(ladder);
    top = CTopUi::instance();
    ASSERT_EQ(top->getRoot(), root);
    // Both touch phases are checked because the tabs differ in which one they use: the tower tab
    // acts on touch-down, others on release.
    for (TEventType type : {TEventType_TouchBegan, TEventType_TouchEnded})
        EXPECT_EQ(ladder->getUIEvent(type)->fun, nullptr) << type;
    for (const char* tab : {"PageButton1", "PageButton2", "PageButton3", "PageButton5", "PageButton6",
                            "PageButton7", "PageButton8", "PageButton10"}) {
        UI* button = root->findUI(tab);
        ASSERT_NE(button, nullptr) << tab;
        EXPECT_TRUE(button->getUIEvent(TEventType_TouchBegan)->fun ||
                    button->getUIEvent(TEventType_TouchEnded)->fun)
            << tab;
    }
}

TEST_F(TopUiTest, ARankingKeepsEveryEntryTheServerSends) {
    // 54 entries less the three places make 51 rows, one more than the 50 rows that can be
    // pressed. The row with index 50 is drawn all the same, though a press on it selects nothing.
    level(54);
    EXPECT_EQ(top->levelList.size(), 51u);
    EXPECT_EQ(rowNames(top->getList(CTopUi::type_Level)).size(), 51u);
    pk::GS2U_LoadTopMountList mounts;
    mounts.entries.resize(54);
    pk::OnGS2U_LoadTopMountList(&mounts);
    EXPECT_EQ(top->mountList.size(), 51u);
}

// The split goes by position in the reply, and entries with a storey or tower of 0 are dropped
// afterwards. Of z1 to z5, z2 has no storey and z5 no tower: the places keep z1 and z3, and z4
// stays in the list instead of moving up into the free place.
TEST_F(TopUiTest, TowerEntriesWithoutAStoreyLeaveAGapAmongTheThreePlaces) {
    pk::GS2U_LoadTopPlayerZXTList m;
    for (int i = 0; i < 5; ++i) {
        pk::TopPlayerZXTInfo e{};
        e.rank = i + 1;
        e.playerId = 10 + i;
        e.name = "z" + std::to_string(i + 1);
        e.tower = 1;
        e.storey = i == 1 ? 0 : 2;
        m.entries.push_back(e);
    }
    m.entries[4].tower = 0;
    pk::OnGS2U_LoadTopPlayerZXTList(&m);
    ASSERT_EQ(top->zxtTopThree.size(), 2u);
    EXPECT_EQ(top->zxtTopThree[1].name, "z3");
    ASSERT_EQ(top->zxtList.size(), 1u);
    EXPECT_EQ(top->zxtList[0].name, "z4");
}

TEST_F(TopUiTest, OpeningAsksForTheLevelListAndEachTabForItsOwnUntilItHasArrived) {
    connect();
    top->show(true);
    // A second show() while no level list has come asks again, which is why two 2019 requests are
    // expected and not one.
    top->show(true);
    EXPECT_TRUE(top->isShow());
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 2019, 2).size(), 2u);
    struct Case {
        const char* button;
        TEventType event;
        int request;
    } cases[] = {{"PageButton1", TEventType_TouchEnded, 2020}, {"PageButton2", TEventType_TouchEnded, 2021},
                 {"PageButton8", TEventType_TouchBegan, 2024}, {"PageButton5", TEventType_TouchEnded, 2026},
                 {"PageButton6", TEventType_TouchEnded, 2027}, {"PageButton7", TEventType_TouchEnded, 2025}};
    for (const Case& c : cases) {
        UI* button = top->getRoot()->findUI(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        press(button, c.event);
        // No reply arrives inside this loop, so the second press must send its request again. Each
        // button ends up with exactly two.
        press(button, c.event);
        EXPECT_EQ(gameuitest::framesWithId(*m_server, c.request, 2).size(), 2u) << c.button;
    }
    // The tower tab switches on touch-down only.
    EventFunData* onRelease = top->getRoot()->findUI("PageButton8")->getUIEvent(TEventType_TouchEnded);
    EXPECT_TRUE(!onRelease || !onRelease->fun);
    // Once a list is stored its tab redraws without asking; the charm tab always asks.
    pk::GS2U_LoadTopPlayerFightingCapacityList fights;
    fights.entries.resize(4);
    pk::OnGS2U_LoadTopPlayerFightingCapacityList(&fights);
    pk::GS2U_LoadTopPlayerLoveValueList loves;
    pk::OnGS2U_LoadTopPlayerLoveValueList(&loves);
    press(top->getRoot()->findUI("PageButton1"));
    press(top->getRoot()->findUI("PageButton7"));
    // The count for 2020 is still the two from the loop, so the stored list was used. The count
    // for 2025 has gone from two to three although a charm reply had come in between.
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 2020).size(), 2u);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 2025, 3).size(), 3u);
    EXPECT_EQ(top->getCurPanel(), CTopUi::type_MeiLi);
    // A tab button whose data is another tab's number does nothing beyond closing the menu.
    BtnOnEnterZORTop(nullptr, reinterpret_cast<void*>(intptr_t(3)));
    EXPECT_EQ(top->getCurPanel(), CTopUi::type_MeiLi);
}

// A reply brings its own page to the front and lights its button but does not touch getCurPanel().
// The visible page and the current tab can therefore differ, and code that depends on the current
// tab must not work it out from what is shown.
TEST_F(TopUiTest, AReplyShowsItsPageAndMarksItsButtonWhileTheChosenTabStays) {
    top->show(true);
    level(5);
    EXPECT_TRUE(top->getPage(CTopUi::type_Level)->isVisible());
    pk::GS2U_LoadTopPlayerMoneyList money;
    pk::OnGS2U_LoadTopPlayerMoneyList(&money);
    EXPECT_TRUE(top->getPage(CTopUi::type_Money)->isVisible());
    EXPECT_FALSE(top->getPage(CTopUi::type_Level)->isVisible());
    EXPECT_TRUE(top->getTabButton(CTopUi::type_Money)->isDown());
    EXPECT_FALSE(top->getTabButton(CTopUi::type_Level)->isDown());
    EXPECT_EQ(top->getCurPanel(), CTopUi::type_Level);
}

TEST_F(TopUiTest, TheLevelTabDrawsOneRowPerEntryAfterTheThirdAndFillsThePlaces) {
    level(6);
    EXPECT_EQ(
        rowNames(top->getList(CTopUi::type_Level)),
        (std::vector<std::string>{"<C=0,255,255>p4</C>", "<C=0,255,255>p5</C>", "<C=0,255,255>p6</C>"}));
    UI* root = top->getRoot();
    EXPECT_EQ(textOf(root, "TextName1"), "<C=0,255,255>p1</C>");
    // Place 2 holds rank 2, so its level is 40 + 2 = 42. The class text below comes from camp 1,
    // which is T1543 + 1 = T1544, and the power of place 1 is 1000 * 1.
    EXPECT_EQ(textOf(root, "TextLevel2"), "<C=0,255,0>42</C>");
    EXPECT_EQ(textOf(root, "TextJob3"), "<C=0,255,0>T1544</C>");
    EXPECT_EQ(textOf(root, "null1"), "<C=255,97,0>1000</C>");
    ASSERT_NE(root->findUI("Player_Image1")->findUI("PlayerEquipmentShow"), nullptr);
    EXPECT_TRUE(root->findUI("Guild_BattlePointFont1")->isVisible());
    EXPECT_FALSE(root->findUI("RichFont1")->isVisible());
    // A name carrying markup is shown as plain text.
    auto m = levelReply(1);
    // The name arrives with a colour tag of its own. The window may wrap it in its own colour, but
    // the player's tag must not reach the text in a form that would be read as markup.
    m.entries[0].name = "<C=255,0,0>x</C>";
    pk::OnGS2U_LoadTopPlayerLevelList(&m);
    EXPECT_EQ(textOf(root, "TextName1").find("<C=255,0,0>"), std::string::npos);
    // An empty level reply clears the places and leaves the rows as they were.
    level(6);
    level(0);
    EXPECT_EQ(rowNames(top->getList(CTopUi::type_Level)).size(), 3u);
    EXPECT_EQ(textOf(root, "TextName1"), "<C=0,255,255></C>");
    EXPECT_EQ(textOf(root, "TextLevel1"), "<C=0,255,0>0</C>");
    EXPECT_EQ(textOf(root, "TextJob1"), "");
    EXPECT_EQ(root->findUI("Player_Image1")->findUI("PlayerEquipmentShow"), nullptr);
}

TEST_F(TopUiTest, MountAndTowerPlacesShowStageAndProgressTexts) {
    // The table's column names are one step off from the entry's fields: the entry's tower is
    // looked up in "storey" and its storey in "pass". Tower 2 with storey 5 therefore finds this
    // row.
    writeGroup(
        R"({"group": "zhuxianta", "tables": [{"name": "zhuxianta", "columns": ["storey", "pass", "copyMapID", "name"],
      "rows": [[2, 5, 4001, "Storey five"]]}]})");
    ZXTCfg::instance()->init("zhuxianta");
    pk::GS2U_LoadTopMountList mounts;
    pk::TopMountInfo mount{};
    mount.name = "rider";
    // Stage 3 gives T1642 + 3 = T1645 in the class text, while the 4 stars go into the level text.
    mount.mountStage = 3;
    mount.mountStars = 4;
    mount.fightPower = 77;
    mounts.entries.push_back(mount);
    pk::OnGS2U_LoadTopMountList(&mounts);
    UI* root = top->getRoot();
    EXPECT_EQ(textOf(root, "TextJob1"), "<C=0,255,0>T1645</C>");
    EXPECT_EQ(textOf(root, "TextLevel1"), "<C=0,255,0>4</C>");
    EXPECT_TRUE(root->findUI("starnumber1")->isVisible());
    EXPECT_TRUE(root->findUI("belongplayer1")->isVisible());
    EXPECT_NE(root->findUI("Player_Image1")->findUI("MountShow"), nullptr);

    pk::GS2U_LoadTopPlayerZXTList towers;
    pk::TopPlayerZXTInfo t{};
    t.name = "climber";
    t.tower = 2;
    t.storey = 5;
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, drawn as 01:02:05 after the storey's name.
    t.seconds = 3725;
    towers.entries.push_back(t);
    pk::OnGS2U_LoadTopPlayerZXTList(&towers);
    EXPECT_EQ(textOf(root, "null1"), "Storey five  01:02:05");
    // The tower places keep the class text of the tab drawn before.
    EXPECT_EQ(textOf(root, "TextJob1"), "<C=0,255,0>T1645</C>");
    EXPECT_EQ(root->findUI("Player_Image1")->findUI("MountShow"), nullptr);
    // The table has no row for tower 2 with storey 6, nor for tower 8 with storey 5. Without a row
    // the whole text is empty, the time included.
    EXPECT_EQ(getZXTProcressDesc(10, 2, 6), "");
    EXPECT_EQ(getZXTProcressDesc(10, 8, 5), "");
}

// Each mapping adds an offset to its argument and is checked at its edges. States 1 to 9 are 1633
// + n. Stages use two blocks of texts: up to 10 they are 1642 + n, so 10 is T1652, and from 11 to
// 14 they are 3012 + n, so 11 is T3023.
TEST_F(TopUiTest, TheMappingsGiveNoTextOutsideTheirRanges) {
    struct Case {
        std::string got, want;
    } cases[] = {{CTopUi::getCampName(0), "<C=0,255,0>T1543</C>"},
                 {CTopUi::getCampName(4), ""},
                 {CTopUi::getCampName(-1), ""},
                 {CTopUi::getState(1), "<C=0,255,0>T1634</C>"},
                 {CTopUi::getState(9), "<C=0,255,0>T1642</C>"},
                 {CTopUi::getState(0), ""},
                 {CTopUi::getState(10), ""},
                 {CTopUi::getStage(10), "<C=0,255,0>T1652</C>"},
                 {CTopUi::getStage(11), "<C=0,255,0>T3023</C>"},
                 {CTopUi::getStage(14), "<C=0,255,0>T3026</C>"},
                 {CTopUi::getStage(15), ""}};
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(TopUiTest, ASecondPressOnARowOpensTheMenuOnThatPlayer) {
    // Eight entries leave five rows, with indexes 0 to 4. Row 1 is thus the fifth player, p5,
    // because row indexes start after the three places.
    level(8);
    UI* menu = top->getMenu();
    ASSERT_NE(menu, nullptr);
    // The handler looks the row up in the list of the current tab, and a reply does not choose
    // that tab, so the test sets it.
    top->setCurPanel(CTopUi::type_Level);
    BtnOnEnterShowUserInfo(nullptr, reinterpret_cast<void*>(intptr_t(1)));
    EXPECT_EQ(top->getSelectedActivity(), 1);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(top->getSelectUI(CTopUi::type_Level)->isVisible());
    BtnOnEnterShowUserInfo(nullptr, reinterpret_cast<void*>(intptr_t(1)));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(top->menuTargetName(), "p5");
    // Rows outside 0 to 49 and rows that carry no entry open nothing.
    BtnOnEnterShowUserInfo(nullptr, reinterpret_cast<void*>(intptr_t(50)));
    EXPECT_EQ(top->getSelectedActivity(), 1);
    // Index 9 is within the allowed range but past the five rows. It is pressed twice because the
    // first press on a new row only selects; the second is the one that would open the menu.
    BtnOnEnterShowUserInfo(nullptr, reinterpret_cast<void*>(intptr_t(9)));
    BtnOnEnterShowUserInfo(nullptr, reinterpret_cast<void*>(intptr_t(9)));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(top->menuTargetId(), 0);
}

// Pressing the companion tab sets the selection to row 4, so the first press on that row already
// counts as the second and opens the menu. Nine entries leave six rows, and row 4 is entry 3 + 4 =
// 7, whose id is 500 + 7 = 507.
TEST_F(TopUiTest, OnTheCompanionTabTheFifthRowCountsAsAlreadySelected) {
    pk::GS2U_LoadTopPetList pets;
    for (int i = 0; i < 9; ++i) {
        pk::TopPetInfo p{};
        p.playerId = 500 + i;
        p.name = "owner" + std::to_string(i);
        p.ownerLevel = 20;
        pets.entries.push_back(p);
    }
    pk::OnGS2U_LoadTopPetList(&pets);
    press(top->getRoot()->findUI("PageButton5"));
    EXPECT_EQ(top->getSelectedActivity(), 4);
    BtnOnEnterShowUserInfo(nullptr, reinterpret_cast<void*>(intptr_t(4)));
    EXPECT_TRUE(top->getMenu()->isVisible());
    EXPECT_EQ(top->menuTargetId(), 507);
}

TEST_F(TopUiTest, APlaceIsMarkedByTheFirstTouchAndOpensTheMenuOnTheSecond) {
    top->setCurPanel(CTopUi::type_Level);
    level(2);
    top->setCurPanel(CTopUi::type_Level);
    UI* root = top->getRoot();
    press(root->findUI("btn2"), TEventType_TouchBegan);
    EXPECT_TRUE(root->findUI("TargetLock2")->isVisible());
    EXPECT_FALSE(top->getMenu()->isVisible());
    // The mark moves to the place touched last. A touch on another place only marks it, so opening
    // the menu takes two touches in a row on the same place.
    press(root->findUI("btn1"), TEventType_TouchBegan);
    EXPECT_FALSE(root->findUI("TargetLock2")->isVisible());
    EXPECT_TRUE(root->findUI("TargetLock1")->isVisible());
    EXPECT_FALSE(top->getMenu()->isVisible());
    press(root->findUI("btn1"), TEventType_TouchBegan);
    EXPECT_TRUE(top->getMenu()->isVisible());
    EXPECT_EQ(top->menuTargetId(), 100);
    // The third place of a two-entry ranking opens nothing.
    top->showPlayerMenu(false, 0);
    press(root->findUI("btn3"), TEventType_TouchBegan);
    press(root->findUI("btn3"), TEventType_TouchBegan);
    EXPECT_FALSE(top->getMenu()->isVisible());
}

TEST_F(TopUiTest, TheMenuRefusesTheHeroAsTeamMateAndFlowerReceiverAndChatClosesTheWindow) {
    connect();
    auto m = levelReply(5);
    // Entry 3 is the first one after the places, so the hero stands in row 0. Row 1 is entry 4 and
    // keeps its id, 100 + 4 = 104.
    m.entries[3].playerId = hero->getActorID();
    pk::OnGS2U_LoadTopPlayerLevelList(&m);
    top->show(true);
    pk::OnGS2U_LoadTopPlayerLevelList(&m);
    UI* menu = top->getMenu();
    // Sets the selection and opens the menu without the two presses. A failed ASSERT in here
    // leaves only the lambda, so the test itself would still go on.
    auto openOn = [&](int row) {
        top->setSelectedActivity(row);
        top->showRankMenu(true);
        ASSERT_TRUE(menu->isVisible());
    };
    gameuitest::clearTips();
    openOn(0);
    click(menu->findUI("Button15"));
    // The two refusals end differently: the first entry leaves the menu open, so the next one can
    // be clicked at once, while the second closes it.
    EXPECT_EQ(plainTips(), (std::vector<std::string>{"T1281"}));
    EXPECT_TRUE(menu->isVisible());
    click(menu->findUI("Button13"));
    EXPECT_EQ(plainTips().back(), "T854");
    EXPECT_FALSE(menu->isVisible());

    openOn(1);
    click(menu->findUI("Button18"));
    const auto looks = gameuitest::framesWithId(*m_server, 1002, 1);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(gameuitest::readLE<int64_t>(looks[0].body, 0), 104);
    EXPECT_FALSE(menu->isVisible());
    // A closed menu's entries do nothing.
    click(menu->findUI("Button18"));
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1002).size(), 1u);

    openOn(1);
    EXPECT_TRUE(top->isShow());
    click(menu->findUI("Button11"));
    EXPECT_FALSE(menu->isVisible());
    // Chat closes the whole window and not just the menu, and a closed window has no current tab,
    // which reads as -1.
    EXPECT_EQ(top->getCurPanel(), -1);
}

TEST_F(TopUiTest, FriendsAreOrderedByLovePointsAndDrawnWithTheirHearts) {
    top->setFriendPoints(
        {friendEntry("a", 5), friendEntry("b", 50, 0), friendEntry("c", 20), friendEntry("d", 1)});
    // The order of friends() comes from this call, so it has to run after setFriendPoints() and
    // before the list is drawn. Points of 5, 50, 20 and 1 give b, c, a, d.
    top->SrotFriendList();
    std::vector<std::string> order;
    for (const auto& [k, f] : top->friends()) order.push_back(f.openId);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a", "d"}));
    BtnOnEnterFriendTop(nullptr, reinterpret_cast<void*>(intptr_t(CTopUi::type_Friend)));
    EXPECT_EQ(top->getCurPanel(), CTopUi::type_Friend);
    UI* list = top->getList(CTopUi::type_Friend);
    std::vector<UI*> rows;
    for (eng::Node* n : list->getChildren())
        if (UI* row = dynamic_cast<UI*>(n); row && row->findUI("aixin")) rows.push_back(row);
    ASSERT_EQ(rows.size(), 4u);
    // The first row is b, the one friend made with canDonate 0, so its heart is hidden; c in the
    // next row can still be given one.
    EXPECT_FALSE(rows[0]->findUI("aixin")->isVisible());
    EXPECT_TRUE(rows[1]->findUI("aixin")->isVisible());
    EXPECT_EQ(textOf(rows[3], "PlayerRank"), "4");
    EXPECT_EQ(textOf(rows[0], "PlayerName"), "<C=0,255,255>nick_b</C>");
    // An empty map draws an empty list.
    top->setFriendPoints({});
    top->SrotFriendList();
    top->UpdateFriendListUI();
    EXPECT_TRUE(top->friendIconJobs().empty());
}

// From the fourth place on a friend's rank is a number of size 24 in the widget's own box,
// alignment 20, in the font "Font/1.fnt".
TEST_F(TopUiTest, AFriendsRankFromTheFourthPlaceIsANumberInItsOwnFont) {
    top->setFriendPoints({friendEntry("a", 5), friendEntry("b", 4), friendEntry("c", 3), friendEntry("d", 2),
                          friendEntry("e", 1)});
    top->SrotFriendList();
    BtnOnEnterFriendTop(nullptr, reinterpret_cast<void*>(intptr_t(CTopUi::type_Friend)));
    UI* list = top->getList(CTopUi::type_Friend);
    std::vector<UI*> rows;
    for (eng::Node* n : list->getChildren())
        if (UI* row = dynamic_cast<UI*>(n); row && row->findUI("aixin")) rows.push_back(row);
    ASSERT_EQ(rows.size(), 5u);
    // Rows count from 0, so 3 and 4 are the fourth and fifth places. The points fall from a to e,
    // so sorting leaves the friends as they were given.
    for (size_t i : {3u, 4u}) {
        SCOPED_TRACE(i);
        UI* rank = rows[i]->findUI("PlayerRank");
        ASSERT_NE(rank, nullptr);
        EXPECT_EQ(rank->getText(), std::to_string(i + 1));
        UIText* text = rank->getUIText();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getFontName(), "Font/1.fnt");
        EXPECT_FLOAT_EQ(text->getTextSize(), 24.f);
        EXPECT_EQ(text->getTextAlignType(), 20);
    }
}

TEST_F(TopUiTest, TheServersFriendListIsNotTaken) {
    top->setFriendPoints({friendEntry("a", 9)});
    // Taken before the reply, since setFriendPoints() can make picture jobs of its own. What
    // matters is that the server's two friends add none.
    const size_t jobs = top->friendIconJobs().size();
    pk::GS2U_QQFriendsPoint list;
    list.ownOpenId = "me";
    list.friendList = {friendEntry("x", 70), friendEntry("y", 60)};
    pk::OnGS2U_QQFriendsPoint(&list);
    ASSERT_EQ(top->friends().size(), 1u);
    EXPECT_EQ(top->friends().begin()->second.openId, "a");
    EXPECT_EQ(top->friendIconJobs().size(), jobs);
}

TEST_F(TopUiTest, ALoveGiftGoesToTheTappedFriendAndItsResultHidesTheHeart) {
    connect();
    top->setFriendPoints({friendEntry("a", 9), friendEntry("b", 3)});
    top->sendLoveTo(1);
    // There is no friend at index 5, so nothing is sent and the friend chosen before stays chosen.
    top->sendLoveTo(5);
    const auto gifts = gameuitest::framesWithId(*m_server, 1389, 1);
    ASSERT_EQ(gifts.size(), 1u);
    // The request starts with the friend's donateValue as a 32-bit number, the 7 set in
    // friendEntry.
    EXPECT_EQ(gameuitest::readLE<int32_t>(gifts[0].body, 0), 7);
    EXPECT_EQ(top->getchoseTop(), 1);
    // Result 1 has to come last: it sets flag3 to 0 and nothing here sets it back, so a case after
    // it that expects the heart would fail. Result 9 stands for a code with no text, which gives
    // no tip.
    struct Case {
        int result;
        bool heartCleared;
        const char* tip;
    } cases[] = {
        {2, false, "T2647"}, {3, false, "T2648"}, {4, false, "T2297"}, {9, false, ""}, {1, true, "T2646"}};
    for (const Case& c : cases) {
        gameuitest::clearTips();
        pk::GS2U_QQFriendDonateLoveReslut r;
        r.openId = "b";
        r.result = static_cast<int8_t>(c.result);
        pk::OnGS2U_QQFriendDonateLoveReslut(&r);
        EXPECT_EQ(top->getOpenIdByTop(1)->flag3 == 0, c.heartCleared) << c.result;
        EXPECT_EQ(plainTips().empty() ? std::string() : plainTips()[0], c.tip) << c.result;
    }
    // Success opens the box; its YES sends the second request for the chosen friend.
    pk::GS2U_QQFriendDonateLoveReslut ok;
    ok.openId = "b";
    ok.result = 0;
    pk::OnGS2U_QQFriendDonateLoveReslut(&ok);
    UI* box = UIManager::Instance()->findUI("AixinMassage.ui");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    click(box->findUI("YES"));
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1392, 1).size(), 1u);
}

// Serves pictures from a local HTTP server and points the storage path at the test's own
// directory. The path is global, so TearDown clears it again for the tests that follow.
class FriendPictureTest : public TopUiTest {
protected:
    void SetUp() override {
        TopUiTest::SetUp();
        // The routes end in 40 because the window adds "40" to a friend's picture address before
        // fetching it: "/good" is requested as "/good40".
        server.route("/good40", testsupport::HttpTestServer::answer(200, png));
        server.route("/text40", testsupport::HttpTestServer::answer(200, "<html>not a picture</html>"));
        // Ten bytes over the limit, so this answer is turned down for its size even though the
        // request itself succeeds with 200.
        server.route("/big40",
                     testsupport::HttpTestServer::answer(200, std::string(lovepicture::kMaxBytes + 10, 'x')));
        ASSERT_TRUE(server.start());
        updateGlobal::getInstance()->m_sdcard_path = m_dir.path();
    }
    void TearDown() override {
        updateGlobal::getInstance()->m_sdcard_path.clear();
        TopUiTest::TearDown();
    }
    std::string png = testsupport::encodePng(4, 4, testsupport::solidRgba(4, 4, 200, 10, 10));
    testsupport::HttpTestServer server;
};

// The good picture comes first and the friend is "x" in every case, so the later cases also show
// that a picture stored earlier is not taken for the new address.
TEST_F(FriendPictureTest, OnlyAnHttpPictureThatDecodesReplacesTheDefaultHead) {
    struct Case {
        std::string address;
        bool shown;
    } cases[] = {{server.url("/good"), true},
                 {server.url("/text"), false},
                 {server.url("/big"), false},
                 {"file:///etc/passwd#", false},
                 {"ftp://127.0.0.1/good", false}};
    for (const Case& c : cases) {
        pk::qqFriends_point f = friendEntry("x", 1);
        f.iconAddress = c.address;
        top->setFriendPoints({f});
        const auto jobs = top->friendIconJobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].first, c.address + "40");
        // A job is a pair of address and target file. It is run here by hand before the list is
        // drawn, because the row's head picture is chosen while drawing.
        lovepicture::fetch(jobs[0].first, jobs[0].second);
        top->setCurPanel(CTopUi::type_Friend);
        top->UpdateFriendListUI();
        UI* head = nullptr;
        for (eng::Node* n : top->getList(CTopUi::type_Friend)->getChildren())
            if (UI* row = dynamic_cast<UI*>(n); row && row->findUI("Playertx"))
                head = row->findUI("Playertx");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(std::filesystem::exists(jobs[0].second), c.shown) << c.address;
        EXPECT_EQ(head->getImageName().find("Love0") != std::string::npos, c.shown) << c.address;
    }
}

}  // namespace

namespace {

TEST_F(TopUiTest, ALeftGameForgetsTheListsAndADroppedRootIsBuiltAgain) {
    connect();
    pk::GS2U_LoadTopPlayerFightingCapacityList fights;
    fights.entries.resize(5);
    pk::OnGS2U_LoadTopPlayerFightingCapacityList(&fights);
    EXPECT_EQ(top->getFightingInfo(), 1);
    // Releasing drops the stored lists along with the "answered" flags. existing() only looks and
    // builds nothing, so it can show that the window is gone; instance() then makes a new one,
    // whose fighting tab has to ask again.
    CTopUi::releaseIfBuilt();
    EXPECT_EQ(CTopUi::existing(), nullptr);
    top = CTopUi::instance();
    EXPECT_EQ(top->getFightingInfo(), 0);
    EXPECT_TRUE(top->fightingTopThree.empty());
    press(top->getRoot()->findUI("PageButton1"));
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 2020, 1).size(), 1u);
    // The UI manager dropping the root (the scene's teardown) makes the next access build anew.
    UI* old = top->getRoot();
    UIManager::Instance()->removeUI(old);
    top = CTopUi::instance();
    ASSERT_NE(top->getRoot(), nullptr);
    // PageButton3 is the level tab and no level list has come in this test, so it must ask. The
    // request also shows that the buttons of the new root have their actions.
    press(top->getRoot()->findUI("PageButton3"));
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 2019, 1).size(), 1u);
}

}  // namespace
