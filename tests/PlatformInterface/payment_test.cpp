// The pay list from the SDK's JSON, purchases by index and by amount, the payment callback
// and the balance report, driven through the exports from Java.
#include <gtest/gtest.h>

#include <ctime>

#include "BridgeTest.h"
#include "MoneyManager/android/MoneyManager.h"
#include "PlatformInterface/PlatformInterface.h"
#include "common/services/LogLines.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "protocol/player.h"

using namespace bridgetest;

namespace {

constexpr const char* kSdk = "com/brelmonto/PlatformInterface";

void payListFromJava(const std::string& json) {
    callJavaVoid(kSdk, "getPayListCallback", "(Ljava/lang/String;)V", {jstr(json.c_str())});
}

const char* kList = R"([
  {"item":"p60","name_utf8":"","name":"Sixty","price":"6","amount":"60","end_date":0,"item_code":"c60"},
  {"item":"p300","name_utf8":"\u4e09\u767e","name":"x","price":"30","amount":"300","end_date":0,"item_code":"c300"},
  {"item":"p60b","name":"Second sixty","price":"7","amount":"60"}
])";

TEST(Payment, ThePayListIsReadFromJsonInOrder) {
    ASSERT_NE(env(), nullptr);
    clearCalls();
    payListFromJava(kList);
    const auto& list = CPlatformInterface::instance()->getPayDataList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].item, "p60");
    EXPECT_EQ(list[0].name, "Sixty");  // "name_utf8" empty: "name"
    EXPECT_EQ(list[0].itemCode, "c60");
    EXPECT_FLOAT_EQ(list[0].price, 6.f);
    EXPECT_EQ(list[0].amount, 60);
    EXPECT_EQ(list[1].name, "\xE4\xB8\x89\xE7\x99\xBE");
    EXPECT_EQ(list[2].itemCode, "");
    EXPECT_EQ(list[2].endDate, 0);
    // No product has expired: the list is not asked for again.
    EXPECT_TRUE(callsStartingWith("PlatformInterface.getPayList").empty());
}

TEST(Payment, BadListsLeaveTheListEmpty) {
    ASSERT_NE(env(), nullptr);
    const char* bad[] = {"", "not json", "{\"item\":\"p\"}", "[1, 2", "[\"text\", 3]"};
    for (const char* text : bad) {
        payListFromJava(kList);
        payListFromJava(text);
        const auto& list = CPlatformInterface::instance()->getPayDataList();
        if (std::string(text) == "[\"text\", 3]") {
            // Elements that are not objects read as empty products.
            ASSERT_EQ(list.size(), 2u);
            EXPECT_EQ(list[0].item, "");
            EXPECT_EQ(list[0].amount, 0);
        } else {
            EXPECT_TRUE(list.empty()) << text;
        }
    }
    // A null Java string counts as an empty text.
    payListFromJava(kList);
    callJavaVoid(kSdk, "getPayListCallback", "(Ljava/lang/String;)V", {jstr(nullptr)});
    EXPECT_TRUE(CPlatformInterface::instance()->getPayDataList().empty());
}

TEST(Payment, AnExpiredProductAsksForAFreshList) {
    ASSERT_NE(env(), nullptr);
    const long long past = static_cast<long long>(std::time(nullptr)) - 10;
    const long long future = static_cast<long long>(std::time(nullptr)) + 3600;
    clearCalls();
    payListFromJava(R"([{"item":"a","price":"1","amount":"10","end_date":)" + std::to_string(future) + "}]");
    EXPECT_FALSE(CPlatformInterface::instance()->isOutOfTime());
    EXPECT_TRUE(callsStartingWith("PlatformInterface.getPayList").empty());
    payListFromJava(R"([{"item":"a","end_date":0},{"item":"b","end_date":)" + std::to_string(past) + "}]");
    EXPECT_TRUE(CPlatformInterface::instance()->isOutOfTime());
    EXPECT_EQ(callsStartingWith("PlatformInterface.getPayList"),
              std::vector<std::string>{"PlatformInterface.getPayList(true,cash)"});
}

