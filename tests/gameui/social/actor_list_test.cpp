// The nearby actor list: the player page's grouping, labels and colours, the other page's
// monster order, the rows built into the scroll view, and what a touch on a row asks of the
// hero's navigation.

#include <gtest/gtest.h>

#include <regex>

#include "BaseModule/Navigation/NavigationModule.h"
#include "SocialEnv.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "common/MonsterCfg.h"
#include "game/Actor/Monster.h"
#include "game/Actor/Npc.h"
#include "game/Actor/Plant.h"
#include "game/Actor/WorldObject.h"
#include "gameui/PlayerListUI.h"
#include "gameui/SystemSetUI.h"
#include "support/WorldStep.h"

namespace {

// Drives the nearby actor list against actors placed straight into the test's own registry, then
// checks both the entry data and the widgets built from it. Each page is filled when the panel is
// shown or the page is switched, so a test adds its actors first, refreshes, and then reads
// entries and rows by page number: 0 for players, 1 for monsters and objects, 2 for NPCs. Row
// callbacks are called directly with a row index, and their effect is read from the navigation
// module. The list and the settings are singletons that outlive a test, so they are reset around
// each one.
const char* kMonsters = R"({"group": "monster", "tables": [{"name": "monster",
    "columns": ["id", "name", "monstertype"],
    "rows": [[1, "Wolf", 1], [2, "<C=255,0,0>Alpha</C> Wolf", 2], [3, "Rabbit", 0]]}]})";

// Adds to the social harness a monster table, a navigation module made current for the hero, and a
// freshly loaded list panel. The panel pointer is taken after unInit, so no selection or rows of
// an earlier test are carried over.
class ActorListTest : public socialtest::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        writeGroup(kMonsters);
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
        nav.makeCurrent();
        CPlayerListUI::Instace()->unInit();
        list = CPlayerListUI::Instace();
        ASSERT_TRUE(list->getPanel());
    }
    void TearDown() override {
        // The list and any running navigation are dropped while the registry still holds its
        // actors; the base TearDown then makes the registry leave its game state.
        CPlayerListUI::Instace()->unInit();
        nav.CancelNavigation();
        SocialTest::TearDown();
    }
    CPlayer* guildPlayer(long long id, const std::string& name, long long guild,
                         const std::string& guildName) {
        CPlayer* p = addPlayer(id, name, 1);
        p->setGuildID(guild);
        p->setguildName(guildName);
        return p;
    }
    // dataId picks the row of kMonsters that supplies the name and type. An id without a row, such
    // as 99, makes a monster the table knows nothing about.
    void addMonster(long long id, int dataId, int level) {
        CMonster* m = CMonster::node();
        m->setActorID(id);
        m->setActorType(ACTORTYPE_MONSTER);
        m->setDataID(dataId);
        m->setLevel(level);
        registry.AddActor(m);
    }
    NavigationModule nav;
    CPlayerListUI* list = nullptr;
};

// The players are added in the reverse of the expected order, so a list that merely kept insertion
// order would fail. The hero is in guild 7 and allied with guild 8. Keeper and Rival share guild
// 9, yet the key lifts Keeper to the top with a label of its own. Mate and Ally share colour 6,
// and Nomad, without a guild, comes last and shows the pool text T1721 as its guild.
TEST_F(ActorListTest, PlayersAreGroupedByRelationWithTheirLabelsAndColours) {
    hero->setGuildID(7);
    hero->setParnterID(8);
    guildPlayer(10, "Nomad", 0, "");
    guildPlayer(11, "Rival", 9, "<Red>");
    guildPlayer(12, "Ally", 8, "Blue");
    guildPlayer(13, "Mate", 7, "Gold");
    guildPlayer(14, "Keeper", 9, "Red")->setIsHaveKey(true);
    list->Show();
    const std::vector<ActorInfo>& rows = list->entries(0);
    ASSERT_EQ(rows.size(), 5u);
    struct Expect {
        long long id;
        const char* name;
        const char* guild;
    } expect[] = {
        {14, "<O=1>[T2284]Keeper</O>", "<O=1>Red</O>"},
        {13, "<O=6>[T1723]Mate</O>", "<O=6>Gold</O>"},
        {12, "<O=6>[T2193]Ally</O>", "<O=6>Blue</O>"},
        {11, "<O=1>[T1724]Rival</O>", "<O=1>\xE2\x80\xB9Red\xE2\x80\xBA</O>"},
        {10, "<O=3>[T1725]Nomad</O>", "<O=3>T1721</O>"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].id, expect[i].id);
        EXPECT_EQ(rows[i].name, expect[i].name);
        EXPECT_EQ(rows[i].guild, expect[i].guild);
        EXPECT_EQ(list->getSelectID(static_cast<int>(i)), expect[i].id);
    }
    // addPlayer sets no level, so the number shown is 0, followed by pool text 247.
    EXPECT_EQ(rows[0].level, "<O=1>0T247</O>");
    // The rows stand in the scroll view, the first 8 px under its top edge, 2 px apart.
    ASSERT_EQ(list->rows(0).size(), 5u);
    UI* first = list->rows(0)[0]->root();
    UI* second = list->rows(0)[1]->root();
    UI* view = list->getPanel()->findUI("PanelBase21");
    ASSERT_TRUE(view && first->getParent() == view);
    // Positions count upwards from the bottom of the view, so the top row has the largest y and
    // each later row a smaller one.
    EXPECT_EQ(first->getPositionY(), view->getHeight() - first->getHeight() - 8);
    EXPECT_EQ(first->getPositionY() - second->getPositionY(), first->getHeight() + 2);
    EXPECT_EQ(first->findUI("playername")->getText(), expect[0].name);

    // The index is a row of the current page; selecting row 1 must leave row 0 without its
    // highlight.
    list->setSelectState(1);
    EXPECT_FALSE(list->rows(0)[0]->highlight()->isVisible());
    EXPECT_TRUE(list->rows(0)[1]->highlight()->isVisible());
}

