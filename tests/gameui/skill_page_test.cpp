// The skill window and its player page: the chains and their order, the slots' markers and
// lock, the selection with its costs, the tip's study button and the server's study results.
#include <cmath>

#include "SkillEnv.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "common/LibraryEntry.h"
#include "engine/Director.h"

using namespace skilltest;

namespace {

class SkillPage : public SkillTest {};

std::vector<int> chainIds(const CPlayerSkill::PlayerSkill* chain) {
    std::vector<int> ids;
    for (; chain; chain = chain->next) ids.push_back(chain->slot->GetSkillInfo()->SkillID);
    return ids;
}

const CPlayerSkillSlot* slotOf(const CPlayerSkill::PlayerSkill* chain, int group) {
    for (; chain; chain = chain->next)
        if (chain->slot->GetSkillInfo()->SkillGroup == group) return chain->slot;
    return nullptr;
}

const CPlayerSkillSlot* anySlot(int group) {
    CPlayerSkill* page = CPlayerSkill::instance();
    for (const auto* chain : {page->getComboChain(), page->getActiveChain(), page->getPassiveChain()})
        if (const CPlayerSkillSlot* s = slotOf(chain, group)) return s;
    return nullptr;
}

}  // namespace

TEST_F(SkillPage, ChainsHoldTheCampsSkillsInTheirOrder) {
    makeHero({1002, 2001});
    CPlayerSkill* page = buildPage();
    EXPECT_EQ(chainIds(page->getComboChain()), (std::vector<int>{1002, 1101}));
    // Single-target A1, A2 and area M1, M2, M3 interleave as A1, M1, M2, A2, M3.
    EXPECT_EQ(chainIds(page->getActiveChain()), (std::vector<int>{2001, 3001, 3101, 2101, 3201}));
    EXPECT_EQ(chainIds(page->getPassiveChain()), (std::vector<int>{3801, 4001, 4101}));
    // Slots bind the widgets of their chain and number; arrows lead to the later nodes.
    EXPECT_EQ(page->getActiveChain()->next->slot->GetBtn()->getName(), "skillgrid22");
    EXPECT_EQ(page->getActiveChain()->arrow, nullptr);
    ASSERT_NE(page->getActiveChain()->next->arrow, nullptr);
    EXPECT_EQ(page->getActiveChain()->next->arrow->getName(), "zhudongjiantou2");
    EXPECT_FALSE(page->getActiveChain()->next->arrow->isVisible());  // Sweep is not learned
}

TEST_F(SkillPage, WithoutSkillsOfTheCampNoPageIsBuilt) {
    CHero* hero = makeHero({});
    hero->setCamp(7);
    CSkillPanel::instance();
    EXPECT_FALSE(CPlayerSkill::instance()->isInit());
    EXPECT_EQ(CPlayerSkill::findPage(), nullptr);
    // The hero changes camp: the next access builds the page.
    hero->setCamp(1);
    EXPECT_TRUE(CPlayerSkill::instance()->isInit());
    EXPECT_NE(CPlayerSkill::findPage(), nullptr);
}

