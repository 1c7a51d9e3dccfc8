// Worn equipment: putting a piece on hands a bound copy to the store of its panel, taking it
// off empties that slot; the pages' item lists never reach a deleted item.
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ZORUI/ZORUI.h"

namespace {

using namespace itemtest;

// Rows: 2001 hero weapon (slot 0), 2102 hero body armour (slot 2), 2203 mount saddle (slot 3),
// 2304 companion charm (slot 4).
constexpr int kWeapon = 2001, kArmour = 2102, kSaddle = 2203, kCharm = 2304;

class WornEquipment : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        ASSERT_TRUE(tw::writeGroup(
            dir.path(),
            tw::Group{
                "item",
                {tw::Table{
                    "item",
                    {"id", "itemType", "detailedType", "maxAmount"},
                    {{kWeapon, 15, 0, 1}, {kArmour, 15, 2, 1}, {kSaddle, 17, 3, 1}, {kCharm, 16, 4, 1}}}}}));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        clearStores();
        enterWorld();
    }
    void TearDown() override {
        clearStores();
        ItemFixture::TearDown();
    }
    static void clearStores() {
        CPlayerEquipAtrUI::instance()->clear();
        CHorseGrowUI::instance()->clear();
        ZORUI::instance()->clear();
    }
    // The stored copy of that kind and slot, or null.
    static const ClientItem* worn(int location, int slot) {
        switch (location) {
            case ItemLocation_HeroEquip:
                return CPlayerEquipAtrUI::instance()->GetPlayerEquipInfoByType(slot);
            case ItemLocation_MountEquip:
                return CHorseGrowUI::instance()->getMonutEquipInfoByType(slot);
            default:
                return ZORUI::instance()->get_ZOR_Equip_by_Type(slot);
        }
    }
};

TEST_F(WornEquipment, PuttingOnAndTakingOffFollowTheStoreOfEachKind) {
    struct Case {
        int dataId, location, slot;
    };
    const Case cases[] = {{kWeapon, ItemLocation_HeroEquip, 0},
                          {kArmour, ItemLocation_HeroEquip, 2},
                          {kSaddle, ItemLocation_MountEquip, 3},
                          {kCharm, ItemLocation_PetEquip, 4}};
    long long id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataId);
        ++id;
        getItem(info(id, c.dataId, 1, 0, 3));
        ASSERT_EQ(shown(0, 3), id);
        EXPECT_EQ(worn(c.location, c.slot), nullptr);

        move(id, c.location, c.slot);
        const ClientItem* copy = worn(c.location, c.slot);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getServerItem().id, id);
        EXPECT_TRUE(copy->getServerItem().binded);
        EXPECT_EQ(shown(0, 3), 0);

        move(id, ItemLocation_Bag, 7);
        EXPECT_EQ(worn(c.location, c.slot), nullptr);
        EXPECT_EQ(shown(0, 7), id);
        destroy(id);
    }
}

TEST_F(WornEquipment, TheInitialBagFillsTheStoresOfWornPieces) {
    bagInit({info(1, kWeapon, 1, ItemLocation_HeroEquip, 0), info(2, kSaddle, 1, ItemLocation_MountEquip, 3),
             info(3, kCharm, 1, ItemLocation_PetEquip, 4), info(4, kArmour, 1, 0, 0)});
    EXPECT_NE(worn(ItemLocation_HeroEquip, 0), nullptr);
    EXPECT_NE(worn(ItemLocation_MountEquip, 3), nullptr);
    EXPECT_NE(worn(ItemLocation_PetEquip, 4), nullptr);
    EXPECT_EQ(worn(ItemLocation_HeroEquip, 2), nullptr);  // still in the bag
}

TEST_F(WornEquipment, ItemListsHoldIdentifiersThatOutliveNoItem) {
    bagInit({info(1, kWeapon, 1, 0, 0), info(2, kArmour, 1, 0, 1)});
    ItemPage* page = bag->getBagPage();
    ASSERT_EQ(page->getClientItems().size(), 2u);
    const int first = ItemMgr::instance()->findClientItemByDBID(1)->getIdentifier();
    // The registry drops an item behind the page's back: the equipment tab and the way back to
    // all items pass over it.
    ItemMgr::instance()->destroyClientItem(first);
    page->onShowEquip();
    EXPECT_EQ(shown(0, 0), 2);
    page->onShowAllItem();
    EXPECT_EQ(shown(0, 0), 0);
    EXPECT_EQ(shown(0, 1), 2);
    // Releasing the bag forgets the list.
    bag->release();
    EXPECT_TRUE(ItemBag::instance()->getBagPage()->getClientItems().empty());
}

}  // namespace
