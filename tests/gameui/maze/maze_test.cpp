// The maze event: the award rows filed by their rank type and looked up by rank, the NPC
// dialog's draw and floor choices, the point banner, the right door's flag in the client id
// range, the ranking's ten rows and the own award, and the server's tips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "PanelEnv.h"
#include "TestMap.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/ItemCfg.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Map/Map.h"
#include "gameui/ExpActivity/ExpActivity.h"
#include "gameui/Mentor/shituUI.h"
#include "graphics/Animation.h"
#include "protocol/player.h"
#include "support/CachedSprite.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/TempDir.h"
#include "support/TestHero.h"

namespace {

using gameuitest::plainTips;
using gameuitest::textOf;

class MazeTest : public paneltest::PanelTest {
protected:
    // The award table must be written before initMaze, which reads it. The map and hero are also
    // in place by then, with the hero's current map set to 3100.
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3200);
        // Ranks 1-10 of the ranking, the seven overview rows, a waterway row and a guild row.
        writeGroup(R"({"group": "rank_Award", "tables": [{"name": "guanka_monsterborn",
            "columns": ["ranktype", "rankmin", "rankmax", "item ", "count"],
            "rows": [[1, 1, 1, 901, 5], [2, 2, 3, 902, 4], [3, 4, 10, 903, 3], [199, 1, 10, 904, 1],
                     [200, 1, 1, 911, 10], [300, 2, 2, 912, 9], [310, 3, 3, 913, 8], [400, 4, 10, 914, 7],
                     [250, 11, 20, 915, 6], [260, 21, 50, 916, 5], [270, 51, 100, 917, 4],
                     [301, 1, 5, 921, 2], [309, 6, -1, 922, 1], [401, 1, 3, 931, 2]]}]})");
        map = gameuitest::enterTestMap(registry, 3100);
        hero = testsupport::enterTestHero(registry, 40);
        hero->setCurMap(3100);
        maze = CExpActivity::instance();
        maze->initMaze();
        connect();
    }
    // The flag is released first, while the registry and the map it was placed in still exist. The
    // event object is shared between tests, so its panels and lists are taken down here too.
    void TearDown() override {
        maze->ReleaseFlAgEffect();
        maze->uninitMaze();
        gameuitest::clearTips();
        gameuitest::leaveTestMap(registry, map);
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Finds a layout by name among all that the UI manager holds. The result can be null, so the
    // tests check it before use.
    UI* layout(const char* name) { return UIManager::Instance()->findUI(name); }
    ActorManager registry;
    Map* map = nullptr;
    CHero* hero = nullptr;
    CExpActivity* maze = nullptr;
};

// The cases sit on the edges between the lists: 199 and 200, 300 and 301, 309 and 310, 400 and
// 401. List 0 thus takes 200 to 300 and 310 to 400, with 301 to 309 cut out for list 2.
TEST_F(MazeTest, AwardRowsAreFiledByTheirRankType) {
    struct Case {
        int type, list;
    } cases[] = {{199, 1}, {200, 0}, {300, 0}, {301, 2}, {309, 2}, {310, 0}, {400, 0}, {401, 3}, {1, 1}};
    for (const Case& c : cases) EXPECT_EQ(CExpActivity::awardListOf(c.type), c.list) << c.type;
    EXPECT_EQ(maze->rankListAwards().size(), 4u);
    EXPECT_EQ(maze->overviewAwards().size(), 7u);
    // Lookups take the first row holding the rank.
    EXPECT_EQ(maze->findRankPointItem(1)->item, 901);
    EXPECT_EQ(maze->findRankPointItem(7)->item, 903);
    EXPECT_EQ(maze->findRankPointItem(11), nullptr);
    EXPECT_EQ(maze->getGuildRankItem(2)->item, 931);
    EXPECT_EQ(maze->getGuildRankItem(4), nullptr);
    // These two search the overview rows and return plain numbers: rank 3 is item 913, and rank 15
    // lies in 11 to 20 with a count of 6. A rank beyond 100 gives -1 rather than null.
    EXPECT_EQ(maze->vfinditembyrank(3), 913);
    EXPECT_EQ(maze->vfinditemcountbyrank(15), 6);
    EXPECT_EQ(maze->vfinditembyrank(500), -1);
}

