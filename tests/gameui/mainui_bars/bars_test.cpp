// The map corner, the experience bar with the action bar, and the HUD's layouts by map.
#include <cstdint>

#include "BarsFixture.h"
#include "BaseModule/Navigation/GatherState.h"
#include "UI/UI/CProgressBar.h"
#include "UI/UI/UIText.h"
#include "common/PlayerClassCfg.h"
#include "protocol/player.h"

namespace barstest {
namespace {

class Bars : public BarsTest {};

TEST_F(Bars, TheExperienceBarShowsTheSharedOfTheLevelWithinItsWidth) {
    // Level 1 needs 1000, level 2 a broken row of 0.
    writeGroup(R"({"group": "exp", "tables": [{"name": "PlayerClass", "columns": ["exp", "fabao_exp"],
        "rows": [[1000, 0], [0, 0]]}]})");
    ASSERT_TRUE(PlayerLevelEXPCfg::instance()->init("exp"));
    hud()->mainUIBottom();
    UI* bar = child("Main_Exp.ui", "MainUIExp");
    ASSERT_NE(bar, nullptr);
    CHero* hero = makeHero(1);
    struct Case {
        int level, exp;
        float width;
    };
    for (const Case& c : {Case{1, 0, 0.f}, Case{1, 500, 400.f}, Case{1, 1000, 800.f}, Case{1, 1500, 800.f},
                          Case{1, -20, 0.f}, Case{2, 300, 0.f}}) {
        hero->setLevel(c.level);
        hero->setexp(c.exp);
        hud()->setMainUIExp();
        ASSERT_NE(bar->getClip(), nullptr);
        EXPECT_FLOAT_EQ(bar->getClip()->size.width, c.width) << c.level << " " << c.exp;
        EXPECT_FLOAT_EQ(bar->getClip()->size.height, 8.f);
    }
    // The screen asks for the share unclamped; the widget's clip holds it to its own width.
    EXPECT_FLOAT_EQ(CGameMainUI::expClipWidth(1500, 1000, 800.f), 1200.f);
}

TEST_F(Bars, TheActionBarHangsHiddenOnTheExperienceLayoutAndGoesWithIt) {
    hud()->mainUITop();
    hud()->mainUIBottom();
    CProgressBar* bar = hud()->getProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), layout("Main_Exp.ui"));
    EXPECT_FALSE(bar->isVisible());
    // Gathering raises it over the map corner.
    hud()->raiseProgressBar();
    EXPECT_GT(layout("Main_Exp.ui")->getZOrder(), layout("Main_Map.ui")->getZOrder());
    // It draws the gather bar's state; the built bar is what navigation starts on.
    GatherBar& gather = GatherBar::get();
    EXPECT_TRUE(gather.isDrawn());
    gather.startProgress(2.f, 50.f);
    hud()->drawGatherBar();
    EXPECT_TRUE(bar->isVisible());
    // A walk order stops and hides it.
    hud()->hideProgressBar();
    EXPECT_FALSE(gather.isVisible());
    hud()->drawGatherBar();
    EXPECT_FALSE(bar->isVisible());
    gather.reset();
    gather.setDrawn(false);

    // Leaving the game empties the UI manager: the bar is not handed out any more.
    manager().clear();
    layer()->removeAllChildrenWithCleanup(true);
    drain();
    EXPECT_EQ(hud()->getProgressBar(), nullptr);
    hud()->hideProgressBar();
}

