// The training page: tier and stars, the attribute comparison with the refine bonus, the
// material counts, and the training and refining results.

#include "TalismanFixture.h"

using namespace talismantest;

namespace {

class Culture : public TalismanTest {
protected:
    void SetUp() override {
        TalismanTest::SetUp();
        ASSERT_NE(CTalismanBaseUI::instance()->root(), nullptr);
    }
    // Opens the page on a talisman of the list.
    UI* open(int id) {
        // The page takes its talisman from the base panel, so the id must be set before the page
        // is shown. The id should be in the list sent beforehand.
        CTalismanBaseUI::instance()->setNeedCultureId(id);
        CCultureTalismanUI* page = CCultureTalismanUI::instance();
        page->ShowCultureTalismanMainUI(true);
        return page->root();
    }
    static std::string text(UI* root, const std::string& name) {
        UI* w = root->findUI(name);
        return w ? w->getText() : "<none>";
    }
    // Side 1 is the current level and side 2 the next one, so the widgets run from star11 to
    // star15 and from star21 to star25.
    static int stars(UI* root, int side) {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            n += shown(root, "star" + std::to_string(side) + std::to_string(i)) ? 1 : 0;
        return n;
    }
};

// The level is the value divided by five, rounded up, plus one: 6 gives 2 + 1 = 3, and 499 already
// gives 100 + 1 = 101, the same as 500. No fixture is needed because the function is static and
// takes just the value.
TEST(CultureRefineLevel, FollowsTheRefineValueInStepsOfFive) {
    const int cases[][2] = {{0, 1}, {1, 2}, {5, 2}, {6, 3}, {10, 3}, {11, 4}, {499, 101}, {500, 101}};
    for (const auto& c : cases) EXPECT_EQ(CCultureTalismanUI::refineLevelOf(c[0]), c[1]) << c[0];
}

TEST_F(Culture, ShowsTierStarsAndTheNextLevel) {
    list({talisman(1023), talisman(2045), talisman(3012)});
    struct Case {
        int id;
        const char* level;
        const char* next;
        int stars, nextStars;
        bool trainable;
    };
    // Being the end of a chain is not what brings up T3496: 1024 also names itself as its next
    // level, yet it is shown as "2t4s", while 2055 gets the text. For 3012, its own level stands
    // on both sides.
    const Case cases[] = {
        {1023, "2t3s", "2t4s", 3, 4, true},
        {2045, "4t5s", "T3496", 5, 5, true},  // the next level 2055 is the top
        {3012, "1t2s", "1t2s", 2, 2, false},  // the last level: no training cost
    };
    // The same page is opened again for each talisman, so the last case also proves that the
    // button and material slot shown by the first two are hidden again.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        UI* root = open(k.id);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->isVisible());
        EXPECT_EQ(text(root, "level"), k.level);
        EXPECT_EQ(text(root, "nextlevel"), k.next);
        EXPECT_EQ(stars(root, 1), k.stars);
        EXPECT_EQ(stars(root, 2), k.nextStars);
        EXPECT_EQ(shown(root, "button1"), k.trainable);
        EXPECT_EQ(shown(root, "GridBase1"), k.trainable);
    }
}

TEST_F(Culture, ComparesAttributesWithTheRefineBonusAndTracksRefining) {
    // Talisman 1011 has refine value 150 and rate 35. The value acts as a percentage on top of the
    // base, so attributes are multiplied by 2.5.
    list({talisman(1011, 1, 150, 35), talisman(2035), talisman(3011)});
    UI* root = open(1011);
    ASSERT_NE(root, nullptr);
    // The next level 1012 has life, attack, defence and wind: four rows, in the page's order.
    EXPECT_EQ(text(root, "data11"), "T1508");
    EXPECT_EQ(text(root, "data12"), "262<C=0,0,255>(+150%)</C>");  // floor(105 x 2.5)
    // The first digit of a data name is the row; the second is 1 for the attribute name, 2 for the
    // current value and 3 for the next level's. Life of 1012 is 150, and 150 x 2.5 = 375.
    EXPECT_EQ(text(root, "data13"), "375<C=0,0,255>(+150%)</C>");
    EXPECT_EQ(text(root, "data21"), "T1509");
    EXPECT_EQ(text(root, "data31"), "T1510");
    // Talisman 1011 has no defence, but 1012 has 5, so the row appears with a current value of 0.
    EXPECT_EQ(text(root, "data32"), "0<C=0,0,255>(+150%)</C>");
    EXPECT_EQ(text(root, "data41"), "T3442");
    EXPECT_TRUE(shown(root, "AbiPanel4"));
    EXPECT_FALSE(shown(root, "AbiPanel5"));
    EXPECT_EQ(text(root, "null3"), "25");
    EXPECT_EQ(text(root, "exp"), "<C=0,0,255>150/500</C>");
    EXPECT_EQ(text(root, "gailv"), "<C=0,255,0>35%</C>");
    EXPECT_EQ(CCultureTalismanUI::instance()->getRefineLevel(), 31);
    ASSERT_NE(root->findUI("slot_grow11")->getClip(), nullptr);
    // The bar is clipped to the refine value's share of 500, here 30 percent of its width; half a
    // pixel is allowed for rounding.
    EXPECT_NEAR(root->findUI("slot_grow11")->getClip()->size.width,
                root->findUI("slot_grow11")->getWidth() * 150.f / 500.f, 0.5f);

    // A refining result updates the list entry and the page; 500 hides the refining controls.
    connect();
    press(root->findUI("button2"));
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    // The mask keeps the low twelve bits of the message id; 1697 is below 4096 and stays
    // unchanged.
    EXPECT_EQ(sent[0].id, 1697 & 0xFFF);
    EXPECT_EQ(field(sent[0].body, 0, 2), 1011);
    pk::GS2U_RefiningResult refined;
    refined.result = 0;
    // Despite its name this field carries the refine value; getRefineLevel() turns the 500 into
    // level 101.
    refined.refineLevel = 500;
    refined.refineRate = 0;
    pk::OnGS2U_RefiningResult(&refined);
    EXPECT_EQ(tips().back(), "T3429");
    EXPECT_EQ(CTalismanBaseUI::instance()->getTalismanInfoById(1011)->refineLevel, 500);
    EXPECT_EQ(CCultureTalismanUI::instance()->getRefineLevel(), 101);
    for (const char* w : {"GridBase2", "itemNum2", "button2", "gailv"}) EXPECT_FALSE(shown(root, w)) << w;
}