TEST_F(MazeTest, TheOwnAwardIsTheLastRowHoldingTheRankElseTheSeventh) {
    struct Case {
        int rank, item;
    } cases[] = {{15, 915}, {0, 917}, {1, 911}, {60, 917}, {-1, 917}};
    // Ranks 0 and -1 are in no row and fall back to the seventh overview award, 917. Rank 60
    // reaches the same award by its own row, 51 to 100. The fallback counts on the list having
    // seven rows.
    for (const Case& c : cases) EXPECT_EQ(maze->ownAward(c.rank)->item, c.item) << c.rank;
    pk::GS2U_MozeAwardRank m;
    m.myRank = 15;
    pk::OnGS2U_MozeAwardRank(&m);
    UI* reward = layout("BGL_Pcpm.ui");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->isVisible());
    EXPECT_EQ(textOf(reward, "Item4"), "x6");
    EXPECT_TRUE(reward->findUI("Txt1")->isVisible());
    // The overview button hides the own block and leaves its texts.
    maze->setCurRewardPanel(-1, false);
    EXPECT_FALSE(reward->findUI("Txt1")->isVisible());
    EXPECT_EQ(textOf(reward, "Item4"), "x6");
}

TEST_F(MazeTest, TheNpcDialogDrawsOnTheFloorsAndEntersTheFloors) {
    maze->ShowNpcUI(true);
    UI* npc = layout("bgmg.ui");
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(npc->isVisible());
    EXPECT_TRUE(npc->findUI("mb_cj21")->isVisible());
    gameuitest::click(npc->findUI("mb_cj21"));
    auto draws = gameuitest::framesWithId(*m_server, 1406, 1);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(gameuitest::ints(draws[0].body), std::vector<int32_t>{2});
    EXPECT_FALSE(npc->isVisible());
    // The dialog was closed by the draw, yet this click still gets through and sends a frame. The
    // click helper therefore reaches hidden widgets, which the last part of this test relies on.
    gameuitest::click(npc->findUI("mb_cj23"));
    auto enters = gameuitest::framesWithId(*m_server, 1571, 1);
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(gameuitest::ints(enters[0].body), std::vector<int32_t>{3200});
    // Off the floors nothing is drawn; map 3010 offers no draw.
    hero->setCurMap(3010);
    maze->ShowNpcUI(true);
    EXPECT_FALSE(npc->findUI("mb_cj21")->isVisible());
    // The button is hidden, but the helper clicks it all the same. The count staying at 1 shows
    // that the handler itself refuses the draw on this map, not merely that the button is out of
    // sight.
    gameuitest::click(npc->findUI("mb_cj21"));
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1406).size(), 1u);
}

