// The intro comic: where pictures enter and stop, the steps of a page, fading, and turning the
// pages with the buttons to the end.
#include "LoginFixture.h"
#include "engine/Director.h"
#include "game/Login/CartoonState.h"

using logintest::LoginTest;

namespace {
class CartoonTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        CartoonState::instance()->LeaveState();
        CartoonState::instance()->EnterState();
    }
    void TearDown() override {
        CartoonState::instance()->LeaveState();
        CartoonState::instance()->ReleaseUI();
        LoginTest::TearDown();
    }
    static CartoonState& comic() { return *CartoonState::instance(); }
    static void run(float seconds, float dt = 0.025f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) comic().OnUpdate(dt);
    }
    // Page 2 up to its fading picture: the opacity it starts from, then one tenth of a second on.
    static void fadeOnTheSecondPage(int& before, int& after) {
        ClickForceButton(nullptr, nullptr);
        run(6.05f);
        run(2.05f);
        ASSERT_EQ(comic().getStep(), 2);
        before = comic().getAlpha();
        comic().OnUpdate(0.1f);
        after = comic().getAlpha();
    }
};
}  // namespace

TEST_F(CartoonTest, FirstPictureEntersFromAboveAndSlidesDownToItsPlace) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float ox = (win.width - 960) / 2, oy = (win.height - 640) / 2;
    CCartoonPart* page1 = CartoonPage(0, nullptr);
    ASSERT_NE(page1, nullptr);
    CCartoonPart& first = page1[0];
    ASSERT_NE(first.m_pUI, nullptr);
    const float h = static_cast<float>(first.m_pUI->getHeight());
    EXPECT_FLOAT_EQ(first.m_Start.x, ox + 50);  // dx counted twice
    EXPECT_FLOAT_EQ(first.m_Start.y, win.height);
    EXPECT_FLOAT_EQ(first.m_End.y, win.height - h - oy - 10);
    EXPECT_FALSE(first.m_pUI->isVisible());
    comic().OnUpdate(0.1f);
    EXPECT_TRUE(first.m_pUI->isVisible());
    EXPECT_FLOAT_EQ(first.m_pUI->getPositionY(), win.height - 20);  // 200 points a second
    run(2.0f);
    EXPECT_FLOAT_EQ(first.m_pUI->getPositionY(), first.m_End.y);
}

TEST_F(CartoonTest, StartAndEndPositionsOfEveryEntry) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height, ox = (W - 960) / 2, oy = (H - 640) / 2;
    struct Case {
        int page, step;
        float sx, sy;  // start
        bool endX;     // which end coordinate counts
        float end;
    };
    // The pictures have no image here, so their size is 0 x 0.
    const Case cases[] = {
        {0, 1, 0, oy + 10, true, ox + 50},       // 4 right
        {0, 2, W, oy + 10, true, W - ox - 60},   // 3 left
        {1, 1, W - ox - 65, 0, false, oy + 15},  // 4 up
        {2, 0, 0, H - oy, true, ox + 50},        // 2 right
        {2, 1, W, H - oy, true, W - ox - 50},    // 1 left
        {1, 2, 100 + ox, 30 + oy, false, 0},     // given place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << "/" << c.step);
        CCartoonPart& part = CartoonPage(c.page, nullptr)[c.step];
        EXPECT_FLOAT_EQ(part.m_Start.x, c.sx);
        EXPECT_FLOAT_EQ(part.m_Start.y, c.sy);
        if (part.m_eEffect == CARTOON_EFFECT_MOVE) {
            EXPECT_FLOAT_EQ(c.endX ? part.m_End.x : part.m_End.y, c.end);
        }
    }
}

TEST_F(CartoonTest, PageBuildsUpThenWaitsForTheButton) {
    run(2.5f);
    EXPECT_EQ(comic().getStep(), 1);
    run(2.5f);
    run(2.5f);
    EXPECT_EQ(comic().getStep(), 3);
    run(30.0f);  // a button step waits for the click, whatever the time
    EXPECT_EQ(comic().getPage(), 0);
    EXPECT_TRUE(comic().getButtons()->isVisible());
    EXPECT_TRUE(comic().getButtons()->findUI("button31")->isVisible());
    EXPECT_FALSE(comic().getButtons()->findUI("button32")->isVisible());
    // The earlier pictures stay up until the page is left.
    EXPECT_TRUE(CartoonPage(0, nullptr)[0].m_pUI->isVisible());
    ClickForceButton(nullptr, nullptr);
    EXPECT_EQ(comic().getPage(), 1);
    EXPECT_FALSE(CartoonPage(0, nullptr)[0].m_pUI->isVisible());
    EXPECT_FALSE(comic().getButtons()->isVisible());
}

TEST_F(CartoonTest, FadedPicturesStayOpaque) {
    int before = 0, after = 0;
    ASSERT_NO_FATAL_FAILURE(fadeOnTheSecondPage(before, after));
    EXPECT_EQ(after, before + 50);  // 500 a second
    run(3.9f);
    EXPECT_EQ(comic().getStep(), 3);
    EXPECT_EQ(CartoonPage(1, nullptr)[2].m_pUI->getColor4B().a, 255);
}

// A comic left and entered again fades its pictures in from nothing, as on the first visit.
TEST_F(CartoonTest, EnteredAgainAPageFadesInFromNothing) {
    run(2.0f);  // the first picture has come in
    CartoonState::instance()->LeaveState();
    CartoonState::instance()->EnterState();
    int before = 0, after = 0;
    ASSERT_NO_FATAL_FAILURE(fadeOnTheSecondPage(before, after));
    EXPECT_EQ(after, before + 50);
}

TEST_F(CartoonTest, LastPageButtonEndsTheComic) {
    for (int i = 0; i < 4; ++i) ClickForceButton(nullptr, nullptr);
    EXPECT_EQ(comic().getPage(), 4);
    run(4.0f);
    comic().OnUpdate(0.025f);
    EXPECT_TRUE(comic().getButtons()->findUI("button32")->isVisible());
    EXPECT_FALSE(comic().getButtons()->findUI("button31")->isVisible());
    ClickForceButton(nullptr, nullptr);
    EXPECT_FALSE(comic().isActive());
    EXPECT_EQ(comic().getPage(), 0);
    EXPECT_FALSE(comic().getBackdrop()->isVisible());
    EXPECT_FALSE(comic().getButtons()->isVisible());
}