TEST_F(SkillPage, SlotsShowTheirMarkersLevelAndLock) {
    makeHero({1002, 2001, 4101});
    buildPage();
    struct Case {
        int group;
        bool learned, tupo, shengji;
        const char* level;
    };
    const Case cases[] = {
        {10, true, true, true, "<C=0,255,0>2"},     // next needs an item, its level is reached
        {20, true, false, true, "<C=0,255,0>1"},    // next level reachable without item
        {41, true, false, false, "<C=0,255,0>1"},   // top level
        {21, false, false, false, "<C=0,255,0>1"},  // not learned
    };
    for (const Case& c : cases) {
        const CPlayerSkillSlot* slot = anySlot(c.group);
        ASSERT_NE(slot, nullptr) << c.group;
        EXPECT_EQ(slot->GetIsLearn(), c.learned) << c.group;
        EXPECT_EQ(slot->isCanTuPo(), c.tupo) << c.group;
        EXPECT_EQ(slot->isCanShengji(), c.shengji) << c.group;
        const int n = slot->GetBtn()->getName().back() - '0';
        const char* kinds[] = {"lianji", "zhudong", "beidong"};
        const int k = slot->GetKind() == SkillKind::Combo ? 0 : slot->GetKind() == SkillKind::Active ? 1 : 2;
        UI* tupo = pageWidget(std::string(kinds[k]) + "tupo_title" + std::to_string(n));
        UI* up = pageWidget(std::string(kinds[k]) + "shengji_title" + std::to_string(n));
        ASSERT_TRUE(tupo && up);
        EXPECT_EQ(tupo->isVisible(), c.tupo) << c.group;
        EXPECT_EQ(up->isVisible(), c.shengji) << c.group;
        UI* level = pageWidget(std::string(k == 2   ? "beidonglevel"
                                           : k == 1 ? "zhudongLevel"
                                                    : "lianjiLevel") +
                               std::to_string(n));
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getText(), c.level) << c.group;
        EXPECT_EQ(level->isVisible(), c.learned) << c.group;
        // A lock only on an unlearned slot's button.
        EXPECT_EQ(slot->GetBtn()->getChildByTag(1) != nullptr, !c.learned) << c.group;
    }
}

TEST_F(SkillPage, RefreshingKeepsOneLockAndALaterLearnedGroupSwitchesRows) {
    CHero* hero = makeHero({1002});
    CPlayerSkill* page = buildPage();
    const CPlayerSkillSlot* jab = anySlot(21);
    ASSERT_NE(jab, nullptr);
    page->UpdateSkill();
    page->UpdateSkill();
    EXPECT_EQ(jab->GetBtn()->getChildrenCount(), 1u);
    hero->addHeroSkill(2101, 0);
    page->UpdateSoloSkill(2101);
    EXPECT_TRUE(jab->GetIsLearn());
    EXPECT_EQ(jab->GetSkillInfo()->SkillID, 2101);
    EXPECT_EQ(jab->GetBtn()->getChildrenCount(), 0u);
    // Its arrow (Jab is the fourth active node) shows with it.
    UI* arrow = pageWidget("zhudongjiantou4");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    // A learned slot keeps its row when the hero raises it.
    hero->addHeroSkill(2002, 0);
    hero->addHeroSkill(2001, 0);
    page->UpdateSoloSkill(2002);
    EXPECT_EQ(anySlot(20)->GetSkillInfo()->SkillID, 2002);
}

TEST_F(SkillPage, SelectingAGroupFramesItsSlotAndShowsTheCosts) {
    makeHero({1002, 2001, 4101});
    CPlayerSkill* page = buildPage();
    CSkillPanel::instance()->ShowSkillPanel(true);
    // Opening frames the first combo slot without selecting it.
    UI* frame = page->getChoice();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FLOAT_EQ(frame->getScale(), 0.8f);
    EXPECT_EQ(page->getSelectedId(), 0);

    page->SelectSkillByGroupId(20);
    EXPECT_EQ(page->getSelectedId(), 2001);
    UI* button = anySlot(20)->GetBtn();
    EXPECT_FLOAT_EQ(frame->getPosition().x,
                    button->getPosition().x + (button->getWidth() - frame->getWidth()) / 2);
    EXPECT_FLOAT_EQ(frame->getScale(), 1.f);
    // Raising Blow costs 500 money (the hero has 100) and 50 experience (it has 80).
    EXPECT_EQ(pageWidget("Need0")->getText(), "<C=0,255,0>2");
    EXPECT_EQ(pageWidget("Need2")->getText(), "<C=255,0,0>500");
    EXPECT_EQ(pageWidget("Need10")->getText(), "<C=0,255,0>50");
    EXPECT_EQ(pageWidget("null6")->getText(), "<C=0,255,0>80");
    EXPECT_EQ(pageWidget("null8")->getText(), "<C=0,255,0>100");
    EXPECT_TRUE(pageWidget("YL1")->isVisible());
    EXPECT_FALSE(pageWidget("Need3")->isVisible());
    EXPECT_TRUE(CPlayerSkillTip::instance()->getRoot()->isVisible());

    // The combo's next level needs two scrolls: the money row gives way to the item.
    page->SelectSkillByGroupId(10);
    EXPECT_EQ(page->getSelectedId(), 1002);
    EXPECT_FLOAT_EQ(frame->getScale(), 0.8f);
    EXPECT_FALSE(pageWidget("YL1")->isVisible());
    EXPECT_FALSE(pageWidget("Need2")->isVisible());
    EXPECT_TRUE(pageWidget("Need3")->isVisible());
    EXPECT_EQ(pageWidget("null1")->getText(), "<C=255,0,0>0/2");

    // At the top level the cost area empties and the frame goes.
    page->SelectSkillByGroupId(41);
    EXPECT_EQ(pageWidget("Need0")->getText(), "");
    EXPECT_FALSE(frame->isVisible());

    // A group of no kind, or none at all, changes nothing.
    page->SelectSkillByGroupId(50);
    page->SelectSkillByGroupId(12345);
    EXPECT_EQ(page->getSelectedId(), 4101);
}

