// The card list and its cells: which cards each mode lists, where the cells go, what a cell
// shows for owned and not-owned cards, rebuild or refresh on showing again, the taps of the
// three modes with their requests and refusals, and a layout that cannot be built.
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "ZorCardEnv.h"

using namespace zorcardtest;

namespace {

// Checks the card list window, its cells and the helpers that choose their pictures. Show takes a
// card position and a type, and together they decide which cards are listed and what a tap does:
// position 0 opens the card information, a higher position sends the request that places the card
// there, and type 1 chooses a card for a gift. The list is a singleton that keeps its cells
// between calls, so a later Show may either refresh them or build new ones, and several tests
// depend on which of the two happens.
TEST_F(ZorCardTest, EachModeListsItsCardsInTableOrder) {
    // The roster owns 101, 103 and 104, with 101 at the fighting place. The card positions
    // therefore drop 101, while the gift choice keeps it although its position is also 1. Browsing
    // leaves out only the hidden 102.
    struct Case {
        const char* name;
        int position, type;
        std::vector<int> expected;
    } cases[] = {
        {"browse: every open card, owned or not", 0, 0, {101, 103, 104, 105, 106, 107, 108, 109, 110}},
        {"a card position: owned, never the fighter", 3, 0, {103, 104}},
        {"the fighting position", 1, 0, {103, 104}},
        {"gift choice: every owned card", 1, 1, {101, 103, 104}},
    };
    for (const Case& c : cases) {
        CZORListUI* list = CZORListUI::instance();
        // Released and built again for each case, because a Show on a list that already has cells
        // may refresh those without filtering anew. The pointer is fetched again so that the
        // window is built before its use.
        list->unInit();
        list = CZORListUI::instance();
        list->Show(true, c.position, c.type);
        EXPECT_TRUE(list->isShow()) << c.name;
        EXPECT_EQ(listed(), c.expected) << c.name;
        EXPECT_EQ(list->getEquipPos(), c.position) << c.name;
        EXPECT_EQ(list->getShowUIType(), c.type) << c.name;
    }
}

TEST_F(ZorCardTest, CellsFillFiveColumnsFromTheTopWithoutGaps) {
    CZORListUI* list = CZORListUI::instance();
    list->Show(true, 0, 0);
    const auto& cells = list->getCells();
    ASSERT_EQ(cells.size(), 9u);
    UIScrollView* grid = list->getGrid();
    ASSERT_NE(grid, nullptr);
    const UI* first = cells[0]->getRoot();
    const float w = static_cast<float>(first->getWidth()), h = static_cast<float>(first->getHeight());
    ASSERT_GT(w, 0.f);
    for (size_t n = 0; n < cells.size(); ++n) {
        const UI* r = cells[n]->getRoot();
        EXPECT_EQ(cells[n]->getIndex(), static_cast<int>(n));
        EXPECT_EQ(r->getParent(), grid);
        // Column and row come from n % 5 and n / 5. Cell 7 is in column 2 of the second row: with
        // cells 100 wide and 120 high, x is 10 + 2 * 110 = 230 and y is the grid height minus 260.
        EXPECT_FLOAT_EQ(r->getPositionX(), 10.f + static_cast<float>(n % 5) * (w + 10.f)) << n;
        EXPECT_FLOAT_EQ(r->getPositionY(),
                        static_cast<float>(grid->getHeight()) - static_cast<float>(n / 5 + 1) * (h + 10.f))
            << n;
    }
    // The sixth listed card (the hidden 102 takes no place) starts the second row.
    EXPECT_EQ(cells[5]->getDataId(), 107);
    EXPECT_FLOAT_EQ(cells[5]->getRoot()->getPositionX(), 10.f);
}

TEST_F(ZorCardTest, ACellShowsTheOwnedLevelOrTheInitialOne) {
    CZORListUI* list = CZORListUI::instance();
    list->Show(true, 0, 0);
    const auto& cells = list->getCells();
    ASSERT_GE(cells.size(), 2u);
    // Owned at 305: power 30500 shortened; not owned: the table's initial level.
    EXPECT_EQ(cells[0]->getAmbitLevel(), 305);
    // 30500 is 3.05 units of ten thousand, shown with one decimal and the letter w; the 1105 of
    // card 105 is written in full.
    EXPECT_EQ(cells[0]->getRoot()->findUI("null11")->getText(), "3.0w");
    EXPECT_EQ(cells[0]->getRoot()->findUI("Name")->getText(), "Wolf");
    EXPECT_EQ(cells[3]->getDataId(), 105);
    EXPECT_EQ(cells[3]->getAmbitLevel(), 100);
    EXPECT_EQ(cells[3]->getRoot()->findUI("null11")->getText(), "1105");
    // A card without its rows leaves a new cell as the layout drew it.
    CZORCardItem blank;
    // Both forms of setData must give up before they store anything, so not even the index 4 is
    // kept and the cell still reports -1.
    blank.setData(4, 999);
    blank.setData(4, static_cast<const PlayerPetData*>(nullptr));
    EXPECT_EQ(blank.getDataId(), 0);
    EXPECT_EQ(blank.getIndex(), -1);
    EXPECT_EQ(blank.getRoot()->findUI("Name")->getText(), "");
    EXPECT_FALSE(blank.getRoot()->findUI("ItemSelect1")->isVisible());
}

TEST_F(ZorCardTest, ShowingAgainRefreshesOrRebuildsByPosition) {
    CZORListUI* list = CZORListUI::instance();
    list->Show(true, 3, 0);
    // Kept only to compare addresses: the same pointer after the next Show proves that the cell
    // was reused. Do not use it past the Show for position 4, which replaces the cells.
    const CZORCardItem* before = list->getCells().front();
    // The roster changes: 105 joins, 103 goes to position 2.
    roster(
        {card(5001, 101, 305, 1), card(5003, 103, 100, 2), card(5004, 104, 100, 3), card(5005, 105, 100, 0)},
        12);
    list->Show(true, 3, 0);
    EXPECT_EQ(listed(), (std::vector<int>{103, 104})) << "same position: refreshed, not filtered again";
    EXPECT_EQ(list->getCells().front(), before);
    list->Show(true, 4, 0);
    EXPECT_EQ(listed(), (std::vector<int>{103, 104, 105})) << "another position: rebuilt";
    // From nine browsed cards down to three: the grid holds exactly the listed cells.
    list->Show(true, 0, 0);
    ASSERT_EQ(list->getCells().size(), 9u);
    list->Show(true, 4, 0);
    EXPECT_EQ(listed(), (std::vector<int>{103, 104, 105}));
    EXPECT_EQ(list->getGrid()->getChildrenCount(), 3u);
    EXPECT_EQ(list->getCells()[2]->getRoot()->findUI("Name")->getText(), "Cat");
    // A refresh keeps the selection mark, a rebuild makes new cells without it.
    list->setSelectItem(103);
    list->Show(true, 4, 0);
    EXPECT_TRUE(list->getCells().front()->getRoot()->findUI("ItemSelect1")->isVisible()) << "refreshed";
    list->Show(true, 1, 0);
    list->setSelectItem(103);
    list->Show(true, 1, 0);
    EXPECT_FALSE(list->getCells().front()->getRoot()->findUI("ItemSelect1")->isVisible())
        << "the fighting position is rebuilt every time";
    // Gift choice rebuilds when the number of companions changed.
    list->Show(true, 1, 1);
    // Four, since the changed roster also owns 105 and the gift choice counts the fighter 101.
    EXPECT_EQ(listed().size(), 4u);
    list->Show(false, 0, 0);
    EXPECT_FALSE(list->isShow());
}

TEST_F(ZorCardTest, SelectingMarksOneCellOnly) {
    CZORListUI* list = CZORListUI::instance();
    list->Show(true, 0, 0);
    auto selected = [&] {
        std::vector<int> ids;
        for (const CZORCardItem* c : list->getCells())
            if (c->getRoot()->findUI("ItemSelect1")->isVisible()) ids.push_back(c->getDataId());
        return ids;
    };
    EXPECT_TRUE(selected().empty());
    list->setSelectItem(104);
    EXPECT_EQ(selected(), std::vector<int>{104});
    EXPECT_EQ(list->getSelectPetID(), 104);
    // No cell holds 555, yet the mark must leave 104: selecting clears the other cells even when
    // it finds nothing to mark.
    list->setSelectItem(555);
    EXPECT_TRUE(selected().empty());
}

TEST_F(ZorCardTest, ATapEquipsTheCardAtThePosition) {
    connect();
    CZORListUI* list = CZORListUI::instance();
    list->Show(true, 3, 0);
    ASSERT_EQ(listed(), (std::vector<int>{103, 104}));
    click(list->getCells()[0]->getRoot()->findUI("null2"));
    auto placed = sent(pk::U2GS_setPetFightLocation::kId, 1);
    ASSERT_EQ(placed.size(), 1u);
    // The request names the companion by its record id 5003, not by the table id 103, in the first
    // eight bytes; the position follows in one byte.
    EXPECT_EQ(field(placed[0].body, 0, 8), 5003);
    EXPECT_EQ(field(placed[0].body, 8, 1), 3);
    EXPECT_FALSE(list->isShow()) << "the list closes after the request";
    EXPECT_EQ(coolTime, 0.f) << "only the fighting place starts the change cool-down";
    EXPECT_TRUE(tips().empty());
}

TEST_F(ZorCardTest, EquipRefusesABadPositionAndACardNotOwned) {
    connect();
    CHeroPet* pets = CHeroPet::instance();
    // The two bad positions go with the owned card 103, and the card not owned goes with the valid
    // position 2, so each refusal has a single cause. The calls bypass the list, which would offer
    // none of these choices.
    pets->equipCard(103, static_cast<PetFightLocation_Type>(8));
    pets->equipCard(103, PetFightLocation_None);
    pets->equipCard(105, static_cast<PetFightLocation_Type>(2));
    EXPECT_EQ(tips(), (std::vector<std::string>{"T2644", "T2644", "T2643"}));
    EXPECT_TRUE(sent(pk::U2GS_setPetFightLocation::kId, 0).empty());
}

TEST_F(ZorCardTest, BrowsingATapOpensTheCardInfoAndKeepsTheList) {
    CZORListUI* list = CZORListUI::instance();
    list->Show(true, 0, 0);
    // Cell 3 is 105, which is not owned: browsing opens the information for such cards too.
    click(list->getCells()[3]->getRoot()->findUI("null2"));
    EXPECT_TRUE(list->isShow());
    EXPECT_TRUE(CZORCardTips::instance()->isShow());
    EXPECT_EQ(CZORCardTips::instance()->getPetDataID(), 105);
}

TEST_F(ZorCardTest, GiftChoiceTakesOnlyOwnedCards) {
    CZORListUI* list = CZORListUI::instance();
    list->Show(true, 1, 1);
    ASSERT_EQ(listed(), (std::vector<int>{101, 103, 104}));
    // Called directly, because 105 is not owned and so has no cell here that could be clicked.
    list->onCardTapped(105);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2643"});
    EXPECT_TRUE(list->isShow());
    click(list->getCells()[1]->getRoot()->findUI("null2"));
    EXPECT_FALSE(list->isShow());
    // No companions: an empty grid.
    CHeroPet::instance()->unInit();
    // Position and type are the same as before, so only the drop from three companions to none
    // makes the list rebuild; a mere refresh would leave the three old cells.
    list->Show(true, 1, 1);
    EXPECT_TRUE(list->getCells().empty());
    EXPECT_EQ(list->getGrid()->getChildrenCount(), 0u);
}

TEST_F(ZorCardTest, TheCloseButtonHidesTheList) {
    CZORListUI* list = CZORListUI::instance();
    list->Show(true, 0, 0);
    click(list->getRoot()->findUI("CloseButton1"));
    EXPECT_FALSE(list->isShow());
}

TEST_F(ZorCardTest, OneLayoutReadServesAllCells) {
    UIDataGroup::resetFileReads();
    CZORListUI* list = CZORListUI::instance();
    list->Show(true, 0, 0);
    // The change of position forces a rebuild, so nine cells and then two more are made from the
    // layout, and the file must still be read only once.
    list->Show(true, 4, 0);
    ASSERT_EQ(list->getCells().size(), 2u);
    const auto& reads = UIDataGroup::fileReads();
    auto it = reads.find("UI/ZOR_BSList.ui");
    // The read may be recorded with or without the folder, so both names are tried.
    if (it == reads.end()) it = reads.find("ZOR_BSList.ui");
    ASSERT_NE(it, reads.end());
    EXPECT_EQ(it->second, 1);
}

TEST_F(ZorCardTest, AMissingLayoutIsNotReadAgainOnEveryAccess) {
    std::filesystem::remove(m_dir.file("UI/ZOR_BSQL.ui"));
    std::filesystem::remove(m_dir.file("UI/ZOR_BSGet.ui"));
    // The count starts after the files are gone and before the first access to either window, so
    // it also takes in the failed attempts.
    UIDataGroup::resetFileReads();
    // Both calls have to cope with a window that has no layout. As update runs every frame, a new
    // attempt on each access would mean reading the disk all the time.
    for (int i = 0; i < 40; ++i) {
        CZORListUI::instance()->Show(true, 0, 0);
        CZORCardGetUI::instance()->update(0.025f);
    }
    EXPECT_FALSE(CZORListUI::instance()->isShow());
    int reads = 0;
    for (const auto& [file, n] : UIDataGroup::fileReads())
        if (file.find("ZOR_BSQL") != std::string::npos || file.find("ZOR_BSGet") != std::string::npos)
            reads += n;
    // One attempt for each of the two layouts; a retry on every access would give at least 80.
    EXPECT_EQ(reads, 2);
}

}  // namespace

