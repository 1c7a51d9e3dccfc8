// The hero's automatic supplies from the bag: which potion is used, when a potion's own
// cool-down holds it back, what is bought with how many coins, and the way back to the city,
// with the items, cool-downs and free cells in the real item model (laid in before each frame
// from the case's bag), the use caught at the bag page's hook, automatic play's real state set
// by the cases and a real server receiving what is sent.
#include <algorithm>
#include <chrono>
#include <thread>

#include "HeroFixture.h"
#include "UI/UI/MessageBoxUI.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/Net/Net.h"
#include "game/Actor/Pet.h"
#include "game/HangUp/HangUpState.h"
#include "game/Item/ItemCD.h"
#include "protocol/player.h"
#include "support/BagItems.h"
#include "support/NetTestServer.h"

using namespace herotest;

namespace {

// A bag the test sets up; items outside the bag lie in the storage.
struct FakeWorld {
    std::vector<SupplyItem> items;
    std::vector<long long> used;
    int cdLeft = 0;  // seconds, in every cool-down group
    int freeCells = 5;
    int cityScrolls = 0;
};

class Supplies : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // Items: id, itemType, useType, level, detailedType, cdTime, cdTypeID, Buy_Price, maxAmount.
        ASSERT_TRUE(tw::writeGroup(
            dir.path(), tw::Group{"item",
                                  {tw::Table{"item",
                                             {"id", "itemType", "useType", "level", "detailedType", "cdTime",
                                              "cdTypeID", "Buy_Price", "maxAmount"},
                                             {{1001, 2, 3, 10, 0, 4, 1, 10, 5},
                                              {1002, 2, 3, 25, 0, 6, 1, 10, 5},
                                              {1003, 2, 3, 50, 0, 6, 1, 10, 5},
                                              {1006, 2, 3, 30, 0, 6, 1, 10, 5},
                                              {1007, 2, 3, 31, 0, 6, 1, 10, 5},
                                              {7402, 2, 3, 28, 0, 6, 1, 10, 5},
                                              {1005, 1, 3, 29, 0, 6, 1, 10, 5},
                                              {2001, 2, 27, 20, 0, 3, 2, 20, 9},
                                              {2002, 2, 27, 29, 1, 3, 2, 20, 9},
                                              {2003, 2, 27, 10, 0, 3, 2, 20, 9},
                                              {15506, 2, 26, 1, 0, 2, 4, 10, 3},
                                              {CHero::kCityScroll, 2, 0, 1, 0, 0, 0, 10, 99}}}}}));
        ASSERT_TRUE(tw::writeGroup(dir.path(),
                                   tw::Group{"mapsetting",
                                             {tw::Table{"mapsetting",
                                                        {"id", "type", "initPosX", "initPosY"},
                                                        {{1, 1, 0, 0}, {7, 1, 320, 640}, {9, 1, 0, 0}}}}}));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        GlobalData* global = GlobalSetup::instance()->geGlobalSetupData();
        savedYao = global->playerYaoList;
        savedPetYao = global->petYaoList;
        global->playerYaoList = {0, 1001, 1002, 1003, 1001};  // 1003 is above the hero's level
        global->petYaoList = {2003, 2001};

