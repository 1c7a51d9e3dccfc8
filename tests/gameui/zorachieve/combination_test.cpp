// The card-combination table, the combination page and the preview of one card.
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UIScrollView.h"
#include "zorachieve/ZorHuntEnv.h"

using zorhunttest::ZorHuntTest;

namespace {

// Goes through the handler of the server's message, so the data is stored and an open page redrawn
// as for a real reply. The new list replaces the old one; ids are not added up over several calls.
void active(std::vector<int> ids) {
    pk::GS2U_PetCombInfo msg;
    msg.combinationIds = std::move(ids);
    pk::OnGS2U_PetCombInfo(&msg);
}

}  // namespace

// A piece that a comma closes counts even when it is empty and reads as 0, so "2001,,2003" gives
// three ids and ",5" gives 0 and 5. Nothing is added for the end after a last comma, so "1001,"
// gives one id, and an empty cell gives none.
TEST_F(ZorHuntTest, CombListCellsParseAsCommaSeparatedIds) {
    struct Case {
        const char* cell;
        std::vector<int> ids;
    } cases[] = {{"1001,1002", {1001, 1002}},     {"", {}},          {"2001", {2001}},
                 {"2001,,2003", {2001, 0, 2003}}, {"1001,", {1001}}, {",5", {0, 5}}};
    for (const Case& c : cases) EXPECT_EQ(CPetCartCombinationCfg::parseCombList(c.cell), c.ids) << c.cell;
}

// The card is the id without its last three digits: 11001 and 11002 belong to card 11, and 12001
// to card 12. One GetVecData overload fills a vector of rows, the other a vector of pointers to
// rows.
TEST_F(ZorHuntTest, CombinationsAreFiledUnderTheirCard) {
    const CPetCartCombinationCfg* cfg = CPetCartCombinationCfg::instance();
    // One blank row goes in first, so a vector left alone (size 1) differs from one that was
    // cleared (size 0). The call for card 11 then has to give 2, not 3, which shows that found
    // rows replace the old content.
    std::vector<CPetCartCombinationData> rows{CPetCartCombinationData{}};
    cfg->GetVecData(13, &rows);  // no rows: the caller's vector stays
    EXPECT_EQ(rows.size(), 1u);
    cfg->GetVecData(11, &rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ID, 11001);
    EXPECT_EQ(rows[1].combList, (std::vector<int>{11, 13}));
    std::vector<const CPetCartCombinationData*> refs;
    cfg->GetVecData(12, refs);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0]->text1, "Lone hawk");
    ASSERT_NE(cfg->GetPetCombinationData(11002), nullptr);
    EXPECT_EQ(cfg->GetPetCombinationData(11002)->pointFactor, 30);
    EXPECT_EQ(cfg->GetPetCombinationData(11003), nullptr);
    EXPECT_EQ(cfg->GetPetCombinationData(0), nullptr);
}

TEST_F(ZorHuntTest, ThePageListsActiveCombinationsFirstInGreen) {
    openWindow();
    CPetCartCombinationUI* page = CPetCartCombinationUI::instance();
    ASSERT_TRUE(page->isLoaded());
    active({11002});
    auto* list = dynamic_cast<UIScrollView*>(page->getPage()->findUI("null1"));
    ASSERT_NE(list, nullptr);
    // Card 11 in position 1, card 12 in position 2: two blocks in position order.
    ASSERT_EQ(list->getChildrenCount(), 2u);
    UI* first = dynamic_cast<UI*>(list->getChildren()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textOf(first, "title_name11"), "Wolf pack");
    // 11002 comes after 11001 in the table but moves up because it is active. The green line has
    // no closing tag; the grey one does.
    EXPECT_EQ(textOf(first, "null1"), "<C=0,255,0>Trio bonus\n<C=195,195,195>Pair bonus</C>\n");
    EXPECT_EQ(first->getPositionX(), 10);
    // The position is the block's lower edge, so the first block sits 182 below the top of the
    // list. Y grows upwards, which is why the second block has the smaller value.
    EXPECT_EQ(first->getPositionY(), list->getHeight() - 182);
    UI* second = dynamic_cast<UI*>(list->getChildren()[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(textOf(second, "title_name11"), "Lone hawk");
    EXPECT_LT(second->getPositionY(), first->getPositionY());
    // Heads: the achievement table's card picture in the cells of positions 1 and 2 only.
    EXPECT_NE(page->getPage()->findUI("GridBase1")->getChildByTag(20), nullptr);
    EXPECT_NE(page->getPage()->findUI("GridBase2")->getChildByTag(20), nullptr);
    EXPECT_EQ(page->getPage()->findUI("GridBase3")->getChildrenCount(), 0u);
    // A list naming only other cards' ids leaves every line grey.
    active({99001});
    // Fetched again because the second reply may have rebuilt the list, and the earlier pointers
    // must not be relied on after it. With nothing active, the lines return to table order.
    first = dynamic_cast<UI*>(list->getChildren()[0]);
    EXPECT_EQ(textOf(first, "null1"), "<C=195,195,195>Pair bonus</C>\n<C=195,195,195>Trio bonus</C>\n");
}

TEST_F(ZorHuntTest, ShowingTheCombinationPageTwiceAsksOnce) {
    connect();
    openWindow();
    CPetCartCombinationUI* page = CPetCartCombinationUI::instance();
    page->ShowUI(true);
    page->ShowUI(true);
    // The total of 1 covers frames of any id, so a second request from the repeated ShowUI would
    // show up here.
    EXPECT_EQ(framesOf(1549, 1).size(), 1u);
    page->ShowUI(false);
    EXPECT_FALSE(page->getPage()->isVisible());
}

// openWindow is not called, so the page cannot load, yet the reply must still reach
// PetCombInfoGSData.
TEST_F(ZorHuntTest, TheRepliesBeforeTheWindowUpdateOnlyTheActiveList) {
    active({11001});
    EXPECT_FALSE(CPetCartCombinationUI::instance()->isLoaded());
    EXPECT_TRUE(PetCombInfoGSData::instance()->isHave(11001));
    EXPECT_FALSE(PetCombInfoGSData::instance()->isHave(11002));
}

// Unlike the combination page, the preview loads without the companion window.
TEST_F(ZorHuntTest, ThePreviewListsOneCardsCombinationsWithoutColours) {
    PetCombInfoGSDataYuLan* preview = PetCombInfoGSDataYuLan::instance();
    ASSERT_TRUE(preview->isLoaded());
    preview->ShowUI(true, 11);
    auto* list = dynamic_cast<UIScrollView*>(preview->getRoot()->findUI("null11"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildrenCount(), 1u);
    UI* text = dynamic_cast<UI*>(list->getChildren()[0]);
    ASSERT_NE(text, nullptr);
    // Both rows of card 11 share the title "Wolf pack", which is written once above their lines.
    // The active list plays no part, so table order stays.
    EXPECT_EQ(text->getText(), "Wolf pack\nPair bonus\nTrio bonus\n");
    preview->ShowUI(true, 13);  // no rows: an empty list
    EXPECT_EQ(list->getChildrenCount(), 0u);
    press(preview->getRoot()->findUI("CloseButton1"));
    // The window closes over time, driven by this handler's Update. Sixty steps of 0.1 add up to 6
    // seconds, after which it has to be hidden.
    for (int i = 0; i < 60; ++i) CMainUIOpenCloseHandle::instance()->Update(0.1f);
    EXPECT_FALSE(preview->getRoot()->isVisible());
}
