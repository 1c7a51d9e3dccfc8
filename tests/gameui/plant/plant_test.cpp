// Planting and watering: what the water and invite buttons send or refuse, the watering
// invitation's one icon, the harvest request and the result tips with their waiting times.
#include "game/Actor/Plant.h"

#include <gtest/gtest.h>

#include "BaseModule/Navigation/GatherState.h"
#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelFunctions.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/IconRemindPage.h"
#include "gameui/WaterPlantUI/WaterPlantUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

using gameuitest::click;
using gameuitest::plainTips;

// Gives every pool id a recognisable text, so an expected tip such as "T3230" names the id the
// code picked. Only the ids whose assembled result a test reads get a real pattern or unit: 125
// seconds through 3237, 2346 and 1678 comes out as "wait 2m5s".
std::string text(int i) {
    switch (i) {
        case 3237:
            return "wait %s";
        case 3229:
            return "later %s";
        case 2346:
            return "m";
        case 1678:
            return "s";
        case 3247:
            return "%s asks";
        default:
            return "T" + std::to_string(i);
    }
}

// Fixture over the real singletons: the watering panel, the icon strip and the tips are shared by
// the whole process, so SetUp clears or builds what a test reads and TearDown takes it down again.
// The registry belongs to the fixture and holds the hero and the plants.
class PlantTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3300, &text);
        hero = testsupport::enterTestHero(registry, 60);
        // Tips left by an earlier test would otherwise be counted as this one's.
        MessageTips::instance()->unInit();
        strip = CIconRemindPage::instance();
        panel = CWaterPlantUI::Instance();
        ASSERT_NE(panel->getRoot(), nullptr);
    }
    // Each singleton is put back before the base class takes the harness down, and the registry is
    // left while it still exists. The message box loop ends only because deleteBox removes the box
    // from the list it reads.
    void TearDown() override {
        CWaterPlantUI::releaseIfBuilt();
        // The stored plant is the world's, not the window's.
        testsupport::runWorldStep(WorldPhase::Leave, "PlantState");
        CGetSeedUI::releaseIfBuilt();
        strip->unInit();
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Puts a plant into the registry the way the panel will look for it. The id is set before
    // AddActor because the actor is known by that id afterwards, as DelActor(7007) in the harvest
    // test shows.
    CPlant* plant(long long id, int stage, int waters) {
        CPlant* p = CPlant::node();
        p->setActorID(id);
        p->setPlantNowType(static_cast<PlantType>(stage));
        p->setTotalCount(waters);
        registry.AddActor(p);
        return p;
    }
    ActorManager registry;
    CHero* hero = nullptr;
    CIconRemindPage* strip = nullptr;
    CWaterPlantUI* panel = nullptr;
};

// Stages 1 and 2 are refused with T3230 even at 3 waterings, while stage 0 is refused only from 20
// on: 19 still goes out. Id 9999 has no plant in the registry, and its request is sent all the
// same.
TEST_F(PlantTest, WateringIsRefusedForRipeOrFullPlantsAndSentOtherwise) {
    connect();
    struct Case {
        long long id;
        int stage, waters;
        const char* tip;
        bool sent;
    } cases[] = {{9001, 1, 3, "T3230", false},
                 {9002, 2, 3, "T3230", false},
                 {9003, 0, 20, "T3231", false},
                 {9004, 0, 19, "", true},
                 {9999, -1, 0, "", true}};
    // Runs over all rows because the server keeps earlier frames: it stays 0 through the three
    // refusals, then becomes 1 for 9004 and 2 for 9999.
    size_t sent = 0;
    for (const Case& c : cases) {
        // A stage of -1 marks the row that gets no actor.
        if (c.stage >= 0) {
            ASSERT_NE(plant(c.id, c.stage, c.waters), nullptr);
        }
        gameuitest::clearTips();
        panel->setSelectPlantId(c.id);
        panel->ShowMainUI(true, true);
        panel->getRoot()->setVisible(true);
        click(panel->getRoot()->findUI("tittle_line2"));
        // An empty expected text stands for no tip at all, so the list is tested before its first
        // entry is read.
        EXPECT_EQ(plainTips().empty() ? std::string() : plainTips()[0], c.tip) << c.id;
        if (c.sent) ++sent;
        const auto waters = gameuitest::framesWithId(*m_server, 1617, sent);
        ASSERT_EQ(waters.size(), sent) << c.id;
        if (c.sent) {
            // The newest frame is this row's; the plant id fills the first eight bytes of its
            // body.
            EXPECT_EQ(gameuitest::readLE<int64_t>(waters.back().body, 0), c.id);
        }
        // A refusal keeps the panel open; a request closes it.
        EXPECT_EQ(panel->getRoot()->findUI("tittle_line1")->isVisible(), !c.sent) << c.id;
    }
    // The last row's request has already hidden the invite button, yet a click on it still sends
    // exactly one invitation.
    click(panel->getRoot()->findUI("tittle_line1"));
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1619, 1).size(), 1u);
}