struct BuyCase {
    const char* what;
    void (*buy)();
    std::vector<std::string> pays;
    bool indexError;
};

TEST(Payment, BuyingByIndexAndByAmount) {
    ASSERT_NE(env(), nullptr);
    const BuyCase cases[] = {
        {"index 1",
         [] { CMoneyManager::GetInstance()->OpenChargeByIndexShow(1); },
         {"PlatformInterface.doSdkPay(cash,p300,\xE4\xB8\x89\xE7\x99\xBE,1,30.0,0,0)"},
         false},
        {"index past the end", [] { CMoneyManager::GetInstance()->OpenChargeByIndexShow(3); }, {}, true},
        {"negative index", [] { CMoneyManager::GetInstance()->OpenChargeByIndexShow(-1); }, {}, true},
        {"amount 60, the first match",
         [] { CMoneyManager::GetInstance()->OpenChargeAndExchangerWebShow(6); },
         {"PlatformInterface.doSdkPay(cash,p60,Sixty,1,6.0,0,0)"},
         false},
        {"no such amount", [] { CMoneyManager::GetInstance()->OpenChargeAndExchangerWebShow(7); }, {}, false},
        {"overflowing amount",
         [] { CMoneyManager::GetInstance()->OpenChargeAndExchangerWebShow(429496735); },
         {},
         false},
        {"Vietnam item",
         [] { CMoneyManager::GetInstance()->OpenChargeForVN("vn1"); },
         {"PlatformInterface.doSdkPay(cash,vn1,vnitemname,1,1.0,0,)"},
         false},
    };
    payListFromJava(kList);
    for (const BuyCase& c : cases) {
        clearCalls();
        std::vector<std::string> lines = logLinesOf([&] { c.buy(); });
        EXPECT_EQ(callsStartingWith("PlatformInterface.doSdkPay"), c.pays) << c.what;
        bool sawError = false;
        for (const std::string& l : lines) sawError |= l.find("!!index ERROR!!!") != std::string::npos;
        EXPECT_EQ(sawError, c.indexError) << c.what;
    }
    // The friend who receives the gold travels with the purchase.
    CMoneyManager::GetInstance()->setFriendRoleId("123456789012");
    clearCalls();
    CMoneyManager::GetInstance()->OpenChargeByIndexShow(0);
    EXPECT_EQ(callsStartingWith("PlatformInterface.doSdkPay"),
              std::vector<std::string>{"PlatformInterface.doSdkPay(cash,p60,Sixty,1,6.0,0,123456789012)"});
    CMoneyManager::GetInstance()->setFriendRoleId("0");
}

TEST(Payment, APaymentWithoutAHeroIsNotSentAndTheTokenIsNotLogged) {
    ASSERT_NE(env(), nullptr);
    sceneIn(GAME_STATE_GAME);
    Server server;
    for (const char* bill : {"", static_cast<const char*>(nullptr), "order-1"}) {
        std::vector<std::string> lines = logLinesOf([bill] {
            callJavaVoid(kSdk, "payCallback", "(Ljava/lang/String;Ljava/lang/String;)V",
                         {jstr(bill), jstr("pay-secret-token")});
        });
        ASSERT_EQ(lines.size(), 1u);
        if (!bill || !*bill) {
            EXPECT_NE(lines[0].find("=====payCallback NULL"), std::string::npos) << lines[0];
        } else {
            EXPECT_NE(lines[0].find("order-1"), std::string::npos) << lines[0];
        }
        EXPECT_EQ(lines[0].find("pay-secret-token"), std::string::npos) << lines[0];
    }
    EXPECT_TRUE(server.frames(0).empty());
}

