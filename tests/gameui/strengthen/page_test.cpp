// The strengthen page: the panel of the selected slot, the cells, the requests with their
// client checks, the result with its star pulses, and the lists.

#include "StrengthenFixture.h"

namespace {

using strengthentest::field;
using strengthentest::sounds;
using strengthentest::StrengthenTest;
using Page = StrengthenTest;

TEST_F(Page, PanelShowsBonusesStarsMaterialMoneyAndLevel) {
    wear(11, strengthentest::kSword);
    bag({strengthentest::info(21, strengthentest::kDust, 1, 0, 0)});
    enter({{0, 0, 0, 0}, {1, 3, 3, 50}});
    // Level 0: from +0 to +1 with the level-1 row's bonus, current bonus 0.
    EXPECT_EQ(text("null1"), "Iron Sword");
    EXPECT_EQ(text("null22"), "+0T1506+1: <C=0,255,0>+1.0%</C>");
    EXPECT_EQ(text("null20"), "T15910.0%");
    EXPECT_EQ(text("null14"), "<C=255,0,0>1/2</C>");  // level 1 needs 2 dust
    EXPECT_EQ(text("null15"), "<C=0,255,0>100</C>");
    EXPECT_EQ(text("null3"), "0/25");
    EXPECT_EQ(count("Music/ui_7.spd"), 1);
    // An empty slot shows its caption; its stars and luck.
    EXPECT_NE(w("equipitemw2")->findUI("item")->findUI("levelname"), nullptr);
    press(w("equipitemw2"));
    EXPECT_EQ(page->getEquipType(), 1);
    EXPECT_EQ(text("null1"), "T1490");
    EXPECT_EQ(stars("Tittle_star%d", 1), "1110000000");
    EXPECT_EQ(stars("zor_lv-%d", 12), "0001111111");
    EXPECT_EQ(count("Music/ui_7.spd"), 2);
    // Re-selecting plays the sound again.
    press(w("equipitemw2"));
    EXPECT_EQ(count("Music/ui_7.spd"), 3);
    // A touched slot without a record changes nothing.
    press(w("equipitemw6"));
    EXPECT_EQ(page->getEquipType(), 1);
}

TEST_F(Page, MaterialAndMoneyColoursFollowTheBagTheHeroAndTheFreeBuff) {
    enter({{0, 0, 0, 0}});
    bag({strengthentest::info(21, strengthentest::kDust, 2, 0, 0)});
    m_hero->setmoney(99);
    page->Update(0, false);
    EXPECT_EQ(text("null14"), "<C=0,255,0>2/2</C>");
    EXPECT_EQ(text("null15"), "<C=255,0,0>100</C>");
    pk::GS2U_PlayerSpeItemInfo buff;
    buff.itemId = 5047;
    buff.buffType = 20;
    CSpecialBuffList::instance()->setBuffInfoVec(&buff);
    page->Update(0, false);
    EXPECT_EQ(text("null15"), "<C=0,255,0>0</C>");
}

TEST_F(Page, TheCapHidesCostStarsAndButtons) {
    enter({{0, 24, 0, 0}});
    EXPECT_TRUE(visible("null22"));
    EXPECT_EQ(text("null22"), "+24T1506+25: <C=0,255,0>+25.0%</C>");
    EXPECT_TRUE(visible("button_11"));
    enter({{0, 25, 0, 0}});
    EXPECT_FALSE(visible("null22"));
    for (const char* name :
         {"button_11", "button_12", "null14", "null15", "slot_grow1", "slot_grow11", "null3"})
        EXPECT_FALSE(visible(name)) << name;
    EXPECT_EQ(stars("Tittle_star%d", 1), "0000000000");
    EXPECT_EQ(stars("zor_lv-%d", 12), "0000000000");
    EXPECT_TRUE(visible("null2"));
    EXPECT_EQ(text("null2"), "T1528");
}

TEST_F(Page, LuckBarIsClippedToTheLuckRatio) {
    enter({{0, 2, 0, 25}, {1, 6, 0, 40}});
    UI* bar = w("slot_grow11");
    ASSERT_NE(bar->getClip(), nullptr);
    EXPECT_FLOAT_EQ(bar->getClip()->size.width, bar->getWidth() * 0.25f);
    // The ratio as it is, past the maximum too; the bar keeps its clip inside itself.
    enter({{0, 2, 0, 150}});
    ASSERT_NE(bar->getClip(), nullptr);
    EXPECT_FLOAT_EQ(bar->getClip()->size.width, static_cast<float>(bar->getWidth()));
    // Level 7 has no luck maximum: an empty bar, no failure.
    enter({{0, 6, 0, 40}});
    ASSERT_NE(bar->getClip(), nullptr);
    EXPECT_FLOAT_EQ(bar->getClip()->size.width, 0.f);
}

TEST_F(Page, CellsShowTheLevelMarkOnlyAboveLevelZero) {
    wear(11, strengthentest::kSword);
    enter({{0, 7, 0, 0}, {1, 0, 0, 0}});
    UI* item = page->GetEquipCellByType(0)->findUI("item");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->findUI("levelname"), nullptr);
    EXPECT_EQ(item->findUI("levelname")->getText(), "<O=11>+7</O>");
    EXPECT_EQ(page->GetEquipCellByType(1)->findUI("item")->findUI("levelname"), nullptr);
    // Back to level 0: no stale mark.
    enter({{0, 0, 0, 0}});
    EXPECT_EQ(item->findUI("levelname"), nullptr);
    int marks = 0;
    for (eng::Node* n : item->getChildren()) marks += n->getTag() == 99 ? 1 : 0;
    EXPECT_EQ(marks, 0);
}

