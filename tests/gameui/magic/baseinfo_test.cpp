// The base-info page: the weapon row's texts, the passive-skill slots with the next-level mark,
// the limit item's cell and count label, and the up-limit button that uses or offers the item.
#include <gtest/gtest.h>

#include "MagicEnv.h"
#include "UI/UI/UIText.h"
#include "gameui/BazzarItem.h"

namespace {

using magictest::kLimitItem;

class MagicInfoPage : public magictest::MagicTest {};

TEST_F(MagicInfoPage, ShowsTheRowOfTheKeptLevel) {
    Variant::instance()->setPlayerVariant(32, 12);
    Variant::instance()->setPlayerVariant(33, 300);
    detail(2, 40);
    window->open(-1);
    UI* page = infoPage();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* widget;
        const char* text;
    } cases[] = {{"name", "Flame Orb"},
                 {"level", "2 lv"},
                 {"exp_cost", "40/250"},
                 {"attck_percent", "5%T1102"},
                 {"probability_percent", "2%"},
                 {"magic_exp", "12/300"},
                 {"add_attack", "+ 20"},
                 {"add_defense", "+ 9"},
                 {"add__hp", "+ 90"}};
    for (const Case& c : cases) EXPECT_EQ(text(page, c.widget), c.text) << c.widget;
    EXPECT_EQ(subImage(page, "ArtifactImage", 1), "Origin/ArtifactL2.png");
    EXPECT_EQ(CMagicBaseInfoUI::object().getShownIcon(), 2);
    // The limit item's cell: its tag, icon, quality ring and coloured name.
    UI* cell = page->findUI("cost_item");
    EXPECT_EQ(cell->getTag(), kLimitItem);
    EXPECT_EQ(subImage(page, "cost_item", 1), "Icon/ItemIcon/i4001.png");
    EXPECT_EQ(subImage(page, "cost_item", 2), "UI/LRes/ItemLevel2.png");
    EXPECT_NE(text(page, "cost_item_name").find("Spirit Jade</C>"), std::string::npos);
    // A new level redraws the page.
    detail(3, 7);
    EXPECT_EQ(text(page, "name"), "Blaze Orb");
    EXPECT_EQ(subImage(page, "ArtifactImage", 1), "Origin/ArtifactL3.png");
}

TEST_F(MagicInfoPage, EveryTextTheCodeSetsIsDrawnOnce) {
    // A rich-text widget draws its own text; a sized text set on it adds a second one.
    detail(2, 40);
    window->open(-1);
    CMagicTipsUI::object().open(CMagicCardConfig::instance()->getDataByID(301), false);
    auto drawn = [](UI* w) {
        int n = dynamic_cast<UIText*>(w) && !w->getText().empty() ? 1 : 0;
        for (eng::Node* c : w->getChildren())
            if (dynamic_cast<UIText*>(c) && !UI::asUI(c)->getText().empty()) ++n;
        return n;
    };
    for (const char* name : {"name", "level", "exp_cost", "attck_percent", "probability_percent", "magic_exp",
                             "cost_item_name", "add_attack", "add_defense", "add__hp"})
        EXPECT_EQ(drawn(infoPage()->findUI(name)), 1) << name;
    for (const char* name : {"ItemName", "ItemDesc", "ItemDescEx", "UseLevel"})
        EXPECT_EQ(drawn(tipsRoot()->findUI(name)), 1) << name;
}

