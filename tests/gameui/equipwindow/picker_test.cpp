// The item picker: tab arrangements, bag listings with their filters and the chosen items left
// out, taps, clean-ups and the worn-equipment view of the refine and quality-up pickers.

#include "WindowFixture.h"
#include "gameui/EquipmentSuitTips.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/EquipmentTipsZOR.h"
#include "gameui/PlayerEquipAtrUI.h"

namespace {

using windowtest::piece;
using windowtest::WindowTest;

// The tests work on the unbinding picker unless a body names another one. The pickers are
// singletons, so what a test leaves in them stays until the fixture's TearDown calls UnInit on
// each of the four.
class Picker : public WindowTest {
protected:
    EquipBagForJBEquip* m_picker = &EquipBagForJBEquip::object();
    // Searches the picker's main layout, so a test calls LoadBagUI before it asks for a button.
    UI* button(const char* name) { return m_picker->getMainBagUI()->findUI(name); }
};

TEST_F(Picker, TabArrangementsAndTheSecondTabReturningToItsPlace) {
    m_picker->LoadBagUI();
    UI* first = button("PageButton1");
    UI* second = button("PageButton2");
    // The position is copied before any SetBagTag call can move the tab. The assertion after it
    // makes sure the two tabs start at different places; otherwise the comparisons of their x
    // positions below would prove nothing.
    const eng::Point home = second->getPosition();
    ASSERT_NE(home.x, first->getPositionX());
    m_picker->SetBagTag(ShowTag_Bag);
    EXPECT_EQ(second->getPositionX(), first->getPositionX());
    EXPECT_TRUE(second->isDown());
    EXPECT_FALSE(first->isVisible());
    // Out of range: stored as unchanged, the buttons stay as they are.
    for (int bad : {7, -1}) {
        m_picker->SetBagTag(bad);
        EXPECT_EQ(m_picker->GetBagTag(), ShowTag_Unchanged);
        EXPECT_EQ(second->getPositionX(), first->getPositionX());
    }
    // Coming from the bag-only arrangement, the second tab has to go back to its own place, or
    // both visible tabs would lie on top of each other. With both shown, the worn-equipment tab is
    // the one marked.
    m_picker->SetBagTag(ShowTag_EquipedAndBag);
    EXPECT_EQ(second->getPositionX(), home.x);
    EXPECT_TRUE(first->isVisible() && second->isVisible());
    EXPECT_TRUE(first->isDown());
    EXPECT_FALSE(second->isDown());
    m_picker->SetBagTag(ShowTag_Equiped);
    EXPECT_FALSE(second->isVisible());
    // The close button also puts the moved tab back.
    m_picker->SetBagTag(ShowTag_Bag);
    press(button("CloseButton1"));
    EXPECT_EQ(second->getPositionX(), home.x);
    EXPECT_FALSE(m_picker->getMainBagUI()->isVisible());
}

// The confirm button reads UI text 123, not its layout caption.
TEST_F(Picker, TheConfirmButtonReadsUiText123) {
    m_picker->LoadBagUI();
    UI* confirm = button("itembuttontwo1");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getText(), "T123");
}

// The resolving and unbinding pickers list the bag only: their buttons hide the worn-equipment
// tab, make the bag tab tag 1 and bind the put-down button to their own page.
TEST_F(Picker, TheResolveAndUnbindPickersShowOnlyTheBagTab) {
    struct Case {
        EquipChoseBag* picker;
        void (*putDown)(UI*, void*);
    };
    for (const Case& c : {Case{&EquipBagForReslove::object(), &OnPutDownEquip},
                          Case{&EquipBagForJBEquip::object(), &OnPutDownJBEquip}}) {
        c.picker->LoadBagUI();
        UI* root = c.picker->getMainBagUI();
        ASSERT_NE(root, nullptr);
        // Both widgets are first put into the state opposite to the expected one, so the checks
        // pass only if SetUIBtn itself hides the first tab and retags the second.
        root->findUI("PageButton1")->setVisible(true);
        root->findUI("PageButton2")->setTag(0);
        c.picker->SetUIBtn();
        EXPECT_FALSE(root->findUI("PageButton1")->isVisible());
        EXPECT_EQ(root->findUI("PageButton2")->getTag(), 1);
        // These two pickers confirm on touch-began, while the refine and quality-up pickers bind
        // the same button on touch-ended. A simulated press has to send the matching event.
        EventFunData* putDown = root->findUI("itembuttontwo1")->getUIEvent(TEventType_TouchBegan);
        ASSERT_NE(putDown, nullptr);
        EXPECT_EQ(putDown->fun, c.putDown);
    }
}

