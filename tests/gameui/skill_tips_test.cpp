// The skill tips' lower parts: the feature rows of the skill tip, the book traits and mount
// lines of the book tip, the upgrade tips; and the hero's skill list from the server.
#include <cmath>

#include "SkillEnv.h"
#include "gameui/PlayerSkillTips.h"

using namespace skilltest;

namespace {

class SkillTipRows : public SkillTest {};

SkillTipsData entry(const char* description, int level, int type) {
    SkillTipsData e;
    e.title = "title";
    e.level = level;
    e.description = description;
    e.type = type;
    e.icon = -1;
    return e;
}

}  // namespace

TEST_F(SkillTipRows, FeatureRowsUnlockWithTheSkillsLevelAndFillTheirValues) {
    makeHero({2002});  // Blow at level 2
    struct Case {
        SkillTipsData e;
        int group, number;
        int level;
        const char* description;
    };
    const Case cases[] = {
        // Unlocked at level 1: add_crit 1500 / 100.
        {entry("crit %.1f", 1, 0), 20, 1, 1, "crit 15.0"},
        // Type 18, the buff of row 2 (mask bit 1 on param1: buff 500): property 9 of -15 shows 15.
        {entry("guard %.0f for %.1f s", 2, 18), 20, 2, 2, "guard 15 for 5.0 s"},
        // Type 24, row 3 (bit 2 on param2: buff 501): property 7 is a percentage, 40 x 0.01.
        {entry("haste %.1f for %.1f s", 2, 24), 20, 3, 2, "haste 0.4 for 2.5 s"},
        // Above the skill's level: locked, with the level it unlocks at.
        {entry("haste %.1f", 5, 24), 20, 3, 0, "T2271 from L5"},
        // A group the hero does not know: locked whatever the level.
        {entry("jab %.1f", 0, 3), 21, 1, 0, "T2255 from L0"},
        // A negative type is not shown; a buff row that no effect marks is not shown either.
        {entry("none", 1, -1), 20, 1, -1, ""},
        {entry("lost %.1f", 1, 17), 20, 1, -2, "lost %.1f"},
        // Types 10 to 14 keep their text.
        {entry("plain", 1, 12), 20, 1, 1, "plain"},
    };
    for (const Case& c : cases) {
        const SkillTipsData row = CPlayerSkillTip::GetSkillTipData(c.e, c.group, c.number);
        EXPECT_EQ(row.level, c.level) << c.e.description;
        if (c.level >= 0 || c.level == -2) {
            EXPECT_EQ(row.description, c.description) << c.e.description;
        }
    }
}

TEST_F(SkillTipRows, AuraOfGroup3801IsDividedByAHundred) {
    makeHero({3801});
    const SkillTipsData row = CPlayerSkillTip::GetSkillTipData(entry("aura %.1f", 1, 26), 3801, 1);
    EXPECT_EQ(row.description, "aura 2.5");
}

TEST_F(SkillTipRows, WithoutAHeroNoFeatureRowIsShown) {
    EXPECT_EQ(CPlayerSkillTip::GetSkillTipData(entry("crit %.1f", 1, 0), 20, 1).level, -2);
    const BuffData* buff = BuffCfg::instance()->getBuffCfgData(501);
    EXPECT_FLOAT_EQ(CPlayerSkillTip::GetBuffData(buff, 7), 0.4f);
    EXPECT_FLOAT_EQ(CPlayerSkillTip::GetBuffData(buff, 8), 0.f);
    EXPECT_FLOAT_EQ(CPlayerSkillTip::GetBuffData(nullptr, 7), 0.f);
}