TEST_F(SkillPage, TheTipsStudyButtonAsksForTheRightSkill) {
    makeHero({1002, 2001, 4101});
    CPlayerSkill* page = buildPage();
    connect();
    struct Case {
        int group;
        const char* buttonText;
        int sent;  // 0: nothing goes out
    };
    const Case cases[] = {
        {20, "T1449", 2002},  // learned: the next level
        {10, "T1451", 1003},  // learned, the next level needs an item: a break-through
        {21, "T59", 2101},    // not learned: the skill itself
        {41, "T1449", 0},     // top level: a tip instead
    };
    std::vector<int32_t> expected;
    for (const Case& c : cases) {
        page->SelectSkillByGroupId(c.group);
        UI* study = tipWidget("button_31");
        ASSERT_NE(study, nullptr);
        EXPECT_TRUE(study->isVisible());
        EXPECT_EQ(study->getText(), c.buttonText) << c.group;
        press(study);
        if (c.sent) expected.push_back(c.sent);
    }
    EXPECT_EQ(studyRequests(expected.size()), expected);
    EXPECT_TRUE(pending("T1448"));
    // A companion skill with no companion to learn it sends nothing and says nothing.
    MessageTips::instance()->unInit();
    gSendSkillStudy(5501);
    EXPECT_TRUE(MessageTips::instance()->getPendingTexts().empty());
    // The page's one-key button asks with id 0.
    press(pageWidget("Btn11"));
    expected.push_back(0);
    EXPECT_EQ(studyRequests(expected.size()), expected);
}

TEST_F(SkillPage, TheTipShowsTheSkillsValuesAndKind) {
    makeHero({2001});
    buildPage();
    CPlayerSkillTip* tip = CPlayerSkillTip::instance();
    tip->ShowTips(true);
    tip->UpdateInfo(SkillCfg::instance()->getSkillCfgData(2001));
    // 1999 ms of cool-down is one whole second; each line starts on a new line.
    EXPECT_EQ(tipWidget("null10")->getText(),
              "\n<C=255,255,255>T1440<C=0,255,0>1T1678</C>\n<C=255,255,255>T1441<C=0,255,0>1</C>");
    EXPECT_EQ(tipWidget("null15")->getText(), "<C=0,255,0>T1432</C>");
    EXPECT_FALSE(tipWidget("null16")->isVisible());
    tip->UpdateInfo(SkillCfg::instance()->getSkillCfgData(1101));
    EXPECT_EQ(tipWidget("null15")->getText(), "<C=160,32,240>T1597</C>");
    EXPECT_EQ(tipWidget("null16")->getText(), "<C=255,0,0>T23072");
    EXPECT_TRUE(tipWidget("null16")->isVisible());
    EXPECT_EQ(tipWidget("null3")->getText(), "<C=255,0,0>T14361");
    // A hidden tip is not redrawn.
    tip->ShowTips(false);
    tip->UpdateInfo(SkillCfg::instance()->getSkillCfgData(2001));
    EXPECT_EQ(tipWidget("null15")->getText(), "<C=160,32,240>T1597</C>");
}

