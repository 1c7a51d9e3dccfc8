// The prison-boss challenge: the boss groups by title, the current challenge after each
// progress, the tabs and cards the reply opens, the locked bosses, the challenges left and
// their purchase, the fight request; and the guild aces' rows, selection, call and results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "WidgetActions.h"
#include "common/MapSettingCfg.h"
#include "common/TitleCfg.h"
#include "common/Variant.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/Guild/GuildCreate.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoGaoShouZhuZhen.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoUI.h"
#include "protocol/player.h"
#include "protocol/toplist.h"
#include "support/TestHero.h"

namespace {

using gameuitest::plainTips;
using gameuitest::textOf;

// Gives the text of pool entry n. The entries with conversions are those whose filled-in arguments
// the tests check; each other entry reads as its own number, so that an expected tip such as
// "T2446" names the very text the panel asked for. A conversion here must keep to the type of
// argument the panel passes: 2007 takes two strings, 2080 and 2467 one integer each.
std::string pool(int n) {
    switch (n) {
        case 2007:
            return "clear %s/%s";
        case 2080:
            return "price %d";
        case 2467:
            return "level %d";
        case 2011:
            return "%s";
        default:
            return "T" + std::to_string(n);
    }
}

// Fixture for both panels. SetUp builds the tables, a level 40 hero, the cleared counters and a
// server connection. The tests then feed replies straight into the protocol handlers and look at
// the widgets, the tips, the boxes and the frames the server received.
class PrisonBossTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(2600, pool);
        // Boss maps 201 and 202 on the first tab, 203 and 204 on the second, 205 on the third;
        // map 7 is no boss map.
        writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
            "columns": ["id", "type", "name", "MapScn", "res", "MiniMap", "Music", "headicon", "battleshow", "need_energy", "difficulty", "descript"],
            "rows": [[7, 1, "Town", 1, "r", "m", "none", 0, 0, 0, 0, ""],
                     [201, 2, "Cell A", 1, "r", "m", "none", 1, 100, 5, 1, "first boss"],
                     [202, 2, "Cell B", 1, "r", "m", "none", 2, 200, 5, 2, "second boss"],
                     [203, 2, "Cell C", 1, "r", "m", "none", 3, 300, 6, 3, "third boss"],
                     [204, 2, "Cell D", 1, "r", "m", "none", 4, 400, 6, 4, "fourth boss"],
                     [205, 2, "Cell E", 1, "r", "m", "none", 5, 500, 7, 11, "last boss"]]}]})");
        // The group has to be written before init, which reads it. The same holds for the title
        // table below, whose rows refer to these map ids.
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        // The sequence column decides the tab: sequence 1 holds maps 201 and 202 and becomes group
        // 0, sequence 2 becomes group 1, and sequence 3, with map 205 alone, becomes group 2.
        writeGroup(R"({"group": "title", "tables": [{"name": "title",
            "columns": ["id", "type", "sequence", "name", "map_id", "icon", "numberIcon"],
            "rows": [[1, 9, 1, "Jailer", 201, 11, 21], [2, 9, 1, "Jailer", 202, 12, 22],
                     [3, 9, 2, "Warden", 203, 13, 23], [4, 9, 2, "Warden", 204, 14, 24],
                     [5, 9, 3, "Keeper", 205, 15, 25]]}]})");
        ASSERT_TRUE(CTitleCfg::instance()->init("title"));
        hero = testsupport::enterTestHero(registry, 40);
        // Variable 47 counts the challenges used and 48 the ones bought. Variant is a singleton
        // that outlives a test, so both start from 0 here.
        Variant::instance()->setPlayerVariant(47, 0);
        Variant::instance()->setPlayerVariant(48, 0);
        panel = CShenMiTianLaoUI::instance();
        connect();
    }
    // The panels, the boxes, the tips and the tables belong to singletons, so whatever a test
    // leaves in them would be met by the next one. The panels go first, while the hero and the
    // texts are still there, and the base fixture goes last.
    void TearDown() override {
        CShenMiTianLaoUI::releaseIfBuilt();
        CShenMiTianLaoGaoShouZhuZhen::releaseIfBuilt();
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        gameuitest::clearTips();
        // The map table is read again from an empty group, as its singleton lives on after this
        // fixture.
        writeGroup(R"({"group": "mapsetting", "tables": []})");
        MapSettingCfg::instance()->init("mapsetting");
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Plays the server's reply through its handler. The progress is the map id of the last boss
    // cleared, 0 for none, so open(201) makes 202 the challenge of the moment.
    void open(int progress) {
        pk::GS2U_GetBOSSChallengeResult m;
        m.curBossMapId = progress;
        pk::OnGS2U_GetBOSSChallengeResult(&m);
    }
    UI* root() { return panel->getRoot(); }
    // Sums up the eight tab buttons, a hidden one as "-" and a visible one by its picture. The
    // widgets are numbered from 1 while pageLook counts from 0, hence the i - 1.
    std::vector<std::string> pageImages() {
        std::vector<std::string> out;
        for (int i = 1; i <= 8; ++i) {
            UI* b = root()->findUI("PageButton" + std::to_string(i));
            out.push_back(b->isVisible() ? panel->pageLook(i - 1) : "-");
        }
        return out;
    }
    // Finds the i-th boss card of the tab on show. Only children with a "null7" select button
    // count as cards, and an index past the last card gives null. The cards are looked up afresh
    // at each call, so call it again after a change of tab instead of keeping an older pointer.
    UI* card(int i) {
        std::vector<UI*> cards;
        for (auto* node : root()->findUI("PanelBase22")->getChildren())
            if (UI* u = UI::asUI(node); u && u->findUI("null7")) cards.push_back(u);
        return i < static_cast<int>(cards.size()) ? cards[i] : nullptr;
    }
    ActorManager registry;
    CHero* hero = nullptr;
    CShenMiTianLaoUI* panel = nullptr;
};

