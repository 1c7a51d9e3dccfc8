// The Kakao consent panel: building from its layout, marking an option, the two rule pages in
// turn, the web view's rectangle from "null1", the 120-second timer and the release.
#include <cmath>
#include <string>

#include "DialogEnv.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "gameui/GameRuleUIForKaKao.h"

using namespace uitest;

namespace {

// Each test gets its panel through Instance() and drops it with release(), so agreement flags,
// timer and address start over for the next one. A widget pointer taken from part() belongs to the
// loaded layout and has to be fetched again once the manager has been cleared.
class GameRulePanel : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The host is set before a page is opened because the expected addresses begin with it:
        // host, then "/m/community/view/999/1".
        CGameRuleUIForKaKao::setCommunityHost("https://community.test");
    }
    void TearDown() override {
        CGameRuleUIForKaKao::release();
        DialogTest::TearDown();
        // One test shrinks the design size; putting the default back here keeps that size out of
        // the tests that follow.
        setWindow(kWinW, kWinH);
    }
    // The instance is looked up on every call, not cached, so the first panel() after release()
    // yields a freshly built one.
    static CGameRuleUIForKaKao& panel() { return *CGameRuleUIForKaKao::Instance(); }
    // Callers use the result without a null check, so the panel must be built and the name must
    // exist in the layout.
    static UI* part(const char* name) { return panel().getPanel()->findUI(name); }
};

// The tags carry the meaning of the widgets: 1 agrees and 0 disagrees on the options, while on the
// next buttons 0 belongs to the first page and 1 to the second.
TEST_F(GameRulePanel, BuildsHiddenWithTaggedOptionsAndTheFirstNextButton) {
    // Fatal on failure, since the lines below go straight through the root and its children.
    ASSERT_TRUE(panel().isInit());
    UI* root = manager().findUI("youxiguize_kakao.ui");
    ASSERT_EQ(panel().getPanel(), root);
    EXPECT_FALSE(root->isVisible());
    EXPECT_TRUE(root->isMonopolizeTouch());
    EXPECT_EQ(root->getLevel(), 2);
    EXPECT_EQ(part("login_name041")->getTag(), 1);
    EXPECT_EQ(part("login_name042")->getTag(), 0);
    EXPECT_EQ(part("button_32")->getTag(), 0);
    EXPECT_EQ(part("button_31")->getTag(), 1);
    EXPECT_FALSE(part("button_31")->isVisible());
    // Nothing agreed yet: the disagree mark shows.
    EXPECT_FALSE(part("login_choose1")->isVisible());
    EXPECT_TRUE(part("login_choose2")->isVisible());
}

// Walks both pages for four answer pairs. The third row marks nothing on the second page and still
// expects false, which shows that the first page's agreement is not carried over.
TEST_F(GameRulePanel, TheTwoPagesStoreTheMarkedAnswerInTurn) {
    struct Case {
        const char* first;   // option marked on the first page
        const char* second;  // on the second page (null: left as it is)
        bool gameRule, playerRule;
    } cases[] = {{"login_name041", "login_name041", true, true},
                 {"login_name042", "login_name041", false, true},
                 {"login_name041", nullptr, true, false},
                 {"login_name042", "login_name042", false, false}};
    for (const Case& c : cases) {
        // A new panel per row; otherwise the answers stored by the row before could satisfy the
        // checks of this one.
        CGameRuleUIForKaKao::release();
        panel().setURL(URLType_GameRule);
        EXPECT_EQ(panel().lastAddress(), "https://community.test/m/community/view/999/1");
        EXPECT_TRUE(part("button_32")->isVisible());
        EXPECT_FALSE(part("button_31")->isVisible());
        // The handlers are static and take the touched widget, so the test calls them directly in
        // place of a touch.
        CGameRuleUIForKaKao::OnBtnToSelectTag(part(c.first), nullptr);
        EXPECT_EQ(part("login_choose1")->isVisible(), c.gameRule);
        EXPECT_EQ(part("login_choose2")->isVisible(), !c.gameRule);
        // Leaving the first page does three things checked below: it stores the marked answer as
        // the game rule's, sets the mark back to disagree and opens the second address with the
        // other button.
        CGameRuleUIForKaKao::OnBtnToShowNextInfo(part("button_32"), nullptr);
        EXPECT_EQ(panel().getAgreeGameRuleTag(), c.gameRule) << c.first;
        // The second page starts on disagree whatever the first answer was.
        EXPECT_FALSE(panel().getAgreeTag());
        EXPECT_TRUE(part("login_choose2")->isVisible());
        EXPECT_FALSE(part("button_32")->isVisible());
        EXPECT_TRUE(part("button_31")->isVisible());
        EXPECT_EQ(panel().lastAddress(), "https://community.test/m/community/view/998/1");
        if (c.second) CGameRuleUIForKaKao::OnBtnToSelectTag(part(c.second), nullptr);
        CGameRuleUIForKaKao::OnBtnToShowNextInfo(part("button_31"), nullptr);
        EXPECT_EQ(panel().getAgreePlayerRuleTag(), c.playerRule);
        // Storing the second answer must leave the first one as it was, so the first flag is read
        // once more at the end.
        EXPECT_EQ(panel().getAgreeGameRuleTag(), c.gameRule);
    }
}