// The rank list's four award slots hold a new icon at (2, 2) with its own quality frame; a
// row's award icon stands at (0, 0) with the frame on its slot; both open the award tooltip on
// a click.
TEST_F(MazeTest, TheRankListsAwardIconsOpenTheAwardTooltipOnAClick) {
    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[901, "Ore", 3, 1, 2, "i901", 0, 99], [902, "Gem", 3, 1, 3, "i902", 0, 99],
                 [903, "Pearl", 3, 1, 2, "i903", 0, 99], [904, "Jade", 3, 1, 4, "i904", 0, 99]]}]})");
    // No ranking has been received, so the list is built from the award table alone.
    maze->flushRankListUI();
    UI* ranks = layout("BGL_JFMain.ui");
    ASSERT_NE(ranks, nullptr);
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE(i);
        UI* slot = ranks->findUI(("GridBase" + std::to_string(i)).c_str());
        ASSERT_NE(slot, nullptr);
        UI* icon = slot->findUI("item");
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getPositionX(), 2.f);
        EXPECT_FLOAT_EQ(icon->getPositionY(), 2.f);
        EventFunData* tap = icon->getUIEvent(TEventType_TouchEnded);
        ASSERT_NE(tap, nullptr);
        EXPECT_EQ(tap->fun, &CshituUI::OnClickPrizeItemButton);
        // The icon must carry the very record that ItemCfg holds, not a copy, since the pointers
        // are compared. Slot 2 belongs to item 902, slot 3 to 903 and slot 4 to 904.
        EXPECT_EQ(static_cast<const ItemData*>(tap->data), ItemCfg::instance()->findItemDataByID(900 + i));
        // The press has an event entry but no function in it; the tooltip hangs on the release
        // alone.
        EXPECT_EQ(icon->getUIEvent(TEventType_TouchBegan)->fun, nullptr);
        EXPECT_NE(icon->findUI("qualityIcon"), nullptr);
    }
    UI* list = ranks->findUI("PanelBase31");
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->getChildren().empty());
    // The first child is the row of rank 1. With no player in it, it shows the first award that
    // holds the rank, item 901.
    UI* row = UI::asUI(list->getChildren().front());
    ASSERT_NE(row, nullptr);
    UI* slot = row->findUI("GridBase1");
    ASSERT_NE(slot, nullptr);
    UI* icon = slot->findUI("item");
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(icon->getPositionY(), 0.f);
    EventFunData* tap = icon->getUIEvent(TEventType_TouchEnded);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->fun, &CshituUI::OnClickPrizeItemButton);
    EXPECT_EQ(static_cast<const ItemData*>(tap->data), ItemCfg::instance()->findItemDataByID(901));
    EXPECT_EQ(icon->getUIEvent(TEventType_TouchBegan)->fun, nullptr);
    EXPECT_NE(slot->findUI("qualityIcon"), nullptr);
    // ItemCfg is shared between tests, so its table is emptied again. The file has to be written
    // before init, which reads it.
    writeGroup(R"({"group": "item", "tables": []})");
    ItemCfg::instance()->init("item");
}

// The banner's way home asks first, in a YES/NO box: both its buttons are there to answer.
TEST_F(MazeTest, TheWayHomeIsAskedInAYesNoBox) {
    maze->showCurStateUI(true);
    UI* banner = layout("BGL_Massge.ui");
    ASSERT_NE(banner, nullptr);
    UI* home = banner->findUI("huicheng1");
    ASSERT_NE(home, nullptr);
    gameuitest::click(home);
    ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
    EXPECT_EQ(gameuitest::boxText(), "T2909");
    // The newest box is the last in the list.
    UI* box = MessageBoxUI::getBoxs().back()->getRoot();
    EXPECT_TRUE(box->findUI("YES")->isVisible());
    EXPECT_TRUE(box->findUI("NO")->isVisible());
    // The boxes are kept in one shared list, so the box is deleted here rather than left open for
    // the next test.
    MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
}

// Every showing of the enter panel loads the event's picture pack, also once the build loaded it.
TEST_F(MazeTest, EachShowingOfTheEnterPanelLoadsThePicturePack) {
    // The pack must exist before the panel is shown. It is a blue picture of 8 by 8, encoded as
    // JPEG under the pack's own file name.
    ASSERT_TRUE(
        testsupport::writeFile(m_dir.file("Origin/wen/bgdg.wen"),
                               testsupport::encodeJpeg(8, 8, testsupport::solidRgba(8, 8, 0, 0, 255))));
    // The pack's picture is uploaded: a GL context of its own.
    testsupport::GLTestContext gl{8, 8};
    ASSERT_TRUE(gl.ok()) << gl.error();
    maze->showEnterMapUI(true);
    ImageResource* pack = ImageCenter::instance()->FindResource("bgdg");
    ASSERT_NE(pack, nullptr);
    // Without this unloading the pack would still be loaded from the first showing, and the check
    // after the second would prove nothing. The resource object itself survives, so the pointer
    // can be used again.
    ImageCenter::instance()->UnLoadResource("Origin/wen/bgdg.wen");
    ASSERT_EQ(pack->GetResourceState(), ResourceState_Unloaded);
    // The flag is false this time, and the pack must be loaded all the same.
    maze->showEnterMapUI(false);
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Loaded);
    ImageCenter::instance()->UnLoadResource("Origin/wen/bgdg.wen");
}

