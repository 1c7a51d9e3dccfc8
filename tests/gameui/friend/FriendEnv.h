#pragma once
// The contact lists on the widget harness: the social panels' hero and registry, a text pool
// whose formats take what the code fills in, contacts built as the server sends them, and the
// lists emptied around every test.

#include <string>
#include <vector>

#include "game/Friend/Friend.h"
#include "gameui/Friend/FriendUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/friend.h"
#include "protocol_server/friend.h"
#include "protocol_server/player.h"
#include "social/SocialEnv.h"

namespace friendtest {

inline std::string poolText(int n) {
    switch (n) {
        case 824:
        case 825:
            return "T" + std::to_string(n) + " %s";
        case 959:
            return "T959 %s %d";
        case 962:
        case 996:
            return "T" + std::to_string(n) + " %d";
        default:
            return socialtest::poolText(n);
    }
}

inline pk::FriendInfo contact(long long id, const std::string& name, int value = 0, bool online = true,
                              int type = 1) {
    pk::FriendInfo r;
    r.listType = static_cast<int8_t>(type);
    r.playerId = id;
    r.name = name;
    r.job = 1;
    r.sex = 1;
    r.level = 30;
    r.vipLevel = 2;
    r.friendValue = value;
    r.online = online ? 1 : 0;
    return r;
}

inline std::vector<long long> ids(const CFriend::List& list) {
    std::vector<long long> out;
    for (const Friend_Info* e : list) out.push_back(e->id);
    return out;
}

class FriendTest : public socialtest::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        useTextPool(3600, poolText);
        CFriend::Instance()->unInit();
        // The window and the chat hear the lists as the game's wiring makes them listen.
        CFriendUI::listenToModels();
    }
    void TearDown() override {
        worldlife::listening().clear();
        CFriendUI::instance()->Uninitialize();
        CFriend::Instance()->unInit();
        SocialTest::TearDown();
    }
    static void loadFriends(const std::vector<pk::FriendInfo>& entries) {
        pk::GS2U_LoadFriend m;
        m.entries = entries;
        pk::OnGS2U_LoadFriend(&m);
    }
    static void notice(const pk::FriendInfo& r) {
        pk::GS2U_FriendInfo m;
        m.info = r;
        pk::OnGS2U_FriendInfo(&m);
    }
    static void removed(int type, long long id) {
        pk::GS2U_DeteFriendBack m;
        m.listType = static_cast<int8_t>(type);
        m.playerId = id;
        pk::OnGS2U_DeteFriendBack(&m);
    }
    static CFriend* model() { return CFriend::Instance(); }
};

}  // namespace friendtest
