// The bag panel on the sample layouts (tabs, money lines, sorting, the temporary bag's
// request) and the use decision: which taps send a use request, with which count, and
// which refuse with which text. Requests are read off a game-server stand-in on 127.0.0.1.

#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/ItemCfg.h"
#include "common/OpenFunctionConfig.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "game/Map/Map.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

// Rows of the item table the tests write.
enum Row {
    kPotion = 1001,        // type 2, up to 5 at once
    kSingle = 1002,        // one at a time
    kUpToThree = 1003,     // up to 3 at once
    kClassTwo = 1004,      // class 2 only
    kFunction5008 = 5008,  // function item behind functions 29 and 17
    kWing7027 = 7027,      // passes the wing gate, then the count decision
    kKeyBox = 6001,        // needs key 6002
    kKey = 6002,
    kWheel = 4127,
    kSword = 2001,
    kTargetUse = 9054,  // used on the current target after a 3 s bar
};

const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "itemType", "detailedType", "maxAmount", "useMaxCount", "usePlayerClass", "useParam1", "name"],
    "rows": [[1001, 2, 0, 99, 5, 5, 0, "Potion"],
             [1002, 1, 0, 99, 1, 10, 0, "Single"],
             [1003, 1, 0, 99, 3, 10, 0, "Triple"],
             [1004, 1, 0, 99, 1, 2, 0, "Robe"],
             [5008, 4, 0, 99, 1, 10, 0, "Pet whistle"],
             [7027, 4, 0, 99, 1, 10, 0, "Feather"],
             [6001, 68, 0, 99, 1, 10, 6002, "Chest"],
             [6002, 1, 0, 99, 1, 10, 0, "Iron key"],
             [4127, 1, 0, 99, 1, 10, 0, "Wheel ticket"],
             [2001, 15, 0, 1, 1, 10, 0, "Sword"],
             [9054, 54, 0, 99, 1, 10, 3, "Bait"]]}]})";

// The function-unlock table: 40 functions of one type, in file order.
const std::string kFunctions = [] {
    std::string rows;
    for (int i = 0; i < 40; ++i) rows += (i ? ", [" : "[") + std::to_string(i + 1) + ", 1, 1, 1]";
    return R"({"group": "gongneng", "tables": [{"name": "gongneng",
        "columns": ["id", "type", "isShowPanel", "level"], "rows": [)" +
           rows + "]}]}";
}();

// Text n reads "T<n>"; the key-box text takes the key's name twice, and one text carries
// more conversions than it is given arguments.
std::string poolText(int n) {
    if (n == 3391) return "Open it with %s (%s) %s%n";
    return "T" + std::to_string(n);
}

pk::ItemInfo info(long long id, int dataId, int amount, int location, int cell) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = amount;
    i.location = static_cast<int8_t>(location);
    i.cell = static_cast<int16_t>(cell);
    return i;
}

template <class T>
T field(const std::string& body, size_t at) {
    T v{};
    if (at + sizeof v <= body.size()) std::memcpy(&v, body.data() + at, sizeof v);
    return v;
}

struct UseSent {
    int shortcut, location, cell, count;
    long long target;
};

UseSent useOf(const testsupport::SentFrame& f) {
    return {field<int32_t>(f.body, 0), field<int16_t>(f.body, 4), field<int16_t>(f.body, 6),
            field<int16_t>(f.body, 8), field<int64_t>(f.body, 10)};
}

