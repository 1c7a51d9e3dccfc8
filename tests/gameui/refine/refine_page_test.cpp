// The refine page: its build, the display of the chosen item, the material counts, the checks
// before a refine request and the request itself, and the result lines.

#include "RefineFixture.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "engine/BMFontConfiguration.h"
#include "gameui/EquipRefineText.h"
#include "gameui/GameMainUI.h"
#include "gameui/ItemTipsUI.h"
#include "support/FontWriter.h"

namespace {

using refinetest::info;
using refinetest::RefineTest;

// Drives a refine page built by the shared fixture: a test fills the bag, writes refine values
// straight into an item, puts the item in the slot, then reads widget texts or collects the tips
// and requests that a press caused. The order matters, because the page draws from the item when
// it is chosen, so values and money have to be set before that call. The page, its window and the
// bag are singletons shared by the tests, so a test that needs untouched widgets tears down the
// page, then the window, and loads both again. The two helpers here number material cells from 1,
// while the page's own getter counts from 0.
class RefinePage : public RefineTest {
protected:
    // The count text of material cell 1 to 4, "" without one.
    std::string countText(int cell) {
        // The count is a child of the icon with tag 20, and the page removes it when there is
        // nothing to count. A missing label therefore reads as "", the same as an empty one.
        UI* icon = m_page->getMaterialCell(cell - 1)->findUI("item");
        auto* label = icon ? dynamic_cast<UI*>(icon->getChildByTag(20)) : nullptr;
        return label ? label->getText() : std::string();
    }
    // The mark is the icon's child with tag 1. It counts only when it is visible and has a name,
    // so a hidden or nameless child reads as "in use".
    bool notUsed(int cell) {
        UI* icon = m_page->getMaterialCell(cell - 1)->findUI("item");
        return icon && icon->getChildByTag(1) && icon->getChildByTag(1)->isVisible() &&
               !dynamic_cast<UI*>(icon->getChildByTag(1))->getName().empty();
    }
};

// Besides finding the widgets, this pins the values that the touch handlers depend on, since a
// handler gets nothing but the widget and its event data.
TEST_F(RefinePage, BuildFindsEveryWidgetAndBindsTheCells) {
    for (int i = 0; i < 4; ++i) {
        UI* cell = m_page->getMaterialCell(i);
        ASSERT_NE(cell, nullptr) << i;
        // The user data holds the item id of the material itself, stored in the pointer's bits:
        // 7011 for the first cell up to 7014 for the fourth. The tooltip test at the end swaps
        // this value to name an unknown item.
        EXPECT_EQ(reinterpret_cast<intptr_t>(cell->getUserData()), 7011 + i);
        EXPECT_NE(cell->findUI("item"), nullptr);
    }
    for (int p = 0; p < 4; ++p) EXPECT_NE(m_page->getListPage(p), nullptr) << p;
    for (int k = 0; k < 10; ++k) {
        UI* cell = m_page->getHeroCell(k);
        ASSERT_NE(cell, nullptr);
        EventFunData* e = cell->getUIEvent(TEventType_TouchBegan);
        ASSERT_TRUE(e && e->fun == &OnPutDownItemForChange);
        // The event data is the cell index plus 2, so the first worn cell passes 2 and the tenth
        // 11. Code that calls the handler directly has to pass the same offset.
        EXPECT_EQ(reinterpret_cast<intptr_t>(e->data), k + 2);
    }
    EXPECT_NE(m_page->getZorCell(4), nullptr);
    EXPECT_NE(m_page->getMountCell(3), nullptr);
    // The bag cells answer a tap with the selection sound.
    for (int n : {1, 40}) {
        // The grid names count from 1, unlike the cell index that the tests put in a grid's tag.
        UI* cell = m_page->getListPage(3)->findUI("GridBase" + std::to_string(n));
        ASSERT_NE(cell, nullptr) << n;
        EXPECT_TRUE(cell->isPlayEffect()) << n;
        EXPECT_EQ(cell->getUIEffectType(), UIMusicEffect_Select) << n;
    }
    EXPECT_NE(m_page->getHeroShow(), nullptr);
    EXPECT_EQ(m_page->getCellUI()->getText(), "T1577");
    EXPECT_EQ(widget("button_32")->getTag(), 1);
    EXPECT_EQ(widget("help1")->getTag(), 1892);
    // Loading leaves the page hidden; it appears only with IsShowEquipChangeMainUI(true).
    EXPECT_FALSE(m_page->getMainUI()->isVisible());
    // A second load into the same window builds nothing more.
    UI* root = EquipmentMainUI::instance()->getEquipMainUI();
    // Taken before the second load. An equal child count and an unchanged main widget together
    // show that load() neither added a copy nor replaced the first one.
    const auto children = root->getChildrenCount();
    UI* main = m_page->getMainUI();
    EXPECT_TRUE(m_page->load());
    EXPECT_EQ(root->getChildrenCount(), children);
    EXPECT_EQ(m_page->getMainUI(), main);
}

// The main screen's UnLoad leaves the refine page alone: it stays loaded with its widgets.
TEST_F(RefinePage, TheMainScreensUnloadKeepsTheRefinePage) {
    ASSERT_TRUE(m_page->isLoaded());
    CGameMainUI::object().UnLoad();
    EXPECT_TRUE(m_page->isLoaded());
    EXPECT_NE(m_page->getCellUI(), nullptr);
}

TEST_F(RefinePage, UnlockMarkersHideByLevelOrVip) {
    struct Case {
        int level, vip;
        bool v3, v8;
    };
    // The first marker goes at level 60 or VIP 3: 59 with VIP 2 still shows it. The second stays
    // at level 60 and at VIP 9, and goes at VIP 10 or at level 80. Either condition is enough
    // alone, as {80, 0} and {10, 10} show.
    const Case cases[] = {{60, 0, false, true}, {59, 2, true, true},    {10, 3, false, true},
                          {10, 9, false, true}, {10, 10, false, false}, {80, 0, false, false}};
    for (const Case& c : cases) {
        // The page goes down before the window that holds its widgets, and comes back after it.
        // Rebuilding for each case keeps a marker hidden by one case from passing for the result
        // of the next.
        m_page->Uninit();
        EquipmentMainUI::instance()->UnInit();
        EquipmentMainUI::instance()->Load();
        ASSERT_TRUE(m_page->load());
        m_hero->setLevel(c.level);
        m_hero->getVIPInfo()->level = c.vip;
        m_page->IsShowEquipChangeMainUI(true);
        EXPECT_TRUE(m_page->getMainUI()->isVisible());
        EXPECT_EQ(widget("weijihuov3")->isVisible(), c.v3) << c.level << "/" << c.vip;
        EXPECT_EQ(widget("weijihuov8")->isVisible(), c.v8) << c.level << "/" << c.vip;
    }
}

TEST_F(RefinePage, DisplayShowsStagePercentCostAndAttributeColumns) {
    bag({info(11, 2101, 1, 0)});
    struct Case {
        std::array<int, 6> values;
        const char* stage;
        const char* percent;
        const char* money;
    };
    // The ranges of item 2101 add up to 100 points, so the sum of the values is the percentage.
    // 20+20+20+14 gives 74 and one point more gives 75, where the stage text changes. At 100 there
    // is no further step to pay for, so the cost is empty rather than 0.
    const Case cases[] = {{{20, 20, 20, 14, 0, 0}, "<C=0,255,0>T1978</C>", "74%", "<C=0,255,0>100</C>"},
                          {{20, 20, 20, 15, 0, 0}, "<C=255,153,8>T1977</C>", "75%", "<C=0,255,0>100</C>"},
                          {{20, 20, 20, 20, 10, 10}, "<C=0,255,255>T1981</C>", "100%", ""},
                          {{0, 0, 0, 0, 0, 0}, "<C=192,192,192>T1980</C>", "0%", "<C=0,255,0>100</C>"}};
    for (const Case& c : cases) {
        // Written before the choice, because the page reads the values while it fills the slot.
        item(11)->getServerItem().refine_values = c.values;
        choose(11);
        EXPECT_EQ(widget("null7")->getText(), c.stage);
        EXPECT_EQ(widget("null9")->getText(), c.percent);
        EXPECT_EQ(widget("null32")->getText(), c.money);
        EXPECT_TRUE(takeTips().empty());
    }
    EXPECT_EQ(m_page->getselectType(), 0);
    long long id = 0;
    m_page->getEquipments(&id);
    EXPECT_EQ(id, 11);
    EXPECT_EQ(widget("null2")->getText(), "<C=0,255,0>T1325</C>");  // level 25 below the hero's 30
    EXPECT_EQ(widget("null4")->getText(), "<C=0,255,0>T1505:T1544</C>");
    // With no row for stage 2, a tip and nothing redrawn but the slot type.
    item(11)->getServerItem().refine_values = {20, 20, 10, 0, 0, 0};
    // 50 is below the cost of 100, so the cost turns from green to red, while the percentage reads
    // 20+20+10 = 50.
    m_hero->setmoney(50);
    choose(11);
    EXPECT_EQ(widget("null9")->getText(), "50%");
    EXPECT_EQ(widget("null32")->getText(), "<C=255,0,0>100</C>");
}

TEST_F(RefinePage, LevelAndClassLinesAreGreenOnlyWhenTheyFit) {
    bag({info(11, 2101, 1, 0), info(15, 2105, 1, 1)});
    struct Case {
        long long id;
        int heroLevel, camp;
        const char* level;
        const char* cls;
    };
    // The level has to be exceeded, not just reached: item 2101 asks for 25, so a hero of 25 gets
    // red and one of 26 gets green. Each line is judged on its own, so the third case has a green
    // level beside a red class. Camp 0 does not count as a match for 2101.
    const Case cases[] = {{11, 30, 1, "<C=0,255,0>T1325</C>", "<C=0,255,0>T1505:T1544</C>"},
                          {11, 25, 2, "<C=255,0,0>T1325</C>", "<C=255,0,0>T1505:T1544</C>"},
                          {11, 26, 0, "<C=0,255,0>T1325</C>", "<C=255,0,0>T1505:T1544</C>"},
                          {15, 41, 3, "<C=0,255,0>T1340</C>", "<C=0,255,0>T1505:T1580</C>"}};
    for (const Case& c : cases) {
        m_hero->setLevel(c.heroLevel);
        m_hero->setCamp(c.camp);
        choose(c.id);
        EXPECT_EQ(widget("null2")->getText(), c.level) << c.id << " " << c.heroLevel;
        EXPECT_EQ(widget("null4")->getText(), c.cls) << c.id << " " << c.camp;
    }
    // The critical-hurt line stands after the critical value, in sky blue.
    const std::string& names = dynamic_cast<UI*>(widget("null8")->getChildren().at(0))->getText();
    EXPECT_NE(names.find("<C=135,206,235>T1523:\n</C>"), std::string::npos) << names;
}

TEST_F(RefinePage, AttributeLineCapsTheShownPointsAtTheRange) {
    std::string names, values;
    // The arguments are the base value, the refined points and the upper end of the range. From
    // 100 to 120 there is room for 20, so 30 points are shown as +20 and the call returns true; 10
    // points fit, are shown whole and return false. Both calls append to the same two strings,
    // which keeps names and values level with each other.
    EXPECT_TRUE(m_page->SetScrollViewInfoForAbi(names, values, 100, 30, 120, "A"));
    EXPECT_FALSE(m_page->SetScrollViewInfoForAbi(names, values, 100, 10, 120, "B"));
    EXPECT_EQ(values,
              "<C=58,179,255>100<C=0,255,0>+20</C>(T1536120)\n</C>"
              "<C=58,179,255>100<C=0,255,0>+10</C>(T1536120)\n</C>");
    EXPECT_EQ(names, "<C=58,179,255>    A\n</C><C=58,179,255>    B\n</C>");
}

TEST_F(RefinePage, MaterialCellsShowOwnedAgainstNeededAndMarkUnusedOnes) {
    struct Case {
        int dust;
        const char* text;
    };
    // The row needs 5. Owning exactly 5 is enough for green, and an owned count above 999 is shown
    // as 999, so 1200 reads "999/5".
    const Case cases[] = {
        {3, "<C=255,0,0>3/5</C>"}, {5, "<C=0,255,0>5/5</C>"}, {1200, "<C=0,255,0>999/5</C>"}};
    for (const Case& c : cases) {
        bag({info(11, 2101, 1, 0), info(21, 7011, c.dust, 1)});
        choose(11);
        EXPECT_EQ(countText(1), c.text);
        // The bag holds none of the second material, which still gives a red 0/1. Only a cell that
        // the row gives no material, such as the third, has no count at all.
        EXPECT_EQ(countText(2), "<C=255,0,0>0/1</C>");
        EXPECT_EQ(countText(3), "");
        EXPECT_TRUE(notUsed(3));
        EXPECT_TRUE(notUsed(4));
        EXPECT_FALSE(notUsed(1));
    }
    // A row naming no cell material marks all four.
    bag({info(15, 2105, 1, 0)});
    choose(15);
    for (int cell = 1; cell <= 4; ++cell) EXPECT_TRUE(notUsed(cell)) << cell;
    // Without a row the counts go and the marks stay.
    bag({info(11, 2101, 1, 0), info(21, 7011, 5, 1)});
    choose(11);
    // Passing null takes the counts away but does not reset the marks, so the third cell keeps the
    // one it got from the row drawn just before.
    m_page->setMaterailInfo(nullptr);
    EXPECT_EQ(countText(1), "");
    EXPECT_TRUE(notUsed(3));
}

TEST_F(RefinePage, ALongCountIsDrawnSmallerToStayInsideItsIcon) {
    // Letters 10 wide at the count's scale 1.2: "999/5" is 60 wide, more than the 56 of the
    // icon; "3/5" is 36.
    ASSERT_TRUE(testsupport::writeGridGameFont(m_dir.path()));
    // Font configurations are cached, so the grid font just written is read only once the cache is
    // empty.
    eng::FNTConfigRemoveCache();
    struct Case {
        int dust;
        bool smaller;
    };
    // 1200 is capped to 999 before it is drawn, so it has the same five letters as 999 and has to
    // shrink too. 3 gives three letters, 36 wide, and keeps the default scale.
    for (const Case c : {Case{3, false}, Case{999, true}, Case{1200, true}}) {
        SCOPED_TRACE(c.dust);
        bag({info(11, 2101, 1, 0), info(21, 7011, c.dust, 1)});
        choose(11);
        UI* icon = m_page->getMaterialCell(0)->findUI("item");
        auto* label = dynamic_cast<UIText*>(icon->getChildByTag(20));
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->getLines().size(), 1u);
        const TextLine& line = label->getLines().front();
        ASSERT_FALSE(line.mNodes.empty());
        // The label's own position does not tell where the letters begin. Adding the offset of the
        // first node gives the drawn left edge in the icon's coordinates, and the line width then
        // gives the right edge.
        const float left = label->getPositionX() + line.mNodes.front().mPos.x;
        EXPECT_GE(left, 0.f);
        // The small allowance absorbs float rounding from the scaling.
        EXPECT_LE(left + line.mWidth, static_cast<float>(icon->getWidth()) + 0.01f);
        EXPECT_EQ(label->getTextScale() < UIText::kDefaultTextScale, c.smaller);
        // The icon lies inside its cell, so the count does too.
        EXPECT_GE(icon->getPositionX(), 0.f);
        EXPECT_LE(icon->getPositionX() + icon->getWidth(), m_page->getMaterialCell(0)->getWidth());
    }
    // Drops the grid font again, so that later tests do not measure their text with it.
    eng::FNTConfigRemoveCache();
}

