// Worn equipment: putting a piece on hands a bound copy to the store of its panel, taking it
// off empties that slot; the pages' item lists never reach a deleted item.
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "game/Item/ItemEvents.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/WorldLife/WorldLife.h"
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
        CPlayerEquipAtrUI::object().clear();
        CHorseGrowUI::instance()->clear();
        ZORUI::instance()->clear();
    }
    // The stored copy of that kind and slot, or null.
    static const ClientItem* worn(int location, int slot) {
        switch (location) {
            case ItemLocation_HeroEquip:
                return CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(slot);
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

// The game's wiring connects the windows that keep worn pieces in the order the bag's handlers
// call them: on each event the fight-point state first, then the hero's, the mount's and the
// companions' windows (a piece put on: hero, companions, mount); an amount message redraws the
// companion page before the bless reminders judge the stack.
template <class... Args>
std::vector<typename ModelEvent<Args...>::Listener> heard(const ModelEvent<Args...>& event) {
    std::vector<typename ModelEvent<Args...>::Listener> order;
    for (std::size_t i = 0; i < event.listeners(); ++i) order.push_back(event.listener(i));
    return order;
}

TEST(ItemListeners, TheWiringConnectsEachItemEventsListenersInTheBagsOrder) {
    using namespace itemlisteners;
    worldlife::listen();
    const ItemEvents& e = itemEvents();
    using Worn = ModelEvent<int, const ClientItem*>::Listener;
    using TakenOff = ModelEvent<int, int, const ClientItem*>::Listener;
    using Shown = ModelEvent<int>::Listener;
    using PutOn = ModelEvent<int, int, int>::Listener;
    using Amount = ModelEvent<const ClientItem&>::Listener;
    EXPECT_EQ(heard(e.worn),
              (std::vector<Worn>{&fightPointWorn, &heroEquipWorn, &mountEquipWorn, &petEquipWorn}));
    EXPECT_EQ(heard(e.takenOff), (std::vector<TakenOff>{&fightPointTakenOff, &heroEquipTakenOff,
                                                        &mountEquipTakenOff, &petEquipTakenOff}));
    EXPECT_EQ(heard(e.takenOffShown), (std::vector<Shown>{&heroEquipTakenOffShown, &mountEquipTakenOffShown,
                                                          &petEquipTakenOffShown}));
    EXPECT_EQ(heard(e.putOn), (std::vector<PutOn>{&heroEquipPutOn, &petEquipPutOn, &mountEquipPutOn}));
    EXPECT_EQ(heard(e.amountChanged), (std::vector<Amount>{&petPageAmountChanged, &blessCheck}));
    EXPECT_EQ(heard(e.arrived), (std::vector<Amount>{&blessCheck}));
    // Leaving the wiring's listeners leaves the windows deaf to the bag: nothing connects them
    // at start-up behind the table's back.
    worldlife::listening().clear();
    EXPECT_EQ(e.worn.listeners(), 0u);
    EXPECT_EQ(e.takenOff.listeners(), 0u);
    EXPECT_EQ(e.putOn.listeners(), 0u);
    EXPECT_EQ(e.amountChanged.listeners(), 0u);
}

}  // namespace