// Training 1011 costs 2 of item 3002. One in the bag gives 1/2; five more in another cell give
// 6/2, so the count adds up all stacks, and the open page follows the item message without being
// shown again.
TEST_F(Culture, MaterialCountsFollowTheBag) {
    list({talisman(1011), talisman(2035), talisman(3011)});
    bag({item(501, 3002, 1, 0)});
    UI* root = open(1011);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(text(root, "itemNum1"), "<C=255, 0,0, 0>1/2</C>");
    // The user data holds the item id itself, cast to a pointer, so it must be read as an integer
    // and never dereferenced.
    EXPECT_EQ(reinterpret_cast<intptr_t>(root->findUI("GridBase1")->getUserData()), 3002);
    pk::ItemInfo more = item(502, 3002, 5, 1);
    pk::PlayerGetItem got;
    got.info = more;
    pk::OnPlayerGetItem(&got);
    EXPECT_EQ(text(root, "itemNum1"), "<C=0, 255, 0> 6/2 </C>");
}

TEST_F(Culture, TrainingTheFightingTalismanReplacesItsFollower) {
    m_hero->setTalismanId(0);
    list({talisman(1011), talisman(2035), talisman(3011)});
    // Training replaces a follower only for the talisman that is fighting, so 1011 is put into
    // that state first.
    pullOut(1011, TalismanState_Fight);
    ASSERT_NE(follower(1, 1011), nullptr);
    UI* root = open(1011);
    ASSERT_NE(root, nullptr);

    struct Case {
        int newId, result;
        const char* tip;
    };
    // The order matters: the failure keeps 1011 as the fighting talisman, and the success then
    // raises that one to 1012.
    const Case cases[] = {
        {1011, -1, "T3417"},  // failed: same talisman, followed by a new follower at the hero
        {1012, 1, "T3416"},   // a level gained
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.result);
        // The follower stands off; the one made after the result starts at the hero.
        if (Actor* before = follower(1, m_hero->getTalismanId()))
            before->setPosition(eng::Point(m_hero->getPosition().x + 60.f, m_hero->getPosition().y));
        pk::GS2U_ResponesTrainingReslult r;
        r.talismanId = static_cast<int16_t>(k.newId);
        r.result = static_cast<int8_t>(k.result);
        pk::OnGS2U_ResponesTrainingReslult(&r);
        EXPECT_EQ(tips().back(), k.tip);
        EXPECT_EQ(m_hero->getTalismanId(), k.newId);
        ASSERT_NE(follower(1, k.newId), nullptr);
        // The old follower was moved 60 to the right of the hero, so an equal x shows that a new
        // one was made, even when the id stayed the same.
        EXPECT_EQ(follower(1, k.newId)->getPosition().x, m_hero->getPosition().x);
        EXPECT_EQ(CTalismanBaseUI::instance()->getNeedCultureId(), k.newId);
        EXPECT_NE(CTalismanBaseUI::instance()->getTalismanInfoById(k.newId), nullptr);
    }
    // After the gain the follower belongs to 1012 alone, and the page opened for 1011 now shows
    // the new level.
    EXPECT_EQ(follower(1, 1011), nullptr);
    EXPECT_EQ(text(root, "level"), "1t2s");
}

}  // namespace
