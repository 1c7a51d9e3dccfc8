// The magic-weapon window: the kept weapon state from the detail and experience messages (also
// as they come off the wire), the page switching, the page buttons' level thresholds, the
// opening and closing rules and the limit variable's redraw.
#include <gtest/gtest.h>

#include <cstring>

#include "MagicEnv.h"
#include "game/Actor/HeroHandlers.h"
#include "gameui/GameMainUI.h"
#include "protocol/Dispatch.h"

namespace {

using magictest::card;

class MagicWindow : public magictest::MagicTest {
protected:
    UI* tab(int n) const { return window->getRoot()->findUI("PageButton" + std::to_string(n)); }
};

TEST_F(MagicWindow, DetailKeepsCardsWithTheirCountLoweredAndDropsIdZero) {
    detail(2, 40, {card(301, 0), card(302, 1, 1), card(303, 5), card(0, 7), card(-4, 2)});
    const pk::GS2U_TrumpDetail* info = window->getMagicInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->level, 2);
    EXPECT_EQ(info->exp, 40);
    EXPECT_EQ(info->extraValue, 77);
    ASSERT_EQ(info->cards.size(), 3u);
    EXPECT_EQ(info->cards[1].equipped, 1);
    struct Case {
        int id;
        bool active;
        int progress;
    } cases[] = {{301, true, 0}, {302, true, 0}, {303, true, 4},
                 {0, false, 0},  {-4, false, 0}, {999, false, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(window->isActive(c.id), c.active) << c.id;
        EXPECT_EQ(window->getProgress(c.id), c.progress) << c.id;
    }
    ASSERT_NE(window->getCurMagicWeaponData(), nullptr);
    EXPECT_EQ(window->getCurMagicWeaponData()->name, "Flame Orb");
    // The next detail replaces the cards: one missing from it is gone; a repeated id keeps the later.
    detail(7, 0, {card(302, 3), card(302, 9)});
    EXPECT_FALSE(window->isActive(301));
    EXPECT_EQ(window->getProgress(303), 0);
    EXPECT_EQ(window->getProgress(302), 8);
    EXPECT_EQ(window->getMagicInfo()->cards.size(), 2u);
    // A level without a row leaves no level row.
    EXPECT_EQ(window->getCurMagicWeaponData(), nullptr);
}

TEST_F(MagicWindow, ExperienceBeforeAnyDetailMakesALevelZeroRecordAndDrawsNothing) {
    window->open(-1);
    const std::string before = text(infoPage(), "exp_cost");
    newExp(55);
    ASSERT_NE(window->getMagicInfo(), nullptr);
    EXPECT_EQ(window->getMagicInfo()->level, 0);
    EXPECT_EQ(window->getMagicInfo()->exp, 55);
    EXPECT_EQ(window->getCurMagicWeaponData(), nullptr);
    EXPECT_EQ(text(infoPage(), "exp_cost"), before);
    // After a detail the next experience redraws page 0 and keeps the level row.
    detail(2, 40);
    EXPECT_EQ(text(infoPage(), "exp_cost"), "40/250");
    newExp(120);
    EXPECT_EQ(text(infoPage(), "exp_cost"), "120/250");
    EXPECT_EQ(window->getCurMagicWeaponData()->level, 2);
}

TEST_F(MagicWindow, OpeningKeepsTheLastPageAndAnOpenWindowIgnoresAnotherOpen) {
    ASSERT_NE(window->getRoot(), nullptr);
    EXPECT_FALSE(window->getRoot()->isVisible());
    window->open(-1);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getPage(), 0);
    ASSERT_NE(window->getPageUI(0), nullptr);
    EXPECT_TRUE(window->getPageUI(0)->isVisible());
    EXPECT_EQ(window->getPageUI(0)->getParent(), window->getRoot());
    window->open(2);  // already open: nothing changes
    EXPECT_EQ(window->getPage(), 0);
    window->setPage(2);
    EXPECT_EQ(window->getPage(), 2);
    EXPECT_FALSE(window->getPageUI(0)->isVisible());
    window->close();
    EXPECT_FALSE(window->isOpen());
    window->open(-1);
    EXPECT_EQ(window->getPage(), 2);
    window->close();
    window->open(5);  // out of range: the current page
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getPage(), 2);
    window->close();
    window->open(0);
    EXPECT_EQ(window->getPage(), 0);
    EXPECT_TRUE(window->getPageUI(0)->isVisible());
}

TEST_F(MagicWindow, PageButtonsFollowTheHeroLevelThresholds) {
    struct Case {
        int level;
        bool b1, b2, b3;
    } cases[] = {
        {0, false, false, false}, {1, true, false, false}, {20, true, true, false}, {45, true, true, true}};
    for (const Case& c : cases) {
        m_hero->setLevel(c.level);
        window->open(-1);
        EXPECT_EQ(tab(1)->isVisible(), c.b1) << c.level;
        EXPECT_EQ(tab(2)->isVisible(), c.b2) << c.level;
        EXPECT_EQ(tab(3)->isVisible(), c.b3) << c.level;
        // The current page is shown whatever the buttons.
        EXPECT_TRUE(window->getPageUI(window->getPage())->isVisible()) << c.level;
        window->close();
    }
}

