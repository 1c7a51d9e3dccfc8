// The suit and strengthen bonus tips, the master-title badges with their tip, and the vigour
// purchase of the character panel's equipment page.

#include <gtest/gtest.h>

#include "StrongerFixture.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/ColorCfg.h"
#include "common/ItemFeatureCfg.h"
#include "common/PlayerEquipSuitCfg.h"
#include "common/ShopCfg.h"
#include "common/StaminaCfg.h"
#include "common/TitleCfg.h"
#include "common/Variant.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipSuitAbiUI.h"
#include "gameui/MasterTilTleTip.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "graphics/Animation.h"
#include "protocol/player.h"
#include "support/WorldStep.h"

namespace {

using strongertest::StrongerTest;

// Suit 7: 3 pieces give atk 50; 5 pieces atk 100, def 20; 8 pieces hp 300, atk 200, def 40.
// Suit 9 lacks its 5-piece row.
const char* kSuits = R"({"group": "itemsuit", "tables": [{"name": "itemsuit",
    "columns": ["id", "numberid", "name", "effect", "basemaxhp", "atk", "def", "matk", "mdef",
                "basecriticalvalue", "basephysicres"],
    "rows": [[7, 3, "Wolf3", 0, 0, 50, 0, 0, 0, 0, 0],
             [7, 5, "Wolf5", 0, 0, 100, 20, 0, 0, 0, 0],
             [7, 8, "Wolf Set", 0, 300, 200, 40, 0, 0, 0, 0],
             [9, 3, "Bear3", 0, 0, 10, 0, 0, 0, 0, 0],
             [9, 8, "Bear Set", 0, 0, 30, 0, 0, 0, 0, 0]]}]})";

// Row 5 supplies the 10,20,30 that suitBlock expects around the suit name, so a different colour
// in a tip means another row or a fallback was used.
const char* kColours = R"({"group": "color", "tables": [{"name": "color",
    "columns": ["id", "red", "green", "blue"], "rows": [[5, 10, 20, 30]]}]})";

// Each bonus equals its row's level and hp is ten times that, so an expected number shows which
// row was read. There is no row below 3 or above 4. The strengthen cases use both gaps: level 2
// previews row 3, and level 5 finds nothing.
const char* kLevels = R"({"group": "equiplevel", "tables": [{"name": "equiplevel",
    "columns": ["equipAllLevel", "effectID", "baseMax_HP", "damage", "def", "mDamage", "mDef",
                "baseCritical_Value", "basePhysic_Res", "nextLevel", "effectIDDown"],
    "rows": [[3, 0, 30, 3, 3, 3, 3, 3, 3, 4, 0], [4, 0, 40, 4, 4, 4, 4, 4, 4, 5, 0]]}]})";

// One expected bonus row of a suit block. The label goes to the left column and the value to the
// right, and the active flag picks the same colour for both.
struct Line {
    std::string label;
    int value;
    bool active;
};

// The two columns that a suit block of `lines` makes.
void suitBlock(std::string& left, std::string& right, const std::string& name, const std::string& count,
               const std::vector<Line>& lines) {
    // The count text brings its own colour tags, nested in the white one. The line break sits
    // inside the closing tag, and the comparison is on the raw string, so moving it would fail the
    // test.
    left += "<C=255,255,0><C=10,20,30>" + name + "</C></C><C=255,255,255>" + count + "\n</C>";
    // The right column has no text beside the title, but it needs an empty line there, or each
    // value would stand one row above its label.
    right += "<C=255,255,255>\n</C>";
    for (const Line& l : lines) {
        // Green marks a bonus in force and grey one still to be earned.
        const std::string c = l.active ? "0,255,0" : "192,192,192";
        left += "<C=" + c + ">    " + l.label + "\n</C>";
        // Here the coloured value is wrapped in a second, white tag that also holds the line
        // break. The left column has no such wrapper.
        right += "<C=255,255,255><C=" + c + ">+" + std::to_string(l.value) + "</C>\n</C>";
    }
}