TEST_F(RefinePage, ChecksStopAtTheFirstFailureAndSendNothing) {
    // With a live connection, the empty request list at the end means that the checks stopped the
    // request, not that there was nowhere to send it.
    connect();
    struct Case {
        std::array<int, 6> values;
        int dust, shard, thread;
        int money;
        const char* tip;
    };
    // Each case breaks one condition. A shortage of any material gives T2002, money one short of
    // 100 gives T1660, a row whose first material is empty gives T2009 and a missing row gives
    // T2010. The fifth case sums to 99 points, which is still stage 3; one point more makes the
    // last case.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, 4, 1, 0, 1000, "T2002"},        // 4 of 5 dust
        {{0, 0, 0, 0, 0, 0}, 5, 0, 0, 1000, "T2002"},        // no shard
        {{0, 0, 0, 0, 0, 0}, 5, 1, 0, 99, "T1660"},          // money short
        {{20, 20, 10, 0, 0, 0}, 5, 1, 0, 1000, "T2009"},     // stage 2: empty first material
        {{20, 20, 20, 19, 10, 10}, 5, 1, 0, 1000, "T2002"},  // stage 3 needs a thread
        {{20, 20, 20, 20, 10, 10}, 5, 1, 1, 1000, "T2010"},  // full: no stage-4 row
    };
    for (const Case& c : cases) {
        bag({info(11, 2101, 1, 0), info(21, 7011, c.dust, 1), info(22, 7012, c.shard, 2),
             info(23, 7013, c.thread, 3)});
        m_hero->setmoney(c.money);
        item(11)->getServerItem().refine_values = c.values;
        choose(11);
        // Discards whatever choosing the item reported, so that the comparison below sees only the
        // tip of the press.
        takeTips();
        press(widget("button_31"));
        EXPECT_EQ(takeTips(), std::vector<std::string>{c.tip}) << c.tip << " " << c.values[3];
        // A refused request must leave the page usable: the lock belongs to a request that was
        // really sent.
        EXPECT_TRUE(widget("button_31")->isEnable());
        EXPECT_TRUE(m_page->getCellUI()->isEnable());
    }
    EXPECT_TRUE(requests(0).empty());
}