// The event's teardown empties the four award lists: the next build reads the table again.
TEST_F(MazeTest, TheTeardownEmptiesTheFourAwardLists) {
    ASSERT_FALSE(maze->overviewAwards().empty());
    maze->uninitMaze();
    EXPECT_TRUE(maze->overviewAwards().empty());
    EXPECT_TRUE(maze->rankListAwards().empty());
    EXPECT_TRUE(maze->guildAwards().empty());
    EXPECT_TRUE(maze->awards().empty());
    // Seven rows after the second build, not fourteen, show that the table is read into empty
    // lists rather than added to the old ones.
    maze->initMaze();
    EXPECT_EQ(maze->overviewAwards().size(), 7u);
}

TEST_F(MazeTest, TheEnterPanelsAwardsOpenTheAwardTooltipAndCarryTheirQualityFrame) {
    // Only the first two of the seven overview awards have an item here, so building the panel
    // must also cope with awards whose item is unknown.
    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[911, "Ore", 3, 1, 2, "i911", 0, 99], [912, "Gem", 3, 1, 3, "i912", 0, 99]]}]})");
    maze->showEnterMapUI(true);
    // The first overview award (item 911) in the first slot of the enter panel.
    UI* icon = panelroot::child(panelroot::child(layout("BGL_MainBack.ui"), "ItemIocn1"), "item");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(std::make_pair(icon->getPositionX(), icon->getPositionY()), std::make_pair(2.f, 2.f));
    const EventFunData* tap = icon->getUIEvent(TEventType_TouchEnded);
    // The null check and the function are tested in one ASSERT, so the next line can read
    // tap->data.
    ASSERT_TRUE(tap && tap->fun == &CshituUI::OnClickPrizeItemButton);
    EXPECT_EQ(static_cast<const ItemData*>(tap->data), ItemCfg::instance()->findItemDataByID(911));
    EXPECT_NE(icon->findUI("qualityIcon"), nullptr);
    writeGroup(R"({"group": "item", "tables": []})");
    ItemCfg::instance()->init("item");
}