TEST_F(MagicInfoPage, PassiveSlotsShowSkillsAndMarkTheFirstEmptyOneWithTheNextSkill) {
    detail(2, 0);
    window->open(-1);
    UI* page = infoPage();
    const std::string expected[8] = {
        "Icon/SkillIcon/s811.png", "Icon/SkillIcon/s812.png", "Icon/SkillIcon/s813.png", "", "", "", "", ""};
    const int tags[8] = {11, 12, 0, 0, 0, 0, 0, 0};
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "PetHead" + std::to_string(n);
        EXPECT_EQ(subImage(page, name, 123321), expected[n - 1]) << name;
        EXPECT_EQ(page->findUI(name)->getTag(), tags[n - 1]) << name;
    }
    // The marked slot opens nothing; a skill opens its tips with the next level's skill.
    tap(page->findUI("PetHead3"));
    EXPECT_FALSE(CMagicTipsUI::object().isOpen());
    tap(page->findUI("PetHead1"));
    EXPECT_EQ(CMagicTipsUI::object().getMode(), CMagicTipsUI::Mode_Skill);
    EXPECT_EQ(text(tipsRoot(), "ItemName"), "Spark");
    EXPECT_EQ(text(tipsRoot(), "ItemDescEx"), "Adds more fire at 3");
    // A level with three skills moves the mark: slot 4 shows the next skill 14.
    detail(3, 0);
    EXPECT_EQ(subImage(page, "PetHead3", 123321), "Icon/SkillIcon/s813.png");
    EXPECT_EQ(page->findUI("PetHead3")->getTag(), 13);
    EXPECT_EQ(subImage(page, "PetHead4", 123321), "Icon/SkillIcon/s814.png");
}

TEST_F(MagicInfoPage, AtTheHighestLevelTheTipsHaveNoNextSkill) {
    detail(11, 0);
    window->open(-1);
    tap(infoPage()->findUI("PetHead1"));
    ASSERT_TRUE(CMagicTipsUI::object().isOpen());
    EXPECT_EQ(text(tipsRoot(), "ItemDescEx"), "");
}

TEST_F(MagicInfoPage, TheCountLabelIsMadeOnceAndFollowsTheBag) {
    detail(2, 0);
    window->open(-1);
    UI* cell = infoPage()->findUI("cost_item");
    auto labels = [cell] {
        int n = 0;
        for (eng::Node* c : cell->getChildren())
            if (c->getTag() == 123) ++n;
        return n;
    };
    ASSERT_EQ(labels(), 1);
    EXPECT_EQ(UI::asUI(cell->getChildByTag(123))->getText(), "0");
    bag(kLimitItem, 6);
    CMagicBaseInfoUI::object().updateUI(0);
    CMagicBaseInfoUI::object().updateUI(0);
    EXPECT_EQ(labels(), 1);
    EXPECT_EQ(UI::asUI(cell->getChildByTag(123))->getText(), "6");
}

TEST_F(MagicInfoPage, UpLimitOffersTheItemWhenNoneIsHeld) {
    connect();
    detail(2, 0);
    window->open(-1);
    tap(infoPage()->findUI("Button11"));
    EXPECT_EQ(CBazzarItem::instance()->getItemId(), kLimitItem);
    EXPECT_EQ(tips(), (std::vector<std::string>{"Need Spirit Jade"}));
    for (const auto& f : frames(0)) EXPECT_NE(f.id, pk::PlayerRequestUseItem::kId);
}

TEST_F(MagicInfoPage, UpLimitUsesExactlyOneHeldItem) {
    connect();
    bag(kLimitItem, 4);
    detail(2, 0);
    window->open(-1);
    tap(infoPage()->findUI("Button11"));
    m_server->waitForFrames(1);
    int uses = 0;
    for (const auto& f : frames(0))
        if (f.id == pk::PlayerRequestUseItem::kId) ++uses;
    EXPECT_EQ(uses, 1);
    EXPECT_TRUE(tips().empty());
}

TEST_F(MagicInfoPage, AnOutsideFormatInThePoolIsFilledSafely) {
    // A pool text with more conversions than arguments, or of the wrong kind, never reads
    // beyond what the code passes.
    useTextPool(1300, [](int n) {
        if (n == 587) return std::string("%s %s %d %n");
        if (n == 247) return std::string("%s%d");
        return magictest::poolText(n);
    });
    connect();
    detail(2, 40);
    window->open(-1);
    EXPECT_EQ(text(infoPage(), "level"), "2%s%d");
    tap(infoPage()->findUI("Button11"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"Spirit Jade   "}));
}

}  // namespace