// Fixture for the suit and strengthen tips. The configuration tables, the strengthen records and
// the open tips all live in process-wide objects, so set-up and tear-down both clear the records,
// and tear-down also closes the tips.
class BonusTips : public StrongerTest {
protected:
    void SetUp() override {
        StrongerTest::SetUp();
        // The groups are written before the init calls below, which load the tables by name.
        for (const char* g : {kSuits, kColours, kLevels}) writeGroup(g);
        CPlayerEquipSuitCfg::instance()->init("itemsuit");
        ASSERT_TRUE(ColorCfg::instance()->init("color"));
        EquipLevelCfg::instance()->init("equiplevel");
        EquipStrengthUIZOR::instance()->Uninit();
        testsupport::runWorldStep(WorldPhase::Leave, "FightPointState");  // the records go with the world
    }
    void TearDown() override {
        // Tips hang under the equipment page but are tracked by the panel object, which outlives
        // the test. They are closed before the base class tears down, so that no entry carries
        // over to the next test.
        CPlayerEquipAtrUI::object().ClearAllSuitUIData();
        EquipStrengthUIZOR::instance()->Uninit();
        testsupport::runWorldStep(WorldPhase::Leave, "FightPointState");  // the records go with the world
        StrongerTest::TearDown();
    }
    // Feeds one strengthen record through the same entry point as the server's message. Cases with
    // several slots call this once per slot and rely on the records adding up: {0,4} then {1,6}
    // must give 4, while a replacing call would leave just the 6.
    static void enhance(int type, int level) {
        pk::PlayerEquipEnhanceInfo info{};
        info.equipType = type;
        info.level = level;
        pk::PlayerEquipEnhanceInIt msg;
        msg.enhanceInfos.push_back(info);
        EquipStrengthUIZOR::instance()->InitEnhanceData(&msg);
    }
};

// The highest tier reached supplies the active lines, and a bonus that tier lacks is shown in grey
// with the full set's value. With 3 pieces, atk 50 is active, while hp 300 and def 40 come from
// the 8-piece row. With 5 pieces, atk 100 and def 20 are active and hp stays grey. With 2 pieces
// no tier is reached, so all three lines are grey.
TEST_F(BonusTips, SuitLinesFollowTheWornCount) {
    struct Case {
        int count;
        std::string countText;
        std::vector<Line> lines;
    };
    const std::vector<Case> cases = {
        {3,
         "<C=0,255,0>(3/8)</C>",
         {{"T2408T1508", 300, false}, {"T2406T1509", 50, true}, {"T2407T1510", 40, false}}},
        {2,
         "<C=255,0,0>(2/8)</C>",
         {{"T2408T1508", 300, false}, {"T2406T1509", 200, false}, {"T2407T1510", 40, false}}},
        {5,
         "<C=0,255,0>(5/8)</C>",
         {{"T2408T1508", 300, false}, {"T2406T1509", 100, true}, {"T2407T1510", 20, true}}},
        // Nine pieces read the (missing) nine-piece row: every line shows the full set inactive.
        {9,
         "<C=0,255,0>(8/8)</C>",
         {{"T2408T1508", 300, false}, {"T2406T1509", 200, false}, {"T2407T1510", 40, false}}},
    };
    for (const Case& c : cases) {
        // Two suits go in and one block is expected out, so a listed suit 9 would show up as extra
        // text in both columns.
        std::map<int, EquipSuitInfo> worn;
        worn[7] = EquipSuitInfo{7, c.count, 2};
        worn[9] = EquipSuitInfo{9, 8, 2};  // no 5-piece row: not listed
        std::string left, right, wantLeft, wantRight;
        EquipSuitAbiUI::fillSuit(worn, left, right);
        // The name is the one from the 8-piece row, "Wolf Set", whatever the worn count. "Wolf3"
        // and "Wolf5" must not appear.
        suitBlock(wantLeft, wantRight, "Wolf Set", c.countText, c.lines);
        EXPECT_EQ(left, wantLeft) << c.count;
        EXPECT_EQ(right, wantRight) << c.count;
    }
}