class BagPanel : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(4000, poolText);
        writeGroup(kItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        writeGroup(kFunctions);
        ASSERT_TRUE(OpenFunctionConfig::instance()->init("gongneng"));
        OpenFunctionConfig::instance()->groupOrderData();
        closeFunctions({});
        m_registry.makeCurrent();
        m_map = Map::create();
        m_map->retain();
        m_map->setActorManager(&m_registry);
        m_map->setMapID(1);
        m_registry.setMap(m_map);
        Session::get().setServerTime(1000.0);
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        m_bag = ItemBag::instance();
        // A sort waiting for its reply outlives the bag's release (as in the game).
        m_bag->getBagPage()->setWaitingForServerAckBagOrder(false);
        m_hero = testsupport::makeTestHero(30, 1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        m_hero->setmaxEnabledBagCells(40);
        m_bag->onHeroCreated();
        MessageTips::instance()->unInit();
        connect();
    }
    void TearDown() override {
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        // The storage page opens the small bag, whose widgets go with the emptied layer.
        testsupport::runWorldStep(WorldPhase::Leave, "SmallBag");
        Session::get().setServerTime(0);
        OpenFunctionConfig::instance()->init("");
        m_registry.onGameStateLeave();
        m_registry.setMap(nullptr);
        m_map->release();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    void bagInit(std::vector<pk::ItemInfo> items) {
        pk::PlayerBagInit m;
        m.items = std::move(items);
        pk::OnPlayerBagInit(&m);
    }
    ItemPage* bagPage() { return m_bag->getBagPage(); }
    const ClientItem* itemAt(int location, int cell) {
        return m_bag->getItemPage(location)->getCellItem(cell);
    }
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (const std::string& t : MessageTips::instance()->getPendingTexts())
            out.push_back(std::regex_replace(t, std::regex("<[^>]*>"), ""));
        MessageTips::instance()->unInit();
        return out;
    }
    // Frames of one message id received so far: waits for `expected` of them (with 0, until
    // every frame sent before is in, so stray ones show).
    std::vector<testsupport::SentFrame> sent(int id, size_t expected) {
        return m_server->framesMatching([id](const testsupport::SentFrame& f) { return f.id == id; },
                                        expected);
    }
    bool loadPanel() { return bagPage()->loadUI(); }
    static void press(UI* ui) { gameuitest::press(ui, TEventType_TouchEnded); }

    ActorManager m_registry;
    Map* m_map = nullptr;
    CHero* m_hero = nullptr;
    ItemBag* m_bag = nullptr;
    // Every function of the unlock table open but these.
    void closeFunctions(const std::set<int>& closed) {
        OpenFunctionConfig* cfg = OpenFunctionConfig::instance();
        for (int p = 0; p < cfg->getCount(); ++p) cfg->getOpenFunctionItem(p)->isOpen = closed.count(p) == 0;
    }
};