TEST_F(Bars, TheMapCornerBindsItsButtonsAndShowsTheNetworkStateAndLine) {
    hud()->mainUITop();
    EXPECT_FALSE(child("Main_Map.ui", "NetWork_Fast1")->isVisible());
    EXPECT_FALSE(child("Main_Map.ui", "NetWork_Normal1")->isVisible());
    EXPECT_TRUE(child("Main_Map.ui", "NetWork_Slow1")->isVisible());
    EXPECT_FALSE(child("main_gj.ui", "HangUping1")->isVisible());
    EXPECT_NE(child("main_gj.ui", "BtnHangUp")->getUIEvent(TEventType_TouchEnded), nullptr);
    for (const char* boss : {"MonsterName", "MonsterHp", "MonsterHpSolt"})
        EXPECT_FALSE(child("Main_Map.ui", boss)->isVisible()) << boss;
    UI* hd1 = child("Main_Map.ui", "hd1");
    EXPECT_EQ(hd1->getTag(), 1);
    EXPECT_EQ(child("Main_Map.ui", "hd2")->getTag(), 2);
    ASSERT_NE(hd1->findUI("tishid"), nullptr);
    EXPECT_TRUE(hd1->findUI("tishid")->isIgnoreTouch());

    hud()->showNetStateIcon(1);
    EXPECT_FALSE(child("Main_Map.ui", "NetWork_Fast1")->isVisible());
    EXPECT_TRUE(child("Main_Map.ui", "NetWork_Normal1")->isVisible());
    EXPECT_FALSE(child("Main_Map.ui", "NetWork_Slow1")->isVisible());

    // The icons' tips by their user data; other data shows nothing.
    CGameMainUI::OnBtnShowNetState(nullptr, reinterpret_cast<void*>(intptr_t{1}));
    CGameMainUI::OnBtnShowNetState(nullptr, reinterpret_cast<void*>(intptr_t{7}));
    ASSERT_EQ(MessageTips::instance()->getPendingTexts().size(), 1u);
    EXPECT_NE(MessageTips::instance()->getPendingTexts().front().find("Normal net"), std::string::npos);

    // The line follows the map's (empty here) name; line 0 shows the name alone.
    auto* name = dynamic_cast<UIText*>(child("Main_Map.ui", "MapNameText"));
    ASSERT_NE(name, nullptr);
    hud()->onSetMapLineID(3);
    EXPECT_EQ(hud()->getCurrentLineId(), 3);
    EXPECT_EQ(name->getText(), " Line 3");
    hud()->onSetMapLineID(0);
    EXPECT_EQ(name->getText(), "");
    EXPECT_EQ(CGameMainUI::mapNameWithLine("Harbour", 2), "Harbour Line 2");
    EXPECT_EQ(CGameMainUI::mapNameWithLine("Harbour", -1), "Harbour");

    // A second build only shows the corner again.
    layout("Main_Map.ui")->setVisible(false);
    hud()->mainUITop();
    EXPECT_TRUE(layout("Main_Map.ui")->isVisible());
    EXPECT_EQ(hd1->getChildrenCount(), 1u);
}

TEST_F(Bars, TheFirstFillShowsThePortraitOfCampAndSexAndTheLevel) {
    ASSERT_NE(manager().loadUI("PlayerHead.ui", false, 0), nullptr);
    CHero* hero = makeHero(27, 1);
    hero->setSex(0);
    UI* icon = child("PlayerHead.ui", "HeroIcon");
    const unsigned before = icon->getChildrenCount();
    hud()->OnHerofirstLoadData();
    ASSERT_EQ(icon->getChildrenCount(), before + 1);
    auto* portrait = dynamic_cast<UI*>(icon->getChildren().back());
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getWidth(), icon->getWidth());
    EXPECT_NE(portrait->getImageName().find("ph3"), std::string::npos) << portrait->getImageName();
    EXPECT_EQ(child("PlayerHead.ui", "PlayerLevel")->getText(), "27");
}

