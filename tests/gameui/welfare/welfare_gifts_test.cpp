// The cumulative recharge gifts page: the claim texts and claims by reached and claimed gifts,
// and the rewrite when the server announces a new total.
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UIText.h"
#include "WelfareEnv.h"
#include "common/RechargeGiftCfg.h"
#include "common/Variant.h"
#include "engine/BMFontConfiguration.h"
#include "gameui/WelfareUI/RechargeGiftUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "support/ExitRelease.h"
#include "support/FontWriter.h"

using namespace welfaretest;
using gameuitest::textOf;

namespace {

// Gift 1 (kind 2) needs 100, gift 2 (kind 3) 500; gift 1 holds four items and two empty slots.
const char* kGifts = R"({"group": "player_recharge_gift", "tables": [{"name": "player_recharge_gift",
    "columns": ["type", "ammount", "item0", "count0", "bind0", "flash0", "item1", "count1", "bind1", "flash1",
                "item2", "count2", "bind2", "flash2", "item3", "count3", "bind3", "flash3",
                "item4", "count4", "bind4", "flash4", "item5", "count5", "bind5", "flash5"],
    "rows": [[2, 100, 500, 1, 0, 0, 501, 2, 1, 0, 502, 3, 0, 0, 503, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0],
             [3, 500, 500, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]]}]})";

// Each test starts from the two gifts above, no gift marked claimed and a page with one row per
// gift. Gifts, variants and page are reached through shared accessors, so what one test leaves in
// them is visible to the next; the teardown therefore undoes each step of the setup.
class GiftsTest : public WelfareTest {
protected:
    void SetUp() override {
        WelfareTest::SetUp();
        writeGroup(kGifts);
        writeGroup(R"({"group": "player_recharge_gold", "tables": []})");
        CRechargeGift::instance()->init();
        // A failed ASSERT here ends the setup and GoogleTest then skips the test body, so the
        // tests may index rows 0 and 1 without checking.
        ASSERT_EQ(CRechargeGift::instance()->getGifts().size(), 2u);
        // Player variant 1 holds the claimed bits, one per gift, and the bit index is the gift's
        // kind, not its row: kind 2 is bit 2, value 4.
        Variant::instance()->setPlayerVariant(1, 0);
        page = &CRechargeGiftUI::object();
        ASSERT_NE(page->getUI(), nullptr);
        ASSERT_EQ(page->rows().size(), 2u);
    }
    void TearDown() override {
        // The page goes first, while the gifts its rows were drawn from are still loaded; the
        // table is emptied after it.
        CRechargeGiftUI::object().uninit();
        Variant::instance()->setPlayerVariant(1, 0);
        // Loading a group without tables replaces the two gifts, so a later test does not find
        // them.
        writeGroup(R"({"group": "player_recharge_gift", "tables": []})");
        CRechargeGift::instance()->init();
        WelfareTest::TearDown();
    }
    CRechargeGiftItem* row(int i) { return page->rows()[i]; }
    CRechargeGiftUI* page = nullptr;
};

}  // namespace

// A total equal to the needed amount counts as reached: with 100, gift 1 gets the plain claim text
// and gift 2, which needs 500, the same text in grey.
TEST_F(GiftsTest, ClaimTextsFollowTheTotalAndTheClaimedBit) {
    hero->setRechargeAmmount(100);
    page->updateUI();
    EXPECT_EQ(row(0)->claimButton()->getText(), "T680");
    EXPECT_EQ(row(1)->claimButton()->getText(), "<C=195,195,195>T680</C>");
    EXPECT_EQ(textOf(page->getUI(), "NumGridBase1"), "100");
    // 1 << 2 marks the gift of kind 2, the first row. The label changes at the next updateUI,
    // which reads the variant again.
    Variant::instance()->setPlayerVariant(1, 1 << 2);
    page->updateUI();
    EXPECT_EQ(row(0)->claimButton()->getText(), "T681");
}

TEST_F(GiftsTest, RowsGoWithThePageAtExit) {
    testsupport::useFreshChild();
    // EXPECT_EXIT runs the exit in a child process, so the page in this process stays intact for
    // the teardown.
    EXPECT_EXIT(testsupport::exitAndWatch(row(1)->root()), testing::ExitedWithCode(0), "");
}

TEST_F(GiftsTest, OnlyAReachedUnclaimedGiftIsAskedFor) {
    connect();
    hero->setRechargeAmmount(100);
    // Gift 2 needs 500 and the hero has 100, so the press ends in a tip. That it sends nothing is
    // proved below, where exactly one request has arrived after both presses.
    press(row(1)->claimButton());
    EXPECT_EQ(tipCount("T685"), 1);
    press(row(0)->claimButton());
    const auto sent = m_server->received<pk::U2GS_RequestRechargeGift>(1);
    ASSERT_EQ(sent.size(), 1u);
    // The request names the gift by its kind, so the first row sends 2 and not its index 0.
    EXPECT_EQ(sent[0].giftType, 2);
    Variant::instance()->setPlayerVariant(1, 1 << 2);
    press(row(0)->claimButton());
    EXPECT_EQ(tipCount("T686"), 1);
    // The count is still 1, the request of the earlier press: a claimed gift is answered with a
    // tip and no second request.
    EXPECT_EQ(m_server->received<pk::U2GS_RequestRechargeGift>(0).size(), 1u);
}

