// The medicine-making panel: locks by cauldron grade, the material list, the success rate,
// the lock and making requests and the answers.
#include "GemsFixture.h"

namespace {

using gemstest::field;
using gemstest::info;

// Fixture whose helpers reach the panel through its singleton, so a pointer kept from open() and
// the static helpers read the same state.
class Medicine : public gemstest::GemsTest {
protected:
    // Hands the answer straight to the message handler, so no connection is needed. The level is
    // raw: ten levels make one grade, so 21 is grade 2.
    static void cauldron(int level) {
        pk::GS2U_DrugInfo m;
        m.cauldronId = 1;
        m.level = level;
        pk::OnGS2U_DrugInfo(&m);
    }
    // Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value.
    CreateMedicineUI* open() {
        CreateMedicineUI* p = CreateMedicineUI::instance();
        EXPECT_TRUE(p->isInitialised());
        p->ShowMainUI(true);
        return p;
    }
    // Cell names count from 1 while GetBagItemDBID() counts from 0, so gridCell(1) shows the stack
    // at index 0.
    static UI* gridCell(int n) {
        return CreateMedicineUI::instance()->getBagGrid()->findUI("GridBase" + std::to_string(n));
    }
    static std::string rate() { return CreateMedicineUI::instance()->getRoot()->findUI("null21")->getText(); }
    // Takes the zero-based index and calls PutItemInCell() directly, passing by the quantity
    // dialog. A failed ASSERT leaves this helper, not the calling test.
    static void choose(int cell, int count) {
        CreateMedicineUI* p = CreateMedicineUI::instance();
        ClientItem* item = ItemBag::instance()->getBagPage()->getClientItemByDBID(p->GetBagItemDBID(cell));
        ASSERT_NE(item, nullptr);
        PutItemInCell(item, count, nullptr);
    }
};

TEST_F(Medicine, CauldronGradeUnlocksTheFirstMedicines) {
    // The last choosable medicine is 7401 plus the grade: level 9 gives 7401, level 12 gives 7402
    // and level 152 gives 7416. Level 12 still hides no mark, since the marks checked start at 3.
    const struct {
        int level;
        int firstHidden, lastHidden;  // lock marks hidden (0: none)
        int lastChoosable;
    } cases[] = {{0, 0, 0, 7401}, {9, 0, 0, 7401}, {12, 0, 0, 7402}, {30, 3, 4, 7404}, {152, 3, 16, 7416}};
    for (const auto& c : cases) {
        cauldron(c.level);
        CreateMedicineUI* p = open();
        // Mark k belongs to medicine 7400 + k, so level 30 hides marks 3 and 4, for 7403 and 7404.
        for (int k = 3; k <= 16; ++k) {
            const bool hidden = c.firstHidden && k >= c.firstHidden && k <= c.lastHidden;
            EXPECT_EQ(p->getLockMark(k)->isVisible(), !hidden) << c.level << " lock " << k;
        }
        // The medicine just past the limit is tried while nothing is selected, before the last
        // allowed one, so a refusal leaves the selection at 0.
        p->SetSelectMedicineTagShow(c.lastChoosable + 1);
        EXPECT_EQ(p->getSelectMedicine(), c.lastChoosable + 1 > 7416 ? 0 : 0) << c.level;
        p->SetSelectMedicineTagShow(c.lastChoosable);
        EXPECT_EQ(p->getSelectMedicine(), c.lastChoosable) << c.level;
        EXPECT_TRUE(p->getLockButton()->isVisible());
        // Closing has to drop the selection, or the next case would start with this one's
        // medicine.
        p->ShowMainUI(false);
        EXPECT_EQ(p->getSelectMedicine(), 0);
    }
}

TEST_F(Medicine, MaterialsAreListedOncePerKindWithoutExpiringStacks) {
    // Stacks 2, 3 and 5 are all herbs, and the last one carries an expiry. The red item is in the
    // bag but is no material, so two kinds remain.
    bag({info(1, gemstest::kRoot, 1500, 0), info(2, gemstest::kHerb, 4, 1), info(3, gemstest::kHerb, 6, 2),
         info(4, gemstest::kRed1, 5, 3), info(5, gemstest::kHerb, 9, 4, false, 5000)});
    CreateMedicineUI* p = open();
    ASSERT_EQ(p->getMaterials().size(), 2u);
    // Ascending item id: herb first (its last unexpiring stack), then root.
    EXPECT_EQ(p->GetBagItemDBID(0), 3);
    EXPECT_EQ(p->GetBagItemDBID(1), 1);
    // The cell shows the amount of the stack it stands for, 6, and not the herb total of 10. The
    // 1500 roots show as 999, the largest number displayed here.
    EXPECT_EQ(gridCell(1)->findUI("item")->getText(), "6");
    EXPECT_EQ(gridCell(2)->findUI("item")->getText(), "999");
    EXPECT_FALSE(gridCell(3)->findUI("item")->isVisible());

    // The quantity dialog allows the summed unexpiring amount, capped by elixirMax.
    OnBtnSelectNeedItem(gridCell(1), nullptr);
    // 4 + 6 = 10; counting the expiring stack of 9 as well would give 19.
    EXPECT_EQ(ItemUseUI::GetMaxNum(), 10);
    ItemUseUI::Close();
    // A cell that lists nothing does nothing.
    OnBtnSelectNeedItem(gridCell(5), nullptr);
    EXPECT_EQ(p->getSelectItem(), nullptr);
}

TEST_F(Medicine, FramesShowOnlyOverTheChosenCellsAndSitSquareOnThem) {
    bag({info(1, gemstest::kHerb, 9, 0), info(2, gemstest::kRoot, 9, 1)});
    CreateMedicineUI* p = open();
    UI* cover = p->getBagGrid()->findUI("GuideCover11");
    ASSERT_NE(cover, nullptr);
    // Nothing is chosen yet: neither frame shows, and the cover takes no tap from the cells.
    EXPECT_FALSE(cover->isVisible());
    EXPECT_TRUE(cover->isIgnoreTouch());
    EXPECT_FALSE(p->getMedicineFrame()->isVisible());
    // Centred on its cell: the same margin on each side.
    auto square = [](UI* frame, UI* cell) {
        // Doubling the offset compares it with the whole size difference: a frame 7 wider than its
        // cell must start 3.5 before it.
        const float dx = cell->getPositionX() - frame->getPositionX();
        const float dy = cell->getPositionY() - frame->getPositionY();
        EXPECT_FLOAT_EQ(2.f * dx, static_cast<float>(frame->getWidth() - cell->getWidth()));
        EXPECT_FLOAT_EQ(2.f * dy, static_cast<float>(frame->getHeight() - cell->getHeight()));
    };
    // Two cells in turn make the cover move; one that stayed where it was first placed would fail
    // on the second.
    for (int n : {2, 1}) {
        OnBtnSelectNeedItem(gridCell(n), nullptr);
        // The dialog closes without an amount being confirmed, yet the cover must stay on the
        // tapped cell.
        ItemUseUI::Close();
        EXPECT_TRUE(cover->isVisible()) << n;
        square(cover, gridCell(n));
    }
    OnClickToSelectMedicine(p->getMedicineCell(1), nullptr);
    EXPECT_TRUE(p->getMedicineFrame()->isVisible());
    square(p->getMedicineFrame(), p->getMedicineCell(1));
    // Closing forgets the choice, and the next opening shows no frame again.
    p->ShowMainUI(false);
    // The returned pointer is not needed: it is the same panel, so p and cover still refer to the
    // widgets checked below.
    open();
    EXPECT_FALSE(cover->isVisible());
    EXPECT_FALSE(p->getMedicineFrame()->isVisible());
}

// A tapped cell is still in its press pulse, which moves it off its place while it grows and
// shrinks about its middle: the frame goes where the cell rests, not where the pulse has it.
TEST_F(Medicine, TheFrameSitsOnTheCellsPlaceWhileTheCellStillPulses) {
    bag({info(1, gemstest::kHerb, 9, 0)});
    CreateMedicineUI* p = open();
    UI* cell = p->getMedicineCell(1);
    UI* frame = p->getMedicineFrame();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(frame, nullptr);
    // Read before the cell is moved, because the expected place is worked out from it.
    const eng::Point home = cell->getHomePos();
    cell->setPosition(eng::Point(home.x - 1.8f, home.y - 1.8f), true);  // grown by 5 %
    OnClickToSelectMedicine(cell, nullptr);
    ASSERT_TRUE(frame->isVisible());
    // A frame placed by the cell's present position would be 1.8 off on both axes and fail here.
    EXPECT_FLOAT_EQ(frame->getPositionX(), home.x - (frame->getWidth() - cell->getWidth()) / 2.f);
    EXPECT_FLOAT_EQ(frame->getPositionY(), home.y - (frame->getHeight() - cell->getHeight()) / 2.f);
}

TEST_F(Medicine, RateAndLockCostFollowTheChosenAmount) {
    bag({info(1, gemstest::kHerb, 9, 0), info(2, gemstest::kRoot, 9, 1)});
    CreateMedicineUI* p = open();
    // One herb adds 25 points and the rate may pass 100%. The cost is a tenth of the rate rounded
    // up: 125% costs 13, and 13% costs 2 where rounding to nearest would give 1.
    const struct {
        int cell, count;
        const char* rate;
        const char* cost;
    } cases[] = {{0, 4, "100%", "10"}, {0, 5, "125%", "13"}, {1, 1, "13%", "2"}, {1, 0, "0%", "0"}};
    for (const auto& c : cases) {
        choose(c.cell, c.count);
        EXPECT_EQ(rate(), c.rate) << c.cell << " " << c.count;
        p->LockMedicineOperate();
        EXPECT_EQ(p->getLockCost()->getText(), c.cost) << c.cell << " " << c.count;
        EXPECT_TRUE(p->getLockDialog()->isVisible());
    }
    // The last choice had an amount of 0, which brings rate and cost to zero but still leaves its
    // item in the material cell.
    EXPECT_EQ(carried(p->getMaterialCell()), gemstest::kRoot);
}

TEST_F(Medicine, LockChecksThenSendsMedicineMaterialAndAmount) {
    cauldron(21);
    bag({info(1, gemstest::kHerb, 9, 0)});
    connect();
    CreateMedicineUI* p = open();
    // Material and medicine are both missing here, and the single tip T3174 shows that the
    // material is checked first.
    p->SendLockToServer();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T3174"});
    choose(0, 3);
    p->SendLockToServer();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T3173"});
    // The setter skips the grade check that a tap goes through, so the check made on sending is
    // what refuses 7405.
    p->setSelectMedicine(7405);  // above 7401 + grade 2
    p->SendLockToServer();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T3172"});
    // Back to 0 so that the 7403 found below must come from the tap; it is the highest medicine
    // grade 2 allows.
    p->setSelectMedicine(0);
    OnClickToSelectMedicine(p->getMedicineCell(3), nullptr);
    EXPECT_EQ(p->getSelectMedicine(), 7403);
    p->LockMedicineOperate();
    OnBtnToConfirmLock(p->getLockDialog()->findUI("itembuttonz2"), nullptr);
    EXPECT_FALSE(p->getLockDialog()->isVisible());
    // The three refused attempts must not have sent anything, or there would be more than two
    // frames.
    auto sent = frames(2);
    ASSERT_EQ(sent.size(), 2u);  // the opening's 1590, then the lock
    EXPECT_EQ(sent[0].id, 1590);
    EXPECT_EQ(sent[1].id, 1591);
    // The lock body holds three four-byte fields: medicine at 0, material at 4 and amount at 8.
    EXPECT_EQ(field(sent[1].body, 0, 4), 7403);
    EXPECT_EQ(field(sent[1].body, 4, 4), gemstest::kHerb);
    EXPECT_EQ(field(sent[1].body, 8, 4), 3);
    // The cancel button only closes.
    p->LockMedicineOperate();
    OnBtnToConfirmLock(p->getLockDialog()->findUI("itembuttonz1"), nullptr);
    EXPECT_EQ(frames(0).size(), 2u);
}

TEST_F(Medicine, MakingSendsAndClearsTheSelectionAtOnce) {
    bag({info(1, gemstest::kHerb, 9, 0)});
    // Connected before the panel opens, so the opening request is among the frames and counts as
    // one of them below.
    connect();
    CreateMedicineUI* p = open();
    p->SendToServer();  // nothing chosen
    EXPECT_EQ(frames(0).size(), 1u);
    choose(0, 7);
    OnClickToSelectMedicine(p->getMedicineCell(1), nullptr);
    OnBtnSendToServerCreateMedicine(nullptr, nullptr);
    auto sent = frames(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].id, 1592);
    // Unlike the lock, this body starts with the material, followed by the amount at offset 4.
    EXPECT_EQ(field(sent[1].body, 0, 4), gemstest::kHerb);
    EXPECT_EQ(field(sent[1].body, 4, 4), 7);
    // No answer has been handed in yet, so the selection is cleared by the sending itself. A
    // second press would find nothing chosen.
    EXPECT_EQ(p->getSelectItem(), nullptr);
    EXPECT_EQ(p->getselectCount(), 0);
    EXPECT_EQ(p->getSelectMedicine(), 0);
    // The rate text becomes empty, whereas choosing an amount of 0 shows "0%".
    EXPECT_EQ(rate(), "");
    // Seven herbs at 25 points each make 175.
    EXPECT_FLOAT_EQ(p->getRate(), 175.f);  // kept for the next lock
}

