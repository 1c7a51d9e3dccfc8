// The tower panel on its own layout: the data answer's texts and rewards, the pass effect with
// and without going on by itself, the leave button and the results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/ZXTCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/ZhuXianTaUI/ZhuXianTaUI.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/SceneInstance.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

using gameuitest::textOf;

// Matches the copyMapID of row 1 in the table SetUp writes, so the two have to change together.
constexpr int kFloor1Map = 310;

// Builds the real panel over small item and floor tables. A test feeds a server answer to the
// protocol handler, lets time pass with run() or settle(), then reads widgets, effects or sent
// frames.
class TowerTest : public paneltest::PanelTest {
protected:
    // The order matters: the tables are written before the config reads them, and hero and HUD are
    // in place before the panel singleton is first asked for.
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(1100);
        useItems(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "maxAmount"],
            "rows": [[500, "Feather", 3, 1, 1, 500, 99], [501, "Seal", 3, 1, 2, 501, 99]]}]})");
        writeGroup(R"({"group": "zhuxianta", "tables": [{"name": "zhuxianta",
            "columns": ["storey", "pass", "name", "copyMapID", "item1", "itemCount1", "item2", "itemCount2",
                        "item3", "itemCount3", "expRadio"],
            "rows": [[1, 1, "Floor one", 310, 500, 2, 501, 0, 501, 1, 5000],
                     [1, 2, "Floor two", 311, 0, 0, 0, 0, 0, 0, 0],
                     [1, 3, "Floor three", 312, 0, 0, 0, 0, 0, 0, 0]]}]})");
        ZXTCfg::instance()->init("zhuxianta");
        hero = testsupport::enterTestHero(registry, 30);
        // The leave button depends on the hero standing on a tower map; the first test moves him
        // to map 1 and sees the button go.
        hero->setCurMap(kFloor1Map);
        // The HUD's experience bar carries the pass effect's countdown.
        hud = UIManager::Instance()->loadUIOrNull("Main_Exp.ui", false, -1);
        ASSERT_NE(hud, nullptr);
        tower = CZhuXianTaUI::instance();
        ASSERT_NE(tower->getRoot(), nullptr);
    }
    // The effects and the panel belong to singletons, so they are cleared here. An effect left
    // over would be counted by passEffects() in the next test.
    void TearDown() override {
        SceneInstance::instance()->getSFXModule()->UnInitialize();
        CZhuXianTaUI::releaseIfBuilt();
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    // Builds an answer for tower 1. The message's tower matches the table's storey column and its
    // storey matches the pass column, so tower 1 with storey 2 finds "Floor two".
    static pk::GS2U_RequestZXTDataResult data(int storey, int passed, int finished) {
        pk::GS2U_RequestZXTDataResult m;
        m.resetCount = 2;
        m.tower = 1;
        m.storey = storey;
        // 3725 = 1 * 3600 + 2 * 60 + 5, which the panel shows as 01:02:05.
        m.timeSeconds = 3725;
        // Negative on purpose: the first test expects the number fields to read 0, without a minus
        // sign.
        m.shownNumber = -3;
        m.weekBestTower = 1;
        m.weekBestStorey = 2;
        m.passed = static_cast<int8_t>(passed);
        m.finished = static_cast<int8_t>(finished);
        return m;
    }
    // Steps the HUD, not the panel, because the countdown sits there. Adding 0.1f repeatedly can
    // drift by a step, so the tests stop well short of three seconds or well past them. The
    // closing settle() completes a slide the countdown started.
    void run(float seconds) {
        for (float t = 0.f; t < seconds; t += 0.1f) hud->update(0.1f);
        settle();
    }
    // Opening and closing slide: the handle finishes them.
    static void settle() {
        // 30 steps of 0.05 give the handle 1.5 seconds.
        for (int i = 0; i < 30; ++i) CMainUIOpenCloseHandle::instance()->Update(0.05f);
    }
    // Picks the animated effects out of the shared module and passes over other kinds. The
    // pointers are borrowed from its container, so look at them before time runs on.
    static std::vector<AnimSFX*> passEffects() {
        std::vector<AnimSFX*> found;
        for (ISFX* s : SceneInstance::instance()->getSFXModule()->GetSFXContainer())
            if (auto* a = dynamic_cast<AnimSFX*>(s)) found.push_back(a);
        return found;
    }
    ActorManager registry;
    UI* hud = nullptr;
    CHero* hero = nullptr;
    CZhuXianTaUI* tower = nullptr;
};

