/*
 * Presses and releases direction keys on an InputSystem, then checks its held bits or the vector
 * that Update() hands to the shared CDirectHandleUI. The fixture installs a chat hook that reads a
 * file-level flag, and puts default hooks back after each test. The pad comes from instance() and
 * is not reset here, so a test has to set the direction it compares with.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "InputSystem/InputSystem.h"
#include "gameui/DirectHandleUI.h"

namespace {

bool g_chatOpen = false;
bool chatOpen() {
    return g_chatOpen;
}

struct Keys : ::testing::Test {
    InputSystem keys;
    void SetUp() override {
        g_chatOpen = false;
        InputSystemHooks hooks;
        hooks.chatOpen = &chatOpen;
        InputSystem::setHooks(hooks);
    }
    // Hooks belong to the class, not to the keys member, so they would otherwise outlast the test.
    void TearDown() override { InputSystem::setHooks(InputSystemHooks()); }
};

}  // namespace

TEST_F(Keys, OppositeKeysLastPressedWinsAndOtherAxesCombine) {
    struct Step {
        bool down;
        eDirection key;
        // Sum of left 1, right 2, up 4 and down 8. Down pressed over up and left gives 1 + 8 = 9;
        // releasing it later gives 0, not 4, though up was never released.
        int held;
    } steps[] = {
        {true, eDirection_Left, 1},   {true, eDirection_Right, 2},  // right replaces left
        {false, eDirection_Right, 0},                               // left is still down but gives nothing
        {true, eDirection_Up, 4},     {true, eDirection_Left, 5},   // a diagonal
        {true, eDirection_Down, 9},   {false, eDirection_Left, 8}, {false, eDirection_Down, 0},
    };
    for (const Step& s : steps) {
        if (s.down)
            keys.OnDirectionActive(s.key);
        else
            keys.OnDirectionDisactive(s.key);
        EXPECT_EQ(keys.getHeldBits(), s.held);
    }
}

TEST_F(Keys, AChangeReachesThePadWithAUnitVector) {
    keys.OnDirectionActive(eDirection_Up);
    keys.OnDirectionActive(eDirection_Left);
    keys.Update();
    const eng::Point v = CDirectHandleUI::instance()->GetCurDirVector();
    EXPECT_NEAR(v.x, -0.7071f, 1e-4);
    EXPECT_NEAR(v.y, 0.7071f, 1e-4);
    keys.OnDirectionDisactive(eDirection_Up);
    keys.OnDirectionDisactive(eDirection_Left);
    keys.Update();
    EXPECT_EQ(CDirectHandleUI::instance()->GetCurDirVector(), eng::Point(0, 0));
}

TEST_F(Keys, AChangeWhileTheChatIsOpenIsDroppedNotDeferred) {
    keys.OnDirectionActive(eDirection_Right);
    keys.Update();
    g_chatOpen = true;
    keys.OnDirectionActive(eDirection_Down);
    keys.Update();
    // Had the press been applied, right plus down would give a diagonal with a non-zero y.
    EXPECT_EQ(CDirectHandleUI::instance()->GetCurDirVector(), eng::Point(1, 0));
    g_chatOpen = false;
    keys.Update();  // nothing changed since: still not applied
    EXPECT_EQ(CDirectHandleUI::instance()->GetCurDirVector(), eng::Point(1, 0));
    keys.OnDirectionDisactive(eDirection_Down);
    keys.Update();
    EXPECT_EQ(CDirectHandleUI::instance()->GetCurDirVector(), eng::Point(1, 0));
    // Without a registry no command is made; the pushes are harmless.
    InputSystem::pushHeroDirection(eDirection_Left);
    EXPECT_EQ(InputSystem::heroSitState(), -1);
}