TEST_F(Medicine, AnswersShowTheirTextsAndRefreshTheList) {
    bag({info(1, gemstest::kHerb, 9, 0)});
    CreateMedicineUI* p = open();
    // Results 3 and 0 share one text. Only -4 uses the value sent along, and its text shows that
    // value twice.
    const struct {
        int result, value;
        const char* tip;
    } cases[] = {{3, 0, "T3161"},  {1, 0, "T3159"},       {0, 0, "T3161"}, {-1, 0, "T3162"},
                 {-3, 0, "T3164"}, {-4, 7, "cap 7 of 7"}, {-5, 0, "T3166"}};
    for (const auto& c : cases) {
        pk::GS2U_CreateDrugReturn m;
        m.result = c.result;
        m.param = c.value;
        pk::OnGS2U_CreateDrugReturn(&m);
        EXPECT_EQ(takeTips(), std::vector<std::string>{c.tip}) << c.result;
    }
    // A lock answer marks the chosen medicine even after the making cleared other state.
    cauldron(12);
    // Cell 2 stands for 7402, which level 12 just unlocks; under a lower grade the tap would
    // select nothing to mark.
    OnClickToSelectMedicine(p->getMedicineCell(2), nullptr);
    pk::GS2U_CreateDrugReturn locked;
    locked.result = 2;
    pk::OnGS2U_CreateDrugReturn(&locked);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T3160"});
    EXPECT_TRUE(p->getLockedMark()->isVisible());
    EXPECT_FALSE(p->getLockButton()->isVisible());
    EXPECT_EQ(p->getLockedMark()->getPosition().x, p->getMedicineCell(2)->getPosition().x);
    // A success relists the bag: the used stack is gone.
    ItemMgr::instance()->Uninitialize();
    // The stores are emptied and set up again without a new bag list, so the herb is gone before
    // the answer arrives and the panel has to read the bag anew.
    ItemBag::instance()->release();
    ItemBag::instance()->onHeroCreated();
    pk::GS2U_CreateDrugReturn made;
    made.result = 1;
    pk::OnGS2U_CreateDrugReturn(&made);
    EXPECT_TRUE(p->getMaterials().empty());
}

}  // namespace