// The level shown is the lowest among the slots that have a record. Slots without one do not pull
// it down to 0, as {0,4} and {1,6} give 4. With no record at all it is 0. At levels 0 and 2 the
// tip previews row 3 in grey; at 4 it shows row 4 as active.
TEST_F(BonusTips, StrengthenLinesUseTheLowestSlot) {
    struct Case {
        std::vector<std::pair<int, int>> records;  // slot type, level
        int shownLevel;
        int rowValue;  // the row's bonus (hp is ten times it)
        bool active;
    };
    const std::vector<Case> cases = {
        {{}, 0, 3, false},
        {{{0, 5}, {3, 2}, {9, 7}}, 2, 3, false},
        {{{0, 4}, {1, 6}}, 4, 4, true},
        // Slot type 10 does not take part.
        {{{0, 4}, {10, 1}}, 4, 4, true},
    };
    // The order matters because whole strings are compared, and it is not numerical: 1921 comes
    // before 1920.
    const int labels[] = {1914, 1915, 1916, 1917, 1918, 1921, 1920};
    for (const Case& c : cases) {
        EquipStrengthUIZOR::instance()->Uninit();
        // Both clearing steps run for each case, since records left from the previous one could
        // lower the minimum.
        testsupport::runWorldStep(WorldPhase::Leave, "FightPointState");  // the records go with the world
        for (auto [type, level] : c.records) enhance(type, level);
        std::string left, right;
        EquipSuitAbiUI::fillStrengthen(left, right);
        // Active strengthen lines are purple, unlike the green of the suit lines.
        const std::string colour = c.active ? "160,32,240" : "192,192,192";
        // The level follows the text with no separator, so text 1932 at level 2 reads "T19322".
        std::string wantLeft = "<C=255,255,0>T1932" + std::to_string(c.shownLevel) + "\n</C>";
        std::string wantRight = "<C=255,255,255>\n</C>";
        for (int i = 0; i < 7; ++i) {
            // At level 2 this gives +30 for the first line and +3 for the other six.
            const int v = i == 0 ? c.rowValue * 10 : c.rowValue;
            // Labels are indented by five spaces here and by four in a suit block, and the values
            // below have no white wrapper, so suitBlock cannot be reused.
            wantLeft += "<C=" + colour + ">     T" + std::to_string(labels[i]) + "\n</C>";
            wantRight += "<C=" + colour + ">+" + std::to_string(v) + "\n</C>";
        }
        EXPECT_EQ(left, wantLeft) << c.shownLevel;
        EXPECT_EQ(right, wantRight) << c.shownLevel;
    }
    // Lowest level 5 has no row: nothing but the title.
    EquipStrengthUIZOR::instance()->Uninit();
    testsupport::runWorldStep(WorldPhase::Leave, "FightPointState");  // the records go with the world
    // A single record makes 5 the minimum. The title that remains is the tip window's own text;
    // both columns stay empty, including the level line.
    enhance(0, 5);
    std::string left, right;
    EquipSuitAbiUI::fillStrengthen(left, right);
    EXPECT_TRUE(left.empty());
    EXPECT_TRUE(right.empty());
}