TEST_F(Page, ClientChecksStopTheRequestWithTheFirstFailedCheck) {
    connect();
    const struct {
        int level, money, dust;
        const char* tip;
    } cases[] = {
        {25, 1000, 9, "T322"},  // cap first, whatever the money
        {0, 99, 0, "T324"},     // money before material
        {0, 1000, 1, "T323"},   // 1 of 2 dust
    };
    for (const auto& c : cases) {
        MessageTips::instance()->unInit();
        m_hero->setmoney(c.money);
        bag(c.dust ? std::vector<pk::ItemInfo>{strengthentest::info(21, strengthentest::kDust, c.dust, 0, 0)}
                   : std::vector<pk::ItemInfo>{});
        enter({{0, c.level, 0, 0}});
        press(w("button_11"));
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip}) << c.level << " " << c.money << " " << c.dust;
        EXPECT_TRUE(cellsEnabled());
        EXPECT_FALSE(page->isWaitingReply());
    }
    // The material shortage asks the quick-buy about the material, which asks the bazaar for its
    // price (1019); no strengthening is sent.
    EXPECT_EQ(CBazzarItem::instance()->getItemId(), strengthentest::kDust);
    const auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1019);
}

TEST_F(Page, RequestsNameTheSlotAndTheOneKeyFlagAndLockTheCells) {
    connect();
    bag({strengthentest::info(21, strengthentest::kDust, 5, 0, 0)});
    enter({{0, 1, 0, 0}, {2, 1, 0, 0}});
    press(w("equipitemw3"));
    press(w("button_11"));
    EXPECT_FALSE(cellsEnabled());
    EXPECT_TRUE(page->isWaitingReply());
    // The one-key box: no sends nothing, yes sends the flag.
    MsgEquipOnce(enMSG_No, nullptr, nullptr);
    MsgEquipOnce(enMSG_Yes, nullptr, nullptr);
    auto sent = frames(2);
    ASSERT_EQ(sent.size(), 2u);
    for (size_t n = 0; n < 2; ++n) {
        EXPECT_EQ(sent[n].id, 725);
        ASSERT_EQ(sent[n].body.size(), 5u);
        EXPECT_EQ(field(sent[n].body, 0, 1), static_cast<long long>(n));
        EXPECT_EQ(field(sent[n].body, 1, 4), 2);
    }
}

TEST_F(Page, CellsStayLockedUntilAResultArrivesHoweverLongItTakes) {
    connect();
    bag({strengthentest::info(21, strengthentest::kDust, 5, 0, 0)});
    enter({{0, 1, 2, 0}, {1, 2, 0, 0}});
    ASSERT_TRUE(page->SendEnhance(false));
    for (int f = 0; f < 600; ++f) root->update(0.1f);  // a minute without a reply
    EXPECT_FALSE(cellsEnabled());
    EXPECT_TRUE(page->isWaitingReply());
    // The result, however late, is played and gives the cells back when it has been shown.
    result(0, 1, 4, 0);
    EXPECT_FALSE(page->isWaitingReply());
    EXPECT_FALSE(cellsEnabled());
    runPulses();
    EXPECT_EQ(page->GetProcess(), 4);
    EXPECT_EQ(stars("Tittle_star%d", 1), "1111000000");
    EXPECT_TRUE(cellsEnabled());
    // A result for another slot than the one shown is played against the shown slot and redraws
    // the panel with its own slot.
    ASSERT_TRUE(page->SendEnhance(false));
    enter({{0, 1, 4, 0}, {1, 2, 0, 0}});  // the records come anew: slot 0 stays shown
    EXPECT_FALSE(cellsEnabled());
    result(1, 2, 1, 0);
    runPulses();
    EXPECT_EQ(page->getEquipType(), 1);
    EXPECT_EQ(page->GetEquipEnhanceInfoByType(1)->progress, 1);
    EXPECT_TRUE(cellsEnabled());
}