TEST_F(SkillPage, ATipOnTheRightHalfLiesLeftOfItsAnchor) {
    makeHero({2001});
    buildPage();
    CPlayerSkillTip* tip = CPlayerSkillTip::instance();
    UI* back = tipWidget("panel_equiptips1");
    ASSERT_NE(back, nullptr);
    UIData record;
    record.width = 60;
    record.height = 60;
    UI* anchor = record.createUI();
    layer()->addChild(anchor);
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(2001);
    anchor->setPosition(700, 300);
    tip->ShowSkillTips(anchor, row);
    EXPECT_FLOAT_EQ(tip->getRoot()->getPosition().x, anchor->getRealPos().x - back->getWidth());
    anchor->setPosition(100, 300);
    tip->ShowSkillTips(anchor, row);
    EXPECT_FLOAT_EQ(tip->getRoot()->getPosition().x, anchor->getRealPos().x + 60);
    // By id the right-half tip also clears the anchor's width.
    anchor->setPosition(700, 300);
    tip->ShowSkillTips(anchor, 2001);
    EXPECT_FLOAT_EQ(tip->getRoot()->getPosition().x, anchor->getRealPos().x - 60 - back->getWidth());
    layer()->removeChild(anchor, true);
}

TEST_F(SkillPage, StudyResultsTeachTheHeroAndTellThePlayer) {
    struct Case {
        int id, result;
        bool learned;      // the hero knows the id afterwards
        bool popup;        // the new-skill popup shows it
        const char* text;  // the floating tip, or null for none
    };
    const Case cases[] = {
        {3001, 0, false, true, "T331"},     // a new group: the popup hands it on later
        {2002, 0, true, false, "T331"},     // a known group: raised at once
        {5001, 0, true, false, nullptr},    // trigger type 8: learned silently
        {99999, 0, false, false, nullptr},  // not in the table
        {2101, -4, true, false, "T335"},    {2101, -3, false, false, "T334"},
        {2101, -11, false, false, nullptr},
    };
    for (const Case& c : cases) {
        registry.onGameStateLeave();
        CActiveSkillUI::UnInit();
        CSkillPanel::UnInit();
        CPlayerSkillTip::UnInit();
        CMainUIOpenCloseHandle::instance()->UnInit();
        MessageTips::instance()->unInit();
        manager().clear();
        CHero* hero = makeHero({2001});
        buildPage();
        pk::GS2U_StudySkillResult msg;
        msg.skillId = c.id;
        msg.result = c.result;
        pk::OnGS2U_StudySkillResult(&msg);
        EXPECT_EQ(hero->isHaveSkill(c.id), c.learned) << c.id << " " << c.result;
        CActiveSkillUI* popup = CActiveSkillUI::instance();
        EXPECT_EQ(popup->isShowing(), c.popup) << c.id;
        if (c.popup) {
            EXPECT_EQ(popup->getRoot()->findUI("null1")->getTag(), c.id);
        }
        const auto& texts = MessageTips::instance()->getPendingTexts();
        if (c.text) {
            EXPECT_TRUE(pending(c.text)) << c.id << " " << c.result;
        } else {
            EXPECT_TRUE(texts.empty()) << c.id << " " << c.result << ": " << texts.front();
        }
        if (c.id == 2002) {
            EXPECT_EQ(anySlot(20)->GetSkillInfo()->SkillID, 2002);
        }
    }
}