        HeroSupplyHooks h;
        h.useItem = [this](long long id) { bag.used.push_back(id); };
        heroSupplies::setHooks(h);
        autoPlay(false);

        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        ASSERT_TRUE(server.waitForClient());
        hero = makeHero();
        hero->setHeroHpPercent(50);
        hero->setHeroStrengthPecrent(50);
        hero->setMaxBodyValue(100);
        hero->setBodyValue(100);
    }
    void TearDown() override {
        testsupport::clearItems();
        CItemCD::instance()->unInit();
        g_Net.closeSocket();
        // The short-coin notice is a message box: close what the case left open.
        MessageBoxUI::deleteAllBox();
        heroSupplies::setHooks(HeroSupplyHooks{});
        autoPlay(false);
        GlobalData* global = GlobalSetup::instance()->geGlobalSetupData();
        global->playerYaoList = savedYao;
        global->petYaoList = savedPetYao;
        HeroFixture::TearDown();
    }
    // Automatic play's settings (buy potions, back to the city) and running switch; nobody has
    // sent the hero home yet.
    static void autoPlay(bool autoBuy, bool backCity = false, bool running = false) {
        HangUpState& s = HangUpState::get();
        s.settings().autoBuyItem = autoBuy ? 1 : 0;
        s.settings().backHome = backCity ? 1 : 0;
        s.setGuaji(running);
        s.setBackHome(false);
    }
    SupplyItem item(long long serverId, int id, bool inBag = true) {
        return SupplyItem{serverId, ItemCfg::instance()->findItemDataByID(id), inBag};
    }
    // The case's bag into the item model: its items in order from the first cell (those
    // outside the bag in the storage), the city scrolls as one stack after them, exactly
    // `freeCells` open cells left, and the cool-down in every group.
    void layBag() {
        testsupport::clearItems();
        int inBag = bag.cityScrolls > 0 ? 1 : 0;
        for (const SupplyItem& s : bag.items) inBag += s.inBag ? 1 : 0;
        hero->setmaxEnabledBagCells(inBag + bag.freeCells);
        hero->setmaxEnabledStorageBagCells(static_cast<int>(bag.items.size()));
        for (const SupplyItem& s : bag.items)
            ASSERT_TRUE(testsupport::layItem(s.serverId, s.row->id, 1,
                                             s.inBag ? ItemLocation_Bag : ItemLocation_Storage));
        if (bag.cityScrolls > 0) {
            ASSERT_TRUE(testsupport::layItem(999, CHero::kCityScroll, bag.cityScrolls));
        }
        pk::GS2U_PlayerItemCDInit cds;
        if (bag.cdLeft > 0)
            for (int8_t group : {1, 2, 4}) cds.cds.push_back({group, bag.cdLeft, bag.cdLeft});
        CItemCD::instance()->onPlayerItemCDInit(&cds);
    }
    // One frame of the hero over the case's bag.
    void update(float dt) {
        layBag();
        hero->update(dt);
    }
    void lowLife() { hero->setperlife(0.3f, hero->GetGuidHp()); }
    template <class R>
    std::vector<R> received(size_t expected) {
        return server.received<R>(expected);
    }

    testsupport::NetTestServer server;
    FakeWorld bag;
    CHero* hero = nullptr;
    std::vector<int> savedYao, savedPetYao;
};

TEST_F(Supplies, TheHpPotionIsChosenByPreferenceLevelAndPlace) {
    enum Bag { kMixed, kAroundTheHerosLevel, kAboveTheHero };
    struct Case {
        int prior;
        Bag bag;
        std::vector<long long> used;
    } cases[] = {{0, kMixed, {11}},
                 {1, kMixed, {11}},
                 {2, kMixed, {10}},
                 {0, kAroundTheHerosLevel, {21}},  // level 30, the hero's own, is the best
                 {2, kAboveTheHero, {}}};          // level 31 is never used
    for (const Case& c : cases) {
        bag = FakeWorld{};
        if (c.bag == kMixed) {
            // In server-id order: level 10, level 25, above the hero, the potion never used,
            // one outside the bag, and an item that is no potion.
            bag.items = {item(10, 1001), item(11, 1002),        item(12, 1003),
                         item(13, 7402), item(14, 1002, false), item(15, 1005)};
        } else if (c.bag == kAroundTheHerosLevel) {
            bag.items = {item(20, 1007), item(21, 1006), item(22, 1002)};  // levels 31, 30, 25
        } else {
            bag.items = {item(20, 1007)};
        }
        hero->setHeroDrugPrior(c.prior);
        hero->SetCDItem(0.f);
        lowLife();
        update(0.01f);
        EXPECT_EQ(bag.used, c.used) << "preference " << c.prior << " bag " << c.bag;
        const float cd = c.used.empty() ? 0.f : (c.used[0] == 10 ? 4.f : 6.f);
        EXPECT_NEAR(hero->getHpPotionCD(), cd, 0.02f) << "preference " << c.prior << " bag " << c.bag;
    }
}