// Groups are keyed from 0 in the order of the sequences, and the maps inside one keep the order of
// the bosses. Map 7 has no title row and appears in no group.
TEST_F(PrisonBossTest, TheBossMapsAreGroupedByTheirTitlesSequence) {
    const auto& groups = panel->groups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups.at(0), (std::vector<int>{201, 202}));
    EXPECT_EQ(groups.at(1), (std::vector<int>{203, 204}));
    EXPECT_EQ(groups.at(2), (std::vector<int>{205}));
}

TEST_F(PrisonBossTest, TheCurrentChallengeFollowsTheLastClearedBoss) {
    struct Case {
        // Clearing 201 leads to 202 on the same tab; clearing 202, the last of its group, leads to
        // 203 on the next tab. After 205 there is no boss left, which is told by 1000 while the
        // tab stays at 2. Progress 7 belongs to no group.
        int progress, current, tab;
    } cases[] = {{0, 201, 0}, {201, 202, 0}, {202, 203, 1}, {204, 205, 2}, {205, 1000, 2}, {7, -5, 0}};
    for (const Case& c : cases) {
        hero->setcurBossMap(c.progress);
        // The -5 is a marker no challenge uses: if it is still there afterwards, LoadCurMapID did
        // not write its result. That is expected for progress 7, and the tab is then not checked.
        int out = -5;
        panel->LoadCurMapID(out);
        EXPECT_EQ(out, c.current) << c.progress;
        if (c.current != -5) {
            int tab = -1;
            panel->LoadCurTagePage(tab);
            EXPECT_EQ(tab, c.tab) << c.progress;
        }
    }
    // No boss on the first tab at all.
    int out = 3;
    // With no groups the result is written, unlike in the case of progress 7: the 3 put in
    // beforehand must turn into -1.
    CShenMiTianLaoUI::currentChallenge({}, 0, out);
    EXPECT_EQ(out, -1);
}

