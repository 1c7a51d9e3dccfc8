// The headwear panel: the strip, the chosen headwear's levels and bonuses, the owned records,
// the wear and upgrade requests and their results.

#include "TalismanFixture.h"

using namespace talismantest;

namespace {

// Feeds hand-built server messages to the headwear panel's handlers and reads the outcome back
// from widget texts, visibility, sent frames and the hero's look. clothes() makes one owned record
// and owned() delivers a list of them; wear results, a single upgraded record or a received item
// then act on the state that list left behind. The list therefore comes first, and later steps of
// a test build on earlier ones.
pk::Clothes clothes(long long id, int index, int level, int worn = 0, int factor = 0, int nextFactor = 0) {
    pk::Clothes c;
    c.clothesId = id;
    c.headwearId = static_cast<int8_t>(index);
    c.level = static_cast<int16_t>(level);
    c.worn = static_cast<int8_t>(worn);
    c.factor1 = factor;
    c.factor2 = nextFactor;
    return c;
}

class HeadWear : public TalismanTest {
protected:
    CHeadWearUI* panel() { return CHeadWearUI::instance(); }
    UI* root() { return panel()->root(); }
    std::string text(const std::string& name) {
        UI* w = root()->findUI(name);
        return w ? w->getText() : "<none>";
    }
    void owned(std::vector<pk::Clothes> records) {
        pk::GS2U_ClothesList m;
        m.clothes = std::move(records);
        pk::OnGS2U_ClothesList(&m);
    }
};

TEST_F(HeadWear, ANewListShowsHeadwearOneWithItsBonuses) {
    ASSERT_NE(root(), nullptr);
    // Index 9 is not in the camp's table: stored and owned, but it gets no row.
    owned({clothes(70, 1, 1, 0, 40, 0), clothes(71, 9, 1)});
    EXPECT_EQ(panel()->getSelectHead(), 1);
    EXPECT_EQ(panel()->getEquipHead(), 0);
    // Rows come from the camp's table, not from what is owned: headwear 2 has a row without a
    // record, while the record at index 9 has none.
    ASSERT_EQ(panel()->rows().size(), 2u);
    EXPECT_EQ(panel()->rows()[1]->index(), 2);
    EXPECT_NE(panel()->getHeadServerData(9), nullptr);
    EXPECT_EQ(text("hp1"), "12%");
    EXPECT_EQ(text("hp2"), "25%");  // 2599 hundredths, truncated
    EXPECT_EQ(text("atk2"), "2%");
    EXPECT_EQ(text("name1"), "Hat I");
    EXPECT_EQ(text("name2"), "Hat II");
    EXPECT_EQ(text("factor1"), "40");
    EXPECT_EQ(text("factor2"), "40");  // no next factor: the factor twice
    for (const char* w : {"peiyang", "GridBase", "xiexia", "huanzhuang"}) EXPECT_TRUE(shown(root(), w)) << w;
    EXPECT_FALSE(shown(root(), "weijihuo"));
    EXPECT_NE(root()->findUI("mod1")->findUI("playerAnimation"), nullptr);
}

TEST_F(HeadWear, TheLastLevelAndUnownedHeadwearOfferNoUpgrade) {
    ASSERT_NE(root(), nullptr);
    owned({clothes(70, 1, 3, 1, 5, 6)});
    EXPECT_EQ(panel()->getEquipHead(), 1);
    EXPECT_EQ(text("name1"), "Hat III");
    EXPECT_EQ(text("name2"), "Hat III");
    EXPECT_EQ(text("hp1"), text("hp2"));
    // The level columns both repeat level 3, but a next factor of 6 is still shown as sent.
    EXPECT_EQ(text("factor2"), "6");
    EXPECT_FALSE(shown(root(), "peiyang"));
    EXPECT_FALSE(shown(root(), "GridBase"));
    EXPECT_TRUE(shown(root(), "huanzhuang"));
    // Headwear 2 is not owned: a negative bonus, and neither wear nor upgrade.
    press(panel()->rows()[1]->widget()->findUI("GridBase"));
    EXPECT_EQ(panel()->getSelectHead(), 2);
    EXPECT_EQ(text("hp1"), "-12%");
    EXPECT_TRUE(shown(root(), "weijihuo"));
    for (const char* w : {"peiyang", "GridBase", "xiexia", "huanzhuang"}) EXPECT_FALSE(shown(root(), w)) << w;
    EXPECT_TRUE(panel()->rows()[1]->widget()->findUI("ItemSelect01")->isVisible());
    EXPECT_FALSE(panel()->rows()[0]->widget()->findUI("ItemSelect01")->isVisible());
}

TEST_F(HeadWear, RequestsNameTheOwnedRecord) {
    ASSERT_NE(root(), nullptr);
    connect();
    // The id does not fit in 32 bits, so narrowing it on the way to the request would show in the
    // checks below.
    owned({clothes(7000000001LL, 1, 1)});
    panel()->selectHead(2);  // not owned: nothing goes out
    press(root()->findUI("huanzhuang"));
    press(root()->findUI("peiyang"));
    EXPECT_TRUE(frames(0).empty());
    panel()->selectHead(1);
    press(root()->findUI("huanzhuang"));
    press(root()->findUI("peiyang"));
    press(root()->findUI("xiexia"));
    auto sent = frames(3);
    ASSERT_EQ(sent.size(), 3u);
    // 1753 is below 4096, so the 12-bit mask leaves it unchanged. Taking off uses the same message
    // id, with -1 in place of a record id (sent[2]).
    EXPECT_EQ(sent[0].id, 1753 & 0xFFF);
    EXPECT_EQ(field(sent[0].body, 0, 8), 7000000001LL);
    EXPECT_EQ(sent[1].id, 1751 & 0xFFF);
    EXPECT_EQ(field(sent[1].body, 0, 8), 7000000001LL);
    EXPECT_EQ(sent[2].id, 1753 & 0xFFF);
    EXPECT_EQ(field(sent[2].body, 0, 8), -1);
}

TEST_F(HeadWear, WearResultsMoveTheWornIndexAndDressTheHero) {
    ASSERT_NE(root(), nullptr);
    owned({clothes(70, 1, 2), clothes(80, 2, 1)});
    struct Case {
        int code;
        long long id;
        int worn;
        const char* tip;  // null: none
    };
    // The rows run in order on one panel, so worn is the index left by the results so far. Record
    // 80 puts on headwear 2; the refusal with -1 and the unowned 99 leave it at 2; 70 moves it to
    // 1; code 5 changes nothing and gives no tip; code 1 takes it off, giving 0.
    const Case cases[] = {
        {0, 80, 2, "T3556"}, {-1, 70, 2, "T3557"}, {0, 99, 2, "T3556"},
        {0, 70, 1, "T3556"}, {5, 80, 1, nullptr},  {1, 0, 0, "T3565"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.code << " " << k.id);
        MessageTips::instance()->unInit();
        pk::GS2U_EquipClothesResult r;
        r.result = static_cast<int8_t>(k.code);
        r.clothesId = k.id;
        pk::OnGS2U_EquipClothesResult(&r);
        EXPECT_EQ(panel()->getEquipHead(), k.worn);
        if (k.tip) {
            ASSERT_FALSE(tips().empty());
            EXPECT_EQ(tips().back(), k.tip);
        } else {
            EXPECT_TRUE(tips().empty());
        }
    }
    // Headwear 1 at level 2 was the last one worn: its look (model 12) stays after the take-off.
    EXPECT_EQ(m_hero->getHeadModID(), 12);
    // One upgraded record replaces the owned one with the same id.
    pk::Clothes up = clothes(70, 1, 3, 1);
    // The record carries worn = 1, which brings the worn index back from 0 to 1 and moves the hero
    // from model 12 to 13 without a new wear result.
    pk::OnClothes(&up);
    EXPECT_EQ(panel()->getHeadServerData(1)->level, 3);
    EXPECT_EQ(panel()->getEquipHead(), 1);
    EXPECT_EQ(m_hero->getHeadModID(), 13);
}

}  // namespace

namespace {

TEST_F(HeadWear, ReceivingAnItemRedrawsTheUpgradeMaterial) {
    ASSERT_NE(root(), nullptr);
    bag({item(501, 3001, 1, 0)});
    owned({clothes(70, 1, 1)});
    UI* cell = root()->findUI("GridBase");
    ASSERT_NE(cell, nullptr);
    UI* icon = cell->findUI("icon");
    ASSERT_NE(icon, nullptr);
    icon->setTag(999);  // the redraw builds a new icon
    pk::PlayerGetItem got;
    got.info = item(502, 3002, 5, 1);
    pk::OnPlayerGetItem(&got);
    // Looked up again through the cell, because the old icon pointer may no longer be valid after
    // the redraw.
    ASSERT_NE(cell->findUI("icon"), nullptr);
    EXPECT_NE(cell->findUI("icon")->getTag(), 999);
}

}  // namespace
