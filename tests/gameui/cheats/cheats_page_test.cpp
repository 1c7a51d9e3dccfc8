// The skill-book page: the state answer, the kinds' books and costs, the meridian levels with
// their lit points, lines and arrows, the requests and the server's results.
#include <cstdio>

#include "CheatsEnv.h"
#include "UI/UI/UILine.h"
#include "UI/UI/UIText.h"
#include "engine/FileUtils.h"
#include "gameui/VIPZORUI/VIPZORUI.h"

using namespace cheatstest;

namespace {

class CheatsPage : public CheatsTest {};

// The count label the page puts on a material icon (beside its quality frame).
std::string countOf(UI* icon) {
    if (!icon) return "<none>";
    for (eng::Node* n : icon->getChildren())
        if (auto* t = dynamic_cast<UIText*>(n)) return t->getText();
    return "<none>";
}

TEST_F(CheatsPage, PageLoadsHiddenAndShowsWhenTheStateArrives) {
    ASSERT_NE(page->getRoot(), nullptr);
    EXPECT_FALSE(page->getRoot()->isVisible());
    for (const char* name : {"button_31", "button_32", "button_33", "button_34"})
        EXPECT_FALSE(shown(name)) << name;
    // Asking hides nothing and shows nothing: the answer does.
    connect();
    page->sendMessageToGetCheatsInfo(true);
    bool asked = false;
    for (const auto& f : frames(1)) asked = asked || f.id == 1575;
    EXPECT_TRUE(asked);
    EXPECT_FALSE(page->getRoot()->isVisible());
    state({{102, 1010}}, 777);
    EXPECT_TRUE(page->getRoot()->isVisible());
    page->sendMessageToGetCheatsInfo(false);
    EXPECT_FALSE(page->getRoot()->isVisible());
}

TEST_F(CheatsPage, LearnedBookShowsItsLevelUpgradeAndMaterials) {
    bag({bagItem(1, 7001, 3, 0), bagItem(2, 7002, 2, 1)});
    state({{101, 0}}, 55);
    EXPECT_EQ(page->getNowSelectCheatsType(), CheatsType_0);
    EXPECT_EQ(page->getNowSelectCheatsId(), 101);
    EXPECT_EQ(text("skillnumber"), "1/3");
    EXPECT_EQ(text("skillname"), "Iron Book");
    EXPECT_TRUE(shown("button_31"));
    EXPECT_FALSE(shown("button_32"));
    EXPECT_FALSE(shown("null1"));
    // The costs are those of level 2 (num 6): 3 and 2 in red, 5 of 6 in red.
    UI* first = w("GridBase1")->findUI("item");
    UI* second = w("GridBase2")->findUI("item");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(countOf(first), "<C=255,0,0>3</C>");
    EXPECT_EQ(countOf(second), "<C=255,0,0>2</C>");
    EXPECT_EQ(text("number"), "<C=255,0,0>5/6</C>");
    EXPECT_TRUE(shown("number"));
    EXPECT_EQ(reinterpret_cast<intptr_t>(w("GridBase1")->getUserData()), 7001);
    EXPECT_EQ(text("zhandouli"), "55");
}

TEST_F(CheatsPage, KindsWithoutBooksAndTopLevels) {
    bag({bagItem(1, 7001, 3, 0), bagItem(2, 7002, 2, 1)});
    // Kind 1 unlearned shows its first level at 0 of the top with the learn button only.
    state({{101, 0}});
    press(w("skillbook21"));
    EXPECT_EQ(page->getNowSelectCheatsType(), CheatsType_1);
    EXPECT_EQ(text("skillnumber"), "0/1");
    EXPECT_TRUE(shown("button_32"));
    EXPECT_FALSE(shown("button_31"));
    // A kind without any book row: text 3123 and the page keeps its content.
    takeTips();
    press(w("skillbook31"));
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"T3123"}));
    EXPECT_EQ(text("skillnumber"), "0/1");
    // A learned top level hides both buttons and the costs, shows "null1".
    state({{103, 0}});
    EXPECT_EQ(text("skillnumber"), "3/3");
    for (const char* name : {"button_31", "button_32", "number", "GridBase1", "GridBase2", "number111"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(shown("null1"));
}

TEST_F(CheatsPage, MaterialCountsColourAgainstTheNeed) {
    // Level 1 needs 4 when unlearned: 3 red, 2 red, 5/4 green.
    bag({bagItem(1, 7001, 3, 0), bagItem(2, 7002, 2, 1)});
    state({});
    EXPECT_EQ(text("skillnumber"), "0/3");
    UI* first = w("GridBase1")->findUI("item");
    EXPECT_EQ(countOf(first), "<C=255,0,0>3</C>");
    EXPECT_EQ(text("number"), "<C=0,255,0>5/4</C>");
}

TEST_F(CheatsPage, LevelsLightTheOpenedPointsAndPageWithTheArrows) {
    // Seat 3 of level 2 opened.
    state({{102, 1010}});
    EXPECT_EQ(page->getNowSelectJMId(), 1010);
    EXPECT_EQ(page->getNowJMLevel(), 2);
    EXPECT_EQ(lit(), "1110000");
    EXPECT_EQ(page->getLineCount(), 2u);
    EXPECT_TRUE(page->getArrowLeft()->isVisible());
    EXPECT_FALSE(page->getArrowRight()->isVisible());
    EXPECT_TRUE(shown("button_34"));
    EXPECT_FALSE(shown("button_33"));
    // The next point (1011, 1100 experience) is beyond the hero's 0: red.
    EXPECT_EQ(text("exercise"), "<C=255,0,0>1100</C>");
    // The book of level 2 meets the need of 2: green.
    EXPECT_EQ(text("null13"), "<C=0,255,0>2</C>");
    ASSERT_NE(page->getJMContainer(), nullptr);
    ASSERT_EQ(page->getJMContainer()->getChildrenCount(), 1u);

    press(page->getArrowLeft());
    EXPECT_EQ(page->getNowJMLevel(), 1);
    EXPECT_EQ(lit(), "1111111");
    EXPECT_EQ(page->getLineCount(), 6u);
    EXPECT_FALSE(page->getArrowLeft()->isVisible());
    EXPECT_TRUE(page->getArrowRight()->isVisible());
    EXPECT_TRUE(shown("null2"));
    EXPECT_FALSE(shown("button_33"));
    EXPECT_FALSE(shown("button_34"));
    EXPECT_EQ(text("exercise"), "");
    // Lines join neighbouring seats, centre to centre.
    const UILine* line = page->getLine(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getId(), 0);
    EXPECT_EQ(line->getColor(), LINECOLOR_YELLOW);
    EXPECT_GT(line->getLength(), 0.f);

    press(page->getArrowRight());
    EXPECT_EQ(page->getNowSelectJMId(), 1010);
    EXPECT_EQ(lit(), "1110000");
    EXPECT_EQ(page->getLineCount(), 2u);
    EXPECT_TRUE(shown("button_34"));
}

TEST_F(CheatsPage, KindWithoutPointsAndCompleteChain) {
    hero->setExperience(150);
    state({{101, 0}});
    EXPECT_EQ(lit(), "0000000");
    EXPECT_EQ(page->getLineCount(), 0u);
    EXPECT_FALSE(page->getArrowLeft()->isVisible());
    EXPECT_FALSE(page->getArrowRight()->isVisible());
    EXPECT_TRUE(shown("button_33"));
    EXPECT_FALSE(shown("button_34"));
    // The first point costs 100 of the hero's 150.
    EXPECT_EQ(text("exercise"), "<C=0,255,0>100</C>");
    // With the first point opened the costs are the second's.
    state({{101, 1001}});
    EXPECT_EQ(text("exercise"), "<C=255,0,0>200</C>");
    // The last point opened: no open button, "null2" shows.
    state({{103, 1014}});
    EXPECT_FALSE(shown("button_33"));
    EXPECT_FALSE(shown("button_34"));
    EXPECT_TRUE(shown("null2"));
    EXPECT_EQ(lit(), "1111111");
}

TEST_F(CheatsPage, AttributesSumTheOpenedPointsOfEveryKind) {
    // Kind 0 has point 1010 (hp 10, atk 1); kind 1's entry names no point row.
    state({{102, 1010}, {201, 99}}, 4321);
    EXPECT_EQ(text("null4"), "10");
    EXPECT_EQ(text("null6"), "1");
    EXPECT_EQ(text("null5"), "0");
    EXPECT_EQ(text("zhandouli"), "4321");
    // An entry whose book is unknown is skipped whole.
    state({{999, 1005}});
    EXPECT_EQ(text("null4"), "0");
    EXPECT_EQ(page->getNowCheatsTypeOpenJMId(CheatsType_0), 0);
}

TEST_F(CheatsPage, RequestsAskForTheNextStepOrRefuseAtTheTop) {
    connect();
    struct Case {
        std::vector<std::pair<int, int>> state;
        const char* button;
        std::vector<int32_t> sent;  // empty: nothing sent
        const char* tip;
    };
    const Case cases[] = {
        {{{101, 1003}}, "button_31", {1, 102}, nullptr},   // upgrade
        {{}, "button_32", {1, 101}, nullptr},              // learn the first level
        {{{103, 0}}, "button_31", {}, "T3131"},            // top level
        {{{101, 0}}, "button_33", {2, 1001}, nullptr},     // first point
        {{{101, 1007}}, "button_34", {2, 1008}, nullptr},  // next point, across levels
        {{{103, 1014}}, "button_34", {}, "T3132"},         // after the last point
    };
    size_t expected = 0;
    for (const Case& c : cases) {
        state(c.state);
        takeTips();
        press(w(c.button));
        if (!c.sent.empty()) ++expected;
        const auto got = requests(expected);
        ASSERT_EQ(got.size(), expected) << c.button;
        if (!c.sent.empty()) {
            EXPECT_EQ(got.back(), c.sent) << c.button;
        }
        const auto tips = takeTips();
        if (c.tip) {
            EXPECT_EQ(tips, (std::vector<std::string>{c.tip})) << c.button;
        }
    }
}

TEST_F(CheatsPage, ResultsRefreshTheSelectedKind) {
    state({{101, 0}, {201, 0}});
    // A refusal shows text 3124 + code and changes nothing.
    result(1, 102, 3);
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"T3127"}));
    EXPECT_EQ(page->getNowCheatsTypeLearnedCheatsId(CheatsType_0), 101);
    // A book result stores the level and redraws the kind selected now.
    press(w("skillbook21"));
    result(1, 102, 0, 999);
    EXPECT_EQ(page->getNowCheatsTypeLearnedCheatsId(CheatsType_0), 102);
    EXPECT_EQ(page->getNowSelectCheatsType(), CheatsType_1);
    EXPECT_EQ(text("skillname"), "Wind Book");
    EXPECT_EQ(page->getFightPointShow(), 0);  // a book result's fight point is not used
    // A point result opens the point, takes the fight point and lights it.
    press(w("skillbook11"));
    result(2, 1002, 0, 640);
    EXPECT_EQ(page->getNowCheatsTypeOpenJMId(CheatsType_0), 1002);
    EXPECT_EQ(page->getFightPointShow(), 640);
    EXPECT_EQ(text("zhandouli"), "640");
    EXPECT_EQ(lit(), "1100000");
    EXPECT_EQ(text("null4"), "2");
    // The opening animation sits on seat 2.
    ASSERT_NE(page->getJMOperate()->getAnim(), nullptr);
    EXPECT_EQ(page->getJMOperate()->getAnimSeat(), 2);
}