// In the first row's data item1 is 501 with bind1 set, so the second cell has the lock, while
// item0 has bind0 at 0 and gets none. item4 is 0 with count4 at 5: the cell exists without an item
// and still writes its count.
TEST_F(GiftsTest, EmptySlotsKeepTheirCountAndABoundItemItsLock) {
    UI* second = row(0)->cell(1);
    UI* fifth = row(0)->cell(4);
    ASSERT_NE(fifth, nullptr);
    EXPECT_NE(second->findUI("ItemBindLockIcon"), nullptr);
    EXPECT_EQ(row(0)->cell(0)->findUI("ItemBindLockIcon"), nullptr);
    EXPECT_EQ(textOf(fifth, "count"), "5");
    EXPECT_EQ(row(0)->cell(0)->getTag(), 500);
    // The same widget name serves two places: inside a row it shows the amount the gift needs, on
    // the page the hero's total.
    EXPECT_EQ(textOf(row(0)->root(), "NumGridBase1"), "100");
}

// Each count label ends at its cell's right edge: it stands at the cell's width less the width
// of its own text, for an empty slot too.
TEST_F(GiftsTest, ARewardsCountEndsAtItsCellsRightEdge) {
    // A font whose digits are 10 wide, and the row drawn again with it.
    std::string chars;
    for (char c = ' '; c <= '~'; ++c) chars += c;
    testsupport::FontSpec font = testsupport::gridFont(chars, 8, 12, 10, 20);
    font.atlasFile = "ms_font.png";
    ASSERT_TRUE(testsupport::writeFont(m_dir.file("Font/ms_font.fnt"), font));
    row(0)->setData(CRechargeGift::instance()->getGifts()[0].get());
    // Cell 0 holds item 500 with count 1, cell 4 is an empty slot with count 5, so both kinds of
    // slot are measured.
    for (int i : {0, 4}) {
        SCOPED_TRACE(i);
        UI* cell = row(0)->cell(i);
        ASSERT_NE(cell, nullptr);
        // The newest count label, the one this drawing added.
        UI* count = nullptr;
        // Drawing the row again adds a label beside the earlier one, so the loop runs on past the
        // first match and keeps the last.
        for (eng::Node* n : cell->getChildren())
            if (UI* u = UI::asUI(n); u && u->getName() == "count") count = u;
        ASSERT_NE(count, nullptr);
        ASSERT_NE(count->getUIText(), nullptr);
        const float width = count->getUIText()->getTextWidth(count->getText());
        // With a width of 0 the expected position would be the cell's full width, and the
        // comparison below would say nothing about the text being measured.
        EXPECT_GT(width, 0.f);
        // The text width loses its fraction before it is subtracted: a width of 10.6 would move
        // the label 10 to the left of the edge, not 10.6.
        EXPECT_FLOAT_EQ(count->getPositionX(),
                        static_cast<float>(cell->getWidth() - static_cast<int>(width)));
        EXPECT_FLOAT_EQ(count->getPositionY(), 0.f);
    }
    // The parsed font stays in the engine's cache after the file is replaced or removed, so it is
    // dropped here to keep later tests from measuring with it.
    eng::FNTConfigRemoveCache();
}

TEST_F(GiftsTest, AnAnnouncedTotalRewritesThePageAndAQuietOneOnlyStoresIt) {
    // The gifts page joins the hero's events as the game's wiring has it join them.
    CRechargeGiftUI::listenToModels();
    page->updateUI();
    pk::PlayerMoneyChanged m{};
    // Type 5 stores the total without redrawing, so gift 2 keeps its grey text although 600 is
    // past its 500. Type 4 then brings the same 600, which shows that the type and not a changed
    // value causes the rewrite.
    m.moneyType = 5;
    m.value = 600;
    pk::OnPlayerMoneyChanged(&m);
    EXPECT_EQ(hero->getRechargeAmmount(), 600);
    EXPECT_EQ(row(1)->claimButton()->getText(), "<C=195,195,195>T680</C>");
    m.moneyType = 4;
    pk::OnPlayerMoneyChanged(&m);
    EXPECT_EQ(row(1)->claimButton()->getText(), "T680");
    EXPECT_EQ(textOf(page->getUI(), "NumGridBase1"), "600");
    // Listeners joined here would otherwise still be called by events raised in later tests.
    worldlife::listening().clear();
}

// An announced total tells the gain in a one-button box, also a gain of 0; a quiet one shows none.
TEST_F(GiftsTest, AnAnnouncedTotalTellsItsGainInABox) {
    // Text 2870 gets a %d so that the gain can be read from the box; the other texts keep their
    // usual T plus number form.
    useTextPool(3000, [](int n) { return n == 2870 ? std::string("Recharged %d") : poolText(n); });
    hero->setRechargeAmmount(100);
    pk::PlayerMoneyChanged m{};
    m.moneyType = 5;
    m.value = 300;
    pk::OnPlayerMoneyChanged(&m);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    for (const int gain : {250, 0}) {
        SCOPED_TRACE(gain);
        m.moneyType = 4;
        // The gain is the difference to the stored total: 300 + 250 announces 550 and must read
        // 250, then 550 + 0 must read 0.
        m.value = hero->getRechargeAmmount() + gain;
        pk::OnPlayerMoneyChanged(&m);
        ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
        const MessageBoxUI* box = MessageBoxUI::getBoxs().back();
        EXPECT_EQ(box->getTitleText()->getText(), "T36");
        EXPECT_EQ(box->getContentText()->getText(), "Recharged " + std::to_string(gain));
        EXPECT_EQ(box->GetMSGFun(), nullptr);
        UI* no = box->getRoot()->findUI("NO");
        ASSERT_NE(no, nullptr);
        EXPECT_FALSE(no->isVisible());
        EXPECT_EQ(hero->getRechargeAmmount(), m.value);
        // Clearing the boxes makes the next round's check for a box prove that a new one was
        // opened.
        MessageBoxUI::deleteAllBox();
    }
}