TEST_F(SkillTipRows, TheTipGreysLockedRowsAndLeavesHiddenOnesEmpty) {
    makeHero({2001});  // level 1: rows at 1 open, 2 and 5 locked
    CSkillPanel::instance();
    CPlayerSkillTip* tip = CPlayerSkillTip::instance();
    tip->ShowTips(true);
    tip->UpdateInfo(SkillCfg::instance()->getSkillCfgData(2001));
    UI* root = tip->getRoot();
    EXPECT_EQ(root->findUI("null5")->getText(), "crit 12.5");
    EXPECT_EQ(root->findUI("null4")->getText(), "Crit");
    EXPECT_EQ(root->findUI("null11")->getChildByTag(1), nullptr);
    EXPECT_EQ(root->findUI("null7")->getText(), "T2265 from L2");
    EXPECT_NE(root->findUI("null12")->getChildByTag(1), nullptr);
    EXPECT_NE(root->findUI("null13")->getChildByTag(1), nullptr);
    EXPECT_FLOAT_EQ(root->findUI("null12")->getScale(), 0.8f);
    // Group 21: the negative first entry stays empty; a table level of 0 stays greyed.
    tip->UpdateInfo(SkillCfg::instance()->getSkillCfgData(2101));
    EXPECT_EQ(root->findUI("null5")->getText(), "");
    EXPECT_EQ(root->findUI("null11")->getChildByTag(1), nullptr);
    EXPECT_NE(root->findUI("null12")->getChildByTag(1), nullptr);
}

TEST_F(SkillTipRows, BookTraitsAreGreenUpToTheHerosLevel) {
    CHero* hero = makeHero({2002});
    CPlayerSkillCheatsTips* tip = CPlayerSkillCheatsTips::instance();
    ASSERT_NE(tip->getRoot(), nullptr);
    tip->ShowSkillTips(nullptr, 2002);
    EXPECT_TRUE(tip->getRoot()->isVisible());
    const char* expect[] = {"<C=0,255,0>one", "<C=0,255,0>two", "<C=255,0,0>three", "<C=255,0,0>four",
                            "<C=255,0,0>five"};
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(tip->getLine(n)->getText(), expect[n - 1]) << n;
    EXPECT_EQ(tip->getRoot()->findUI("null3")->getText(), "<C=0,255,0>T14362");
    // A book the hero does not know is all red; a group without traits empties the lines.
    hero->removeLowerSkill(2002);
    tip->ShowSkillTips(nullptr, 2002);
    EXPECT_EQ(tip->getLine(2)->getText(), "<C=255,0,0>two");
    tip->ShowSkillTips(nullptr, 2101);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(tip->getLine(n)->getText(), "") << n;
    // An id without a row keeps what is shown.
    tip->ShowSkillTips(nullptr, 2002);
    tip->ShowSkillTips(nullptr, 424242);
    EXPECT_EQ(tip->getLine(1)->getText(), "<C=255,0,0>one");
}

// A trait is reached by the level of the hero's learned record of the group, not by the level of
// the row the tip shows.
TEST_F(SkillTipRows, BookTraitsFollowTheLevelOfTheLearnedRecord) {
    CHero* hero = makeHero({2002});
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(2002);
    ASSERT_NE(row, nullptr);
    Skill* own = hero->getHeroSkillByGroupID(row->SkillGroup);
    ASSERT_NE(own, nullptr);
    CPlayerSkillCheatsTips* tip = CPlayerSkillCheatsTips::instance();
    for (int level : {0, 1, 4, 5}) {
        own->level = level;
        tip->ShowSkillTips(nullptr, 2002);
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(tip->getLine(n)->getText().rfind(n <= level ? "<C=0,255,0>" : "<C=255,0,0>", 0), 0u)
                << "record level " << level << ", line " << n;
    }
}

