// The reward strip: which cells a quest's rewards fill, the arrows, the amounts' short form,
// the cells left for odd entries, and the tooltip flag of a cell tap.
#include "DialogueFixture.h"
#include "UI/UI/UIText.h"
#include "common/ConvoyCfg.h"
#include "common/ItemCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "engine/BMFontConfiguration.h"
#include "support/FontWriter.h"

using namespace dialoguetest;

namespace {

class DialogueRewards : public DialogueTest {
protected:
    static UI* cell(int n) {
        UI* panel = dialog()->getRewardPanel();
        return panel ? panel->findUI("GridBase" + std::to_string(n)) : nullptr;
    }
    static std::vector<int> shownCells() {
        std::vector<int> shown;
        for (int n = 1; n <= CNPCMissionUI::kRewardCells; ++n) {
            if (cell(n) && cell(n)->isVisible()) shown.push_back(n);
        }
        return shown;
    }
    static std::string cellText(int n) {
        UI* pic = cell(n) ? cell(n)->findUI("item") : nullptr;
        return pic ? pic->getText() : std::string("?");
    }
    static bool arrowsShown() {
        UI* left = root()->findUI("arrowleft11");
        UI* right = root()->findUI("arrowright11");
        EXPECT_EQ(left->isVisible(), right->isVisible());
        return left->isVisible();
    }
};

TEST_F(DialogueRewards, CellsFollowTheRewardListAndSkipOddEntries) {
    makeHero(30);
    TaskSpec q = quest(5);
    // item, an empty entry, a kind, a kind with no amount, the big amount, an unknown negative id
    q.rewards = {{700, 3}, {0, 0}, {2, 9999}, {3, 0}, {1, 25000}, {-4, 9}, {4, 10000}};
    load({q});
    dialog()->Load(kNpc);
    ASSERT_NE(dialog()->getRewardPanel(), nullptr);
    EXPECT_EQ(shownCells(), (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(cellText(1), "3 ");
    EXPECT_EQ(cell(1)->getTag(), 700);
    EXPECT_EQ(cellText(3), "9999");
    EXPECT_EQ(cell(3)->getTag(), -1);
    EXPECT_EQ(cellText(5), "2.5w");
    EXPECT_EQ(cellText(7), "1.0w");
    EXPECT_TRUE(arrowsShown());
}

TEST_F(DialogueRewards, CountsEndAtTheCellsRightEdge) {
    // Right alignment needs the box: a count laid out without line breaks shrinks its box to
    // the number and stood at the cell's left end.
    ASSERT_TRUE(testsupport::writeGridGameFont(m_dir.path()));
    eng::FNTConfigRemoveCache();
    makeHero(30);
    TaskSpec q = quest(5);
    q.rewards = {{700, 3}, {2, 9999}, {1, 25000}};
    load({q});
    dialog()->Load(kNpc);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(cell(n) && cell(n)->isVisible());
        UI* pic = cell(n)->findUI("item");
        ASSERT_NE(pic, nullptr);
        UIText* label = pic->getUIText();
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->getLines().size(), 1u);
        const TextLine& line = label->getLines()[0];
        ASSERT_FALSE(line.mNodes.empty());
        const float left = pic->getPositionX() + label->getPositionX() + line.mNodes.front().mPos.x;
        const float width = float(cell(n)->getWidth());
        EXPECT_GT(left, width / 3) << "the count starts in the cell's right part";
        EXPECT_NEAR(left + line.mWidth, width, 4.f);
    }
    eng::FNTConfigRemoveCache();
}

TEST_F(DialogueRewards, SelectingAnotherQuestRedrawsTheStrip) {
    makeHero(30);
    TaskSpec many = quest(5);
    many.rewards = {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {700, 1}};
    TaskSpec few = quest(6);
    few.rewards = {{2, 7}};
    load({many, few});
    dialog()->Load(kNpc);
    EXPECT_EQ(shownCells().size(), 6u);
    EXPECT_TRUE(arrowsShown());
    dialog()->UpdateTaskList(6, false, false);
    EXPECT_EQ(shownCells(), std::vector<int>{1});
    EXPECT_EQ(cellText(1), "7");
    EXPECT_FALSE(arrowsShown());
}

TEST_F(DialogueRewards, ATalkWithNoQuestShowsNoArrows) {
    // The layout lays the arrows out shown; a talk without a quest drew none of the strip and
    // left them beside an empty row.
    makeHero(30);
    load({});
    dialog()->Load(kNpc);
    EXPECT_TRUE(shownCells().empty());
    EXPECT_FALSE(arrowsShown());
}

TEST_F(DialogueRewards, HeroEquipmentShowsTheCampVariantOrOnlyItsItemIcon) {
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "iconPath", "quality"],
        "rows": [[700, "Potion", 1, 12, 2], [701, "Blade", 15, 3, 2], [702, "Camp blade", 15, 9, 3]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    // Camp 1's variant of 701 is 702; camp 0's names an item without a row; camp 2 has none.
    writeGroup(R"({"group": "equipzhuanhuan", "tables": [{"name": "equipzhuanhuan",
        "columns": ["equip1", "equip2", "equip3", "equip4", "equip5", "equip6"],
        "rows": [[799, 702, 0, 0, 0, 701]]}]})");
    ASSERT_TRUE(TackEquipChangeCfg::Instance()->init("equipzhuanhuan"));
    struct Case {
        int camp;
        int tag;
        bool marked;
    };
    const Case cases[] = {
        {1, 702, true},
        {0, -1, false},
        {2, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camp);
        makeHero(30, c.camp);
        TaskSpec armed = quest(7);
        armed.rewards = {{701, 1}, {700, 2}};
        load({armed});
        dialog()->Load(kNpc);
        ASSERT_EQ(shownCells(), (std::vector<int>{1, 2}));
        UI* pic = cell(1)->findUI("item");
        EXPECT_EQ(cell(1)->getTag(), c.tag);
        EXPECT_EQ(pic->findUI("qualityIcon") != nullptr, c.marked);
        EXPECT_EQ(cellText(1), "1 ");
        // Other items keep their own row, icon and mark.
        EXPECT_EQ(cell(2)->getTag(), 700);
        EXPECT_NE(cell(2)->findUI("item")->findUI("qualityIcon"), nullptr);
    }
    writeGroup(R"({"group": "equipzhuanhuan", "tables": [{"name": "equipzhuanhuan",
        "columns": ["equip1", "equip2", "equip3", "equip4", "equip5", "equip6"], "rows": []}]})");
    TackEquipChangeCfg::Instance()->init("equipzhuanhuan");
}

