#pragma once
// The gift windows on the widget harness: the sample layouts, gift, description, level-gift and
// item tables written by the tests, a text pool whose entry n reads "T<n>" (formats where the
// windows fill them), a hero of camp 1 and, where a test asks, a game-server stand-in.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/RechargeGiftCfg.h"
#include "common/ShopCfg.h"
#include "common/Variant.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace viptest {

// Whether a registered window is open (a closing one stays visible while it fades).
inline bool opened(UI* root) {
    const UIHandleData* d = root ? CMainUIOpenCloseHandle::instance()->getUIHandleData(root) : nullptr;
    return d && d->m_bOpen;
}

inline std::string poolText(int n) {
    switch (n) {
        case 2142:
            return "need %d for VIP%d";
        case 951:
            return "reached %d/%d";
        case 2600:
            return "needs %d/%d";
        default:
            return "T" + std::to_string(n);
    }
}

// Items: 100 to 105 plain items of qualities 1 to 3, 200 hero equipment (camp 1 wears 201).
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[100, "Potion", 3, 1, 1, 100, 0, 99], [101, "Scroll", 3, 1, 2, 101, 0, 99],
             [102, "Stone", 3, 1, 3, 102, 0, 99], [103, "Feather", 3, 1, 1, 103, 0, 99],
             [104, "Leaf", 3, 1, 1, 104, 0, 99], [105, "Gem", 3, 1, 2, 105, 0, 99],
             [106, "Shell", 3, 1, 1, 106, 0, 99], [107, "Horn", 3, 1, 1, 107, 0, 99],
             [9106, "Share A", 3, 1, 1, 9106, 0, 99], [9107, "Share B", 3, 1, 2, 9107, 0, 99],
             [9109, "Share C", 3, 1, 3, 9109, 0, 99]]}]})";

// One gift row: type, amount, six (item, count, bind, flash), three picture numbers.
struct GiftRow {
    int type;
    int ammount;
    std::vector<int> items;   // six ids
    std::vector<int> counts;  // six counts
    std::vector<int> pictures = {1, 2, 3};
    std::vector<int> binds = {0, 0, 0, 0, 0, 0};
    std::vector<int> flashes = {0, 0, 0, 0, 0, 0};
};

inline std::string giftGroup(const char* group, const std::vector<GiftRow>& rows) {
    std::string cols = R"("type", "ammount")";
    for (int k = 0; k < 6; ++k)
        for (const char* c : {"item", "count", "bind", "flash"})
            cols += ", \"" + std::string(c) + std::to_string(k) + "\"";
    cols += R"(, "picture1", "picture2", "picture3")";
    std::string body;
    for (const GiftRow& r : rows) {
        if (!body.empty()) body += ", ";
        body += "[" + std::to_string(r.type) + ", " + std::to_string(r.ammount);
        for (int k = 0; k < 6; ++k)
            body += ", " + std::to_string(r.items[k]) + ", " + std::to_string(r.counts[k]) + ", " +
                    std::to_string(r.binds[k]) + ", " + std::to_string(r.flashes[k]);
        for (int p : r.pictures) body += ", " + std::to_string(p);
        body += "]";
    }
    return std::string(R"({"group": ")") + group + R"(", "tables": [{"name": ")" + group +
           R"(", "columns": [)" + cols + R"(], "rows": [)" + body + "]}]}";
}

class VipTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        useItems(kItems);
        writeGifts({{1, 100, {100, 101, 102, 103, 104, 105}, {1, 2, 0, 4, 5, 6}},
                    {2, 500, {100, 101, 102, 103, 0, 0}, {1, 1, 1, 1, 0, 0}},
                    {3, 1000, {100, 999, 102, 0, 0, 0}, {3, 3, 3, 0, 0, 0}},
                    {10, 5000, {100, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
                    {11, 8000, {100, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
                    {30, 0, {101, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}},
                    {31, 0, {102, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}}});
        writeGroup(
            R"({"group": "vipxianshi", "tables": [{"name": "vipxianshi", "columns": ["vip_type", "miaoshu"],
            "rows": [[1, "one\\ntwo\\nthree"], [2, "second"], [15, "top"]]}]})");
        VIPZORCfg::Instance()->InitAdd("vipxianshi");
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40, 1);
        hero->setActorID(77);
        registry.AddActor(hero);
        registry.SetHero(hero);
        MessageTips::instance()->unInit();
        VIPZORUI::setClock(&clock);
        s_now = 100000;
    }
    void TearDown() override {
        VIPZORUI::object().unInit();
        // The gift windows build the gift strip too; its widgets go with the emptied layer.
        testsupport::runWorldStep(WorldPhase::Leave, "CGiftShortUI");
        VIPZORUI::setClock(nullptr);
        Variant::instance()->Uninitialize();
        registry.onGameStateLeave();
        writeGroup(R"({"group": "player_recharge_gift", "tables": []})");
        writeGroup(R"({"group": "vipxianshi", "tables": []})");
        VIPZORCfg::Instance()->Init("player_recharge_gift");
        VIPZORCfg::Instance()->InitAdd("vipxianshi");
        CRechargeGift::instance()->init();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    void writeGifts(const std::vector<GiftRow>& rows) {
        writeGroup(giftGroup("player_recharge_gift", rows));
        VIPZORCfg::Instance()->Init("player_recharge_gift");
        CRechargeGift::instance()->init();
    }
    // The VIP record as the server sends it.
    void vipRecord(int level, int recharged, uint32_t claimed) {
        pk::GS2U_VipInfo m;
        m.vipLevel = level;
        m.rechargeValue = recharged;
        m.giftFlags = static_cast<int32_t>(claimed);
        pk::OnGS2U_VipInfo(&m);
    }
    static long clock() { return s_now; }
    static inline long s_now = 0;
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace viptest