// The popup answers the study the player asked for in the tip: the tip closes under it.
TEST_F(SkillPage, TheNewSkillPopupClosesTheTipItsStudyCameFrom) {
    makeHero({2001});
    CPlayerSkill* page = buildPage();
    CSkillPanel::instance()->ShowSkillPanel(true);
    page->SelectSkillByGroupId(30);
    UI* tip = CPlayerSkillTip::instance()->getRoot();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->isVisible());
    pk::GS2U_StudySkillResult msg;
    msg.skillId = 3001;
    msg.result = 0;
    pk::OnGS2U_StudySkillResult(&msg);
    ASSERT_TRUE(CActiveSkillUI::instance()->isShowing());
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(SkillPage, OneKeyResultsTeachEveryListedSkill) {
    CHero* hero = makeHero({});
    buildPage();
    pk::GS2U_OneKeyStudySkillResult msg;
    msg.skillList = {{0, 2001}, {0, 3001}};
    msg.result = -1;
    pk::OnGS2U_OneKeyStudySkillResult(&msg);
    EXPECT_FALSE(hero->isHaveSkill(2001));
    msg.result = 0;
    pk::OnGS2U_OneKeyStudySkillResult(&msg);
    EXPECT_TRUE(hero->isHaveSkill(2001));
    EXPECT_TRUE(hero->isHaveSkill(3001));
    EXPECT_TRUE(anySlot(30)->GetIsLearn());
    EXPECT_TRUE(pending("T2216"));
}

TEST_F(SkillPage, ThePopupHandsAPassiveSkillOnAfterThreeSeconds) {
    CHero* hero = makeHero({1002});
    buildPage();
    CActiveSkillUI* popup = CActiveSkillUI::instance();
    popup->ShowSkillUI(9001);  // class 201: never shown
    EXPECT_FALSE(popup->isShowing());
    popup->ShowSkillUI(4001);
    popup->ShowSkillUI(4101);  // the second replaces the first
    EXPECT_TRUE(popup->getRoot()->isVisible());
    UI* icon = popup->getRoot()->findUI("null1");
    EXPECT_EQ(icon->getTag(), 4101);
    int glows = 0;
    for (eng::Node* child : icon->getChildren())
        if (UI* w = UI::asUI(child); w && w->getName() == "Animtive") ++glows;
    EXPECT_EQ(glows, 1);
    CActiveSkillUI::tick(2.9f);
    EXPECT_FALSE(hero->isHaveSkill(4101));
    CActiveSkillUI::tick(0.2f);
    EXPECT_FALSE(popup->isShowing());
    EXPECT_FALSE(popup->getRoot()->isVisible());
    EXPECT_TRUE(hero->isHaveSkill(4101));
    EXPECT_FALSE(hero->isHaveSkill(4001));
    // The skill window opened on the skill's group.
    EXPECT_TRUE(CPlayerSkill::instance()->IsOpen());
    EXPECT_EQ(CPlayerSkill::instance()->getSelectedId(), 4101);
}

TEST_F(SkillPage, TabsSwitchPagesAndCloseEmptiesTheCosts) {
    makeHero({1002, 2001});
    CPlayerSkill* page = buildPage();
    CSkillPanel* panel = CSkillPanel::instance();
    UI* root = panel->getRoot();
    panel->ShowSkillPanel(true);
    EXPECT_TRUE(page->IsOpen());
    EXPECT_TRUE(root->findUI("Btn0")->isDown());
    press(root->findUI("Btn3"));  // bound on touch began
    EXPECT_FALSE(page->IsOpen());
    EXPECT_TRUE(root->findUI("Btn3")->isDown());
    EXPECT_FALSE(root->findUI("Btn0")->isDown());
    // Opening again goes back to the first page.
    panel->ShowSkillPanel(true);
    EXPECT_TRUE(page->IsOpen());
    page->SelectSkillByGroupId(20);
    EXPECT_EQ(pageWidget("Need2")->getText(), "<C=255,0,0>500");
    press(root->findUI("CloseBtn"));
    EXPECT_EQ(pageWidget("Need2")->getText(), "");
    EXPECT_FALSE(page->getChoice()->isVisible());
}

