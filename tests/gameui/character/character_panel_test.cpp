// The character panel: opening and page tabs ask the server for the hero's properties, the
// answer fills the attribute lines, the kill value tip, the worn cells' hints and clicks, the
// worn equipment's fight points, the bonus tip buttons and the whole-set glow.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "common/ItemFeatureCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "common/base/StringUtil.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/StrengthGrowUp.h"

namespace {

using namespace chartest;

// frames(n) gives all the frames so far, so the expected count grows by one with each step:
// opening, the attribute tab, the equipment tab. Each asks anew and does not rely on values
// fetched before.
TEST_F(CharacterTest, OpeningAndEachTabAskForThePropertiesAndSwitchThePage) {
    connect();
    panel()->ShowMainUI(0);
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 786);
    EXPECT_EQ(sent[0].body, std::string(1, '\0'));
    EXPECT_TRUE(panel()->IsMainUIVisiable());
    // Only the button that leads to the other page is visible, so the two swap with every change
    // of page.
    UI* toAttributes = panel()->getRoot()->findUI("PlayerEquipAbi");
    UI* toEquipment = panel()->getRoot()->findUI("PlayerDtaile");
    EXPECT_TRUE(toAttributes->isVisible());
    EXPECT_FALSE(toEquipment->isVisible());

    press(toAttributes, TEventType_TouchBegan);
    EXPECT_EQ(frames(2).size(), 2u);
    EXPECT_EQ(panel()->getCurPanelType(), 1);
    EXPECT_TRUE(panel()->getAttributePage()->isVisible());
    EXPECT_FALSE(panel()->getEquipPage()->isVisible());
    EXPECT_TRUE(toEquipment->isVisible());
    EXPECT_FALSE(toAttributes->isVisible());

    press(toEquipment, TEventType_TouchBegan);
    EXPECT_EQ(frames(3).size(), 3u);
    EXPECT_EQ(panel()->getCurPanelType(), 0);
    EXPECT_TRUE(panel()->getEquipPage()->isVisible());
    EXPECT_FALSE(panel()->getAttributePage()->isVisible());
}

TEST_F(CharacterTest, ThePropertyAnswerFillsEveryLineWithItsOwnValue) {
    // Pairs a property type with the widget that shows it.
    struct Line {
        int type;
        const char* key;
    };
    // Each value is 1000 plus its type, so Strength must read 1002 and Tulingdef's type 35 must
    // read 1035. Two lines swapped in the panel would show up at once, which equal values would
    // hide.
    const Line lines[] = {{2, "Strength"},
                          {3, "Intelligence"},
                          {4, "Dexterity"},
                          {5, "Vitality"},
                          {6, "Attack"},
                          {7, "Defence"},
                          {8, "Matk"},
                          {9, "Mdef"},
                          {11, "Been_attack_recover"},
                          {12, "Damage_recover"},
                          {13, "AbiPanel11"},
                          {15, "Tough"},
                          {22, "shuilingatt"},
                          {23, "shuilingdef"},
                          {25, "huolingatt"},
                          {26, "huolingdef"},
                          {28, "leilingatt"},
                          {29, "leilingdeg"},
                          {31, "fenglingatt"},
                          {32, "fenglingdef"},
                          {34, "tulingatt"},
                          {35, "tulingdef"}};
    pk::GS2U_HeroPropertyResult answer;
    for (const Line& l : lines) {
        pk::CharPropertyData p;
        p.kind = static_cast<int8_t>(l.type);
        p.value = 1000 + l.type;
        answer.properties.push_back(p);
    }
    // Type 10 is kept out of the table because it is not shown as a bare number: it becomes the
    // second half of "100/500".
    pk::CharPropertyData life;
    life.kind = 10;
    life.value = 500;
    answer.properties.push_back(life);
    // The kill value is not part of the answer. It is set on the hero beforehand, and the answer's
    // refresh has to pick it up from there.
    m_hero->setPK_Kill_Value(7);
    pk::OnGS2U_HeroPropertyResult(&answer);

    for (const Line& l : lines) EXPECT_EQ(attr(l.key)->getText(), std::to_string(1000 + l.type)) << l.key;
    // No type 19: (-1 + 3) x 1.1 shown truncated; no type 37: -1.
    EXPECT_EQ(attr("Move_speed")->getText(), "2");
    EXPECT_EQ(attr("realatk")->getText(), "-1");
    EXPECT_EQ(page("Max_life")->getText(), "100/500");
    // This line keeps 100 as its maximum, so the 500 of type 10 reaches only the Max_life widget.
    EXPECT_EQ(page("life")->getText(), "100/100");
    EXPECT_EQ(page("null2")->getText(), "7");
    EXPECT_EQ(panel()->getPropertyValueByType(10), 500);

    // A later answer replaces the kept list as a whole.
    pk::GS2U_HeroPropertyResult second;
    // With type 19 present the speed line is (7 + 3) x 1.1 = 11. Strength is missing from this
    // answer and falls back to -1, which shows that the old list is not merged with the new one.
    pk::CharPropertyData speed;
    speed.kind = 19;
    speed.value = 7;
    second.properties.push_back(speed);
    pk::OnGS2U_HeroPropertyResult(&second);
    EXPECT_EQ(attr("Move_speed")->getText(), "11");
    EXPECT_EQ(attr("Strength")->getText(), "-1");
}