// One step needs exactly the row's material count and money, and the level cap is the first level
// that cannot go one higher.
TEST_F(Page, ExactlyEnoughMaterialAndMoneyStrengthen) {
    connect();
    const struct {
        int level, money, dust;
        const char* tip;  // null: the request goes out
    } cases[] = {
        {0, 100, 2, nullptr},    // level 1 costs 100 money and 2 dust: exactly enough
        {0, 100, 1, "T323"},     // one dust short
        {0, 99, 2, "T324"},      // one coin short
        {24, 2500, 2, nullptr},  // the last level below the cap
    };
    size_t sends = 0;
    for (const auto& c : cases) {
        MessageTips::instance()->unInit();
        m_hero->setmoney(c.money);
        bag({strengthentest::info(21, strengthentest::kDust, c.dust, 0, 0)});
        enter({{0, c.level, 0, 0}});
        press(w("button_11"));
        if (c.tip) {
            EXPECT_EQ(tips(), std::vector<std::string>{c.tip}) << c.level << " " << c.money << " " << c.dust;
            EXPECT_TRUE(cellsEnabled());
        } else {
            EXPECT_TRUE(tips().empty()) << c.level << " " << c.money << " " << c.dust;
            EXPECT_FALSE(cellsEnabled());
            ++sends;
            result(0, c.level, 0, 0);  // nothing gained: the cells come back at once
        }
    }
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 725, sends).size(), sends);
}

TEST_F(Page, ResultsPulseTheGainedStarsThenRedrawWithTheSound) {
    const struct {
        int level, stars;        // shown before
        int newLevel, newStars;  // the result
        const char* pulsing;     // stars pulsing right after the result
        int successSounds;
    } cases[] = {
        {2, 3, 2, 5, "0001100000", 1},           // stars gained
        {4, 7, 5, 0, "0000000111", 1},           // a level gained
        {3, 4, 3, 4, "0000000000", 0},           // nothing gained: at once, no sound
        {3, 4, 3, 2, "0000000000", 0},           // stars lost
        {5, 10, 6, 0, "0000000000", 1},          // a level gained with no star left to pulse
        {1, 2, 1, 2000000000, "0011111111", 1},  // a star count past ten pulses the ten there are
    };
    for (const auto& c : cases) {
        sounds().clear();
        enter({{0, c.level, c.stars, 0}});
        page->setEquipCellEnable(false);
        result(0, c.newLevel, c.newStars, 33);
        std::string pulsing;
        for (int i = 1; i <= 10; ++i)
            pulsing += w("Tittle_star" + std::to_string(i))->isZoomOut() ? '1' : '0';
        EXPECT_EQ(pulsing, c.pulsing) << c.level << "/" << c.stars;
        runPulses();
        EXPECT_EQ(count("Music/shengjichenggong.spd"), c.successSounds) << c.level << "/" << c.stars;
        EXPECT_EQ(page->GetLevel(), c.newLevel);
        EXPECT_EQ(page->GetProcess(), c.newStars);
        EXPECT_EQ(page->GetEquipEnhanceInfoByType(0)->level, c.newLevel);
        EXPECT_EQ(page->GetEquipEnhanceInfoByType(0)->extra1, 33);
        EXPECT_EQ(text("null3"), std::to_string(c.newLevel) + "/25");
        EXPECT_TRUE(cellsEnabled());
    }
}

TEST_F(Page, AttributeListAddsTheNextLevelsBonus) {
    wear(11, strengthentest::kSword);
    ClientItem* sword = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(0);
    ASSERT_NE(sword, nullptr);
    sword->getServerItem().refine_values = {30, 0, 0, 0, 0, 0};
    enter({{0, 3, 0, 0}});
    // Level 4's bonus is 500: 120 * 5 % = 6; the refined attack (10 + 30) * 5 % = 2; the critical
    // damage line never adds a refined value: 5 * 5 % = 0.
    const std::vector<std::string> texts = listTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[1].find("120<C=0,255,0>(+6)</C>"), std::string::npos) << texts[1];
    EXPECT_NE(texts[1].find("<C=58,179,255>10</C><C=0,255,0>(+2)</C>"), std::string::npos) << texts[1];
    EXPECT_NE(texts[1].find("<C=58,179,255>5</C><C=0,255,0>(+0)</C>"), std::string::npos) << texts[1];
    EXPECT_NE(texts[0].find("T1509"), std::string::npos);
    EXPECT_TRUE(visible("button_13"));
    // At the cap the bonus stays that of level 25.
    enter({{0, 25, 0, 0}});
    EXPECT_NE(listTexts()[1].find("120<C=0,255,0>(+30)</C>"), std::string::npos);
    // An empty slot lists only its notice.
    enter({{1, 2, 0, 0}});
    press(w("equipitemw2"));
    ASSERT_EQ(listTexts().size(), 1u);
    EXPECT_NE(listTexts()[0].find("T1526"), std::string::npos);
    EXPECT_FALSE(visible("button_13"));
}

