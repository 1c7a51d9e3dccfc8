// The direction pad: which touches it takes, the directions a drag gives, the knob's travel
// and the release.

#include <cmath>
#include <vector>

#include "UITestEnv.h"
#include "common/GameScene.h"
#include "common/RunState.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "gameui/DirectHandleUI.h"

namespace {

using namespace uitest;

// The pad takes its hooks as plain function pointers, which cannot capture a fixture, so the
// commands it pushes are collected in this static list. It outlives a single test, and SetUp has
// to clear it.
std::vector<int>& pushed() {
    static std::vector<int> list;
    return list;
}
// Answer of the sit-state hook. It stays 0 through these tests; a case that changes it relies on
// SetUp to put it back.
int g_sit = 0;
int sitState() {
    return g_sit;
}
void pushDirection(eDirection d) {
    pushed().push_back(static_cast<int>(d));
}

class PadTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        pushed().clear();
        g_sit = 0;
        CDirectHandleUI::setHeroSitStateFn(&sitState);
        CDirectHandleUI::setPushHeroDirectionFn(&pushDirection);
        pad = CDirectHandleUI::instance();
        ASSERT_TRUE(pad->isInit());
        pad->ChangeHandleState(1);
        // Put the pad centre on the middle of its capture square, as the game's layout does.
        UI* root = pad->getRoot();
        // The centre is given in the root's own coordinates, so it is converted to world space
        // first and the root is then shifted by the difference. A centre found at (100, 120) would
        // move the root by (+40, +20) and land on (140, 140).
        eng::Point c = root->convertToWorldSpace(pad->getCentre());
        root->setPosition(root->getPositionX() + 140.f - c.x, root->getPositionY() + 140.f - c.y, false);
    }
    // The hooks are static and survive the pad's release, so they are reset here; otherwise the
    // next pad created would still call into this file.
    void TearDown() override {
        CDirectHandleUI::release();
        CDirectHandleUI::setHeroSitStateFn(nullptr);
        CDirectHandleUI::setPushHeroDirectionFn(nullptr);
        UITest::TearDown();
    }
    // A touch at GL coordinates (origin lower left).
    eng::Touch* at(float x, float y, int id = 1) {
        // Touches carry view coordinates with y growing downward, hence the flip. The one touch
        // member is overwritten by each call, so a returned pointer describes only the latest
        // position.
        touch.setTouchInfo(id, x, kWinH - y);
        return &touch;
    }
    // A touch at an offset from the pad centre, in GL points.
    eng::Touch* fromCentre(float dx, float dy, int id = 1) {
        eng::Point c = pad->getRoot()->convertToWorldSpace(pad->getCentre());
        return at(c.x + dx, c.y + dy, id);
    }
    CDirectHandleUI* pad = nullptr;
    eng::Touch touch;
};

// The square runs from 90 to 190 on both axes with its edges excluded: 91 and 189 are inside, 90
// and 190 are not. No touch is ended between the cases, so the second is taken while the first is
// still held.
TEST_F(PadTest, TakesOnlyTouchesStrictlyInsideItsSquare) {
    struct Case {
        float x, y;
        bool taken;
    } cases[] = {
        {140, 140, true}, {91, 189, true},   {90, 140, false},  {190, 140, false},
        {140, 90, false}, {140, 190, false}, {300, 140, false}, {140, 20, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pad->onTouchBegin(at(c.x, c.y, 7)), c.taken) << c.x << "," << c.y;
        if (c.taken) {
            EXPECT_EQ(pad->getTouchId(), 7);
        }
    }
}