TEST_F(SkillTipRows, MountLinesShowThisAndTheNextLevel) {
    makeHero({});
    CPlayerSkillCheatsTips* tip = CPlayerSkillCheatsTips::instance();
    // Level 1 is below A's level 2: line 4 shows level 2 from its own buff (511).
    tip->ShowSkillTips(nullptr, 8001);
    EXPECT_EQ(tip->getLine(1)->getText(), "now L1 12.5 6 s 3 s");
    EXPECT_EQ(tip->getLine(4)->getText(), "next L2 20.0 8 s 4 s");
    EXPECT_EQ(tip->getLine(2)->getText(), "");
    // At A's level the next level is not shown.
    tip->ShowSkillTips(nullptr, 8002);
    EXPECT_EQ(tip->getLine(1)->getText(), "now L2 20.0 8 s 4 s");
    EXPECT_EQ(tip->getLine(4)->getText(), "");
    // A mount skill has no value lines.
    EXPECT_EQ(tip->getRoot()->findUI("null10")->getText(), "");
}

TEST_F(SkillTipRows, UpgradeTipsAskForTheNextLevelOnlyWithinTheGroup) {
    makeHero({2001});
    connect();
    CPlayerSkillTips* tips = &CPlayerSkillTips::object();
    tips->SetTipsInfo(100.f, 500.f, 2001);
    ASSERT_NE(tips->getRoot(), nullptr);
    EXPECT_EQ(tips->getRoot()->findUI("Label0")->getText(), "500");
    EXPECT_EQ(tips->getRoot()->findUI("Label1")->getText(), "50");
    tips->PlayerSkillTipsBtn(0);
    EXPECT_EQ(tips->getSkillId(), 2002);
    // 2002 is the group's top: the press shows a tip, and the id stays on the group.
    tips->PlayerSkillTipsBtn(0);
    tips->PlayerSkillTipsBtn(0);
    EXPECT_EQ(tips->getSkillId(), 2002);
    EXPECT_TRUE(pending("T1448"));
    EXPECT_EQ(studyRequests(1), (std::vector<int32_t>{2002}));
    tips->PlayerSkillTipsBtn(1);
    EXPECT_FALSE(tips->getRoot()->isVisible());
    tips->UnInit();
}

// The list adds the hero's skills (not the mount skills) and the talisman's one, and marks the
// hero initialised; a skill the table does not know stops it there: the skills before it are
// the hero's, nothing after it is, and the hero is not marked initialised.
TEST_F(SkillTipRows, TheSkillListStopsAtASkillTheTableDoesNotKnow) {
    const struct {
        std::vector<pk::PlayerSkillInitData> skills;
        bool laterSkills;
    } cases[] = {
        {{{2001, 1500, 0}, {8001, 0, 0}, {3001, 0, 0}}, true},
        {{{2001, 1500, 0}, {424242, 0, 0}, {3001, 0, 0}}, false},
    };
    for (const auto& c : cases) {
        CHero* hero = makeHero({});
        hero->setTalismanId(9001);
        pk::PlayerSkillInitInfo msg;
        msg.skills = c.skills;
        pk::OnPlayerSkillInitInfo(&msg);
        EXPECT_TRUE(hero->isHaveSkill(2001));
        EXPECT_FLOAT_EQ(hero->getHeroSkill(2001)->serverCD, 1500.f);
        EXPECT_FALSE(hero->isHaveSkill(8001));  // a mount skill is not the hero's own
        EXPECT_EQ(hero->isHaveSkill(3001), c.laterSkills);
        EXPECT_EQ(hero->isHaveSkill(9001), c.laterSkills);  // the talisman's skill
        EXPECT_EQ(hero->getInit(), c.laterSkills);
    }
}

TEST_F(SkillTipRows, VipRecordReachesTheHero) {
    CHero* hero = makeHero({});
    pk::GS2U_VipInfo msg;
    msg.vipLevel = 3;
    msg.rechargeValue = 2000000000;
    msg.giftFlags = 0;
    pk::OnGS2U_VipInfo(&msg);
    EXPECT_EQ(hero->getVIPLevel(), 3);
    EXPECT_EQ(hero->getVIPInfo()->level, 3);
    EXPECT_EQ(hero->getVIPInfo()->endTime, 2000000000);
}