// Follows two tips through opening, closing and reopening. The panel keeps one tip per kind and
// gives each a placement: 0 is the home position and 2 is one tip height below it.
TEST_F(BonusTips, SecondTipOpensBelowAndTheMapKeepsOnePerKind) {
    UI* page = makeEquipPage({"taozhuang", "qianghua"});
    CPlayerEquipAtrUI* panel = &CPlayerEquipAtrUI::object();
    // The button handler receives the kind as an integer packed into its user-data pointer: 0 for
    // suit, 1 for strengthen. Kind 0 therefore arrives as a null pointer and must not be taken for
    // a missing argument.
    onBtnShowEquipAbi(nullptr, reinterpret_cast<void*>(intptr_t{0}));
    EquipSuitAbiUI* suit = panel->getSuitUI(0);
    ASSERT_NE(suit, nullptr);
    ASSERT_NE(suit->getRoot(), nullptr);
    EXPECT_EQ(suit->getRoot()->getParent(), page);
    EXPECT_TRUE(suit->getRoot()->isVisible());
    // A panel nested one text layer above the window: the page's own texts (the fight points,
    // the bars' values) are drawn before the tip's pictures, so none shows through the tip.
    EXPECT_EQ(suit->getRoot()->getLevel(), 1);
    EXPECT_EQ(suit->getRoot()->GetBaseUI(), suit->getRoot());
    EXPECT_EQ(suit->getRoot()->findUI("null1")->getText(), "T2311");
    ASSERT_NE(suit->getList(), nullptr);
    // Position and height are recorded while the suit tip is alone, as the later placements are
    // measured against them.
    const float home = suit->getRoot()->getPositionY();
    const int height = suit->getRoot()->getHeight();
    EXPECT_EQ(height, suit->getRoot()->findUI("panel_equiptips1")->getHeight());

    // Pressed again: the same tip stays.
    onBtnShowEquipAbi(nullptr, reinterpret_cast<void*>(intptr_t{0}));
    // The pointer is compared, so closing the tip and building a new one would not be accepted in
    // place of keeping it.
    EXPECT_EQ(panel->getSuitUI(0), suit);

    onBtnShowEquipAbi(nullptr, reinterpret_cast<void*>(intptr_t{1}));
    EquipSuitAbiUI* strengthen = panel->getSuitUI(1);
    ASSERT_NE(strengthen, nullptr);
    EXPECT_EQ(strengthen->getPlacement(), 2);
    // A smaller y is lower on the page, so the second tip sits exactly one tip height beneath the
    // first.
    EXPECT_FLOAT_EQ(strengthen->getRoot()->getPositionY(), home - static_cast<float>(height));
    EXPECT_EQ(strengthen->getRoot()->findUI("null1")->getText(), "T2314");
    // The strengthen tip lists the level line and its seven bonuses as two texts.
    EXPECT_EQ(strengthen->getList()->getChildrenCount(), 2);

    // Its close button closes only that kind; reopening the suit tip puts it at its own place.
    press(suit->getRoot()->findUI("CloseButton1"));
    EXPECT_EQ(panel->getSuitUI(0), nullptr);
    // The page's two widgets plus the strengthen tip: closing must take the suit tip's node off
    // the page as well as out of the map. From here the suit tip is fetched from the panel again,
    // not through the old pointer.
    EXPECT_EQ(page->getChildrenCount(), 3);
    onBtnShowEquipAbi(nullptr, reinterpret_cast<void*>(intptr_t{0}));
    ASSERT_NE(panel->getSuitUI(0), nullptr);
    EXPECT_EQ(panel->getSuitUI(0)->getPlacement(), 0);
    EXPECT_FLOAT_EQ(panel->getSuitUI(0)->getRoot()->getPositionY(), home);
    // The strengthen tip stays below while the home place is free and after it is taken again.
    EXPECT_EQ(panel->getSuitUI(1)->getPlacement(), 2);

    panel->ClearAllSuitUIData();
    EXPECT_EQ(panel->getSuitUI(0), nullptr);
    EXPECT_EQ(panel->getSuitUI(1), nullptr);
    // The page's own two widgets are left, so clearing removed the nodes and not just the map
    // entries.
    EXPECT_EQ(page->getChildrenCount(), 2);
}

TEST_F(BonusTips, AnEmptyTipStillPlacesItsTwoTextsAndAnotherKindOpensUnfilled) {
    UI* page = makeEquipPage({"taozhuang", "qianghua"});
    CPlayerEquipAtrUI* panel = &CPlayerEquipAtrUI::object();
    // No strengthen record and no level-3 row to show: only the title, but the list still gets
    // its two (empty) texts.
    EquipStrengthUIZOR::instance()->Uninit();
    testsupport::runWorldStep(WorldPhase::Leave, "FightPointState");
    // Level 5 has no row in kLevels, so both columns come out empty.
    enhance(0, 5);
    onBtnShowEquipAbi(nullptr, reinterpret_cast<void*>(intptr_t{1}));
    EquipSuitAbiUI* strengthen = panel->getSuitUI(1);
    ASSERT_NE(strengthen, nullptr);
    ASSERT_NE(strengthen->getList(), nullptr);
    EXPECT_EQ(strengthen->getRoot()->findUI("null1")->getText(), "T2314");
    // The count is the same as for a filled tip: the texts are added even when their strings are
    // empty.
    ASSERT_EQ(strengthen->getList()->getChildrenCount(), 2);
    for (eng::Node* n : strengthen->getList()->getChildren()) EXPECT_EQ(UI::asUI(n)->getText(), "");
    // A kind that is neither suit nor strengthen opens a tip as its layout stands.
    const std::string layoutTitle = EquipSuitAbiUI().getRoot()->findUI("null1")->getText();
    // The expected title was read from a temporary tip and copied into a string, because that tip
    // is gone once its statement ends. Comparing with it keeps the test independent of the
    // layout's wording.
    onBtnShowEquipAbi(nullptr, reinterpret_cast<void*>(intptr_t{2}));
    EquipSuitAbiUI* other = panel->getSuitUI(2);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getRoot()->getParent(), page);
    EXPECT_TRUE(other->getRoot()->isVisible());
    EXPECT_EQ(other->getRoot()->findUI("null1")->getText(), layoutTitle);
    EXPECT_EQ(other->getList()->getChildrenCount(), 0);
    // This tip takes the home placement although the strengthen tip is still open.
    EXPECT_EQ(other->getPlacement(), 0);
    panel->ClearAllSuitUIData();
    EXPECT_EQ(panel->getSuitUI(2), nullptr);
}