// Starts from the second page on purpose: its button state differs from the one a new panel has,
// so a reset of the buttons by an unknown page number would show.
TEST_F(GameRulePanel, AnUnknownPageOpensAnEmptyAddressAndLeavesTheButtons) {
    panel().setURL(URLType_PlayerRule);
    for (int page : {2, -1, 1000}) {
        panel().setURL(page);
        EXPECT_EQ(panel().lastAddress(), "") << page;
        EXPECT_FALSE(part("button_32")->isVisible());
        EXPECT_TRUE(part("button_31")->isVisible());
    }
    CGameRuleUIForKaKao::OnBtnToSelectTag(nullptr, nullptr);  // no widget: nothing
    CGameRuleUIForKaKao::OnBtnToShowNextInfo(nullptr, nullptr);
}

// Checks that one factor, the larger of the two view scales, is used for position and size alike.
// The third size divides the width by 2 and the height by 1.25, so there the two ratios to the
// frame differ and the choice matters.
TEST_F(GameRulePanel, TheWebRectangleFollowsTheAreaAndTheLargerScale) {
    struct Case {
        float w, h;  // design size on the 1136 x 640 frame
    } cases[] = {{kWinW, kWinH}, {kWinW / 1.5f, kWinH / 1.5f}, {kWinW / 2.f, kWinH / 1.25f}};
    for (const Case& c : cases) {
        CGameRuleUIForKaKao::release();
        // release() leaves the loaded root in the manager, and the next panel would pick it up
        // again. Clearing the manager and the layer makes the layout load anew under the size set
        // below.
        manager().clear();
        if (eng::Node* l = layer()) l->removeAllChildrenWithCleanup(true);
        setWindow(c.w, c.h);
        ASSERT_TRUE(panel().isInit());
        eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
        float s = std::max(view->getScaleX(), view->getScaleY());
        UI* area = part("null1");
        eng::Point p = area->getRealPos();
        EXPECT_EQ(panel().webX(), static_cast<int>(p.x * s)) << c.w;
        EXPECT_EQ(panel().webY(), static_cast<int>((p.y - 100 + 30) * s)) << c.w;  // 201 / 2 = 100
        EXPECT_EQ(panel().webWidth(), static_cast<int>(500 * s));
        // The product is cut to a whole number after scaling: with a scale of 1.5, 201 becomes
        // 301.5 and then 301.
        EXPECT_EQ(panel().webHeight(), static_cast<int>(201 * s));
    }
}

// Time counts only while the open flag is set, so the 500 seconds passed first leave the timer at
// 0.
TEST_F(GameRulePanel, TheOpenFlagEndsOnceAfterTwoMinutes) {
    panel().Update(500.f);  // flag not set: nothing
    EXPECT_EQ(panel().getTimerdt(), 0.f);
    panel().setOpenUIInfo(true);
    // After 119 steps of one second the flag still holds; the 120th step reaches the limit exactly
    // and ends it, so the limit itself counts as over.
    for (int i = 0; i < 119; ++i) panel().Update(1.f);
    EXPECT_TRUE(panel().getOpenUIInfo());
    panel().Update(1.f);
    EXPECT_FALSE(panel().getOpenUIInfo());
    float t = panel().getTimerdt();
    EXPECT_FLOAT_EQ(t, 120.f);
    // With the flag down the timer stands still at 120 and is not set back to 0.
    panel().Update(5.f);
    EXPECT_EQ(panel().getTimerdt(), t);
}

TEST_F(GameRulePanel, ReleaseForgetsTheStateAndTheNextAccessFindsTheLoadedRoot) {
    UI* root = panel().getPanel();
    // The three flags are set to the opposite of their starting values, so a state that survived
    // release() would be seen.
    panel().setAgreeTag(true);
    panel().setAgreeGameRuleTag(true);
    panel().setOpenUIInfo(true);
    CGameRuleUIForKaKao::release();
    CGameRuleUIForKaKao& again = panel();
    // The same pointer as before: release() drops the panel's state but not the loaded widget
    // tree.
    EXPECT_EQ(again.getPanel(), root);
    EXPECT_FALSE(again.getAgreeGameRuleTag());
    EXPECT_FALSE(again.getOpenUIInfo());
    EXPECT_FALSE(again.getAgreeTag());
}

TEST_F(GameRulePanel, WithoutTheLayoutThePanelStaysUnbuilt) {
    CGameRuleUIForKaKao::release();
    // Without this the root loaded earlier would still be found, and the missing layout would go
    // unnoticed.
    manager().clear();
    useFixtures("none");
    EXPECT_FALSE(panel().isInit());
    panel().setURL(URLType_GameRule);  // no buttons: only the address
    EXPECT_EQ(panel().lastAddress(), "https://community.test/m/community/view/999/1");
    useFixtures("plain");
    // Building is tried again on a later access, with no release() in between, once the layout can
    // be found.
    EXPECT_TRUE(panel().isInit());
}

}  // namespace
