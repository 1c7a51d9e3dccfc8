// The guild land's activity panel (prices, checks before a bonfire, the prize items) and the
// formation page (who may train, the record's wire order, what a missing row leaves).

#include <string>
#include <vector>

#include "GuildDlgEnv.h"
#include "common/BuffCfg.h"
#include "common/SocialCfg.h"
#include "gameui/Guild/GuildFormation.h"
#include "gameui/Guild/GuildLand.h"
#include "gameui/Guild/GuildZone.h"
#include "gameui/Item/ItemBag.h"
#include "protocol/guild.h"
#include "protocol/player.h"

namespace {

using guilddlgtest::GuildDlgTest;

class ZoneTest : public GuildDlgTest {
protected:
    void SetUp() override {
        GuildDlgTest::SetUp();
        // Row i belongs to bonfire grade i and carries item id 10000 + i. As the price cases below
        // show, tape 1 is paid in money and tape 2 in gold, so the grades cost 100 money, 500 gold
        // and 900 gold.
        writeGroup(R"({"group": "Flowers", "tables": [{"name": "Flowers",
            "columns": ["ItemID", "ParticleID", "tape", "gold", "number"],
            "rows": [[10000, 3, 1, 100, 1], [10001, 3, 2, 500, 1], [10002, 3, 2, 900, 1]]}]})");
        ASSERT_TRUE(CFlowersCfg::instance()->init("Flowers"));
        // A panel left from an earlier test is unloaded first. The flower table is ready before
        // load(), since the prices the tests expect come from its gold column.
        GuildZoneActivityUI::object().unload();
        zone = &GuildZoneActivityUI::object();
        zone->load();
        ASSERT_TRUE(zone->getRoot());
        ItemBag::instance()->release();
        // The number of cells is set before onHeroCreated() builds the bag; the full-bag check
        // further down repeats the same order.
        hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
    }
    void TearDown() override {
        ItemBag::instance()->release();
        GuildZoneActivityUI::object().unload();
        GuildDlgTest::TearDown();
    }
    // Buttons count from 0. A list that was not found gives null, so the caller's ASSERT fails
    // with a message instead of crashing here.
    UI* button(int i) {
        UI* list = zone->getRoot()->findUI("tasklist");
        return list ? list->findUI("btn" + std::to_string(i)) : nullptr;
    }
    GuildZoneActivityUI* zone = nullptr;
};

// The same buttons serve both modes: open() changes their labels and what a press does. Button 2
// in mode 1 asks with the price of the third flower, 900.
TEST_F(ZoneTest, TheModesLabelTheButtonsAndBindTheirChoices) {
    UI* list = zone->getRoot()->findUI("tasklist");
    ASSERT_TRUE(list);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(button(i)) << i << " of " << list->getChildrenCount();
    EXPECT_EQ(guildzone_pay[0], 100);
    EXPECT_EQ(guildzone_pay[2], 900);
    zone->open(1);
    EXPECT_EQ(button(1)->getText(), "T2234");
    press(button(2));
    EXPECT_EQ(boxText(), "T2305 900");
    // The first question is removed so that the next boxText() can only read the box opened in
    // mode 0.
    MessageBoxUI::deleteAllBox();
    zone->open(0);
    EXPECT_EQ(button(1)->getText(), "T2237");
    // Choice 4 looks for item 10176; without one the walk is offered.
    press(button(1));
    EXPECT_EQ(boxText(), "T2460");
}