TEST_F(MazeTest, OwnPointsShowTheBannerAndMinusOneHidesIt) {
    pk::GS2U_MozePointSelf m;
    m.points = 40;
    pk::OnGS2U_MozePointSelf(&m);
    UI* banner = layout("BGL_Massge.ui");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(textOf(banner, "null24"), "40");
    m.points = 55;
    pk::OnGS2U_MozePointSelf(&m);
    EXPECT_EQ(textOf(banner, "null24"), "55");
    // A value of -1 is not a score but the sign to take the banner away; any text left in it is
    // not checked.
    m.points = -1;
    pk::OnGS2U_MozePointSelf(&m);
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(MazeTest, TeardownEmptiesThePanelsAndTheNextBuildHasThemWhole) {
    const char* const emptied[] = {"BGL_Massge.ui", "BGL_Pcpm.ui", "BGL_JFMain.ui", "BGL_MainBack.ui"};
    UI* npc = layout("bgmg.ui");
    ASSERT_NE(npc, nullptr);
    // Counted before the teardown, so that the dialog can be compared with itself afterwards.
    const size_t npcWidgets = npc->getChildrenCount();
    for (const char* name : emptied) ASSERT_NE(layout(name), nullptr) << name;
    maze->uninitMaze();
    for (const char* name : emptied) {
        UI* left = layout(name);
        // A panel may be gone altogether or remain as an empty shell; both count as emptied.
        EXPECT_TRUE(!left || left->getChildrenCount() == 0) << name;
    }
    // The NPC dialog is forgotten, not emptied.
    EXPECT_EQ(npc->getChildrenCount(), npcWidgets);
    maze->initMaze();
    for (const char* name : emptied) {
        // Each panel is looked up anew, because a pointer from before the teardown may no longer
        // be valid.
        UI* again = layout(name);
        ASSERT_NE(again, nullptr) << name;
        EXPECT_GT(again->getChildrenCount(), 0u) << name;
    }
    // The rebuilt banner answers its points again.
    pk::GS2U_MozePointSelf m;
    m.points = 12;
    // The message must reach the widgets of the new banner. If the event still held on to the old
    // ones, the text here would not become 12.
    pk::OnGS2U_MozePointSelf(&m);
    EXPECT_TRUE(layout("BGL_Massge.ui")->isVisible());
    EXPECT_EQ(textOf(layout("BGL_Massge.ui"), "null24"), "12");
}

TEST_F(MazeTest, TheDoorFlagTakesAClientIdAndGoesWithItsMap) {
    // A server actor whose id a random marker id could have hit.
    CHero* other = testsupport::makeTestHero(30);
    other->setActorID(5);
    registry.AddActor(other);
    pk::GS2U_MozeRightDoor door;
    door.mapId = 3150;
    door.x = 100;
    door.y = 200;
    pk::OnGS2U_MozeRightDoor(&door);
    const long long flag = maze->getFlagActorID();
    // Ids in the client range cannot meet those the server gives out, so adding or removing the
    // flag leaves actor 5 alone, as the checks on it confirm.
    EXPECT_TRUE(ActorManager::isClientActorID(flag)) << flag;
    EXPECT_NE(registry.FindActor(flag), nullptr);
    EXPECT_EQ(registry.FindActor(5), other);
    EXPECT_TRUE(maze->isInSpecificMap(3150));
    // A second door replaces the first flag.
    pk::OnGS2U_MozeRightDoor(&door);
    EXPECT_EQ(registry.FindActor(flag), nullptr);
    const long long second = maze->getFlagActorID();
    maze->ReleaseFlAgEffect();
    EXPECT_EQ(registry.FindActor(second), nullptr);
    // With no flag standing, the id reads -1.
    EXPECT_EQ(maze->getFlagActorID(), -1);
    EXPECT_EQ(registry.FindActor(5), other);
}

// A ranked player's name is plain text in its row.
TEST_F(MazeTest, ARankedNameIsPlainText) {
    const std::string name = "<C=255,0,0>p1";
    pk::GS2U_MozePointRank msg;
    pk::mozePoint p;
    p.playerId = 1;
    p.name = name;
    p.points = 50;
    msg.rankList.push_back(p);
    pk::OnGS2U_MozePointRank(&msg);
    UI* ranks = layout("BGL_JFMain.ui");
    ASSERT_NE(ranks, nullptr);
    UI* first = nullptr;
    // The list can hold other nodes besides rows. asUI gives null for a node that is no UI, and
    // only a widget containing "PlayerRank" is taken as a row; the first one is kept.
    for (auto* node : ranks->findUI("PanelBase31")->getChildren())
        if (UI* u = UI::asUI(node); u && u->findUI("PlayerRank") && !first) first = u;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textOf(first, "PlayerName"), StringUtil::escapeRichText(name));
}

TEST_F(MazeTest, TheRankingShowsTenRowsWithTwoDigitRanks) {
    pk::GS2U_MozePointRank msg;
    // Two entries more than fit, so the cut at ten is tested. Points are 100 - i, which gives 99
    // in the first row.
    for (int i = 1; i <= 12; ++i) {
        pk::mozePoint p;
        p.playerId = i;
        p.name = "p" + std::to_string(i);
        p.fightPower = 1000 + i;
        p.points = 100 - i;
        msg.rankList.push_back(p);
    }
    pk::OnGS2U_MozePointRank(&msg);
    UI* ranks = layout("BGL_JFMain.ui");
    ASSERT_NE(ranks, nullptr);
    EXPECT_TRUE(ranks->isVisible());
    std::vector<UI*> rows;
    for (auto* node : ranks->findUI("PanelBase31")->getChildren())
        if (UI* u = UI::asUI(node); u && u->findUI("PlayerRank")) rows.push_back(u);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(textOf(rows[8], "PlayerRank"), "09");
    EXPECT_EQ(textOf(rows[9], "PlayerRank"), "10");
    EXPECT_EQ(textOf(rows[9], "PlayerName"), "p10");
    EXPECT_EQ(textOf(rows[0], "Jfen"), "99");
    // The last rank-list row holding rank 1 wins: the 1-10 row of ranktype 199.
    EXPECT_EQ(textOf(rows[0], "null1"), "x1");
    // Fewer entries leave placeholders with the rank's first award.
    msg.rankList.resize(2);
    pk::OnGS2U_MozePointRank(&msg);
    // The second message redraws the list, so the earlier row pointers are dropped and collected
    // again.
    rows.clear();
    for (auto* node : ranks->findUI("PanelBase31")->getChildren())
        if (UI* u = UI::asUI(node); u && u->findUI("PlayerRank")) rows.push_back(u);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(textOf(rows[4], "PlayerName"), "-");
    EXPECT_EQ(textOf(rows[4], "null1"), "x3");
}

