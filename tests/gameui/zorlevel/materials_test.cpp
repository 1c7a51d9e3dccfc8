// The put-in-materials list and the material count picker.
#include <gtest/gtest.h>

#include "LevelUpFixture.h"

namespace zorleveltest {
namespace {

CZORCardLevelFangRuCaiLiaoUI* list() {
    return CZORCardLevelFangRuCaiLiaoUI::instance();
}
CZORCardLevelNumMaxUI* picker() {
    return CZORCardLevelNumMaxUI::instance();
}
UI* pickerWidget(const char* name) {
    return picker()->getRoot()->findUI(name);
}
// The item ids the list's cells show, 0 for an empty cell.
std::vector<int> listed() {
    // The result has nine entries whatever the list shows. The item is read from the data of the
    // icon's tap event, so a cell counts as filled only if a tap on it would find an item.
    std::vector<int> out;
    for (int n = 1; n <= 9; ++n) {
        UI* cell = list()->cell(n);
        UI* icon = cell ? UI::asUI(cell->getChildByTag(20)) : nullptr;
        EventFunData* tap = icon ? icon->getUIEvent(TEventType_TouchEnded) : nullptr;
        out.push_back(tap && tap->data ? static_cast<const ItemData*>(tap->data)->id : 0);
    }
    return out;
}
// Calls the stored handler directly with the widget and its data, without any hit test. A failed
// ASSERT here leaves only this helper, not the test that called it.
void fire(UI* w, TEventType type) {
    EventFunData* e = w->getUIEvent(type);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->fun, nullptr) << w->getName() << " " << type;
    e->fun(w, e->data);
}

// The list goes by material and not by bag cell: 7013 comes before 7018 although it lies behind it
// in the bag. Break-through stones are left out, and empty cells stay visible.
TEST_F(LevelUpTest, ListShowsTheBagsMaterialsInOrder) {
    struct Case {
        std::vector<pk::ItemInfo> bag;
        std::vector<int> cells;
    };
    const Case cases[] = {
        {{info(1, kBreakItem, 2, 0)}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{info(1, 7018, 2, 0), info(2, 7013, 4, 1)}, {7013, 7018, 0, 0, 0, 0, 0, 0, 0}},
        {{info(1, 7011, 2, 0), info(2, 7011, 5, 1)}, {7011, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        bag(c.bag);
        show(10, 302, 0);
        list()->ShowUI(true);
        EXPECT_EQ(listed(), c.cells);
        for (int n = 1; n <= 9; ++n) EXPECT_TRUE(list()->cell(n)->isVisible()) << n;
        window()->ShowUI(false);
    }
    // Two stacks of one material: one cell, the total count.
    UI* icon = UI::asUI(list()->cell(1)->getChildByTag(20));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->findUI("count"), nullptr);
    // The stacks of 2 and 5 add up to 7. The digit is only searched for, so text around it does
    // not matter.
    EXPECT_NE(icon->findUI("count")->getText().find('7'), std::string::npos);
}

TEST_F(LevelUpTest, TappingAMaterialClosesTheListAndOpensThePicker) {
    bag({info(1, 7019, 10, 0)});
    show(10, 302, 0);
    list()->ShowUI(true);
    UI* icon = UI::asUI(list()->cell(1)->getChildByTag(20));
    ASSERT_NE(icon, nullptr);
    fire(icon, TEventType_TouchEnded);
    EXPECT_FALSE(list()->getRoot()->isVisible());
    EXPECT_TRUE(picker()->getRoot()->isVisible());
    ASSERT_NE(picker()->getItem(), nullptr);
    EXPECT_EQ(picker()->getItem()->id, 7019);
    // 500 experience at 120 a piece: at most 5 of the 10.
    EXPECT_EQ(picker()->getMaximum(), 5);
    EXPECT_EQ(picker()->getCount(), 1);
    // This is the count owned, which may be larger than the maximum that can be picked.
    EXPECT_EQ(pickerWidget("null2")->getText(), "10");
    EXPECT_EQ(pickerWidget("pagetittlea1")->getText(), "1");
}

// The window was not shown, so there is no card whose experience cap could cut the 10 pieces.
TEST_F(LevelUpTest, PickerWithoutACardOffersTheBagsCount) {
    bag({info(1, 7019, 10, 0)});
    picker()->Show(7019);
    EXPECT_EQ(picker()->getMaximum(), 10);
}

// A touch only starts the hold; the steps are made in Update. From 1, three frames give 4. After
// nine frames the count has stopped at 5 and the hold has ended by itself. Minus at 1, or plus
// with a maximum of 1, ends the hold on the first frame without changing the count.
TEST_F(LevelUpTest, HeldButtonsStepOncePerFrame) {
    struct Case {
        const char* what;
        int owned;
        const char* button;
        int frames;
        int count;
        bool holding;
    };
    const Case cases[] = {
        {"plus steps each frame", 10, "itemaddb1", 3, 4, true},
        {"plus stops at the maximum", 10, "itemaddb1", 9, 5, false},
        {"minus at one stops at once", 10, "itemadd1", 1, 1, false},
        {"a maximum of one ends the hold", 1, "itemaddb1", 1, 1, false},
        {"no step before the next frame", 10, "itemaddb1", 0, 1, true},
    };
    for (const Case& c : cases) {
        bag({info(1, 7019, c.owned, 0)});
        show(10, 302, 0);
        picker()->Show(7019);
        fire(pickerWidget(c.button), TEventType_TouchBegan);
        for (int f = 0; f < c.frames; ++f) picker()->Update(0.025f);
        EXPECT_EQ(picker()->getCount(), c.count) << c.what;
        EXPECT_EQ(picker()->isHolding(), c.holding) << c.what;
        // Picker and window are both closed, so that neither the count nor the card carries over
        // into the next case.
        picker()->Close();
        window()->ShowUI(false);
    }
}

TEST_F(LevelUpTest, AClickEndsTheHoldAndAReleaseAfterAMoveLetsItRunOn) {
    bag({info(1, 7019, 10, 0)});
    show(10, 302, 0);
    picker()->Show(7019);
    UI* plus = pickerWidget("itemaddb1");
    fire(plus, TEventType_TouchBegan);
    picker()->Update(0.025f);
    fire(plus, TEventType_TouchEnded);
    EXPECT_FALSE(picker()->isHolding());
    // The click ends the hold at once, but the direction is checked after one more frame. That
    // frame must not add a step, so the count stays at 2.
    picker()->Update(0.025f);
    EXPECT_EQ(picker()->getCount(), 2);
    EXPECT_EQ(picker()->getDirection(), CZORCardLevelNumMaxUI::kAtRest);
    // A release after the finger moved is no click: one step a frame up to the maximum (5).
    fire(plus, TEventType_TouchBegan);
    EventFunData* moved = plus->getUIEvent(TEventType_DragEnded);
    // No handler is set for the end of a drag, so nothing stops the hold when the finger has
    // moved. It runs on from 3 and ends only at the maximum.
    EXPECT_TRUE(!moved || !moved->fun);
    picker()->Update(0.025f);
    EXPECT_TRUE(picker()->isHolding());
    EXPECT_EQ(picker()->getCount(), 3);
    for (int f = 0; f < 5; ++f) picker()->Update(0.025f);
    EXPECT_EQ(picker()->getCount(), 5);
    EXPECT_FALSE(picker()->isHolding());
    picker()->Close();
}

// These buttons act on the touch itself, not on its release. Confirm closes the picker and hands
// item and count to the window, which then holds the same slot state as after a choice made
// directly.
TEST_F(LevelUpTest, MaximumThenConfirmPlacesTheCount) {
    bag({info(1, 7019, 10, 0)});
    show(10, 302, 0);
    picker()->Show(7019);
    fire(pickerWidget("itemmax1"), TEventType_TouchBegan);
    EXPECT_EQ(picker()->getCount(), 5);
    fire(pickerWidget("itembuttontwo1"), TEventType_TouchBegan);
    EXPECT_FALSE(picker()->getRoot()->isVisible());
    EXPECT_EQ(window()->getRequest().itemId, 7019);
    EXPECT_EQ(window()->getRequest().itemCount, 5);
    EXPECT_EQ(window()->getSlotMode(), CZORCardLevelUpUI::kSlotMaterial);
    EXPECT_EQ(widget("CLnum1")->getText(), "<C=0,255,0>5</C>");
}

}  // namespace
}  // namespace zorleveltest