TEST_F(RefinePage, EmptySlotSendsNothingSilentlyAndAPassingRequestLocksThePage) {
    connect();
    bag({info(11, 2101, 1, 0), info(21, 7011, 5, 1), info(22, 7012, 1, 2)});
    press(widget("button_31"));
    EXPECT_TRUE(takeTips().empty());
    choose(11);
    press(widget("button_31"));
    // Both presses came before this, so a single request also proves that the press with the empty
    // slot sent nothing.
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].itemId, 11);
    // The lock covers the buttons, the slot and both item lists, so the chosen item cannot be
    // exchanged while its answer is still on the way.
    EXPECT_FALSE(widget("button_31")->isEnable());
    EXPECT_FALSE(widget("button_32")->isEnable());
    EXPECT_FALSE(m_page->getCellUI()->isEnable());
    EXPECT_FALSE(widget("JL11")->isEnable());
    EXPECT_FALSE(m_page->getHeroCell(0)->isEnable());
    // The reply's animation ends in the redraw that unlocks everything.
    reply(11, 2, {1, 2, 3, 0, 0}, 0, 6);
    // Enough frames to carry the animation past its end; the widgets are enabled again by the
    // redraw there, not by the arrival of the reply.
    frames(61);
    EXPECT_FALSE(m_page->isInUpdate());
    EXPECT_TRUE(widget("button_31")->isEnable());
    EXPECT_TRUE(m_page->getCellUI()->isEnable());
    EXPECT_TRUE(widget("JL11")->isEnable());
    EXPECT_EQ(widget("null9")->getText(), "6%");
}

