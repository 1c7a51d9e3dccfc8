#pragma once
// Three players in one world for the social rules: characters of level 20 with money, a kit of
// potions and stones, and a worn sword (the item table of the fixture makes it wearable).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DevServerFixture.h"
#include "protocol/friend.h"
#include "protocol/guild.h"
#include "protocol/player.h"
#include "protocol/team.h"

namespace devtest {

class SocialTest : public DevServerTest {
protected:
    static constexpr int kPotion = 1001;
    static constexpr int kSword = 2001;
    static constexpr int kStone = 5023;

    void SetUp() override {
        DevServerTest::SetUp();
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/item.json"), R"({"group": "item", "tables": [
  {"name": "item", "columns": ["id", "itemType", "detailedType", "maxAmount", "operate"],
   "rows": [[1001, 2, 0, 99, 0], [2001, 15, 0, 1, 0], [3002, 10, 0, 99, 2], [5023, 3, 0, 99, 0]]}]})"));
        ASSERT_TRUE(writeConfig(20, 30000));
        ASSERT_TRUE(start());
    }
    bool writeConfig(int level, int money) {
        return testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "1", "serverId": "1", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "startCell": [32, 32], "level": )" + std::to_string(level) +
                                                                        R"(, "startMoney": )" +
                                                                        std::to_string(money) + R"(,
            "mailListLevel": 25,
            "startItems": {"0": [1001, 1001, 1001, 1001, 1001, 5023, 5023, 5023, 3002]},
            "startWorn": {"0": [2001]}}
})");
    }
    bool start() {
        devserver::Options o = options();
        o.tables = m_dir.file("tables");
        return startServer(o);
    }
    bool restart() {
        stopServer();
        return start();
    }

    struct Player {
        std::unique_ptr<FrameClient> gs;
        int64_t id = 0;
        std::string name;
        pk::PlayerBaseInfo base;
        pk::PlayerBagInit bag;
        pk::GS2U_PlayerDetailedPonit points;  // the fight points the player head sums
        pk::GS2U_LoadFriend friends;
        pk::GS2U_LoadBlack black;
        FrameClient& operator*() { return *gs; }
        FrameClient* operator->() { return gs.get(); }
        // The server id of the first bag stack of an item.
        int64_t stackOf(int item) const {
            for (const pk::ItemInfo& i : bag.items)
                if (i.item_data_id == item && i.location == 0) return i.id;
            return 0;
        }
    };

    // Logs the account in and enters with its character (made on first sight), reading the entry
    // up to the contact lists.
    Player join(const std::string& account, const std::string& name) {
        Player p;
        p.name = name;
        std::string key;
        const auto chosen = loginRoad(account, key);
        p.gs = std::make_unique<FrameClient>(ports().game, key);
        const std::vector<pk::UserPlayerData> list = gameLogin(*p.gs, chosen);
        for (const pk::UserPlayerData& d : list)
            if (d.name == name) p.id = d.playerId;
        if (!p.id) {
            pk::U2GS_RequestCreatePlayer create;
            create.name = name;
            p.gs->send(create);
            pk::GS2U_UserPlayerList made;
            EXPECT_TRUE(p.gs->receive(made));
            for (const pk::UserPlayerData& d : made.players)
                if (d.name == name) p.id = d.playerId;
        }
        EXPECT_NE(p.id, 0);
        p.gs->send(pk::U2GS_SelPlayerEnterGame{p.id});
        EXPECT_TRUE(p.gs->receive(p.base));
        EXPECT_TRUE(p.gs->receive(p.bag));
        EXPECT_TRUE(p.gs->receive(p.points));
        EXPECT_TRUE(p.gs->receive(p.friends));
        EXPECT_TRUE(p.gs->receive(p.black));
        pk::GS2U_LoadEnemy enemies;
        EXPECT_TRUE(p.gs->receive(enemies));
        return p;
    }

    // True when no frame of that id comes within the time (other frames are read past).
    template <class R>
    static bool nothing(FrameClient& c, int timeoutMs = 300) {
        R r;
        return !c.receive(r, timeoutMs);
    }
};

}  // namespace devtest
