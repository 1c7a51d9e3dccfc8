// The magic tips in their two forms: skill tips with the next-level line, card tips with the
// golden form, the card level line and the progress; opening, replacing and closing.
#include <gtest/gtest.h>

#include "MagicEnv.h"

namespace {

using magictest::card;

// The helpers hand out rows of the loaded tables, so they may be called only once SetUp() has run.
class MagicTips : public magictest::MagicTest {
protected:
    static const SkillInfo* skill(int id) { return SkillCfg::instance()->getSkillCfgData(id); }
    static CMagicCardData* cardRow(int id) { return CMagicCardConfig::instance()->getDataByID(id); }
    // Set while the fixture is constructed, before SetUp(); it points to the singleton itself, and
    // the panel's root is asked for later through tipsRoot().
    CMagicTipsUI* tipsUI = &CMagicTipsUI::object();
};

// The line names the kept weapon level plus one: 9 gives "at 10", and a missing record counts as
// level 0 and gives "at 1". From level 10 on the red text T1087 takes its place, even though the
// sample table goes on to level 11.
TEST_F(MagicTips, TheNextLevelLineFollowsTheWeaponLevel) {
    struct Case {
        int level;  // -1: no kept record
        const char* line;
    } cases[] = {{-1, "Adds more fire at 1"},
                 {0, "Adds more fire at 1"},
                 {9, "Adds more fire at 10"},
                 {10, "<C=255,0,0>T1087</C>"},
                 {11, "<C=255,0,0>T1087</C>"}};
    for (const Case& c : cases) {
        // Drops the record of the previous case; without it the case with no record would depend
        // on the order of the list.
        CMagicSystemUI::object().unInit();
        if (c.level >= 0) detail(c.level, 0);
        tipsUI->open(skill(11), skill(12));
        ASSERT_NE(tipsRoot(), nullptr);
        EXPECT_EQ(text(tipsRoot(), "ItemDescEx"), c.line) << c.level;
        EXPECT_EQ(text(tipsRoot(), "ItemName"), "Spark");
        EXPECT_EQ(subImage(tipsRoot(), "HeadUI11", 123321), "Icon/SkillIcon/s811.png");
        EXPECT_TRUE(shown(tipsRoot(), "next_level"));
        EXPECT_EQ(text(tipsRoot(), "next_level"), "T75");
        EXPECT_FALSE(shown(tipsRoot(), "collect_progress"));
        EXPECT_FALSE(shown(tipsRoot(), "UseLevel"));
    }
}

TEST_F(MagicTips, ALearnedGroupAddsItsMarkToTheNote) {
    tipsUI->open(skill(11), nullptr);
    EXPECT_EQ(text(tipsRoot(), "ItemDesc"), "Adds fire");
    EXPECT_EQ(text(tipsRoot(), "ItemDescEx"), "");
    // The hero learns 12 while the tips show 11: the mark T1086 appears because both belong to
    // group 11, not because the ids match.
    m_hero->addHeroSkill(12, 0);
    tipsUI->open(skill(11), nullptr);
    EXPECT_EQ(text(tipsRoot(), "ItemDesc"), "Adds fireT1086");
}

// The kept counts are 2 and 10, one below those sent. Card 301 thus shows a red 2/5, and 302
// reaches its 10 and turns golden although false is passed. Asking for the golden form of 301
// shows a full 5/5 whatever the kept count, and hides the progress. At weapon level 1 the level
// line is red for 301, which needs 3, and green for 302, which needs 1.
TEST_F(MagicTips, CardTipsShowTheNormalOrGoldenForm) {
    detail(1, 0, {card(301, 3), card(302, 11)});
    struct Case {
        int id;
        bool golden;
        const char* name;
        const char* desc;
        const char* level;
        const char* progress;
        bool progressShown;
    } cases[] = {
        {301, false, "Wolf Card", "Bites", "<C=255,0,0>T1083 3</C>", "<C=255,0,0>2/5</C>", true},
        {301, true, "<C=255,140,20>Wolf Card(T1256)</C>", "Bites hard", "<C=255,0,0>T1083 3</C>",
         "<C=0,255,0>5/5</C>", false},
        {302, false, "<C=255,140,20>Owl Card(T1256)</C>", "Sees far", "<C=0,255,0>T1083 1</C>",
         "<C=0,255,0>10/10</C>", true},
    };
    for (const Case& c : cases) {
        tipsUI->open(cardRow(c.id), c.golden);
        EXPECT_EQ(tipsUI->getMode(), CMagicTipsUI::Mode_Card);
        EXPECT_EQ(text(tipsRoot(), "ItemName"), c.name) << c.id << c.golden;
        EXPECT_EQ(text(tipsRoot(), "ItemDesc"), c.desc) << c.id << c.golden;
        EXPECT_EQ(text(tipsRoot(), "ItemDescEx"), c.level) << c.id << c.golden;
        // The text is compared for a hidden widget too: the golden case still writes 5/5 before
        // the widget is hidden from view.
        EXPECT_EQ(text(tipsRoot(), "UseLevel"), c.progress) << c.id << c.golden;
        EXPECT_EQ(shown(tipsRoot(), "UseLevel"), c.progressShown) << c.id << c.golden;
        EXPECT_EQ(shown(tipsRoot(), "collect_progress"), c.progressShown) << c.id << c.golden;
        EXPECT_FALSE(shown(tipsRoot(), "next_level"));
        EXPECT_EQ(subImage(tipsRoot(), "HeadUI11", 123321),
                  "Icon/ItemIcon/i" + std::to_string(c.id + 7000) + ".png");
    }
}

// With no record there is no weapon level to fall short of, so the line is green although the card
// needs level 3. The progress still counts as 0 of 5 and stays red.
TEST_F(MagicTips, WithoutAKeptRecordTheCardLevelLineIsGreen) {
    tipsUI->open(cardRow(301), false);
    EXPECT_EQ(text(tipsRoot(), "ItemDescEx"), "<C=0,255,0>T1083 3</C>");
    EXPECT_EQ(text(tipsRoot(), "UseLevel"), "<C=255,0,0>0/5</C>");
}

// The mode follows the overload that was called even when the row is null, while the texts remain
// those of the last row drawn, so Wolf Card is still shown in skill mode.
TEST_F(MagicTips, ANullRowOpensThePanelAndKeepsItsContent) {
    tipsUI->open(cardRow(301), false);
    tipsUI->close();
    EXPECT_FALSE(tipsUI->isOpen());
    // The type in the cast picks the form: skill tips here, card tips in the second call.
    tipsUI->open(static_cast<const SkillInfo*>(nullptr), nullptr);
    EXPECT_TRUE(tipsUI->isOpen());
    EXPECT_EQ(tipsUI->getMode(), CMagicTipsUI::Mode_Skill);
    EXPECT_EQ(text(tipsRoot(), "ItemName"), "Wolf Card");
    tipsUI->open(static_cast<CMagicCardData*>(nullptr), false);
    EXPECT_EQ(tipsUI->getMode(), CMagicTipsUI::Mode_Card);
    EXPECT_EQ(text(tipsRoot(), "ItemName"), "Wolf Card");
}

// Each button gets an opening of its own, since the first one has already closed the panel when
// the second is tried.
TEST_F(MagicTips, BothCloseButtonsClose) {
    for (const char* name : {"TipsClose1", "close"}) {
        tipsUI->open(skill(11), skill(12));
        // Opening again while open replaces the content.
        tipsUI->open(skill(13), nullptr);
        EXPECT_EQ(text(tipsRoot(), "ItemName"), "Flare");
        tap(tipsRoot()->findUI(name));
        EXPECT_FALSE(tipsUI->isOpen()) << name;
        EXPECT_EQ(tipsUI->getMode(), CMagicTipsUI::Mode_Closed) << name;
    }
}

}  // namespace