// Title 1 has a flat bonus and a rate, and no number icon. Title 2 has a number icon and a point
// factor. The remaining rows are there to fill the badge slots beyond capacity.
const char* kTitles = R"({"group": "title", "tables": [{"name": "title",
    "columns": ["id", "type", "sequence", "name", "numberIcon", "icon2", "Strength", "atk_rate", "point_factor"],
    "rows": [[1, 1, 1, "Hunter", 0, 31, 10, 150, 0], [2, 1, 2, "Warden", 4, 32, 0, 0, 7],
             [3, 1, 3, "C", 0, 33, 0, 0, 0], [4, 1, 4, "D", 0, 34, 0, 0, 0],
             [5, 1, 5, "E", 0, 35, 0, 0, 0], [6, 1, 6, "F", 0, 36, 0, 0, 0],
             [7, 1, 7, "G", 0, 37, 0, 0, 0]]}]})";

// Fixture for the title badges and their tip. The tip object and its window are shared between
// tests, so the window is removed and the object reset, which keeps a title shown by one test out
// of the next.
class Titles : public StrongerTest {
protected:
    void SetUp() override {
        StrongerTest::SetUp();
        writeGroup(kTitles);
        ASSERT_TRUE(CTitleCfg::instance()->init("title"));
        CMasterTilTleTip::UnInit();
    }
    void TearDown() override {
        UIManager::Instance()->removeUI("Chehao.ui");
        CMasterTilTleTip::UnInit();
        StrongerTest::TearDown();
    }
};