// Bound and free currency count together: 60 + 40 reaches the price of 100, while 60 + 39 is one
// short. In the same way 400 + 500 gold pays for grade 2, but 9999 money does not help grade 1,
// which lacks one gold.
TEST_F(ZoneTest, ABonfireNeedsAFreeCellAndItsPrice) {
    connect();
    struct Case {
        int grade;
        int money, boundMoney, gold, boundGold;
        const char* tip;  // "" when the request goes out
    } cases[] = {
        {0, 60, 40, 0, 0, ""},
        {0, 60, 39, 0, 0, "T2169"},
        {1, 9999, 0, 499, 0, "T2171"},
        {2, 0, 0, 400, 500, ""},
    };
    // The number of requests expected so far. A refused case leaves it alone, so the size check in
    // that round proves that nothing was sent.
    size_t total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        clearTips();
        hero->setmoney(c.money);
        hero->setmoneyBinded(c.boundMoney);
        hero->setgold(c.gold);
        hero->setgoldBinded(c.boundGold);
        // The grade travels in the callback's user-data pointer as a plain number, not as an
        // address; a null pointer therefore means grade 0.
        GuildZoneActivityUI::AgreeUseRefReq(enMSG_Yes, nullptr, reinterpret_cast<void*>(intptr_t{c.grade}));
        if (*c.tip == 0) {
            ++total;
            EXPECT_TRUE(tips().empty());
        } else {
            EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        }
        const auto sent = sentOf<pk::srv::U2GS_GuildLandBurn>(total);
        ASSERT_EQ(sent.size(), total);
        if (*c.tip == 0) {
            EXPECT_EQ(sent.back().flowerId, 10000 + c.grade);
        }
    }
    // NO sends nothing; a full bag refuses every grade whatever the money.
    GuildZoneActivityUI::AgreeUseRefReq(enMSG_No, nullptr, nullptr);
    // The bag is built again with no cells. The hero has no money left after the last case, yet
    // the tip is T965 and not the money tip, so the free cell is checked before the price.
    ItemBag::instance()->release();
    hero->setmaxEnabledBagCells(0);
    ItemBag::instance()->onHeroCreated();
    clearTips();
    GuildZoneActivityUI::AgreeUseRefReq(enMSG_Yes, nullptr, reinterpret_cast<void*>(intptr_t{0}));
    EXPECT_EQ(tips(), std::vector<std::string>{"T965"});
    // The total has not moved since the loop, which covers both the NO answer and the full bag.
    EXPECT_EQ(sentOf<pk::srv::U2GS_GuildLandBurn>(total).size(), total);
}

// The prize item is the second entry, so it lies in cell 1, counted from 0. One piece of the two
// is used, the request to sit follows, and the offer to walk is not shown.
TEST_F(ZoneTest, APrizeItemInTheBagIsUsedAndTheHeroSitsDown) {
    connect();
    bag({{3001, 1}, {10176, 2}});
    zone->open(0);
    press(button(1));
    const auto used = sentOf<pk::srv::PlayerRequestUseItem>(1);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].location, 0);
    EXPECT_EQ(used[0].cell, 1);
    EXPECT_EQ(used[0].count, 1);
    const auto sit = sentOf<pk::srv::CSRequestSit>(1);
    ASSERT_EQ(sit.size(), 1u);
    EXPECT_EQ(sit[0].action, 0);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
}

TEST_F(ZoneTest, TheServersAnswerToABonfire) {
    zone->open(1);
    pk::GS2U_GuildBurnError refused;
    refused.result = -1;
    pk::OnGS2U_GuildBurnError(&refused);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2306"});
    pk::GS2U_GuildBurnError other;
    other.result = 5;
    pk::OnGS2U_GuildBurnError(&other);
    // The tips were not cleared in between, so the one entry is still the first answer's: result 5
    // adds no text.
    EXPECT_EQ(tips().size(), 1u);
}

