#pragma once
// The skill-book page on the widget harness: the sample layouts, a book table of two kinds
// (kind 0: levels 101-103, kind 1: the single level 201), a meridian chain of kind 0 over two
// levels (points 1001-1007, 1008-1014), the two material items, a text pool whose text n reads
// "T<n>", a hero with a bag, and a game-server stand-in on 127.0.0.1 for the requests.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/AlchemyCfg.h"
#include "common/ItemCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/CheatsUI/CheatsUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/SkillPanel.h"
#include "gameui/YuanShenUI/YuanShenUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace cheatstest {

// ID, ID_last, ID_next, type, level, name, desc, icon, itemID, itemE, num, skillID
inline const char* kBooks = R"({"group": "acupoint_book", "tables": [{"name": "acupoint_book",
  "columns": ["ID", "ID_last", "ID_next", "type", "level", "name", "desc", "icon", "itemID", "itemE", "num", "skillID"],
  "rows": [[101, 0, 102, 1, 1, "Iron Book", "first page", "sb1", 7001, 7002, 4, 0],
           [102, 101, 103, 1, 2, "Iron Book", "second page", "sb1", 7001, 7002, 6, 0],
           [103, 102, 0, 1, 3, "Iron Book", "last page", "sb1", 7001, 0, 9, 0],
           [201, 0, 0, 2, 1, "Wind Book", "the only page", "sb2", 7002, 0, 1, 0]]}]})";

// Points of kind 0: level 1 seats 1-7 (ids 1001-1007), level 2 seats 1-7 (1008-1014). Point
// id n gives hp n - 1000, atk 1 and, shown, hp_show 5 (points below 1004) or tenacity_show 7.
inline std::string pointsJson() {
    std::string rows;
    for (int id = 1001; id <= 1014; ++id) {
        const int seat = (id - 1001) % 7 + 1, level = (id - 1001) / 7 + 1;
        const int last = id == 1001 ? 0 : id - 1, next = id == 1014 ? 0 : id + 1;
        if (!rows.empty()) rows += ", ";
        rows += "[" + std::to_string(id) + ", " + std::to_string(next) + ", " + std::to_string(last) +
                ", \"P" + std::to_string(id) + "\", 1, " + std::to_string(level) + ", " +
                std::to_string(level) + ", " + std::to_string(seat) + ", " + std::to_string(id - 1000) +
                ", 1, 0, 0, 0, 0, 0, " + (id < 1004 ? "5, 0" : "0, 7") + ", " +
                std::to_string(100 * (id - 1000)) + "]";
    }
    return R"({"group": "acupoint", "tables": [{"name": "acupoint",
  "columns": ["ID", "ID_next", "ID_last", "name", "type", "needBookLevel", "level", "seat", "hp", "atk", "mAtk",
              "def", "mDef", "criticalValue", "tenacity", "hp_show", "tenacity_show", "experience"],
  "rows": [)" +
           rows + "]}]}";
}

inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
  "columns": ["id", "name", "itemType", "quality", "iconPath", "maxAmount"],
  "rows": [[7001, "Ink", 3, 2, 7001, 99], [7002, "Paper", 3, 1, 7002, 99]]}]})";

using gameuitest::bagItem;
using gameuitest::ints;

class CheatsTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600);
        writeGroup(kBooks);
        writeGroup(pointsJson());
        writeGroup(kItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        CCheatsCfg::Instance()->Init("acupoint_book");
        CJMCfg::Instance()->Init("acupoint");
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        hero = testsupport::enterTestHero(registry, 30);
        hero->setmaxEnabledBagCells(60);
        ItemBag::instance()->onHeroCreated();
        MessageTips::instance()->unInit();
        page = CCheatsUI::instance();
        ASSERT_TRUE(page->isInit());
    }
    void TearDown() override {
        CCheatsUI::object().UnInit();
        CSkillPanel::UnInit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    void bag(std::vector<pk::ItemInfo> items) { gameuitest::loadBag(std::move(items)); }
    // The server's state: (book, point) per learned kind and the fight point.
    void state(std::vector<std::pair<int, int>> entries, int fight = 0) {
        pk::GS2U_CheatsInfo m;
        for (auto [book, point] : entries) {
            pk::MyCheatsInfo e;
            e.cheatsId = book;
            e.jmId = point;
            m.cheats.push_back(e);
        }
        m.fightPower = fight;
        pk::OnGS2U_CheatsInfo(&m);
    }
    void result(int operation, int id, int error, int fight = 0) {
        pk::GS2U_updateCheatsResult m;
        m.operation = operation;
        m.id = id;
        m.error = error;
        m.fightPower = fight;
        pk::OnGS2U_updateCheatsResult(&m);
    }
    static void press(UI* ui) { gameuitest::press(ui); }
    UI* w(const char* name) const { return page->getRoot() ? page->getRoot()->findUI(name) : nullptr; }
    bool shown(const char* name) const { return gameuitest::shownIn(page->getRoot(), name); }
    std::string text(const char* name) const { return gameuitest::textOf(page->getRoot(), name); }
    // Which of the seven point marks of the shown level are visible ("1110000").
    std::string lit() const {
        std::string out;
        CJMOperateUI* jm = page->getJMOperate();
        for (int k = 1; k <= CJMOperateUI::kSeats; ++k) {
            UI* p = jm ? jm->getPoint(k) : nullptr;
            out += p && p->isVisible() ? '1' : '0';
        }
        return out;
    }
    // The queued tips without their colour markup; the queue is emptied.
    static std::vector<std::string> takeTips() {
        std::vector<std::string> out = gameuitest::plainTips();
        gameuitest::clearTips();
        return out;
    }
    // The (kind of request, id) pairs of the update requests (1578) received.
    std::vector<std::vector<int32_t>> requests(size_t expected) {
        std::vector<std::vector<int32_t>> out;
        for (const testsupport::SentFrame& f : frames(expected))
            if (f.id == 1578) out.push_back(ints(f.body));
        return out;
    }

    ActorManager registry;
    CHero* hero = nullptr;
    CCheatsUI* page = nullptr;
};

}  // namespace cheatstest
