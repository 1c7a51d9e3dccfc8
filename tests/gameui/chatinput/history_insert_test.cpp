// The input history and the insert panel on the sample layouts.
#include <gtest/gtest.h>

#include "ChatInputFixture.h"
#include "WidgetActions.h"
#include "common/ItemCfg.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/ItemTipsUI.h"

using namespace chatinputtest;

namespace {

std::list<ChatNode> plain(const std::string& text) {
    std::list<ChatNode> nodes(1);
    nodes.front().text = text;
    return nodes;
}

// A missing view counts as 0 both before and after, so a check for five more lines fails instead
// of crashing.
size_t childCount(UI* view) {
    return view ? view->getChildren().size() : 0;
}

UI* historyScroll() {
    UI* panel = UIManager::Instance()->findUI("Chat_MainUI_History.ui");
    return panel ? panel->findUI("textScroll") : nullptr;
}

UI* insertList(const char* name) {
    UI* panel = CChat::instance()->getInsertUI();
    return panel ? panel->findUI(name) : nullptr;
}

}  // namespace

TEST_F(ChatInputTest, TheHistoryKeepsTheLastFiveMessages) {
    // Both counts are taken before the first message, so children that the sample layouts bring
    // along do not upset the later sums.
    const size_t panelBase = childCount(historyScroll());
    const size_t listBase = childCount(insertList("HistoryList"));
    for (int i = 1; i <= 6; ++i) {
        const std::list<ChatNode> nodes = plain("m" + std::to_string(i));
        chat()->AddHistoryChat("m" + std::to_string(i), &nodes);
    }
    // Held by reference, so the checks further down see the list as later calls change it.
    const auto& history = chat()->getHistory();
    ASSERT_EQ(history.size(), 5u);
    EXPECT_EQ(history.front().text, "m6");
    EXPECT_EQ(history.back().text, "m2");
    EXPECT_EQ(childCount(historyScroll()), panelBase + 5) << "the first message's panel line is gone";
    EXPECT_EQ(childCount(insertList("HistoryList")), listBase + 5) << "and its list line";

    // The same text again: one entry, at the front, with a new id.
    const std::list<ChatNode> again = plain("m3");
    chat()->AddHistoryChat("m3", &again);
    ASSERT_EQ(history.size(), 5u);
    EXPECT_EQ(history.front().text, "m3");
    // Ids count additions, not entries: m1 to m6 took 0 to 5, so the repeated m3 gets 6 although
    // only five entries exist.
    EXPECT_EQ(history.front().id, 6);
    // The front entry alone would not show whether the older m3 is still further back, so the
    // whole list is counted.
    int copies = 0;
    for (const auto& e : history) copies += e.text == "m3";
    EXPECT_EQ(copies, 1);

    // Empty texts and missing pieces are not stored.
    chat()->AddHistoryChat("", &again);
    chat()->AddHistoryChat("x", nullptr);
    EXPECT_EQ(history.size(), 5u);

    // Newest on top in both views.
    chat()->UpdateHistoryUI();
    auto it = history.begin();
    const auto& newest = *it++;
    const auto& next = *it;
    // The newest two entries are m3 and m6 by now. Each has one line in the history panel and one
    // in the insert panel's list, and all four must exist before their positions are read.
    ASSERT_TRUE(newest.panelLine && next.panelLine && newest.listLine && next.listLine);
    // Y grows upwards, so the line with the larger Y is the higher one.
    EXPECT_GT(newest.panelLine->getPositionY(), next.panelLine->getPositionY());
    EXPECT_GT(newest.listLine->getPositionY(), next.listLine->getPositionY());
}