TEST_F(RefinePage, ListChoiceRefusesLowItemsAndIgnoresTheShownSlot) {
    bag({info(11, 2101, 1, 0), info(12, 2102, 1, 1), info(13, 2103, 1, 2)});
    // The handler looks an item up through the current page, so the page is set before the ids of
    // its cells are filled in.
    m_page->setcurPage(EquipChangeUIZOR::ChangePage_Bag);
    m_page->SetBagItemsDBID(0, 11);
    m_page->SetBagItemsDBID(1, 12);
    m_page->SetBagItemsDBID(2, 13);
    m_page->SetBagItemsDBID(3, 99);
    struct Case {
        int cell;
        const char* tip;
        long long slot;
    };
    // The refusals run first, while the slot is still empty, so -1 after each of them shows that
    // nothing was put in. Cell 3 holds id 99, which is not in the bag, and gets a different tip
    // from the two items that cannot be refined. The accepted cell comes last.
    const Case cases[] = {{1, "T2009", -1}, {2, "T2009", -1}, {3, "T2705", -1}, {0, nullptr, 11}};
    for (const Case& c : cases) {
        UI* grid = m_page->getListPage(3)->findUI("GridBase" + std::to_string(c.cell + 1));
        ASSERT_NE(grid, nullptr);
        // The handler takes the cell index from the tag, counted from 0, although the grid's name
        // counts from 1.
        grid->setTag(c.cell);
        OnPutDownItemForChange(grid, nullptr);
        const auto tips = takeTips();
        const std::vector<std::string> expected =
            c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{};
        EXPECT_EQ(tips, expected) << c.cell;
        long long id = 0;
        m_page->getEquipments(&id);
        EXPECT_EQ(id, c.slot) << c.cell;
    }
    // Cell 0 was the last one tapped, so the selected cell is kept counting from 1.
    EXPECT_EQ(m_page->getselectedCell(), 1);
    // A worn-list tap on the slot type already shown does nothing, not even a tip.
    m_page->setcurPage(EquipChangeUIZOR::ChangePage_Hero);
    // Passes 2, the data that the build binds to the first worn cell.
    OnPutDownItemForChange(m_page->getHeroCell(0), reinterpret_cast<void*>(2));
    EXPECT_TRUE(takeTips().empty());
}