TEST_F(Supplies, APotionWhoseCoolDownRunsIsNeitherUsedNorBought) {
    bag.items = {item(10, 1002)};
    bag.cdLeft = 2;
    autoPlay(true);
    hero->setmoney(1000);
    lowLife();
    for (int i = 0; i < 10; ++i) update(0.1f);
    EXPECT_TRUE(bag.used.empty());
    EXPECT_TRUE(received<pk::RequestBuyItem>(0).empty());
    bag.cdLeft = 0;
    update(0.1f);
    EXPECT_EQ(bag.used, std::vector<long long>{10});
}

TEST_F(Supplies, AnEmptyBagBuysWhatTheCoinsPayForOnce) {
    autoPlay(true);
    hero->setmoney(99);
    lowLife();
    for (int i = 0; i < 30; ++i) update(0.1f);
    std::vector<pk::RequestBuyItem> buys = received<pk::RequestBuyItem>(1);
    ASSERT_EQ(buys.size(), 1u);           // the pending purchase stops further tries
    EXPECT_EQ(buys[0].itemDataId, 1002);  // the last listed potion below the hero's level
    EXPECT_EQ(buys[0].count, 5);          // 99 coins at 10 is 9, at most 5
    EXPECT_EQ(buys[0].storeId, 1);
    EXPECT_TRUE(hero->getBuckHome());
}

TEST_F(Supplies, ShortCoinsShowTheNoticeOnceAndSendTheHeroToTheCity) {
    struct Case {
        const char* what;
        int map;
        int freeCells;
        int scrolls;
        bool running;
        bool sent;
    } cases[] = {
        {"away from the city", 1, 5, 1, true, true},
        {"already in the city", 7, 5, 1, true, false},
        {"no scroll in the bag", 1, 5, 0, true, false},
        {"automatic play stopped", 1, 5, 1, false, false},
        {"a full bag ends the supply", 1, 0, 1, true, false},
    };
    size_t trips = 0;
    for (const Case& c : cases) {
        bag = FakeWorld{};
        autoPlay(true, true, c.running);
        bag.cityScrolls = c.scrolls;
        bag.freeCells = c.freeCells;
        world->setId(c.map);
        hero->setmoney(5);
        hero->setBuckHome(false);
        hero->setMeiQianMaiYao(false);
        hero->SetCDItem(0.f);
        lowLife();
        update(0.01f);
        EXPECT_EQ(hero->getMeiQianMaiYao(), c.freeCells > 0) << c.what;
        EXPECT_EQ(HangUpState::get().getBackHome(), c.sent) << c.what;
        if (c.sent) ++trips;
        std::vector<pk::U2GS_TransByWorldMap> go = received<pk::U2GS_TransByWorldMap>(trips);
        ASSERT_EQ(go.size(), trips) << c.what;
        if (c.sent) {
            EXPECT_EQ(go.back().mapDataId, CHero::kCityMap);
            EXPECT_EQ(go.back().x, 320);
            EXPECT_EQ(go.back().y, 640);
            EXPECT_EQ(go.back().transType, 1);
            EXPECT_TRUE(hero->getBuckHome());
        }
    }
    EXPECT_TRUE(received<pk::RequestBuyItem>(0).empty());
}

