// Store receipts: the product list from a rebate row, the report records, and receipts from
// Java that are too long or missing.
#include <gtest/gtest.h>

#include "BridgeTest.h"
#include "PlatformInterface/IAPGoodsManager.h"
#include "common/RebateCfg.h"
#include "common/services/LogLines.h"
#include "protocol/player.h"
#include "update/updateGlobal.h"

using namespace bridgetest;

namespace {

// The values of a rebate row the product list is built from.
struct Row {
    // The cases below fill these by position, so {30, 300, 98, 980, 2, {65, 100}} means month card
    // price 30 with 300 gold, honour card price 98, forever card gold 980 and two amounts to show.
    // A new field in the middle would shift the values of every case.
    int monthCardPrice, monthCardGold, honorCardPrice, foreverCardGold, showNum;
    std::vector<int> amounts;
    RebateCfgData data() const {
        RebateCfgData d;
        d.monthCardPrice = monthCardPrice;
        d.monthcardgold = monthCardGold;
        d.honorCardPrice = honorCardPrice;
        d.forevercardgold = foreverCardGold;
        d.ShowNum = showNum;
        // The row has ten amount slots, so the case with twelve amounts loses 110 and 120 here,
        // while its ShowNum of 12 still reaches the manager. Slots without an amount keep the
        // default of RebateCfgData, which the case with three shown amounts expects to become
        // product ids ending in 0.
        for (size_t i = 0; i < amounts.size() && i < 10; ++i) d.ammount[i] = amounts[i];
        return d;
    }
};

struct RowCase {
    const char* what;
    Row row;
    // The expected ids in list order: month card, honour card, then the amounts. A card's id ends
    // in its price as it stands, an amount's id in a tenth of it, cut to a whole number: 65 gives
    // 6 and 100 gives 10.
    std::vector<std::string> ids;
};

TEST(Receipts, TheProductListFromARebateRow) {
    CIAPGoodsManager* m = CIAPGoodsManager::instance();
    const RowCase cases[] = {
        {"both cards and two amounts",
         {30, 300, 98, 980, 2, {65, 100}},
         {"com.tencent.brightwren.30", "com.tencent.brightwren.98", "com.tencent.brightwren.6",
          "com.tencent.brightwren.10"}},
        {"no month card, the honour card still counts",
         {0, 300, 98, 980, 1, {60}},
         {"com.tencent.brightwren.98", "com.tencent.brightwren.6"}},
        {"at most ten amounts",
         {0, 0, 0, 0, 12, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}},
         {"com.tencent.brightwren.1", "com.tencent.brightwren.2", "com.tencent.brightwren.3",
          "com.tencent.brightwren.4", "com.tencent.brightwren.5", "com.tencent.brightwren.6",
          "com.tencent.brightwren.7", "com.tencent.brightwren.8", "com.tencent.brightwren.9",
          "com.tencent.brightwren.10"}},
        {"more amounts shown than the row has",
         {0, 0, 0, 0, 3, {10}},
         {"com.tencent.brightwren.1", "com.tencent.brightwren.0", "com.tencent.brightwren.0"}},
        {"negative count", {0, 0, 0, 0, -4, {10}}, {}},
    };
    for (const RowCase& c : cases) {
        // Cleared before each row, so the check below shows that this very call sets the flag,
        // even for a row that yields no products.
        g_isOpenedZhiZunCard = false;
        const RebateCfgData row = c.row.data();
        m->initFromRebateRow(&row);
        std::vector<std::string> ids;
        for (const CIOSBuyData& d : m->goods()) ids.push_back(d.m_productId);
        EXPECT_EQ(ids, c.ids) << c.what;
        EXPECT_TRUE(g_isOpenedZhiZunCard) << c.what;
    }
    // The ids don't show gold or price, so one more row checks them: the month card takes its gold
    // from its own field (300), and the amount 65 is its own gold while its price is 65 / 10 = 6.
    const RebateCfgData row = Row{30, 300, 0, 0, 1, {65}}.data();
    m->initFromRebateRow(&row);
    // Fatal on purpose, since the next lines index the list.
    ASSERT_EQ(m->goods().size(), 2u);
    EXPECT_EQ(m->goods()[0].m_gold, 300);
    EXPECT_EQ(m->goods()[1].m_gold, 65);
    EXPECT_EQ(m->goods()[1].m_price, 6);
    ASSERT_NE(m->GetCIOSBuyData("com.tencent.brightwren.6"), nullptr);
    EXPECT_EQ(m->GetCIOSBuyData("com.tencent.brightwren.6")->m_gold, 65);
    // An id that is not in the list gives null, not a default entry.
    EXPECT_EQ(m->GetCIOSBuyData("com.tencent.brightwren.7"), nullptr);
    // Without a rebate row the list is empty.
    m->init();
    EXPECT_TRUE(m->goods().empty());
}