TEST_F(PrisonBossTest, AFirstOpeningShowsTheFirstTabAndLocksTheNext) {
    open(0);
    ASSERT_NE(root(), nullptr);
    EXPECT_TRUE(root()->isVisible());
    // With nothing cleared the first tab is open, the second shows the picture of a locked one,
    // and the third stays hidden although it has a boss.
    EXPECT_EQ(pageImages(),
              (std::vector<std::string>{"PageButton.png", "PageButton3.png", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(panel->GetCurMap(), 201);
    // The challenge of the moment glows on its card's select button, the others do not.
    UI* current = card(0);
    ASSERT_NE(current, nullptr);
    EXPECT_NE(current->findUI("null7")->findUI("qualityIcon"), nullptr);
    // The second boss is beyond the progress: locked head, hidden name, not selectable.
    UI* locked = card(1);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->findUI("null7")->findUI("qualityIcon"), nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->findUI("null2")->isVisible());
    EXPECT_FALSE(locked->findUI("AbiPanel11")->isVisible());
    // The card still shows 5, the need_energy of row 202, while its head and name are hidden.
    EXPECT_EQ(textOf(locked, "null5"), "5");
    // Pressing a locked card does not keep the earlier choice of 201: the selection becomes -1.
    // The fly button clicked next depends on this, as it answers with tip 1997 when no boss is
    // selected.
    gameuitest::press(locked->findUI("null7"), TEventType_TouchBegan);
    EXPECT_EQ(panel->GetCurMap(), -1);
    gameuitest::click(root()->findUI("BtnFly"));
    EXPECT_EQ(plainTips(), std::vector<std::string>{"T1997"});
    gameuitest::clearTips();
    // The locked second tab answers with text 2007, both of its strings filled in. The tips were
    // cleared just before, so this one must stand alone.
    gameuitest::click(root()->findUI("PageButton2"));
    EXPECT_EQ(plainTips(), std::vector<std::string>{"clear Cell 1/Cell 1"});
}

TEST_F(PrisonBossTest, EveryBossClearedUnlocksEveryTabAndCard) {
    open(205);
    // Once the last boss is cleared all eight buttons show the open picture, though the tables
    // fill only three tabs.
    EXPECT_EQ(pageImages(), (std::vector<std::string>(8, "PageButton.png")));
    // The last progress belongs to the third tab, which has a single boss. The first tab has to be
    // chosen before card(1) can find a second card.
    gameuitest::click(root()->findUI("PageButton1"));
    UI* second = card(1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->findUI("title_tiaozhan1")->isVisible());
    EXPECT_TRUE(second->findUI("null2")->isVisible());
    gameuitest::press(second->findUI("null7"), TEventType_TouchBegan);
    EXPECT_EQ(panel->GetCurMap(), 202);
}

TEST_F(PrisonBossTest, TheChallengesLeftAndTheirPurchase) {
    struct Case {
        int used, bought;
        // The number left is 5 plus the bought minus the used, never shown below 0. With 7 used
        // and 1 bought that is 5 + 1 - 7 = -1, shown as a red 0; with 4 used and 1 bought it is 2,
        // in green. The total after the slash stays 5 whatever was bought.
        const char* text;
    } cases[] = {{7, 1, "<C=255,0,0>0</C>/5"}, {0, 0, "<C=0,255,0>5</C>/5"}, {4, 1, "<C=0,255,0>2</C>/5"}};
    open(0);
    for (const Case& c : cases) {
        Variant::instance()->setPlayerVariant(47, c.used);
        Variant::instance()->setPlayerVariant(48, c.bought);
        panel->UpdateCount();
        EXPECT_EQ(textOf(root(), "null5"), c.text) << c.used << " " << c.bought;
    }
    // Full challenges: the price prompt of the first purchase ends in a tip.
    Variant::instance()->setPlayerVariant(47, 0);
    Variant::instance()->setPlayerVariant(48, 0);
    // The button asks its price first and looks at the challenges left only after YES. With all 5
    // left the answer therefore brings tip 2446 and no purchase frame.
    gameuitest::press(root()->findUI("AddButton11"), TEventType_TouchBegan);
    EXPECT_EQ(gameuitest::boxText(), "price 10");
    gameuitest::answer(enMSG_Yes);
    EXPECT_EQ(plainTips(), std::vector<std::string>{"T2446"});
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, 2069).empty());
    // Three used: the fourth purchase costs 80 and is sent.
    gameuitest::clearTips();
    // Here 5 + 3 - 5 = 3 challenges are left, fewer than five, so the purchase may go through. Its
    // price follows from the three already bought.
    Variant::instance()->setPlayerVariant(47, 5);
    Variant::instance()->setPlayerVariant(48, 3);
    gameuitest::press(root()->findUI("AddButton11"), TEventType_TouchBegan);
    EXPECT_EQ(gameuitest::boxText(), "price 80");
    // The price box is a question: its YES button answers it.
    UI* yes = MessageBoxUI::getBoxs().back()->getRoot()->findUI("YES");
    ASSERT_NE(yes, nullptr);
    ASSERT_TRUE(yes->isVisible());
    // The button itself is clicked instead of calling answer(), which shows that the box has a
    // working YES for the player.
    gameuitest::click(yes);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 2069, 1).size(), 1u);
    // Five bought: refused at once.
    gameuitest::clearTips();
    // The limit of five purchases is checked before the price, so the tip comes from the press
    // itself, without a box to answer.
    Variant::instance()->setPlayerVariant(48, 5);
    gameuitest::press(root()->findUI("AddButton11"), TEventType_TouchBegan);
    EXPECT_EQ(plainTips(), std::vector<std::string>{"T1787"});
}