// The top three of the ranking: a model of each entry's looks in "Player_Image%d" (a camp-3
// model lower than the others), its fighting power, name and points; the fourth entry is not
// drawn. Drawing again replaces the slot's model.
TEST_F(MazeTest, TheTopThreeShowTheFirstThreeEntriesWithTheirModels) {
    UI* ranks = layout("BGL_JFMain.ui");
    ASSERT_NE(ranks, nullptr);
    // The sample layout has no top-three area: the test gives it one.
    for (int i = 1; i <= 4; ++i) {
        for (const std::string& name :
             {"Player_Image" + std::to_string(i), "null" + std::to_string(i), "TextName" + std::to_string(i),
              "TextJF" + std::to_string(i) + std::to_string(i)}) {
            UI* w = panelroot::plainWidget(name, 80, 120, UIType_Plain);
            ASSERT_NE(w, nullptr);
            ranks->addChild(w);
        }
    }
    // A leftover model planted in the second slot, which the first drawing must clear away.
    UI* old = panelroot::plainWidget("MountShow", 10, 10, UIType_Plain);
    ranks->findUI("Player_Image2")->addChild(old);
    // The looks are the items' sprite numbers; an item the table lacks (or none) gives look 1.
    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "iconPath", "quality", "UseSpriteID"],
        "rows": [[2101, "Robe", 15, 2101, 1, 4], [2102, "Coat", 15, 2102, 1, 5],
                 [2201, "Blade", 15, 2201, 1, 6], [2202, "Staff", 15, 2202, 1, 7]]}]})");
    struct Looks {
        int armour, weapon, body, held;
    };
    // The last two numbers are the looks expected. Armour 2102 gives 5, weapon 2999 is not in the
    // table and gives 1, armour 0 means none and also gives 1, and weapon 2202 gives 7.
    const Looks looks[] = {{2101, 2201, 4, 6}, {2102, 2999, 5, 1}, {0, 2202, 1, 7}, {2101, 2201, 4, 6}};
    std::vector<MazeRankPoint> entries(4);
    const int camps[] = {3, 1, 2, 3};
    std::vector<ASprite*> bodies, weapons;
    for (int i = 0; i < 4; ++i) {
        entries[i].name = "top" + std::to_string(i + 1) + (i == 1 ? "<b>" : "");
        entries[i].fightPower = 5000 - i;
        entries[i].points = 90 - i;
        entries[i].camp = camps[i];
        entries[i].sex = i % 2;
        entries[i].armour = looks[i].armour;
        entries[i].weapon = looks[i].weapon;
        // A sprite is cached for each entry's camp, look and sex, and its pointer kept. The model
        // must later show that same sprite, so a wrong look, camp or sex is caught by comparing
        // pointers.
        bodies.push_back(
            testsupport::cacheSquareSprite(m_dir, ACTORTYPE_PLAYER, camps[i], 22, 8, looks[i].body, i % 2));
        weapons.push_back(
            testsupport::cacheSquareSprite(m_dir, ACTORTYPE_WEAPON, camps[i], 22, 8, looks[i].held, i % 2));
        ASSERT_NE(bodies.back(), nullptr);
        ASSERT_NE(weapons.back(), nullptr);
    }
    maze->setRankListData(entries);
    // The second pass draws over the first. A model that was added without removing the old one
    // would make the count 2.
    for (int pass = 0; pass < 2; ++pass) {
        maze->setFristThreeRank();
        for (int i = 1; i <= 3; ++i) {
            UI* slot = ranks->findUI("Player_Image" + std::to_string(i));
            int models = 0;
            // Counted by hand, because findUI returns a single match and would not reveal a second
            // model.
            for (auto* node : slot->getChildren())
                if (UI* u = UI::asUI(node); u && u->getName() == "PlayerEquipmentShow") ++models;
            EXPECT_EQ(models, 1) << i << " pass " << pass;
            auto* model = dynamic_cast<UIAnimation*>(slot->findUI("PlayerEquipmentShow"));
            ASSERT_NE(model, nullptr) << i;
            EXPECT_TRUE(slot->isIgnoreTouch());
            // The slot is 80 wide, so the model stands at its middle, 40. Its y is 20, or -1 for
            // camp 3, which only the first entry has.
            EXPECT_FLOAT_EQ(model->getPositionX(), 40.f) << i;
            EXPECT_FLOAT_EQ(model->getPositionY(), camps[i - 1] == 3 ? -1.f : 20.f) << i;
            ASSERT_NE(model->getAnimation(), nullptr);
            EXPECT_EQ(model->getAnimation()->GetCamp(), camps[i - 1]);
            EXPECT_EQ(model->getAnimation()->GetSex(), (i - 1) % 2);
            EXPECT_EQ(model->getAnimation()->GetSprite(AnimPart_Body), bodies[i - 1]) << i;
            EXPECT_EQ(model->getAnimation()->GetSprite(AnimPart_Weapon), weapons[i - 1]) << i;
            // Entry i - 1 was given 5000 - (i - 1), which is 5001 - i; the points below follow the
            // same way from 90.
            EXPECT_EQ(textOf(ranks, "null" + std::to_string(i)), std::to_string(5001 - i));
            // The second name's markup characters show as text.
            const std::string name = i == 2 ? std::string(
                                                  "top2\xE2\x80\xB9"
                                                  "b\xE2\x80\xBA")
                                            : "top" + std::to_string(i);
            EXPECT_EQ(textOf(ranks, "TextName" + std::to_string(i)), name);
            EXPECT_EQ(textOf(ranks, "TextJF" + std::to_string(i) + std::to_string(i)),
                      std::to_string(91 - i));
        }
        EXPECT_EQ(ranks->findUI("Player_Image2")->findUI("MountShow"), nullptr);
        EXPECT_EQ(ranks->findUI("Player_Image4")->findUI("PlayerEquipmentShow"), nullptr);
        EXPECT_EQ(textOf(ranks, "TextName4"), "");
    }
    // The test holds on to the sprites it cached until all comparisons are done, then gives them
    // back.
    for (ASprite* sprite : bodies) sprite->release();
    for (ASprite* sprite : weapons) sprite->release();
    // Puts an empty item table back, so the sprite numbers used here do not carry over into other
    // tests.
    useItems(R"({"group": "item", "tables": [{"name": "item", "columns": ["id"], "rows": []}]})");
}