TEST_F(PadTest, LeavesTouchesOnWidgetsAndIsOffOutsidePadMode) {
    UI* root = widget("cover", 0, 0, 400, 400);
    root->addChild(widget("button", 100, 100, 80, 80));
    manager().addUI(root, false);
    ASSERT_NE(manager().getTouchUI(at(140, 140)), nullptr);
    EXPECT_FALSE(pad->onTouchBegin(at(140, 140)));
    EXPECT_FALSE(pad->onTouchMoved(at(140, 140)));
    // With the cover hidden no widget claims the point any more, so the refusal that follows comes
    // from handle state 0 alone.
    root->setVisible(false);
    pad->ChangeHandleState(0);
    EXPECT_FALSE(pad->onTouchBegin(at(140, 140)));
    pad->ChangeHandleState(1);
    EXPECT_TRUE(pad->onTouchBegin(at(140, 140)));
}

// Directions are bit sums: 1 left, 2 right, 4 up, 8 down, so up-right is 6 and down-left is 9. The
// drag (10, -100) has a unit y of about -0.995, steep enough to count as straight down despite its
// x part.
TEST_F(PadTest, DragGivesEightDirectionsAndOneCommandPerSector) {
    ASSERT_TRUE(pad->onTouchBegin(fromCentre(0, 0)));
    struct Case {
        float dx, dy;
        int dir;
    } cases[] = {
        {40, 0, 2},  {40, 2, 2},   {-40, 0, 1},   {0, 40, 4},    {0, -40, 8},
        {30, 30, 6}, {-30, 30, 5}, {30, -30, 10}, {-30, -30, 9}, {10, -100, 8},
    };
    for (const Case& c : cases) {
        pushed().clear();
        EXPECT_TRUE(pad->onTouchMoved(fromCentre(c.dx, c.dy)));
        EXPECT_EQ(pad->GetCurDirection(), c.dir) << c.dx << "," << c.dy;
        EXPECT_TRUE(pad->getRoot()->isVisible());
    }
    // Staying in one sector pushes nothing more; crossing a boundary pushes once.
    pushed().clear();
    // The last case of the table left the pad at 8, so this move is a change and pushes 2. The
    // next one, with a unit y of about -0.05, stays in the same sector and adds nothing.
    pad->onTouchMoved(fromCentre(50, 1));
    pad->onTouchMoved(fromCentre(60, -3));
    ASSERT_EQ(pushed(), (std::vector<int>{2}));
    pad->onTouchMoved(fromCentre(60, 60));
    EXPECT_EQ(pushed(), (std::vector<int>{2, 6}));
}

TEST_F(PadTest, KnobStaysOnItsCircleAndReleaseStopsTheHero) {
    ASSERT_TRUE(pad->onTouchBegin(fromCentre(0, 0)));
    // The finger is 200 points out, but the knob stops 73 points from the centre, while the
    // direction vector keeps length 1.
    ASSERT_TRUE(pad->onTouchMoved(fromCentre(200, 0)));
    UI* knob = pad->getKnob();
    eng::Point knobCentre(knob->getPositionX() + knob->getWidth() / 2,
                          knob->getPositionY() + knob->getHeight() / 2);
    EXPECT_NEAR(knobCentre.x - pad->getCentre().x, 73.f, 0.01f);
    EXPECT_NEAR(knobCentre.y - pad->getCentre().y, 0.f, 0.01f);
    EXPECT_NEAR(pad->GetCurDirVector().x, 1.f, 1e-5f);

    // Another finger is not the pad's.
    EXPECT_FALSE(pad->onTouchMoved(fromCentre(0, 40, 2)));
    EXPECT_FALSE(pad->onTouchEnd(fromCentre(0, 40, 2)));
    EXPECT_EQ(pad->GetCurDirection(), 2);

    pushed().clear();
    // The release pushes direction 0 once, which is the stop command, and also hides the pad,
    // forgets the finger and puts the knob back on the centre.
    EXPECT_TRUE(pad->onTouchEnd(fromCentre(200, 0)));
    EXPECT_EQ(pushed(), (std::vector<int>{0}));
    EXPECT_EQ(pad->GetCurDirection(), 0);
    EXPECT_FALSE(pad->getRoot()->isVisible());
    EXPECT_FALSE(pad->isTouching());
    EXPECT_EQ(pad->getTouchId(), -1);
    EXPECT_EQ(pad->GetCurDirVector().x, 0.f);
    EXPECT_EQ(knob->getPositionX() + knob->getWidth() / 2, pad->getCentre().x);
    // Released: a further end is not consumed.
    EXPECT_FALSE(pad->onTouchEnd(fromCentre(200, 0)));
}

