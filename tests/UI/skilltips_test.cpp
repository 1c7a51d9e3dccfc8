// The skill tooltip and the character panel's title tip: built on first use, shown beside the
// anchor with the skill's texts, hidden by their close keys, rebuilt after teardown.
#include <string>

#include "DialogEnv.h"
#include "common/CText.h"
#include "common/SkillCfg.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "gameui/MasterTilTleTip.h"

using namespace uitest;

class SkillTooltip : public DialogTest {
protected:
    // The title tip is reached through a static instance that outlives a single test, so it is
    // released here, ahead of the base teardown. This also runs after tests that never ask for the
    // tip themselves.
    void TearDown() override {
        CMasterTilTleTip::UnInit();
        DialogTest::TearDown();
    }
};

TEST_F(SkillTooltip, ShowsTheSkillBesideTheAnchorAndHidesForNoSkill) {
    // Trigger types 0 and 1 have texts of their own, 374 and 375. Type 2 and the out-of-range -1
    // share 376, so an unknown type still gets a label.
    struct Case {
        int trigger;
        int kindText;
    } cases[] = {{0, 374}, {1, 375}, {2, 376}, {-1, 376}};
    SkillTips* tips = SkillTips::instance();
    ASSERT_TRUE(SkillTips::m_bIsInit);
    UI* root = tips->getRoot();
    ASSERT_EQ(root, manager().findUI("TipsSkill1.ui"));
    ASSERT_NE(tips->getIcon(), nullptr);
    EXPECT_EQ(tips->getIcon()->getParent(), root->findUI("skillimage"));
    EXPECT_FALSE(tips->getIcon()->isVisible());
    EXPECT_TRUE(tips->getIcon()->isIgnoreTouch());
    // The tip stays open between rounds, so each call has to replace the texts of the one before.
    for (const Case& c : cases) {
        SkillInfo skill;
        skill.SkillIcon = 12;
        skill.SkillTriggerType = c.trigger;
        skill.Studylevel = 30;
        skill.CastMoney = 1500;
        skill.Money_Type = -77;  // no such item
        tips->ShowTips(&skill, eng::Point(400, 100));
        EXPECT_TRUE(root->isVisible());
        // Only x follows the anchor: 400 - 165 = 235. The anchor's y of 100 plays no part, as the
        // tip sits at half the window height.
        EXPECT_EQ(root->getPosition(), eng::Point(235, kWinH / 2));
        EXPECT_TRUE(tips->getIcon()->isVisible());
        EXPECT_EQ(tips->getIcon()->getImageName(), skill.getSkillIcon());
        EXPECT_EQ(root->findUI("SkillType")->getText(), CText::GetText(c.kindText)) << c.trigger;
        EXPECT_EQ(root->findUI("NeedLevel")->getText(), CText::GetText(76) + "30");
        EXPECT_EQ(root->findUI("PlayerAttribut11")->getText(), "1500");
        EXPECT_EQ(root->findUI("NeedItem")->getText(), "");
    }
    tips->ShowTips(nullptr, eng::Point());
    EXPECT_FALSE(root->isVisible());

    // The icon asked for the skill's picture by its path (the fixtures have none; a missing
    // picture is reported once under its full path).
    const std::string full = eng::FileUtils::getInstance()->fullPathForFilename("Icon/SkillIcon/s12.pvr.ccz");
    EXPECT_TRUE(eng::errorReported(full));
    // The icon is 68 wide although its picture could not be loaded.
    EXPECT_EQ(tips->getIcon()->getWidth(), 68);
}

TEST_F(SkillTooltip, TheCloseKeyHidesItAndUnInitLoadsItAgain) {
    SkillTips* tips = SkillTips::instance();
    SkillInfo skill;
    tips->ShowTips(&skill, eng::Point(600, 0));
    UI* close = tips->getRoot()->findUI("TipsClose1");
    EXPECT_EQ(close->getUIEffectType(), UIMusicEffect_Close);
    // The click takes effect in the next frame, not inside OnEvent, hence the tip is still visible
    // on the line below.
    close->OnEvent(TEventType_TouchEnded, nullptr);
    EXPECT_TRUE(tips->getRoot()->isVisible());
    frame();
    EXPECT_FALSE(tips->getRoot()->isVisible());

    // With the manager and the layer emptied too, no earlier root is left to be found, so
    // instance() has to load the layout again. The old pointer is replaced before its next use.
    SkillTips::unInit();
    manager().clear();
    layer()->removeAllChildrenWithCleanup(true);
    tips = SkillTips::instance();
    EXPECT_TRUE(SkillTips::m_bIsInit);
    EXPECT_EQ(tips->getRoot(), manager().findUI("TipsSkill1.ui"));
}

TEST_F(SkillTooltip, TitleTipOpensBesideItsBadgeOrCentredAndClosesByItsButton) {
    CMasterTilTleTip* tip = CMasterTilTleTip::instance();
    ASSERT_TRUE(tip->isInit());
    UI* root = manager().findUI("Chehao.ui");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->isVisible());
    UI* badge = widget("badge", 100, 200, 40, 40);
    layer()->addChild(badge);
    // Beside the badge at (100, 200) the tip lands on (275, 60); a null anchor puts it in the
    // middle of the window.
    struct Case {
        UI* anchor;
        eng::Point at;
    } cases[] = {{badge, {100 + 175, 200 - 140}}, {nullptr, {kWinW / 2, kWinH / 2}}};
    for (const Case& c : cases) {
        tip->Show(c.anchor, true, 5);
        EXPECT_TRUE(root->isVisible());
        EXPECT_EQ(root->getPosition(), c.at);
        EXPECT_EQ(tip->getTitleId(), 5);
        root->findUI("CloseButton1")->OnEvent(TEventType_TouchEnded, nullptr);
        frame();
        EXPECT_FALSE(root->isVisible());
    }
    // Title 0 only hides.
    tip->Show(badge, true, 0);
    // The loop left the tip closed, so this proves that title 0 does not open it, even with an
    // anchor given.
    EXPECT_FALSE(root->isVisible());
}