// A GL re-creation (a later renderer start-up call) draws a shown skill page again in any
// state, here with no game scene at all; a page that is not shown is left as it was.
TEST_F(SkillPage, AGlRecreationRefreshesTheShownPageInAnyState) {
    ASSERT_NE(eng::Director::getInstance()->getOpenGLView(), nullptr);  // a later call
    CHero* hero = makeHero({1002});
    CPlayerSkill* page = buildPage();
    CSkillPanel* panel = CSkillPanel::instance();
    const struct {
        bool shown;
        int learned, group;
        const char* arrow;
    } cases[] = {{false, 2101, 21, "zhudongjiantou4"}, {true, 3001, 30, "zhudongjiantou2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        panel->ShowSkillPanel(c.shown);
        ASSERT_EQ(page->IsOpen(), c.shown);
        const CPlayerSkillSlot* slot = anySlot(c.group);
        ASSERT_NE(slot, nullptr);
        ASSERT_FALSE(slot->GetIsLearn());
        hero->addHeroSkill(c.learned, 0);
        Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(nullptr, nullptr, 800, 480, nullptr);
        EXPECT_EQ(slot->GetIsLearn(), c.shown);
        EXPECT_EQ(pageWidget(c.arrow)->isVisible(), c.shown);
    }
}

TEST_F(SkillPage, ClosingTheWindowClosesTheSkillAndBookTips) {
    makeHero({1002, 2001});
    buildPage();
    CSkillPanel* panel = CSkillPanel::instance();
    panel->ShowSkillPanel(true);
    CPlayerSkillTip* tip = CPlayerSkillTip::instance();
    CPlayerSkillCheatsTips* book = CPlayerSkillCheatsTips::instance();
    ASSERT_NE(tip->getRoot(), nullptr);
    ASSERT_NE(book->getRoot(), nullptr);
    // Both also close on a touch outside their box.
    EXPECT_TRUE(tip->getRoot()->isHideOnTouchOutside());
    EXPECT_TRUE(book->getRoot()->isHideOnTouchOutside());
    tip->ShowTips(true);
    book->ShowTips(true);
    press(panel->getRoot()->findUI("CloseBtn"));
    EXPECT_FALSE(tip->getRoot()->isVisible());
    EXPECT_FALSE(book->getRoot()->isVisible());
}

TEST_F(SkillPage, TheNextSkillToLearnIsTheUnlearnedOneOfTheLowestLevel) {
    makeHero({1002, 2001});
    CPlayerSkill* page = buildPage();
    page->UpdateAnimation();
    // Unlearned: Sweep (level 4) first in the walk, Combo B (2), then Aura (1), Guard (2).
    auto animated = [](const CPlayerSkillSlot* slot) {
        for (eng::Node* child : slot->GetBtn()->getChildren())
            if (dynamic_cast<UIAnimation*>(child)) return true;
        return false;
    };
    EXPECT_TRUE(animated(anySlot(3801)));
    for (int group : {30, 11, 40, 21}) EXPECT_FALSE(animated(anySlot(group))) << group;
    // Learning it takes the animation away with the lock.
    CHero* hero = currentHero();
    hero->addHeroSkill(3801, 0);
    page->UpdateSoloSkill(3801);
    EXPECT_FALSE(animated(anySlot(3801)));
}

TEST_F(SkillPage, SelectingBySkillIdNeedsTheRowTheSlotShows) {
    makeHero({1002});
    CPlayerSkill* page = buildPage();
    page->SelectSkillBySkillId(1002);
    EXPECT_EQ(page->getSelectedId(), 1002);
    UI* frame = page->getChoice();
    UI* button = anySlot(10)->GetBtn();
    // Integer halves for every kind, the combo's scale of 0.8.
    EXPECT_FLOAT_EQ(frame->getPosition().x,
                    button->getPosition().x + (button->getWidth() - frame->getWidth()) / 2);
    EXPECT_FLOAT_EQ(frame->getScale(), 0.8f);
    // Level 1 of the group is not what the slot shows: nothing is selected anew.
    page->SelectSkillBySkillId(1001);
    EXPECT_EQ(page->getSelectedId(), 1002);
    page->SelectSkillBySkillId(424242);
    EXPECT_EQ(page->getSelectedId(), 1002);
}