TEST_F(BagPanel, BuildsHiddenWithItsButtonsBound) {
    ASSERT_TRUE(loadPanel());
    UI* root = bagPage()->getRootUI();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(root->getTag(), 0);
    ASSERT_NE(bagPage()->getCellScrollView(), nullptr);
    for (const char* name : {"Close", "Order", "Button14", "FS", "DestroyItem", "ItemInfo", "UseItem",
                             "TempBag", "PageButton1", "PageButton2", "help1", "ButtonSV"}) {
        UI* w = root->findUI(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_NE(w->getUIEvent(TEventType_TouchEnded)->fun, nullptr) << name;
    }
    EXPECT_EQ(root->findUI("help1")->getTag(), 3515);
    EXPECT_TRUE(root->findUI("VIP3Tittle1")->isIgnoreTouch());
}

TEST_F(BagPanel, TheVipStoreButtonHidesWithItsDecorationsByTheWorldFlag) {
    for (const bool hidden : {false, true}) {
        Variant::instance()->setWorldVariant(1, hidden ? 1 << 5 : 0);
        ASSERT_TRUE(loadPanel());
        UI* root = bagPage()->getRootUI();
        for (const char* name : {"ButtonSV", "Button1c11", "Button1c21", "VIP3Tittle1"})
            EXPECT_EQ(root->findUI(name)->isVisible(), !hidden) << name << " " << hidden;
        press(root->findUI("ButtonSV"));
    }
    Variant::instance()->setWorldVariant(1, 0);
    // Pressed in both cases: the store request goes out with its store type 1.
    const auto asks = sent(pk::VIPPlayerOpenVIPStoreRequest::kId, 2);
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(field<int32_t>(asks[1].body, 0), 1);
}

TEST_F(BagPanel, GridCellsCarryTheirLocationAndIndex) {
    ASSERT_TRUE(loadPanel());
    if (!bagPage()->getCell(0)->getUIBack()) GTEST_SKIP() << "the grid tree comes with getUI";
    for (int n : {0, 4, 5, 139}) {
        UI* back = bagPage()->getCell(n)->getUIBack();
        ASSERT_NE(back, nullptr) << n;
        EXPECT_EQ(back->getName(), "GridBase" + std::to_string(n + 1));
        EXPECT_EQ(reinterpret_cast<intptr_t>(back->getUserData()), n) << n;
        EXPECT_EQ(back->getUIEvent(TEventType_TouchEnded)->fun, &onPlayerBagItemCellClick) << n;
        ASSERT_NE(bagPage()->getCell(n)->getIcon(), nullptr) << n;
        EXPECT_NE(bagPage()->getCell(n)->getIcon()->findUI("ItemBindLockIcon"), nullptr) << n;
    }
}

TEST_F(BagPanel, ARefusedRemoteStorageOffersVipAndAGrantedOneResetsTheBag) {
    ASSERT_TRUE(loadPanel());
    press(bagPage()->getRootUI()->findUI("FS"));
    EXPECT_EQ(sent(pk::VIPPlayerOpenStorageRequest::kId, 1).size(), 1u);
    pk::VIPPlayerOpenStorageResult refused;
    refused.result = 1;
    pk::OnVIPPlayerOpenStorageResult(&refused);
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    OnBtnPlayerOpenEquip(nullptr, nullptr);
    pk::VIPPlayerOpenStorageResult granted;
    granted.result = 0;
    pk::OnVIPPlayerOpenStorageResult(&granted);
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_EQ(bagPage()->getCurrentBagTab(), 0);
    EXPECT_TRUE(bagPage()->getRootUI()->findUI("Order")->isVisible());
}

TEST_F(BagPanel, TabsSwitchTheSortButtonAndCloseLaysItemsBack) {
    // The panel is built before the first item list arrives, as entering the world does.
    ASSERT_TRUE(loadPanel());
    bagInit({info(11, kSword, 1, 0, 5), info(12, kPotion, 3, 0, 2)});
    UI* root = bagPage()->getRootUI();
    UI* order = root->findUI("Order");
    press(root->findUI("PageButton2"));
    EXPECT_EQ(bagPage()->getCurrentBagTab(), 1);
    EXPECT_TRUE(root->findUI("PageButton2")->isDown());
    EXPECT_FALSE(root->findUI("PageButton1")->isDown());
    EXPECT_FALSE(order->isVisible());
    EXPECT_FALSE(order->isEnable());
    // The equipment tab packs the sword into the first cell.
    EXPECT_EQ(itemAt(0, 0), ItemMgr::instance()->findClientItemByDBID(11));
    press(root->findUI("Close"));
    EXPECT_EQ(bagPage()->getCurrentBagTab(), 0);
    EXPECT_EQ(itemAt(0, 5), ItemMgr::instance()->findClientItemByDBID(11));
    EXPECT_EQ(itemAt(0, 2), ItemMgr::instance()->findClientItemByDBID(12));
    // Opening always starts on all items with sorting shown.
    press(root->findUI("PageButton2"));
    bagPage()->show(true);
    EXPECT_EQ(bagPage()->getCurrentBagTab(), 0);
    EXPECT_TRUE(root->findUI("PageButton1")->isDown());
    EXPECT_TRUE(order->isVisible());
    EXPECT_TRUE(order->isEnable());
}

TEST_F(BagPanel, OpeningWritesTheFourCurrencies) {
    m_hero->setgold(1200);
    m_hero->setgoldBinded(34);
    m_hero->setmoney(56000);
    m_hero->setmoneyBinded(7);
    ASSERT_TRUE(loadPanel());
    bagPage()->show(true);
    uitest::DialogTest::frames(20);
    UI* root = bagPage()->getRootUI();
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(root->findUI("GameGoldUnlock")->getText(), "1200");
    EXPECT_EQ(root->findUI("GameGoldLock")->getText(), "34");
    EXPECT_EQ(root->findUI("GameMoneyUnlock")->getText(), "56000");
    EXPECT_EQ(root->findUI("GameMoneyLock")->getText(), "7");
}

// Opening the bag opens the temporary bag beside it once that holds an item: 29 free cells of
// its 30, not 30.
TEST_F(BagPanel, OpeningTheBagOpensTheTemporaryBagOnceItHoldsAnItem) {
    ASSERT_TRUE(loadPanel());
    ItemPage* temp = m_bag->getTempBagPage();
    ASSERT_NE(temp->getRootUI(), nullptr);
    for (const auto& [held, opens] : {std::pair{0, false}, {1, true}}) {
        SCOPED_TRACE(held);
        bagPage()->show(false);
        ASSERT_FALSE(temp->isVisable());
        std::vector<pk::ItemInfo> items;
        for (int cell = 0; cell < held; ++cell) items.push_back(info(20 + cell, kPotion, 1, 2, cell));
        bagInit(items);
        ASSERT_EQ(temp->getBagSurplusCells(), 30 - held);
        bagPage()->show(true);
        EXPECT_EQ(temp->isVisable(), opens);
    }
}

TEST_F(BagPanel, SortIsSentOnceUntilItsReplyAndNeverOverALockedCell) {
    ASSERT_TRUE(loadPanel());
    bagPage()->getCell(3)->setLockID(9);
    EXPECT_FALSE(bagPage()->orderAllCell());
    bagPage()->getCell(3)->setLockID(0);
    UI* order = bagPage()->getRootUI()->findUI("Order");
    press(order);
    press(order);
    const auto orders = sent(pk::RequestPlayerBagOrder::kId, 1);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(field<int32_t>(orders[0].body, 0), 0);
    EXPECT_TRUE(bagPage()->isWaitingForServerAckBagOrder());
}

TEST_F(BagPanel, TemporaryItemsMoveOnlyIntoAFreeCell) {
    m_hero->setmaxEnabledBagCells(1);
    m_bag->onHeroCreated();
    bagInit({info(1, kPotion, 1, 0, 0), info(2, kSingle, 1, 2, 0)});
    ItemPage* temp = m_bag->getTempBagPage();
    temp->onTempBagAllPutInBag();
    EXPECT_EQ(tips(), std::vector<std::string>{"T545"});
    EXPECT_TRUE(sent(pk::RequestMoveAllTempBagItem::kId, 0).empty());
    m_hero->setmaxEnabledBagCells(2);
    bagPage()->onEnableChanged(2);
    temp->onTempBagAllPutInBag();
    temp->setSelectedIndex(0);
    temp->onTempBagPutInBag();
    EXPECT_EQ(sent(pk::RequestMoveAllTempBagItem::kId, 1).size(), 1u);
    const auto one = sent(pk::RequestMoveTempBagItem::kId, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(field<int32_t>(one[0].body, 0), 0);
}

TEST_F(BagPanel, ClearingTheTemporaryBagAsksFirst) {
    UI* root = UI::node();
    UI* button = UI::node();
    root->setTag(ItemLocation_TempBag);
    root->addChild(button);
    OnBtnPlayerTempBagClear(button, nullptr);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    MessageBoxUI* box = MessageBoxUI::getBoxs().front();
    ASSERT_NE(box->GetMSGFun(), nullptr);
    EXPECT_TRUE(sent(pk::RequestClearTempBag::kId, 0).empty());
    box->GetMSGFun()(enMSG_No, box->GetUserData(), nullptr);
    EXPECT_TRUE(sent(pk::RequestClearTempBag::kId, 0).empty());
    box->GetMSGFun()(enMSG_Yes, box->GetUserData(), nullptr);
    EXPECT_EQ(sent(pk::RequestClearTempBag::kId, 1).size(), 1u);
    root->removeChild(button, true);
}

// What the count decision and the guarded use send for a stack of the bag.
TEST_F(BagPanel, UseSendsTheCountItsRowAllows) {
    bagInit({info(1, kSingle, 5, 0, 0), info(2, kUpToThree, 5, 0, 1), info(3, kPotion, 1, 0, 2)});
    struct Case {
        int cell, asked, expectedCount;
    };
    // One at a time without a dialog; within the limit the asked count, above it one.
    const Case cases[] = {{0, 0, 1}, {1, 4, 1}, {1, 3, 3}, {2, 0, 1}};
    for (const Case& c : cases) {
        if (c.asked == 0)
            bagPage()->OtherOperate(bagPage()->getCell(c.cell));
        else
            bagPage()->useItem(itemAt(0, c.cell), c.asked, false);
    }
    const auto uses = sent(pk::PlayerRequestUseItem::kId, 4);
    ASSERT_EQ(uses.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const UseSent u = useOf(uses[i]);
        EXPECT_EQ(u.location, 0) << i;
        EXPECT_EQ(u.cell, cases[i].cell) << i;
        EXPECT_EQ(u.count, cases[i].expectedCount) << i;
        EXPECT_EQ(u.shortcut, 0) << i;
        EXPECT_EQ(u.target, 0) << i;
    }
    // The count dialog's callback from the shortcut bar marks the request.
    UseItem(itemAt(0, 1), 2, reinterpret_cast<void*>(1));
    const auto all = sent(pk::PlayerRequestUseItem::kId, 5);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(useOf(all[4]).shortcut, 1);
    EXPECT_EQ(useOf(all[4]).count, 2);
}

// OK of the valuable-item confirmation acts on the selected bag cell: one at once when the stack
// is one or the row is used singly, nothing for an empty stack of any other row.
TEST_F(BagPanel, TheUseConfirmationUsesOneOrNothing) {
    bagInit({info(1, kSingle, 0, 0, 0), info(2, kUpToThree, 0, 0, 1), info(3, kSingle, 5, 0, 2),
             info(4, kPotion, 1, 0, 3)});
    const struct {
        int cell;
        bool sends;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, true}};
    size_t expected = 0;
    for (const auto& c : cases) {
        bagPage()->onSelectedChange(bagPage()->getCell(c.cell));
        OnUseItemSecBtn(nullptr, nullptr);
        if (c.sends) ++expected;
        const auto uses = sent(pk::PlayerRequestUseItem::kId, expected);
        ASSERT_EQ(uses.size(), expected) << c.cell;
        if (c.sends) {
            EXPECT_EQ(useOf(uses.back()).cell, c.cell);
            EXPECT_EQ(useOf(uses.back()).count, 1) << c.cell;
        }
    }
}

TEST_F(BagPanel, PotionsAreRefusedOnTheMapsFrom201To499) {
    bagInit({info(1, kPotion, 3, 0, 0)});
    const std::pair<int, bool> maps[] = {{201, false}, {499, false}, {500, true}, {200, true}};
    size_t expected = 0;
    for (const auto& [map, used] : maps) {
        m_map->setMapID(map);
        bagPage()->useItem(itemAt(0, 0), 1, false);
        bagPage()->AutouseItem(itemAt(0, 0), 1, false);
        expected += used ? 2 : 0;
        const std::vector<std::string> refused = {"T2107", "T2107"};
        EXPECT_EQ(tips(), used ? std::vector<std::string>() : refused) << map;
        EXPECT_EQ(sent(pk::PlayerRequestUseItem::kId, expected).size(), expected) << map;
    }
}

// The use button's decision: the first refusal's text, or a use request.
TEST_F(BagPanel, UseDecisionRefusesWithTheFirstFailingRule) {
    bagInit({info(1, kClassTwo, 1, 0, 0), info(2, kFunction5008, 1, 0, 1), info(3, kWing7027, 1, 0, 2),
             info(4, kKeyBox, 1, 0, 3)});
    struct Case {
        int cell;
        std::set<int> closed;
        const char* tip;  // null: a use request goes out
    };
    const Case cases[] = {
        {0, {}, "T1856"},                              // class 2 only, the hero is class 1
        {1, {29}, "T2212"},                            // 5008: function 29 first
        {1, {17}, "T1864"},                            // then its own function 17
        {1, {}, nullptr},                              // both open: the companion window, no request
        {2, {30}, "T2897"},                            // the wing gate
        {2, {}, nullptr},                              // passes and is used
        {3, {}, "Open it with Iron key (Iron key) "},  // the key's name, the surplus conversions dropped
    };
    size_t uses = 0;
    for (const Case& c : cases) {
        closeFunctions(c.closed);
        bagPage()->setSelectedIndex(c.cell);
        OnBtnPlayerBagUseItem(nullptr, nullptr);
        const std::vector<std::string> shown = tips();
        if (c.tip) {
            EXPECT_EQ(shown, std::vector<std::string>{c.tip}) << c.cell;
        } else {
            EXPECT_TRUE(shown.empty()) << c.cell;
        }
        if (c.cell == 2 && !c.tip) ++uses;
        EXPECT_EQ(sent(pk::PlayerRequestUseItem::kId, uses).size(), uses) << c.cell;
    }
    // With the key in the temporary bag only, the box is used.
    bagInit({info(4, kKeyBox, 1, 0, 3), info(5, kKey, 1, 2, 0)});
    bagPage()->setSelectedIndex(3);
    OnBtnPlayerBagUseItem(nullptr, nullptr);
    EXPECT_TRUE(tips().empty());
    const auto all = sent(pk::PlayerRequestUseItem::kId, uses + 1);
    ASSERT_EQ(all.size(), uses + 1);
    EXPECT_EQ(useOf(all.back()).cell, 3);
}

TEST_F(BagPanel, TheWheelTicketOpensTheWheelAutomaticallyWhateverItsFunction) {
    bagInit({info(1, kWheel, 2, 0, 0)});
    closeFunctions({32});
    bagPage()->useItem(itemAt(0, 0), 1, false);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2933"});
    bagPage()->AutouseItem(itemAt(0, 0), 1, false);
    EXPECT_TRUE(tips().empty());
    EXPECT_TRUE(sent(pk::PlayerRequestUseItem::kId, 0).empty());
}

TEST_F(BagPanel, ATargetUseAsksTheServerFirstAndWaitsForItsMonster) {
    bagInit({info(1, kTargetUse, 2, 0, 0)});
    bagPage()->useItem(itemAt(0, 0), 1, false);
    EXPECT_EQ(sent(pk::U2GS_BeforeCollecte::kId, 1).size(), 1u);
    EXPECT_TRUE(sent(pk::PlayerRequestUseItem::kId, 0).empty());
    // The reply names an actor that is not a party monster: refused, still pending.
    bagPage()->useSpecificItem(42);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2343"});
    bagPage()->useSpecificItem(42);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2343"});
}

TEST_F(BagPanel, OnlyBagItemsAreUsed) {
    bagInit({info(1, kSingle, 1, 2, 0)});
    bagPage()->useItem(itemAt(2, 0), 1, false);
    bagPage()->AutouseItem(itemAt(2, 0), 1, false);
    bagPage()->useItem(nullptr, 1, false);
    EXPECT_TRUE(sent(pk::PlayerRequestUseItem::kId, 0).empty());
    // By row: the first stack of the bag.
    bagInit({info(2, kSingle, 1, 0, 4), info(3, kSingle, 1, 0, 9)});
    bagPage()->useItem(kSingle, 1);
    const auto uses = sent(pk::PlayerRequestUseItem::kId, 1);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(useOf(uses[0]).cell, 4);
}

}  // namespace

