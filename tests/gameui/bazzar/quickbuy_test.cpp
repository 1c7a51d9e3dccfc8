// The quick-buy prompt: the price request, the prompt or the where-to-get panel from the reply,
// the count and total, the gold-password check before buying, the caller's label after a
// successful purchase, and a caller's label that went away with its panel.

#include <gtest/gtest.h>

#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScroll.h"
#include "UI/UI/WaitingUI.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemGetWayPanel.h"
#include "shop/ShopEnv.h"

namespace {

using shoptest::entry;
using shoptest::readLE;

class QuickBuyTest : public shoptest::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        prompt = CBazzarItem::instance();
        ASSERT_NE(prompt->getRoot(), nullptr);
        CShop::instance();
    }
    // A label and a shortage mark inside a panel of their own on the UI layer.
    UI* callerPanel() {
        UIData rec;
        rec.type = UIType_Plain;
        rec.name = "CallerPanel";
        rec.width = 200;
        rec.height = 100;
        UI* panel = rec.createUI();
        rec.name = "count";
        rec.width = 80;
        rec.height = 30;
        UI* label = rec.createUI();
        rec.name = "short";
        UI* mark = rec.createUI();
        panel->addChild(label, 0);
        panel->addChild(mark, 0);
        layer()->addChild(panel, 0);
        return panel;
    }
    void buyOne(int count = 1) {
        prompt->getPicker()->setCurrentNum(count - 1);
        prompt->updateScroll();
        press(prompt->getRoot()->findUI("YES"));
    }
    CBazzarItem* prompt = nullptr;
};

TEST_F(QuickBuyTest, OpenAsksForThePriceAndShowsNothingYet) {
    prompt->Open(4003, 0);
    const auto sent = sentOf(1019);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(readLE<int32_t>(sent[0].body, 0), 4003);
    EXPECT_FALSE(prompt->getRoot()->isVisible());
    priceReply({});  // an empty reply is dropped
    EXPECT_FALSE(prompt->getRoot()->isVisible());
    priceReply({entry(9, 999, 5)});  // an unknown item shows nothing
    EXPECT_FALSE(prompt->getRoot()->isVisible());
}

TEST_F(QuickBuyTest, TheReplyOpensThePromptOrTheWhereToGetPanelByTheItemsWays) {
    UI* root = prompt->getRoot();
    UI* way = root->findUI("PageButton2");
    UI* bazaar = root->findUI("PageButton1");
    const eng::Point home = bazaar->getPosition();

    priceReply({entry(5, 4003, 30)});  // no ways: the prompt whatever the default
    EXPECT_TRUE(root->isVisible());
    EXPECT_FALSE(way->isVisible());
    EXPECT_EQ(bazaar->getPosition(), way->getPosition());
    EXPECT_EQ(text(root, "Text1"), "T814 [Rename Card]");
    EXPECT_EQ(text(root, "NumGridBase1"), "30");
    EXPECT_EQ(text(root, "NumGridBase3"), "1");
    EXPECT_EQ(text(root, "NumGridBase2"), "30");
    prompt->Close();

    priceReply({entry(6, 4004, 12)});  // ways and the default off: the where-to-get panel
    EXPECT_FALSE(root->isVisible());
    ASSERT_NE(CItemGetWayPanel::instance()->getRoot(), nullptr);
    EXPECT_TRUE(CItemGetWayPanel::instance()->getRoot()->isVisible());
    EXPECT_EQ(CItemGetWayPanel::instance()->getItemId(), 4004);
    // Its bazaar tab shows the prompt with the same item, the bazaar tab back home.
    OnBtnShowBazzar(nullptr, nullptr);
    EXPECT_TRUE(root->isVisible());
    EXPECT_TRUE(way->isVisible());
    EXPECT_EQ(bazaar->getPositionX(), home.x);
    EXPECT_EQ(prompt->getItemID(), 4004);
    EXPECT_FALSE(shown(root, "dot21"));
    prompt->Close();

    press(root->findUI("dot11"), TEventType_TouchBegan);
    EXPECT_TRUE(CBazzarItem::isBazzarDefault());
    EXPECT_TRUE(shown(CItemGetWayPanel::instance()->getRoot(), "dot21"));
    CItemGetWayPanel::instance()->getRoot()->setVisible(false);
    priceReply({entry(6, 4004, 12)});  // default on: straight to the prompt
    EXPECT_TRUE(root->isVisible());
    EXPECT_TRUE(shown(root, "dot21"));
    press(root->findUI("dot11"), TEventType_TouchBegan);
    EXPECT_FALSE(CBazzarItem::isBazzarDefault());
    EXPECT_FALSE(shown(root, "dot21"));
    EXPECT_FALSE(shown(CItemGetWayPanel::instance()->getRoot(), "dot21"));
}

