// The system message strip's queue and scroll timing, and the gain notices' column.

#include <string>
#include <vector>

#include "UITestEnv.h"
#include "game/Actor/HeroEvents.h"
#include "game/Item/ItemEvents.h"
#include "gameui/ItemGetUI.h"
#include "gameui/SystemMessageUI.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

using namespace uitest;

class StripTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        strip = CSystemMessageUI::instance();
        ASSERT_TRUE(strip->isInit());
    }
    void TearDown() override {
        CSystemMessageUI::release();
        UITest::TearDown();
    }
    // Frames of dt with the wall clock moving along; returns the frames until no line scrolls.
    int scrollOut(float dt) {
        int n = 0;
        while (strip->getCurLine() && n < 100000) {
            m_wall += dt;
            strip->update(dt);
            ++n;
        }
        return n;
    }
    CSystemMessageUI* strip = nullptr;
};

TEST_F(StripTest, FirstMessageShowsAtOnceAndEmptyTextsAreIgnored) {
    strip->addSysMsg("");
    EXPECT_EQ(strip->queued(), 0u);
    strip->update(0.1f);
    EXPECT_EQ(strip->getCurLine(), nullptr);
    EXPECT_FALSE(strip->getRoot()->isVisible());

    strip->addSysMsg("hello");
    strip->update(0.1f);
    ASSERT_NE(strip->getCurLine(), nullptr);
    EXPECT_TRUE(strip->getRoot()->isVisible());
    EXPECT_EQ(strip->queued(), 0u);
    UI* window = strip->getRoot()->findUI("Text");
    EXPECT_FLOAT_EQ(strip->getCurLine()->getPositionX(), window->getWidth() + 20.f);
}

TEST_F(StripTest, AFloodOfLinesWaitsWholeInArrivalOrder) {
    for (int i = 0; i < 1000; ++i) strip->addSysMsg("line " + std::to_string(i));
    ASSERT_EQ(strip->queued(), 1000u);
    EXPECT_EQ(strip->queuedLines().front(), "line 0");
    EXPECT_EQ(strip->queuedLines().back(), "line 999");
}

// One line past the bound: the oldest waiting line goes, the order of the rest stays.
TEST_F(StripTest, OneLinePastTheBoundDropsTheOldestWaitingLine) {
    ASSERT_EQ(CSystemMessageUI::kMaxQueued, 1000u);
    for (int i = 0; i < 1001; ++i) strip->addSysMsg("line " + std::to_string(i));
    ASSERT_EQ(strip->queued(), 1000u);
    EXPECT_EQ(strip->queuedLines().front(), "line 1");
    EXPECT_EQ(strip->queuedLines().back(), "line 1000");
}

TEST_F(StripTest, LineScrollsAtFiftyPointsASecondUntilItsEndPassesTheLeftEdge) {
    const float dt = 0.1f;
    // Widths come from the font; the second line is given one wider than the window.
    for (int lineWidth : {-1, 600}) {
        const std::string text(lineWidth < 0 ? 5 : 200, 'w');
        CSystemMessageUI::release();
        strip = CSystemMessageUI::instance();
        strip->addSysMsg(text);
        strip->update(dt);
        UI* line = strip->getCurLine();
        ASSERT_NE(line, nullptr);
        const int width = strip->getRoot()->findUI("Text")->getWidth();
        if (lineWidth > 0) line->setSize(lineWidth, 20);
        const float travel = static_cast<float>(width + line->getWidth());
        const int frames = scrollOut(dt);
        // Moves dt * 50 a frame and leaves on the frame after it passes.
        EXPECT_NEAR(frames, travel / (50.f * dt) + 1, 1.5) << lineWidth;
        EXPECT_FALSE(strip->getRoot()->isVisible());
    }
}

TEST_F(StripTest, NextLineStartsThreeWholeSecondsAfterTheLastLeft) {
    m_wall = 2000.5;
    strip->addSysMsg("first");
    strip->addSysMsg("second");
    strip->update(0.1f);
    ASSERT_NE(strip->getCurLine(), nullptr);
    EXPECT_EQ(strip->queued(), 1u);
    // Let the first line leave exactly at a whole second.
    while (strip->getCurLine()) {
        strip->update(0.5f);
    }
    const double left = m_wall;  // end time: floor of this
    struct Case {
        double after;
        bool started;
    } cases[] = {{0.4, false}, {1.4, false}, {2.4, false}, {3.0, true}};
    for (const Case& c : cases) {
        m_wall = left + c.after;
        strip->update(0.f);
        EXPECT_EQ(strip->getCurLine() != nullptr, c.started) << c.after;
    }
    EXPECT_EQ(strip->queued(), 0u);
}

TEST_F(StripTest, UnInitForgetsTheQueue) {
    strip->addSysMsg("a");
    strip->addSysMsg("b");
    CSystemMessageUI::release();
    EXPECT_FALSE(CSystemMessageUI::instance()->isInit() && CSystemMessageUI::instance()->queued() != 0);
    EXPECT_EQ(CSystemMessageUI::instance()->queued(), 0u);
}

class NoticeTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        notices = CItemGetUI::instance();
        ASSERT_TRUE(notices->isInit());
    }
    void TearDown() override {
        CItemGetUI::release();
        UITest::TearDown();
    }
    void frames(float seconds, float dt = 0.02f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            m_wall += dt;
            notices->update(dt);
        }
    }
    std::vector<int> states() const {
        std::vector<int> out;
        for (const ItemMoveData& d : notices->notices()) out.push_back(d.m_eState);
        return out;
    }
    float y(size_t i) const {
        auto it = notices->notices().begin();
        std::advance(it, i);
        return it->m_pUI->getPositionY();
    }
    CItemGetUI* notices = nullptr;
};

