// The bag's item messages as the server sends them: where items land, what bad records are
// dropped without touching any cell out of range, the counts asked of the bags, and the quest
// progress of a gathered item.
#include "ItemFixture.h"
#include "UI/UI/MessageTips.h"
#include "common/Events/ModelEvents.h"
#include "game/Item/ItemEvents.h"

using namespace itemtest;

namespace {

class BagMessages : public ItemFixture {};

TEST_F(BagMessages, BagInitWaitsForTheHeroAndPlacesItemsInTheirCells) {
    bagInit({info(1, kPotion, 5, 0, 3)});
    EXPECT_EQ(registered(), 0u);  // no hero yet

    enterWorld();
    bagInit({info(1, kPotion, 5, 0, 3), info(2, kShard, 2, 1, 0), info(3, kPotion, 4, 2, 29),
             info(4, kPotion, 1, 9, 48)});
    EXPECT_EQ(registered(), 4u);
    EXPECT_EQ(shown(0, 3), 1);
    EXPECT_EQ(shown(1, 0), 2);
    EXPECT_EQ(shown(2, 29), 3);
    EXPECT_EQ(shown(9, 48), 4);
    EXPECT_EQ(bag->getItemCountInBag(kPotion), 9);  // bag and temporary bag, not the companion bag
    EXPECT_EQ(bag->getBagPage()->getBagSurplusCells(), 39);
    EXPECT_TRUE(gains().empty());  // the initial bag is no gain
}

TEST_F(BagMessages, BadRecordsAreDroppedWithoutTouchingAnyCell) {
    enterWorld();
    struct Case {
        const char* what;
        pk::ItemInfo item;
    };
    const Case cases[] = {
        {"unknown location", info(10, kPotion, 1, 12, 0)},
        {"negative location", info(11, kPotion, 1, -1, 0)},
        {"location without cells", info(12, kPotion, 1, 4, 0)},
        {"cell past the bag", info(13, kPotion, 1, 0, 140)},
        {"negative cell", info(14, kPotion, 1, 0, -1)},
        {"closed cell", info(15, kPotion, 1, 0, 40)},
        {"negative amount", info(16, kPotion, -3, 0, 1)},
        {"no row", info(17, 4242, 1, 0, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bagInit({c.item});
        getItem(c.item);
        EXPECT_EQ(registered(), 0u);
        EXPECT_EQ(ItemMgr::instance()->findClientItemByDBID(c.item.id), nullptr);
    }
    EXPECT_EQ(bag->getBagPage()->getBagSurplusCells(), 40);
    EXPECT_TRUE(gains().empty());

    // Changes for items the client does not have, or with negative amounts, change nothing.
    getItem(info(1, kPotion, 2, 0, 0));
    amount(999, 5);
    amount(1, -4);
    destroy(999);
    move(999, 0, 1);
    EXPECT_EQ(ItemMgr::instance()->findClientItemByDBID(1)->getServerItem().amount, 2);
    EXPECT_EQ(shown(0, 0), 1);
}

TEST_F(BagMessages, MovesRefuseCellsOutOfRangeAndEmptyTheOldCell) {
    enterWorld();
    bagInit({info(1, kPotion, 5, 0, 3), info(2, kPotion, 1, 2, 0)});
    struct Case {
        const char* what;
        int location, cell;
    };
    for (const Case& c : {Case{"unknown location", 10, 0}, Case{"negative location", -2, 0},
                          Case{"cell past the storage", 1, 110}, Case{"negative cell", 1, -1}}) {
        SCOPED_TRACE(c.what);
        move(1, c.location, c.cell);
        EXPECT_EQ(shown(0, 3), 1);
        EXPECT_EQ(ItemMgr::instance()->findClientItemByDBID(1)->getServerItem().location, 0);
    }

    move(1, 1, 7);
    EXPECT_EQ(shown(0, 3), 0);
    EXPECT_EQ(shown(1, 7), 1);
    EXPECT_EQ(bag->getItemCountInBag(kPotion), 1);  // the storage is not counted
    EXPECT_EQ(bag->getStoragePage()->getItemCount(kPotion), 5);

    // The last item leaves the temporary bag.
    move(2, 0, 4);
    EXPECT_EQ(shown(0, 4), 2);
    EXPECT_EQ(bag->getTempBagPage()->getBagSurplusCells(), 30);
}

TEST_F(BagMessages, DestroyKeepsItemsForReasonElevenAndFreesTheCellOtherwise) {
    enterWorld();
    bagInit({info(1, kPotion, 5, 0, 3)});
    destroy(1, 11);
    EXPECT_EQ(shown(0, 3), 1);
    destroy(1, 2);
    EXPECT_EQ(shown(0, 3), 0);
    EXPECT_EQ(registered(), 0u);
    EXPECT_TRUE(bag->getBagPage()->getClientItems().empty());
}

// Every destroy message but reason 11 closes the equipment tooltips, for an unknown item too.
TEST_F(BagMessages, DestroyClosesTheEquipmentTipsEvenForAnUnknownItem) {
    enterWorld();
    bagInit({info(1, kPotion, 5, 0, 3)});
    static int closed;
    closed = 0;
    ModelSubscriptions listening;
    listening.add(itemEvents().placesChanged, [] { ++closed; });
    destroy(1, 11);
    EXPECT_EQ(closed, 0);
    destroy(7, 2);
    EXPECT_EQ(closed, 1);
    destroy(1, 2);
    EXPECT_EQ(closed, 2);
}

TEST_F(BagMessages, GainsAndAmountsNotifyOnlyForGainsOutsideTheCompanionBag) {
    enterWorld();
    getItem(info(1, kPotion, 2, 0, 0));
    getItem(info(2, kPotion, 3, 9, 0));
    amount(1, 5);
    amount(2, 9);
    amount(1, 1);
    EXPECT_EQ(gains(), (std::deque<int>{kPotion, kPotion}));
    EXPECT_EQ(bag->getItemCountInBag(kPotion), 1);
}

TEST_F(BagMessages, CountsLeaveOutExpiredStacks) {
    enterWorld();
    pk::ItemInfo timed = info(1, kPotion, 4, 0, 0);
    timed.remain_time = 2000;
    pk::ItemInfo bound = info(2, kPotion, 3, 0, 1);
    bound.binded = 1;
    bagInit({timed, bound, info(3, kPotion, 2, 2, 5)});
    ItemPage* page = bag->getBagPage();
    now = 1999.0;
    EXPECT_EQ(bag->getItemCountInBag(kPotion), 9);
    EXPECT_EQ(page->getBindedItemCount(kPotion), 3);
    EXPECT_EQ(page->getUnBindedItemCount(kPotion), 4);
    now = 2000.0;
    EXPECT_EQ(bag->getItemCountInBag(kPotion), 5);
    EXPECT_EQ(page->getUnBindedItemCount(kPotion), 0);
    EXPECT_EQ(page->getItemNumInItemPage(kPotion), 7);  // every stack
    EXPECT_EQ(page->getItemNoRemaintimeCount(kPotion), 3);
    EXPECT_EQ(page->getItemCount(0), 0);
}

TEST_F(BagMessages, CellSetAndEnableMessagesStayInsideThePage) {
    enterWorld();
    bagInit({info(1, kPotion, 5, 0, 3), info(2, kShard, 1, 0, 4)});
    pk::ItemBagCellSet set;
    set.cells = {{0, 4, 0}, {0, 200, 1}, {12, 0, 1}, {0, -1, 2}, {0, 0, 1}};
    pk::OnItemBagCellSet(&set);
    EXPECT_EQ(shown(0, 4), 0);
    EXPECT_EQ(shown(0, 0), 1);
    EXPECT_EQ(ItemMgr::instance()->findClientItemByDBID(1)->getServerItem().cell, 0);

    // Opening cells: only from the first closed one and never past the page.
    pk::PlayerBagCellEnableChanged open;
    open.location = 0;
    open.enabledCells = 500;
    pk::OnPlayerBagCellEnableChanged(&open);
    EXPECT_EQ(bag->getBagPage()->getEnabledCellCount(), 40);
    open.enabledCells = 48;
    pk::OnPlayerBagCellEnableChanged(&open);
    EXPECT_EQ(bag->getBagPage()->getEnabledCellCount(), 48);
    EXPECT_EQ(currentHero()->getmaxEnabledBagCells(), 48);
    getItem(info(5, kPotion, 1, 0, 47));
    EXPECT_EQ(shown(0, 47), 5);
}

// Each container takes an item in its last open cell and refuses one in the cell after it.
TEST_F(BagMessages, TheLastOpenCellTakesAnItemAndTheNextOneDoesNot) {
    enterWorld();  // 40 open bag and storage cells
    struct Case {
        const char* what;
        pk::ItemInfo item;
        bool placed;
    };
    const Case cases[] = {
        {"last open bag cell", info(1, kPotion, 1, 0, 39), true},
        {"first closed bag cell", info(2, kPotion, 1, 0, 40), false},
        {"last open storage cell", info(3, kPotion, 1, 1, 39), true},
        {"first closed storage cell", info(4, kPotion, 1, 1, 40), false},
        {"last temporary bag cell", info(5, kPotion, 1, 2, 29), true},
        {"past the temporary bag", info(6, kPotion, 1, 2, 30), false},
        {"last companion bag cell", info(7, kPotion, 1, 9, 48), true},
        {"past the companion bag", info(8, kPotion, 1, 9, 49), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        getItem(c.item);
        EXPECT_EQ(ItemMgr::instance()->findClientItemByDBID(c.item.id) != nullptr, c.placed);
        if (c.placed) {
            EXPECT_EQ(shown(c.item.location, c.item.cell), c.item.id);
        }
    }
    // Opening cells moves the bound with them.
    pk::PlayerBagCellEnableChanged open;
    open.location = 0;
    open.enabledCells = 48;
    pk::OnPlayerBagCellEnableChanged(&open);
    getItem(info(9, kPotion, 1, 0, 47));
    getItem(info(10, kPotion, 1, 0, 48));
    EXPECT_EQ(shown(0, 47), 9);
    EXPECT_EQ(ItemMgr::instance()->findClientItemByDBID(10), nullptr);
}

TEST_F(BagMessages, EquipmentTabPacksHeroEquipmentAndMovesComeBackToIt) {
    enterWorld();
    bagInit({info(1, kPotion, 5, 0, 0), info(2, kSword, 1, 0, 6), info(3, kSword, 1, 0, 9)});
    ItemPage* page = bag->getBagPage();
    page->onShowEquip();
    EXPECT_EQ(shown(0, 0), 2);
    EXPECT_EQ(shown(0, 1), 3);
    move(1, 0, 2);
    EXPECT_EQ(page->getCurrentBagTab(), 1);
    page->onShowAllItem();
    EXPECT_EQ(shown(0, 2), 1);
    EXPECT_EQ(shown(0, 6), 2);
    EXPECT_EQ(shown(0, 0), 0);
}

// The gathering step of a quest: the server puts the first shard in the bag, then raises
// its amount; the collect aim follows and the quest is ready to hand in. Destroying the stack
// takes the progress back.
TEST_F(BagMessages, GatheredItemMovesCollectAimToTheEnd) {
    enterWorld();
    tasktest::TaskSpec gather = tasktest::quest(7, 3, kShard, 3);
    CTaskMgr* m = load({gather});
    m->AddTaskToList1(7);

    getItem(info(50, kShard, 1, 0, 0));
    EXPECT_EQ(m->findTask(7)->aims[0].haveCount, 1);
    EXPECT_EQ(m->findTask(7)->getTaskState(), TASKSTATE_IN_PROGRESS);
    amount(50, 2);
    EXPECT_EQ(m->findTask(7)->aims[0].haveCount, 2);
    amount(50, 3);
    EXPECT_EQ(m->findTask(7)->aims[0].haveCount, 3);
    EXPECT_EQ(m->findTask(7)->getTaskState(), TASKSTATE_READY);
    EXPECT_EQ(calls.autoRun, (std::vector<int>{7}));

    // A second stack in the temporary bag adds to the count.
    getItem(info(51, kShard, 1, 2, 0));
    EXPECT_EQ(m->findTask(7)->aims[0].haveCount, 4);
    destroy(51);
    EXPECT_EQ(m->findTask(7)->aims[0].haveCount, 3);
    destroy(50);
    EXPECT_EQ(m->findTask(7)->aims[0].haveCount, 0);
    EXPECT_EQ(m->findTask(7)->getTaskState(), TASKSTATE_IN_PROGRESS);

    // A quest item no accepted quest needs moves nothing.
    getItem(info(52, kOtherShard, 2, 0, 1));
    EXPECT_EQ(m->findTask(7)->aims[0].haveCount, 0);
}

}  // namespace

namespace {

class BagResults : public ItemFixture {};

// A server that sends every new item for the same cell: each one still shows and counts.
TEST_F(BagResults, NewItemNeverCoversAnotherOne) {
    enterWorld();
    getItem(info(1, kPotion, 5, 0, 0));
    getItem(info(2, kShard, 1, 0, 0));
    bagInit({info(3, kPotion, 2, 0, 0)});
    EXPECT_EQ(shown(0, 0), 1);
    EXPECT_EQ(shown(0, 1), 2);
    EXPECT_EQ(shown(0, 2), 3);
    EXPECT_EQ(bag->getItemCountInBag(kPotion), 7);
    EXPECT_EQ(ItemMgr::instance()->findClientItemByDBID(2)->getServerItem().cell, 1);

    // The same server id again takes its old copy's cell.
    getItem(info(1, kPotion, 6, 0, 0));
    EXPECT_EQ(bag->getItemCountInBag(kPotion), 8);
    EXPECT_EQ(bag->getBagPage()->getBagSurplusCells(), 37);
}

TEST_F(BagResults, CellPurchaseAndSortResultsQueueTheirTips) {
    enterWorld();
    struct Case {
        int result;
        size_t tips;
    };
    for (const Case& c : {Case{1, 1}, Case{-1, 1}, Case{-2, 1}, Case{0, 0}, Case{5, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.result);
        MessageTips::instance()->unInit();
        pk::PlayerBagCellOpenResult r;
        r.result = static_cast<int8_t>(c.result);
        pk::OnPlayerBagCellOpenResult(&r);
        EXPECT_EQ(MessageTips::instance()->getPendingTexts().size(), c.tips);
    }
    MessageTips::instance()->unInit();
    bag->getBagPage()->setWaitingForServerAckBagOrder(true);
    pk::PlayerBagOrderResult order;
    order.location = 0;
    order.result = 0;
    pk::OnPlayerBagOrderResult(&order);
    EXPECT_FALSE(bag->getBagPage()->isWaitingForServerAckBagOrder());
    EXPECT_EQ(MessageTips::instance()->getPendingTexts().size(), 1u);
    order.location = 99;  // no such page: only the tip
    pk::OnPlayerBagOrderResult(&order);
    EXPECT_EQ(MessageTips::instance()->getPendingTexts().size(), 2u);
    MessageTips::instance()->unInit();
}

}  // namespace