TEST_F(TowerTest, TheDataAnswerFillsTheFloorAndSkipsRewardsWithoutACount) {
    // Neither passed nor finished, so the panel opens at once with no effect before it.
    pk::GS2U_RequestZXTDataResult msg = data(1, 0, 0);
    pk::OnGS2U_RequestZXTDataResult(&msg);
    UI* root = tower->getRoot();
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(textOf(root, "noncestorey"), "Floor one");
    EXPECT_EQ(textOf(root, "weekmax"), "Floor two");
    EXPECT_EQ(textOf(root, "NumGridBase1"), "01:02:05");
    EXPECT_EQ(textOf(root, "NumGridBase2"), "0");
    EXPECT_EQ(textOf(root, "NumGridBase3"), "0");
    EXPECT_EQ(textOf(root, "Button11"), "T1009");
    EXPECT_TRUE(gameuitest::shownIn(root, "zhuxiango1"));
    EXPECT_FALSE(gameuitest::shownIn(root, "zhuxiango2"));
    // Item 501 with count 0 is skipped: slots 1 and 2 hold 500 and 501, the rest are empty.
    const int expected[] = {500, 501, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        UI* slot = root->findUI("ItemIocn" + std::to_string(i + 1));
        ASSERT_NE(slot, nullptr);
        // The slot's user data is the item id itself stored in the pointer, not an address to
        // follow; 0 means an empty slot.
        EXPECT_EQ(static_cast<int>(reinterpret_cast<intptr_t>(slot->getUserData())), expected[i]) << i;
    }
    // Each filled icon carries its item's quality frame.
    for (const auto& [slotName, frame] : {std::pair{"ItemIocn1", "UI/LRes/ItemLevel1.png"},
                                          std::pair{"ItemIocn2", "UI/LRes/ItemLevel2.png"}}) {
        // The icon hangs under the slot as the child with tag 1, and its layer 1 holds the frame:
        // quality 1 gives ItemLevel1, quality 2 gives ItemLevel2.
        UI* icon = dynamic_cast<UI*>(root->findUI(slotName)->getChildByTag(1));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(gameuitest::shownLayer(icon, 1), frame) << slotName;
    }
    EXPECT_TRUE(gameuitest::shownIn(root, "Button12"));
    // Off the tower maps there is no leave button; a week without a best floor reads text 1014.
    hero->setCurMap(1);
    // The table ends at pass 3, so 9 finds no row.
    msg.weekBestStorey = 9;
    pk::OnGS2U_RequestZXTDataResult(&msg);
    EXPECT_FALSE(gameuitest::shownIn(root, "Button12"));
    EXPECT_EQ(textOf(root, "weekmax"), "T1014");
}