// The cell pointers taken after the first map change stay in use to the end, so entering and
// leaving the land must show and hide the same widgets rather than rebuild them.
TEST_F(GuildDlgTest, TheLandGuideShowsOnTheGuildLandOnly) {
    CGuildLandGuide::onMapEntered(1);  // the first map change loads the cells, hidden
    UI* wine = find(CGuildLandGuide::kLayout, "jiu21");
    UI* boss = find(CGuildLandGuide::kLayout, "boss1");
    ASSERT_TRUE(wine && boss);
    EXPECT_FALSE(wine->isVisible());
    EXPECT_FALSE(boss->isVisible());
    CGuildLandGuide::onMapEntered(CGuildLandGuide::kLandMapType);
    EXPECT_TRUE(wine->isVisible());
    EXPECT_TRUE(boss->isVisible());
    // Without the pile in the map data a tap walks nowhere.
    press(wine);
    EXPECT_FALSE(CGuildLandGuide::walkToPile(284, 0));
    CGuildLandGuide::onMapEntered(2);
    EXPECT_FALSE(wine->isVisible());
    EXPECT_FALSE(boss->isVisible());
}

// Two tables feed the page: one gives the personal values by type and level, the other links a
// guild level to its next level and its two buffs. Few rows exist, so that the tests can also
// reach levels without one.
class FormationTest : public GuildDlgTest {
protected:
    void SetUp() override {
        GuildDlgTest::SetUp();
        writeGroup(R"({"group": "guild_zhenfa", "tables": [{"name": "guild_zhenfa",
            "columns": ["type", "level", "atk", "matk", "needitem", "num"],
            "rows": [[1, 1, 50, 0, 5023, 2], [2, 2, 0, 70, 5023, 3]]}]})");
        writeGroup(R"({"group": "guild_zhenfa2", "tables": [{"name": "guild_zhenfa2",
            "columns": ["level", "nextlevel", "buff1", "buff2"], "rows": [[1, 2, 11, 21], [2, 3, 12, 0]]}]})");
        ASSERT_TRUE(CGuild_BuffPlayerCfg::instance()->init("guild_zhenfa"));
        ASSERT_TRUE(CGuild_BuffGuildCfg::instance()->init("guild_zhenfa2"));
        page = UIManager::Instance()->loadUI("guide_zhengfa.ui", true, 0);
        ASSERT_TRUE(page);
        // The shared object drops what an earlier test left before it is given the page loaded for
        // this test.
        CGuildBuff::intstance()->unInit();
        CGuildBuff::intstance()->setUI(page);
        buff = CGuildBuff::intstance();
    }
    void TearDown() override {
        CGuildBuff::intstance()->unInit();
        GuildDlgTest::TearDown();
    }
    std::string text(const char* name) { return page->findUI(name)->getText(); }
    UI* page = nullptr;
    CGuildBuff* buff = nullptr;
};

// 81 is refused and 82 is enough. The button's number becomes the formation in the request, and
// the single message shows that the first press sent nothing.
TEST_F(FormationTest, TrainingNeedsLevelEightyTwo) {
    connect();
    hero->setLevel(81);
    press(page->findUI("button1"));
    EXPECT_EQ(tips(), std::vector<std::string>{"T3546"});
    hero->setLevel(82);
    press(page->findUI("button2"));
    const auto sent = sentOf<pk::srv::U2GS_TrainZfa>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].formation, 2);
}

// The fields use different levels so that a swapped pair would show: guildFormationA fills the
// null11 line and guildFormationB the null21 line. Personal level 2 of the second type finds its
// row and shows the 70 from matk.
TEST_F(FormationTest, TheRecordFillsTheFourLinesInItsWireOrder) {
    pk::GS2U_ResponesZFa msg;
    msg.guildFormationB = 2;
    msg.guildFormationA = 1;
    msg.memberFormation2 = 2;
    msg.memberFormation1 = 0;  // no row for level 0: its values stay
    // The text is planted beforehand, so a value left alone can be told from one that was written
    // as empty or zero.
    page->findUI("null14")->setText("old");
    buff->updateBuffInfo(&msg);
    EXPECT_EQ(buff->guildLevel2(), 2);
    EXPECT_EQ(buff->guildLevel1(), 1);
    EXPECT_EQ(text("null13"), "0");
    EXPECT_EQ(text("null14"), "old");
    EXPECT_EQ(text("null23"), "2");
    EXPECT_EQ(text("null24"), "70");
    EXPECT_EQ(text("null11"), "1");
    EXPECT_EQ(text("null12"), "2");
    EXPECT_EQ(text("null21"), "2");
    EXPECT_EQ(text("null22"), "3");
    // Personal levels are 16-bit values read without sign.
    msg.memberFormation1 = -1;
    buff->updateBuffInfo(&msg);
    EXPECT_EQ(buff->memberLevel1(), 65535);
}