TEST_F(CharacterTest, TheHerosTypedNameShowsAsTextNotAsMarkup) {
    m_hero->SetName("<C=255,0,0>Eve");
    // An answer without properties is enough, since the refresh it starts also writes the name.
    pk::GS2U_HeroPropertyResult answer;
    pk::OnGS2U_HeroPropertyResult(&answer);
    EXPECT_EQ(panel()->getRoot()->findUI("PlayerName")->getText(),
              StringUtil::escapeRichText("<C=255,0,0>Eve"));
    // Guards the check above: if escaping left the text as it was, the comparison would pass with
    // the markup still active.
    EXPECT_NE(StringUtil::escapeRichText("<C=255,0,0>Eve"), "<C=255,0,0>Eve");
}

TEST_F(CharacterTest, AKillValueOfAHundredWarnsExceptOnTheForgivingMap) {
    struct Case {
        int value, map;
        bool tip;
    };
    // The limit is inclusive: 99 gives no tip and 100 does. Map 39 suppresses it at the same
    // value, and 250 on map 2 shows that the tip is not tied to map 1.
    const Case cases[] = {{99, 1, false}, {100, 1, true}, {100, 39, false}, {250, 2, true}};
    for (const Case& c : cases) {
        // Drops the tips of the case before, so the count belongs to this message alone.
        MessageTips::instance()->unInit();
        m_hero->setCurMap(c.map);
        pk::GS2U_KillValueChange msg;
        msg.killValue = c.value;
        pk::OnGS2U_KillValueChange(&msg);
        // The hero takes the new value in every case, whether or not a tip follows.
        EXPECT_EQ(m_hero->getPK_Kill_Value(), c.value);
        const auto shown = tips();
        EXPECT_EQ(shown.size(), c.tip ? 1u : 0u) << c.value << " on " << c.map;
        // The size check above does not stop the test, so an empty list must not be indexed here.
        if (c.tip && !shown.empty()) {
            EXPECT_EQ(shown[0], "T1659");
        }
    }
}