TEST_F(RefinePage, ResultLinesKeepElevenAndTheDisplayPlaysOnEveryChange) {
    for (int i = 0; i < 11; ++i) m_page->SetReineMessage(1 + i % 6, i, i % 4);
    m_page->ShowReineMessage();
    ASSERT_EQ(m_page->getRefineMessages().size(), 11u);
    // Read instead of assumed, because the serials outlive a teardown and earlier tests may have
    // moved them on.
    const int first = m_page->getRefineMessages().begin()->first;
    // The twelfth line pushes out the oldest one. The keys then run from first + 1 to first + 11,
    // which is still eleven lines.
    m_page->SetReineMessage(2, 9, 2);
    const auto& lines = m_page->getRefineMessages();
    EXPECT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines.begin()->first, first + 1);
    EXPECT_EQ(lines.rbegin()->first, first + 11);
    auto* view = dynamic_cast<UIScrollView*>(widget("null33"));
    ASSERT_NE(view, nullptr);
    // Set by hand to show that drawing the lines is what ends the update state.
    m_page->setIsInUpdate(true);
    m_page->ShowReineMessage();
    EXPECT_FALSE(m_page->isInUpdate());
    // The lines were drawn twice, so a single child means that the second drawing replaced the
    // first.
    ASSERT_EQ(view->getChildrenCount(), 1u);
    auto* label = dynamic_cast<UI*>(view->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    // The newest line comes first, with its bonus line.
    EXPECT_EQ(
        label->getText().rfind(
            "<C=255,255,255>T1510<C=0,255,0>+9</C><C=160,32,240>(+2)</C>\n</C><C=255,255,255>T2102\n</C>", 0),
        0u)
        << label->getText();
    // After a teardown the lines are gone, the serials go on.
    m_page->Uninit();
    EquipmentMainUI::instance()->UnInit();
    EquipmentMainUI::instance()->Load();
    ASSERT_TRUE(m_page->load());
    EXPECT_TRUE(m_page->getRefineMessages().empty());
    m_page->SetReineMessage(3, 1, 0);
    // Twelve lines used the serials first to first + 11, so the next one gets first + 12 even
    // though the list was emptied.
    EXPECT_EQ(m_page->getRefineMessages().begin()->first, first + 12);
}