TEST_F(QuickBuyTest, ThePickerRunsFromOneToTheItemsMaximum) {
    priceReply({entry(5, 4003, 30)});
    EXPECT_EQ(prompt->getPicker()->getMaxNum(), 98);
    prompt->getPicker()->setCurrentNum(3);
    BazzarItemUIScrollUpdate(prompt->getPicker(), 0.025f);
    EXPECT_EQ(text(prompt->getRoot(), "NumGridBase3"), "4");
    EXPECT_EQ(text(prompt->getRoot(), "NumGridBase2"), "120");
    priceReply({entry(8, 4005, 70)});
    EXPECT_EQ(prompt->getPicker()->getMaxNum(), 0);
    EXPECT_EQ(prompt->getCount(), 1);
    EXPECT_EQ(text(prompt->getRoot(), "NumGridBase2"), "70");
}

TEST_F(QuickBuyTest, BuyingWithoutAPasswordSendsAtOnceAndALockedPasswordAsksForIt) {
    CShop* shop = CShop::instance();
    priceReply({entry(5, 4003, 30)});
    hero->setgoldPasswordSet(false);
    buyOne(3);
    EXPECT_EQ(shop->GetIsHaveGoldPassword(), HaveGoldPassWord_No);
    EXPECT_TRUE(shop->GetIsUnlocking());
    EXPECT_FALSE(prompt->getRoot()->isVisible());
    EXPECT_TRUE(CWaitingUI::instance()->getRoot()->isVisible());
    EXPECT_TRUE(prompt->isPurchasePending());
    auto sent = sentOf(959);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(readLE<int32_t>(sent[0].body, 0), 5);
    EXPECT_EQ(readLE<int16_t>(sent[0].body, 4), 0);
    EXPECT_EQ(readLE<int16_t>(sent[0].body, 6), 3);

    // A new run with a password set: the prompt stays and the password is asked for.
    shop->UnInit();
    shop = CShop::instance();
    hero->setgoldPasswordSet(true);
    priceReply({entry(5, 4003, 30)});
    buyOne();
    EXPECT_EQ(shop->GetIsHaveGoldPassword(), HaveGoldPassWord_Yes);
    EXPECT_FALSE(shop->GetIsUnlocking());
    EXPECT_TRUE(prompt->getRoot()->isVisible());
    EXPECT_TRUE(ItemBag::instance()->getStoragePage()->getInputPasswordUI()->isVisible());
    EXPECT_EQ(sentOf(959).size(), 1u);
}

TEST_F(QuickBuyTest, ASuccessfulPurchaseRewritesTheCallersCountInRedOrGreen) {
    UI* panel = callerPanel();
    UI* label = panel->findUI("count");
    UI* mark = panel->findUI("short");
    struct Case {
        int held;
        const char* text;
        bool shortMark;
    } cases[] = {{5, "<C=0,255,0,0>5/5</C>", false}, {4, "<C=255,0,0>4/5</C>", true}};
    long long id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        gameuitest::freshBag(hero);
        gameuitest::loadBag({gameuitest::bagItem(++id, 4003, c.held, 0)});
        prompt->setIsUpdataUI(true);
        prompt->setNumberChangeData(label, mark, 5, 4003, false);
        priceReply({entry(5, 4003, 30)});
        buyOne();
        buyResult(0, 4003, 1);
        EXPECT_EQ(label->getText(), c.text);
        EXPECT_EQ(mark->isVisible(), c.shortMark);
        EXPECT_FALSE(prompt->isPurchasePending());
    }
    // A bazaar purchase that the prompt did not send leaves the label alone.
    label->setText("kept");
    buyResult(0, 4003, 1);
    EXPECT_EQ(label->getText(), "kept");
    // A failure keeps the purchase pending.
    priceReply({entry(5, 4003, 30)});
    buyOne();
    buyResult(-5);
    EXPECT_TRUE(prompt->isPurchasePending());
}

TEST_F(QuickBuyTest, ALabelWhosePanelWentAwayIsNotWritten) {
    // A panel taken off the layer but still held elsewhere: its label is left alone.
    UI* held = callerPanel();
    held->retain();
    prompt->setIsUpdataUI(true);
    prompt->setNumberChangeData(held->findUI("count"), held->findUI("short"), 5, 4003, false);
    layer()->removeChild(held, false);
    priceReply({entry(5, 4003, 30)});
    buyOne();
    buyResult(0, 4003, 1);
    EXPECT_EQ(held->findUI("count")->getText(), "");
    held->release();

    UI* panel = callerPanel();
    UI* label = panel->findUI("count");
    prompt->setIsUpdataUI(true);
    prompt->setNumberChangeData(label, panel->findUI("short"), 5, 4003, true);
    priceReply({entry(5, 4003, 30)});
    buyOne();
    // The asking panel is released before the answer comes.
    layer()->removeChild(panel, true);
    step();
    buyResult(0, 4003, 1);  // must not touch the freed widgets
    EXPECT_FALSE(prompt->isPurchasePending());
    EXPECT_EQ(label->getText(), "");  // still alive: the prompt holds it until the teardown
    // The teardown lets the kept widgets go.
    prompt->unInit();
}

}  // namespace
