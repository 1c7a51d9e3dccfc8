// Player trade on the widget harness with a game-server stand-in on 127.0.0.1: the tradeable
// bag, the partner's changes unlocking the hero, the lock and affirm buttons, the end tip, the
// invitation's answers, and the hero's lock cover drawn over the hero's offer only.

#include "gameui/PlayerTrade/PlayerTrade.h"

#include <gtest/gtest.h>

#include "DrawnPanel.h"
#include "PanelEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "game/Settings/GameSettings.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Item/ItemBag.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

using gameuitest::readLE;

// Item 500 trades; 501 may not be traded (operate bit 1).
const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount",
                "operate", "useMaxCount"],
    "rows": [[500, "Feather", 3, 1, 1, 500, 0, 99, 0, 10], [501, "Seal", 3, 1, 1, 501, 0, 99, 1, 10]]}]})";

std::string poolText(int n) {
    switch (n) {
        case 140:
        case 141:
        case 142:
        case 152:
        case 154:
            return "T" + std::to_string(n) + " %s";
        default:
            return "T" + std::to_string(n);
    }
}

class PlayerTradeTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(1300, poolText);
        useItems(kItems);
        hero = testsupport::enterTestHero(registry, 40, 1);
        gameuitest::freshBag(hero, 40);
        MessageTips::instance()->unInit();
        trade = &CPlayerTrade::object();
        connect();
    }
    void TearDown() override {
        trade->unInit();
        // The invitation icons' strip goes with the emptied layer.
        testsupport::runWorldStep(WorldPhase::Leave, "CIconRemindPage");
        gameuitest::dropBag();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    void bag(std::vector<pk::ItemInfo> items) { gameuitest::loadBag(std::move(items)); }
    std::vector<testsupport::SentFrame> settledOf(int id) { return gameuitest::framesWithId(*m_server, id); }
    // Once `expected` of them arrived.
    std::vector<testsupport::SentFrame> settledOf(int id, size_t expected) {
        return gameuitest::framesWithId(*m_server, id, expected);
    }
    void open() {
        pk::CreateTrade m{};
        m.playerId = 77;
        m.name = "Ria";
        m.result = 1;
        pk::OnCreateTrade(&m);
    }
    void lock(int side, int v) {
        pk::TradeLock_S2C m{};
        m.side = static_cast<int8_t>(side);
        m.locked = static_cast<int8_t>(v);
        pk::OnTradeLock_S2C(&m);
    }
    void partnerMoney(int money) {
        pk::TradeChangeMoney_S2C m{};
        m.money = money;
        pk::OnTradeChangeMoney_S2C(&m);
    }
    void partnerItem(long long id) {
        pk::TradeInputItem_S2C m{};
        m.itemId = id;
        m.itemDataId = 500;
        m.count = 2;
        pk::OnTradeInputItem_S2C(&m);
    }
    UI* lockButton() const { return trade->panel() ? trade->panel()->findUI("LockTrade") : nullptr; }
    ActorManager registry;
    CHero* hero = nullptr;
    CPlayerTrade* trade = nullptr;
};

TEST_F(PlayerTradeTest, BoundItemsStayOutAndTheRestArePackedInBagOrder) {
    auto bound = gameuitest::bagItem(902, 500, 1, 2);
    bound.binded = 1;
    bag({gameuitest::bagItem(901, 500, 1, 5), bound, gameuitest::bagItem(903, 500, 4, 9)});
    open();
    ASSERT_TRUE(trade->isOpen());
    ASSERT_NE(trade->bagCell(0).getClientItem(), nullptr);
    EXPECT_EQ(trade->bagCell(0).getClientItem()->getServerItem().id, 901);
    ASSERT_NE(trade->bagCell(1).getClientItem(), nullptr);
    EXPECT_EQ(trade->bagCell(1).getClientItem()->getServerItem().id, 903);
    EXPECT_EQ(trade->bagCell(2).getClientItem(), nullptr);
    EXPECT_EQ(text(trade->panel(), "Player1"), "Ria");
    // Nothing offered yet: nothing to lock.
    ASSERT_NE(lockButton(), nullptr);
    EXPECT_FALSE(lockButton()->isVisible());
}