TEST_F(DialogueRewards, ATapOnACellFlipsTheTooltipFlag) {
    makeHero(30);
    TaskSpec q = quest(5);
    q.rewards = {{700, 1}, {2, 5}};
    load({q});
    dialog()->Load(kNpc);
    EXPECT_FALSE(dialog()->getIsShowInfo());
    onBoundsItemCellClick(cell(2), nullptr);  // a reward kind shows nothing and leaves it on
    EXPECT_TRUE(dialog()->getIsShowInfo());
    onBoundsItemCellClick(cell(1), nullptr);
    EXPECT_FALSE(dialog()->getIsShowInfo());
    onBoundsItemCellClick(cell(1), nullptr);
    EXPECT_TRUE(dialog()->getIsShowInfo());
    dialog()->Load(kNpc);  // every opening starts with it off
    EXPECT_FALSE(dialog()->getIsShowInfo());
}

}  // namespace

namespace {

TEST_F(DialogueRewards, AHolidayQuestShowsItsRowsItemAtTextSizeZeroThenBothAmounts) {
    makeHero(30);
    // Without a holiday of the quest flagged in world variant 9 the row of kind 0 counts.
    writeGroup(R"({"group": "guardbonus", "tables": [{"name": "guardbonus",
        "columns": ["level", "item0", "num0", "exp0", "money0"], "rows": [[30, 700, 4, 150, 260]]}]})");
    ConvoyCfg::Instance()->init();
    load({quest(4600)});
    dialog()->Load(kNpc);
    EXPECT_EQ(shownCells(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(cell(1)->getTag(), 700);
    EXPECT_EQ(cellText(1), "4 ");
    UIText* count = cell(1)->findUI("item")->getUIText();
    ASSERT_NE(count, nullptr);
    EXPECT_FLOAT_EQ(count->getTextSize(), 0.f);
    EXPECT_EQ(cellText(2), "150");
    EXPECT_EQ(cellText(3), "260");
}

}  // namespace