TEST_F(RefinePage, ClearingEmptiesTheSlot) {
    bag({info(11, 2101, 1, 0)});
    choose(11);
    m_page->ClearAllUIData();
    long long id = 0;
    m_page->getEquipments(&id);
    // An empty slot reports -1, whereas an empty bag entry reports 0. The slot's cell itself
    // remains and only loses its item.
    EXPECT_EQ(id, -1);
    EXPECT_EQ(m_page->GetNeedChangeItem()->getItemData(), nullptr);
    EXPECT_EQ(m_page->getcurPage(), EquipChangeUIZOR::ChangePage_None);
    EXPECT_EQ(m_page->GetBagItemDBID(7), 0);
    EXPECT_EQ(widget("null9")->getText(), "");
    EXPECT_FALSE(widget("null8")->isVisible());
}

}  // namespace

namespace {

// A material cell whose item the table lacks does nothing: the tooltip open over a bag item
// stays as it is.
TEST_F(RefinePage, AMaterialCellOfAnUnknownItemLeavesTheTooltipAsItIs) {
    bag({info(11, 2101, 1, 0)});
    ItemCell* bagCell = ItemBag::instance()->getBagPage()->getCell(0);
    ASSERT_NE(bagCell, nullptr);
    ASSERT_NE(bagCell->getClientItem(), nullptr);
    ItemTipsUI* tips = ItemTipsUI::instance();
    tips->setSelectedCell(bagCell, true);
    // A bag item has an identifier other than 0, and a material's tooltip leaves 0. The assertion
    // below makes sure that the two can be told apart.
    const int shown = tips->getSelectedItemIdentifier();
    ASSERT_NE(shown, 0);
    ASSERT_TRUE(tips->getRoot() && tips->getRoot()->isVisible());
    UI* unknown = m_page->getMaterialCell(1);
    ASSERT_NE(unknown, nullptr);
    // Only the second cell is changed, so the first still names a known material for the
    // counter-check.
    unknown->setUserData(reinterpret_cast<void*>(intptr_t{9999}));
    press(unknown, TEventType_TouchBegan);
    EXPECT_TRUE(tips->getRoot()->isVisible());
    EXPECT_EQ(tips->getSelectedItemIdentifier(), shown);
    // A known material replaces the bag item's tooltip with its own.
    press(m_page->getMaterialCell(0), TEventType_TouchBegan);
    EXPECT_TRUE(tips->getRoot()->isVisible());
    EXPECT_EQ(tips->getSelectedItemIdentifier(), 0);
    // The tooltip is shared, so it is closed here instead of staying open for the next test.
    tips->show(false);
}

}  // namespace