TEST_F(CheatsPage, AnimationClockRemovesThePointAnimation) {
    state({{101, 1001}});
    page->PlayAnimation(1001);
    ASSERT_NE(page->getJMOperate()->getAnim(), nullptr);
    page->setAnimationTime(0.5f);
    page->Update(0.3f);
    EXPECT_NE(page->getJMOperate()->getAnim(), nullptr);
    EXPECT_FLOAT_EQ(page->getElapsedTime(), 0.3f);
    page->Update(0.3f);
    EXPECT_EQ(page->getJMOperate()->getAnim(), nullptr);
    EXPECT_EQ(page->getAnimationTime(), 0.f);
    EXPECT_EQ(page->getElapsedTime(), 0.f);
    // Without an animation the clock stands still.
    page->Update(1.f);
    EXPECT_EQ(page->getElapsedTime(), 0.f);
}

TEST_F(CheatsPage, PointTipsNameTheGainedAttribute) {
    state({{102, 1010}});
    // Level 2: seat 1 is point 1008 (tenacity shown 7).
    press(page->getJMOperate()->getPoint(1));
    UI* tips = UIManager::Instance()->findUI("PlayerSkillMJ_tips.ui");
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->findUI("name")->getText(), "P1008");
    EXPECT_EQ(tips->findUI("null2")->getText(), "T1522");
    EXPECT_EQ(tips->findUI("null3")->getText(), "<C=0,255,0>+7</C>");
    // Level 1, seat 2: point 1002 (hp shown 5).
    press(page->getArrowLeft());
    press(page->getJMOperate()->getPoint(2));
    EXPECT_EQ(tips->findUI("name")->getText(), "P1002");
    EXPECT_EQ(tips->findUI("null2")->getText(), "T1508");
    EXPECT_EQ(tips->findUI("null3")->getText(), "<C=0,255,0>+5</C>");
    // Choosing a kind closes the tips.
    press(w("skillbook11"));
    EXPECT_FALSE(tips->isVisible());
}

