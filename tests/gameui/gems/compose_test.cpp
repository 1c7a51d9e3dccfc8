// The composition page of the acupoint gem panel: placing gems, the chance, cost, target and
// protection display, the compose and one-key requests, the answers and the success timers.
#include "GemsFixture.h"

namespace {

using gemstest::field;
using gemstest::info;

class Compose : public gemstest::GemsTest {
protected:
    CAcupointUI* page() {
        CAcupointUI* p = CAcupointUI::instance();
        p->Open();
        p->SwitchPage(1);
        return p;
    }
    // Two taps on a list cell place its stack.
    static void place(CAcupointUI* p, int cell) {
        p->OnComposeItemSelect(cell);
        p->OnComposeItemSelect(cell);
    }
    std::string text(const char* name) {
        return plain(CAcupointUI::instance()->getComposePage()->findUI(name)->getText());
    }
};

TEST_F(Compose, ListShowsEveryGemAndTheMoney) {
    m_hero->setmoney(1234);
    m_hero->setmoneyBinded(56);
    bag({info(1, gemstest::kRed1, 10, 0), info(2, gemstest::kOre, 3, 1),
         info(3, gemstest::kStray, 1, 2, true)});
    CAcupointUI* p = page();
    EXPECT_EQ(text("NumGridBase1"), "1234");
    EXPECT_EQ(text("NumGridBase2"), "56");
    EXPECT_EQ(carried(p->getComposeCell(0)), 1);
    EXPECT_EQ(carried(p->getComposeCell(1)), 3);  // any gem, with a row or not
    EXPECT_EQ(carried(p->getComposeCell(2)), 0);
}

// The list's frame goes where the tapped cell rests, not where its press pulse has moved it.
TEST_F(Compose, TheListFrameSitsOnTheCellsPlaceWhileTheCellStillPulses) {
    bag({info(1, gemstest::kRed1, 10, 0), info(2, gemstest::kOre, 3, 1)});
    CAcupointUI* p = page();
    UI* cell = p->getComposeCell(1);
    ASSERT_NE(cell, nullptr);
    UI* rows = UI::asUI(cell->getParent());
    UI* frame = rows ? rows->findUI("ItemSelect1") : nullptr;
    ASSERT_NE(frame, nullptr);
    const eng::Point home = cell->getHomePos();
    cell->setPosition(eng::Point(home.x + 2.7f, home.y + 2.7f), true);  // shrunk by 8 %
    p->OnComposeItemSelect(1);
    ASSERT_TRUE(frame->isVisible());
    // The frame stands 4 outside the cell's lower-left corner of its resting place.
    EXPECT_FLOAT_EQ(frame->getPositionX(), home.x - 4.f);
    EXPECT_FLOAT_EQ(frame->getPositionY(), home.y - 4.f);
}

TEST_F(Compose, PlacingGemsKeepsAtMostFourOfOneKind) {
    bag({info(1, gemstest::kRed1, 10, 0), info(2, gemstest::kRed1, 3, 1), info(3, gemstest::kBlue1, 2, 2),
         info(4, gemstest::kStray, 5, 3)});
    CAcupointUI* p = page();
    place(p, 0);
    EXPECT_EQ(p->_getComposeItemCount(), 4);
    p->OnComposeItemSelect(0);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1354"});
    place(p, 1);  // another stack of the same gem: still full
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1354"});
    // A gem without a composition row is refused and changes nothing.
    place(p, 3);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1352"});
    EXPECT_EQ(p->_getComposeItemCount(), 4);
    // Another kind empties the list first.
    place(p, 2);
    ASSERT_EQ(p->getComposeList().size(), 1u);
    EXPECT_EQ(p->getComposeList()[0].itemDataId, gemstest::kBlue1);
    EXPECT_EQ(p->_getComposeItemCount(), 2);
}

TEST_F(Compose, ASecondPlacementOfAStackCannotExceedItsAmount) {
    bag({info(7, gemstest::kRed1, 3, 0)});
    CAcupointUI* p = page();
    ClientItem* item = ItemBag::instance()->getBagPage()->getCellItem(0);
    ASSERT_NE(item, nullptr);
    p->PutInItemForCompose(*item, 2);
    p->PutInItemForCompose(*item, 2);  // 2 + 2 > 3
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1355"});
    EXPECT_EQ(p->_getComposeItemCount(), 2);
    p->PutInItemForCompose(*item, 1);
    EXPECT_EQ(p->_getComposeItemCount(), 3);
}

TEST_F(Compose, ChanceCostTargetAndProtectionFollowThePlacedGems) {
    bag({info(1, gemstest::kRed1, 10, 0, true), info(2, gemstest::kCharm, 2, 1),
         info(3, gemstest::kColour1, 4, 2)});
    CAcupointUI* p = page();
    ClientItem* red = ItemBag::instance()->getBagPage()->getCellItem(0);
    p->PutInItemForCompose(*red, 1);
    EXPECT_EQ(text("rate"), "25%");
    EXPECT_EQ(text("costmoney"), "1000");
    EXPECT_EQ(carried(p->getTargetSlot()), gemstest::kRed2);
    EXPECT_EQ(carried(p->getProtectSlot()), gemstest::kCharm);
    EXPECT_EQ(plain(p->getProtectIcon()->getText()), "2");
    EXPECT_EQ(carried(p->getSlot(0)), gemstest::kRed1);
    EXPECT_EQ(carried(p->getSlot(1)), 0);
    p->PutInItemForCompose(*red, 3);
    EXPECT_EQ(text("rate"), "100%");
    EXPECT_EQ(carried(p->getSlot(3)), gemstest::kRed1);

    // A tap on a material slot takes one gem back; an empty slot does nothing.
    p->OnComposeHandleItemCheck(3);
    EXPECT_EQ(p->_getComposeItemCount(), 3);
    EXPECT_EQ(text("rate"), "75%");
    p->OnComposeHandleItemCheck(3);
    EXPECT_EQ(p->_getComposeItemCount(), 3);

    // A target without an item row shows nothing to gain.
    ClientItem* colour = ItemBag::instance()->getBagPage()->getCellItem(2);
    p->PutInItemForCompose(*colour, 4);
    EXPECT_EQ(text("rate"), "0%");
    EXPECT_EQ(text("costmoney"), "0");
    EXPECT_EQ(carried(p->getTargetSlot()), 0);
    EXPECT_EQ(carried(p->getProtectSlot()), 0);
}

TEST_F(Compose, NoProtectionItemShowsARedZero) {
    bag({info(1, gemstest::kRed1, 1, 0)});
    CAcupointUI* p = page();
    place(p, 0);
    EXPECT_EQ(p->getProtectIcon()->getText(), "<C=255,0,0>0</C>");
}

TEST_F(Compose, ComposeChecksProtectionThenSendsThePlacedStacks) {
    bag({info(0x51, gemstest::kRed1, 3, 0), info(0x52, gemstest::kRed1, 5, 1)});
    connect();
    CAcupointUI* p = page();
    EXPECT_FALSE(p->getProtectMark()->isVisible());  // both choices start off
    EXPECT_FALSE(p->getAutoBuyMark()->isVisible());
    p->OnCompose();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1358"});
    place(p, 0);
    // Protection on switches auto-buy on; off switches both off; auto-buy alone needs protection.
    p->ToggleUseProtect();
    EXPECT_TRUE(p->getProtectMark()->isVisible());
    EXPECT_TRUE(p->getAutoBuyMark()->isVisible());
    p->OnCompose();  // three gems with protection
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1378"});
    EXPECT_TRUE(frames(0).empty());
    place(p, 1);
    p->OnCompose();  // protection and auto-buy: sent without a charm in the bag
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1155);
    const std::string& b = sent[0].body;
    ASSERT_EQ(b.size(), 2u + 2 * 9 + 2);
    EXPECT_EQ(field(b, 0, 2), 2);
    EXPECT_EQ(field(b, 2, 8), 0x51);
    EXPECT_EQ(field(b, 10, 1), 3);
    EXPECT_EQ(field(b, 11, 8), 0x52);
    EXPECT_EQ(field(b, 19, 1), 1);
    EXPECT_EQ(field(b, 20, 1), 1);
    EXPECT_EQ(field(b, 21, 1), 1);

