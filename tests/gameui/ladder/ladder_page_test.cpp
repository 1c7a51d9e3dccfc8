// The arena hub's page switch and floating buttons, and the ladder page: the record, the
// target order, the refresh lock and the prices of extra fights and of the cool-down.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "LadderEnv.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIText.h"
#include "common/base/StringUtil.h"
#include "gameui/GameMainUI.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"

namespace {

using laddertest::target;

class LadderPageTest : public laddertest::LadderTest {};

TEST_F(LadderPageTest, TheSamePageTwiceRequestsTheLadderOnce) {
    connect();
    hub->ShowMainUI();
    hub->SwithPage(2);
    hub->SwithPage(2);
    EXPECT_EQ(settledOf(2037, 1).size(), 1u);
    EXPECT_TRUE(hub->rankHolder()->isVisible());
    EXPECT_TRUE(hub->getTagBtn3()->isDown());
    EXPECT_FALSE(hub->getTagBtn1()->isDown());
    OnBtnCloseChampion(nullptr, nullptr);
    EXPECT_EQ(hub->currentPage(), -1);
    EXPECT_FALSE(ladder->pageRoot()->isVisible());
    hub->ShowMainUI();
    hub->SwithPage(2);
    EXPECT_EQ(settledOf(2037, 2).size(), 2u);
}

TEST_F(LadderPageTest, TheGameplayMenusArenaEntryOpensTheLadderPage) {
    UI* entry = UI::node();
    entry->setTag(3);
    OnBtnMenuButton(entry, nullptr);
    EXPECT_TRUE(hub->GetMainUI()->isVisible());
    EXPECT_EQ(hub->currentPage(), 2);
    OnBtnCloseChampion(nullptr, nullptr);
    EXPECT_EQ(hub->currentPage(), -1);
}

TEST_F(LadderPageTest, ReopeningTheHubKeepsOneLadderPicture) {
    for (int i = 0; i < 5; ++i) {
        hub->ShowMainUI();
        OnBtnCloseChampion(nullptr, nullptr);
    }
    int pictures = 0;
    for (eng::Node* child : hub->rankHolder()->getChildren())
        if (UI* w = UI::asUI(child); w && w->getName() == "ChampionRankUI") ++pictures;
    EXPECT_EQ(pictures, 1);
}

TEST_F(LadderPageTest, FloatingButtonsWaitForLevelThirtyAndTheServersSwitch) {
    hero->setLevel(29);
    hub->showWuLinBtn(true);
    hub->showTerriorBtn(true);
    EXPECT_FALSE(hub->contestButton()->isVisible());
    EXPECT_FALSE(hub->territoryButton()->isVisible());
    hero->setLevel(30);
    hub->showWuLinBtn(true);
    EXPECT_TRUE(hub->contestButton()->isVisible());
    // Bit 16 of world variant 1 switches the contest off: tab and button stay hidden.
    Variant::instance()->setWorldVariant(1, 1 << 16);
    hub->OnUpdate(0.1f);
    EXPECT_FALSE(hub->contestButton()->isVisible());
    EXPECT_FALSE(hub->getTagBtn1()->isVisible());
    EXPECT_TRUE(hub->getTagBtn2()->isVisible());
}

TEST_F(LadderPageTest, RecordShowsRankFightsLeftAndCoolDown) {
    hub->ShowMainUI();
    hub->SwithPage(2);
    UI* page = ladder->pageRoot();
    record(0, 10, 0, 3725, 1);
    EXPECT_EQ(text(page, "null1"), "2001");
    EXPECT_EQ(text(page, "null3"), "<C=255,0,0>0");
    EXPECT_EQ(text(page, "null4"), "<C=255,0,0>01:02:05</C>");
    EXPECT_EQ(text(page, "null5"), "7");
    pk::GS2U_LaddersAddFightCountResult bought{};
    pk::OnGS2U_LaddersAddFightCountResult(&bought);
    EXPECT_EQ(text(page, "null3"), "<C=0,255,0>1");
    // The cool-down counts down while the page is shown.
    run(1.5f);
    EXPECT_EQ(text(page, "null4"), "<C=255,0,0>01:02:03</C>");
    pk::GS2U_LaddersClearTimeResult cleared{};
    pk::OnGS2U_LaddersClearTimeResult(&cleared);
    EXPECT_EQ(text(page, "null4"), "<C=0,255,0>00:00:00</C>");
}

TEST_F(LadderPageTest, PricesOfFightsAndOfTheCoolDown) {
    hub->ShowMainUI();
    hub->SwithPage(2);
    const std::pair<int, int> fights[] = {{0, 5}, {12, 150}, {19, 800}, {20, -2}, {-1, -1}};
    for (const auto& [bought, price] : fights) {
        record(10, 0, bought, 0);
        EXPECT_EQ(ladder->GetFightMoney(), price) << bought;
    }
    const std::pair<int, int> waits[] = {{61, 2}, {60, 1}, {0, 0}, {1, 1}};
    for (const auto& [seconds, price] : waits) {
        record(10, 0, 0, seconds);
        EXPECT_EQ(ladder->GetTimeMoney(), price) << seconds;
    }
    record(10, 0, 20, 0);
    clearTips();
    press(ladder->pageRoot()->findUI("button3"), TEventType_TouchBegan);
    EXPECT_EQ(tips(), std::vector<std::string>{"T1787"});
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
}

TEST_F(LadderPageTest, BuyingAFightAsksWithThePriceAndSendsOnYes) {
    connect();
    hub->ShowMainUI();
    hub->SwithPage(2);
    record(10, 10, 12, 0);
    press(ladder->pageRoot()->findUI("button3"), TEventType_TouchBegan);
    EXPECT_EQ(gameuitest::boxText(), "T1752 150");
    gameuitest::answer(enMSG_No);
    EXPECT_TRUE(settledOf(2054).empty());
    press(ladder->pageRoot()->findUI("button3"), TEventType_TouchBegan);
    gameuitest::answer(enMSG_Yes);
    EXPECT_EQ(settledOf(2054, 1).size(), 1u);
}

// A rival's name is plain text in its row.
TEST_F(LadderPageTest, ARivalsNameIsPlainText) {
    const std::string name = "<C=255,0,0>B";
    hub->ShowMainUI();
    hub->SwithPage(2);
    targets({target(2002, 0, name)});
    EXPECT_EQ(text(ladder->pageRoot(), "name1"), StringUtil::escapeRichText(name));
}

// The hero's own chosen name is shown as typed inside the mark of his row.
TEST_F(LadderPageTest, TheHerosOwnNameIsShownAsTypedInsideItsMark) {
    const std::string name = "<C=255,0,0>Ria";
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    hub->ShowMainUI();
    hub->SwithPage(2);
    targets({target(2001, 9, "A"), target(1, 1, name)});
    EXPECT_EQ(text(ladder->pageRoot(), "name2"), "<C=0,255,0>" + StringUtil::escapeRichText(name));
}

TEST_F(LadderPageTest, TheHerosOwnEntryIsDrawnLast) {
    hub->ShowMainUI();
    hub->SwithPage(2);
    targets({target(1, 1, "Hero"), target(2001, 9, "A"), target(2002, 0, "B"), target(2003, 3, "C"),
             target(2004, 7, "D"), target(2005, 2, "E")});
    UI* page = ladder->pageRoot();
    EXPECT_EQ(text(page, "name1"), "B");
    EXPECT_EQ(text(page, "rank1"), "T1809 2001");
    EXPECT_EQ(text(page, "name2"), "E");
    EXPECT_EQ(text(page, "name5"), "A");
    EXPECT_EQ(text(page, "name6"), "<C=0,255,0>Hero");
    EXPECT_EQ(text(page, "rank6"), "<C=0,255,0>T1809 1");
    // Only the others can be challenged.
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(shown(page, "title_huangjintiaozhan" + std::to_string(i))) << i;
    EXPECT_FALSE(shown(page, "title_huangjintiaozhan6"));
    // A list without the hero offers every row.
    targets({target(2001, 9, "A"), target(2002, 0, "B"), target(2003, 3, "C"), target(2004, 7, "D"),
             target(2005, 2, "E"), target(2006, 4, "F")});
    EXPECT_TRUE(shown(page, "title_huangjintiaozhan6"));
}

// The hero's own row shows his live fight points and his companions' summed, whatever their size.
TEST_F(LadderPageTest, TheHerosOwnRowShowsHisLiveFightPointsSummed) {
    hub->ShowMainUI();
    hub->SwithPage(2);
    UI* page = ladder->pageRoot();
    const struct {
        int own, companions;
        const char* shown;
    } cases[] = {
        {1500, 160, "<C=255,0,0>1660</C>"},
        {2147483647, 2147483647, "<C=255,0,0>4294967294</C>"},
        {-2147483647 - 1, -2147483647, "<C=255,0,0>-4294967295</C>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        hero->setnowFightPoint(c.own);
        hero->setzorBattlePoint(c.companions);
        targets({target(2001, 2, "A"), target(1, 3, "Hero")});
        EXPECT_EQ(text(page, "Fight2"), c.shown);
        // Another's row shows what the server sent.
        EXPECT_EQ(text(page, "Fight1"), "<C=255,0,0>0</C>");
    }
}

// Every target's power is drawn with the same alignment, on the first list and after a refresh
// that changes the figures (the own row's figure stays as it was).
TEST_F(LadderPageTest, PowersKeepTheirAlignmentAcrossARefresh) {
    hub->ShowMainUI();
    hub->SwithPage(2);
    UI* page = ladder->pageRoot();
    auto withPower = [](long long id, int rank, int power) {
        pk::TargetLaddersInfo t = target(id, rank);
        t.fightPower = power;
        return t;
    };
    const std::vector<std::vector<pk::TargetLaddersInfo>> lists = {
        {withPower(2001, 2, 3400), withPower(2002, 3, 2400), withPower(1, 1, 0)},
        {withPower(2003, 2, 1780), withPower(2001, 3, 3400), withPower(1, 1, 0)},
    };
    for (size_t n = 0; n < lists.size(); ++n) {
        targets(lists[n]);
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(testing::Message() << "list " << n << " row " << i);
            UI* fight = page->findUI("Fight" + std::to_string(i));
            ASSERT_NE(fight, nullptr);
            ASSERT_NE(fight->getUIText(), nullptr);
            EXPECT_EQ(fight->getUIText()->getTextAlignType(), 1);
        }
    }
}

// Slots the server's list does not reach stay empty: no texts and no challenge button; a
// shorter list after a longer one empties the rows it no longer fills, and a tap there sends
// nothing.
TEST_F(LadderPageTest, EmptySlotsShowNoChallengeButton) {
    connect();
    hub->ShowMainUI();
    hub->SwithPage(2);
    UI* page = ladder->pageRoot();
    targets({});
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(shown(page, "title_huangjintiaozhan" + std::to_string(i))) << i;
    targets({target(2001, 3, "A"), target(2002, 1, "B"), target(2003, 2, "C")});
    targets({target(2001, 3, "A")});
    EXPECT_EQ(text(page, "name1"), "A");
    EXPECT_TRUE(shown(page, "title_huangjintiaozhan1"));
    for (int i = 2; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(shown(page, "title_huangjintiaozhan" + std::to_string(i)));
        EXPECT_EQ(text(page, "name" + std::to_string(i)), "");
        EXPECT_EQ(text(page, "rank" + std::to_string(i)), "");
    }
    record(10, 0, 0, 0);
    press(page->findUI("title_huangjintiaozhan2"), TEventType_TouchBegan);
    EXPECT_EQ(ladder->selectedTarget(), -1);
    EXPECT_TRUE(settledOf(2044).empty());
}

// The hero's own entry draws the hero's figure; a second base info rebuilds the hero while the
// page is open, and the figure then calls the new hero, never the freed one.
TEST_F(LadderPageTest, TheHerosFigureFollowsAHeroRebuiltByASecondBaseInfo) {
    hub->ShowMainUI();
    hub->SwithPage(2);
    targets({target(1, 1, "Hero"), target(2001, 9, "A")});
    std::vector<UIAnimation*> figures;
    std::function<void(eng::Node*)> collect = [&](eng::Node* node) {
        if (auto* figure = dynamic_cast<UIAnimation*>(node); figure && figure->getAnimation())
            figures.push_back(figure);
        for (eng::Node* child : node->getChildren()) collect(child);
    };
    collect(ladder->pageRoot());
    ASSERT_EQ(figures.size(), 2u);
    // Each figure stands in its row's picture, 30 to the right of its origin.
    for (UIAnimation* figure : figures) {
        ASSERT_NE(figure->getParent(), nullptr);
        UI* pic = UI::asUI(figure->getParent());
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->getName().rfind("PlayerPic", 0), 0u);
        EXPECT_EQ(figure->getPosition(), eng::Point(30.f, 0.f));
    }

