// The resolving page of the equipment window: slots filled through the picker and the one-tap
// put-ins, the material preview bands, the request and the result list.

#include <regex>

#include "CraftFixture.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"

namespace {

using crafttest::CraftTest;
using crafttest::info;

class Resolve : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        EquipmentMainUI::instance()->Load();
        m_page = &CResolveEquipment::object();
        m_page->init();
        ASSERT_NE(m_page->getRoot(), nullptr);
        m_page->ClearAllUIData();
        // Bag: 2101 (id 11), 2102 (12), 2103 (13), 2104 (14), 2105 (15), 2106 (16, quality 3),
        // 2107 (17), the saddle (18) and a potion (19).
        bag({info(11, 2101, 1, 0), info(12, 2102, 1, 1), info(13, 2103, 1, 2), info(14, 2104, 1, 3),
             info(15, 2105, 1, 4), info(16, 2106, 1, 5), info(17, 2107, 1, 6), info(18, 2201, 1, 7),
             info(19, crafttest::kPotion, 1, 8)});
    }
    ClientItem* item(long long id) { return ItemMgr::instance()->findClientItemByDBID(id); }
    // Picks an item for the tapped slot through the picker, as the player does.
    void pick(int slot, long long id) {
        press(m_page->getSlot(slot), TEventType_TouchBegan);
        EquipBagForReslove* picker = &EquipBagForReslove::object();
        int cell = -1;
        for (int c = 1; c <= picker->listedCount(); ++c)
            if (picker->GetBagItemDBID(c) == id) cell = c;
        ASSERT_GE(cell, 0) << "not listed: " << id;
        picker->ClickItemSet(id);
        press(picker->getMainBagUI()->findUI("itembuttontwo1"), TEventType_TouchBegan);
    }
    std::vector<long long> slots() {
        std::vector<long long> out;
        for (int n = 0; n < CResolveEquipment::kSlots; ++n) out.push_back(m_page->getSlotItem(n));
        return out;
    }
    CResolveEquipment* m_page = nullptr;
};

TEST_F(Resolve, TheWindowShowsThePageOnItsTabAndClearsItOnOtherTabs) {
    EquipmentMainUI* window = EquipmentMainUI::instance();
    window->showEquipMainUI();
    EXPECT_TRUE(window->isShown());
    EXPECT_TRUE(m_page->getRoot()->isVisible());
    EXPECT_TRUE(window->getTagBtn4()->isDown());
    pick(0, 11);
    press(window->getTagBtn2());  // refine: hidden and emptied
    EXPECT_FALSE(m_page->getRoot()->isVisible());
    EXPECT_EQ(m_page->getSlotItem(0), -1);
    press(window->getTagBtn4());
    EXPECT_TRUE(m_page->getRoot()->isVisible());
    EXPECT_TRUE(m_page->getRoot()->findUI("button_01")->isVisible());
    pick(0, 11);
    EXPECT_EQ(m_page->getSlotItem(0), 11);
    press(window->getTagBtn1());  // strengthen: hidden and emptied
    EXPECT_FALSE(m_page->getRoot()->isVisible());
    EXPECT_EQ(m_page->getSlotItem(0), -1);
    EXPECT_TRUE(window->getTagBtn1()->isDown());
    EXPECT_FALSE(window->getTagBtn4()->isDown());
}

TEST_F(Resolve, PicksFillTheSlotsWithoutGapsAndTheFifthReplacesTheTappedSlot) {
    pick(3, 11);  // nothing filled: slot 0
    pick(4, 12);  // slot 1
    pick(3, 13);  // slots 0 and 1 filled, slot 3 tapped: slot 2
    EXPECT_EQ(slots(), (std::vector<long long>{11, 12, 13, -1, -1}));
    // Chosen items leave the picker's list.
    press(m_page->getSlot(0), TEventType_TouchBegan);
    EquipBagForReslove* picker = &EquipBagForReslove::object();
    for (int c = 1; c <= picker->listedCount(); ++c) {
        EXPECT_NE(picker->GetBagItemDBID(c), 11);
        EXPECT_NE(picker->GetBagItemDBID(c), 19);  // not equipment
    }
    picker->close();
    pick(4, 14);
    pick(4, 15);
    EXPECT_EQ(slots(), (std::vector<long long>{11, 12, 13, 14, 15}));
    // All five filled: the tapped slot is replaced, and the preview loses the old item's yield.
    EXPECT_EQ(m_page->getPreviewValue(0), 15);
    EXPECT_EQ(m_page->getPreviewValue(5), 3000);
    pick(1, 17);
    EXPECT_EQ(slots(), (std::vector<long long>{11, 17, 13, 14, 15}));
    // 2107 has no decomposition row: 2102's yield is taken away, nothing added.
    EXPECT_EQ(m_page->getPreviewValue(0), 10);
    EXPECT_EQ(m_page->getPreviewValue(5), 0);
}