TEST_F(Page, TotalLevelViewsAndThresholds) {
    std::vector<pk::PlayerEquipEnhanceInfo> all;
    for (int t = 0; t < 10; ++t) all.push_back({t, t == 4 ? 3 : 12, 0, 0});
    enter(all);
    press(w("starb1"));
    EXPECT_TRUE(visible("nulltaozhuang4"));
    EXPECT_FALSE(visible("null4"));
    EXPECT_TRUE(visible("button_14"));
    EXPECT_FALSE(visible("button_15"));
    EXPECT_EQ(page->getTotalLevel(), 3);
    std::vector<std::string> texts = listTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("T19323"), std::string::npos);  // "total level 3"
    EXPECT_NE(texts[0].find("T19336"), std::string::npos);  // next: 6
    EXPECT_NE(texts[1].find("+30\n"), std::string::npos);
    EXPECT_NE(texts[1].find("+60\n"), std::string::npos);
    // The threshold list: level 12 reaches the first four.
    enter({{4, 12, 0, 0}});
    press(w("starb1"));
    EXPECT_EQ(page->getTotalLevel(), 12);  // no row for 12: the thresholds instead
    const std::string green = "<C=0,255,0>", white = "<C=255,255,255>";
    texts = listTexts();
    // Both texts are placed, the right one empty.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "");
    for (const char* t : {"T1925", "T1926", "T1927", "T1928"})
        EXPECT_NE(texts[0].find(green + t), std::string::npos) << t;
    for (const char* t : {"T1929", "T1930", "T1931", "T3566"})
        EXPECT_NE(texts[0].find(white + t), std::string::npos) << t;
    press(w("button_14"));
    EXPECT_TRUE(visible("button_15"));
    EXPECT_FALSE(visible("button_14"));
    // Selecting a slot brings the strengthen panel back.
    press(w("equipitemw1"));
    EXPECT_TRUE(visible("null4"));
    EXPECT_FALSE(visible("nulltaozhuang4"));
    EXPECT_FALSE(visible("button_15"));
}

TEST_F(Page, TotalLevelAtTheCapHasNoNextSection) {
    std::vector<pk::PlayerEquipEnhanceInfo> all;
    for (int t = 0; t < 10; ++t) all.push_back({t, 25, 0, 0});
    enter(all);
    press(w("starb1"));
    const std::vector<std::string> texts = listTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("T193225"), std::string::npos);
    EXPECT_EQ(texts[0].find("T1933"), std::string::npos);
}

TEST_F(Page, ShowingTheTabSelectsSlotZeroAgain) {
    enter({{0, 1, 0, 0}, {3, 2, 0, 0}});
    press(w("equipitemw4"));
    EXPECT_EQ(page->getEquipType(), 3);
    page->IsShowStrengthUI(false);
    EXPECT_FALSE(page->isShown());
    EXPECT_TRUE(visible("null4"));
    page->IsShowStrengthUI(true);
    EXPECT_TRUE(page->isShown());
    EXPECT_EQ(page->getEquipType(), 0);
}

}  // namespace

namespace {

using strengthentest::StrengthenTest;
using Tips = StrengthenTest;

TEST_F(Tips, TheTooltipButtonShowsTheShownSlotsWornPiece) {
    EquipmentTipsShowZOR* tips = EquipmentTipsShowZOR::Instance();
    tips->init();
    enter({{0, 2, 0, 0}, {1, 1, 0, 0}});
    press(w("equipitemw2"));
    press(w("button_13"));  // nothing worn in slot 1
    EXPECT_EQ(tips->getCurrentClientItem(), nullptr);
    wear(11, strengthentest::kSword);
    press(w("equipitemw1"));
    press(w("button_13"));
    ASSERT_NE(tips->getCurrentClientItem(), nullptr);
    EXPECT_EQ(tips->getCurrentClientItem()->getServerItem().item_data_id, strengthentest::kSword);
    tips->Unint();
}

}  // namespace