TEST_F(Titles, BadgesFillSlotsOneToFiveInListOrder) {
    std::vector<std::string> names;
    // Six widgets are made, but slot 0 is expected to stay empty, which leaves five places for
    // badges.
    for (int i = 0; i < 6; ++i) names.push_back("chehao" + std::to_string(i));
    makeEquipPage(names);
    CPlayerEquipAtrUI* panel = &CPlayerEquipAtrUI::object();
    // The slots are loaded once the page exists and before the first update, which draws into
    // them.
    panel->LoadMasterTitle();
    m_hero->SetMasterTitle({7, 99, 1, 2, 3, 4, 5, 6});  // 99 has no row
    panel->UpdateMasterTiTle();
    // Title 99 is skipped without using up a slot, so 7, 1, 2, 3 and 4 land in slots 1 to 5.
    // Titles 5 and 6 find no room and are dropped.
    const int want[6] = {0, 7, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i) {
        UI* slot = panel->getTitleSlot(i);
        ASSERT_NE(slot, nullptr);
        // A slot's tag holds the id of its title, with 0 for an empty slot.
        EXPECT_EQ(slot->getTag(), want[i]) << i;
        EXPECT_EQ(slot->getChildrenCount(), want[i] ? 1 : 0) << i;
    }
    // Each badge plays: a numbered title (2) on the effect sheet with its node moved, a plain
    // one (1) at the widget's point.
    for (int i : {2, 3}) {
        // The index is a slot, not a title: slot 2 holds title 1 and slot 3 holds title 2. The
        // offset expected below for slot 3 thus belongs to the title with a number icon.
        auto* badge = dynamic_cast<UIAnimation*>(panel->getTitleSlot(i)->findUI("Animation"));
        ASSERT_NE(badge, nullptr) << i;
        ASSERT_NE(badge->getAnimation(), nullptr) << i;
        EXPECT_EQ(badge->getPosition().x, 0.f) << i;
        EXPECT_EQ(badge->getPosition().y, 35.f) << i;
        const eng::Point node = badge->getAnimation()->getPosition();
        EXPECT_EQ(node.x, i == 3 ? -38.f : 0.f) << i;
        EXPECT_EQ(node.y, i == 3 ? -30.f : 0.f) << i;
    }
    // A redraw with fewer titles leaves no old badge behind.
    m_hero->SetMasterTitle({2});
    panel->UpdateMasterTiTle();
    // Title 2 moves from slot 3 to slot 1, since slots are filled afresh from the start of the
    // list on each update.
    EXPECT_EQ(panel->getTitleSlot(1)->getTag(), 2);
    EXPECT_EQ(panel->getTitleSlot(2)->getTag(), 0);
    EXPECT_EQ(panel->getTitleSlot(2)->getChildrenCount(), 0);

    // An empty slot opens nothing; a badge opens the tip with the title's lines.
    press(panel->getTitleSlot(0), TEventType_TouchBegan);
    // The window may not exist yet or may exist hidden; both count as closed.
    EXPECT_EQ(UIManager::Instance()->findUI("Chehao.ui")
                  ? UIManager::Instance()->findUI("Chehao.ui")->isVisible()
                  : false,
              false);
    m_hero->SetMasterTitle({1});
    panel->UpdateMasterTiTle();
    press(panel->getTitleSlot(1), TEventType_TouchBegan);
    UI* tip = UIManager::Instance()->findUI("Chehao.ui");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(CMasterTilTleTip::instance()->getTitleId(), 1);
    EXPECT_EQ(tip->findUI("null1")->getText(), "Hunter");
    UI* list = tip->findUI("null2");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildrenCount(), 2);

    // The close button, and a show with title 0, hide it.
    press(tip->findUI("CloseButton1"));
    // Closing hides the window without destroying it, so the same pointer serves for the checks
    // that follow.
    EXPECT_FALSE(tip->isVisible());
    CMasterTilTleTip::instance()->Show(panel->getTitleSlot(1), true, 1);
    EXPECT_TRUE(tip->isVisible());
    // Title 0 wins over the true flag, which opened the tip in the call just before.
    CMasterTilTleTip::instance()->Show(panel->getTitleSlot(1), true, 0);
    EXPECT_FALSE(tip->isVisible());
}

// Each bonus becomes a label and value pair, and a zero field gives no line. Rates are stored in
// hundredths of a percent, so 150 reads +1.50%. The value opens a colour tag and does not close
// it.
TEST_F(Titles, BonusLinesSkipZeroesAndFormatRates) {
    using Lines = std::vector<std::pair<std::string, std::string>>;
    const TitleData* hunter = CTitleCfg::instance()->getTitleDataById(1);
    const TitleData* warden = CTitleCfg::instance()->getTitleDataById(2);
    ASSERT_TRUE(hunter && warden);
    EXPECT_EQ(CMasterTilTleTip::bonusLines(*hunter),
              (Lines{{"T1898", "<C=0,255,0>+10"}, {"T1915", "<C=0,255,0>+1.50%"}}));
    // The number icon of 4 is not a bonus and adds no line.
    EXPECT_EQ(CMasterTilTleTip::bonusLines(*warden), (Lines{{"T1923", "<C=0,255,0>+7"}}));
    // Relies on a new TitleData starting with zero bonuses, since any other value would add a
    // line.
    TitleData every;
    every.Speed = 1;
    // Printed as a percentage like the rates, and 5 checks the padding: it must read 0.05%, not
    // 0.5%.
    every.BaseCritical_hurt = 5;
    every.Speed_rate = 12345;
    EXPECT_EQ(CMasterTilTleTip::bonusLines(every), (Lines{{"T1909", "<C=0,255,0>+1"},
                                                          {"T1921", "<C=0,255,0>+0.05%"},
                                                          {"T1922", "<C=0,255,0>+123.45%"}}));
}

// The row number is that of the purchase about to be made, one more than those already bought.
// After 4 purchases there is no row left.
const char* kEnergy = R"({"group": "energybuy", "tables": [{"name": "energybuy",
    "columns": ["number", "vipgold", "energynum"],
    "rows": [[1, 10, 50], [2, 20, 50], [3, 30, 60], [4, 40, 70]]}]})";