TEST_F(Picker, ListsTheUnionOfTypesInIdOrderWithoutChosenItems) {
    // The bag cells hold the ids in the order 30, 12, 21, 11, so a listing in cell order would
    // fail. The potion 40 is of item type 1 and matches none of the three loads.
    bag({piece(30, 2401, 0), piece(12, 2301, 1), piece(21, 2102, 2), piece(11, 2101, 3), piece(40, 1001, 4)});
    openBag(m_picker, &onBagJBEqiupItemCellClick);
    // Each load adds one item type to what is already listed: type 15 brings 11 and 21, type 16
    // brings 12 and type 17 brings 30. The result is ordered by id over all three, not load after
    // load. Because loads add up, CleanUpCellData has to run before a listing is built again.
    for (int type : {15, 16, 17}) m_picker->LoadItemBigBag(type, 0, 6, EquipChoseBag_All);
    EXPECT_EQ(listed(m_picker), (std::vector<long long>{11, 12, 21, 30}));
    // A filled bag cell carries its position, counted from 1, as its tag; GetBagItemDBID takes the
    // same number.
    EXPECT_EQ(cell(bagLayout(m_picker), 1)->getTag(), 1);
    // A chosen item leaves every later listing; choosing another for the slot lists it again.
    m_picker->SetSlelectItem(0, item(12));
    m_picker->CleanUpCellData();
    for (int type : {15, 16, 17}) m_picker->LoadItemBigBag(type, 0, 6, EquipChoseBag_All);
    EXPECT_EQ(listed(m_picker), (std::vector<long long>{11, 21, 30}));
    // Slot 0 held 12, so choosing 21 for it frees 12: the next listing has 12 again and lacks 21.
    m_picker->SetSlelectItem(0, item(21));
    m_picker->CleanUpCellData();
    for (int type : {15, 16, 17}) m_picker->LoadItemBigBag(type, 0, 6, EquipChoseBag_All);
    EXPECT_EQ(listed(m_picker), (std::vector<long long>{11, 12, 30}));
    m_picker->ClearSelectItem();
    m_picker->CleanUpCellData();
    for (int type : {15, 16, 17}) m_picker->LoadItemBigBag(type, 0, 6, EquipChoseBag_All);
    EXPECT_EQ(listed(m_picker), (std::vector<long long>{11, 12, 21, 30}));
}

TEST_F(Picker, FiltersByLevelQualityBoundStateSlotAndCamp) {
    // 2101 level 10 quality 0, 2102 20/1, 2103 30/2, 2104 40/3, 2105 50/4, 2106 60/5, 2107 camp 2.
    bag({piece(1, 2101, 0, true), piece(2, 2102, 1), piece(3, 2103, 2, true), piece(4, 2104, 3),
         piece(5, 2105, 4, true), piece(6, 2106, 5), piece(7, 2107, 6, true), piece(8, 2301, 7, true)});
    // A level of 0 sets no limit, and level limits include their ends: 20 to 50 keeps ids 2 to 5.
    // Quality 0 and quality 6 both let everything through, while 3 keeps ids 4, 5 and 6 with
    // qualities 3, 4 and 5. The maximum level is used only by the equip-only cases and the bound
    // state only by the others. The coat, id 8, is of type 16 and appears in no case.
    struct Case {
        const char* what;
        int minLevel, maxLevel, minQuality, bound;
        bool equipOnly;
        std::vector<long long> ids;
    } cases[] = {
        {"everything", 0, 0, 6, EquipChoseBag_All, false, {1, 2, 3, 4, 5, 6, 7}},
        {"level 30 and up", 30, 0, 6, EquipChoseBag_All, false, {3, 4, 5, 6, 7}},
        {"quality 3 and up", 0, 0, 3, EquipChoseBag_All, false, {4, 5, 6}},
        {"quality 0 keeps all", 0, 0, 0, EquipChoseBag_All, false, {1, 2, 3, 4, 5, 6, 7}},
        {"bound only, no gaps", 0, 0, 6, EquipChoseBag_Bound, false, {1, 3, 5, 7}},
        {"camp 1 weapons, levels 20 to 50", 20, 50, 6, EquipChoseBag_All, true, {2, 3, 4, 5}},
        {"camp 1 weapons, no level bound", 0, 0, 2, EquipChoseBag_All, true, {3, 4, 5, 6}},
    };
    // LoadEquipBigBag is given no camp, so the hero's camp is set before the camp 1 cases run.
    m_hero->setCamp(1);
    for (const Case& c : cases) {
        // Opening the bag again clears the previous case's cells; without that the loads would
        // pile up from case to case.
        openBag(m_picker, &onBagJBEqiupItemCellClick);
        // The first argument differs between the two calls: here it is the equipment slot, 0 for
        // weapons, and in the other branch the item type, 15.
        if (c.equipOnly)
            m_picker->LoadEquipBigBag(0, c.minLevel, c.maxLevel, c.minQuality);
        else
            m_picker->LoadItemBigBag(15, c.minLevel, c.minQuality, c.bound);
        EXPECT_EQ(listed(m_picker), c.ids) << c.what;
    }
}