    // Protection without auto-buy and no charm: the quick-buy prompt asks the bazaar for the
    // charm's price (1019), no compose is sent.
    p->ToggleAutoBuy();
    EXPECT_FALSE(p->getAutoBuyMark()->isVisible());
    p->OnCompose();
    sent = frames(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].id, 1019);
    p->ToggleUseProtect();
    EXPECT_FALSE(p->getAutoBuyMark()->isVisible());
    p->ToggleAutoBuy();
    EXPECT_FALSE(p->getAutoBuyMark()->isVisible());
    p->OnCompose();
    sent = frames(3);
    ASSERT_EQ(sent.size(), 3u);
    sent.erase(sent.begin() + 1);
    EXPECT_EQ(field(sent[1].body, 20, 1), 0);
    EXPECT_EQ(field(sent[1].body, 21, 1), 0);
}

TEST_F(Compose, SuccessKeepsTheSlotsForOneAndAHalfSeconds) {
    bag({info(1, gemstest::kRed1, 4, 0)});
    CAcupointUI* p = page();
    place(p, 0);
    pk::GS2U_DiamondCompose ok;
    ok.result = 1;
    pk::OnGS2U_DiamondCompose(&ok);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1336"});
    EXPECT_FLOAT_EQ(p->getEffectTimer(), 1.f);
    for (int i = 0; i < 3; ++i) p->OnUpdate(0.25f);
    EXPECT_FLOAT_EQ(p->getEffectTimer(), 0.25f);
    EXPECT_EQ(p->_getComposeItemCount(), 4);
    // At one second the second effect starts and the reset timer runs from that frame on.
    p->OnUpdate(0.25f);
    EXPECT_FLOAT_EQ(p->getEffectTimer(), -1.f);
    EXPECT_FLOAT_EQ(p->getResetTimer(), 0.25f);
    EXPECT_EQ(p->_getComposeItemCount(), 4);
    p->OnUpdate(0.25f);
    EXPECT_EQ(p->_getComposeItemCount(), 0);
    EXPECT_FLOAT_EQ(p->getResetTimer(), -1.f);

    // Switching to the page stops the timers.
    place(p, 0);
    pk::OnGS2U_DiamondCompose(&ok);
    p->SwitchPage(1);
    EXPECT_FLOAT_EQ(p->getEffectTimer(), -1.f);
}