TEST(Payment, APaymentOfTheHeroInTheWorldReachesTheGameServerWithItsActorId) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_GAME);
    scene->setAccountName("acc");
    scene->setUserID(5000000002LL);
    const HeroInWorld world((5LL << 32) | 9);
    ASSERT_EQ(world::hero(), world.hero);
    Server server;
    std::vector<std::string> lines = logLinesOf([] {
        callJavaVoid(kSdk, "payCallback", "(Ljava/lang/String;Ljava/lang/String;)V",
                     {jstr("order-7"), jstr("pay-secret-token")});
    });
    auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    pk::U2GS_NewRecharge expected =
        CPlatformInterface::makeNewRecharge("order-7", "pay-secret-token", (5LL << 32) | 9);
    EXPECT_EQ(frames[0].body, testsupport::NetTestServer::bodyOf(expected));
    ASSERT_EQ(lines.size(), 1u) << lines.back();
    EXPECT_NE(lines[0].find("actor=21474836489"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("pay-secret-token"), std::string::npos) << lines[0];
}

TEST(Payment, TheRechargeRecordCarriesTheOrderAndTheAccount) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_GAME);
    scene->setPlatformID(1);
    scene->setAccountName("acc");
    scene->setUserID(5000000001LL);
    hostSet("sdk.clientId", "cid");
    pk::U2GS_NewRecharge rec = CPlatformInterface::makeNewRecharge("bill-9", "tok", 77);
    EXPECT_EQ(rec.platformId, scene->getOperationPlatformID());
    EXPECT_EQ(rec.accessToken, "tok");
    EXPECT_EQ(rec.clientId, "cid");
    EXPECT_EQ(rec.orderId, "bill-9");
    EXPECT_EQ(rec.account, "acc");
    EXPECT_EQ(rec.userId, 5000000001LL);
    EXPECT_EQ(rec.playerId, 77);
}

TEST(Payment, TheBalanceReportOfPlatform123) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_GAME);
    struct Case {
        int platform;
        const char* text;
        std::vector<std::string> pieces;  // empty: nothing sent
    };
    const Case cases[] = {
        {123, "a,,b,c", {"a", "b", "c", "", "", "", "", ""}},
        {123, ",1,2,3,4,5,6,7,8,9,", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {1, "a,b", {}},
    };
    for (const Case& c : cases) {
        scene->setPlatformID(c.platform);
        recharge_reTry_times = 0.f;
        recharge_last_times = 5.f;
        Server server;
        callJavaVoid("com/brelmonto/tolvane/Tolvane", "checkBalance", "(Ljava/lang/String;)V",
                     {jstr(c.text)});
        auto frames = server.frames(c.pieces.empty() ? 0 : 1);
        if (c.pieces.empty()) {
            EXPECT_TRUE(frames.empty());
            EXPECT_EQ(recharge_reTry_times, 0.f);
            continue;
        }
        ASSERT_EQ(frames.size(), 1u) << c.text;
        pk::U2GS_TransferPayArgs expected;
        expected.payArg1 = c.pieces[0];
        expected.payArg2 = c.pieces[1];
        expected.payArg3 = c.pieces[2];
        expected.payArg4 = c.pieces[3];
        expected.payArg5 = c.pieces[4];
        expected.payArg6 = c.pieces[5];
        expected.payArg7 = c.pieces[6];
        expected.payArg8 = c.pieces[7];
        EXPECT_EQ(frames[0].body, testsupport::NetTestServer::bodyOf(expected)) << c.text;
        EXPECT_EQ(recharge_reTry_times, 3.f);
        EXPECT_EQ(recharge_last_times, 0.f);
    }
}

TEST(Payment, FeedbackAndOrderListReachTheSdk) {
    ASSERT_NE(env(), nullptr);
    clearCalls();
    CPlatformInterface::instance()->payFeedback("order-5");
    CPlatformInterface::instance()->getOrderList("1005", "9876543210123");
    EXPECT_EQ(calls(), (std::vector<std::string>{"PlatformInterface.payFeedback(order-5)",
                                                 "PlatformInterface.getOrderList(1005,9876543210123)"}));
}

}  // namespace