TEST_F(FormationTest, GuildLinesShowTheBuffOfTheirLevelAndOfTheNext) {
    writeGroup(R"({"group": "buff", "tables": [{"name": "buff", "columns": ["Buff_id", "BUFF_ICON"],
        "rows": [[11, 701], [12, 702], [21, 801]]}]})");
    ASSERT_TRUE(BuffCfg::instance()->init("buff"));
    pk::GS2U_ResponesZFa msg;
    msg.guildFormationA = 1;  // row 1: buff1 11, next level 2 with buff1 12
    msg.guildFormationB = 2;  // row 2: buff2 0, next level 3 has no row
    // An icon is planted under tag 1, because only an existing one can prove that a buff without a
    // row removes it.
    page->findUI("skill21")->setSubImage(1, "buff");
    buff->updateBuffInfo(&msg);
    // Identifies an icon by the buff record attached to its touch-ended event. A cell with no
    // icon, or an icon with no event, gives null.
    auto shown = [&](const char* cell) -> const void* {
        UI* icon = UI::asUI(page->findUI(cell)->getChildByTag(1));
        if (!icon) return nullptr;
        EventFunData* e = icon->getUIEvent(TEventType_TouchEnded);
        return e ? e->data : nullptr;
    };
    EXPECT_EQ(shown("skill11"), BuffCfg::instance()->getBuffCfgData(11));
    EXPECT_EQ(shown("shill12"), BuffCfg::instance()->getBuffCfgData(12));
    // Buff 0 has no row: the icon goes; the top level shows its own buff again.
    EXPECT_EQ(page->findUI("skill21")->getChildByTag(1), nullptr);
    EXPECT_EQ(page->findUI("skill22")->getChildByTag(1), nullptr);
    // Level 2 names level 3 as its next, which has no row, so the right cell falls back to buff
    // 12, the same as the left.
    msg.guildFormationA = 2;
    buff->updateBuffInfo(&msg);
    EXPECT_EQ(shown("skill11"), BuffCfg::instance()->getBuffCfgData(12));
    EXPECT_EQ(shown("shill12"), BuffCfg::instance()->getBuffCfgData(12));
}

// The whole path is run: the record places the icon, the tap opens the tooltip layout, and name
// and description come from row 11. Row 12 is there for the icon of the next level.
TEST_F(FormationTest, ATapOnABuffIconOpensTheBuffTooltip) {
    writeGroup(R"({"group": "buff", "tables": [{"name": "buff",
        "columns": ["Buff_id", "BUFF_ICON", "BuffName", "Buffdescribe"],
        "rows": [[11, 701, "Banner", "Guild attack rises."], [12, 702, "Flag", "More."]]}]})");
    ASSERT_TRUE(BuffCfg::instance()->init("buff"));
    pk::GS2U_ResponesZFa msg;
    msg.guildFormationA = 1;
    buff->updateBuffInfo(&msg);
    UI* icon = UI::asUI(page->findUI("skill11")->getChildByTag(1));
    ASSERT_NE(icon, nullptr);
    press(icon);
    UI* tips = UIManager::Instance()->findUI("bufftips.ui");
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->findUI("null1")->getText(), "Banner");
    EXPECT_EQ(tips->findUI("null2")->getText(), "Guild attack rises.");
}

}  // namespace
