#pragma once
// The bazaar shop and the quick-buy prompt on the widget harness: the sample layouts, an item
// table written by the tests, a text pool whose entry n reads "T<n>" (with the formats the
// windows fill), a hero with an empty bag, and a game-server stand-in on 127.0.0.1.

#include <cstdint>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/BazzarItem.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/ItemGetWayPanel.h"
#include "gameui/Shop/Shop.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace shoptest {

inline std::string poolText(int n) {
    switch (n) {
        case 814:
            return "T814 %s";
        case 1836:
            return "T1836 %s %d %d %s";
        case 3269:
        case 3270:
        case 3271:
        case 3302:
            return "T" + std::to_string(n) + " %d %d %s";
        default:
            return "T" + std::to_string(n);
    }
}

// 4003 a plain material (no ways), 4004 with ways, 4005 at most one a purchase, 4006 only for
// heroes of sex 1, 15001 equipment.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount",
                "getway", "itemsex", "suitid"],
    "rows": [[4003, "Rename Card", 3, 1, 2, 4003, 0, 99, 0, 2, 0],
             [4004, "Feather", 3, 1, 1, 4004, 0, 99, 5, 2, 0],
             [4005, "Crown", 3, 1, 3, 4005, 0, 1, 0, 2, 0],
             [4006, "Veil", 3, 1, 1, 4006, 0, 10, 0, 1, 0],
             [15001, "Sword", 15, 0, 4, 15001, 0, 1, 0, 2, 0]]}]})";

inline pk::BazzarItem entry(int id, int item, int price, int listPrice = 0, int bought = 0, int limit = 0,
                            int marks = 0) {
    pk::BazzarItem e{};
    e.bazaarItemId = id;
    e.itemDataId = static_cast<int16_t>(item);
    e.price = static_cast<int16_t>(price);
    e.listPrice = static_cast<int16_t>(listPrice ? listPrice : price);
    e.boughtCount = static_cast<int8_t>(bought);
    e.limitCount = static_cast<int8_t>(limit);
    e.tag = static_cast<int8_t>(marks);
    return e;
}

using gameuitest::readLE;

// A 16-bit length and its bytes, at `at` of a sent body.
inline std::string stringAt(const std::string& body, size_t at) {
    const auto n = readLE<uint16_t>(body, at);
    return at + 2 + n <= body.size() ? body.substr(at + 2, n) : std::string("<short>");
}

class ShopTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3400, poolText);
        useItems(kItems);
        hero = testsupport::enterTestHero(registry, 40);
        gameuitest::freshBag(hero);
        MessageTips::instance()->unInit();
        CBazzarItem::setBazzarDefault(false);
        connect();
    }
    void TearDown() override {
        CShop::releaseIfBuilt();
        CBazzarItem::object().unInit();
        if (CItemGetWayPanel* way = CItemGetWayPanel::existing()) way->uninit();
        gameuitest::dropBag();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The list of a page as the server sends it.
    static void list(int page, std::vector<pk::BazzarItem> items) {
        pk::BazzarItemList m;
        m.pageType = page;
        m.items = std::move(items);
        pk::OnBazzarItemList(&m);
    }
    static void buyResult(int code, int item = 4003, int count = 1, int currency = 0, int cost = 0) {
        pk::BazzarBuyResult r;
        r.result = static_cast<int8_t>(code);
        r.itemDataId = static_cast<int16_t>(item);
        r.count = static_cast<int16_t>(count);
        r.moneyType = static_cast<int8_t>(currency);
        r.cost = cost;
        pk::OnBazzarBuyResult(&r);
    }
    static void priceReply(std::vector<pk::BazzarItem> items) {
        pk::U2GS_RequestBazzarItemPrice_Result r;
        r.items = std::move(items);
        pk::OnU2GS_RequestBazzarItemPrice_Result(&r);
    }
    // The frames of one id the server has so far, after waiting for at least `atLeast` of them
    // (up to a second) and a short wait for more.
    std::vector<testsupport::SentFrame> sentOf(int id, size_t atLeast = 0) {
        for (int tries = 0; tries < 20; ++tries) {
            size_t n = 0;
            for (const auto& f : m_server->frames()) n += f.id == id;
            if (n >= atLeast) break;
            m_server->waitForFrames(m_server->frames().size() + 1, 50);
        }
        return gameuitest::framesWithId(*m_server, id);
    }
    // The page types of the list requests sent so far.
    std::vector<int32_t> listRequests(size_t atLeast = 0) {
        std::vector<int32_t> out;
        for (const auto& f : sentOf(955, atLeast)) out.push_back(readLE<int32_t>(f.body, 0));
        return out;
    }
    // Frames until the opening and closing animations are done.
    static void settle() {
        for (int i = 0; i < 30; ++i) frame(0.1f);
    }
    static std::vector<std::string> allTips() { return gameuitest::plainTips(); }
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace shoptest
