#pragma once
// The stores beside the small bag on the sample layouts: a hero with money and an open bag,
// an item table written by the test and a game-server stand-in that records the requests.
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "WidgetActions.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/NpcStore/NpcItemStore.h"
#include "gameui/NpcStore/NpcStore.h"
#include "gameui/SmallBag.h"
#include "gameui/TokenStore/TokenStore.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace storetest {

// Goods: a potion stacking to 10 (level 1, price 7), a level-50 sword, a gem that stacks to 1,
// three tokens, a paying ore and a map whose one-line summary is far wider than the small bag.
constexpr int kPotion = 1001, kHighSword = 1002, kGem = 1003, kCloth = 1004, kMap = 1005;
constexpr int kTokenMan = 2001, kTokenLand = 2002, kTokenSky = 2003, kOre = 2010;

// The level column is compared with the hero's level 30, so only the sword (50) is out of reach.
// The cloth's 50 is also the unit price behind the buy-back totals.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "itemType", "detailedType", "maxAmount", "quality", "name", "level", "desc", "price", "iconPath"],
    "rows": [[1001, 1, 1, 10, 1, "Potion", 1, "Heals", 7, "i1"],
             [1002, 15, 1, 1, 2, "Sword", 50, "Cuts", 90, "eq2"],
             [1003, 1, 1, 1, 3, "Gem", 5, "Shines", 40, "i3"],
             [1004, 1, 1, 20, 0, "Cloth", 3, "Soft", 50, "i4"],
             [1005, 1, 1, 1, 1, "Old Map of the Northern Marches", 12,
              "Shows the paths between the three passes and the river fords below them.", 30, "i5"],
             [2001, 1, 1, 999, 1, "Man token", 1, "Token", 1, "t1"],
             [2002, 1, 1, 999, 1, "Land token", 1, "Token", 1, "t2"],
             [2003, 1, 1, 999, 1, "Sky token", 1, "Token", 1, "t3"],
             [2010, 1, 1, 999, 1, "Ore", 1, "Paying ore", 1, "o1"]]}]})";

class StoreTest : public paneltest::PanelTest, public gameuitest::WidgetActions {
protected:
    // The table and the token ids come before the hero and the windows, and the registry is
    // current before the hero joins it. The stores are built last, when what they show already
    // exists.
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(4000);
        useItems(kItems);
        GlobalData* g = GlobalSetup::instance()->geGlobalSetupData();
        g->tokenManId = kTokenMan;
        g->tokenLandId = kTokenLand;
        g->tokenSkyId = kTokenSky;
        MessageTips::instance()->unInit();
        m_registry.makeCurrent();
        releaseAll();
        m_hero = testsupport::makeTestHero(30, 1, 0);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        gameuitest::freshBag(m_hero, 40);
        SmallBag::instance();
        NpcStore::instance();
        TokenStore::instance();
        CNpcItemStore::instance();
        connect();
    }
    void TearDown() override {
        releaseAll();
        gameuitest::dropBag();
        MessageBoxUI::deleteAllBox();
        m_registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    // The stores are released only if built, while the small bag is reached through instance().
    static void releaseAll() {
        NpcStore::releaseIfBuilt();
        TokenStore::releaseIfBuilt();
        CNpcItemStore::releaseIfBuilt();
        SmallBag::instance()->release();
    }
    // Purchases draw on both purses together: 20 free and 8 bound pay for four potions at 7.
    void money(int free, int bound) {
        m_hero->setmoney(free);
        m_hero->setmoneyBinded(bound);
    }
    // Fills the bag's first `cells` open cells with cloth.
    static void fillBag(int cells) {
        // Server ids run from 500 and each cell holds one piece, so fillBag(40) leaves no cell of
        // the bag free.
        std::vector<pk::ItemInfo> items;
        for (int i = 0; i < cells; ++i) items.push_back(gameuitest::bagItem(500 + i, kCloth, 1, i));
        gameuitest::loadBag(items);
    }
    static void storeList(int storeId, const std::vector<std::pair<int, int>>& goods) {
        pk::GetNpcStoreItemListAck m;
        m.storeId = storeId;
        for (const auto& [id, price] : goods) {
            pk::NpcStoreItemData e;
            e.itemDataId = id;
            e.price = price;
            m.items.push_back(e);
        }
        pk::OnGetNpcStoreItemListAck(&m);
    }
    std::vector<testsupport::SentFrame> sent(int id) { return gameuitest::framesWithId(*m_server, id); }
    // Each text ends in a bar, so one box reads "T149|", two stay distinguishable, and no box
    // gives an empty string.
    static std::string boxes() {
        std::string out;
        for (MessageBoxUI* b : MessageBoxUI::getBoxs())
            if (b->getContentText()) out += b->getContentText()->getText() + "|";
        return out;
    }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
};

}  // namespace storetest