// A cell's tag sums up its state: 0 empty with nothing to wear, 1 empty with a wearable piece in
// the bag, 2 a better piece in the bag, 4 worth raising, 5 worn with no hint. Tag 3 needs the
// recommendation table and has its own test.
TEST_F(CharacterTest, EachCellShowsTheHintOfItsSlot) {
    constexpr int kSlot = 3;
    struct Case {
        const char* what;
        int worn;  // piece n or -1
        std::vector<int> bag;
        int tag;
        const char* marker;  // null: none
    };
    // The hero is level 40, so piece 5 at level 45 does not count. Against piece 1 (level 30,
    // quality 3), piece 2 (level 35, quality 3) is better, while piece 3 (level 35, quality 1) is
    // not. Piece 0 gets tag 4 with an empty bag but tag 2 with piece 1 in it, so a better piece
    // takes precedence over raising.
    const Case cases[] = {
        {"empty, only a piece above the hero's level", -1, {5}, 0, "wuzb"},
        {"empty, a wearable piece", -1, {0}, 1, "weizb"},
        {"same level, higher quality in the bag", 0, {1}, 2, "kgh"},
        {"higher level, same quality in the bag", 1, {2}, 2, "kgh"},
        {"higher level but lower quality is no better", 1, {3}, 5, nullptr},
        {"the same level and quality is no better", 1, {1}, 5, nullptr},
        {"level 30 quality 2 is worth raising", 0, {}, 4, "ksp"},
        {"level 30 quality 3 needs nothing", 1, {}, 5, nullptr},
    };
    // Counts on across the cases, so no two items of the test share an id.
    long long id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The worn pieces, the item store and the bag each keep their own state, so all three are
        // emptied. The bag then has to be set up for the hero again before new items arrive.
        panel()->DeletePlayerEquipmentByType(kSlot);
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        ItemBag::instance()->onHeroCreated();
        std::vector<pk::ItemInfo> list;
        int cell = 0;
        if (c.worn >= 0) list.push_back(info(++id, piece(kSlot, c.worn), ItemLocation_HeroEquip, kSlot));
        for (int n : c.bag) list.push_back(info(++id, piece(kSlot, n), ItemLocation_Bag, cell++));
        items(list);
        panel()->UpdatePlayerEquipUI();
        EXPECT_EQ(panel()->getEquipCell(kSlot)->getTag(), c.tag);
        // All five markers are checked, not just the expected one, because at most one may be
        // visible on a cell. Widget names count from 1, so slot 3 has "wuzb4".
        for (const char* m : {"wuzb", "weizb", "kgh", "kts", "ksp"}) {
            const bool shown = c.marker && std::string(m) == c.marker;
            EXPECT_EQ(page(m + std::to_string(kSlot + 1))->isVisible(), shown) << m;
        }
        EXPECT_EQ(page("equiplocka" + std::to_string(kSlot + 1))->isVisible(), c.worn >= 0);
        // The icon widget stays in an empty cell and is only hidden, so it must be found in both
        // situations.
        UI* icon = panel()->getEquipCell(kSlot)->findUI("item");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->isVisible(), c.worn >= 0);
    }
}

TEST_F(CharacterTest, APieceBelowTheRecommendedOneForTheHerosLevelIsMarked) {
    // Level 40, slot 3: the table names 3905, whose camp 1 variant is the level 35 piece.
    writeGroup(R"({"group": "equip", "tables": [{"name": "equip", "columns": ["levelPart", "itemID"],
        "rows": [[403, 3905]]}]})");
    // The row ties 3905 to 3032, which is 3000 + 3 * 10 + 2: slot 3, piece 2, level 35 and quality
    // 3. That is the piece the worn one is measured against.
    writeGroup(R"({"group": "equipzhuanhuan", "tables": [{"name": "equipzhuanhuan",
        "columns": ["equip1", "equip2", "equip3", "equip4", "equip5", "equip6"],
        "rows": [[0, 3032, 3905, 0, 0, 3905]]}]})");
    CGetEquipWayCfg::Instance()->Init("equip");
    ASSERT_TRUE(TackEquipChangeCfg::Instance()->init("equipzhuanhuan"));
    struct Case {
        int worn, tag;
    };
    // Level 30 quality 3 is below it; the level 35 piece itself is not.
    const Case cases[] = {{1, 3}, {2, 5}};
    for (const Case& c : cases) {
        panel()->DeletePlayerEquipmentByType(3);
        items({info(70 + c.worn, piece(3, c.worn), ItemLocation_HeroEquip, 3)});
        panel()->UpdatePlayerEquipUI();
        EXPECT_EQ(panel()->getEquipCell(3)->getTag(), c.tag) << c.worn;
        EXPECT_EQ(page("kts4")->isVisible(), c.tag == 3) << c.worn;
    }
    // The table outlives this test. With its row still loaded, a worn level 30 quality 3 piece in
    // slot 3 would get tag 3 where EachCellShowsTheHintOfItsSlot expects 5.
    CGetEquipWayCfg::Instance()->Init(nullptr);
}