    CHero* first = hero;
    first->retain();  // kept only to see which hero the figures call
    hero = testsupport::makeTestHero(40);
    registry.AddActor(hero);
    registry.SetHero(hero);
    for (UIAnimation* figure : figures) figure->getAnimation()->MarkBeingCall(eng::Point(5.f, 6.f), 2);
    EXPECT_EQ(hero->getEffectAnchor().x, 5.f);
    EXPECT_EQ(first->getEffectAnchor().x, 0.f);
    first->release();
}

TEST_F(LadderPageTest, RefreshIsLockedForFiveSeconds) {
    connect();
    hub->ShowMainUI();
    hub->SwithPage(2);
    UI* refresh = ladder->pageRoot()->findUI("button8");
    press(refresh, TEventType_TouchBegan);
    run(3.2f);
    clearTips();
    press(refresh, TEventType_TouchBegan);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2437 1"});
    run(2.f);
    press(refresh, TEventType_TouchBegan);
    // The page's opening, the first refresh and the one after the lock.
    EXPECT_EQ(settledOf(2037, 3).size(), 3u);
}

TEST_F(LadderPageTest, InspectingSkipsTheServersStandIns) {
    connect();
    hub->ShowMainUI();
    hub->SwithPage(2);
    targets({target(1500, 1), target(2001, 2), target(2002, 3), target(2003, 4), target(2004, 5),
             target(2005, 6)});
    press(ladder->pageRoot()->findUI("PlayerPic1"));
    press(ladder->pageRoot()->findUI("PlayerPic2"));
    const auto looks = settledOf(1002, 1);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(laddertest::readLE<int64_t>(looks[0].body, 0), 2001);
    EXPECT_EQ(laddertest::readLE<int32_t>(looks[0].body, 8), 1);  // the ladder's own look
}

}  // namespace
