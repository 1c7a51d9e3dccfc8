// The gem tips and the gem-suit tips: titles, effects and buttons by slot state, the button to
// the gem window, the suit tiers, and the two tips never showing together.
#include <gtest/gtest.h>

#include "WingGemEnv.h"

using namespace winggemtest;

namespace {

class GemTipsTest : public WingGemTest {
protected:
    void open(int wingId, int slot, int value, bool own) {
        GemTipsArg arg;
        arg.wingID = wingId;
        arg.slot = slot;
        arg.gemValue = value;
        arg.flag = own ? 1 : 0;
        onShowGemTips(nullptr, &arg);
        root = CGemTips::instance()->getRootUI();
        ASSERT_NE(root, nullptr);
    }
    UI* root = nullptr;
};

TEST_F(GemTipsTest, TitlesEffectsAndButtonsFollowTheSlot) {
    const struct {
        int slot, value;
        bool own;
        const char *title, *now, *next, *use, *desc;
        bool openButton, upButton;
    } kCases[] = {
        // Slot 7 holds soil: level 3 of 6.
        {6, 3, true, "T2794 3", "T2832<L>E2784:6;E2790:6;", "T2833<L>E2784:8;E2790:8;", "T2821", "T2889",
         false, true},
        // At the slot's top: no next level.
        {6, 6, true, "T2794 6", "T2832<L>E2784:12;E2790:12;", "", "T2821", "T2889", false, true},
        // Not open, water: the level-1 effect under the preview heading.
        {4, -1, true, "T2831", "T2834<L>E2785:2;E2786:2;", "", "T2820", "T2890", true, false},
        // Open and empty, thunder.
        {0, 0, true, "T2824", "T2834<L>E2783:2;E2787:2;", "", "T2820", "T2888", true, false},
        // Another player's wing: no buttons.
        {2, 2, false, "T2791 2", "T2832<L>E2781:4;E2788:4;", "T2833<L>E2781:6;E2788:6;", "T2820", "T2886",
         false, false},
    };
    for (const auto& c : kCases) {
        open(1, c.slot, c.value, c.own);
        EXPECT_TRUE(root->isVisible());
        EXPECT_EQ(text(root, "null1"), c.title) << c.slot << "/" << c.value;
        EXPECT_EQ(text(root, "ItemDesc"), c.now) << c.slot << "/" << c.value;
        EXPECT_EQ(text(root, "ItemDesc2"), c.next) << c.slot << "/" << c.value;
        EXPECT_EQ(text(root, "Use"), c.use) << c.slot << "/" << c.value;
        EXPECT_EQ(text(root, "ItemDesc3"), c.desc) << c.slot << "/" << c.value;
        EXPECT_EQ(shown(root, "itembuttontwo1"), c.openButton) << c.slot << "/" << c.value;
        EXPECT_EQ(shown(root, "itembuttontwo2"), c.upButton) << c.slot << "/" << c.value;
        ASSERT_NE(root->findUI("GridBase1")->findUI("icon"), nullptr);
    }
}

TEST_F(GemTipsTest, TheButtonOpensTheGemWindowOnTheSlotOrRefusesAWingNotOwned) {
    open(1, 7, 2, true);
    click(root, "itembuttontwo2");
    CGemLevelUpUI* gems = CGemLevelUpUI::instance();
    EXPECT_TRUE(gems->getRootUI()->isVisible());
    EXPECT_EQ(gems->getWingID(), 1);
    EXPECT_EQ(gems->getGemIndex(), 7);
    EXPECT_EQ(text(gems->getDetailUI(), "null1"), "T2791 2");

    gems->Show(false, 0);
    clearTips();
    open(125, 0, -1, true);
    click(root, "itembuttontwo1");
    EXPECT_FALSE(gems->getRootUI()->isVisible());
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0], "T2807");
}

TEST_F(GemTipsTest, SuitTiersByTheLowestGemLevel) {
    const struct {
        int wingId, suit;
        const char *tier, *notYet, *bonus, *next, *nextBonus, *nextNeed;
    } kCases[] = {
        // Levels 3, 4, 6, 3, 5: tier 3 reached, tier 6 within the first slot's top of 6.
        {1, 1, "T2866 3", "", "T2869 300", "T2866 6", "T2869 600", "T2881 6"},
        // One slot empty and one not open: no tier for -1, so tier 3 not reached and no next.
        {1, 0, "T2867 3", "T2881 3", "T2869 300", "", "", ""},
        // A wing not owned counts as level 0: the same.
        {125, 1, "T2866 3", "T2880 3", "T2869 300", "", "", ""},
        // Tier 3 reached, but tier 6 is above the slots' top of 5.
        {3, 0, "T2867 3", "", "T2869 300", "", "", ""},
    };
    for (const auto& c : kCases) {
        CGemSuitTips::instance()->Show(true, c.wingId, c.suit);
        UI* s = CGemSuitTips::instance()->getRootUI();
        ASSERT_NE(s, nullptr);
        const std::string at = std::to_string(c.wingId) + "/" + std::to_string(c.suit);
        EXPECT_EQ(text(s, "null12"), c.tier) << at;
        EXPECT_EQ(text(s, "null111"), c.notYet) << at;
        EXPECT_EQ(text(s, "null14"), c.bonus) << at;
        EXPECT_EQ(text(s, "null22"), c.next) << at;
        EXPECT_EQ(text(s, "null24"), c.nextBonus) << at;
        EXPECT_EQ(text(s, "null222"), c.nextNeed) << at;
    }
}

TEST_F(GemTipsTest, TheTwoTipsNeverShowTogether) {
    open(1, 0, 3, true);
    CGemSuitTips::instance()->Show(true, 1, 1);
    EXPECT_FALSE(root->isVisible());
    EXPECT_TRUE(CGemSuitTips::instance()->getRootUI()->isVisible());
    open(1, 0, 3, true);
    EXPECT_TRUE(root->isVisible());
    EXPECT_FALSE(CGemSuitTips::instance()->getRootUI()->isVisible());
    click(root, "TipsClose1");
    EXPECT_FALSE(root->isVisible());
}

TEST_F(GemTipsTest, AMissingGemRowLeavesTheTipsAsTheyWere) {
    open(1, 0, 3, true);
    open(1, 0, 9, true);  // no gem row of level 9
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(text(root, "null1"), "T2793 3");
}

TEST_F(GemTipsTest, GemEffectTextSkipsZeroValuesAndSlotsOutside) {
    EXPECT_EQ(winggem::gemEffectText(1, 4, 5), "E2785:10;E2786:10;");
    EXPECT_EQ(winggem::gemEffectText(1, 0, 0), "");  // the level-0 row has no values
    EXPECT_EQ(winggem::gemEffectText(1, 10, 1), "");
    EXPECT_EQ(winggem::gemEffectText(1, -1, 1), "");
    EXPECT_EQ(winggem::gemEffectText(999, 0, 1), "");
}

}  // namespace