TEST_F(CharacterTest, AStrengthenedWornPieceShowsItsLevelOnTheCell) {
    items(
        {info(11, piece(0, 0), ItemLocation_HeroEquip, 0), info(12, piece(1, 0), ItemLocation_HeroEquip, 1)});
    // Both slots get a record, but only a level above 0 is written on the icon: 6 gives "+6", 0
    // gives an empty text.
    strengthen(0, 6);
    strengthen(1, 0);
    panel()->UpdatePlayerEquipUI();
    EXPECT_EQ(panel()->getEquipCell(0)->findUI("item")->getText(), "<O=11>+6</O>");
    EXPECT_EQ(panel()->getEquipCell(1)->findUI("item")->getText(), "");
}

TEST_F(CharacterTest, OnlyWornCellsOpenTheTooltip) {
    EquipmentTipsShowZOR::Instance()->init();
    items({info(21, piece(4, 1), ItemLocation_HeroEquip, 4)});
    panel()->UpdatePlayerEquipUI();
    // Tag 0 marks the cell as empty. Pressing it still changes the selected slot, but neither the
    // tooltip nor the selection frame may appear.
    ASSERT_EQ(panel()->getEquipCell(5)->getTag(), 0);
    press(panel()->getEquipCell(5), TEventType_TouchBegan);
    EXPECT_EQ(panel()->GetSlelectType(), 5);
    EXPECT_EQ(EquipmentTipsShowZOR::Instance()->getCurrentClientItem(), nullptr);
    EXPECT_FALSE(page("ItemSelect1")->isVisible());

    ASSERT_EQ(panel()->getEquipCell(4)->getTag(), 5);
    press(panel()->getEquipCell(4), TEventType_TouchBegan);
    EXPECT_EQ(panel()->GetSlelectType(), 4);
    const ClientItem* shown = EquipmentTipsShowZOR::Instance()->getCurrentClientItem();
    ASSERT_NE(shown, nullptr);
    // The server id tells that the tooltip got the very piece worn in slot 4, not just one of the
    // same kind.
    EXPECT_EQ(shown->getServerItem().id, 21);
    UI* frame = page("ItemSelect1");
    UI* cell = panel()->getEquipCell(4);
    EXPECT_TRUE(frame->isVisible());
    // The frame and the cell differ in size, so half the difference is taken off on each axis to
    // centre the frame on the cell.
    EXPECT_FLOAT_EQ(frame->getPositionX(),
                    cell->getPositionX() - (frame->getWidth() - cell->getWidth()) / 2.f);
    EXPECT_FLOAT_EQ(frame->getPositionY(),
                    cell->getPositionY() - (frame->getHeight() - cell->getHeight()) / 2.f);
    EquipmentTipsShowZOR::Instance()->Unint();
}

// The items go with the world: a tooltip left holding one would act on a freed piece after the
// next login, whether it is released or built again.
TEST_F(CharacterTest, TheTooltipForgetsItsPieceWhenReleasedOrBuiltAgain) {
    EquipmentTipsShowZOR* tips = EquipmentTipsShowZOR::Instance();
    // The first round lets go through the world's leave step, the second by a repeated init
    // without a release. Both paths have to drop the pointer to the item.
    for (const bool release : {true, false}) {
        SCOPED_TRACE(release);
        tips->init();
        items({info(21, piece(4, 1), ItemLocation_HeroEquip, 4)});
        panel()->UpdatePlayerEquipUI();
        press(panel()->getEquipCell(4), TEventType_TouchBegan);
        // Without a piece held at this point, the null check at the end of the round would prove
        // nothing.
        ASSERT_NE(tips->getCurrentClientItem(), nullptr);
        if (release)
            EXPECT_EQ(testsupport::runWorldStep(WorldPhase::Leave, "EquipmentTipsShowZOR"), 1);
        else
            tips->init();
        EXPECT_EQ(tips->getCurrentClientItem(), nullptr);
    }
    tips->Unint();
}

TEST_F(CharacterTest, OnlyStrengthenedSlotsCountTowardsTheWornFightPoints) {
    // Slot 0: base 1234 at strengthen level 0 adds its whole point; slot 1 without a record adds
    // nothing; a slot whose item has no row is skipped.
    items(
        {info(31, piece(0, 4), ItemLocation_HeroEquip, 0), info(32, piece(1, 0), ItemLocation_HeroEquip, 1)});
    // Both pieces are worn but neither slot has a strengthen record yet, so the sum is 0.
    EXPECT_EQ(panel()->CaculatePlayerEquipFightPoint(), 0);
    // A record at level 0 is enough, so its existence counts and not its level. Slot 1 holds a
    // piece with base point 100. If it counted in the same way, the sum would be 1334.
    strengthen(0, 0);
    EXPECT_EQ(panel()->CaculatePlayerEquipFightPoint(), 1234);
}