namespace {

// The name line names the selected cell's item: a use closes the tooltip but keeps the
// selection, so the line stays while potions are left and goes with the last one.
TEST_F(BagPanel, TheNameLineFollowsTheSelectionThroughAUse) {
    ASSERT_TRUE(loadPanel());
    bagInit({info(3, kPotion, 1, 0, 2), info(4, kPotion, 3, 0, 3)});
    UI* line = bagPage()->getRootUI()->findUI("ItemName");
    ASSERT_NE(line, nullptr);
    const struct {
        int cell;
        bool lastOne;
    } cases[] = {{3, false}, {2, true}};
    for (const auto& c : cases) {
        bagPage()->onSelectedChange(bagPage()->getCell(c.cell));
        ASSERT_TRUE(line->isVisible()) << c.cell;
        EXPECT_NE(line->getText().find("Potion"), std::string::npos) << c.cell;
        OnBtnPlayerBagUseItem(nullptr, nullptr);
        if (c.lastOne) {
            pk::PlayerDestroyItem gone;
            gone.id = 3;
            pk::OnPlayerDestroyItem(&gone);
        } else {
            pk::PlayerItemAmountChanged fewer;
            fewer.id = 4;
            fewer.amount = 2;
            pk::OnPlayerItemAmountChanged(&fewer);
        }
        EXPECT_EQ(line->isVisible(), !c.lastOne) << c.cell;
        EXPECT_EQ(bagPage()->getSelectedIndex(), c.lastOne ? -1 : c.cell) << c.cell;
    }
}

}  // namespace