TEST(Receipts, ReportsDescribeTheProductLastChosen) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_GAME);
    scene->setLoginServerID(3);
    scene->setGameServerID(1005);
    scene->setAccountName("acc");
    CIAPGoodsManager* m = CIAPGoodsManager::instance();
    // The head is login server, game server and actor id joined by colons. The last part is 0
    // while there is no hero.
    EXPECT_EQ(m->getRestoreRecordHead(), "3:1005:0");

    // The manager is one object for the whole program, so an empty product replaces whatever an
    // earlier test chose. Reports made in this state carry -1 and "error" in place of gold and
    // product id.
    m->buy(CIOSBuyData{});
    // The first argument comes back as purchaseValue2 and the third as purchaseValue3. A null
    // parameter block is allowed and leaves platformName empty.
    pk::U2GS_CIAPWebServerParam before = m->makeReport(2, nullptr, 5, 0);
    EXPECT_EQ(before.purchaseValue1, -1);
    EXPECT_EQ(before.purchaseText1, "error");
    EXPECT_EQ(before.platformName, "");
    EXPECT_EQ(before.platformId, 1);
    EXPECT_EQ(before.purchaseValue2, 2);
    EXPECT_EQ(before.purchaseValue3, 5);

    m->buy(CIOSBuyData{60, 6, "com.tencent.brightwren.6"});
    CIAPWebServerParam param;
    // Slot 4 ends up in platformName and slot 6 in purchaseText2.
    param.str[4] = "five";
    param.str[6] = "seven";
    pk::U2GS_CIAPWebServerParam after = m->makeReport(0, &param, 1, 0);
    EXPECT_EQ(after.purchaseValue1, 60);
    EXPECT_EQ(after.purchaseText1, "com.tencent.brightwren.6");
    EXPECT_EQ(after.platformName, "five");
    EXPECT_EQ(after.purchaseText2, "seven");
    EXPECT_EQ(after.accountName, "acc");

    // Without a hero the record still goes out.
    Server server;
    m->reportToServer(0, "ignored", &param, 1);
    auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // The body sent must equal the report built above with actor id 0, so the text "ignored"
    // leaves no trace in the record.
    EXPECT_EQ(frames[0].body, testsupport::NetTestServer::bodyOf(after));
}

TEST(Receipts, ReceiptsAndRestoreRecordsCarryTheHerosActorId) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_GAME);
    scene->setLoginServerID(3);
    scene->setGameServerID(1005);
    // An id above the 32-bit range: cut to an int anywhere on the way, it would change both the
    // restore head and the receipt.
    const HeroInWorld world(9000000001LL);
    CIAPGoodsManager* m = CIAPGoodsManager::instance();
    EXPECT_EQ(m->getRestoreRecordHead(), "3:1005:9000000001");
    Server server;
    callJavaVoid("com/brelmonto/tolvane/Java2C", "OnBuyResponseForAndroid",
                 "(Ljava/lang/String;ILjava/lang/String;II)V",
                 {jstr("p60"), jint_(60), jstr("receipt"), jint_(0), jint_(0)});
    auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // The expected body comes from the manager's own builder, so this checks that the arguments
    // and the hero's id arrive from Java, not how the record is laid out.
    EXPECT_EQ(frames[0].body,
              testsupport::NetTestServer::bodyOf(m->makeAndroidReceipt("p60", 60, "receipt", 9000000001LL)));
}

TEST(Receipts, ReceiptsThatDoNotFitAreDropped) {
    ASSERT_NE(env(), nullptr);
    sceneIn(GAME_STATE_GAME);
    const char* sig = "(Ljava/lang/String;ILjava/lang/String;II)V";
    struct Case {
        const char* what;
        std::string product;
        std::string receipt;
        bool nullReceipt;
        // The number of records expected at the server: 1 when the receipt is sent, 0 when it is
        // dropped.
        size_t frames;
    };
    // 32767 is the largest signed 16-bit value and the longest receipt here that is still sent;
    // 40000 is dropped. The product id has a tighter limit, as 2000 bytes are already too many.
    const Case cases[] = {
        {"receipt over one protocol string", "p", std::string(40000, 'r'), false, 0},
        {"product id of 2000 bytes", std::string(2000, 'p'), "r", false, 0},
        {"null receipt: sent empty", "p", "", true, 1},
        {"receipt of exactly 32767 bytes", "p", std::string(32767, 'r'), false, 1},
    };
    for (const Case& c : cases) {
        // A server for each case, so that records of the case before are not counted.
        Server server;
        std::vector<std::string> lines = logLinesOf([&] {
            callJavaVoid("com/brelmonto/tolvane/Java2C", "OnBuyResponseForAndroid", sig,
                         {jstr(c.product.c_str()), jint_(60),
                          jstr(c.nullReceipt ? nullptr : c.receipt.c_str()), jint_(0), jint_(0)});
        });
        EXPECT_EQ(server.frames(c.frames).size(), c.frames) << c.what;
        // Nothing of a receipt reaches the log.
        for (const std::string& l : lines) EXPECT_EQ(l.find("rrrr"), std::string::npos) << c.what;
        // A dropped receipt leaves exactly one log line, a sent one none.
        EXPECT_EQ(lines.size(), c.frames == 0 ? 1u : 0u) << c.what;
    }
}

}  // namespace
