// The tooltip buttons against a game-server stand-in on 127.0.0.1: equipping over the worn
// piece, taking off, and resolving from the bag's selected cell.

#include <gtest/gtest.h>

#include "EquipTipsEnv.h"
#include "game/Actor/HeroMount.h"
#include "protocol/Codec.h"

namespace equiptipstest {
namespace {

struct PutOn {
    int message;
    long long id;
    int flag;
    bool operator==(const PutOn&) const = default;
};

std::ostream& operator<<(std::ostream& o, const PutOn& p) {
    return o << p.message << ":" << p.id << ":" << p.flag;
}

class TipsActions : public EquipTipsTest {
protected:
    void SetUp() override {
        EquipTipsTest::SetUp();
        connect();
    }
    std::vector<PutOn> sent(size_t expected) {
        std::vector<PutOn> out;
        for (const testsupport::SentFrame& f : frames(expected)) {
            pk::Reader rd(f.body.data(), static_cast<int>(f.body.size()));
            int64_t id = 0;
            int8_t flag = -1;
            EXPECT_TRUE(rd.num(id) && rd.num(flag)) << f.id;
            out.push_back({f.id, id, flag});
        }
        return out;
    }
    static void press(UI* r, const char* name) {
        UI* b = r->findUI(name);
        ASSERT_NE(b, nullptr) << name;
        EventFunData* e = b->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(e && e->fun) << name;
        e->fun(b, e->data);
    }
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (const std::string& t : MessageTips::instance()->getPendingTexts()) out.push_back(plainText(t));
        return out;
    }
};

TEST_F(TipsActions, EquippingOverTheWornPiece) {
    bagItems({kSword, kMageSword, kEveryClass});
    const struct {
        int cell;
        bool worn;
        int heroLevel;
        std::vector<PutOn> expected;
    } cases[] = {
        // An empty slot: one request, without class or level checks.
        {1, false, 30, {{1201, 101, 1}}},
        // Occupied, level enough: take off, then put on.
        {0, true, 30, {{1201, 500, 0}, {1201, 100, 1}}},
        // Below the piece's level the worn one stays; the put-on goes anyway.
        {0, true, 5, {{1201, 100, 1}}},
        // Every class goes over a worn piece.
        {2, true, 30, {{1201, 500, 0}, {1201, 102, 1}}},
    };
    size_t total = 0;
    for (const auto& c : cases) {
        CPlayerEquipAtrUI::object().clear();
        if (c.worn) wear(500, kWornSword);
        hero->setLevel(c.heroLevel);
        select(c.cell);
        front->ShowTipsForCommon(ItemBag::instance()->getItemPage(0)->getSelectedCell()->getClientItem(),
                                 nullptr, EquipInBag_Bag, nullptr, Tips_Common, 0);
        press(plain(), "itembuttontwo2");
        total += c.expected.size();
        const std::vector<PutOn> all = sent(total);
        ASSERT_EQ(all.size(), total) << c.cell;
        EXPECT_EQ(std::vector<PutOn>(all.end() - static_cast<long>(c.expected.size()), all.end()), c.expected)
            << "cell " << c.cell;
        EXPECT_TRUE(plain()->isVisible()) << "the tooltip stays open";
    }
}

TEST_F(TipsActions, AnotherClassOverAWornPieceIsRefusedAndEveryTooltipCloses) {
    bagItems({kMageSword});
    wear(500, kWornSword);
    select(0);
    front->ShowTipsForCommon(ItemMgr::instance()->findClientItemByDBID(100), nullptr, EquipInBag_Bag, nullptr,
                             Tips_Common, 0);
    press(plain(), "itembuttontwo2");
    EXPECT_EQ(tips(), std::vector<std::string>{"T1619"});
    EXPECT_FALSE(plain()->isVisible());
    EXPECT_TRUE(sent(0).empty());
}

TEST_F(TipsActions, MountAndCompanionPieces) {
    bagItems({kSaddle, kPetCollar});
    // No mount: every tooltip closes and nothing goes out.
    ASSERT_FALSE(CHeroMount::instance()->isEquipMount());
    select(0);
    front->ShowTipsForCommon(ItemMgr::instance()->findClientItemByDBID(100), nullptr, EquipInBag_Bag, nullptr,
                             Tips_Common, 0);
    press(plain(), "itembuttontwo2");
    EXPECT_FALSE(plain()->isVisible());
    // A companion piece over the companion's worn one, from the suit panel's button too.
    wear(600, kPetWorn);
    select(1);
    press(suit(), "itembuttontwo2");
    EXPECT_EQ(sent(2), (std::vector<PutOn>{{1214, 600, 0}, {1214, 101, 1}}));
}

TEST_F(TipsActions, TakingOffActsOnThePieceTheCommonPanelShows) {
    ClientItem wornSword(70, info(500, kWornSword, 6, 0));
    ClientItem wornCoat(71, info(501, kSuitCoat, 6, 2));
    ClientItem saddle(72, info(502, kSaddle, 7, 0));
    front->ShowTipsForCommon(&wornSword, nullptr, EquipInBag_Worn, nullptr, Tips_Common, 0);
    front->ShowTipsForCommon(&wornCoat, nullptr, EquipInBag_Worn, nullptr, Tips_Suit, 0);
    press(plain(), "itembuttontwo4");
    press(suit(), "itembuttontwo4");
    front->ShowTipsForCommon(&saddle, nullptr, EquipInBag_Worn, nullptr, Tips_Common, 0);
    press(plain(), "itembuttontwo4");
    EXPECT_EQ(sent(3), (std::vector<PutOn>{{1201, 500, 0}, {1201, 501, 0}, {1209, 502, 0}}));
}

TEST_F(TipsActions, ResolvingAsksForRarePiecesAndNeedsASelection) {
    bagItems({kSword, kWornSword});
    UI* resolve = plain()->findUI("itembuttontwo3");
    // Nothing selected.
    select(-1);
    front->ShowTipsForCommon(ItemMgr::instance()->findClientItemByDBID(100), nullptr, EquipInBag_Bag, nullptr,
                             Tips_Common, 0);
    press(plain(), "itembuttontwo3");
    EXPECT_EQ(tips(), std::vector<std::string>{"T1956"});
    EXPECT_TRUE(plain()->isVisible());
    // A quality-2 piece asks first and closes the tooltips at once.
    select(0);
    press(plain(), "itembuttontwo3");
    EXPECT_FALSE(plain()->isVisible());
    // A quality-1 piece goes to the resolve page, closing the tooltips.
    select(1);
    front->ShowTipsForCommon(ItemMgr::instance()->findClientItemByDBID(101), nullptr, EquipInBag_Bag, nullptr,
                             Tips_Common, 0);
    press(plain(), "itembuttontwo3");
    EXPECT_FALSE(plain()->isVisible());
    // No widget: nothing happens.
    front->ShowTipsForCommon(ItemMgr::instance()->findClientItemByDBID(101), nullptr, EquipInBag_Bag, nullptr,
                             Tips_Common, 0);
    OnBtnResloveEquipment(nullptr, nullptr);
    EXPECT_TRUE(plain()->isVisible());
    // The confirmation: only yes acts, and a lost selection gets the tip.
    OnResloveEquipment(enMSG_No, nullptr, nullptr);
    EXPECT_TRUE(plain()->isVisible());
    select(5);
    OnResloveEquipment(enMSG_Yes, nullptr, nullptr);
    EXPECT_EQ(tips().back(), "T1956");
    (void)resolve;
    EXPECT_TRUE(sent(0).empty());
}

TEST_F(TipsActions, AResolveQuestionFromAHostilePoolIsFormattedSafely) {
    useTextPool(2500, [](int n) { return n == 2196 ? std::string("%n%s%s%s%s%p%d") : poolText(n); });
    bagItems({kSword});
    select(0);
    front->ShowTipsForCommon(ItemMgr::instance()->findClientItemByDBID(100), nullptr, EquipInBag_Bag, nullptr,
                             Tips_Common, 0);
    press(plain(), "itembuttontwo3");
    EXPECT_FALSE(plain()->isVisible());
}

}  // namespace
}  // namespace equiptipstest
