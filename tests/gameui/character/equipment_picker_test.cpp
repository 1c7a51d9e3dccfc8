// The character panel's picker: a click on an empty cell with a wearable piece opens it on
// the bag's pieces of that slot; the put-on button takes the worn piece off first.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "gameui/EquipmentBagForPlayer.h"

namespace {

using namespace chartest;

// The picker is reached through a shared instance(), so a tapped id or an open panel would carry
// over into the next test. Teardown therefore clears the tapped id and closes the picker first,
// and only then lets the base fixture take down what lies beneath it.
class PickerTest : public CharacterTest {
protected:
    void TearDown() override {
        EquipmentBagForPlayer::instance()->ClickItemSet(0);
        EquipmentBagForPlayer::instance()->UnInit();
        CharacterTest::TearDown();
    }
    // (item id, action) of every put-on request sent.
    std::vector<std::pair<long long, int>> putOns(size_t expected) {
        // Keeps the put-on frames and skips the others, in the order frames() returned them. The
        // body is read as an 8-byte item id at offset 0 and a one-byte action at offset 8.
        std::vector<std::pair<long long, int>> out;
        for (const auto& f : frames(expected))
            if (f.id == 1201) out.emplace_back(field(f.body, 0, 8), static_cast<int>(field(f.body, 8, 1)));
        return out;
    }
};

TEST_F(PickerTest, AnEmptyCellWithAWearablePieceOpensThePickerWithItsPutOnButton) {
    items({info(501, piece(2, 0), ItemLocation_Bag, 0)});
    panel()->UpdatePlayerEquipUI();
    ASSERT_EQ(panel()->getEquipCell(2)->getTag(), 1);
    press(panel()->getEquipCell(2), TEventType_TouchBegan);
    EquipmentBagForPlayer* picker = EquipmentBagForPlayer::instance();
    UI* main = picker->getMainBagUI();
    ASSERT_NE(main, nullptr);
    UI* put = main->findUI("itembuttontwo1");
    ASSERT_NE(put, nullptr);
    EXPECT_EQ(put->getText(), "T329");
    if (UI* tab = main->findUI("PageButton1")) {
        EXPECT_FALSE(tab->isVisible());
    }
}

TEST_F(PickerTest, PuttingOnTakesTheWornPieceOffFirst) {
    struct Case {
        bool worn;
        std::vector<std::pair<long long, int>> sent;
    };
    // Piece 501 is in the bag in both cases. With 601 worn, the request with action 0 for 601 has
    // to come before the one with action 1 for 501.
    const Case cases[] = {{false, {{501, 1}}}, {true, {{601, 0}, {501, 1}}}};
    connect();
    size_t total = 0;
    for (const Case& c : cases) {
        // Both cases run in one test on shared managers, so the cell, the items and the bag are
        // emptied before each list is loaded.
        panel()->DeletePlayerEquipmentByType(2);
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        ItemBag::instance()->onHeroCreated();
        std::vector<pk::ItemInfo> list = {info(501, piece(2, 1), ItemLocation_Bag, 0)};
        if (c.worn) list.push_back(info(601, piece(2, 0), ItemLocation_HeroEquip, 2));
        items(list);
        EquipmentBagForPlayer::instance()->ClickItemSet(501);
        OnBtnPutOnEquip(nullptr, nullptr);
        total += c.sent.size();
        auto all = putOns(total);
        ASSERT_EQ(all.size(), total);
        // The sent frames add up over the cases, so total is 1 after the first and 1 + 2 = 3 after
        // the second. Only the last c.sent.size() entries belong to the current case.
        const std::vector<std::pair<long long, int>> last(all.end() - static_cast<long>(c.sent.size()),
                                                          all.end());
        EXPECT_EQ(last, c.sent) << (c.worn ? "worn" : "empty");
        // A put-on uses up the choice: the tapped id is back to 0 afterwards.
        EXPECT_EQ(EquipmentBagForPlayer::instance()->getClickItem(), 0);
    }
}

TEST_F(PickerTest, PuttingOnWithoutAChoiceOnlyTips) {
    connect();
    items({info(501, piece(2, 1), ItemLocation_Bag, 0)});
    struct Case {
        const char* what;
        long long clicked;
    };
    // Nothing tapped, and a tapped piece that has left the bag.
    const Case cases[] = {{"nothing tapped", 0}, {"gone from the bag", 999}};
    for (const Case& c : cases) {
        MessageTips::instance()->unInit();
        EquipmentBagForPlayer::instance()->ClickItemSet(c.clicked);
        OnBtnPutOnEquip(nullptr, nullptr);
        EXPECT_EQ(tips(), std::vector<std::string>{"T2386"}) << c.what;
    }
    // Checked once after both cases, so neither of them may have sent a request.
    EXPECT_TRUE(putOns(0).empty());
}

}  // namespace