TEST_F(CharacterTest, TheOpenPanelsPowerFollowsEveryFightPointReportAsThePortraitsDoes) {
    connect();
    // The panel does not bring the portrait with it, so its layout is loaded here to compare both
    // displays after the same report.
    UI* head = UIManager::Instance()->loadUI("PlayerHead.ui", false, 0);
    ASSERT_NE(head, nullptr);
    panel()->ShowMainUI(0);
    // The reports as the server sends them on entering and after each put-on or take-off: the
    // hero's attributes and equipment, the fighting companion's attributes; then one source
    // alone. The panel shows the hero's own part, the portrait the whole.
    struct Case {
        const char* what;
        bool single;
        int attributes, equipment, companion;
    } cases[] = {
        {"entering", false, 40, 260, 0},        {"a piece put on", false, 40, 290, 0},
        {"taken off", false, 40, 260, 0},       {"a fighting companion", false, 40, 260, 50},
        {"equipment alone", true, 40, 320, 50},
    };
    // The order matters, as the last case builds on the one before. It reports only the equipment,
    // 320, so the panel must show 40 + 320 = 360 and the portrait 360 + 50 = 410, with attributes
    // and companion kept from the previous full report.
    for (const Case& c : cases) {
        if (c.single) {
            pk::GS2U_UpdateOnePonit one{};
            // Kind 1 names the same source as points1 of the full report.
            one.kind = 1;
            one.points = c.equipment;
            pk::OnGS2U_UpdateOnePonit(&one);
        } else {
            pk::GS2U_PlayerDetailedPonit full{};
            full.points0 = c.attributes;
            full.points1 = c.equipment;
            full.points6 = c.companion;
            pk::OnGS2U_PlayerDetailedPonit(&full);
        }
        // The companion's points are left out here and added only for the portrait below.
        const std::string own = std::to_string(c.attributes + c.equipment);
        EXPECT_EQ(page("BattlePoint")->getText(), own) << c.what;
        EXPECT_EQ(attr("null11")->getText(), own) << c.what;
        EXPECT_EQ(panel()->getShownFightingCapacity(), c.attributes + c.equipment) << c.what;
        EXPECT_EQ(head->findUI("Battle_score")->getText(),
                  "<C=255,215,0>" + std::to_string(c.attributes + c.equipment + c.companion) + "</C>")
            << c.what;
    }
    // The portrait goes with the in-game state.
    StrengthGrowUp::UnInit();
    UIManager::Instance()->removeUI("PlayerHead.ui");
}

TEST_F(CharacterTest, TheWornStoreKeepsKnownRowsAndSummarisesSuits) {
    EXPECT_FALSE(panel()->setPlayerEquipInfo(nullptr));
    // Two pieces carry suit 77 and the third has none, so three are stored but only two count for
    // the suit.
    items({info(41, piece(0, 4), ItemLocation_HeroEquip, 0), info(42, piece(1, 4), ItemLocation_HeroEquip, 1),
           info(43, piece(2, 0), ItemLocation_HeroEquip, 2)});
    std::map<int, ClientItem> worn;
    panel()->GetPlayerEquipments(worn);
    EXPECT_EQ(worn.size(), 3u);
    EXPECT_EQ(panel()->getEquipSuitCount(77), 2);
    std::map<int, EquipSuitInfo> suits;
    panel()->getEquipSuitInfo(suits);
    // The size is asserted first because reading suits[77] from a map would insert an empty entry
    // if the suit were missing.
    ASSERT_EQ(suits.size(), 1u);
    EXPECT_EQ(suits[77].count, 2);
    EXPECT_EQ(suits[77].quality, 4);
    // Nothing is worn at 11, so this call must leave the store alone. Only the removal of slot 1
    // lowers the suit count from 2 to 1.
    panel()->DeletePlayerEquipmentByType(11);
    panel()->DeletePlayerEquipmentByType(1);
    EXPECT_EQ(panel()->getEquipSuitCount(77), 1);
    EXPECT_EQ(panel()->GetPlayerEquipInfoByType(1), nullptr);
}