// Actor 31 (type 2, level 9) is added after actor 30 (type 1, level 5) but must stand before it.
// Actor 32 drops out because its row has type 0, and actor 33 because the table has no row 99,
// which leaves two entries.
TEST_F(ActorListTest, StrongerMonstersComeFirstAndPlainOnesAreLeftOut) {
    addMonster(30, 1, 5);
    addMonster(31, 2, 9);
    addMonster(32, 3, 1);
    addMonster(33, 99, 1);
    list->switchPage(1);
    const std::vector<ActorInfo>& rows = list->entries(1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 31);
    // The table's own markup stays markup.
    EXPECT_EQ(rows[0].name, "<O=1><C=255,0,0>Alpha</C> Wolf</O>");
    EXPECT_EQ(rows[0].level, "<O=1>9T247</O>");
    EXPECT_EQ(rows[0].guild, "<O=1>T1726</O>");
    EXPECT_EQ(rows[1].id, 30);
    EXPECT_EQ(rows[1].guild, "<O=1>T1727</O>");
    EXPECT_TRUE(list->getPanel()->findUI("PanelBase22")->isVisible());
    EXPECT_FALSE(list->getPanel()->findUI("PanelBase21")->isVisible());

    // A monster row hands the hero a fight with it; a vanished one is ignored.
    CPlayerListUI::OnSelectActor(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(0)));
    // The fight may already be the current task or still wait in the queue, so either one counts.
    EXPECT_EQ(nav.TaskCount() + (nav.GetCurTask() ? 1u : 0u) > 0, true);
    nav.CancelNavigation();
    // The pointer argument carries a row index, not an address. Index 7 lies past the two rows,
    // and the cancel just before makes sure that any task found now would come from this call.
    CPlayerListUI::OnSelectActor(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(7)));
    EXPECT_TRUE(nav.TaskListEmpty());
    EXPECT_FALSE(nav.GetCurTask());
}

// A crop builds its name as markup (its owner's line in the quality's colour): the list shows it
// as the crop made it, while a name a player typed stays text wherever it enters the markup.
TEST_F(ActorListTest, ACropKeepsItsColouredNameWhileTypedNamesStayText) {
    writeGroup(R"({"group": "object", "tables": [{"name": "object",
        "columns": ["id", "name", "type", "animation"],
        "rows": [[33, "Berry bush", 9, 1], [34, "<C=255,255,0>Banner</C>", 17, 1]]}]})");
    ASSERT_TRUE(ObjectCfg::instance()->init("object"));
    pk::LookInfoPlant r;
    r.plantId = 50;
    r.ownerName = "<b>Ann";
    r.objectId = 33;
    r.quality = 2;
    r.stage = 2;
    r.waterTotal = 3;
    r.waterCount = 1;
    r.timeLeft = 10;
    CPlant* crop = CPlant::node();
    ASSERT_TRUE(crop->onLookInfoPlant(&r));
    // The colour digits are left open, and only the structure is fixed: one colour tag around the
    // whole line, with the owner's own brackets turned into the characters ‹ and ›. The literal is
    // split before "b" because a hex escape takes in every hex digit that follows it, so "\xB9b"
    // would be read as one escape.
    ASSERT_TRUE(std::regex_match(crop->GetName(), std::regex("<C=\\d+,\\d+,\\d+>\xE2\x80\xB9"
                                                             "b\xE2\x80\xBA"
                                                             "Ann's Berry bush\n</C>")))
        << crop->GetName();
    guildPlayer(51, "<C=255,0,0>Eve</C>", 9, "<Red>\nGuard");
    // A war flag: the table's name stays markup, the holder's name is text.
    pk::LookInfoObject f;
    f.objectId = 52;
    f.objectDataId = 34;
    f.belongName = "<b>Clan";
    // Neither the crop nor the flag is passed to AddActor here, yet both are expected on page 1:
    // handling the look info is what puts them into the registry.
    ASSERT_TRUE(CObject::node()->onLookInfoObject(&f));

    // The player added above must not appear on this page, hence two entries rather than three.
    list->switchPage(1);
    ASSERT_EQ(list->entries(1).size(), 2u);
    EXPECT_EQ(list->entries(1)[0].name, "<O=4>" + crop->GetName() + "</O>");
    EXPECT_EQ(list->entries(1)[0].guild, "");
    ASSERT_EQ(list->rows(1).size(), 2u);
    EXPECT_EQ(list->rows(1)[0]->root()->findUI("playername")->getText(), list->entries(1)[0].name);
    EXPECT_EQ(list->entries(1)[1].name, "<O=4><C=255,255,0>Banner</C></O>");
    EXPECT_EQ(list->entries(1)[1].guild,
              "<O=4>\xE2\x80\xB9"
              "b\xE2\x80\xBA"
              "Clan</O>");

    list->switchPage(0);
    ASSERT_EQ(list->entries(0).size(), 1u);
    EXPECT_EQ(list->entries(0)[0].name,
              "<O=1>[T1724]\xE2\x80\xB9"
              "C=255,0,0\xE2\x80\xBA"
              "Eve\xE2\x80\xB9/C\xE2\x80\xBA</O>");
    // The line break in the typed guild name comes out as a space, which keeps the label on one
    // line.
    EXPECT_EQ(list->entries(0)[0].guild,
              "<O=1>\xE2\x80\xB9"
              "Red\xE2\x80\xBA Guard</O>");
}