// A new stamina value redraws the challenges left of a built panel too.
TEST_F(PrisonBossTest, ANewStaminaValueRedrawsTheChallengesLeft) {
    open(0);
    // The counters change after the panel has been opened, so its text is still that of 5
    // challenges left until something redraws it.
    Variant::instance()->setPlayerVariant(47, 4);
    Variant::instance()->setPlayerVariant(48, 1);
    // Emptied first, so that the text found later can only have been written by the stamina
    // handler: 5 + 1 - 4 = 2.
    root()->findUI("null5")->setText("");
    pk::GS2U_PlayerVigourChange change{};
    change.value = 30;
    pk::OnGS2U_PlayerVigourChange(&change);
    EXPECT_EQ(textOf(root(), "null5"), "<C=0,255,0>2</C>/5");
}

// The edges: four challenges left still buy one, five do not; a fifth purchase (four bought) is
// priced, a sixth is refused before its price.
TEST_F(PrisonBossTest, TheLastPurchasesAtTheirEdges) {
    open(0);
    // Worked through 5 + bought - used: {1, 0} and {5, 4} leave 4 and are sent, while {0, 0} and
    // {4, 4} leave 5 and are refused after YES. In {5, 5} the purchase limit decides alone.
    struct Case {
        int used, bought;
        const char* box;  // null: refused before the price
        bool sent;
    } cases[] = {{1, 0, "price 10", true},
                 {0, 0, "price 10", false},
                 {5, 4, "price 100", true},
                 {4, 4, "price 100", false},
                 {5, 5, nullptr, false}};
    // Counts the purchase frames over all the cases, since the server keeps those of the earlier
    // ones. It reads 1, 1, 2, 2 after the four priced cases, so a frame sent by a refused purchase
    // would break the equality.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + " " + std::to_string(c.bought));
        gameuitest::clearTips();
        Variant::instance()->setPlayerVariant(47, c.used);
        Variant::instance()->setPlayerVariant(48, c.bought);
        gameuitest::press(root()->findUI("AddButton11"), TEventType_TouchBegan);
        if (!c.box) {
            EXPECT_EQ(plainTips(), std::vector<std::string>{"T1787"});
            // A refusal before the price opens no box, so there is nothing to read or answer.
            continue;
        }
        EXPECT_EQ(gameuitest::boxText(), c.box);
        gameuitest::answer(enMSG_Yes);
        if (c.sent) ++sent;
        EXPECT_EQ(gameuitest::framesWithId(*m_server, 2069, sent).size(), sent);
        if (!c.sent) {
            EXPECT_EQ(plainTips(), std::vector<std::string>{"T2446"});
        }
    }
}