// The bag grid's first row, where the first tradeable items go, lies inside its view: the view
// only scrolls down the page, so a row above its top could never be seen or tapped.
TEST_F(PlayerTradeTest, TheBagGridsFirstRowIsInsideItsView) {
    bag({gameuitest::bagItem(901, 500, 1, 5)});
    open();
    ASSERT_NE(trade->window(), nullptr);
    UI* view = trade->window()->findUI("ItemCellsBack");
    ASSERT_NE(view, nullptr);
    UI* page = view->findUI("TradeMainBagCell.ui");
    ASSERT_NE(page, nullptr);
    for (const char* name : {"Cell_1", "Cell_4"}) {
        SCOPED_TRACE(name);
        UI* cell = page->findUI(name);
        ASSERT_NE(cell, nullptr);
        const float bottom = page->getPositionY() + cell->getPositionY();
        EXPECT_GE(bottom, 0.f);
        EXPECT_LE(bottom + cell->getHeight(), static_cast<float>(view->getHeight()));
    }
}

// The frame behind the bag grid draws a band along its top (the fixed top rows of its nine-patch
// picture, 22 high); the grid's view starts below it, so the first row lies under the band, not
// on it.
TEST_F(PlayerTradeTest, TheBagGridsFirstRowLiesBelowItsFramesTopBand) {
    bag({gameuitest::bagItem(901, 500, 1, 5)});
    open();
    ASSERT_NE(trade->window(), nullptr);
    UI* back = trade->window()->findUI("BagBack");
    UI* view = trade->window()->findUI("ItemCellsBack");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(back->getParent(), view->getParent());
    UI* page = view->findUI("TradeMainBagCell.ui");
    ASSERT_NE(page, nullptr);
    constexpr float kBand = 22.f;
    const float bandBottom = back->getPositionY() + back->getHeight() - kBand;
    const float viewBottom = view->getPositionY();
    EXPECT_LE(viewBottom + view->getHeight(), bandBottom);
    for (const char* name : {"Cell_1", "Cell_4", "Cell_17", "Cell_20"}) {
        SCOPED_TRACE(name);
        UI* cell = page->findUI(name);
        ASSERT_NE(cell, nullptr);
        const float bottom = viewBottom + page->getPositionY() + cell->getPositionY();
        EXPECT_LE(bottom + cell->getHeight(), bandBottom);
        // The fifth row is whole inside the view and the frame.
        EXPECT_GE(bottom, viewBottom);
        EXPECT_GE(bottom, back->getPositionY());
    }
}

TEST_F(PlayerTradeTest, APartnerItemChangeAsksToUnlockTheLockedHeroButMoneyDoesNot) {
    open();
    partnerItem(50);
    EXPECT_TRUE(lockButton()->isVisible());
    lock(0, 1);
    ASSERT_TRUE(trade->getSelfLock());
    // A new sum is shown and leaves the lock alone.
    partnerMoney(300);
    EXPECT_EQ(trade->otherMoney(), 300);
    // An item in and an item out each change the partner's offer under the hero's lock.
    partnerItem(51);
    pk::TradeTakeOutItem_S2C out{};
    out.itemId = 50;
    pk::OnTradeTakeOutItem_S2C(&out);
    auto unlocks = settledOf(886, 2);
    ASSERT_EQ(unlocks.size(), 2u);
    for (const auto& f : unlocks) EXPECT_EQ(readLE<int8_t>(f.body, 0), 0);
    // A take-out of an id no slot holds changes nothing.
    out.itemId = 999;
    pk::OnTradeTakeOutItem_S2C(&out);
    partnerMoney(20);
    EXPECT_EQ(settledOf(886).size(), 2u);
    EXPECT_TRUE(trade->getSelfLock());
    // Unlocked: partner changes send nothing.
    lock(0, 0);
    partnerItem(52);
    EXPECT_EQ(settledOf(886).size(), 2u);
}

TEST_F(PlayerTradeTest, ASeventhPartnerItemIsNotShown) {
    open();
    for (int i = 0; i < 7; ++i) partnerItem(60 + i);
    for (int j = 0; j < CPlayerTrade::kSlots; ++j) EXPECT_EQ(trade->otherSlot(j).itemId, 60 + j);
}

