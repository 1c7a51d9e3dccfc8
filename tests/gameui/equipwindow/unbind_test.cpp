// The unbinding page: pieces put in through the bound-only picker, the gold cost by refine step,
// the request and the server's answer.

#include "WindowFixture.h"

namespace {

using crafttest::field;
using windowtest::piece;
using windowtest::WindowTest;

class Unbind : public WindowTest {
protected:
    // The base SetUp comes first because it initialises the page. The gold is set before the page
    // is shown, so that the page can display 777.
    void SetUp() override {
        WindowTest::SetUp();
        m_page = &CUnbindEquipUI::object();
        m_hero->setgold(777);
        m_page->setvisible(true);
    }
    // Taps the cell, picks the item in the picker and confirms, as the player does.
    void put(int cellTag, long long id) {
        // The tap on the page's cell opens the picker and fills its list, so the search below has
        // to come after it.
        press(m_page->getCell(cellTag));
        EquipBagForJBEquip* picker = &EquipBagForJBEquip::object();
        int tag = 0;
        for (int c = 1; c <= picker->listedCount(); ++c)
            if (picker->GetBagItemDBID(c) == id) tag = c;
        // A failed assertion leaves only this helper, not the calling test, so the message names
        // the missing id.
        ASSERT_GT(tag, 0) << "not listed: " << id;
        press(cell(bagLayout(picker), tag));
        // This picker's confirm button is bound to touch-began, so that event is sent explicitly.
        press(picker->getMainBagUI()->findUI("itembuttontwo1"), TEventType_TouchBegan);
    }
    std::string gold(const char* name) { return m_page->getRoot()->findUI(name)->getText(); }
    CUnbindEquipUI* m_page = nullptr;
};

// A step covers 25 percent: 24 is still step 0 and costs 100, while 25 to 49 is step 1 and costs
// 250. From 50 on the gold table has no row for 2101, and a missing row costs 0.
TEST_F(Unbind, TheCostFollowsTheRefineStepOfEachPiece) {
    // The refine ranges of 2101 add up to 100: the refine value is the percentage.
    struct Case {
        int percent, gold;
    } cases[] = {{0, 100}, {24, 100}, {25, 250}, {49, 250}, {50, 0}, {100, 0}};
    for (const Case& c : cases) {
        bag({piece(11, 2101, 0, true, c.percent)});
        // Each round uses id 11 again. A piece still chosen from the round before would be left
        // out of the picker's list, and put would stop there.
        m_page->cleanAlldata();
        put(0, 11);
        EXPECT_EQ(m_page->getTotal(), c.gold) << c.percent;
        EXPECT_EQ(gold("gold1"), std::to_string(c.gold)) << c.percent;
        EXPECT_EQ(gold("gold2"), "777");
    }
}

TEST_F(Unbind, OnlyBoundEquipmentIsOfferedAndChosenPiecesLeaveTheList) {
    // 12 is equipment but not bound, and 15 is bound but a potion; each fails one of the two
    // conditions.
    bag({piece(11, 2101, 0, true), piece(12, 2102, 1, false), piece(13, 2301, 2, true),
         piece(14, 2401, 3, true), piece(15, 1001, 4, true)});
    press(m_page->getCell(0));
    EXPECT_EQ(listed(&EquipBagForJBEquip::object()), (std::vector<long long>{11, 13, 14}));
    // Closing without confirming chooses nothing, so 13 can still be put in next.
    EquipBagForJBEquip::object().close();
    put(0, 13);
    press(m_page->getCell(1));
    EXPECT_EQ(listed(&EquipBagForJBEquip::object()), (std::vector<long long>{11, 14}));
}

TEST_F(Unbind, ASecondPieceInAFilledCellReplacesTheFirstInTotalAndRequest) {
    bag({piece(11, 2101, 0, true), piece(12, 2102, 1, true), piece(13, 2301, 2, true)});
    connect();
    put(2, 11);
    put(4, 13);
    EXPECT_EQ(m_page->getTotal(), 100);  // 2301 has no gold row
    // Cell 2 gives up 2101 with its 100 and takes 2102 with its 40. The total has to become 40,
    // not 140, and the cell must hold a single icon, tagged with the cell's number.
    put(2, 12);
    EXPECT_EQ(m_page->getTotal(), 40);
    ASSERT_EQ(m_page->getCell(2)->getChildrenCount(), 1u);
    EXPECT_EQ(m_page->getCell(2)->findUI("item")->getTag(), 2);
    press(m_page->getRoot()->findUI("button_11"));
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1534);
    // Count, then the ids in cell order: 12 (cell 2), 13 (cell 4).
    EXPECT_EQ(field(sent[0].body, 0, 2), 2);
    EXPECT_EQ(field(sent[0].body, 2, 8), 12);
    EXPECT_EQ(field(sent[0].body, 10, 8), 13);
}

