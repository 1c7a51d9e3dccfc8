// The wing-gem window: the panel of each slot state, the totals, the suit panel, the kept
// selection, the request and its answers.
#include <gtest/gtest.h>

#include "WingGemEnv.h"

using namespace winggemtest;

namespace {

// Opens on a freshly built gem window and checks that its three panels exist, so the tests can use
// them without null checks. Show() is left to each test, because some change the bag or the owned
// wings first.
class GemWindowTest : public WingGemTest {
protected:
    void SetUp() override {
        WingGemTest::SetUp();
        window = CGemLevelUpUI::instance();
        root = window->getRootUI();
        ASSERT_NE(root, nullptr);
        ASSERT_NE(window->getDetailUI(), nullptr);
        ASSERT_NE(window->getLockedUI(), nullptr);
        ASSERT_NE(window->getSuitUI(), nullptr);
    }
    // Which of the three panels shows: "detail", "locked", "suit" or "" (several or none).
    std::string panelShown() const {
        const bool d = window->getDetailUI()->isVisible(), l = window->getLockedUI()->isVisible(),
                   s = window->getSuitUI()->isVisible();
        // The three flags add up as 0 or 1, so overlapping panels and no panel at all both give an
        // empty string, which fails a comparison with a panel name.
        if (d + l + s != 1) return "";
        return d ? "detail" : l ? "locked" : "suit";
    }
    CGemLevelUpUI* window = nullptr;
    UI* root = nullptr;
};

// The slots are visited in one window without reopening it, so a label or button left over from
// the slot before would show up as a failure. selectGem counts from 0, one below the slot number.
TEST_F(GemWindowTest, EachSlotStateShowsItsPanel) {
    bag(kGemDust, 4);
    window->Show(true, 1);
    UI* d = window->getDetailUI();
    UI* l = window->getLockedUI();
    // Slot 1: thunder 3 of 6. Slot 3: flame at its top. Slot 6: open, empty. Slot 7: not open.
    window->selectGem(0);
    EXPECT_EQ(panelShown(), "detail");
    EXPECT_EQ(text(d, "null1"), "T2793 3");
    EXPECT_EQ(text(d, "null2"), "T2820");
    // A thunder gem is worth twice its level: 6 now at level 3, and 8 at level 4 in the label for
    // the next level. One gem feeds two effects, hence two entries.
    EXPECT_EQ(text(d, "null4"), "E2783:6;E2787:6;");
    EXPECT_EQ(text(d, "null5"), "T2833");
    EXPECT_EQ(text(d, "null6"), "E2783:8;E2787:8;");
    // The need comes from the row of the present level: level 3 asks for 3 + 1 = 4 dust. Holding
    // exactly 4 is enough for green.
    EXPECT_EQ(text(d, "null7"), "<C=0,255,0>Gem Dust:4/4</C>");
    EXPECT_TRUE(shown(d, "button31"));
    EXPECT_FALSE(shown(d, "button32"));
    EXPECT_FALSE(shown(d, "null9"));

    window->selectGem(2);
    EXPECT_EQ(panelShown(), "detail");
    EXPECT_TRUE(shown(d, "null9"));
    // At level 6 of 6 there is nothing to grow to, so the button, the material cell and the
    // next-level texts must all go.
    for (const char* name : {"button31", "GridBase2", "null8"}) EXPECT_FALSE(shown(d, name)) << name;
    EXPECT_EQ(text(d, "null5"), "");
    EXPECT_EQ(text(d, "null6"), "");
    EXPECT_EQ(text(d, "null7"), "");

    window->selectGem(5);
    EXPECT_EQ(panelShown(), "detail");
    EXPECT_EQ(text(d, "null1"), "T2824");
    EXPECT_EQ(text(d, "null2"), "T2821");
    EXPECT_EQ(text(d, "null3"), "T2834");
    // An empty slot previews level 1, worth 2, in red. Its material comes from the level-0 row, so
    // one dust is needed.
    EXPECT_EQ(text(d, "null4"), "<C=255,0,0>E2783:2;E2787:2;</C>");
    EXPECT_TRUE(shown(d, "button32"));
    EXPECT_FALSE(shown(d, "button31"));
    EXPECT_EQ(text(d, "null7"), "<C=0,255,0>Gem Dust:4/1</C>");

    window->selectGem(6);
    EXPECT_EQ(panelShown(), "locked");
    EXPECT_EQ(text(l, "null1"), "T2830");
    // Slot 7 holds soil, so the level-1 preview uses the soil pair of entries.
    EXPECT_EQ(text(l, "null4"), "<C=255,0,0>E2784:2;E2790:2;</C>");
    EXPECT_EQ(text(l, "null6"), "T2835 Azure Wing 7");
}

TEST_F(GemWindowTest, SlotValuesBelowNotOpenAndSlotsOutOfRangeLeaveThePanels) {
    window->Show(true, 1);
    window->selectGem(6);
    // The value is neither not open (-1) nor a level. Had slot 2 been drawn as locked, the label
    // below would name stage 2 instead of slot 7's stage 7.
    ownedWing(1).gemLevel[1] = -2;
    window->selectGem(1);
    EXPECT_EQ(panelShown(), "locked");
    EXPECT_EQ(text(window->getLockedUI(), "null6"), "T2835 Azure Wing 7");
    // Valid indexes are 0 to 9, so 10 is the first one past the end.
    window->selectGem(10);
    EXPECT_EQ(panelShown(), "locked");
}

// Attack sums an element's gems, while defence takes the element before it in the cycle. Flame
// attack is slots 3 and 8, 2 x (6 + 2) = 16, and flame defence is the water sum of 12. The wing's
// own water value of 4 stays out of these sums, but the fight points in null11 do include the
// wing: 150 + 250 = 400.
TEST_F(GemWindowTest, TotalsSumTheGemsAlone) {
    window->Show(true, 1);
    // Water gems in slots 5 (5) and 10 (1): 10 + 2; soil in slot 2 (4) and slot 7 (not open).
    const struct {
        const char* label;
        const char* value;
    } kCases[] = {{"SLGJ", "12</C>"},    {"SLFY", "8"},  {"HLGJ", "16</C>"}, {"HLFY", "12"},
                  {"LLGJ", "6</C>"},     {"LLFY", "16"}, {"FLGJ", "8</C>"},  {"FLFY", "6"},
                  {"TLGJ", "8</C>"},     {"TLFY", "8"},  {"null11", "400"},  {"NameGrid11", "Azure Wing"},
                  {"null2", "T2842 3-5"}};
    for (const auto& c : kCases) EXPECT_EQ(text(root, c.label), c.value) << c.label;
}

TEST_F(GemWindowTest, SuitPanelShowsTheReachedTierAndTheNext) {
    window->Show(true, 1);
    // The selection outlives the window (an earlier test may have left any slot): the first.
    window->selectGem(0);
    UI* s = window->getSuitUI();
    // This button shows the suit of slots 1 to 5 at levels 3, 4, 6, 3 and 5. The lowest, 3,
    // reaches tier 3, and tier 6 is offered as next because the slots can grow to 6.
    click(root, "LButton1");
    EXPECT_EQ(panelShown(), "suit");
    EXPECT_EQ(text(s, "null12"), "T2866 3");
    EXPECT_EQ(text(s, "null111"), "");
    EXPECT_EQ(text(s, "null14"), "T2869 300");
    EXPECT_EQ(text(s, "null22"), "T2866 6");
    EXPECT_EQ(text(s, "null24"), "T2869 600");
    EXPECT_EQ(text(s, "null222"), "T2881 6");
    // The other half, slots 6 to 10, has a slot that is not open, so tier 3 is not reached. The
    // label then states the need, and the next tier's text from the first suit must be cleared.
    click(root, "HButton1");
    EXPECT_EQ(text(s, "null12"), "T2867 3");
    EXPECT_EQ(text(s, "null111"), "T2881 3");
    EXPECT_EQ(text(s, "null22"), "");
    // An answer returns to the selected slot's detail.
    pk::U2GS_GemUpLevelResult msg;
    msg.result = 9;
    pk::OnU2GS_GemUpLevelResult(&msg);
    EXPECT_EQ(panelShown(), "detail");
}

TEST_F(GemWindowTest, TheSelectionOutlivesTheWindow) {
    window->Show(true, 1);
    click(root, "bs5");
    EXPECT_EQ(window->getGemIndex(), 4);
    // unInit drops the built window, so both the window and its root have to be fetched again
    // before use; the old pointers no longer count.
    window->unInit();
    window = CGemLevelUpUI::instance();
    root = window->getRootUI();
    window->Show(true, 1);
    EXPECT_EQ(window->getGemIndex(), 4);
    UI* frame = root->findUI("ItemSelect21");
    UI* cell = root->findUI("bs5");
    // The frame is centred on the cell by moving it half the size difference: a frame 100 wide
    // around a cell 80 wide starts 10 to the left.
    EXPECT_FLOAT_EQ(frame->getPositionX(), cell->getPositionX() - (frame->getWidth() - cell->getWidth()) / 2);
    EXPECT_FLOAT_EQ(frame->getPositionY(),
                    cell->getPositionY() - (frame->getHeight() - cell->getHeight()) / 2);
    EXPECT_EQ(text(window->getDetailUI(), "null1"), "T2795 5");
}

TEST_F(GemWindowTest, OpeningItClosesTheLevelUpWindowAndTheTips) {
    CWingLevelUpUI* levelUp = CWingLevelUpUI::instance();
    levelUp->Show(true, 1);
    click(levelUp->getRootUI(), "bs1");
    // Checks that the tips really opened; otherwise the later check that they are closed would
    // prove nothing.
    ASSERT_TRUE(CGemTips::instance()->getRootUI()->isVisible());
    window->Show(true, 1);
    EXPECT_FALSE(levelUp->getRootUI()->isVisible());
    EXPECT_FALSE(CGemTips::instance()->getRootUI()->isVisible());
    click(root, "help1");
    EXPECT_TRUE(window->getHelpUI()->isVisible());
    click(window->getHelpUI(), "CloseButton1");
    EXPECT_FALSE(window->getHelpUI()->isVisible());
}

TEST_F(GemWindowTest, TheRequestCarriesWingAndSlotAndTheAnswerOffersTheSlotsMaterial) {
    connect();
    window->Show(true, 1);
    window->selectGem(5);
    click(window->getDetailUI(), "button32");
    auto sent = framesOf(1471);
    ASSERT_EQ(sent.size(), 1u);
    // The body starts with the eight-byte server id, 7001, and not wing id 1. The slot follows at
    // offset 8 as one byte counted from 0, so slot 6 is sent as 5.
    EXPECT_EQ(readLE<int64_t>(sent[0].body, 0), 7001);
    EXPECT_EQ(readLE<int8_t>(sent[0].body, 8), 5);
    EXPECT_EQ(window->getNeedItemID(), kGemDust);

    // From 0 down to -6, result r shows entry 2806 - r, so -4 gives 2810. Values on either side of
    // that range must stay silent.
    const struct {
        int result;
        const char* tip;
    } kResults[] = {{0, "T2806"},  {-1, "T2807"}, {-2, "T2808"}, {-3, "T2809"}, {-4, "T2810"},
                    {-5, "T2811"}, {-6, "T2812"}, {-7, nullptr}, {2, nullptr}};
    for (const auto& c : kResults) {
        // Without clearing, the tips of earlier answers would add to the count of one expected
        // below.
        clearTips();
        pk::U2GS_GemUpLevelResult msg;
        msg.result = static_cast<int8_t>(c.result);
        pk::OnU2GS_GemUpLevelResult(&msg);
        const auto t = tips();
        if (c.tip) {
            ASSERT_EQ(t.size(), 1u) << c.result;
            EXPECT_EQ(t[0], c.tip);
        } else {
            EXPECT_TRUE(t.empty()) << c.result;
        }
    }
    // The loop has already sent a -4, so the shop is first reset to item 0. Only then does finding
    // the dust prove that this answer put it there.
    CBazzarItem::instance()->Open(0, 0);
    pk::U2GS_GemUpLevelResult lacking;
    lacking.result = -4;
    pk::OnU2GS_GemUpLevelResult(&lacking);
    EXPECT_EQ(CBazzarItem::instance()->getItemId(), kGemDust);
}

TEST_F(GemWindowTest, AWingNotOwnedSendsServerIdZeroAndShowsZeros) {
    connect();
    // The windows hold the list's address, so emptying it is enough to make wing 1 not owned.
    owned.clear();
    window->Show(true, 1);
    // Nothing is drawn for the slot, and the three panels, which share one place under the
    // slots, are not all shown over each other: only the detail panel of the first build stands.
    EXPECT_EQ(panelShown(), "detail");
    EXPECT_EQ(text(root, "null11"), "0");
    EXPECT_EQ(text(root, "SLGJ"), "0</C>");
    EXPECT_EQ(text(root, "null2"), "");
    // The button still works without an owned wing, and the request goes out with 0 in the server
    // id field.
    click(window->getDetailUI(), "button31");
    auto sent = framesOf(1471);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(sent[0].body, 0), 0);
}

}  // namespace