TEST_F(CharacterTest, TheStrengthenTipButtonNeedsEveryRecordedSlotAboveTwo) {
    struct Case {
        std::vector<std::pair<int, int>> records;  // (slot, level)
        bool shown;
    };
    // No records at all hide the button, and so does one slot at 0 beside 5 and 7. Level 2 is
    // still too low, while 3, 4 and 9 pass, so the lowest recorded slot decides.
    const Case cases[] = {
        {{}, false}, {{{0, 5}, {1, 0}, {2, 7}}, false}, {{{0, 3}, {1, 4}, {2, 9}}, true}, {{{0, 2}}, false}};
    for (const Case& c : cases) {
        // Records stay until they are dropped, so a slot of the previous case would otherwise take
        // part in this one.
        EquipStrengthUIZOR::instance()->Uninit();
        // Each slot arrives in a message of its own and has to add to the earlier ones. If a
        // message replaced them, the second case would keep only slot 2 at level 7 and show the
        // button.
        for (const auto& [slot, level] : c.records) strengthen(slot, level);
        // The button is worked out again here, after the records are in place.
        panel()->onHeroCreated();
        EXPECT_EQ(page("qianghua")->isVisible(), c.shown) << c.records.size();
    }
}

TEST_F(CharacterTest, TheSuitButtonAndTheWholeSetGlowFollowTheWornPieces) {
    std::vector<pk::ItemInfo> list;
    // Nine pieces without a suit fill slots 0 to 8. One slot short of ten, the glow must not start
    // yet.
    for (int slot = 0; slot < 9; ++slot)
        list.push_back(info(50 + slot, piece(slot, 1), ItemLocation_HeroEquip, slot));
    items(list);
    panel()->UpdatePlayerEquipUI();
    UI* holder = page("Player4");
    EXPECT_FALSE(page("taozhuang")->isVisible());
    EXPECT_EQ(holder->getChildrenCount(), 0u);

    // The tenth piece, a suit piece: the set is complete.
    items({info(59, piece(9, 4), ItemLocation_HeroEquip, 9)});
    panel()->UpdatePlayerEquipUI();
    EXPECT_TRUE(page("taozhuang")->isVisible());
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_NE(holder->getChildByTag(2), nullptr);
    // A second refresh with nothing changed must not stack another glow on the holder.
    panel()->UpdatePlayerEquipUI();
    EXPECT_EQ(holder->getChildrenCount(), 1u);

    // Taking off one piece breaks the set and must remove the running glow, even though the suit
    // piece in slot 9 is still worn.
    panel()->DeletePlayerEquipmentByType(4);
    panel()->UpdatePlayerEquipUI();
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

}  // namespace

namespace {

using namespace chartest;

TEST_F(CharacterTest, APutOnEffectReplacesTheOneStillRunningOnItsCell) {
    // Counts the effect widgets on a cell by their name "item1". The cast skips children that are
    // not UI widgets, and the cell's own icon is named "item", so it is not counted.
    auto effects = [](UI* cell) {
        int n = 0;
        for (eng::Node* child : cell->getChildren())
            if (auto* w = dynamic_cast<UI*>(child); w && w->getName() == "item1") ++n;
        return n;
    };
    panel()->SetSFXPutOnEquip(2);
    // The second call comes while the first effect is still on the cell. One effect must remain,
    // not two, and the icon beneath must survive the replacement.
    panel()->SetSFXPutOnEquip(2);
    EXPECT_EQ(effects(panel()->getEquipCell(2)), 1);
    EXPECT_NE(panel()->getEquipCell(2)->findUI("item"), nullptr);
    // Names count from 1, so this is the widget of slot 2.
    EXPECT_TRUE(page("equiplocka3")->isVisible());
    // Slots outside 0 to 10 are ignored.
    panel()->SetSFXPutOnEquip(11);
    panel()->SetSFXPutOnEquip(-1);
    // After the two ignored calls slot 2 still has its single effect, and none of the other nine
    // cells has gained one.
    for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(effects(panel()->getEquipCell(slot)), slot == 2 ? 1 : 0);
}

}  // namespace
