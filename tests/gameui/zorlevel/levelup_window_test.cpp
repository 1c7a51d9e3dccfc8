// The card level-up window: building, what it shows of the card, the material slot, the
// preview and the requests.
#include <gtest/gtest.h>

#include <filesystem>

#include "LevelUpFixture.h"
#include "UI/UI/UIManager.h"
#include "common/SkillCfg.h"
#include "engine/ResourceThread.h"

namespace zorleveltest {
namespace {

// All buttons share one click handler that chooses the action by the widget's tag, so the tags are
// part of the behaviour. Tag 0 closes the window and tag 4 is the material slot.
TEST_F(LevelUpTest, BuiltHiddenWithItsClickTags) {
    ASSERT_NE(window()->getRoot(), nullptr);
    EXPECT_FALSE(window()->getRoot()->isVisible());
    EXPECT_EQ(widget("GridBase2")->getTag(), 4);
    EXPECT_EQ(widget("CloseButton1")->getTag(), 0);
    EXPECT_NE(widget("button_31")->getTag(), 0)
        << "the action button must not close the window before a refresh";
    EXPECT_TRUE(widget("Z_ksj1")->isIgnoreTouch());
}

// The layout is loaded on first access, and a failure is remembered so that the file is not tried
// again on every frame. Only UnInit clears that memory.
TEST_F(LevelUpTest, MissingLayoutIsRememberedUntilTheStateEnds) {
    window()->UnInit();
    const std::filesystem::path layout = m_dir.file("UI/ZOR_BSSJMain.ui");
    const std::filesystem::path kept = m_dir.file("kept.ui");
    std::filesystem::rename(layout, kept);
    // Asking isLoaded is itself an access that tries to load, so the file has to be moved away
    // before this line.
    EXPECT_FALSE(window()->isLoaded());
    EXPECT_TRUE(window()->isLoadFailed());
    // Back in place, the file is not read again on the next access...
    std::filesystem::rename(kept, layout);
    window()->Update(0.025f);
    EXPECT_FALSE(window()->isLoaded());
    // Showing a window without a layout must be harmless. It must also not trigger a new load,
    // since the failure is still remembered.
    window()->ShowUI(true);
    // ...until the state ends.
    window()->UnInit();
    EXPECT_TRUE(window()->isLoaded());
}

// The card is chosen by its fight location and not by its place in the roster: 502 is taken
// although 501 comes first. With no fighting card the window still opens, but it has no card and
// the request's pet id is 0, so nothing of the earlier card may remain.
TEST_F(LevelUpTest, ShowsTheFightingCardOrStaysEmpty) {
    roster(30, {pet(501, 10, 302, 40, 0), pet(502, 11, 100, 0, PetFightLocation_Fight)});
    window()->ShowUI(true);
    ASSERT_NE(window()->getCard(), nullptr);
    EXPECT_EQ(window()->getCard()->dataId, 11);
    EXPECT_EQ(window()->getRequest().petId, 502);
    window()->ShowUI(false);
    roster(30, {pet(501, 10, 302, 40, 0)});
    window()->ShowUI(true);
    EXPECT_TRUE(window()->getRoot()->isVisible());
    EXPECT_EQ(window()->getCard(), nullptr);
    EXPECT_EQ(window()->getRequest().petId, 0);
}

// The left column comes from the card's row 302 and the right one from row 400, not from 303. The
// clip width follows the experience: 40 of 100 gives 0.4 of the bar's width.
TEST_F(LevelUpTest, CardAttributesStarsAndExperience) {
    show(10, 302, 40);
    EXPECT_EQ(widget("LR1")->getText(), "1002");
    EXPECT_EQ(widget("RX1")->getText(), "12");
    EXPECT_EQ(widget("zhandouli")->getText(), "10020");
    EXPECT_EQ(widget("LR2")->getText(), "2000") << "the next quality's first row";
    EXPECT_TRUE(widget("LR2")->isVisible());
    EXPECT_EQ(stars(), "oo...");
    EXPECT_EQ(widget("null1")->getText(), "40/100");
    EXPECT_EQ(widget("CLnaem2")->getText(), "<C=0,255,0>20</C>");
    ASSERT_NE(widget("shangtiao31")->getClip(), nullptr);
    EXPECT_FLOAT_EQ(widget("shangtiao31")->getClip()->size.width, widget("shangtiao31")->getWidth() * 0.4f);
    EXPECT_EQ(window()->getSlotMode(), CZORCardLevelUpUI::kSlotEmpty);
    EXPECT_EQ(widget("button_31")->getText(), text(2633));
    EXPECT_EQ(widget("button_31")->getTag(), 3);
}

TEST_F(LevelUpTest, RequiredLevelTurnsRedBelowIt) {
    // The row asks for level 20, so 19 is the closest level that must turn red.
    show(10, 302, 40, 19);
    EXPECT_EQ(widget("CLnaem2")->getText(), "<C=255,0,0>20</C>");
}

// The card has no further quality to compare with, so the whole right column goes while the
// current values stay.
TEST_F(LevelUpTest, TopQualityHidesTheNextAttributes) {
    show(11, 100, 0);
    for (const char* name : {"LR2", "WG2", "NG2", "WF2", "NF2", "BJ2", "RX2"})
        EXPECT_FALSE(widget(name)->isVisible()) << name;
    EXPECT_TRUE(widget("LR1")->isVisible());
}

// With nothing left to raise, the bar, button, slot and cost would have no meaning. They are
// hidden together and a message takes their place.
TEST_F(LevelUpTest, CardAtItsShownTopHidesTheNeedArea) {
    show(12, 200, 0);
    for (const char* name : {"null1", "shangtiao31", "button_31", "GridBase2", "CLnum2"})
        EXPECT_FALSE(widget(name)->isVisible()) << name;
    EXPECT_TRUE(widget("null3")->isVisible());
    EXPECT_EQ(widget("null3")->getText(), text(2138));
}

// One kind of material is chosen and never mixed with another. The order is 9, 8, 7, then the
// card's own quality, then upwards from 1. The count is what the current step still needs, cut to
// what the bag holds: one piece of material 9 gives 120 and covers a need of 100, while the fourth
// case takes all 3 pieces of 7012 and leaves 7015 alone.
TEST_F(LevelUpTest, AutomaticMaterialChoice) {
    struct Case {
        const char* what;
        int pet, ambit;
        std::vector<std::pair<int, int>> bag;  // item, count
        // The cost is the price of one piece times the count, and the price depends on the card: 4
        // pieces of 7013 cost 240 for card 10, while 2 pieces of 7011 cost 600 for card 11.
        int item, count, cost;
    };
    const Case cases[] = {
        {"material 9 first", 10, 302, {{7017, 5}, {7013, 5}, {7019, 5}}, 7019, 1, 240},
        {"then 8 and 7", 10, 302, {{7013, 5}, {7017, 5}}, 7017, 2, 280},
        {"then the card's quality", 10, 302, {{7011, 9}, {7013, 9}}, 7013, 4, 240},
        {"then from material 1", 10, 302, {{7015, 9}, {7012, 3}}, 7012, 3, 120},
        {"the bag limits the count", 11, 100, {{7011, 2}}, 7011, 2, 600},
    };
    for (const Case& c : cases) {
        std::vector<pk::ItemInfo> items;
        int cell = 0;
        // The running number serves as the bag cell and, with 100 added, as the item's own id, so
        // no two stacks share either. The comma raises it only after the push.
        for (auto [id, count] : c.bag) items.push_back(info(100 + cell, id, count, cell)), ++cell;
        bag(items);
        show(c.pet, c.ambit, 0);
        window()->AutoModeMaterial();
        EXPECT_EQ(window()->getRequest().itemId, c.item) << c.what;
        EXPECT_EQ(window()->getRequest().itemCount, c.count) << c.what;
        EXPECT_EQ(window()->getSlotMode(), CZORCardLevelUpUI::kSlotMaterial) << c.what;
        // For material the slot shows just the placed count, unlike the owned/needed pair of a
        // break-through offer.
        EXPECT_EQ(widget("CLnum1")->getText(), "<C=0,255,0>" + std::to_string(c.count) + "</C>") << c.what;
        EXPECT_EQ(widget("CLnum2")->getText(), "<C=0,255,0>" + std::to_string(c.cost) + "</C>") << c.what;
        EXPECT_EQ(widget("button_31")->getTag(), 2) << c.what;
        EXPECT_EQ(widget("button_31")->getText(), text(1449)) << c.what;
        EXPECT_FALSE(widget("Z_ksj1")->isVisible()) << c.what;
        // Hiding empties the slot, so the next case starts without the material of this one.
        window()->ShowUI(false);
    }
}

// Three pieces at 300 each cost 900. Both kinds of money together come to only 119, so the cost is
// red. The material is still placed, since the purse does not limit the choice.
TEST_F(LevelUpTest, CostAboveThePurseIsRed) {
    m_hero->setmoney(100);
    m_hero->setmoneyBinded(19);
    bag({info(1, 7011, 9, 0)});
    show(11, 100, 0);
    window()->AutoModeMaterial();
    EXPECT_EQ(widget("CLnum2")->getText(), "<C=255,0,0>900</C>");
}

TEST_F(LevelUpTest, NoMaterialLeavesTheSlotEmptyWithATip) {
    // The bag is not empty: it holds break-through stones, which must not be taken for level-up
    // material.
    bag({info(1, kBreakItem, 9, 0)});
    show(10, 302, 0);
    window()->AutoModeMaterial();
    EXPECT_EQ(window()->getSlotMode(), CZORCardLevelUpUI::kSlotEmpty);
    EXPECT_EQ(window()->getRequest().itemCount, 0);
    EXPECT_EQ(tips(), std::vector<std::string>{text(2642)});
}

// The cap is rounded up, so the last piece may overshoot: four pieces of 120 give only 480, so a
// fifth is allowed. A request below the cap is kept as asked.
TEST_F(LevelUpTest, ManualCountIsCutToTheCardsCap) {
    struct Case {
        int item, asked, placed;
    };
    // Cap 500 experience: material 9 (120) allows 5, material 1 (10) allows 50.
    for (const Case& c : {Case{7019, 9, 5}, Case{7019, 4, 4}, Case{7011, 60, 50}}) {
        // With 99 of each in the bag, the card's cap is the only limit at work.
        bag({info(1, 7019, 99, 0), info(2, 7011, 99, 1)});
        show(10, 300, 0);
        window()->SelectItem(c.item, c.asked);
        EXPECT_EQ(window()->getRequest().itemId, c.item);
        EXPECT_EQ(window()->getRequest().itemCount, c.placed) << c.item << " x " << c.asked;
        window()->ShowUI(false);
    }
}

// In the star string, o is lit, * pulses and a dot is dark. The walk spends the points step by
// step: from 302, 240 points pay for 302 and 303 and leave 40 in step 304, so two stars are added.
// The text does not walk along: it shows current plus added experience against the present step's
// need, and so may exceed it.
TEST_F(LevelUpTest, PreviewPulsesTheStarsTheMaterialWouldAdd) {
    struct Case {
        int ambit, exp, item, count;
        const char* stars;
        const char* text;
    };
    const Case cases[] = {
        {300, 0, 7011, 10, "*....", "100/100"},  // exactly the step's need: the next step
        {300, 1, 7011, 9, ".....", "91/100"},    // one short: no new star
        {302, 0, 7019, 2, "oo**.", "240/100"},   // 240 reaches into the third step from here
        {303, 0, 7019, 5, "ooo**", "600/100"},   // the walk stops at the break-through row
    };
    for (const Case& c : cases) {
        bag({info(1, 7019, 99, 0), info(2, 7011, 99, 1)});
        show(10, c.ambit, c.exp);
        // The cap is the card's whole 500 and does not shrink with progress: at 303 five pieces of
        // 120 are still placed, though two steps of 100 would reach the break-through row.
        window()->SelectItem(c.item, c.count);
        EXPECT_EQ(stars(), c.stars) << c.ambit << " + " << c.count;
        EXPECT_EQ(widget("null1")->getText(), c.text);
        window()->ShowUI(false);
    }
}

TEST_F(LevelUpTest, LevelUpSendsThePlacedMaterial) {
    connect();
    bag({info(1, 7012, 3, 0)});
    show(10, 302, 0);
    window()->AutoModeMaterial();
    // With material placed the button carries tag 2, so the same handler that offers the
    // break-through now sends the level-up.
    CZORCardLevelUpUI::ZORCardLevelUpUIBtnFun(widget("button_31"), nullptr);
    const auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1398);
    EXPECT_EQ(request(sent[0]), (Request{510, 7012, 3}));
}

// The test is connected, so the missing frame means that the empty slot stopped the request.
TEST_F(LevelUpTest, EmptySlotSendsNothing) {
    connect();
    show(10, 302, 0);
    window()->SendToLevelUp();
    EXPECT_TRUE(frames(0).empty());
}

TEST_F(LevelUpTest, SlotTapOpensTheListUnlessItHoldsTheBreakItem) {
    bag({info(1, 7012, 3, 0), info(2, kBreakItem, 3, 1)});
    show(10, 302, 0);
    UI* list = CZORCardLevelFangRuCaiLiaoUI::instance()->getRoot();
    ASSERT_NE(list, nullptr);
    CZORCardLevelUpUI::ZORCardLevelUpUIBtnFun(widget("GridBase2"), nullptr);
    EXPECT_TRUE(list->isVisible());
    // The list is hidden by hand, because otherwise the last check would see it still open from
    // the first tap.
    list->setVisible(false);
    window()->ShowUI(false);
    show(10, 305, 0);
    EXPECT_EQ(window()->getSlotMode(), CZORCardLevelUpUI::kSlotBreak);
    CZORCardLevelUpUI::ZORCardLevelUpUIBtnFun(widget("GridBase2"), nullptr);
    EXPECT_FALSE(list->isVisible());
}

// Each placement must remove the icon before it. Without that, three choices in a row would leave
// three icons stacked in the slot.
TEST_F(LevelUpTest, RedrawsReplaceTheSlotIcon) {
    bag({info(1, 7012, 3, 0), info(2, 7019, 3, 1)});
    show(10, 302, 0);
    window()->SelectItem(7012, 1);
    window()->SelectItem(7019, 1);
    window()->AutoModeMaterial();
    EXPECT_EQ(widget("GridBase2")->getChildrenCount(), 1u);
}

// The roster is rebuilt with another card in front, so a kept position would now give card 777.
// The refresh has to look the card up anew and then draw its new step and experience.
TEST_F(LevelUpTest, RefreshFindsTheCardAgainAfterTheRosterIsRebuilt) {
    show(10, 302, 40);
    roster(30, {pet(777, 11, 100, 0, 0), pet(510, 10, 303, 10, PetFightLocation_Fight)});
    window()->UpdateInfo();
    ASSERT_NE(window()->getCard(), nullptr);
    EXPECT_EQ(window()->getCard()->rank, 303);
    EXPECT_EQ(widget("null1")->getText(), "10/100");
    EXPECT_EQ(stars(), "ooo..");
}

// A known skill has no cover and shows its level. An unknown one has a cover and no text. The mark
// for a possible study depends on the hero's level: it appears at 30 and not at 24. Rows beyond
// the card's two skills are hidden.
TEST_F(LevelUpTest, SkillRowsCoverUnknownSkillsAndMarkAStudyWithinReach) {
    writeGroup(kSkills);
    // The resource thread must be idle before the skill table is read from the files just written.
    eng::ResourceThread::getInstance()->waitCallbackIdle();
    ASSERT_TRUE(SkillCfg::instance()->init("skill", "skill_effect"));
    struct Case {
        int level;
        bool mark;
    };
    for (const Case& c : {Case{30, true}, Case{24, false}}) {
        pk::AssistantPetInfo card = pet(510, 10, 302, 0, PetFightLocation_Fight);
        pk::PetSkill known;
        known.skillId = 5501;
        card.skills.push_back(known);
        roster(c.level, {card});
        window()->ShowUI(true);
        UI* icon = UI::asUI(widget("Skill1")->getChildByTag(20));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(widget("Skill1")->isVisible());
        EXPECT_TRUE(window()->getSkillRow(0).learned);
        EXPECT_EQ(icon->findUI("11"), nullptr) << "no cover on a known skill";
        EXPECT_EQ(icon->findUI("BBBBBB") != nullptr, c.mark) << "level " << c.level;
        EXPECT_EQ(icon->getText(), "<C=0,255,0>1</C>");
        // The icon carries the id of the pet it belongs to, not the skill's id.
        EXPECT_EQ(icon->getParam64(), 510);
        UI* unknown = UI::asUI(widget("Skill2")->getChildByTag(20));
        ASSERT_NE(unknown, nullptr);
        EXPECT_FALSE(window()->getSkillRow(1).learned);
        EXPECT_NE(unknown->findUI("11"), nullptr) << "a cover over an unknown skill";
        EXPECT_EQ(unknown->getText(), "");
        for (const char* name : {"Skill3", "Skill4", "Skill5", "Skill6"})
            EXPECT_FALSE(widget(name)->isVisible()) << name;
        // A redraw keeps one icon and one cover.
        window()->UpdateInfo();
        EXPECT_EQ(widget("Skill2")->getChildrenCount(), 1u);
        // The pointer from before the redraw is used again here, so a redraw must keep the skill's
        // icon widget and not build a second cover on it.
        EXPECT_EQ(unknown->getChildrenCount(), 1u);
        window()->ShowUI(false);
    }
    // The skill table is shared by the whole process, so it is pointed away from this test's
    // skills at the end.
    SkillCfg::instance()->init("no_skill", "no_skill_effect");
}

}  // namespace
}  // namespace zorleveltest