TEST_F(Bars, MapRulesHideTheHudOnTheArenaAndBringItBack) {
    hud()->mainUITop();
    for (const char* name : {"PlayerHead.ui", "huicheng.ui", "huodong2.ui"})
        ASSERT_NE(manager().loadUI(name, false, 0), nullptr) << name;

    hud()->ShowPanelIcon(59);
    EXPECT_TRUE(layout("huicheng.ui")->isVisible());
    hud()->ShowPanelIcon(58);
    EXPECT_FALSE(layout("huicheng.ui")->isVisible());

    hud()->ShowPanelIcon(24);
    for (const char* name : {"Main_Map.ui", "PlayerHead.ui", "huodong2.ui", "main_gj.ui"})
        EXPECT_FALSE(layout(name)->isVisible()) << name;

    // Map 1 brings them back; the activity button only while its flag is set.
    hud()->sethavetoShow(false);
    hud()->ShowPanelIcon(1);
    for (const char* name : {"Main_Map.ui", "PlayerHead.ui", "main_gj.ui"})
        EXPECT_TRUE(layout(name)->isVisible()) << name;
    EXPECT_FALSE(layout("huodong2.ui")->isVisible());
    hud()->ShowPanelIcon(24);
    hud()->sethavetoShow(true);
    hud()->ShowPanelIcon(1);
    EXPECT_TRUE(layout("huodong2.ui")->isVisible());

    // A scripted scene on screen: map 1 changes nothing but the return-to-city button.
    hud()->ShowPanelIcon(24);
    layout("huicheng.ui")->setVisible(true);
    ASSERT_NE(manager().loadUI("Scenario.ui", false, 0), nullptr);
    hud()->ShowPanelIcon(1);
    EXPECT_FALSE(layout("Main_Map.ui")->isVisible());
    EXPECT_FALSE(layout("huicheng.ui")->isVisible());
    hud()->sethavetoShow(false);
}

TEST_F(Bars, PanelsComeBackOnEveryMapButTheScreensOfTheirOwn) {
    EXPECT_TRUE(hud()->IsShowPanelCondition());  // no hero
    CHero* hero = makeHero();
    for (const auto& [map, shown] : {std::pair{44, false}, std::pair{888, false}, std::pair{600, false},
                                     std::pair{24, false}, std::pair{520, true}, std::pair{1, true}}) {
        hero->setCurMap(map);
        EXPECT_EQ(hud()->IsShowPanelCondition(), shown) << map;
    }
}

TEST_F(Bars, TheActivityButtonFollowsTheServer) {
    // Not loaded: nothing stored.
    hud()->setHDIcon(7);
    EXPECT_EQ(hud()->getHDIcon(), 0);
    ASSERT_NE(manager().loadUI("huodong2.ui", false, 0), nullptr);
    layout("huodong2.ui")->setVisible(false);

    pk::GS2U_ActiveLimitTimeUi open;
    open.open = 1;
    open.iconId = 12;
    pk::OnGS2U_ActiveLimitTimeUi(&open);
    EXPECT_TRUE(layout("huodong2.ui")->isVisible());
    EXPECT_TRUE(hud()->gethavetoShow());
    EXPECT_EQ(hud()->getHDIcon(), 12);

    pk::GS2U_ActiveLimitTimeUi closed;
    closed.open = 0;
    pk::OnGS2U_ActiveLimitTimeUi(&closed);
    EXPECT_FALSE(layout("huodong2.ui")->isVisible());
    EXPECT_FALSE(hud()->gethavetoShow());
}

// An activity running at logout is not carried into the next login, which hears its own.
TEST_F(Bars, UnloadingForgetsTheActivityButton) {
    ASSERT_NE(manager().loadUI("huodong2.ui", false, 0), nullptr);
    pk::GS2U_ActiveLimitTimeUi open;
    open.open = 1;
    open.iconId = 12;
    pk::OnGS2U_ActiveLimitTimeUi(&open);
    ASSERT_EQ(hud()->getHDIcon(), 12);
    ASSERT_TRUE(hud()->gethavetoShow());
    hud()->UnLoad();
    EXPECT_EQ(hud()->getHDIcon(), 0);
    EXPECT_FALSE(hud()->gethavetoShow());
}

}  // namespace
}  // namespace barstest