TEST_F(Picker, TheBagViewShowsSixtyItemsAtMost) {
    // The bag needs room for all 70 pieces before they are put in, so the cell limit is raised and
    // the bag set up again first. The assertion on 61 candidates below guards this: with fewer
    // pieces the limit of 60 would not be tested.
    m_hero->setmaxEnabledBagCells(70);
    ItemBag::instance()->onHeroCreated();
    std::vector<pk::ItemInfo> items;
    for (int i = 0; i < 70; ++i) items.push_back(piece(100 + i, 2102, i));
    bag(items);
    openBag(m_picker, &onBagJBEqiupItemCellClick);
    m_picker->LoadItemBigBag(15, 0, 6, EquipChoseBag_All);
    ASSERT_GE(m_picker->candidateCount(), 61u) << "the bag holds fewer than 61 pieces";
    // The candidates keep every match, but only the first 60 get a cell. Ids start at 100, so cell
    // 60 shows 100 + 59 = 159, and number 61 has no item and gives 0.
    EXPECT_EQ(m_picker->listedCount(), EquipChoseBag::kBagCells);
    EXPECT_EQ(m_picker->GetBagItemDBID(60), 159);
    EXPECT_EQ(m_picker->GetBagItemDBID(61), 0);
}

TEST_F(Picker, TapsMoveTheHighlightAndCleanedCellsAreIgnored) {
    bag({piece(11, 2101, 0), piece(12, 2102, 1)});
    openBag(m_picker, &onBagJBEqiupItemCellClick);
    m_picker->LoadItemBigBag(15, 0, 6, EquipChoseBag_All);
    UI* layout = bagLayout(m_picker);
    UI* mark = layout->findUI("ItemSelect1");
    press(cell(layout, 2));
    EXPECT_EQ(m_picker->getClickItem(), 12);
    EXPECT_TRUE(mark->isVisible());
    // The centres are compared, not the left edges, so the check holds even if the mark and the
    // cell differ in width.
    EXPECT_FLOAT_EQ(mark->getPositionX() + mark->getWidth() / 2.f,
                    cell(layout, 2)->getPositionX() + cell(layout, 2)->getWidth() / 2.f);
    // After the clean-up the cell's tag is 0: a tap finds no item and changes nothing.
    m_picker->CleanUpCellData();
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(cell(layout, 1)->getTag(), 0);
    // Starts from no clicked item, so an id other than 0 afterwards could come only from the tap.
    m_picker->ClickItemSet(0);
    press(cell(layout, 1));
    EXPECT_EQ(m_picker->getClickItem(), 0);
    EXPECT_FALSE(mark->isVisible());
}