TEST_F(Resolve, ReplacingAnItemWithoutARowLeavesThePreviewAsItWas) {
    int n = 0;
    for (long long id : {14, 15, 16, 17}) pick(n++, id);  // none of them has a row
    pick(4, 11);
    ASSERT_EQ(slots(), (std::vector<long long>{14, 15, 16, 17, 11}));
    EXPECT_EQ(m_page->getPreviewValue(0), 10);
    pick(0, 12);  // replaces 2104, which has no row: nothing changes
    EXPECT_EQ(m_page->getPreviewValue(0), 10);
    EXPECT_EQ(m_page->getPreviewValue(5), -1);
}

// The refine grade of the key stays within a piece's own rows whatever its refine percentage:
// 2102's damage range is 100 wide, so 250 % would make the key 2102 x 10 + 10, 2103's first row.
TEST_F(Resolve, ARefinePercentPastItsRangeKeepsToThePiecesOwnRows) {
    const struct {
        int refined;
        int dust, spark;  // preview of 7011 and 7015
    } cases[] = {{250, 7, -1}, {100, 7, -1}, {24, 5, -1}, {-30, 5, -1}};
    for (const auto& c : cases) {
        m_page->ClearAllUIData();
        item(12)->getServerItem().refine_values = {c.refined, 0, 0, 0, 0, 0};
        pick(0, 12);
        EXPECT_EQ(m_page->getPreviewValue(0), c.dust) << c.refined;
        EXPECT_EQ(m_page->getPreviewValue(4), c.spark) << c.refined;
    }
}

TEST_F(Resolve, PreviewBandsAndTheCoverOfMaterialsNotYielded) {
    struct Case {
        int value;
        int text;
    } cases[] = {{0, 0},      {1, 1949},    {14, 1949},   {15, 1950},   {49, 1950}, {50, 1951},
                 {999, 1952}, {1000, 1953}, {2999, 1953}, {3000, 1954}, {-1, 0}};
    for (const Case& c : cases) {
        const std::string t = CResolveEquipment::previewText(c.value);
        if (c.text == 0)
            EXPECT_TRUE(t.empty()) << c.value;
        else
            EXPECT_NE(t.find("T" + std::to_string(c.text)), std::string::npos) << c.value << " " << t;
    }
    // After clearing, 2101 starts its materials from 0; the others stay at -1 with the cover.
    pick(0, 11);
    const int expected[6] = {10, -1, 14, -1, -1, -1};
    for (int m = 0; m < 6; ++m) EXPECT_EQ(m_page->getPreviewValue(m), expected[m]) << m;
    EXPECT_EQ(m_page->getResolvedMaterialCount(), 2);
    EXPECT_EQ(m_page->getMaterialText(1)->getText(), "");
    EXPECT_NE(m_page->getMaterialText(2)->getText().find("T1949"), std::string::npos);
    // The result of the next item adds to it.
    pick(1, 13);
    EXPECT_EQ(m_page->getPreviewValue(4), 2999);
    EXPECT_NE(m_page->getMaterialText(4)->getText().find("T1953"), std::string::npos);
}

TEST_F(Resolve, OneTapPutInsTakeTheLowestIdsOfTheirKind) {
    struct Case {
        const char* button;
        std::vector<long long> slots;
    } cases[] = {
        // Qualities 0 and 1 of hero and mount equipment: 11, 12, 13, 14, 17 (18 is sixth).
        {"button_01", {11, 12, 13, 14, 17}},
        {"button_02", {15, -1, -1, -1, -1}},
        // Hero equipment not of the hero's camp (1): 13 to 17; the saddle is left out.
        {"button_03", {13, 14, 15, 16, 17}},
    };
    for (const Case& c : cases) {
        press(m_page->getRoot()->findUI(c.button), TEventType_TouchBegan);
        EXPECT_EQ(slots(), c.slots) << c.button;
    }
}

TEST_F(Resolve, SendingChecksTheSlotsAndAsksBeforeHighQuality) {
    connect();
    press(m_page->getRoot()->findUI("button_11"), TEventType_TouchBegan);
    EXPECT_EQ(tips(), std::vector<std::string>{"T1956"});

    // Quality 3 asks first; no sends nothing, yes sends the five ids with 0 for empty slots.
    pick(0, 11);
    pick(1, 16);
    MessageTips::instance()->unInit();
    m_page->sendMessageToServer();
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_TRUE(frames(0).empty());
    OnBtnToJudge(enMSG_No, nullptr, nullptr);
    EXPECT_FALSE(m_page->getisJudge());
    EXPECT_TRUE(frames(0).empty());
    OnBtnToJudge(enMSG_Yes, nullptr, nullptr);
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1242);
    const long long ids[5] = {11, 16, 0, 0, 0};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(crafttest::field(sent[0].body, 8 * n, 8), ids[n]) << n;
    EXPECT_TRUE(m_page->getResloveOnPage());
    EXPECT_FALSE(m_page->getisJudge());

    // Pressed again before the answer: the emptied slots hold 0 and nothing goes out.
    MessageTips::instance()->unInit();
    MessageBoxUI::deleteAllBox();
    m_page->setisJudge(true);
    m_page->sendMessageToServer();
    EXPECT_EQ(frames(0).size(), 1u);
    EXPECT_TRUE(tips().empty());
}