// Function type 21 gives the purchases allowed per VIP level: 5 at level 1 and 9 at level 2. The
// row of type 20 is a decoy whose 100 would show if the type were ignored.
const char* kVipFun = R"({"group": "vipFun", "tables": [{"name": "Sheet1",
    "columns": ["funType", "level", "value"], "rows": [[21, 1, 5], [21, 2, 9], [20, 1, 100]]}]})";
// The 200 here is the maximum that appears after the slash in the vigour text and scales the bar.
const char* kLevelControl = R"({"group": "globallvcontrol", "tables": [{"name": "globallvcontrol",
    "columns": ["Level", "Max_pellet"], "rows": [[30, 200]]}]})";

// Fixture for buying vigour. Player variable 43 holds the number of purchases made; it is shared
// between tests, so tear-down sets it back to 0.
class Vigour : public StrongerTest {
protected:
    void SetUp() override {
        StrongerTest::SetUp();
        // Text 1588 is a format taking price, vigour, VIP level and purchases left, in that order.
        // Its line break is a backslash and an n, two characters, and the expected prompts keep
        // them as they are.
        useTextPool(3300, [](int n) {
            return n == 1588 ? std::string("Price %d gold, %d vigour\\nVIP %d: %d left")
                             : "T" + std::to_string(n);
        });
        for (const char* g : {kEnergy, kVipFun, kLevelControl}) writeGroup(g);
        ASSERT_TRUE(CBuyPhyPowerData::instance()->init("energybuy"));
        CVIPFunCfg::instance()->init("vipFun");
        ASSERT_TRUE(CGlobalVControlData::instance()->init("globallvcontrol"));
    }
    void TearDown() override {
        Variant::instance()->setPlayerVariant(43, 0);
        StrongerTest::TearDown();
    }
};

TEST_F(Vigour, PromptCountsThePurchasesLeft) {
    struct Case {
        int bought;
        int vip;
        std::string prompt;
    };
    // With 3 bought, row 4 gives 40 gold and 70 vigour, and VIP 1 allows 5, so 5 - 3 = 2 are left.
    // With 2 bought and no VIP row, 0 - 2 is held at 0.
    const std::vector<Case> cases = {
        {3, 1, "Price 40 gold, 70 vigour\\nVIP 1: 2 left"},
        {3, 99, "Price 40 gold, 70 vigour\\nVIP 1: 2 left"},  // 99 counts as VIP 1
        {0, 2, "Price 10 gold, 50 vigour\\nVIP 2: 9 left"},
        {2, 0, "Price 30 gold, 60 vigour\\nVIP 0: 0 left"},  // no VIP row: never negative
    };
    for (const Case& c : cases) {
        Variant::instance()->setPlayerVariant(43, c.bought);
        m_hero->setVIPLevel(static_cast<signed char>(c.vip));
        EXPECT_EQ(BuyPhyPowerPrompt(nullptr), std::optional<std::string>(c.prompt))
            << c.bought << " " << c.vip;
    }
    // No row for the next purchase: no prompt at all.
    Variant::instance()->setPlayerVariant(43, 4);
    // A missing row gives no value, which differs from an empty prompt: the purchase button shows
    // a tip for the first and opens the box for the second.
    EXPECT_EQ(BuyPhyPowerPrompt(nullptr), std::nullopt);
}

TEST_F(Vigour, APromptThatFormatsToNothingStillOpensTheBox) {
    // Replaces the fixture's text source so that the prompt becomes an empty string. Row 4 exists
    // for 3 purchases, so the prompt still has a value and the box must open.
    useTextPool(3300, [](int n) { return n == 1588 ? std::string() : "T" + std::to_string(n); });
    Variant::instance()->setPlayerVariant(43, 3);
    OnBtnBuyPhyPower(nullptr, nullptr);
    EXPECT_TRUE(tips().empty());
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_NE(MessageBoxUI::getBoxs().front()->GetMSGFun(), nullptr);
}