TEST_F(PadTest, DragIntoTheSquareCapturesLateAndATapIsNotReleased) {
    EXPECT_FALSE(pad->onTouchBegin(at(400, 400)));
    EXPECT_FALSE(pad->onTouchMoved(at(300, 300)));
    // A finger whose begin was refused can still be captured by a later move, once that move
    // enters the square.
    EXPECT_TRUE(pad->onTouchMoved(at(150, 150)));
    EXPECT_TRUE(pad->onTouchEnd(at(150, 150)));

    // A tap without a move: taken at its begin, its end finds the pad hidden.
    EXPECT_TRUE(pad->onTouchBegin(at(140, 140, 3)));
    EXPECT_FALSE(pad->onTouchEnd(at(140, 140, 3)));
}

// A null sit-state hook stands for having no hero. The begin is still taken, because only the move
// consults the hero before it turns into a direction.
TEST_F(PadTest, WithoutAHeroMovesAreNotTakenAndNothingIsPushed) {
    CDirectHandleUI::setHeroSitStateFn(nullptr);
    ASSERT_TRUE(pad->onTouchBegin(fromCentre(0, 0)));
    EXPECT_FALSE(pad->onTouchMoved(fromCentre(40, 0)));
    EXPECT_TRUE(pushed().empty());
    EXPECT_EQ(pad->GetCurDirection(), 0);
}

CRunState* plainState(GAME_STATE) {
    return new CRunState();
}

TEST_F(PadTest, TouchHubOffersTouchesToThePadOnlyInTheGame) {
    GameScene* scene = GameScene::GetScene();
    const GAME_STATE before = scene->GetCurState();
    GameScene::setStateFactory(&plainState);
    scene->ChangeState(GAME_STATE_GAME);
    // View coordinates: y grows downward.
    pause();
    down(140, kWinH - 140);
    EXPECT_TRUE(pad->isTouching());
    move(180, kWinH - 140);
    EXPECT_EQ(pushed(), (std::vector<int>{2}));
    // The pad's touch presses no widget and starts no pinch.
    EXPECT_TRUE(manager().getTouchUIs().empty());
    up(180, kWinH - 140);
    EXPECT_EQ(pushed(), (std::vector<int>{2, 0}));
    EXPECT_FALSE(pad->isTouching());

    // The scene is shared with other tests, so its former state is put back while the plain
    // factory is still installed; the factory is removed only afterwards.
    scene->ChangeState(before);
    GameScene::setStateFactory(nullptr);
    pushed().clear();
    pause();
    down(140, kWinH - 140, 5);
    move(180, kWinH - 140, 5);
    up(180, kWinH - 140, 5);
    EXPECT_TRUE(pushed().empty());
}

// The unit y picks the band, and each band includes its lower limit: -0.75 is already diagonal,
// -0.25 horizontal, 0.25 diagonal again and 0.75 straight up. An x of exactly 0 counts as left, so
// (0, 0.25) gives 5 and the zero vector gives 1.
TEST(PadDirection, SectorBoundaries) {
    struct Case {
        float x, y;
        int dir;
    } cases[] = {
        {0.5f, -0.76f, 8}, {0.5f, -0.75f, 10}, {-0.5f, -0.75f, 9}, {0.9f, -0.25f, 2}, {-0.9f, -0.25f, 1},
        {0.9f, 0.25f, 6},  {0.f, 0.25f, 5},    {0.1f, 0.75f, 4},   {0.f, 0.f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDirectHandleUI::directionOf(eng::Point(c.x, c.y)), c.dir) << c.x << "," << c.y;
}

}  // namespace