// A yes given before the window went is not carried into the next build: a rare piece chosen
// after the next login asks again.
TEST_F(Resolve, ReleasingTheWindowForgetsTheYesToRarePieces) {
    connect();
    m_page->setisJudge(true);
    EquipmentMainUI::instance()->UnInit();
    EXPECT_FALSE(m_page->getisJudge());
    EquipmentMainUI::instance()->Load();
    m_page->init();
    ASSERT_NE(m_page->getRoot(), nullptr);
    pick(0, 16);
    m_page->sendMessageToServer();
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_TRUE(frames(0).empty());
}

TEST_F(Resolve, ANonEquipmentSlotIsRefused) {
    connect();
    m_page->setSelectCellTag(0);
    m_page->SetSelectEquipInfo(item(19));
    ASSERT_EQ(m_page->getSlotItem(0), 19);
    m_page->sendMessageToServer();
    EXPECT_EQ(tips(), std::vector<std::string>{"T1957"});
    EXPECT_TRUE(frames(0).empty());
}

// Every line of the result list, the material lines too, goes through the white line: each one
// wrapped whole in the white colour around its own quality colour and green count.
TEST_F(Resolve, ResultLinesAreWrappedInTheWhiteLine) {
    pick(0, 11);
    m_page->setResloveOnPage(true);
    pk::ResultEquipDecompose result;
    result.material7012 = 2;
    pk::OnResultEquipDecompose(&result);
    auto* view = dynamic_cast<UIScrollView*>(m_page->getRoot()->findUI("null34"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getChildrenCount(), 1u);
    auto* text = dynamic_cast<UI*>(view->getChildren()[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(std::regex_search(
        text->getText(), std::regex(R"(<C=255,255,255><C=\d+,\d+,\d+>Essence</C><C=0,255,0>X2</C>\n</C>)")))
        << text->getText();
}

TEST_F(Resolve, ResultsListNewestFirstAndTheHandlerClearsThePage) {
    pk::ResultEquipDecompose first;
    first.result = 0;
    first.material7011 = 3;
    first.material7016 = 1;
    // A result that arrives without a request from this page is only a tip.
    pk::OnResultEquipDecompose(&first);
    EXPECT_EQ(tips(), std::vector<std::string>{"T1130"});
    EXPECT_TRUE(m_page->getResultList().empty());

    pick(0, 11);
    m_page->setResloveOnPage(true);
    pk::OnResultEquipDecompose(&first);
    EXPECT_EQ(m_page->getResultList().size(), 3u);
    EXPECT_FALSE(m_page->getResloveOnPage());
    EXPECT_EQ(m_page->getSlotItem(0), -1);

    pk::ResultEquipDecompose empty;
    m_page->setResolveMessage(&empty);
    EXPECT_EQ(m_page->getResultList().size(), 3u);

    pk::ResultEquipDecompose second;
    second.material7012 = 2;
    m_page->setResloveOnPage(true);
    pk::OnResultEquipDecompose(&second);
    std::vector<int> order;
    for (auto it = m_page->getResultList().rbegin(); it != m_page->getResultList().rend(); ++it)
        order.push_back(it->second.itemId);
    EXPECT_EQ(order, (std::vector<int>{7, 7012, 7, 7016, 7011}));

    auto* view = dynamic_cast<UIScrollView*>(m_page->getRoot()->findUI("null34"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getChildrenCount(), 1u);
    auto* text = dynamic_cast<UI*>(view->getChildren()[0]);
    ASSERT_NE(text, nullptr);
    const std::string shown = std::regex_replace(text->getText(), std::regex("<[^>]*>"), "");
    EXPECT_LT(shown.find("EssenceX2"), shown.find("SoulX1")) << shown;
    EXPECT_LT(shown.find("SoulX1"), shown.find("DustX3")) << shown;

    // Failures show their texts and clear the page too.
    pick(0, 12);
    MessageTips::instance()->unInit();
    pk::ResultEquipDecompose failed;
    failed.result = 3;
    pk::OnResultEquipDecompose(&failed);
    // The failure tip is red.
    EXPECT_EQ(gameuitest::uncolouredTips(), std::vector<std::string>{"<C=255,0,0>T1960</C>"});
    EXPECT_EQ(m_page->getSlotItem(0), -1);
}

}  // namespace