TEST_F(ChatInputTest, APickedEntryPutsItsLinksBack) {
    type("look ");
    const ItemData sword = makeItem(10, "Sword");
    chat()->insertItem(&sword);
    const std::string markup = chat()->getRealString();
    // The entry takes the readable text and the pieces together; the pieces are what allow the
    // link, and not just "[Sword]", to come back.
    chat()->AddHistoryChat(chat()->getEditString(), chat()->getRealChat());
    // Model and box are both emptied, so whatever appears after the click can only come from the
    // history entry.
    chat()->setRealString(std::string());
    middleBox()->setText(std::string());

    UI* history = UIManager::Instance()->findUI("Chat_MainUI_History.ui");
    ASSERT_NE(history, nullptr);
    onHistoryBtnUp(history, nullptr);
    EXPECT_TRUE(history->isVisible());
    // While open, the panel is also the manager's only message; closing has to give that up as
    // well as hide the panel, which is checked after the click.
    EXPECT_EQ(UIManager::Instance()->getOnlyMessage(), history);

    const auto& entry = chat()->getHistory().front();
    // The handler's data argument carries the entry's id as a number cast to a pointer, so it must
    // never be dereferenced.
    onHistoryChatClick(entry.panelLine, reinterpret_cast<void*>(static_cast<intptr_t>(entry.id)));
    EXPECT_EQ(middleBox()->getText(), "look [Sword]");
    EXPECT_EQ(chat()->getRealString(), markup);
    EXPECT_FALSE(history->isVisible());
    EXPECT_EQ(UIManager::Instance()->getOnlyMessage(), nullptr);

    // Under the "//name " form the receiver stays in front of the entry.
    chat()->setRealString(std::string());
    middleBox()->setText(std::string());
    type("//Ann ");
    chat()->insertHistory(entry.id);
    // Box and model differ here: the box shows "To Ann:" while the first piece keeps "/Ann ", one
    // slash fewer than was typed.
    EXPECT_EQ(middleBox()->getText(), std::string(kPrivateLabel) + "Ann:look [Sword]");
    const std::vector<ChatNode> p = pieces();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front().kind, ChatNode::Kind_Private);
    EXPECT_EQ(p.front().text, "/Ann ");
    // An id no entry has changes nothing.
    chat()->insertHistory(999);
    EXPECT_EQ(middleBox()->getText(), std::string(kPrivateLabel) + "Ann:look [Sword]");
}

TEST_F(ChatInputTest, TheHistoryPanelClosesOnATapOutsideALine) {
    UI* history = UIManager::Instance()->findUI("Chat_MainUI_History.ui");
    ASSERT_NE(history, nullptr);
    for (UI* target :
         {history, history->findUI("Chat_MainUI_History_Frame1"), history->findUI("textScroll")}) {
        ASSERT_NE(target, nullptr);
        // Every handler under test closes the panel, so it is opened anew for each target.
        onHistoryBtnUp(history, nullptr);
        ASSERT_TRUE(history->isVisible());
        EventFunData* e = target->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(e && e->fun) << target->getName();
        // The registered handler is called directly with its own data, so this covers the
        // registration and its effect but not which widget a real touch would hit.
        e->fun(target, e->data);
        EXPECT_FALSE(history->isVisible()) << target->getName();
    }
}

// Showing a bag item in chat opens a small chat to its middle presentation; a large chat stays
// large. Either way the item goes into the input as a link.
TEST_F(ChatInputTest, ShowingAnItemInChatOpensOnlyASmallChat) {
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "quality", "iconPath"], "rows": [[100, "Herb", 1, 1, 100]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    ClientItem* herb = ItemMgr::instance()->createClientItem(gameuitest::bagItem(1000, 100, 1, 2));
    ASSERT_NE(herb, nullptr);
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    bag->setLocation(0);
    bag->setMaxCellCount(5);
    bag->setCellEnable(2, true);
    ASSERT_TRUE(bag->setClientItem(herb));
    // OnBtnShowItem gets null for both arguments below, so the item it shows has to come from
    // state set up beforehand, here the selected cell 2.
    bag->setSelectedIndex(2);
    ASSERT_NE(bag->getSelectedCell(), nullptr);

    chat()->switchChatUI(ChatUIType_Large);
    OnBtnShowItem(nullptr, nullptr);
    EXPECT_EQ(chat()->getChatUIType(), ChatUIType_Large);
    EXPECT_NE(chat()->getRealString().find("Herb"), std::string::npos) << chat()->getRealString();
    chat()->switchChatUI(ChatUIType_Small);
    OnBtnShowItem(nullptr, nullptr);
    EXPECT_EQ(chat()->getChatUIType(), ChatUIType_Middle);
    // The fixture's TearDown does not release the bag, so a test that fills it does so itself.
    ItemBag::instance()->release();
}

