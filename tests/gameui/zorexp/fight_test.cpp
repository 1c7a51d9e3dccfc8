// The fight on an expedition map: the overlay hides and remembers the open windows, the start
// countdown and its request, the HP bars following the companions' actors, the win and fail
// windows, and the restore on leaving.

#include <gtest/gtest.h>

#include <algorithm>

#include "ZorExpEnv.h"
#include "game/Actor/Pet.h"
#include "gameui/ShenMiTips/ShenMiTips.h"

namespace {

using zorexptest::click;
using zorexptest::member;

// Starts as after a stage reply with a team of two, in slots 1 and 2. The reply shows the
// expedition window, so SetUp hides it again and the overlay finds only the windows a test opens
// itself.
class FightTest : public zorexptest::ZorExpTest {
protected:
    void SetUp() override {
        ZorExpTest::SetUp();
        roster({zorexptest::card(11, 101, 300), zorexptest::card(12, 102, 100)});
        exp = CZORExpedition::instance();
        ASSERT_TRUE(exp->isLoaded());
        stageReply(3500, {}, {member(101, 1), member(102, 2)});
        exp->ShowUI(false);
    }
    // The window is visible and registered with the UI manager, which is where the overlay looks
    // for what it has to hide.
    UI* window(const char* name) {
        UI* w = UI::node();
        w->setName(name);
        w->setVisible(true);
        UIManager::Instance()->addUI(w, false);
        return w;
    }
    // Life is a fraction, 0.6 for 60 percent. The hero is set as master because the HP bars count
    // only the hero's own companions.
    CPet* companion(long long id, int dataId, float life) {
        CPet* p = CPet::node();
        p->setActorID(id);
        p->setDataID(dataId);
        p->setMasterID(kHero);
        p->setperlife(life, 100);
        registry.AddActor(p);
        return p;
    }
    CZORExpedition* exp = nullptr;
};

TEST_F(FightTest, CountdownSendsTheStartAboutFiveSecondsAfterReady) {
    connect();
    pk::GS2U_expeditionReady ready;
    pk::OnGS2U_expeditionReady(&ready);
    ASSERT_TRUE(exp->isCountingDown());
    EXPECT_TRUE(exp->isInFight());
    UI* bar = UIManager::Instance()->findUI("333.ui");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    int frames = 0;
    // The cap of 400 steps turns a countdown that never ends into a failed check instead of a
    // hang.
    while (exp->isCountingDown() && frames < 400) {
        exp->update(0.025f);
        ++frames;
    }
    // Five seconds at 0.025 s a step are 200 steps. The small range leaves room for rounding in
    // the summed floats.
    EXPECT_GE(frames, 199);
    EXPECT_LE(frames, 202);
    EXPECT_EQ(sentOf(pk::U2GS_expeditionStart::kId, 1).size(), 1u);
    EXPECT_FALSE(bar->findUI("null2")->isVisible());
}

TEST_F(FightTest, OverlayHidesOpenWindowsAndRestoresAllButTheDungeonReturn) {
    connect();
    UI* bag = window("Bag.ui");
    UI* back = window("FB_JsBack.ui");
    UI* closed = window("Closed.ui");
    // Already closed before the overlay, so it is not remembered and the restore must not open it.
    closed->setVisible(false);
    exp->PingBi(true);
    EXPECT_FALSE(bag->isVisible());
    EXPECT_FALSE(back->isVisible());
    const auto& hidden = exp->getHiddenWindows();
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), "Bag.ui"), hidden.end());
    EXPECT_EQ(std::find(hidden.begin(), hidden.end(), "Closed.ui"), hidden.end());
    EXPECT_TRUE(exp->getFightHpPanel()->isVisible());
    // Leaving the matched-fight map restores the screen and asks for the window.
    exp->onMapChanged(3700);
    EXPECT_TRUE(bag->isVisible());
    // The overlay hides this window like the others, but the restore leaves it hidden.
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(closed->isVisible());
    EXPECT_FALSE(exp->getFightHpPanel()->isVisible());
    EXPECT_FALSE(exp->isInFight());
    EXPECT_EQ(sentOf(pk::U2GS_ExpeditionUi::kId, 1).size(), 1u);
}

TEST_F(FightTest, ASecondReadyKeepsTheWindowsOfTheFirst) {
    UI* bag = window("Bag.ui");
    exp->PingBi(true);
    // By now the bag is already hidden. A second pass that built the list anew would lose it, and
    // nothing would bring it back on leaving.
    exp->PingBi(true);
    // A stage map ends the fight in the same way as the matched-fight map 3700 does.
    exp->onMapChanged(3501);
    EXPECT_TRUE(bag->isVisible());
    UI* bar = UIManager::Instance()->findUI("333.ui");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(exp->getFightHpPanel()->isVisible());
}

TEST_F(FightTest, MapChangesOutsideTheExpeditionAndAnEmptyListDoNothing) {
    connect();
    // No overlay is up yet, so neither this map change nor the restore after it has anything to
    // undo, and no request may go out.
    exp->onMapChanged(3700);
    exp->PingBi(false);
    UI* bag = window("Bag.ui");
    exp->PingBi(true);
    // Map 12 is not an expedition map, so leaving it keeps the overlay, the hidden windows and the
    // fight state as they are.
    exp->onMapChanged(12);
    EXPECT_FALSE(bag->isVisible());
    EXPECT_TRUE(exp->isInFight());
    EXPECT_TRUE(sentOf(pk::U2GS_ExpeditionUi::kId, 1).empty());
}