TEST_F(Picker, ASecondTapOnACellShowsTheTooltipInSuitFormForSuitItems) {
    EquipmentTipsShowZOR* tips = EquipmentTipsShowZOR::Instance();
    tips->init();
    bag({piece(11, 2101, 0), piece(13, 2103, 1)});  // 2103 belongs to suit 7
    openBag(m_picker, &onBagJBEqiupItemCellClick);
    m_picker->LoadItemBigBag(15, 0, 6, EquipChoseBag_All);
    UI* layout = bagLayout(m_picker);
    press(cell(layout, 1));
    EXPECT_FALSE(tips->getCommonTips()->isShow());
    // Cell 1 is already the clicked one, so this tap opens the tooltip. 2101 has suit id 0 and
    // gets the common form.
    press(cell(layout, 1));
    ASSERT_TRUE(tips->getCommonTips()->isShow());
    EXPECT_EQ(tips->getCurrentClientItem()->getServerItem().id, 11);
    // Another cell: its first tap closes the open tooltip, the second opens the suit form.
    press(cell(layout, 2));
    EXPECT_FALSE(tips->getCommonTips()->isShow());
    press(cell(layout, 2));
    EXPECT_TRUE(tips->getCommonSuitTips()->isShow());
    EXPECT_EQ(tips->getCurrentSuitClientItem()->getServerItem().id, 13);
    tips->Unint();
}

TEST_F(Picker, TheWornViewHasTenTaggedCellsEvenWhenNothingIsWorn) {
    EquipmentBagForRefine* refine = &EquipmentBagForRefine::object();
    refine->SetEquipItemType(0);  // the singleton outlives earlier runs of this test
    refine->LoadBagUI();
    refine->SetBagCell(BagCell_EquipInBag, &onBagItemCellClick);
    // The view set last is the one shown: this call hides the bag view that the line before had
    // chosen.
    refine->SetBagCell(BagCell_Equiped, &onBagItemCellClick);
    EXPECT_EQ(refine->getBagCellCurrentType(), BagCell_Equiped);
    EXPECT_TRUE(refine->getEquipedCellUI()->isVisible());
    EXPECT_FALSE(refine->getEquipInBagCellUI()->isVisible());
    // The type was set to 0 above, so the 15 read next can only come from this fill, which
    // completes even with nothing worn.
    refine->LoadItemEquip();
    EXPECT_EQ(refine->GetEquipItemType(), 15);
    for (int n = 1; n <= EquipChoseBag::kTenCells; ++n) {
        UI* c = cell(tenLayout(refine), n);
        ASSERT_NE(c, nullptr);
        // The worn cells are tagged 61 to 70, just past the bag view's 1 to 60, so GetBagItemDBID
        // can tell both views apart by the number alone.
        EXPECT_EQ(c->getTag(), 60 + n);
        EXPECT_EQ(refine->GetBagItemDBID(60 + n), 0);
        EXPECT_FALSE(c->findUI("item")->isVisible());
    }
    // The confirm and tab buttons go to the refine page.
    refine->SetUIBtn();
    EventFunData* confirm =
        refine->getMainBagUI()->findUI("itembuttontwo1")->getUIEvent(TEventType_TouchEnded);
    EventFunData* tab2 = refine->getMainBagUI()->findUI("PageButton2")->getUIEvent(TEventType_TouchEnded);
    EXPECT_EQ(confirm->fun, &OnPutDownItemForChange);
    EXPECT_EQ(tab2->fun, &OnSelectBtnShow1);
    // The event pointers taken from the refine picker are read again after this picker has set its
    // buttons, and they show the new handlers. The two pickers share one main layout, so the one
    // that called SetUIBtn last decides where its buttons lead.
    EquipmentBagForQualityUp::object().LoadBagUI();
    EquipmentBagForQualityUp::object().SetUIBtn();
    EXPECT_EQ(confirm->fun, &OnPutDownItem);
    EXPECT_EQ(tab2->fun, &OnSelectBtnShow2);
}

