#pragma once
// The welfare centre on the widget harness: the sample layouts, a sign-in calendar of 30 days
// and an item table written by the tests, a text pool whose entry n reads "T<n>" (the two
// recovery confirmations carry their price), a hero and a game-server stand-in on 127.0.0.1.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/GrowUpCfg.h"
#include "common/ItemCfg.h"
#include "common/SignCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/WelfareUI/DailySignUI.h"
#include "gameui/WelfareUI/Exppool.h"
#include "gameui/WelfareUI/OnlineAwardUI.h"
#include "gameui/WelfareUI/RechargeMonthCard.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace welfaretest {

inline std::string poolText(int n) {
    if (n == 2684 || n == 2685) return "T" + std::to_string(n) + " %d";
    return "T" + std::to_string(n);
}

// Day d of the calendar costs 10*d gold and 100*d bound gold to make up.
inline std::string signRows() {
    std::string rows;
    for (int d = 1; d <= 30; ++d) {
        if (!rows.empty()) rows += ", ";
        rows +=
            "[" + std::to_string(d) + ", " + std::to_string(10 * d) + ", " + std::to_string(100 * d) + "]";
    }
    return R"({"group": "sign", "tables": [{"name": "sign", "columns": ["Continuous_day", "gold", "bindedGold"],
        "rows": [)" +
           rows + "]}]}";
}

inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[500, "Feather", 3, 1, 1, 500, 0, 99], [501, "Leaf", 3, 1, 2, 501, 0, 99],
             [502, "Stone", 3, 1, 1, 502, 0, 99], [503, "Ring", 3, 1, 1, 503, 0, 99]]}]})";

// The award chain: 300 s for two items, then 7200 s for one.
inline const char* kOnline = R"({"group": "zaixianlingjiang", "tables": [{"name": "zaixianlingjiang",
    "columns": ["time", "item1", "item1num", "item2", "itemnum"],
    "rows": [[300000, 500, 2, 501, 3], [7200000, 502, 1, 0, 0]]}]})";

inline int tipCount(const std::string& text) {
    int n = 0;
    for (const std::string& t : gameuitest::plainTips()) n += t == text;
    return n;
}

class WelfareTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(2700, poolText);
        writeGroup(signRows());
        useItems(kItems);
        writeGroup(kOnline);
        COnlineAwardCfg::instance()->init("zaixianlingjiang");
        CSignCfg::setConfigRequest([] {});
        CSignCfg::instance()->UnInit();
        CSignCfg::instance()->init();
        ASSERT_TRUE(CSignCfg::instance()->isLoaded());
        // Day d rewards items 500 and 501, and the recharge reward 502 as the last entry.
        pk::GS2U_GetSigninConfig config;
        for (int d = 1; d <= 30; ++d) {
            pk::SigninConfig e;
            e.day = static_cast<int8_t>(d);
            e.itemDataId1 = 500, e.count1 = 1;
            e.itemDataId2 = 501, e.count2 = 2;
            e.itemDataId4 = 502, e.count4 = 5;
            config.configs.push_back(e);
        }
        CSignCfg::instance()->setSignConfig(&config);
        hero = testsupport::enterTestHero(registry, 30, 1);
        MessageTips::instance()->unInit();
        welfare = CWelfareUI::instance();
        welfare->init();
    }
    void TearDown() override {
        CWelfareUI::object().unInit();
        CRechargeMonthCard::object().UnInit();
        if (COnlineAwardUI* built = COnlineAwardUI::existing()) built->uninit();
        CSignCfg::instance()->UnInit();
        CSignCfg::setConfigRequest(nullptr);
        registry.onGameStateLeave();
        writeGroup(R"({"group": "zaixianlingjiang", "tables": []})");
        COnlineAwardCfg::instance()->init("zaixianlingjiang");
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    static void signInfo(int today, int32_t signedDays, int32_t bonus, int32_t claimed) {
        pk::GS2U_PlayerSigninInfo m;
        m.today = static_cast<int8_t>(today);
        m.signedDays = signedDays;
        m.bonusDays = bonus;
        m.bonusClaimedDays = claimed;
        pk::OnGS2U_PlayerSigninInfo(&m);
    }
    static int32_t days(std::initializer_list<int> list) {
        int32_t v = 0;
        for (int d : list) v |= 1 << d;
        return v;
    }
    static UI* row(int day) {
        CSignItem* item = CDailySignUI::instance()->item(day);
        return item ? item->root() : nullptr;
    }
    ActorManager registry;
    CHero* hero = nullptr;
    CWelfareUI* welfare = nullptr;
};

}  // namespace welfaretest
