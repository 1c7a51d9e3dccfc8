// The companion skill tooltip: where it opens beside the icon, the lines of a learned and a
// not-learned skill, the study button's texts and requests, the client's own refusals, and
// following the learned skill to its next level.
#include "UI/UI/UIText.h"
#include "ZorCardEnv.h"

using namespace zorcardtest;

namespace {

class SkillTipsTest : public ZorCardTest {
protected:
    // An icon at (x, 200) on the screen, 60 pixels wide.
    UI* anchorAt(float x) {
        UI* a = UI::node();
        a->setSize(60, 60);
        a->setPosition(x, 200.f);
        manager().addUI(a, false);
        return a;
    }
    static std::string text(const char* name) {
        UI* w = CPetSkillTips::object().getRoot()->findUI(name);
        return w ? w->getText() : "<none>";
    }
};

TEST_F(SkillTipsTest, OpensOnTheSideWithRoomForIt) {
    CPetSkillTips* tips = CPetSkillTips::instance();
    const float panel = static_cast<float>(tips->getRoot()->findUI("panel_equiptips1")->getWidth());
    struct Case {
        float x, expected;
    } cases[] = {
        {100.f, 160.f},                 // left half: to the right of the icon
        {480.f, 540.f},                 // exactly half the window: still to the right
        {700.f, 700.f - 60.f - panel},  // right half: to the left
    };
    for (const Case& c : cases) {
        tips->Show(anchorAt(c.x), 5001, 1001);
        EXPECT_TRUE(tips->isShow());
        EXPECT_FLOAT_EQ(tips->getRoot()->getPositionX(), c.expected) << c.x;
    }
    // A touch outside its box closes it.
    EXPECT_TRUE(tips->getRoot()->isHideOnTouchOutside());
}

TEST_F(SkillTipsTest, ALearnedSkillWithANextLevel) {
    hero->setmoney(400);
    hero->setmoneyBinded(50);
    CPetSkillTips* tips = CPetSkillTips::instance();
    tips->Show(anchorAt(100.f), 5001, 1001);
    EXPECT_EQ(text("button_31"), "T1451") << "the next level needs an item";
    EXPECT_FALSE(tips->getRoot()->findUI("null16")->isVisible());
    EXPECT_EQ(text("null3"), "<C=0,255,0>T14361");
    EXPECT_EQ(text("null15"), "<C=0,255,0>T1432</C>");
    EXPECT_EQ(text("null2"), "Bite");
    // 1250 hundredths of a percent; 1500 ms are one whole second.
    EXPECT_EQ(text("null10"),
              "\n<C=255,255,255>T1437<C=0,255,0>12.50%</C>\n<C=255,255,255>T1440<C=0,255,0>1s</C>");
    // The next level costs 500 (more than 450), the item line replaces the cost line, and the
    // companion's level 12 is below the next level's 20.
    EXPECT_EQ(text("null20"),
              "\n<C=255,255,255><C=255,255,255>Bone</C>X2 for 500</C>\n<C=255,255,255>T337:<C=255,0,0>20</C>"
              "\n<C=255,255,255>T2689Q1</C>");
}

TEST_F(SkillTipsTest, ASkillNotLearnedYet) {
    hero->setmoney(1000);
    CPetSkillTips* tips = CPetSkillTips::instance();
    tips->Show(anchorAt(100.f), 5001, 2001);
    EXPECT_EQ(text("button_31"), "T59");
    EXPECT_TRUE(tips->getRoot()->findUI("null16")->isVisible());
    EXPECT_EQ(text("null16"), "<C=255,0,0>T23075");
    EXPECT_EQ(text("null3"), "<C=255,0,0>T14361");
    EXPECT_EQ(text("null15"), "<C=0,0,255>T1433</C>");
    EXPECT_EQ(text("null10"), "\n<C=255,255,255>T1441<C=255,0,0>3</C>\n<C=255,255,255>T1442<C=255,0,0>4</C>");
    EXPECT_EQ(text("null20"),
              "\n<C=255,255,255>T195:<C=0,255,0>50</C>\n<C=255,255,255>T337:<C=0,255,0>5</C>"
              "\n<C=255,255,255>T2689Q2</C>");
    // A skill with hits is of the third kind.
    tips->Show(anchorAt(100.f), 5001, 3001);
    EXPECT_EQ(text("null15"), "<C=160,32,240>T1597</C>");
}

TEST_F(SkillTipsTest, WithoutTheCompanionRecordTheLevelAndQualityLinesGo) {
    CPetSkillTips* tips = CPetSkillTips::instance();
    tips->Show(anchorAt(100.f), 777, 2001);
    EXPECT_EQ(text("button_31"), "T59");
    EXPECT_EQ(text("null20"), "\n<C=255,255,255>T195:<C=255,0,0>50</C>");
    // A skill id without a row shows the tooltip and keeps the previous texts.
    tips->Show(anchorAt(100.f), 5001, 4242);
    EXPECT_TRUE(tips->isShow());
    EXPECT_EQ(tips->getSkill(), nullptr);
    EXPECT_EQ(text("null20"), "\n<C=255,255,255>T195:<C=255,0,0>50</C>");
}

TEST_F(SkillTipsTest, StudyRequestsAndRefusals) {
    connect();
    CPetSkillTips* tips = CPetSkillTips::instance();
    struct Case {
        const char* name;
        long long petId;
        int skill;
        long long sentSkill;  // 0: nothing sent
        std::vector<std::string> tips;
    } cases[] = {
        {"learned: the next level", 5001, 1001, 1002, {}},
        {"not learned, slot open at 305", 5001, 2001, 2001, {}},
        {"last level of its group", 5001, 1002, 0, {"T1448"}},
        {"not learned, the companion below the slot", 5001, 3001, 0, {"T2693"}},
        {"no record", 9999, 1001, 0, {}},
    };
    size_t expected = 0;
    for (const Case& c : cases) {
        MessageTips::instance()->unInit();
        // 1002 counts as learned for the last-level case; the Wolf at 105 is below slot 3 (300).
        if (c.skill == 1002) roster({card(5001, 101, 305, 1, {1002})}, 12);
        if (c.skill == 3001) roster({card(5001, 101, 105, 1, {1002})}, 12);
        tips->Show(anchorAt(100.f), c.petId, c.skill);
        if (c.skill == 1002) {
            EXPECT_EQ(text("button_31"), "T1449") << c.name;
        }
        click(tips->getRoot()->findUI("button_31"), TEventType_TouchBegan);
        if (c.sentSkill != 0) ++expected;
        auto learn = sent(pk::PetLearnSkill::kId, expected);
        ASSERT_EQ(learn.size(), expected) << c.name;
        if (c.sentSkill != 0) {
            EXPECT_EQ(field(learn.back().body, 0, 8), c.petId) << c.name;
            EXPECT_EQ(field(learn.back().body, 8, 4), c.sentSkill) << c.name;
        }
        EXPECT_EQ(ZorCardTest::tips(), c.tips) << c.name;
    }
    // The close button answers when the finger goes down too.
    click(tips->getRoot()->findUI("CloseButton1"), TEventType_TouchBegan);
    EXPECT_FALSE(tips->isShow());
}

TEST_F(SkillTipsTest, TheLearningAnswerMovesWithinTheGroupOnly) {
    CPetSkillTips* tips = CPetSkillTips::instance();
    tips->Show(anchorAt(100.f), 5001, 1001);
    tips->UpdateSkillInfo(2001);
    EXPECT_EQ(tips->getSkill()->SkillID, 1001) << "another group changes nothing";
    tips->UpdateSkillInfo(9999);
    EXPECT_EQ(tips->getSkill()->SkillID, 1001);
    roster({card(5001, 101, 305, 1, {1002})}, 30);
    tips->UpdateSkillInfo(1002);
    EXPECT_EQ(tips->getSkill()->SkillID, 1002);
    EXPECT_EQ(text("button_31"), "T1449");
    EXPECT_EQ(text("null3"), "<C=0,255,0>T14362");
}

TEST_F(SkillTipsTest, ALevelUpIconOpensTheTooltipForItsCompanion) {
    UI* icon = anchorAt(100.f);
    icon->setParam64(5001);
    ZORCardLevelData::ZORCardLevelDataSelect(
        icon, const_cast<SkillInfo*>(SkillCfg::instance()->getSkillCfgData(2001)));
    CPetSkillTips* tips = &CPetSkillTips::object();
    EXPECT_TRUE(tips->isShow());
    EXPECT_EQ(tips->getPetId(), 5001);
    EXPECT_EQ(tips->getSkill()->SkillID, 2001);
    tips->Show(false);
    ZORCardLevelData::ZORCardLevelDataSelect(icon, nullptr);
    EXPECT_FALSE(tips->isShow());
}

}  // namespace