TEST_F(PrisonBossTest, AFightNeedsTheOpenLevelThenSendsAndCloses) {
    open(201);
    EXPECT_EQ(panel->GetCurMap(), 202);
    // Level 35 is one short and gives the tip with the level needed, 36; the next call at exactly
    // 36 goes through. The bound is inclusive.
    hero->setLevel(35);
    panel->FightBtn(ShenMiTianLaoFightBtn_Fight);
    EXPECT_EQ(plainTips(), std::vector<std::string>{"level 36"});
    hero->setLevel(36);
    panel->FightBtn(ShenMiTianLaoFightBtn_Fight);
    // One enter frame after two calls to FightBtn shows that the refused one sent nothing. Its
    // body holds the selected map id and no more.
    auto enter = gameuitest::framesWithId(*m_server, 2061, 1);
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(gameuitest::ints(enter[0].body), std::vector<int32_t>{202});
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 914, 1).size(), 1u);
    // An empty count text is the sign that the panel has been closed and its texts cleared.
    EXPECT_EQ(textOf(root(), "null5"), "");
}

// The fight button's questions, in a team and at low life, are YES/NO boxes: both buttons are
// there to answer them.
struct TeamFlag : CTeam_logicCfg {
    static void set(int64_t id) { static_cast<TeamFlag*>(CTeam_logicCfg::Instance())->teamID = id; }
};

TEST_F(PrisonBossTest, TheTeamAndLowLifeQuestionsOfTheFightButtonAreYesNoBoxes) {
    open(201);
    hero->setLevel(36);
    const struct {
        bool inTeam;
        // Life is at half in both cases. The first thus also shows that the team question comes
        // before the low-life one; the second, outside a team, gets the low-life question.
        const char* text;
    } cases[] = {{true, "T1842"}, {false, "T2108"}};
    UI* fight = UI::node();
    // The handler tells the panel's buttons apart by their tag, so a bare node with the fight tag
    // stands for the real button.
    fight->setTag(ShenMiTianLaoFightBtn_Fight);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TeamFlag::set(c.inTeam ? 77 : 0);
        hero->setperlife(0.5f, hero->GetGuidHp());
        gShenMiTianLaoFightBtn(fight, nullptr);
        ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
        EXPECT_EQ(gameuitest::boxText(), c.text);
        UI* box = MessageBoxUI::getBoxs().back()->getRoot();
        EXPECT_TRUE(box->findUI("YES")->isVisible());
        EXPECT_TRUE(box->findUI("NO")->isVisible());
        // Removed before the next case, so that back() and boxText() speak of the box that case
        // opens.
        MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
    }
    // The team config is a singleton, so the hero leaves the team again for the tests that follow.
    TeamFlag::set(0);
}

