// The item registry: identifiers that never repeat in a run, records without a row, two items
// under one server id, and narrow wire fields arriving sign-extended.
#include "ItemFixture.h"

using namespace itemtest;

namespace {

class ItemRegistry : public ItemFixture {};

TEST_F(ItemRegistry, IdentifiersCountOnOverReloginsAndSkipUnknownRows) {
    ItemMgr* mgr = ItemMgr::instance();
    ClientItem* first = mgr->createClientItem(info(10, kPotion, 3));
    ASSERT_NE(first, nullptr);
    ClientItem* second = mgr->createClientItem(info(11, kShard, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getIdentifier(), first->getIdentifier() + 1);
    const int next = second->getIdentifier() + 1;

    // No row: nothing registered and no number used up.
    EXPECT_EQ(mgr->createClientItem(info(12, 9999, 1)), nullptr);
    EXPECT_EQ(mgr->findClientItemByDBID(12), nullptr);
    EXPECT_EQ(registered(), 2u);

    mgr->Uninitialize();
    EXPECT_EQ(registered(), 0u);
    EXPECT_EQ(mgr->findClientItemByDBID(10), nullptr);
    ClientItem* again = mgr->createClientItem(info(10, kPotion, 3));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getIdentifier(), next);
}

TEST_F(ItemRegistry, TwoItemsUnderOneServerId) {
    ItemMgr* mgr = ItemMgr::instance();
    ClientItem* older = mgr->createClientItem(info(20, kPotion, 1));
    ClientItem* later = mgr->createClientItem(info(20, kPotion, 2));
    ASSERT_TRUE(older && later);
    const int olderId = older->getIdentifier(), laterId = later->getIdentifier();
    EXPECT_EQ(mgr->findClientItemByDBID(20), later);

    // Destroying the older one leaves the later one reachable by its server id.
    mgr->destroyClientItem(olderId);
    EXPECT_EQ(mgr->findClientItem(olderId), nullptr);
    EXPECT_EQ(mgr->findClientItemByDBID(20), later);

    ClientItem* third = mgr->createClientItem(info(20, kPotion, 3));
    mgr->destroyClientItem(third->getIdentifier());
    EXPECT_EQ(mgr->findClientItemByDBID(20), nullptr);
    EXPECT_EQ(mgr->findClientItem(laterId), later);

    // An identifier never given touches nothing.
    mgr->destroyClientItem(-5);
    EXPECT_EQ(mgr->findClientItem(laterId), later);
}

TEST_F(ItemRegistry, RecordIsWidenedFieldByField) {
    pk::ItemInfo i = info(0x123456789LL, kSword, 1);
    i.owner_type = -2;
    i.owner_id = 77;
    i.location = -3;
    i.cell = -300;
    i.param1 = 4;
    i.param2 = 9;
    i.binded = -1;  // any non-zero wire value is bound
    i.remain_time = 5000;
    i.damage_add = 1;
    i.def_add = 2;
    i.mdamage_add = 3;
    i.mdef_add = 4;
    i.critical_value = 5;
    i.physic_res = 6;
    ClientItem* item = ItemMgr::instance()->createClientItem(i);
    ASSERT_NE(item, nullptr);
    const ClientItem::ServerItem& s = item->getServerItem();
    EXPECT_EQ(s.id, 0x123456789LL);
    EXPECT_EQ(s.owner_type, -2);
    EXPECT_EQ(s.owner_id, 77);
    EXPECT_EQ(s.location, -3);
    EXPECT_EQ(s.cell, -300);
    EXPECT_EQ(s.param1, 4);
    EXPECT_EQ(s.param2, 9);
    EXPECT_TRUE(s.binded);
    EXPECT_EQ(s.remain_time, 5000);
    EXPECT_EQ(s.refine_values, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    ASSERT_NE(item->getItemData(), nullptr);
    EXPECT_EQ(item->getItemData()->itemType, 15);
    EXPECT_FALSE(item->isExpired(4999.0));
    EXPECT_TRUE(item->isExpired(5000.0));
}

}  // namespace
