#pragma once
// The recharge windows on the widget harness: the sample layouts, a text pool whose entry n
// reads "T<n>" (with the formats the windows fill), a hero, the rebate table of platform 0,
// the store's pay list as the SDK hands it over, and the friends list.

#include <string>
#include <vector>

#include "MoneyManager/android/MoneyManager.h"
#include "PanelEnv.h"
#include "PlatformInterface/PlatformEvents.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/RebateCfg.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "common/services/LogLines.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Friend/Friend.h"
#include "gameui/RechargeUI/PresentFriendGoldUI.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "protocol/friend.h"
#include "support/TestHero.h"

namespace rechargetest {

inline std::string poolText(int n) {
    switch (n) {
        case 677:
            return "T677 %d %d";
        case 2706:
        case 2758:
        case 3133:
        case 3134:
            return "T" + std::to_string(n) + " %d";
        case 3021:
            return "T3021 %s %d";
        default:
            return "T" + std::to_string(n);
    }
}

// The rebate row of platform 0: the month card's and supreme card's gold, three amounts
// looked at (the pay list's plain products), 10 % rebate and first-recharge percentages.
inline const char* kRebate = R"({"group": "rebate", "tables": [{"name": "rebate",
    "columns": ["type", "present", "monthcardgold", "forevercardgold", "ShowNum",
                "rebate1", "rebate2", "rebate3", "first1", "first2", "first3"],
    "rows": [[0, 1, 300, 980, 3, 10, 10, 10, 0, 100, 100]]}]})";

// The SDK's pay list: a month card for 30, gold of 60, 1200 and 300.
inline const char* kPayList = R"([
  {"item":"month","name":"Month card","price":"30","amount":"1","item_code":"MONTH_CARD"},
  {"item":"g60","name":"60 gold","price":"1","amount":"60"},
  {"item":"g1200","name":"1200 gold","price":"6","amount":"1200"},
  {"item":"g300","name":"300 gold","price":"3","amount":"300"}
])";

inline pk::FriendInfo friendRow(long long id, const std::string& name, int job, int sex, int level) {
    pk::FriendInfo f{};
    f.listType = 1;
    f.playerId = id;
    f.name = name;
    f.job = static_cast<int8_t>(job);
    f.sex = static_cast<int8_t>(sex);
    f.level = static_cast<int16_t>(level);
    f.online = 1;
    return f;
}

// The receivers of the payments the bridge handed to the store while `body` ran.
template <class F>
std::vector<std::string> paymentsOf(F body) {
    std::vector<std::string> out;
    for (const std::string& line : logLinesOf(body)) {
        const size_t at = line.find("PAY start ");
        if (at != std::string::npos) out.push_back(line.substr(at + 10));
    }
    return out;
}

class RechargeTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        hero = testsupport::enterTestHero(registry, 40);
        hero->SetName("Hero");
        MessageTips::instance()->unInit();
        Variant::instance()->Uninitialize();
        CMoneyManager::GetInstance()->setFriendRoleId("0");
        // The game's wiring of the pay list into the rebate table and the window.
        CRebateCfgHooks rebate;
        rebate.payList = [] {
            std::vector<RebatePayEntry> list;
            for (const payData& p : CPlatformInterface::instance()->getPayDataList())
                list.push_back({p.itemCode, p.amount, p.price});
            return list;
        };
        CRebateCfg::setHooks(rebate);
        listening.add(platformEvents().payListChanged, &rechargeOnPayListChanged);
        Session::get().setServerTime(0);
        writeGroup(kRebate);
        window = CRechargeUI::instance();
        CPlatformInterface::instance()->getPayListCallback(kPayList);
    }
    void TearDown() override {
        CPresentFriendGoldUI::Instance()->UnInit();
        CRechargeUI::instance()->UnInit();
        CPlatformInterface::instance()->getPayListCallback("");
        listening.clear();
        CRebateCfg::setHooks(CRebateCfgHooks{});
        CRebateCfg::instance()->Reload();
        CFriend::Instance()->unInit();
        CMoneyManager::GetInstance()->setFriendRoleId("0");
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The gold entry of the grid that gives this much gold, null without one.
    CRechargeUIList* entryOf(int gold) const {
        for (CRechargeUIList* e : window->entries())
            if (e->type == RechargeUIType_Gold && e->data.yuanbao == gold) return e;
        return nullptr;
    }
    void tapEntry(int gold) {
        CRechargeUIList* e = entryOf(gold);
        ASSERT_NE(e, nullptr) << gold;
        gameuitest::click(e->root->findUI("Button1"));
    }
    void tapRecharge() { gameuitest::click(window->getRoot()->findUI("Button11")); }
    void loadFriends(const std::vector<pk::FriendInfo>& friends) {
        pk::GS2U_LoadFriend msg;
        msg.entries = friends;
        CFriend::Instance()->Msg_OnGS2U_LoadFriend(&msg);
    }
    // The friend window's row widget of a role id.
    UI* rowOfFriend(long long id) {
        CPresentFriendGoldUI* gift = CPresentFriendGoldUI::Instance();
        const auto& ids = gift->rowIds();
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) return gift->rowWidgets()[i];
        return nullptr;
    }
    ActorManager registry;
    ModelSubscriptions listening;  // the game's wiring of a new pay list
    CHero* hero = nullptr;
    CRechargeUI* window = nullptr;
};

}  // namespace rechargetest