TEST_F(Picker, AFreedWornCellHidesItsIconAndAMissingIconEndsTheFill) {
    EquipmentBagForQualityUp* picker = &EquipmentBagForQualityUp::object();
    picker->SetEquipItemType(0);
    picker->LoadBagUI();
    picker->SetBagCell(BagCell_Equiped, &onBagItemCellClick);
    // 2102 is a weapon, slot 0, so it belongs in the first worn cell, whose tag is 61.
    ClientItem sword(31, piece(31, 2102, 1));  // quality 1: it has a quality frame
    ASSERT_TRUE(CPlayerEquipAtrUI::object().setPlayerEquipInfo(&sword));
    picker->LoadItemEquip();
    UI* icon = cell(tenLayout(picker), 1)->findUI("item");
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(picker->GetBagItemDBID(61), 31);
    // The quality frame is a child of the icon and carries the cell's tag.
    ASSERT_NE(icon->getChildByTag(61), nullptr);
    // Taken off: the cell's icon is hidden with the frame it holds, and the cell shows no item.
    CPlayerEquipAtrUI::object().DeletePlayerEquipmentByType(0);
    picker->LoadItemEquip();
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(picker->GetBagItemDBID(61), 0);
    EXPECT_EQ(cell(tenLayout(picker), 1)->getTag(), 61);
    // The frame is not removed; it disappears from view because its parent icon is hidden.
    EXPECT_NE(icon->getChildByTag(61), nullptr);
    // A worn piece whose cell has no icon ends the fill: the later cells and the type stay.
    picker->SetEquipItemType(0);
    ASSERT_TRUE(CPlayerEquipAtrUI::object().setPlayerEquipInfo(&sword));
    // Tag 5 and the type 0 set above are markers. A complete fill would overwrite them with 62 and
    // 15, so finding them unchanged shows that the fill stopped at cell 1.
    cell(tenLayout(picker), 2)->setTag(5);
    icon->removeFromParentAndCleanup(true);
    picker->LoadItemEquip();
    EXPECT_EQ(picker->GetEquipItemType(), 0);
    EXPECT_EQ(cell(tenLayout(picker), 2)->getTag(), 5);
    // The worn-equipment singleton outlives this test and the sword is a local object, so the
    // piece is taken off before the test ends.
    CPlayerEquipAtrUI::object().DeletePlayerEquipmentByType(0);
}

TEST_F(Picker, TheRefinePickersTabsShowWhichViewIsOpen) {
    EquipmentBagForRefine* refine = &EquipmentBagForRefine::object();
    refine->SetEquipItemType(0);
    refine->LoadBagUI();
    refine->SetBagCell(BagCell_Equiped, &onBagItemCellClick);
    UI* worn = refine->getMainBagUI()->findUI("PageButton1");
    UI* bag = refine->getMainBagUI()->findUI("PageButton2");
    ASSERT_TRUE(worn && bag);
    // The worn view is open at the start, so the sequence switches to the bag, back to the worn
    // view and to the bag again.
    for (int tag : {1, 0, 1}) {
        UI* tapped = tag == 0 ? worn : bag;
        tapped->setTag(tag);
        // The handler is called directly, without a touch. The open view must show in the tabs'
        // down state alone, with neither tab left pressed.
        OnSelectBtnShow1(tapped, nullptr);
        EXPECT_EQ(worn->isDown(), tag == 0) << tag;
        EXPECT_EQ(bag->isDown(), tag == 1) << tag;
        EXPECT_FALSE(worn->isPressed() || bag->isPressed()) << tag;
    }
}

TEST_F(Picker, UnInitForgetsEverythingAndResetsTheArrangement) {
    bag({piece(11, 2101, 0)});
    openBag(m_picker, &onBagJBEqiupItemCellClick);
    m_picker->LoadItemBigBag(15, 0, 6, EquipChoseBag_All);
    // Leaves a chosen item behind besides the candidates and the bag-only arrangement made above,
    // so that UnInit has each of them to clear.
    m_picker->SetSlelectItem(2, item(11));
    m_picker->setMaxCellCount(4);
    m_picker->UnInit();
    EXPECT_FALSE(m_picker->isChosen(11));
    EXPECT_EQ(m_picker->candidateCount(), 0u);
    EXPECT_EQ(m_picker->GetBagTag(), ShowTag_EquipedAndBag);
    EXPECT_EQ(m_picker->getBagCellCurrentType(), BagCell_Equiped);
    EXPECT_FALSE(m_picker->IsEquipInBagValid());
    EXPECT_EQ(m_picker->getItemCellCount(), 0);
}

}  // namespace