TEST_F(PrisonBossTest, TheAcesAreListedSelectedAndCalledOnce) {
    // Without a guild id the reply would open the guild question instead of the list.
    hero->setGuildID(9);
    pk::GS2U_GuildACEList list;
    for (int i = 0; i < 3; ++i) {
        pk::GuildACE ace;
        ace.playerId = 100 + i;
        ace.name = "ace" + std::to_string(i);
        ace.rowValue1 = 10 * i;
        ace.rowValue2 = 7;
        // Row 0 has used 3 helps, the others -1. The count shown is 10 minus this value: 10 - 3 =
        // 7 for row 0 and 10 - (-1) = 11 for row 1, so a negative value is not cut to 0.
        ace.helpsUsed = static_cast<int8_t>(i == 0 ? 3 : -1);
        list.aces.push_back(ace);
    }
    pk::OnGS2U_GuildACEList(&list);
    CShenMiTianLaoGaoShouZhuZhen* aces = CShenMiTianLaoGaoShouZhuZhen::instance();
    UI* rows = aces->getList();
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(aces->getRoot()->isVisible());
    std::vector<UI*> shown;
    // The list holds other children too, such as the selection frame, so only those with a "null5"
    // button are taken as rows.
    for (auto* node : rows->getChildren())
        if (UI* u = UI::asUI(node); u && u->findUI("null5")) shown.push_back(u);
    ASSERT_EQ(shown.size(), 3u);
    const int h = rows->getHeight();
    // Rows go downwards from the list's height in the order of the reply; the third stands at h -
    // 130.
    EXPECT_EQ(static_cast<int>(shown[2]->getPositionY()), h - 130);
    EXPECT_EQ(textOf(shown[0], "null4"), "7");
    EXPECT_EQ(textOf(shown[1], "null4"), "11");
    EXPECT_EQ(textOf(aces->getRoot(), "null2"), "0/1");
    // Nothing selected: nothing is sent.
    gameuitest::click(aces->getRoot()->findUI("button_31"));
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, 2067).empty());
    gameuitest::click(shown[2]->findUI("null5"));
    // The selection is kept as the ace's player id, 102, and not as the row index 2. The frame
    // moves along, to 60 below the position of the chosen row.
    EXPECT_EQ(aces->getSelected(), 102);
    EXPECT_EQ(static_cast<int>(aces->getFrame()->getPositionY()), h - 190);
    gameuitest::click(aces->getRoot()->findUI("button_31"));
    auto called = gameuitest::framesWithId(*m_server, 2067, 1);
    ASSERT_EQ(called.size(), 1u);
    // The body begins with the player id as a 64-bit little-endian number.
    EXPECT_EQ(gameuitest::readLE<int64_t>(called[0].body, 0), 102);
    // The call used up: a tip, nothing sent.
    hero->setFightTianLaoCount(1);
    gameuitest::click(aces->getRoot()->findUI("button_31"));
    EXPECT_EQ(plainTips(), std::vector<std::string>{"T2150"});
}

// The list shows for any guild id but 0, a negative one too; only guild id 0 gets the box.
TEST_F(PrisonBossTest, TheAceListNeedsOnlyAGuildIdOtherThanZero) {
    const struct {
        int guild;
        bool box;
    } cases[] = {{-1, false}, {0, true}, {1, false}};
    for (const auto& c : cases) {
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        // The list panel is a singleton, so one left over from the case before would still be
        // visible. It is released to make sure that only this case's reply can build it.
        CShenMiTianLaoGaoShouZhuZhen::releaseIfBuilt();
        hero->setGuildID(c.guild);
        pk::GS2U_GuildACEList list;
        pk::GuildACE ace;
        ace.playerId = 100;
        ace.name = "ace";
        list.aces.push_back(ace);
        pk::OnGS2U_GuildACEList(&list);
        EXPECT_EQ(MessageBoxUI::getBoxs().size(), c.box ? 1u : 0u) << c.guild;
        // existing() is asked because under guild id 0 there may be no panel at all; the chain of
        // checks takes a missing panel, a missing root and a hidden root alike as not shown.
        CShenMiTianLaoGaoShouZhuZhen* aces = CShenMiTianLaoGaoShouZhuZhen::existing();
        EXPECT_EQ(aces && aces->getRoot() && aces->getRoot()->isVisible(), !c.box) << c.guild;
    }
}

// An ace's chosen name is shown as typed: markup in it is not taken as markup.
TEST_F(PrisonBossTest, AnAcesNameIsShownAsTyped) {
    hero->setGuildID(9);
    const std::string name = "<C=255,0,0>ace";
    // Guards the test itself: if escaping left this name as it is, the comparison at the end would
    // hold for an unescaped name too.
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    pk::GS2U_GuildACEList list;
    pk::GuildACE ace;
    ace.playerId = 100;
    ace.name = name;
    list.aces.push_back(ace);
    pk::OnGS2U_GuildACEList(&list);
    UI* rows = CShenMiTianLaoGaoShouZhuZhen::instance()->getList();
    ASSERT_NE(rows, nullptr);
    std::vector<std::string> names;
    for (auto* node : rows->getChildren())
        if (UI* u = UI::asUI(node); u && u->findUI("null5")) names.push_back(textOf(u, "null1"));
    EXPECT_EQ(names, std::vector<std::string>{StringUtil::escapeRichText(name)});
}