TEST_F(FightTest, HpBarsFollowTheTeamsActorsAndDropForDeadOrMissing) {
    CPet* first = companion(5001, 101, 0.6f);
    exp->PingBi(true);
    UI* panel = exp->getFightHpPanel();
    const float width = static_cast<float>(panel->findUI("hp1")->getWidth());
    // The bars are brought up to date by update, so each change to an actor needs another step
    // before it can be seen.
    exp->update(0.025f);
    EXPECT_FLOAT_EQ(clipWidth(panel->findUI("hp1")), width * 0.6f);
    EXPECT_FLOAT_EQ(clipWidth(panel->findUI("hp2")), 0.f);  // no actor for 102
    first->setperlife(0.25f, 100);
    exp->update(0.025f);
    EXPECT_FLOAT_EQ(clipWidth(panel->findUI("hp1")), width * 0.25f);
    // Adds the flag and keeps the others. The actor's life stays at 0.25, so the empty bar comes
    // from the dead state alone.
    first->setStateFlag(first->getStateFlag() | ActorState_Dead);
    exp->update(0.025f);
    EXPECT_FLOAT_EQ(clipWidth(panel->findUI("hp1")), 0.f);
    // Another player's companion of the same kind is not the team's.
    CPet* other = companion(5002, 102, 0.9f);
    // The helper made the hero its master. The change comes before the next update, so the bar has
    // not yet seen this actor as the team's own.
    other->setMasterID(99);
    exp->update(0.025f);
    EXPECT_FLOAT_EQ(clipWidth(panel->findUI("hp2")), 0.f);
}

TEST_F(FightTest, WinShowsTheFirstFourAwardsAndItsCloseLeaves) {
    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[6001, "Shard", 3, 1, 2, "i6001", 0, 99]]}]})");
    connect();
    exp->PingBi(true);
    pk::GS2U_PvpExpeditionAward award;
    award.result = 1;
    // Six awards for four cells: the two beyond the fourth have no place and must do no harm.
    for (int i = 0; i < 6; ++i) {
        pk::itemInfo item;
        item.itemDataId = 6001;
        item.count = 1;
        award.awards.push_back(item);
    }
    pk::OnGS2U_PvpExpeditionAward(&award);
    UI* win = exp->getWinWindow();
    ASSERT_TRUE(win->isVisible());
    // Each of the first four cells shows the award's icon with its tooltip, and no count.
    for (int k = 1; k <= 4; ++k) {
        UI* icon = UI::asUI(win->findUI("GridBase" + std::to_string(k))->getChildByTag(1));
        ASSERT_NE(icon, nullptr) << k;
        EXPECT_EQ(icon->getName(), "item");
        const EventFunData* tap = icon->getUIEvent(TEventType_TouchEnded);
        EXPECT_TRUE(tap && tap->fun == &gShowShenMiTips) << k;
    }
    // Closing the win window ends the fight state and asks the server to leave the map in one go.
    click(win->findUI("button31"));
    EXPECT_FALSE(win->isVisible());
    EXPECT_FALSE(exp->isInFight());
    auto leave = sentOf(pk::U2GS_LeaveCopyMap::kId, 1);
    ASSERT_EQ(leave.size(), 1u);
    EXPECT_EQ(decode<pk::U2GS_LeaveCopyMap>(leave[0]).reserved, 0);
}

TEST_F(FightTest, ResultPairsAndTheFailCloseOffTheMap) {
    connect();
    struct Case {
        int kind, result;
        // Only kind 1 with result 0 opens the fail window. The other two cases change one value
        // each, so both are shown to matter.
        bool fail;
    } cases[] = {{1, 0, true}, {1, 1, false}, {2, 0, false}};
    for (const Case& c : cases) {
        // Hidden before each case, since the window opened by the first would otherwise still be
        // showing in the second.
        exp->getFailWindow()->setVisible(false);
        pk::GS2U_ExpeditionResult r;
        r.kind = c.kind;
        r.result = c.result;
        pk::OnGS2U_ExpeditionResult(&r);
        EXPECT_EQ(exp->getFailWindow()->isVisible(), c.fail) << c.kind << "," << c.result;
    }
    // Off the expedition maps the close only hides the window.
    hero->setCurMap(12);
    click(exp->getFailWindow()->findUI("button31"));
    EXPECT_FALSE(exp->getFailWindow()->isVisible());
    EXPECT_TRUE(sentOf(pk::U2GS_LeaveCopyMap::kId, 1).empty());
    // On a stage map the same button also sends the request to leave. Exactly one frame shows that
    // the close made off the map added none.
    hero->setCurMap(3501);
    exp->ShowFailUI();
    click(exp->getFailWindow()->findUI("button31"));
    EXPECT_EQ(sentOf(pk::U2GS_LeaveCopyMap::kId, 1).size(), 1u);
}

}  // namespace
