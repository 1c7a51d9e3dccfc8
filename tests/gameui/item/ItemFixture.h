#pragma once
// An item table written into a temporary resource root, a hero with 40 open bag and storage
// cells, the quest manager of the task tests, and records built for the item messages.

#include <gtest/gtest.h>

#include <deque>

#include "TableWriter.h"
#include "common/ItemCfg.h"
#include "engine/FileUtils.h"
#include "engine/ResourceThread.h"
#include "game/Item/FightPointState.h"
#include "game/Item/ItemEvents.h"
#include "game/Item/ItemMgr.h"
#include "game/task/TaskFixture.h"
#include "gameui/GetItemAnim.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/WorldLife/ItemListeners.h"
#include "protocol/player.h"
#include "support/SessionClock.h"
#include "support/TempDir.h"

namespace itemtest {

namespace tw = tablewriter;

// Rows: 1001 potion, 2001 hero equipment, 3002 quest item, 3003 quest item nobody needs.
constexpr int kPotion = 1001, kSword = 2001, kShard = 3002, kOtherShard = 3003;

inline pk::ItemInfo info(long long id, int dataId, int amount, int location = 0, int cell = 0) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = amount;
    i.location = static_cast<int8_t>(location);
    i.cell = static_cast<int16_t>(cell);
    return i;
}

// The item ids of the gains the bag told, in order.
inline std::deque<int>& gainedIds() {
    static std::deque<int> ids;
    return ids;
}
inline void recordGain(int itemDataId, int) {
    gainedIds().push_back(itemDataId);
}

class ItemFixture : public tasktest::TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        // The table's first use queues its own load on the resource thread: let that load end
        // before the test writes its rows, or it may publish an earlier table over them.
        ItemCfg::instance();
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        files = eng::FileUtils::getInstance();
        savedRoot = files->getResourceRoot();
        files->setResourceRoot(dir.path());
        ASSERT_TRUE(
            tw::writeGroup(dir.path(), tw::Group{"item",
                                                 {tw::Table{"item",
                                                            {"id", "itemType", "detailedType", "maxAmount"},
                                                            {{kPotion, 1, 1, 99},
                                                             {kSword, 15, 0, 1},
                                                             {kShard, 10, 1, 99},
                                                             {kOtherShard, 10, 1, 99}}}}}));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        now.apply();
        CGetItemAnim::instance()->UnInit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        bag = ItemBag::instance();
        // The windows that keep worn pieces hear the bag as the game's wiring connects them.
        itemlisteners::listen(listening);
        // The bag's gains as the model tells them (the gain notices show them when their layout
        // is there; this fixture has none).
        gainedIds().clear();
        listening.add(itemEvents().gained, &recordGain);
    }
    void TearDown() override {
        listening.clear();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        // The worn pieces are the world's, not a window's: the world's leave step drops them.
        FightPointState::get().leaveWorld();
        Session::get().setServerTime(0);
        CGetItemAnim::instance()->UnInit();
        files->setResourceRoot(savedRoot);
        TaskFixture::TearDown();
    }
    // A hero whose base record opens 40 bag and 40 storage cells, and the bag told of it.
    CHero* enterWorld() {
        CHero* hero = makeHero();
        hero->setmaxEnabledBagCells(40);
        hero->setmaxEnabledStorageBagCells(40);
        bag->onHeroCreated();
        return hero;
    }
    void bagInit(std::vector<pk::ItemInfo> items) {
        pk::PlayerBagInit m;
        m.items = std::move(items);
        pk::OnPlayerBagInit(&m);
    }
    void getItem(const pk::ItemInfo& i) {
        pk::PlayerGetItem m;
        m.info = i;
        pk::OnPlayerGetItem(&m);
    }
    void amount(long long id, int n) {
        pk::PlayerItemAmountChanged m;
        m.id = id;
        m.amount = n;
        pk::OnPlayerItemAmountChanged(&m);
    }
    void destroy(long long id, int reason = 0) {
        pk::PlayerDestroyItem m;
        m.id = id;
        m.reason = static_cast<int8_t>(reason);
        pk::OnPlayerDestroyItem(&m);
    }
    void move(long long id, int location, int cell) {
        pk::PlayerItemLocationCellChanged m;
        m.id = id;
        m.location = static_cast<int8_t>(location);
        m.cell = static_cast<int16_t>(cell);
        pk::OnPlayerItemLocationCellChanged(&m);
    }
    // The server id of the item a cell shows, 0 when empty.
    long long shown(int location, int cell) {
        const ClientItem* item = bag->getItemPage(location)->getCellItem(cell);
        return item ? item->getServerItem().id : 0;
    }
    size_t registered() { return ItemMgr::instance()->getClientItemListByIdentifier().size(); }

    testsupport::TempDir dir;
    eng::FileUtils* files = nullptr;
    std::string savedRoot;
    testsupport::SessionClock now{1000.0};
    // Every gain notice queues one flying icon of its row.
    const std::deque<int>& gains() { return gainedIds(); }
    ItemBag* bag = nullptr;
    ModelSubscriptions listening;
};

}  // namespace itemtest
