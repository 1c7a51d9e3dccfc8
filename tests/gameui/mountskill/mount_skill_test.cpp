// The mount skill page: the learned-skill record (also before the mount window exists), the
// four cells with their requirements, the selection with its cost cell and button, and the
// study request.
#include <gtest/gtest.h>

#include "skillanqi/GrowthSkillEnv.h"

namespace {

using growthtest::GrowthSkillTest;
using growthtest::intData;

class MountSkill : public GrowthSkillTest {
protected:
    // The page built inside a fresh mount window.
    UI* buildPage() {
        mountWindow();
        CMountSkill* page = CMountSkill::instance();
        EXPECT_TRUE(page->isInit());
        return page->getRoot();
    }
};

TEST_F(MountSkill, SkillsRecordedBeforeThePageExistsSurviveItsInit) {
    CMountSkill* page = CMountSkill::instance();
    ASSERT_FALSE(page->isInit());  // no mount window yet
    EXPECT_EQ(page->setSkillData(8102), 8102);
    EXPECT_EQ(page->getSkillIDByGroup(8101), 8102);
    UI* root = buildPage();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(page->getSkillIDByGroup(8101), 8102);
    EXPECT_EQ(page->getSkillIDByGroup(8201), 0);
    // The kept level is the group's highest: nothing more to study.
    page->Show(true);
    page->onSelectMountSkill(root->findUI("GridBase1"), intData(8101));
    EXPECT_FALSE(shown(root, "button_31"));
    EXPECT_NE(root->findUI("GridBase1")->findUI("icon"), nullptr);
}

TEST_F(MountSkill, TheLoginListFeedsTheMountAndHiddenWeaponRecords) {
    pk::PlayerSkillInitInfo msg;
    for (int id : {1001, 8301, 9502, 8102}) {
        pk::PlayerSkillInitData d;
        d.skillId = id;
        msg.skills.push_back(d);
    }
    pk::OnPlayerSkillInitInfo(&msg);
    CMountSkill* page = &CMountSkill::object();
    EXPECT_EQ(page->getSkillIDByGroup(8301), 8301);
    EXPECT_EQ(page->getSkillIDByGroup(8101), 8102);
    EXPECT_EQ(CSkillAnQi::object().getAnQiSkill(), 9502);
    // Mount skills are not skills the hero fights with.
    EXPECT_FALSE(hero->isLearnedSkill(8101));
    EXPECT_TRUE(hero->isLearnedSkill(9501));
    // The page built afterwards keeps them.
    buildPage();
    EXPECT_EQ(page->getSkillIDByGroup(8301), 8301);
    EXPECT_EQ(page->getSkillIDByGroup(8101), 8102);
}

TEST_F(MountSkill, AnUnknownSkillIsNotRecorded) {
    CMountSkill* page = CMountSkill::instance();
    EXPECT_EQ(page->setSkillData(4711), 0);
    EXPECT_EQ(page->getSkillIDByGroup(4711), 0);
}

TEST_F(MountSkill, CellsShowTheNoteOrTheUnmetRequirement) {
    // Hero level 40, mount level 30.
    UI* root = buildPage();
    ASSERT_NE(root, nullptr);
    CMountSkill::instance()->Show(true);
    struct Case {
        int cell;
        bool covered;
        const char* label;
    } cases[] = {
        {1, false, "gallop one"},  // no requirement
        {2, false, "trample"},     // hero level 30 met
        {3, true, "need M2"},      // hero 50 and mount 25: only the mount rank is named
        {4, true, "need M4"},      // mount 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(shown(root, "GuideCover1" + std::to_string(c.cell)), c.covered);
        EXPECT_EQ(text(root, "null" + std::to_string(c.cell)), c.label);
        UI* cell = root->findUI("GridBase" + std::to_string(c.cell));
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(cell->findUI("icon"), nullptr);
    }
    // A hero level requirement alone is named by its own text.
    hero->setLevel(20);
    CMountSkill::instance()->updateSkillInfo();
    EXPECT_EQ(text(root, "null2"), "need L30");
    EXPECT_TRUE(shown(root, "GuideCover12"));
}

TEST_F(MountSkill, SelectionShowsTheNextLevelsCostOnlyWhereAStudyIsPossible) {
    bag(7101, 3);
    UI* root = buildPage();
    ASSERT_NE(root, nullptr);
    CMountSkill* page = CMountSkill::instance();
    struct Case {
        const char* what;
        int group;
        int learned;  // 0 none
        bool open;
        const char* cost;  // have/need of the next level, or "" when not drawn
    } cases[] = {
        {"first level", 8101, 0, true, "3/2"},
        {"second level, short of material", 8101, 8101, true, "3/4"},
        {"highest level", 8101, 8102, false, ""},
        {"unmet requirement", 8301, 0, false, "3/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page->unInit();
        page->init();
        if (c.learned) page->setSkillData(c.learned);
        UI* cell = root->findUI("GridBase" + std::to_string(c.group == 8101 ? 1 : 3));
        page->onSelectMountSkill(cell, intData(c.group));
        EXPECT_EQ(page->getSelectGroup(), c.group);
        EXPECT_TRUE(shown(root, "ItemSelect01"));
        EXPECT_EQ(root->findUI("ItemSelect01")->getPosition().x, cell->getPosition().x);
        EXPECT_EQ(shown(root, "button_31"), c.open);
        EXPECT_EQ(shown(root, "GridBase5"), c.open);
        if (*c.cost) {
            UI* icon = root->findUI("GridBase5")->findUI("icon");
            ASSERT_NE(icon, nullptr);
            ASSERT_FALSE(icon->getChildren().empty());
            bool found = false;
            for (eng::Node* n : icon->getChildren())
                if (UI* w = dynamic_cast<UI*>(n))
                    found = found || w->getText().find(c.cost) != std::string::npos;
            EXPECT_TRUE(found) << c.cost;
        }
    }
    // A group the table lacks changes nothing, not even the selection.
    page->selectGroup(4711);
    EXPECT_EQ(page->getSelectGroup(), 8301);
}

TEST_F(MountSkill, StudyRequestsTheNextLevelOfTheSelectedGroup) {
    connect();
    UI* root = buildPage();
    ASSERT_NE(root, nullptr);
    CMountSkill* page = CMountSkill::instance();
    // Nothing selected: a tip and no request.
    press(root->findUI("button_31"));
    EXPECT_EQ(tips(), std::vector<std::string>{"T3331"});
    EXPECT_TRUE(sentOf(pk::U2GS_StudySkill::kId).empty());
    page->onSelectMountSkill(root->findUI("GridBase1"), intData(8101));
    press(root->findUI("button_31"));
    page->setSkillData(8101);
    press(root->findUI("button_31"));
    const auto sent = sentOf(pk::U2GS_StudySkill::kId);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(growthtest::ints(sent[0].body), std::vector<int32_t>{8101});
    EXPECT_EQ(growthtest::ints(sent[1].body), std::vector<int32_t>{8102});
}

TEST_F(MountSkill, AStudyResultRecordsTheMountSkill) {
    UI* root = buildPage();
    ASSERT_NE(root, nullptr);
    pk::GS2U_StudySkillResult msg;
    msg.skillId = 8201;
    msg.result = 0;
    pk::OnGS2U_StudySkillResult(&msg);
    EXPECT_EQ(CMountSkill::object().getSkillIDByGroup(8201), 8201);
    // A failed study records nothing.
    msg.skillId = 8102;
    msg.result = -1;
    pk::OnGS2U_StudySkillResult(&msg);
    EXPECT_EQ(CMountSkill::object().getSkillIDByGroup(8101), 0);
}

}  // namespace

namespace {

class MountSkillTips : public growthtest::GrowthSkillTest {};

TEST_F(MountSkillTips, TheSkillTipsShowAMountSkillLearnedOnceItsGroupIsRecorded) {
    mountWindow();
    CMountSkill* page = CMountSkill::instance();
    ASSERT_TRUE(page->isInit());
    UI* cell = page->getRoot()->findUI("GridBase1");
    page->onSelectMountSkill(cell, growthtest::intData(8101));
    UI* tips = CPlayerSkillCheatsTips::instance()->getRoot();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(text(tips, "null3").rfind("<C=255,0,0>", 0), 0u) << text(tips, "null3");
    page->setSkillData(8101);
    page->onSelectMountSkill(cell, growthtest::intData(8101));
    EXPECT_EQ(text(tips, "null3").rfind("<C=0,255,0>", 0), 0u) << text(tips, "null3");
}

TEST_F(MountSkillTips, LeavingThePageHidesTheTipsItOpened) {
    mountWindow();
    CMountSkill* page = CMountSkill::instance();
    ASSERT_TRUE(page->isInit());
    page->Show(true);
    page->onSelectMountSkill(page->getRoot()->findUI("GridBase1"), growthtest::intData(8101));
    UI* tips = CPlayerSkillCheatsTips::instance()->getRoot();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isVisible());
    page->Show(false);
    EXPECT_FALSE(tips->isVisible());
    EXPECT_FALSE(page->tipsShown());
    // Tips the skill-book page shows are not the mount page's to hide.
    CPlayerSkillCheatsTips::instance()->ShowTips(true);
    page->hideTips();
    EXPECT_TRUE(tips->isVisible());
}

}  // namespace