// The life table registers the watering panel (the invite only on the hero's own guild plant)
// and the planting NPC's seed panel; once the registrations are gone nothing opens.
TEST_F(PlantTest, TheRegisteredLinesOpenTheWateringAndSeedPanels) {
    worldlife::listen();
    UI* invite = panel->getRoot()->findUI("tittle_line1");
    ASSERT_NE(invite, nullptr);
    for (bool own : {true, false}) {
        // The selection and the ownership are set in PlantState, not on the panel, so the panel
        // opened through the registered line has to take them from there.
        PlantState::get().setSelectPlantId(9004);
        PlantState::get().setOwn(own);
        EXPECT_TRUE(panelfunctions::open(panelfunctions::kWaterPlant));
        EXPECT_TRUE(panel->isShow()) << own;
        EXPECT_EQ(invite->isVisible(), own);
        // Closed again so that the next round's isShow can only come from its own open.
        panel->ShowMainUI(false, false);
    }
    EXPECT_STREQ(panelfunctions::panelOf(230), "CGetSeedUI");
    EXPECT_TRUE(panelfunctions::open(230));
    EXPECT_TRUE(CGetSeedUI::instance()->isShow());
    CGetSeedUI::instance()->ShowMainUI(false);
    // Both tables have to go: the listeners, and the panel functions that open looks up.
    worldlife::listening().clear();
    panelfunctions::clear();
    // Starting from a hidden root, the last check shows that the failed open left the panel alone.
    panel->getRoot()->setVisible(false);
    EXPECT_FALSE(panelfunctions::open(panelfunctions::kWaterPlant));
    EXPECT_FALSE(panel->isShow());
}

// `Instance()`, the name the other panels reach the seed panel by, is the panel itself and sets
// it up again after its teardown.
TEST_F(PlantTest, TheSeedPanelsAccessorByItsCalledNameBuildsItWheneverItIsNot) {
    CGetSeedUI* seeds = CGetSeedUI::Instance();
    ASSERT_NE(seeds, nullptr);
    EXPECT_EQ(seeds, CGetSeedUI::instance());
    ASSERT_NE(seeds->getRoot(), nullptr);
    // UnInit drops the widgets but not the object, so the pointer stays usable and its root reads
    // null.
    seeds->UnInit();
    ASSERT_EQ(seeds->getRoot(), nullptr);
    // This call does the rebuilding, so the root is checked only after it.
    EXPECT_EQ(CGetSeedUI::Instance(), seeds);
    EXPECT_NE(seeds->getRoot(), nullptr);
}

// The first call comes before any plant is stored and must send nothing; the single frame expected
// at the end covers both calls.
TEST_F(PlantTest, TheHarvestNeedsAStoredPlantAndSendsItsIdAndType) {
    connect();
    panel->sendCollectToServer();
    CPlant* p = plant(7007, 1, 3);
    ASSERT_NE(p, nullptr);
    // Copies what the request needs, here id 7007 and type 2, so p is not needed once the actor is
    // deleted.
    panel->setPlantInfoAndCollectType(p, 2);
    // The plant leaving the view does not spoil the request.
    registry.DelActor(7007);
    panel->sendCollectToServer();
    const auto asks = gameuitest::framesWithId(*m_server, 1622, 1);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(gameuitest::readLE<int64_t>(asks[0].body, 0), 7007);
    // The type follows the eight-byte id, hence offset 8.
    EXPECT_EQ(gameuitest::readLE<int32_t>(asks[0].body, 8), 2);
}

// The second invitation arrives while the first is still pending and must not replace its name.
// The name is kept raw, markup included, and is made harmless to the text layout only when the
// question is shown.
TEST_F(PlantTest, TwoInvitationsGiveOneIconAndKeepTheFirstInviter) {
    pk::GS2U_WaterInviteOperate first;
    first.inviterName = "Ann<C=1,2,3>";
    pk::OnGS2U_WaterInviteOperate(&first);
    pk::GS2U_WaterInviteOperate second;
    second.inviterName = "Bob";
    pk::OnGS2U_WaterInviteOperate(&second);
    EXPECT_TRUE(strip->isHaveIcon(Icon_InvitePlant));
    EXPECT_EQ(panel->inviterName(), "Ann<C=1,2,3>");
    // The tap uses up the pending invitation and puts up the question box read below.
    panel->onInviteIconTap();
    EXPECT_FALSE(panel->invitePending());
    const std::string asked = gameuitest::boxText();
    EXPECT_EQ(asked.find("<C=1,2,3>"), std::string::npos) << asked;
    EXPECT_NE(asked.find(" asks"), std::string::npos) << asked;
}

// Zero parts of the time are left out: 60 seconds give "1m" without seconds, 59 give "59s" without
// minutes, and 0 leaves nothing after "wait ". The result code picks the pattern, -12 for "wait"
// and -4 for "later".
TEST_F(PlantTest, ResultsPickTheirTipAndFillTheWaitingTime) {
    struct Case {
        int seconds, result;
        const char* tip;
    } cases[] = {{0, 1, "T3223"},         {0, -3, "T3228"},     {0, 0, "T3225"},   {0, -5, "T3230"},
                 {125, -12, "wait 2m5s"}, {60, -12, "wait 1m"}, {0, -12, "wait "}, {59, -4, "later 59s"}};
    for (const Case& c : cases) {
        gameuitest::clearTips();
        pk::GS2U_PlantOperResult r{};
        r.waitSeconds = c.seconds;
        r.result = c.result;
        pk::OnGS2U_PlantOperResult(&r);
        // The whole list is compared, so a second tip for one result would fail too.
        EXPECT_EQ(plainTips(), (std::vector<std::string>{c.tip})) << c.result << "/" << c.seconds;
    }
}

}  // namespace

TEST_F(PlantTest, TheEventStartPutsUpItsReminderIcon) {
    // Checked first so that an icon left in the shared strip cannot pass for the one this message
    // adds.
    EXPECT_FALSE(strip->isHaveIcon(Icon_PlantActive));
    pk::GS2U_PlantActive m;
    pk::OnGS2U_PlantActive(&m);
    EXPECT_TRUE(strip->isHaveIcon(Icon_PlantActive));
}
