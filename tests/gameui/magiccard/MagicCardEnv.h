#pragma once
// The magic-card pages on the widget harness: the sample layouts, a text pool whose entry n
// reads "T<n>", card rows and a magic-weapon state owned by the test and handed to the pages
// through their data source, items in the bag, and a game-server stand-in on 127.0.0.1.

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEvent.h"
#include "UI/UI/WaitingUI.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/MagicSystem/MagicCardPages.h"
#include "gameui/MagicSystem/MagicConfig.h"
#include "gameui/MagicSystem/MagicTipsUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace magiccardtest {

using gameuitest::answer;
using gameuitest::boxText;
using gameuitest::click;
using gameuitest::readLE;
using gameuitest::shownLayer;

// Everything the pages read of the magic weapon: the card rows, the kept detail record and
// each card's progress.
struct World {
    std::vector<std::unique_ptr<CMagicCardData>> owned;
    std::vector<CMagicCardData*> rows;
    std::unique_ptr<pk::GS2U_TrumpDetail> detail;
    CMagicWeaponData level;
    bool hasLevel = true;
    std::map<int, int> progress;
    SRecastConfig recast;

    CMagicCardData* add(int id, int page, int goUp, const std::string& name, int levelUp = 0) {
        auto row = std::make_unique<CMagicCardData>();
        row->ID = id;
        row->position2 = page;
        row->go_up = goUp;
        row->icon = id;
        row->name = name;
        row->level_up = levelUp;
        rows.push_back(row.get());
        owned.push_back(std::move(row));
        return rows.back();
    }
    // The detail message as the window keeps it: progress is the count lowered by one.
    void own(int id, int progress, bool equipped = false) {
        if (!detail) detail = std::make_unique<pk::GS2U_TrumpDetail>();
        pk::cardDetail c{};
        c.cardId = id;
        c.equipped = equipped ? 1 : 0;
        c.progress = static_cast<int16_t>(progress);
        detail->cards.push_back(c);
        this->progress[id] = progress;
    }
};

inline World*& world() {
    static World* w = nullptr;
    return w;
}

inline void installSource() {
    MagicCardSource s;
    s.magicInfo = [] { return world()->detail.get(); };
    s.levelRow = [] { return world()->hasLevel ? &world()->level : nullptr; };
    s.isActive = [](int id) { return world()->progress.count(id) != 0; };
    s.progress = [](int id) {
        auto it = world()->progress.find(id);
        return it == world()->progress.end() ? 0 : it->second;
    };
    s.cards = []() -> const std::vector<CMagicCardData*>& { return world()->rows; };
    s.cardById = [](int id) -> CMagicCardData* {
        for (CMagicCardData* r : world()->rows)
            if (r->ID == id) return r;
        return nullptr;
    };
    s.recast = []() -> const SRecastConfig* { return &world()->recast; };
    s.layout = [](const char* name) -> UI* {
        UIDataGroup group;
        if (!group.Load(name)) return nullptr;
        UI* root = group.createUIBase();
        if (root) root->setName(name);
        return root;
    };
    setMagicCardSource(s);
}

class MagicCardTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(1300);
        hero = testsupport::enterTestHero(registry, 40);
        MessageTips::instance()->unInit();
        world() = &data;
        installSource();
        gameuitest::freshBag(hero);
        connect();
    }
    void TearDown() override {
        CMagicCardEquipUI::object().uninit();
        CMagicCardRecastUI::object().uninit();
        CMagicCardUpgradeUI::object().unInit();
        CMagicTipsUI::object().unInit();
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        setMagicCardSource(MagicCardSource{});
        world() = nullptr;
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Item rows: (id, name, item type, quality, useParam1, useParam2).
    void writeItems(const std::vector<std::tuple<int, std::string, int, int, int, int>>& rows) {
        std::string body;
        for (const auto& [id, name, type, quality, p1, p2] : rows) {
            if (!body.empty()) body += ",";
            body += "[" + std::to_string(id) + ",\"" + name + "\"," + std::to_string(type) + ",1," +
                    std::to_string(quality) + "," + std::to_string(id) + ",0,99," + std::to_string(p1) + "," +
                    std::to_string(p2) + "]";
        }
        writeGroup(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount",
                        "useParam1", "useParam2"], "rows": [)" +
                   body + "]}]}");
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
    }
    // The bag's items: (server id, item id, amount, cell).
    void bag(const std::vector<std::tuple<long long, int, int, int>>& items) {
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        ItemBag::instance()->onHeroCreated();
        std::vector<pk::ItemInfo> listed;
        for (const auto& [id, dataId, amount, cell] : items)
            listed.push_back(gameuitest::bagItem(id, dataId, amount, cell));
        gameuitest::loadBag(std::move(listed));
    }
    // Only a colour around a whole tip comes off.
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    static void clearTips() { gameuitest::clearTips(); }
    // The frames of one id after a short wait for stragglers.
    std::vector<testsupport::SentFrame> settledOf(int id) { return gameuitest::framesWithId(*m_server, id); }
    // Lets the open and close animations finish.
    static void settle() {
        for (int i = 0; i < 20; ++i) CMainUIOpenCloseHandle::instance()->Update(0.25f);
    }
    static bool waiting() {
        UI* root = CWaitingUI::instance()->getRoot();
        return root && root->isVisible();
    }
    World data;
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace magiccardtest