TEST_F(PlayerTradeTest, LockAndAffirmFollowTheServer) {
    open();
    partnerItem(50);
    press(lockButton(), TEventType_TouchBegan);
    EXPECT_FALSE(trade->getSelfLock());  // only the server's answer locks
    lock(0, 1);
    UI* affirm = trade->panel()->findUI("AffirmTrade");
    ASSERT_NE(affirm, nullptr);
    EXPECT_FALSE(affirm->isVisible());
    lock(1, 1);
    EXPECT_TRUE(affirm->isVisible());
    press(affirm, TEventType_TouchBegan);
    pk::TradeAffirm_S2C a{};
    a.side = 0;
    a.affirmed = 1;
    pk::OnTradeAffirm_S2C(&a);
    EXPECT_TRUE(trade->getSelfAffirm());
    EXPECT_FALSE(lockButton()->isVisible());
    press(affirm, TEventType_TouchBegan);
    const auto locks = settledOf(886);
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(readLE<int8_t>(locks[0].body, 0), 1);
    const auto affirms = settledOf(890);
    ASSERT_EQ(affirms.size(), 2u);
    EXPECT_EQ(readLE<int32_t>(affirms[0].body, 0), 1);
    EXPECT_EQ(readLE<int32_t>(affirms[1].body, 0), 0);
    // While locked the money field opens nothing and sends nothing.
    trade->onSelfMoneyTouch();
    EXPECT_TRUE(settledOf(883).empty());
}

TEST_F(PlayerTradeTest, PuttingInChecksTheTableAndTheAmount) {
    bag({gameuitest::bagItem(901, 500, 1, 0), gameuitest::bagItem(902, 501, 1, 1)});
    open();
    clearTips();
    trade->onSelect(1);
    trade->onSelect(1);  // a second tap puts a single item in at once
    EXPECT_EQ(tips(), std::vector<std::string>{"T696"});
    trade->onSelect(0);
    trade->onInputBtn();
    const auto puts = settledOf(877);
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(readLE<int32_t>(puts[0].body, 0), 0);
    EXPECT_EQ(readLE<int64_t>(puts[0].body, 4), 901);
    EXPECT_EQ(readLE<int32_t>(puts[0].body, 12), 1);
    pk::TradeInputItemResult_S2C r{};
    r.itemId = 901;
    r.itemDataId = 500;
    r.count = 1;
    r.cell = 0;
    r.result = 4;
    pk::OnTradeInputItemResult_S2C(&r);
    EXPECT_EQ(trade->selfSlot(0).itemId, 901);
    EXPECT_EQ(trade->bagCell(0).getLockID(), 1);
    // A marked cell is not offered twice.
    trade->onInputBtn();
    EXPECT_EQ(settledOf(877).size(), 1u);
}

TEST_F(PlayerTradeTest, TheEndTipNamesWhoEndedIt) {
    clearTips();
    open();
    pk::CancelTrade_S2C c{};
    c.side = 1;
    c.reason = 0;
    pk::OnCancelTrade_S2C(&c);
    EXPECT_FALSE(trade->isOpen());
    open();
    c.side = 0;
    c.reason = 2;
    pk::OnCancelTrade_S2C(&c);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T1185", "T152 Ria", "T1185", "T154 T144"}));
}

// Chosen names are shown as typed: the two name labels and the invitation answers' tips do not
// read a partner's name as markup.
TEST_F(PlayerTradeTest, ChosenNamesAreShownAsTypedInTheLabelsAndTheAnswerTips) {
    const std::string name = "<C=255,0,0>Ria";
    const std::string shown = StringUtil::escapeRichText(name);
    ASSERT_NE(shown, name);
    hero->SetName("<C=0,0,255>Me");
    pk::CreateTrade m{};
    m.playerId = 77;
    m.name = name;
    m.result = 1;
    pk::OnCreateTrade(&m);
    ASSERT_NE(trade->panel(), nullptr);
    EXPECT_EQ(text(trade->panel(), "Player1"), shown);
    EXPECT_EQ(text(trade->panel(), "Player2"), StringUtil::escapeRichText("<C=0,0,255>Me"));
    clearTips();
    for (int type : {1, 2, 3}) {
        pk::TradeAskResult answer{};
        answer.type = static_cast<decltype(answer.type)>(type);
        answer.name = name;
        pk::OnTradeAskResult(&answer);
    }
    EXPECT_EQ(tips(), (std::vector<std::string>{"T140 " + shown, "T141 " + shown, "T142 " + shown}));
}