TEST_F(NoticeTest, OneGainRisesRestsAndLeavesAfterThreeSeconds) {
    notices->addExpAndMoney(577, 250, 577);
    ASSERT_EQ(states(), (std::vector<int>{0}));
    EXPECT_FLOAT_EQ(y(0), -20.f);
    EXPECT_FALSE(notices->notices().front().m_pUI->isVisible());
    frames(0.4f);
    EXPECT_EQ(states(), (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(y(0), 5.f);
    EXPECT_TRUE(notices->notices().front().m_pUI->isVisible());
    frames(2.4f);  // 2.8 s since it was added
    EXPECT_EQ(states(), (std::vector<int>{2}));
    frames(0.3f);  // 3.1 s: pushed on to the second slot
    EXPECT_EQ(states(), (std::vector<int>{3}));
    EXPECT_GT(y(0), 5.f);
    // With no further gains the push holds, so it goes on through the top without resting.
    frames(0.3f);
    EXPECT_EQ(states(), (std::vector<int>{5}));
    frames(0.4f);
    EXPECT_TRUE(notices->notices().empty());
}

TEST_F(NoticeTest, ThreeGainsPlayAsAConveyor) {
    notices->addExpAndMoney(573, 10, 0);
    notices->addExpAndMoney(574, 20, 1);
    notices->addExpAndMoney(581, 30, 581);
    ASSERT_EQ(notices->notices().size(), 3u);
    std::vector<UI*> widgets;
    for (const ItemMoveData& d : notices->notices()) widgets.push_back(d.m_pUI);
    frames(0.4f);
    EXPECT_EQ(states(), (std::vector<int>{3, 1, 0}));
    frames(0.4f);
    EXPECT_EQ(states(), (std::vector<int>{5, 3, 1}));
    frames(0.4f);
    // The first left at the top; the other two rest in their slots.
    EXPECT_EQ(states(), (std::vector<int>{4, 2}));
    EXPECT_EQ(notices->notices().front().m_pUI, widgets[1]);
}

TEST_F(NoticeTest, TextsByKindAndNothingForLossesOrUnknownItems) {
    struct Case {
        int kind, amount, sub;
        bool added;
        std::string prefix;
    } cases[] = {
        {573, 5, 0, true, "<O=18>"},  {576, 5, 2, true, "<O=18>"}, {577, 5, 577, true, "<O=4>"},
        {578, 5, 578, true, "<O=4>"}, {573, 0, 0, false, ""},      {577, -9, 577, false, ""},
    };
    for (const Case& c : cases) {
        size_t before = notices->notices().size();
        notices->addExpAndMoney(c.kind, c.amount, c.sub);
        ASSERT_EQ(notices->notices().size(), before + (c.added ? 1 : 0)) << c.kind << " " << c.amount;
        if (!c.added) continue;
        UI* label = notices->notices().back().m_pUI->findUI("null2");
        EXPECT_EQ(label->getText().rfind(c.prefix, 0), 0u) << label->getText();
        EXPECT_NE(label->getText().find("+5</O>"), std::string::npos) << label->getText();
        UI* icon = notices->notices().back().m_pUI->findUI("null1")->findUI("ItemIcon");
        ASSERT_NE(icon, nullptr);
    }
    size_t before = notices->notices().size();
    notices->addItem(-12345, 1);
    EXPECT_EQ(notices->notices().size(), before);
}

// The column hears the hero's gains once the game's wiring has the panels join their events, once
// however often the wiring runs (a second scene), and no more after they leave; the bag's gains
// reach it for the whole run.
TEST_F(NoticeTest, TheHerosGainsReachTheColumnOnceWhileItListens) {
    worldlife::listening().clear();  // as before the wiring
    heroEvents().gained.emit(577, 250, 577);
    EXPECT_TRUE(notices->notices().empty());
    worldlife::listen();
    worldlife::listen();
    heroEvents().gained.emit(577, 250, 577);
    ASSERT_EQ(notices->notices().size(), 1u);
    EXPECT_NE(notices->notices().back().m_pUI->findUI("null2")->getText().find("+250</O>"),
              std::string::npos);
    heroEvents().gained.emit(573, 9, 0);
    EXPECT_EQ(notices->notices().size(), 2u);
    worldlife::listening().clear();
    heroEvents().gained.emit(577, 250, 577);
    EXPECT_EQ(notices->notices().size(), 2u);
    EXPECT_EQ(itemEvents().gained.listeners(), 1u);  // the bag's notices stay connected
}

TEST_F(NoticeTest, FullColumnDropsTheNewestWaitingNotice) {
    for (int i = 1; i <= 125; ++i) notices->addExpAndMoney(577, i, 577);
    EXPECT_EQ(notices->notices().size(), CItemGetUI::kMaxNotices + 1);
    // The oldest ones are kept, the last added is there.
    EXPECT_NE(notices->notices().front().m_pUI->findUI("null2")->getText().find("+1<"), std::string::npos);
    EXPECT_NE(notices->notices().back().m_pUI->findUI("null2")->getText().find("+125<"), std::string::npos);
}

TEST_F(NoticeTest, HandleStateMovesTheColumn) {
    struct Case {
        int state;
        float x, y;
    } cases[] = {{1, 200, 140}, {5, 200, 140}, {0, 140, 100}};
    for (const Case& c : cases) {
        notices->ChangeHandleState(static_cast<int8_t>(c.state));
        EXPECT_FLOAT_EQ(notices->getRoot()->getPositionX(), c.x) << c.state;
        EXPECT_FLOAT_EQ(notices->getRoot()->getPositionY(), c.y) << c.state;
    }
}

}  // namespace
