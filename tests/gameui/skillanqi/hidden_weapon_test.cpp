// The hidden-weapon page in the skill window: level columns, bonus rows, trait slots and the
// trait lines, the server's trait lists and wash results, and the level-up request.
#include <gtest/gtest.h>

#include "GrowthSkillEnv.h"

namespace {

using growthtest::arm;
using growthtest::GrowthSkillTest;

// Fixture for the page's tests. Server messages go straight into the protocol handlers, so their
// effect can be checked as soon as the helper returns; only the level-up test opens a connection,
// because it reads a sent request.
class HiddenWeapon : public GrowthSkillTest {
protected:
    // Brings up the skill panel before asking for the page, then checks that the page is
    // initialised. That check does not stop a test, so a caller that uses the root should assert
    // that it is not null.
    UI* buildPage() {
        CSkillPanel::instance();
        CSkillAnQi* page = CSkillAnQi::instance();
        EXPECT_TRUE(page->isInit());
        return page->getRoot();
    }
    // The first list fills the trait slots; the second becomes the pending re-roll that
    // getWaskInfo() returns.
    static void traits(std::vector<pk::Arm> current, std::vector<pk::Arm> pending) {
        pk::GS2U_ArmSkillInfo msg;
        msg.skills = std::move(current);
        msg.washedSkills = std::move(pending);
        pk::OnGS2U_ArmSkillInfo(&msg);
    }
    static void washResult(int result, std::vector<pk::Arm> washed) {
        pk::GS2U_ArmWashResult msg;
        msg.result = static_cast<int8_t>(result);
        msg.washedSkills = std::move(washed);
        pk::OnGS2U_ArmWashResult(&msg);
    }
};

TEST_F(HiddenWeapon, LevelColumnsShowTheCurrentAndTheNextLevel) {
    UI* root = buildPage();
    ASSERT_NE(root, nullptr);
    CSkillAnQi::instance()->setAnQiSkill(9501);
    EXPECT_EQ(text(root, "skilllevel1"), "1");
    EXPECT_EQ(text(root, "skilllevel2"), "2");
    // One pair per bonus row, taken from the level table in column order, comat to result: the
    // left value belongs to 9501 and the right one to 9502.
    const char* rows[][2] = {{"100", "200"}, {"11", "12"}, {"21", "22"}, {"31", "32"},
                             {"410", "420"}, {"5", "6"},   {"2", "3"}};
    for (int r = 0; r < 7; ++r) {
        SCOPED_TRACE(r + 1);
        // Widget names join row and column: r = 2 gives null31 and null32, the atk values 21 and
        // 22.
        EXPECT_EQ(text(root, "null" + std::to_string(r + 1) + "1"), rows[r][0]);
        EXPECT_EQ(text(root, "null" + std::to_string(r + 1) + "2"), rows[r][1]);
    }
    // Two open slots: slots 3 and 4 are covered.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(shown(root, "NPCCover" + std::to_string(n)), n > 2) << n;
    // The level-up button is there because 9501 has a following level, 9502.
    EXPECT_TRUE(shown(root, "button1"));
    EXPECT_NE(root->findUI("GridBase")->findUI("icon"), nullptr);
    // The two icons open the tips of their level.
    press(root->findUI("skill2"));
    EXPECT_EQ(CSkillAnQiTips::object().getSkillId(), 9502);
    press(root->findUI("skill1"));
    EXPECT_EQ(CSkillAnQiTips::object().getSkillId(), 9501);
    // The highest level repeats itself in the next column and hides the level-up.
    CSkillAnQi::instance()->setAnQiSkill(9503);
    EXPECT_EQ(text(root, "skilllevel1"), "3");
    // No skill follows 9503 in its group, so both columns draw level 3. Its result value is 4,
    // which opens all four slots and leaves no cover.
    EXPECT_EQ(text(root, "skilllevel2"), "3");
    EXPECT_EQ(text(root, "null12"), "300");
    EXPECT_EQ(text(root, "null72"), "4");
    EXPECT_FALSE(shown(root, "button1"));
    EXPECT_FALSE(shown(root, "GridBase"));
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(shown(root, "NPCCover" + std::to_string(n))) << n;
}

TEST_F(HiddenWeapon, AnUnknownSkillLeavesThePageAsItWas) {
    UI* root = buildPage();
    CSkillAnQi::instance()->setAnQiSkill(9502);
    CSkillAnQi::instance()->setAnQiSkill(4711);
    // The new id is stored even though the table has no such skill, while the drawn columns stay
    // at 9502. The stored id can therefore differ from what the page shows.
    EXPECT_EQ(CSkillAnQi::instance()->getAnQiSkill(), 4711);
    EXPECT_EQ(text(root, "skilllevel1"), "2");
}

// Kind picks the text and quality the colour: arm(2, 3, 1) puts 1 into text 3548, "D%d", and wraps
// D1 in the colour of quality 3. Kind 3 reads the value as a buff id instead and draws that buff's
// description.
TEST_F(HiddenWeapon, TraitLinesFollowKindAndQuality) {
    struct Case {
        pk::Arm a;
        std::string line;
    } cases[] = {
        {arm(1, 5, 7), "<C=230,230,20>T7</C>"},
        {arm(2, 1, 40), "<C=240,240,240>D40</C>"},
        {arm(2, 3, 1), "<C=71,153,255>D1</C>"},
        {arm(1, 6, 2), "<C=230,10,10>T2</C>"},
        {arm(3, 4, 600), "Stuns on hit"},  // a buff, uncoloured
        {arm(1, 9, 3), "T3"},              // a quality without a colour
        {arm(0, 2, 5), "<C=0,250,0></C>"},
        {arm(5, 2, 4711), ""},  // no such buff
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(armLineText(c.a), c.line);
    }
    // A buff the table lacks leaves the slot as it was.
    UIData rec;
    UI* icon = rec.createUI();
    UI* line = rec.createUI();
    // A known text makes any write to the line visible after the failed draw.
    line->setText("before");
    EXPECT_FALSE(drawArmLine(icon, line, arm(5, 2, 4711)));
    EXPECT_EQ(line->getText(), "before");
}

TEST_F(HiddenWeapon, TraitListsFillTheSlotsAndTheTargetCount) {
    UI* root = buildPage();
    ASSERT_NE(root, nullptr);
    CSkillAnQi* page = CSkillAnQi::instance();
    page->setAnQiSkill(9501);
    // Slots 1 and 3 both hold kind-1 traits, with values 1 and 3. The table gives 9501 a base of 1
    // target, so the expected count is 1 + 3 = 4; adding up both traits would give 5.
    traits({arm(1, 2, 1), arm(2, 3, 50), arm(1, 4, 3), arm(3, 5, 600)}, {arm(2, 6, 90)});
    EXPECT_EQ(text(root, "str2"), "<C=71,153,255>D50</C>");
    EXPECT_EQ(text(root, "str4"), "Stuns on hit");
    // The later kind-1 trait counts: 3 more targets.
    EXPECT_EQ(SkillCfg::instance()->getSkillCfgData(9501)->MaxEffectCount, 4);
    EXPECT_EQ(page->getWaskInfo().size(), 1u);
    // A shorter list clears the slots past its end, and no kind-1 trait resets the count.
    traits({arm(2, 1, 5), arm(2, 1, 6)}, {});
    EXPECT_EQ(text(root, "str3"), "");
    EXPECT_EQ(text(root, "str4"), "");
    // Clearing a slot has to remove its icon as well as its line.
    EXPECT_EQ(root->findUI("icon4")->getImageName(), "");
    // The count is kept in the skill table's own record, not in the page, so without the reset the
    // old bonus would stay with 9501.
    EXPECT_EQ(SkillCfg::instance()->getSkillCfgData(9501)->MaxEffectCount, 1);
    EXPECT_TRUE(page->getWaskInfo().empty());
}

TEST_F(HiddenWeapon, WashResultsStoreOnlyOnSuccess) {
    buildPage();
    CSkillAnQi* page = CSkillAnQi::instance();
    // The pending list starts with one trait and every wash result below brings three, so its size
    // alone tells whether a result was stored.
    traits({arm(2, 1, 5)}, {arm(2, 2, 8)});
    // The successful row must stay last: it changes the pending size from 1 to 3, and a failing
    // row after it would no longer find 1. Result 7 has no text of its own and neither shows a tip
    // nor stores.
    struct Case {
        int result;
        const char* tip;
        size_t pending;  // size of the pending re-roll afterwards
    } cases[] = {
        {-1, "T3553", 1},
        {-2, "T3554", 1},
        {7, nullptr, 1},
        {0, "T3552", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Tips pile up across rounds, so they are cleared to leave just those of the current
        // result.
        MessageTips::instance()->unInit();
        washResult(c.result, {arm(1, 3, 1), arm(2, 4, 9), arm(2, 5, 10)});
        EXPECT_EQ(page->getWaskInfo().size(), c.pending);
        if (c.tip)
            EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        else
            EXPECT_TRUE(tips().empty());
    }
    // Checks the content too: the second trait comes from the new list, as the old one had a
    // single entry.
    EXPECT_EQ(page->getWaskInfo()[1].value, 9);
}

// The page is never built here, so the handler has to manage without it. A code other than 0 and
// -1, here -3, shows nothing.
TEST_F(HiddenWeapon, KeepResultOnlyShowsATip) {
    struct Case {
        int result;
        std::vector<std::string> tips;
    } cases[] = {{0, {"T3550"}}, {-1, {"T3551"}}, {-3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        MessageTips::instance()->unInit();
        pk::GS2U_ReplaceArmInfoResult msg;
        msg.result = static_cast<int8_t>(c.result);
        pk::OnGS2U_ReplaceArmInfoResult(&msg);
        EXPECT_EQ(tips(), c.tips);
    }
}

TEST_F(HiddenWeapon, LevelUpAsksForTheNextSkillAndTheTabShowsThePage) {
    connect();
    UI* root = buildPage();
    ASSERT_NE(root, nullptr);
    CSkillAnQi::instance()->setAnQiSkill(9502);
    press(root->findUI("button1"));
    const auto sent = sentOf(pk::U2GS_StudySkill::kId);
    // The count must be fatal on failure, because sent[0] is read next.
    ASSERT_EQ(sent.size(), 1u);
    // The body is a single number, the id of the skill to learn: 9503 follows the current 9502.
    EXPECT_EQ(growthtest::ints(sent[0].body), std::vector<int32_t>{9503});
    CSkillPanel* panel = CSkillPanel::instance();
    panel->SwichPage(SkillPanelPage_AnQi);
    EXPECT_TRUE(root->isVisible());
    panel->SwichPage(SkillPanelPage_Player);
    EXPECT_FALSE(root->isVisible());
    // The help button names its text by its tag.
    ASSERT_NE(root->findUI("help1"), nullptr);
    EXPECT_EQ(root->findUI("help1")->getTag(), 3563);
}

TEST_F(HiddenWeapon, AStudyResultMakesTheSkillCurrent) {
    UI* root = buildPage();
    CSkillAnQi::instance()->setAnQiSkill(9501);
    pk::GS2U_StudySkillResult msg;
    msg.skillId = 9502;
    msg.result = 0;
    // Nothing else touches the page after 9501 was set, so both the stored id and the redrawn
    // level must come from this handler.
    pk::OnGS2U_StudySkillResult(&msg);
    EXPECT_EQ(CSkillAnQi::instance()->getAnQiSkill(), 9502);
    EXPECT_EQ(text(root, "skilllevel1"), "2");
}

TEST_F(HiddenWeapon, BagChangesRecountTheCost) {
    UI* root = buildPage();
    // One unit is in the bag before the skill is set, so a count that missed the later gain would
    // still read 1.
    bag(7102, 1);
    CSkillAnQi::instance()->setAnQiSkill(9501);
    // A gained item redraws the page, shown or not.
    pk::PlayerGetItem got;
    // This id differs from 500 + 7102 = 7602, which bag() gave the first stack, so two stacks have
    // to be added: 1 + 3 = 4. The 5 in "4/5" is the quantity of the next level, 9502, not the 3 of
    // 9501.
    got.info.id = 900;
    got.info.item_data_id = 7102;
    got.info.amount = 3;
    got.info.location = 0;
    got.info.cell = 1;
    pk::OnPlayerGetItem(&got);
    // Fetched after the event, so that the pointer cannot date from before the redraw.
    UI* icon = root->findUI("GridBase")->findUI("icon");
    ASSERT_NE(icon, nullptr);
    bool found = false;
    // The count label is found by its text among the icon's children; the cast passes over nodes
    // that are not widgets.
    for (eng::Node* n : icon->getChildren())
        if (UI* w = dynamic_cast<UI*>(n)) found = found || w->getText().find("4/5") != std::string::npos;
    EXPECT_TRUE(found);
}

}  // namespace

namespace {

using growthtest::arm;
using growthtest::GrowthSkillTest;

class HiddenWeaponTexts : public GrowthSkillTest {};

TEST_F(HiddenWeaponTexts, PoolFormatsCannotReadPastTheirArguments) {
    // Replaces the pool from SetUp. Both changed texts hold more conversions than the single
    // number the code supplies; the other entries keep their usual text.
    useTextPool(3600, [](int n) {
        if (n == 3547) return std::string("%s%s%n %d");
        if (n == 3548) return std::string("%99999d|%x");
        return growthtest::poolText(n);
    });
    // The value fills the first conversion in its own form; the rest draw nothing.
    EXPECT_EQ(armLineText(arm(1, 2, 7)), "<C=0,250,0>7 </C>");
    const std::string wide = armLineText(arm(2, 1, 5));
    // Honouring the width 99999 would pad the line to about 100,000 characters. The limit of 64
    // leaves ample room for the colour tags, and the colour of quality 1 has no digit 5, so the 5
    // found next is the value.
    EXPECT_LT(wide.size(), 64u) << wide;
    EXPECT_NE(wide.find('5'), std::string::npos);
    // A trait value at the top of its range does not wrap the target count.
    CSkillPanel::instance();
    CSkillAnQi* page = CSkillAnQi::instance();
    page->setAnQiSkill(9501);
    pk::GS2U_ArmSkillInfo msg;
    msg.skills = {arm(1, 1, INT32_MAX)};
    pk::OnGS2U_ArmSkillInfo(&msg);
    // The base of 1 plus INT32_MAX does not fit in 32 bits, so the sum has to stop at the maximum.
    EXPECT_EQ(SkillCfg::instance()->getSkillCfgData(9501)->MaxEffectCount, INT32_MAX);
}

}  // namespace