TEST_F(PlayerTradeTest, InvitationsAnswerAtOnceWhenOffOrBusy) {
    clearTips();
    CPlayerTrade::InviteTrade(1, "Me");
    CPlayerTrade::InviteTrade(0, "Nobody");
    CPlayerTrade::InviteTrade(77, "");
    EXPECT_EQ(tips(), std::vector<std::string>{"T164"});
    CPlayerTrade::InviteTrade(77, "Ria");
    EXPECT_EQ(settledOf(874).size(), 1u);

    CIconRemindPage::instance()->delIconbyType(Icon_Trade);
    GameSettings::instance()->setSetValueByIndex(FunSet_TradeRequest, 1);
    pk::TradeAsk ask{};
    ask.playerId = 77;
    ask.name = "Ria";
    pk::OnTradeAsk(&ask);
    EXPECT_TRUE(CIconRemindPage::instance()->isHaveIcon(Icon_Trade));
    ask.playerId = 78;
    ask.name = "Ola";
    pk::OnTradeAsk(&ask);  // busy
    GameSettings::instance()->setSetValueByIndex(FunSet_TradeRequest, 0);
    ask.playerId = 79;
    pk::OnTradeAsk(&ask);  // refuses every request
    const auto answers = settledOf(875);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(readLE<int64_t>(answers[0].body, 0), 78);
    EXPECT_EQ(static_cast<int>(answers[0].body.back()), 4);
    EXPECT_EQ(readLE<int64_t>(answers[1].body, 0), 79);
    EXPECT_EQ(static_cast<int>(answers[1].body.back()), 3);
    CIconRemindPage::instance()->delIconbyType(Icon_Trade);
    GameSettings::instance()->setSetValueByIndex(FunSet_TradeRequest, 1);
}

// A player's chosen name is shown as typed: markup in it reaches neither the invitation
// answers' tips nor the partner's label as markup.
TEST_F(PlayerTradeTest, ChosenNamesAreShownAsTyped) {
    const std::string name = "<C=255,0,0>Ria";
    const std::string shown = StringUtil::escapeRichText(name);
    ASSERT_NE(shown, name);
    clearTips();
    pk::TradeAskResult answer{};
    answer.name = name;
    for (int type : {1, 2, 3}) {
        answer.type = static_cast<decltype(answer.type)>(type);
        pk::OnTradeAskResult(&answer);
    }
    EXPECT_EQ(tips(), (std::vector<std::string>{"T140 " + shown, "T141 " + shown, "T142 " + shown}));
    pk::CreateTrade m{};
    m.playerId = 77;
    m.name = name;
    m.result = 1;
    pk::OnCreateTrade(&m);
    ASSERT_TRUE(trade->isOpen());
    EXPECT_EQ(text(trade->panel(), "Player1"), shown);
}

using PlayerTradeDrawTest = gameuitest::DrawnPanelTest<PlayerTradeTest>;

TEST_F(PlayerTradeDrawTest, TheHerosLockCoversOnlyTheHerosOffer) {
    bag({gameuitest::bagItem(901, 500, 1, 0)});
    open();
    for (int f = 0; f < 30; ++f) CMainUIOpenCloseHandle::instance()->Update(0.05f);
    partnerItem(50);
    const auto before = frame("trade_open");
    lock(0, 1);
    const auto after = frame("trade_locked");
    // The hero's slots (440..920 x 328..424) darken under the cover; the partner's do not.
    EXPECT_GT(changed(before, after, 440, 328, 920, 424), 5000);
    EXPECT_EQ(changed(before, after, 440, 114, 920, 210), 0);
}

}  // namespace