TEST_F(Vigour, ConfirmSendsTheRequestAndTheChangeIsShown) {
    connect();
    UI* page = makeEquipPage({"Vigour", "S_jl1"});
    // Four purchases leave no row, so the button gives a tip and no box.
    Variant::instance()->setPlayerVariant(43, 4);
    OnBtnBuyPhyPower(nullptr, nullptr);
    EXPECT_EQ(tips(), std::vector<std::string>{"T1593"});
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());

    // With 0 left the box still opens: the server decides.
    Variant::instance()->setPlayerVariant(43, 3);
    OnBtnBuyPhyPower(nullptr, nullptr);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    MessageBoxUI* box = MessageBoxUI::getBoxs().front();
    ASSERT_NE(box->GetMSGFun(), nullptr);
    // The test calls the box's callback directly in place of a button press. Declining sends
    // nothing; confirming sends exactly one request.
    box->GetMSGFun()(enMSG_No, nullptr, nullptr);
    EXPECT_TRUE(frames(0).empty());
    box->GetMSGFun()(enMSG_Yes, nullptr, nullptr);
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1184);
    // The body is a single zero byte. It is built by length because a string made from the literal
    // "\0" would be empty.
    EXPECT_EQ(sent[0].body, std::string(1, '\0'));

    // The server's change: reason 5 tells how much was spent; text and bar follow.
    MessageTips::instance()->unInit();
    // The starting amount matters: the tip shows the difference, 100 - 80 = 20, appended to text
    // 1576 as "T157620". Tips are cleared first so that the earlier one is not counted.
    m_hero->setPhyPower(100);
    // The bar needs a known width: 80 of 200 is 0.4, so the clip must be 40 wide.
    page->findUI("S_jl1")->setSize(100, 10);
    pk::GS2U_PlayerVigourChange change{};
    change.value = 80;
    change.reason = 5;
    pk::OnGS2U_PlayerVigourChange(&change);
    EXPECT_EQ(m_hero->getPhyPower(), 80);
    EXPECT_EQ(page->findUI("Vigour")->getText(), "80/200");
    ASSERT_NE(page->findUI("S_jl1")->getClip(), nullptr);
    EXPECT_FLOAT_EQ(page->findUI("S_jl1")->getClip()->size.width, 40.f);
    EXPECT_EQ(tips(), std::vector<std::string>{"T157620"});
    // A null message must be tolerated; returning without a crash is the whole check.
    pk::OnGS2U_PlayerVigourChange(nullptr);
}

// The VIP record redraws the character panel's stamina line with the hero's stamina.
TEST_F(Vigour, TheVipRecordRedrawsTheStaminaLine) {
    UI* page = makeEquipPage({"Vigour", "S_jl1"});
    // Cleared so that the text checked at the end can come from the redraw alone.
    page->findUI("Vigour")->setText("");
    m_hero->setPhyPower(120);
    pk::GS2U_VipInfo vip{};
    vip.vipLevel = 2;
    pk::OnGS2U_VipInfo(&vip);
    EXPECT_EQ(page->findUI("Vigour")->getText(), "120/200");
}

TEST_F(Vigour, PurchaseResultsShowTheirTexts) {
    struct Case {
        int result;
        int kind;
        std::vector<std::string> tips;
        size_t boxes;
    };
    // The kind selects the wording for results -1 and 0. Result -2 shows a tip and also opens a
    // box, and result 1 shows nothing.
    const std::vector<Case> cases = {
        {-1, 0, {"T1589"}, 0}, {-1, 1, {"T3251"}, 0}, {0, 0, {"T1590"}, 0},
        {0, 1, {"T3252"}, 0},  {-2, 0, {"T1057"}, 1}, {1, 0, {}, 0},
        {-1, 7, {}, 0},        {0, 7, {}, 0},  // another kind: no tip
    };
    for (const Case& c : cases) {
        // Tips and boxes are kept in shared lists, so both are emptied before each case to make
        // the counts its own.
        MessageTips::instance()->unInit();
        MessageBoxUI::deleteAllBox();
        pk::GS2U_AddPhyPowerByMoneyResult r{};
        r.result = static_cast<int8_t>(c.result);
        r.kind = static_cast<int8_t>(c.kind);
        pk::OnGS2U_AddPhyPowerByMoneyResult(&r);
        EXPECT_EQ(tips(), c.tips) << c.result << " " << c.kind;
        EXPECT_EQ(MessageBoxUI::getBoxs().size(), c.boxes) << c.result;
    }
}

}  // namespace