TEST_F(Unbind, NothingChosenSendsNothing) {
    // With the connection up, an empty frame list means that the page sent nothing, not that it
    // had no way to send.
    connect();
    press(m_page->getRoot()->findUI("button_11"));
    EXPECT_TRUE(frames(0).empty());
}

TEST_F(Unbind, SuccessUnbindsTheListedPiecesAndEmptiesThePage) {
    bag({piece(11, 2101, 0, true), piece(12, 2102, 1, true)});
    put(0, 11);
    put(1, 12);
    m_hero->setgold(500);  // the server took the gold
    pk::GS2U_UnBindedEquipResult ok;
    // The answer leaves out 12 although it lies on the page. It therefore stays bound, yet the
    // page is emptied of both pieces: the server's list decides what is unbound, not the page's.
    ok.itemIds = {11, 99};  // 99: no longer known, skipped
    ok.result = 0;
    pk::OnGS2U_UnBindedEquipResult(&ok);
    EXPECT_FALSE(item(11)->getServerItem().binded);
    EXPECT_TRUE(item(12)->getServerItem().binded);
    EXPECT_TRUE(m_page->getChosen().empty());
    EXPECT_EQ(m_page->getCell(0)->getChildrenCount(), 0u);
    EXPECT_EQ(gold("gold1"), "0");
    EXPECT_EQ(gold("gold2"), "500");
    EXPECT_EQ(tips(), std::vector<std::string>{"T3031"});
}

TEST_F(Unbind, RefusalsShowTheirTextAndKeepThePieces) {
    bag({piece(11, 2101, 0, true)});
    put(0, 11);
    // Only result 0 counts as success. The codes -1 to -5 each have a text, while -6 and 1 show
    // none and still leave the piece bound and on the page.
    struct Case {
        int result;
        const char* tip;
    } cases[] = {{-1, "T3036"}, {-2, "T3032"}, {-3, "T3034"}, {-4, "T3035"},
                 {-5, "T3033"}, {-6, nullptr}, {1, nullptr}};
    for (const Case& c : cases) {
        // Drops the tip of the previous case, so that each case sees only its own.
        MessageTips::instance()->unInit();
        pk::GS2U_UnBindedEquipResult r;
        r.itemIds = {11};
        r.result = static_cast<int8_t>(c.result);
        pk::OnGS2U_UnBindedEquipResult(&r);
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.result;
        EXPECT_TRUE(item(11)->getServerItem().binded) << c.result;
        EXPECT_EQ(m_page->getChosen().size(), 1u) << c.result;
    }
}

TEST_F(Unbind, HidingThePageEmptiesItAndTheGoldTableReadsFirstMatches) {
    bag({piece(11, 2101, 0, true)});
    put(0, 11);
    // Hiding has to release the pieces in the picker too, or 11 would be missing from its list the
    // next time.
    m_page->setvisible(false);
    EXPECT_TRUE(m_page->getChosen().empty());
    EXPECT_EQ(m_page->getTotal(), 0);
    EXPECT_FALSE(EquipBagForJBEquip::object().isChosen(11));
    // A second init appends the rows again; the first match still decides.
    m_page->init();
    // 2101 has two rows for step 0, 100 and later 999, so 100 shows that the first match wins.
    // Step 2 has no row and gives 0.
    EXPECT_EQ(m_page->findGoldforitem(2101, 0), 100);
    EXPECT_EQ(m_page->findGoldforitem(2101, 2), 0);
}

TEST_F(Unbind, AnotherEntryFindsThePageAgainWithWorkingCells) {
    bag({piece(11, 2101, 0, true)});
    UI* root = m_page->getRoot();
    // unint only makes the page forget its root; the widget itself lives on. That is why the next
    // init finds the same root, and hides it until setvisible is called.
    m_page->unint();
    EXPECT_EQ(m_page->getRoot(), nullptr);
    m_page->init();
    ASSERT_EQ(m_page->getRoot(), root);
    EXPECT_FALSE(root->isVisible());
    m_page->setvisible(true);
    // Goes through a real tap on cell 3, so it succeeds only if init has connected the cells
    // again.
    put(3, 11);
    EXPECT_EQ(m_page->getChosen().at(3), 11);
    EXPECT_NE(m_page->getCell(3)->findUI("item"), nullptr);
}

}  // namespace