TEST_F(MazeTest, ServerCodesShowTheirTips) {
    struct Case {
        int code;
        const char* tip;
    } cases[] = {{1, "T2662"},  {2, "T2661"},  {-1, "T2660"}, {-2, "T2668"},
                 {-3, "T3117"}, {-4, "T3118"}, {5, nullptr}};
    // A null tip means that none may appear: code 5 belongs to no message and must stay silent.
    // Clearing first keeps each case apart from the one before.
    for (const Case& c : cases) {
        gameuitest::clearTips();
        pk::GS2U_MozeTipsInfo m;
        m.tipsType = c.code;
        pk::OnGS2U_MozeTipsInfo(&m);
        EXPECT_EQ(plainTips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
            << c.code;
    }
    struct Enter {
        int result;
        const char* tip;
    } enters[] = {{-1, "T3121"}, {-2, "T3122"}, {-3, "T3137"}, {0, nullptr}};
    for (const Enter& c : enters) {
        gameuitest::clearTips();
        pk::GS2U_ResponseEnterTempleResult m;
        // The result travels in a signed field, so the refusals can be negative. Here 0 gives no
        // tip, and the three negative results each have their own.
        m.result = static_cast<int8_t>(c.result);
        pk::OnGS2U_ResponseEnterTempleResult(&m);
        EXPECT_EQ(plainTips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
            << c.result;
    }
}

}  // namespace