TEST_F(PrisonBossTest, AHeroWithoutAGuildIsOfferedTheGuildWindowAndCallResultsTip) {
    // The new hero has guild id 0, so even an empty list is enough to bring the question.
    pk::GS2U_GuildACEList list;
    pk::OnGS2U_GuildACEList(&list);
    EXPECT_EQ(gameuitest::boxText(), "T2113");
    // A question: both its buttons are there to answer it.
    UI* box = MessageBoxUI::getBoxs().back()->getRoot();
    EXPECT_TRUE(box->findUI("YES")->isVisible());
    EXPECT_TRUE(box->findUI("NO")->isVisible());
    // YES opens the guild window with the creation paid in tokens.
    gameuitest::answer(enMSG_Yes);
    EXPECT_EQ(CGuildCreateUI::object().getSelectBuildType(), CGuildCreateUI::kPayToken);
    struct Case {
        int result;
        // Four results have a text of their own; the others are shown as "Error: " and the number.
        // The -2 shows that the result byte is read as signed, since unsigned it would be 254.
        const char* tip;
    } cases[] = {{0, "T2192"}, {1, "T2148"}, {3, "T2150"}, {4, "T2151"}, {-2, "Error: -2"}, {9, "Error: 9"}};
    for (const Case& c : cases) {
        gameuitest::clearTips();
        pk::GS2U_CallGuildACEResult m;
        m.result = static_cast<int8_t>(c.result);
        pk::OnGS2U_CallGuildACEResult(&m);
        EXPECT_EQ(plainTips(), std::vector<std::string>{c.tip}) << c.result;
    }
}

// The selected boss shows its title's picture and number; closing the text area empties them.
TEST_F(PrisonBossTest, TheSelectedBossShowsItsTitlesPictureAndNumber) {
    open(201);
    ASSERT_EQ(panel->GetCurMap(), 202);
    UI* holder = root()->findUI("Anim");
    ASSERT_NE(holder, nullptr);
    std::vector<int> kinds;
    for (eng::Node* n : holder->getChildren())
        if (auto* a = dynamic_cast<UIAnimation*>(n)) kinds.push_back(a->getType());
    // Exactly two animations of type 7 hang in the holder, one for the picture and one for the
    // number.
    EXPECT_EQ(kinds, (std::vector<int>{7, 7}));
    // A repeated update must replace the two, not add to them, or the holder would have four
    // children.
    panel->UpdateAnim();
    EXPECT_EQ(holder->getChildren().size(), 2u);
    panel->ClearText();
    EXPECT_TRUE(holder->getChildren().empty());
}

// Sweeping from the panel hands the entry panel the challenges left as its sweep-all count.
TEST_F(PrisonBossTest, TheSweepHandsTheChallengesLeftToTheEntryPanel) {
    open(201);
    ASSERT_EQ(panel->GetCurMap(), 202);
    Variant::instance()->setPlayerVariant(47, 1);
    Variant::instance()->setPlayerVariant(48, 2);
    // Set to 0 beforehand, as the entry panel is a singleton; the 6 can then only come from this
    // click. It is 5 + 2 - 1, so bought challenges may lift the count above five.
    CopyMapUI::instance()->SetRemainCount(0);
    gameuitest::click(root()->findUI("button_31"));
    EXPECT_EQ(CopyMapUI::instance()->getRemainCount(), 6);
    EXPECT_EQ(CopyMapUI::instance()->getMapDataID(), 202);
    // Other suites share the Variant singleton, so the counters are put back.
    Variant::instance()->setPlayerVariant(47, 0);
    Variant::instance()->setPlayerVariant(48, 0);
}

}  // namespace
