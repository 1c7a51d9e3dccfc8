#pragma once
// The guild dialogs on the widget harness: the sample layouts, a text pool whose entry n reads
// "T<n>" (with the conversions the code fills), a hero in a registry of its own, the guild
// model emptied around each test, and a game-server stand-in for the requests.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/BinTable.h"
#include "common/GuildCfg.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Item/ItemBag.h"
#include "protocol/player.h"
#include "protocol_server/guild.h"
#include "protocol_server/player.h"
#include "social/SocialEnv.h"

namespace guilddlgtest {

inline std::string poolText(int n) {
    switch (n) {
        case 264:
        case 265:
        case 672:
        case 2303:
        case 2304:
        case 2305:
            return "T" + std::to_string(n) + " %d";
        case 269:
        case 2181:
            return "T" + std::to_string(n) + " %s %s";
        case 798:
        case 2190:
            return "T" + std::to_string(n) + " %d %d";
        case 1685:
        case 1686:
        case 2201:
        case 2219:
        case 2220:
        case 2221:
            return "T" + std::to_string(n) + " %s";
        default:
            return "T" + std::to_string(n);
    }
}

class GuildDlgTest : public socialtest::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        useTextPool(3600, poolText);
        Guild::object().Uninitialize();
        Guild::object().getGuildBaseInfo() = GuildBaseInfo{};
        MessageBoxUI::deleteAllBox();
        clearTips();
    }
    void TearDown() override {
        MessageBoxUI::deleteAllBox();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        Guild::object().Uninitialize();
        Guild::object().getGuildBaseInfo() = GuildBaseInfo{};
        SocialTest::TearDown();
    }
    static void press(UI* ui, TEventType type = TEventType_TouchEnded) { gameuitest::press(ui, type); }
    static UI* find(const char* root, const char* child) {
        UI* r = UIManager::Instance()->findUI(root);
        return r ? r->findUI(child) : nullptr;
    }
    // The text of the newest box, or "" without one.
    static std::string boxText() {
        if (MessageBoxUI::getBoxs().empty()) return "";
        MessageBoxUI* box = MessageBoxUI::getBoxs().back();
        return box->getContentText() ? box->getContentText()->getText() : "";
    }
    // The requests of one kind sent so far (waits for `expected` of them).
    template <class R>
    std::vector<R> sentOf(size_t expected) {
        return m_server->received<R>(expected);
    }
    void guildLevels() {
        writeGroup(R"({"group": "guild_level", "tables": [{"name": "PlayerClass",
            "columns": ["level", "maxMember", "buffID", "exp", "viceChairmanCount", "elderCount", "addExp_Percent"],
            "rows": [[1, 20, 0, 100, 1, 2, 0], [2, 30, 0, 200, 1, 3, 0], [3, 40, 0, 300, 2, 4, 0]]}]})");
        ASSERT_TRUE(GuildLevelCfg::instance()->init("guild_level"));
    }
    // A bag of 40 cells holding these items (data id, amount), one per cell from cell 0.
    void bag(const std::vector<std::pair<int, int>>& items) {
        std::string rows;
        for (const auto& [id, amount] : items) {
            (void)amount;
            rows += (rows.empty() ? "" : ", ") + std::string("[") + std::to_string(id) + ", \"I" +
                    std::to_string(id) + "\", 1, 1, " + std::to_string(id) + ", 99, 0]";
        }
        writeGroup(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "name", "itemType", "quality", "iconPath", "maxAmount", "cdTypeID"],
            "rows": [)" +
                   rows + "]}]}");
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        gameuitest::freshBag(hero);
        pk::PlayerBagInit init;
        int cell = 0;
        for (const auto& [id, amount] : items) {
            pk::ItemInfo i;
            i.id = 9000 + cell;
            i.item_data_id = id;
            i.amount = amount;
            i.location = 0;
            i.cell = static_cast<int16_t>(cell++);
            init.items.push_back(i);
        }
        pk::OnPlayerBagInit(&init);
    }
    // The hero leads its own guild 500.
    void heroLeads() {
        hero->setGuildID(500);
        GuildBaseInfo& base = Guild::object().getGuildBaseInfo();
        base.guildId = 500;
        base.leaderId = hero->getActorID();
        base.guildName = "Wolves";
        base.level = 3;
    }
};

}  // namespace guilddlgtest