namespace {

TEST(ZorCardLook, ClassIconsMarksAndSteps) {
    // The picture numbers do not follow the class numbers, so the pairs are written out. 0 and 6
    // lie just outside the range and give null.
    const std::pair<int, const char*> classes[] = {{1, "UI/LRes/ZOR_LX5.png"},
                                                   {2, "UI/LRes/ZOR_LX4.png"},
                                                   {3, "UI/LRes/ZOR_LX1.png"},
                                                   {4, "UI/LRes/ZOR_LX2.png"},
                                                   {5, "UI/LRes/ZOR_LX3.png"},
                                                   {0, nullptr},
                                                   {6, nullptr}};
    for (const auto& [style, path] : classes) {
        const char* got = zorcard::classIconPath(style);
        // Building a std::string from a null pointer is undefined, so null becomes an empty string
        // on both sides before they are compared.
        EXPECT_EQ(got ? std::string(got) : "", path ? std::string(path) : "") << style;
    }
    PlayerPetData pet;
    // 0 and 1 have pictures of their own, while 2 and 7 share one, as places beyond the fighting
    // one are not told apart.
    const std::pair<int, const char*> marks[] = {{0, "UI/LRes/null.png"},
                                                 {1, "UI/LRes/ZOR_BJ1.png"},
                                                 {2, "UI/LRes/ZOR_BJ2.png"},
                                                 {7, "UI/LRes/ZOR_BJ2.png"}};
    for (const auto& [location, path] : marks) {
        pet.location = location;
        EXPECT_STREQ(zorcard::locationMarkPath(&pet), path) << location;
    }
    EXPECT_STREQ(zorcard::locationMarkPath(nullptr), "UI/LRes/ZOR_BJ3.png");
    EXPECT_EQ(zorcard::stepPicturePath(305), "UI/LRes/num5.png");
    // 610 shows that the step is the level modulo 100, which gives 10; its last digit alone would
    // give 0.
    EXPECT_EQ(zorcard::stepPicturePath(610), "UI/LRes/num10.png");
}

}  // namespace