TEST_F(ChatInputTest, TheInsertPanelOffersTheBagAndInsertsOnASecondTap) {
    std::string rows;
    for (int i = 0; i < 95; ++i) {
        if (i) rows += ",";
        const int id = 100 + i;
        // Only row 101 gets item type 15; its icon is the one expected under Icon/EquipmentIcon/
        // further down.
        rows += "[" + std::to_string(id) + ", \"Item" + std::to_string(id) + "\", " + (i == 1 ? "15" : "1") +
                ", 1, " + std::to_string(id) + "]";
    }
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "quality", "iconPath"], "rows": [)" +
               rows + "]}]}");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    // 95 bag items, one bound, and one item outside the bag.
    for (int i = 0; i < 95; ++i) {
        pk::ItemInfo info;
        info.id = 1000 + i;
        info.item_data_id = 100 + i;
        info.amount = 1;
        info.location = 0;
        info.cell = static_cast<int16_t>(i);
        // Only the first item is bound, which gives the lock check one cell with the image and a
        // neighbour without it.
        info.binded = i == 0 ? 1 : 0;
        ASSERT_NE(ItemMgr::instance()->createClientItem(info), nullptr);
    }
    pk::ItemInfo worn;
    worn.id = 5000;
    worn.item_data_id = 100;
    // Location 1 instead of 0 is what sets this item apart from the bag items; its data id 100 is
    // the same as the first one's.
    worn.location = 1;
    ASSERT_NE(ItemMgr::instance()->createClientItem(worn), nullptr);

    onInsertBtnUp(nullptr, nullptr);
    EXPECT_EQ(chat()->getInsertUIType(), InsertUIType_Expression);
    EXPECT_TRUE(insertList("ExpressionList")->isVisible());
    // The page to show travels in the data pointer as a plain enum value.
    onSwitchInsertUIBtnDown(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(InsertUIType_Item)));
    EXPECT_TRUE(insertList("ItemList")->isVisible());
    EXPECT_FALSE(insertList("ExpressionList")->isVisible());

    // The 90 lowest identifiers, in order; the worn item is not offered.
    for (int i = 0; i < CChat::kInsertItemCells; ++i) {
        UI* cell = chat()->getItemCell(i);
        ASSERT_NE(cell, nullptr) << i;
        // A cell's user data is the item's configuration row, so its id is the data id and not the
        // instance id. Cell 0 holds 100 and cell 89 holds 189, which leaves 190 to 194 without a
        // cell.
        const auto* row = static_cast<const ItemData*>(cell->getUserData());
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->id, 100 + i);
    }
    UI* first = chat()->getItemCell(0);
    ASSERT_NE(first->findUI("lock"), nullptr);
    EXPECT_EQ(first->findUI("lock")->getImageName(), "UI/LRes/lock1.png");
    // The lock widget is present on an unbound cell too; its empty image name is what tells the
    // two apart.
    EXPECT_EQ(chat()->getItemCell(1)->findUI("lock")->getImageName(), "");
    EXPECT_NE(chat()->getItemCell(1)->findUI("icon")->getImageName().find("Icon/EquipmentIcon/"),
              std::string::npos);

    // Choosing the page again keeps the cells' widgets.
    UI* icon = first->findUI("icon");
    chat()->switchInsertUIPage(InsertUIType_Item);
    EXPECT_EQ(first->findUI("icon"), icon);

    // A tap selects, a tap on another cell moves the selection, a second tap inserts.
    onInsertItemCellUp(nullptr, reinterpret_cast<void*>(intptr_t{3}));
    EXPECT_EQ(chat()->getSelectItemIndex(), 3);
    EXPECT_EQ(middleBox()->getText(), "");
    // The selection is 3, so a tap on 4 counts as a first tap again: it moves the selection and
    // leaves the box empty.
    onInsertItemCellUp(nullptr, reinterpret_cast<void*>(intptr_t{4}));
    EXPECT_EQ(chat()->getSelectItemIndex(), 4);
    EXPECT_EQ(middleBox()->getText(), "");
    // Now the tapped index equals the selection, so the item goes in. Cell 4 holds row 100 + 4,
    // which gives "[Item104]" in the box and the id 104 in the markup's link.
    onInsertItemCellUp(nullptr, reinterpret_cast<void*>(intptr_t{4}));
    EXPECT_EQ(middleBox()->getText(), "[Item104]");
    EXPECT_EQ(chat()->getRealString(), "<C=255,255,255><I=104>[Item104]</I></C>");

    // The history page lists the sent messages.
    onSwitchInsertUIBtnDown(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(InsertUIType_History)));
    EXPECT_TRUE(insertList("HistoryList")->isVisible());
    EXPECT_FALSE(insertList("ItemList")->isVisible());
    onInsertUICloseBtnUp(nullptr, nullptr);
}