TEST_F(MagicWindow, TabsSwitchOnTouchDownAndTheCloseButtonCloses) {
    window->open(-1);
    EXPECT_EQ(tab(1)->getUIEvent(TEventType_TouchEnded)->fun, nullptr);
    fire(tab(3), TEventType_TouchBegan);
    EXPECT_EQ(window->getPage(), 2);
    EXPECT_TRUE(tab(3)->isDown());
    EXPECT_FALSE(tab(1)->isDown());
    // The tips close on a page switch; tapping the page shown changes nothing.
    CMagicTipsUI::object().open(CMagicCardConfig::instance()->getDataByID(301), false);
    ASSERT_TRUE(CMagicTipsUI::object().isOpen());
    fire(tab(3), TEventType_TouchBegan);
    EXPECT_TRUE(CMagicTipsUI::object().isOpen());
    fire(tab(1), TEventType_TouchBegan);
    EXPECT_EQ(window->getPage(), 0);
    EXPECT_FALSE(CMagicTipsUI::object().isOpen());
    CMagicTipsUI::object().open(CMagicCardConfig::instance()->getDataByID(301), false);
    UI* close = window->getRoot()->findUI("CloseButton1");
    EXPECT_EQ(close->getTag(), 104);
    tap(close);
    EXPECT_FALSE(window->isOpen());
    EXPECT_FALSE(CMagicTipsUI::object().isOpen());
}

TEST_F(MagicWindow, MenuEntry20OpensTheWindowOnTheLastPage) {
    window->setPage(2);
    gMainUI.OnBtnMenuButton(20);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getPage(), 2);
    window->close();
    // Another entry does not open it.
    gMainUI.OnBtnMenuButton(47);
    EXPECT_FALSE(window->isOpen());
}

TEST_F(MagicWindow, UnInitForgetsTheStateAndTheNextAccessBuildsAgain) {
    detail(2, 40, {card(301, 3)});
    window->open(-1);
    window->setPage(1);
    window->unInit();
    EXPECT_EQ(window->getMagicInfo(), nullptr);
    EXPECT_EQ(window->getCurMagicWeaponData(), nullptr);
    EXPECT_FALSE(window->isActive(301));
    EXPECT_EQ(window->getRoot(), nullptr);
    EXPECT_EQ(window->getPage(), 0);
    EXPECT_FALSE(window->isOpen());
    CMagicSystemUI* again = CMagicSystemUI::instance();
    EXPECT_NE(again->getRoot(), nullptr);
    EXPECT_NE(again->getPageUI(0), nullptr);
}

TEST_F(MagicWindow, MessagesBeforeTheWindowIsBuiltAreKept) {
    window->unInit();
    detail(3, 90, {card(301, 2)});
    // The message did not build the window; the state waits for it.
    EXPECT_EQ(CMagicSystemUI::object().getRoot(), nullptr);
    EXPECT_EQ(CMagicSystemUI::object().getProgress(301), 1);
    CMagicSystemUI::instance()->open(-1);
    EXPECT_EQ(text(infoPage(), "exp_cost"), "90/400");
}

TEST_F(MagicWindow, TheLimitVariableRedrawsTheBaseInfoPage) {
    // The built window hears the hero's variable event.
    detail(2, 40);
    window->open(-1);
    pk::GS2U_VariantDataSet set;
    set.kind = 1;
    set.variants = {pk::VariantData{32, 15}};
    pk::OnGS2U_VariantDataSet(&set);
    // Variable 32 alone does not redraw.
    EXPECT_EQ(text(infoPage(), "magic_exp"), "0/0");
    set.variants = {pk::VariantData{33, 500}};
    pk::OnGS2U_VariantDataSet(&set);
    EXPECT_EQ(text(infoPage(), "magic_exp"), "15/500");
}

TEST_F(MagicWindow, WireMessagesReachTheWindow) {
    // 1092: int64, int8 level, int32 exp, a 16-bit count of (int32 id, int8 worn, int16 count).
    std::string body;
    auto put = [&body](long long v, size_t n) {
        for (size_t i = 0; i < n; ++i) body.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    put(5, 8);
    put(3, 1);
    put(70, 4);
    put(2, 2);
    put(301, 4);
    put(1, 1);
    put(5, 2);
    put(302, 4);
    put(0, 1);
    put(-1, 2);
    DoMessage_player(pk::GS2U_TrumpDetail::kId, body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(window->getMagicInfo()->level, 3);
    EXPECT_EQ(window->getProgress(301), 4);
    // A negative count is kept as it is.
    EXPECT_EQ(window->getProgress(302), -1);
    // A cut-off detail changes nothing.
    const std::string cut = body.substr(0, body.size() - 3);
    DoMessage_player(pk::GS2U_TrumpDetail::kId, cut.data(), static_cast<int>(cut.size()));
    EXPECT_EQ(window->getProgress(301), 4);
    const char exp[2] = {'\x10', '\x27'};
    DoMessage_player(pk::GS2U_TrumpNewExp::kId, exp, 2);
    EXPECT_EQ(window->getMagicInfo()->exp, 10000);
    // The experience is unsigned on the wire: 40000 stays 40000.
    const char high[2] = {'\x40', '\x9C'};
    DoMessage_player(pk::GS2U_TrumpNewExp::kId, high, 2);
    EXPECT_EQ(window->getMagicInfo()->exp, 40000);
}

}  // namespace