TEST_F(CheatsPage, UnInitForgetsEverythingAndTheNextAccessRebuilds) {
    state({{102, 1010}}, 10);
    page->UnInit();
    EXPECT_FALSE(page->isInit());
    EXPECT_EQ(page->getRoot(), nullptr);
    EXPECT_EQ(page->getLineCount(), 0u);
    EXPECT_EQ(page->getNowSelectJMId(), 0);
    EXPECT_EQ(page->getNowCheatsTypeLearnedCheatsId(CheatsType_0), 0);
    EXPECT_EQ(page->getJMOperate(), nullptr);
    EXPECT_TRUE(CCheatsUI::instance()->isInit());
    EXPECT_NE(page->getRoot(), nullptr);
}

}  // namespace

namespace {

// The page's material cells open the shared reward tooltip.
TEST_F(CheatsPage, MaterialCellsOpenTheRewardTooltip) {
    for (const char* name : {"GridBase1", "GridBase2"}) {
        UI* cell = w(name);
        ASSERT_NE(cell, nullptr) << name;
        const EventFunData* tap = cell->getUIEvent(TEventType_TouchEnded);
        ASSERT_NE(tap, nullptr) << name;
        EXPECT_EQ(tap->fun, &OnBtnSlelectItem) << name;
    }
}

// A missing layout is looked for again on every try: once it is there, the next try builds.
TEST_F(CheatsPage, AMissingLayoutIsLookedForOnEveryTry) {
    page->UnInit();
    const std::string layout = m_dir.file("UI/PlayerSkillMJ.ui");
    const std::string aside = layout + ".aside";
    ASSERT_EQ(std::rename(layout.c_str(), aside.c_str()), 0);
    eng::FileUtils::noteFileWritten(layout);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(CCheatsUI::instance()->getRoot(), nullptr) << i;
    ASSERT_EQ(std::rename(aside.c_str(), layout.c_str()), 0);
    eng::FileUtils::noteFileWritten(layout);
    EXPECT_NE(CCheatsUI::instance()->getRoot(), nullptr);
}

}  // namespace