// Page 2 is selected before the panel opens, and the toggle keeps that page. The NPC is added
// while the panel is open, so finding it after the second call proves that closing refreshed the
// entries too.
TEST_F(ActorListTest, ShowTogglesThePanelAndAnEmptyNpcPageHasNoRows) {
    list->switchPage(2);
    EXPECT_TRUE(list->entries(2).empty());
    EXPECT_TRUE(list->rows(2).empty());
    showNearbyActorList();
    // The qualified name picks the harness call that steps UI frames; plain frames in this fixture
    // returns what was sent to the server.
    uitest::DialogTest::frames(20);
    EXPECT_TRUE(list->getPanel()->isVisible());
    CNpc* npc = CNpc::node();
    npc->setActorID(40);
    npc->setActorType(ACTORTYPE_NPC);
    npc->SetName("Elder");
    registry.AddActor(npc);
    showNearbyActorList();  // closes, and still refreshes the page
    uitest::DialogTest::frames(20);
    EXPECT_FALSE(list->getPanel()->isVisible());
    ASSERT_EQ(list->entries(2).size(), 1u);
    EXPECT_EQ(list->entries(2)[0].name, "<O=4>Elder</O>");
    EXPECT_EQ(list->entries(2)[0].guild, "");
}

TEST_F(ActorListTest, LeavingTheWorldReleasesTheListWithoutBuildingItAgain) {
    ASSERT_EQ(testsupport::runWorldStep(WorldPhase::Leave, "CPlayerListUI"), 1);
    // The state is read through the pointer kept from SetUp, because going through Instace() could
    // set the list up again and hide the release.
    EXPECT_FALSE(list->isInit());
    EXPECT_EQ(list->getPanel(), nullptr);
    // The teardown empties the UI manager: a second leave loads nothing back into it.
    UIManager::Instance()->clear();
    testsupport::runWorldStep(WorldPhase::Leave, "CPlayerListUI");
    EXPECT_FALSE(list->isInit());
    EXPECT_EQ(UIManager::Instance()->findUI("lingdizhengduo_player.ui"), nullptr);
}

TEST_F(ActorListTest, TheQuickShieldSwitchesTheSevenDisplayShieldsAndSendsThem) {
    connect();
    GameSettings* settings = GameSettings::instance();
    // Index 7 sits right behind the seven switches and holds a number rather than an on/off value.
    // 42 is neither 0 nor 1, so a loop running one index too far would show.
    settings->setShieldValueByIndex(7, 42);
    UI* on = list->getPanel()->findUI("button33");
    UI* off = list->getPanel()->findUI("button32");
    ASSERT_TRUE(on && off);
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
    struct Step {
        UI* pressed;
        int value;
    } steps[] = {{on, 1}, {off, 0}};
    size_t sentCount = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        CPlayerListUI::gKuaiSuPingBi(s.pressed, nullptr);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(settings->getShieldValueByIndex(i), s.value) << i;
        EXPECT_EQ(settings->getShieldValueByIndex(7), 42);  // the display limit stays
        EXPECT_FALSE(s.pressed->isVisible());
        EXPECT_TRUE((s.pressed == on ? off : on)->isVisible());
        EXPECT_EQ(CSystemSetUI::instance()->getCurPanelType(), 2);
        ++sentCount;
        size_t settingsSent = 0;
        // Either message id is accepted, but the running total must equal the number of presses,
        // so each press sends exactly one of them.
        for (const auto& f : frames(sentCount)) settingsSent += f.id == 976 || f.id == 1038;
        EXPECT_EQ(settingsSent, sentCount);
    }
    // The settings are shared by the whole process; without this the shield values would leak into
    // later tests.
    settings->Uninitialize();
}

}  // namespace