TEST_F(Supplies, AStrengthPotionPurchaseWaitsASecond) {
    autoPlay(true);
    hero->setmoney(99);
    hero->setBodyValue(10);
    update(0.01f);
    ASSERT_EQ(received<pk::RequestBuyItem>(1).size(), 1u);
    for (int i = 0; i < 4; ++i) update(0.2f);  // 0.8 s
    EXPECT_EQ(received<pk::RequestBuyItem>(0).size(), 1u);
    update(0.3f);
    update(0.01f);
    std::vector<pk::RequestBuyItem> buys = received<pk::RequestBuyItem>(2);
    ASSERT_EQ(buys.size(), 2u);
    EXPECT_EQ(buys[1].itemDataId, CHero::kStrengthPotion);
    EXPECT_EQ(buys[1].count, 3);
    // A strength potion in the bag is used before anything is bought.
    bag.items = {item(20, 15506)};
    hero->SetStrengThCDItem(0.f);
    update(0.01f);
    EXPECT_EQ(bag.used, std::vector<long long>{20});
}

TEST_F(Supplies, TheCompanionsPotionFollowsItsOwnPreference) {
    CPet* pet = CPet::node();
    pet->setActorID(77);
    pet->setMasterID(hero->getActorID());
    registry.AddActor(pet);
    CHeroPet::instance()->setOutFightPetId(77);
    hero->setPetHpPercent(50);
    struct Case {
        int prior;
        long long used;
    } cases[] = {{0, 30}, {2, 32}};
    for (const Case& c : cases) {
        bag = FakeWorld{};
        bag.items = {item(30, 2001), item(31, 2002), item(32, 2003)};  // 2002 is not a plain potion
        hero->setPetDrugPrior(c.prior);
        hero->SetPetCDItem(0.f);
        pet->AddGuidHp();
        pet->setperlife(0.2f, pet->GetGuidHp());
        update(0.01f);
        EXPECT_EQ(bag.used, std::vector<long long>{c.used}) << "preference " << c.prior;
    }
    // Without one in the bag the listed companion potion is bought once.
    bag = FakeWorld{};
    autoPlay(true);
    hero->setmoney(100);
    hero->SetPetCDItem(0.f);
    for (int i = 0; i < 5; ++i) update(0.5f);
    std::vector<pk::RequestBuyItem> buys = received<pk::RequestBuyItem>(1);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].itemDataId, 2001);
    EXPECT_EQ(buys[0].count, 5);
    EXPECT_TRUE(hero->getpetDrugBuy());
}

}  // namespace

TEST_F(Supplies, AHeroRevivedWithNothingToHealWithIsOfferedTheVipStore) {
    struct Case {
        const char* what;
        int bloodPool;
        std::vector<SupplyItem> items;
        bool box;
    };
    // The hero is level 30.
    const Case cases[] = {
        {"a potion of its level in the bag", 0, {item(10, 1002)}, false},
        {"the blood pool", 5, {}, false},
        {"nothing", 0, {}, true},
        {"only a potion above its level", 0, {item(10, 1003)}, true},
        {"the potion in the storage", 0, {item(10, 1001, false)}, true},
        {"a strength potion only", 0, {item(10, 15506)}, true},
    };
    for (const Case& c : cases) {
        MessageBoxUI::deleteAllBox();
        bag = FakeWorld{};
        bag.items = c.items;
        layBag();
        hero->setbloodpool(c.bloodPool);
        hero->onDead();
        hero->onRevive(50, 100);
        EXPECT_FALSE(hero->isDead()) << c.what;
        ASSERT_EQ(MessageBoxUI::getBoxs().size(), c.box ? 1u : 0u) << c.what;
        if (!c.box) continue;
        MessageBoxUI* box = MessageBoxUI::getBoxs().back();
        EXPECT_EQ(box->GetMSGFun(), &gYaoPinYongJin) << c.what;
        testsupport::clearItems();
    }
    // Its yes asks the server for the VIP store.
    gYaoPinYongJin(enMSG_Yes, nullptr, nullptr);
    gYaoPinYongJin(enMSG_No, nullptr, nullptr);
    const auto asks = received<pk::VIPPlayerOpenVIPStoreRequest>(1);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].storeType, 1);
}