TEST_F(Compose, FailureWithoutProtectionEmptiesTheSlotsWithProtectionKeepsThem) {
    bag({info(1, gemstest::kRed1, 4, 0)});
    CAcupointUI* p = page();
    place(p, 0);
    p->ToggleUseProtect();
    pk::GS2U_DiamondCompose fail;
    fail.result = -3;
    pk::OnGS2U_DiamondCompose(&fail);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1362"});
    EXPECT_EQ(p->_getComposeItemCount(), 4);
    p->ToggleUseProtect();
    pk::OnGS2U_DiamondCompose(&fail);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1362"});
    EXPECT_EQ(p->_getComposeItemCount(), 0);

    const struct {
        bool fast;
        int result;
        const char* tip;
    } cases[] = {{false, -4, "T1363"}, {false, -2, "T1338"}, {false, -1, "T1337"},
                 {false, 2, nullptr},  {true, 1, "T1336"},   {true, -3, "T1363"},
                 {true, -2, "T1338"},  {true, -1, "T1337"},  {true, -4, nullptr}};
    for (const auto& c : cases) {
        if (c.fast) {
            pk::GS2U_FastDiamondComposeAck m;
            m.result = static_cast<int8_t>(c.result);
            pk::OnGS2U_FastDiamondComposeAck(&m);
        } else {
            pk::GS2U_DiamondCompose m;
            m.result = static_cast<int8_t>(c.result);
            pk::OnGS2U_DiamondCompose(&m);
        }
        EXPECT_EQ(takeTips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
            << c.fast << " " << c.result;
    }
}

TEST_F(Compose, OneKeyAsksWithGroupsAndCostThenSendsTheStack) {
    bag({info(0x77, gemstest::kRed1, 3, 0), info(0x78, gemstest::kStray, 9, 1),
         info(0x79, gemstest::kRed1, 9, 2)});
    connect();
    CAcupointUI* p = page();
    p->OnOneKeyCompose();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1359"});
    p->OnComposeItemSelect(1);
    p->OnOneKeyCompose();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"nocompose 6190"});
    p->OnComposeItemSelect(2);
    p->OnOneKeyCompose();
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_EQ(plain(MessageBoxUI::getBoxs().front()->getContentText()->getText()),
              "fast 6101 x9 to 6102: 2 groups 2000 money");
    MessageBoxUI::deleteAllBox();
    p->OnComposeItemSelect(0);
    p->OnOneKeyCompose();
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_EQ(plain(MessageBoxUI::getBoxs().front()->getContentText()->getText()),
              "fast 6101 x3 to 6102: 0 groups 0 money");
    OneKeyComposeAsk(enMSG_Yes, nullptr, nullptr);
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1160);
    EXPECT_EQ(field(sent[0].body, 0, 8), 0x77);
}

}  // namespace