// Three rounds share one panel: a pass with going on switched off, the same pass with it on, and a
// finished tower with it still on.
TEST_F(TowerTest, APassedFloorPlaysTheEffectThenOpensThePanelOrGoesOnByItself) {
    // The test counts sent frames, so it needs a server to receive them.
    connect();
    pk::GS2U_RequestZXTDataResult passed = data(1, 1, 0);
    pk::OnGS2U_RequestZXTDataResult(&passed);
    UI* root = tower->getRoot();
    EXPECT_FALSE(root->isVisible());
    // The effect: sprite 0 of the shared effects, twice its size, over the UI 150 above the
    // bottom edge's middle, for the three seconds.
    const std::vector<AnimSFX*> effects = passEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetSFXLocation(), SFXLocation_UIFront);
    EXPECT_EQ(effects[0]->GetLifeStyle(), LifeStyle_Timed);
    EXPECT_FLOAT_EQ(effects[0]->GetAnimation()->getScaleX(), 2.f);
    // The window is 960 by 640: x is 960 / 2 = 480 and y is 640 - 150 = 490, measured down from
    // the top.
    EXPECT_FLOAT_EQ(effects[0]->GetOriginPosition().x, 480.f);
    EXPECT_FLOAT_EQ(effects[0]->GetOriginPosition().y, 490.f);
    UI* carrier = hud->findUI("ctr10");
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->getUserData(), reinterpret_cast<void*>(1));
    // No request while the effect runs.
    tower->sendRequestMessage();
    run(2.8f);
    EXPECT_FALSE(root->isVisible());
    // 2.8 + 0.4 passes the three seconds, so the panel opens between the two checks.
    run(0.4f);
    EXPECT_TRUE(root->isVisible());
    // A passed floor changes the button from text 1009 to text 1010.
    EXPECT_EQ(textOf(root, "Button11"), "T1010");
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, pk::U2GS_RequestZXTData::kId).empty());
    // Closed and settled first, so that a panel seen later could only have been opened by the next
    // answer.
    tower->show(false);
    settle();
    tower->changeAutoNextState();
    EXPECT_TRUE(tower->IsAutoToNext());
    EXPECT_TRUE(gameuitest::shownIn(root, "ChooseUI11"));
    pk::OnGS2U_RequestZXTDataResult(&passed);
    run(3.2f);
    EXPECT_FALSE(root->isVisible());
    // Going on by itself sends one enter request and leaves the panel closed.
    EXPECT_EQ(gameuitest::framesWithId(*m_server, pk::U2GS_EnterZXT::kId, 1).size(), 1u);
    // A finished tower stops going on: the panel shows without the enter button.
    pk::GS2U_RequestZXTDataResult finished = data(3, 1, 1);
    // The switch is not touched again, so it is the finished flag that brings the panel back.
    pk::OnGS2U_RequestZXTDataResult(&finished);
    run(3.2f);
    EXPECT_TRUE(root->isVisible());
    EXPECT_FALSE(gameuitest::shownIn(root, "Button11"));
}

TEST_F(TowerTest, LeavingAFinishedTowerNeedsNoQuestion) {
    connect();
    // Finished but not passed: the panel shows without the effect, so the button can be clicked
    // right away.
    pk::GS2U_RequestZXTDataResult finished = data(3, 0, 1);
    pk::OnGS2U_RequestZXTDataResult(&finished);
    UI* leave = tower->getRoot()->findUI("Button12");
    ASSERT_TRUE(leave && leave->isVisible());
    gameuitest::click(leave);
    settle();
    EXPECT_EQ(gameuitest::framesWithId(*m_server, pk::U2GS_LeaveCopyMap::kId, 1).size(), 1u);
    EXPECT_FALSE(tower->getRoot()->isVisible());
    // The same button in a tower still running has to ask before it sends anything.
    pk::GS2U_RequestZXTDataResult running = data(2, 0, 0);
    pk::OnGS2U_RequestZXTDataResult(&running);
    gameuitest::click(tower->getRoot()->findUI("Button12"));
    EXPECT_EQ(gameuitest::boxText(), "T1028");
    gameuitest::answer(enMSG_No);
    // Still the one frame from the finished tower: answering no adds none.
    EXPECT_EQ(gameuitest::framesWithId(*m_server, pk::U2GS_LeaveCopyMap::kId).size(), 1u);
}

// Feeds result codes to both handlers. Codes -6 for entering and 0 for resetting must stay silent.
TEST_F(TowerTest, EnterAndResetResultsShowTheirTips) {
    struct Case {
        bool enter;
        int result;
        std::vector<std::string> tips;
    } cases[] = {{true, -1, {"T1000"}}, {true, -5, {"T1004"}},  {true, -6, {}},
                 {false, 1, {"T1005"}}, {false, -3, {"T1008"}}, {false, 0, {}}};
    for (const Case& c : cases) {
        // Tips pile up between cases, so the list is emptied before the next result.
        gameuitest::clearTips();
        if (c.enter) {
            pk::GS2U_EnterZXTResult m;
            m.result = static_cast<int8_t>(c.result);
            pk::OnGS2U_EnterZXTResult(&m);
        } else {
            pk::GS2U_RequestResetZXTResult m;
            m.result = static_cast<int8_t>(c.result);
            pk::OnGS2U_RequestResetZXTResult(&m);
        }
        EXPECT_EQ(gameuitest::plainTips(), c.tips) << c.enter << " " << c.result;
    }
}

}  // namespace
