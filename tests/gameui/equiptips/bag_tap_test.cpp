// Taps on equipment in the bag: one piece's tooltips at a time, whatever the kinds of the pieces
// tapped one after the other.

#include <gtest/gtest.h>

#include "EquipTipsEnv.h"
#include "gameui/GetEquipWayUI.h"
#include "gameui/Item/ItemPage.h"

namespace equiptips_bag_tap {
namespace {

using namespace equiptipstest;

class BagTap : public EquipTipsTest {
protected:
    // Common plain, compare plain, common suit, compare suit.
    std::vector<bool> shownPanels() {
        return {plain(0)->isVisible(), plain(1)->isVisible(), suit(0)->isVisible(), suit(1)->isVisible()};
    }
    void tap(int cell) {
        ItemPage* page = ItemBag::instance()->getItemPage(0);
        page->onSelectedChange(page->getCell(cell));
    }
};

TEST_F(BagTap, ASecondPieceTakesThePlaceOfTheFirstPiecesTooltips) {
    // Cells: 0 the sword (its slot holds a worn sword), 1 the suit coat, 2 the ring (nothing worn).
    const struct {
        int first, second;
        std::vector<bool> shown;
    } cases[] = {
        {1, 0, {true, true, false, false}},
        {0, 1, {false, false, true, false}},
        {0, 2, {true, false, false, false}},
        {1, 2, {true, false, false, false}},
    };
    for (const auto& c : cases) {
        bagItems({kSword, kSuitCoat, kPlainRing});
        wear(50, kWornSword);
        tap(c.first);
        tap(c.second);
        EXPECT_EQ(shownPanels(), c.shown) << c.first << " then " << c.second;
        OnEquipTipsCloseUp(nullptr, nullptr);
        CPlayerEquipAtrUI::object().clear();
    }
}

// A close may run while the world is being left, after the windows' own release: closing the
// tooltips must not build the where-to-get window or its preview on a layer about to be emptied.
TEST_F(BagTap, ClosingTheTooltipsBuildsNoWindowThatWasNotOpen) {
    ASSERT_EQ(CGetEquipWayUI::existing(), nullptr);
    ASSERT_EQ(CEquipQualityUPDataUI::existing(), nullptr);
    bagItems({kSword});
    tap(0);
    OnEquipTipsCloseUp(nullptr, nullptr);
    EXPECT_EQ(CGetEquipWayUI::existing(), nullptr);
    EXPECT_EQ(CEquipQualityUPDataUI::existing(), nullptr);
    EXPECT_FALSE(plain(0)->isVisible());
}

}  // namespace
}  // namespace equiptips_bag_tap
