// The use-all notice on its layout: one icon in GridBase1, registered with the open/close
// handler, tapped with the use-all kind of what the bag holds.
#include <gtest/gtest.h>

#include <cstdint>

#include "PanelEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UI.h"
#include "common/ItemCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/ItemBagNotifyUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

// One row for each kind the notice offers: 6016 has use type 16 (gift card), 6010 has use type 10
// (coin bag).
const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "itemType", "maxAmount", "useType"],
    "rows": [[6016, 2, 99, 16], [6010, 2, 99, 10]]}]})";

// The notice, the bag and the item registry are singletons that outlive a test, so SetUp and
// TearDown both empty them. A test puts an item in the bag through the bag-init handler, runs one
// Update of the notice and reads the event stored on its icon.
class NoticePanel : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        writeGroup(kItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        registry.makeCurrent();
        CHero* hero = testsupport::makeTestHero();
        // Set before the bag hears of the hero; the cells used below, 10 and 16, lie within these
        // 40.
        hero->setmaxEnabledBagCells(40);
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        ItemBag::instance()->onHeroCreated();
        notice()->uninit();
    }
    void TearDown() override {
        notice()->uninit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        PanelTest::TearDown();
    }
    static ItemBagNotifyUI* notice() { return &ItemBagNotifyUI::object(); }
    static void gain(long long id, int dataId) {
        pk::PlayerBagInit m;
        pk::ItemInfo i;
        i.id = id;
        i.item_data_id = dataId;
        i.amount = 1;
        // The server id doubles as the cell, so different ids never share one.
        i.cell = static_cast<int16_t>(id);
        m.items.push_back(i);
        pk::OnPlayerBagInit(&m);
    }
    // Null when the root, its grid or the icon is absent, so it can be called at any stage.
    static UI* icon() {
        UI* base = notice()->getRoot() ? notice()->getRoot()->findUI("GridBase1") : nullptr;
        return base ? base->findUI("notifyui") : nullptr;
    }
    ActorManager registry;
};

TEST_F(NoticePanel, InitBuildsOneIconAndTheTapCarriesTheKindOfWhatTheBagHolds) {
    notice()->init();
    ASSERT_NE(notice()->getRoot(), nullptr);
    UI* base = notice()->getRoot()->findUI("GridBase1");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(icon(), nullptr);
    EXPECT_EQ(base->getChildrenCount(), 1u);
    EXPECT_EQ(icon()->getWidth(), base->getWidth());
    EXPECT_FALSE(notice()->getRoot()->isVisible());
    EXPECT_NE(CMainUIOpenCloseHandle::instance()->getUIHandleData(notice()->getRoot()), nullptr);
    // A second init keeps the one root.
    UI* root = notice()->getRoot();
    notice()->init();
    EXPECT_EQ(notice()->getRoot(), root);

    struct Case {
        int dataId;
        intptr_t useAll;
    };
    // Coin bags go first because gift cards take precedence: if the first item is still in the
    // bag, the second case gets its kind all the same, which the reverse order would not ensure.
    for (const Case& c : {Case{6010, 2}, Case{6016, 1}}) {
        SCOPED_TRACE(c.dataId);
        // Hidden first, so that the one Update has to choose the kind and show the notice again;
        // otherwise isShown could hold over from the previous case.
        notice()->Show(false);
        gain(c.dataId - 6000, c.dataId);
        notice()->Update(0.025f);
        ASSERT_TRUE(notice()->isShown());
        const EventFunData* tap = icon()->getUIEvent(TEventType_TouchEnded);
        ASSERT_NE(tap, nullptr);
        EXPECT_EQ(tap->fun, &UseItemNeedShow);
        // The data pointer is no address but the kind itself cast to a pointer: 2 for coin bags, 1
        // for gift cards.
        EXPECT_EQ(reinterpret_cast<intptr_t>(tap->data), c.useAll);
    }

    notice()->uninit();
    EXPECT_EQ(notice()->getRoot(), nullptr);
    EXPECT_EQ(CMainUIOpenCloseHandle::instance()->getUIHandleData(root), nullptr);
}

}  // namespace
