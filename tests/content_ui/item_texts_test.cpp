// The bag, item tooltip, storage, small bag and chat panels keep every text on one line inside
// its box, and the texts of one panel keep clear of each other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ContentEngine.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/AppDelegate.h"
#include "common/CText.h"
#include "common/GameScene.h"
#include "common/LibraryEntry.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "gameui/EquipRefineText.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

// Own names: the folder's sources are compiled together.
namespace content_ui_item_texts_test {

namespace {

using contentui::kH;
using contentui::kW;

class ItemPanelTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gl = &contentui::engineContext(); }
    void SetUp() override { ASSERT_TRUE(gl->ok()) << gl->error(); }

    static testsupport::GLTestContext* gl;
};
testsupport::GLTestContext* ItemPanelTexts::gl = nullptr;

eng::Rect boxOf(UI* w) {
    return eng::Rect(w->getPositionX(), w->getPositionY(), static_cast<float>(w->getWidth()),
                     static_cast<float>(w->getHeight()));
}

bool apart(const eng::Rect& a, const eng::Rect& b) {
    return a.origin.x + a.size.width <= b.origin.x || b.origin.x + b.size.width <= a.origin.x ||
           a.origin.y + a.size.height <= b.origin.y || b.origin.y + b.size.height <= a.origin.y;
}

TEST_F(ItemPanelTexts, TextsFitTheirBoxesAndKeepApart) {
    // A widget with its longest text; an empty text keeps the layout's own.
    struct Text {
        const char* widget;
        std::string text;
    };
    struct Panel {
        const char* layout;
        std::vector<Text> texts;
        // Widgets that share one box on purpose (left and right aligned, or shown in turn).
        std::set<std::pair<std::string, std::string>> shared;
    };
    const std::string name = "Small Healing Potion";
    const std::vector<Panel> panels = {
        {"BagUI.ui",
         {{"BagTitle", ""},       {"PageButton1", ""},
          {"PageButton2", ""},    {"ItemName", name},
          {"UseItem", ""},        {"ItemInfo", ""},
          {"DestroyItem", ""},    {"Order", ""},
          {"TempBag", ""},        {"FS", ""},
          {"GoldLabel", ""},      {"GameGoldUnlock", "1000000"},
          {"GoldLockLabel", ""},  {"GameGoldLock", "100000"},
          {"MoneyLabel", ""},     {"GameMoneyUnlock", "1000000"},
          {"MoneyLockLabel", ""}, {"GameMoneyLock", "100000"},
          {"Button14", ""},       {"ButtonSV", ""},
          {"VIP3Tittle1", ""}},
         {}},
        {"itemtipsd.ui",
         {{"null1", name},
          {"ItemLock", "Not bound"},
          {"UseLevel", "Level 10"},
          {"SellMoney", "500(10 pcs)"},
          {"null7", "Sells for 50"},
          {"null3", "Expires in 71 h"},
          {"UseItem", ""},
          {"itembuttontwo1", ""},
          {"itembuttontwo3", ""},
          {"itembuttontwo5", ""}},
         {{"SellMoney", "null7"}}},
        {"itemtipsb.ui", {{"itembuttontwo1", ""}, {"itembuttontwo3", ""}}, {}},
        {"itemtipsc.ui",
         {{"ItemUseTitle", ""},
          {"null1", name},
          {"itemmax1", ""},
          {"pagetittlea1", "99"},
          {"itembuttontwo1", ""}},
         {}},
        {"Tips_preview.ui", {{"PreviewTitle", ""}}, {}},
        {"StorageUI.ui", {{"StorageTitle", ""}, {"Num1", "110/110"}, {"Button11", ""}, {"button31", ""}}, {}},
        {"TradeMainBag.ui",
         {{"TittleP1", "Bag"}, {"Num2", "140/140"}, {"Button12", ""}, {"Button13", ""}, {"Button14", ""}},
         {}},
        {"TempBag.ui", {{"TempTitle", ""}, {"button31", ""}}, {}},
        {"MoneySmallBag.ui", {{"GameMoneyUnlock", "1000000"}, {"GameMoneyLock", "100000"}}, {}},
        {"TokenSmallBag.ui",
         {{"TokenSkyName", ""},
          {"Token_Sky", "9999"},
          {"TokenLandName", ""},
          {"Token_Land", "9999"},
          {"TokenManName", ""},
          {"Token_Man", "9999"}},
         {}},
        {"StoragePassword.ui",
         {{"PasswordTitle", ""},
          {"LoginInputBox2Label", ""},
          {"LoginInputBox1Label", ""},
          {"YES", ""},
          {"NO", ""}},
         {}},
        {"StoragePasswordConfirm.ui",
         {{"TitleStorage", ""}, {"TitleGold", ""}, {"LoginInputBox1Label", ""}, {"YES", ""}, {"NO", ""}},
         {{"TitleStorage", "TitleGold"}}},
        {"StoragePasswordMod.ui",
         {{"PasswordTitle", ""},
          {"LoginInputBox1Label", ""},
          {"LoginInputBox2Label", ""},
          {"LoginInputBox3Label", ""},
          {"YES", ""},
          {"NO", ""}},
         {}},
        {"StoragePasswordList.ui",
         {{"PasswordTitle", ""},
          {"Time", "Unlocks in 71 h"},
          {"Button11", ""},
          {"Button12", ""},
          {"Button13", ""}},
         {}},
        {"GetMoney.ui", {{"NotifyHint", ""}}, {}},
        // The channel button shows the sending channel; "Guild" is the widest caption.
        {"Chat_MainUI.ui",
         {{"Chat_MainUI_ScalingY1", ""},
          {"Chat_MainUI_Fullscreen1", ""},
          {"Chat_MainUI_Channel_Button1", ""},
          {"VoiceButton", ""},
          {"Chat_MainUI_History1", ""},
          {"Chat_MainUI_SendMassage_Button1", ""}},
         {}},
        {"Chat_MainUI.ui", {{"Chat_MainUI_Channel_Button1", "Guild"}}, {}},
        {"ChatUI.ui",
         {{"ChatUI_PageButton1", ""},
          {"ChatUI_PageButton2", ""},
          {"ChatUI_PageButton3", ""},
          {"ChatUI_PageButton4", ""},
          {"ChatUI_PageButton5", ""},
          {"ChatUI_PageButton6", ""},
          {"Button22", ""},
          {"Button23", ""},
          {"Button24", ""},
          {"ChatUI_Button1", "Guild"},
          {"vioce1", ""},
          {"ChatUI_Button2", ""},
          {"Button21", ""},
          {"ChatUI_SendMassage_Button1", ""}},
         {{"Button23", "Button24"}}},
        {"ChatUI_InsertUI.ui",
         {{"ChatUI_InsertUI_PageButton1", ""},
          {"ChatUI_InsertUI_PageButton2", ""},
          {"ChatUI_InsertUI_PageButton3", ""},
          {"ChatUI_InsertUI_PageButton4", ""}},
         {}},
        {"Chat_siliao.ui",
         {{"siliao_title", ""},
          {"Button22", ""},
          {"Voice541", ""},
          {"word541", ""},
          {"Button23", ""},
          {"Button24", ""},
          {"Button21", ""},
          {"TipsClose1", ""}},
         {{"Voice541", "word541"}}},
        {"Chat_sllist1.ui",
         {{"null11", "Bramwell"}, {"dengji_label", ""}, {"dengji", "170"}, {"zhiye", "Swordsman"}},
         {}},
        {"Chat_sllist2.ui", {{"time", "23:59:59"}}, {}},
        {"Chat_sllist3.ui", {{"time", "23:59:59"}}, {}},
        // The quality-up page's item name, the magic cards' kind tabs and the item store's goods,
        // with the longest sample equipment name and good.
        {"player_equipSH.ui",
         {{"null1", "Emberforged Blade"},
          {"null6", "<C=0,255,0>[Not bound]</C>"},
          {"FightCaption", ""},
          {"null23", "999"}},
         {}},
        {"Artifact_CardEquip_Page.ui",
         {{"ChatUI_InsertUI_PageButton1", ""},
          {"ChatUI_InsertUI_PageButton2", ""},
          {"ChatUI_InsertUI_PageButton3", ""},
          {"ChatUI_InsertUI_PageButton4", ""},
          {"ChatUI_InsertUI_PageButton5", ""},
          {"ChatUI_InsertUI_PageButton6", ""}},
         {}},
        {"ZORTradeUI_Item.ui", {{"item_name", "Tempered Shard"}, {"Number", "9999"}, {"null1", "999"}}, {}},
        // The crafting window's product lines with the longest sample product and its experience
        // (a text set again keeps the size of the layout's first text).
        {"Compound.ui",
         {{"CompoundItemName", "Small Healing Potion"}, {"CompoundItemInfo", "Crafting experience +100"}},
         {}},
    };
    for (const Panel& p : panels) {
        UIManager* manager = UIManager::Instance();
        manager->clear();
        GameScene::GetUI()->removeAllChildrenWithCleanup(true);
        UI* root = manager->loadUI(p.layout, false, 0);
        ASSERT_NE(root, nullptr) << p.layout;
        std::map<std::string, eng::Rect> boxes;
        for (const Text& t : p.texts) {
            SCOPED_TRACE(std::string(p.layout) + "/" + t.widget);
            UI* w = root->findUI(t.widget);
            ASSERT_NE(w, nullptr);
            if (!t.text.empty()) w->setText(t.text);
            // A text widget is its own text layer.
            UIText* text = w->getUIText() ? w->getUIText() : dynamic_cast<UIText*>(w);
            ASSERT_NE(text, nullptr);
            ASSERT_FALSE(text->getLines().empty());
            EXPECT_EQ(text->getLines().size(), 1u) << "box " << w->getWidth();
            const TextLine& line = text->getLines()[0];
            if (!line.mNodes.empty()) {
                const float left = line.mNodes.front().mPos.x;
                EXPECT_GE(left, 0.f);
                EXPECT_LE(left + line.mWidth, static_cast<float>(w->getWidth()));
            }
            EXPECT_LE(text->getTextSize(), static_cast<float>(w->getHeight()) + 2.f);
            boxes[t.widget] = boxOf(w);
        }
        for (auto a = boxes.begin(); a != boxes.end(); ++a)
            for (auto b = std::next(a); b != boxes.end(); ++b) {
                if (p.shared.count({a->first, b->first}) || p.shared.count({b->first, a->first})) continue;
                EXPECT_TRUE(apart(a->second, b->second)) << p.layout << ": " << a->first << " / " << b->first;
            }
    }
}

// The upgrade pages' attribute lists: every sample attribute name stays on one line in its
// column and ends before the widest value its row shows; a refine result line with two-digit
// numbers stays inside the results view.
TEST_F(ItemPanelTexts, UpgradeListsKeepEveryAttributeNameOnOneLineBesideItsValue) {
    // The pool is read afresh from the content; a pool that was filled when the test began is
    // left filled for the tests after it, an empty one is emptied again, however the test ends.
    struct Pool {
        bool wasFilled = CText::Instance()->getCount() > 0;
        ~Pool() {
            if (!wasFilled) CText::Instance()->Uninit();
        }
    } pool;
    CText::Instance()->Uninit();
    ASSERT_TRUE(CText::Instance()->Init());
    const std::vector<int> base = {1508, 1509, 1510, 1511, 1512};
    const std::vector<int> added = {1517, 1518, 1519, 1520, 1521, 1522, 1523};
    std::vector<int> all = base;
    all.insert(all.end(), added.begin(), added.end());
    struct List {
        const char* layout;
        const char* view;
        const char* blanks;  // what the page's builder puts before a name
        std::vector<int> names;
        std::string value;  // the widest value of the sample's rows
    };
    const std::vector<List> lists = {
        {"player_equipjy.ui", "null8", "    ", added,
         SafeFormat("<C=58,179,255>3<C=0,255,0>+11</C>(%s14)</C>", CText::GetText(1536).c_str())},
        {"player_equipSH.ui", "null7", "        ", base, "<C=255,255,255>180<C=0,255,0>(+60)</C></C>"},
        {"player_equipSH.ui", "null8", "        ", added, "<C=58,179,255>14<C=0,255,0>(+11)</C></C>"},
        {"player_equipSH.ui", "null8", "        ", added,
         SafeFormat("<C=255,147,31>14(%s)</C>", CText::GetText(1529).c_str())},
        {"player_BWQH.ui", "null21", "        ", all, "<C=255,255,255>180<C=0,255,0>(+36)</C></C>"},
    };
    for (const List& l : lists) {
        UIManager* manager = UIManager::Instance();
        manager->clear();
        GameScene::GetUI()->removeAllChildrenWithCleanup(true);
        UI* root = manager->loadUI(l.layout, false, 0);
        ASSERT_NE(root, nullptr) << l.layout;
        auto* view = dynamic_cast<UIScrollView*>(root->findUI(l.view));
        ASSERT_NE(view, nullptr) << l.layout << "/" << l.view;
        for (int id : l.names) {
            const std::string name = CText::GetText(id);
            SCOPED_TRACE(std::string(l.layout) + "/" + l.view + ": " + name + " | " + l.value);
            std::string names, values;
            UIText::addStrItemToString(names, l.blanks + name + "\n", eng::Color3B(255, 255, 255), false);
            values = l.value + "\n";
            SetScrollViewInfo(view, names, values);
            ASSERT_EQ(view->getChildrenCount(), 2u);
            auto* left = dynamic_cast<UIText*>(view->getChildren()[0]);
            auto* right = dynamic_cast<UIText*>(view->getChildren()[1]);
            ASSERT_TRUE(left && right);
            // A line of text, then the empty line after its line break.
            ASSERT_EQ(left->getLines().size(), 2u);
            ASSERT_EQ(right->getLines().size(), 2u);
            const TextLine& n = left->getLines()[0];
            const TextLine& v = right->getLines()[0];
            ASSERT_FALSE(n.mNodes.empty());
            ASSERT_FALSE(v.mNodes.empty());
            EXPECT_LT(n.mNodes.front().mPos.x + n.mWidth, v.mNodes.front().mPos.x);
            EXPECT_LE(v.mNodes.front().mPos.x + v.mWidth, static_cast<float>(view->getWidth() - 5));
        }
    }

    // The results view draws a 300-wide label from its left edge; the view clips 5 in.
    UIManager* manager = UIManager::Instance();
    manager->clear();
    GameScene::GetUI()->removeAllChildrenWithCleanup(true);
    UI* root = manager->loadUI("player_equipjy.ui", false, 0);
    ASSERT_NE(root, nullptr);
    UI* results = root->findUI("null33");
    ASSERT_NE(results, nullptr);
    for (int id : {1509, 1510, 1511, 1512, 1521, 1522}) {
        const std::string line =
            SafeFormat("%s<C=0,255,0>+%d</C><C=160,32,240>(+%d)</C>\n", CText::GetText(id).c_str(), 10, 3);
        SCOPED_TRACE(line);
        std::string text;
        UIText::addStrItemToString(text, line, eng::Color3B(255, 255, 255), false);
        UIText* label = initListRichText(text, 16.f, 300.f, 17);
        ASSERT_NE(label, nullptr);
        label->retain();
        ASSERT_EQ(label->getLines().size(), 2u);
        const TextLine& l = label->getLines()[0];
        ASSERT_FALSE(l.mNodes.empty());
        EXPECT_LE(l.mNodes.front().mPos.x + l.mWidth, static_cast<float>(results->getWidth() - 5));
        label->release();
    }
}

// The market's big category rows: the row draws its name centred at size 18 (as the market's
// builder sets it), and the longest sample name ends before the row's open and closed marks.
TEST_F(ItemPanelTexts, MarketCategoryNamesEndBeforeTheirMarks) {
    UIManager* manager = UIManager::Instance();
    manager->clear();
    GameScene::GetUI()->removeAllChildrenWithCleanup(true);
    UI* root = manager->loadUI("AhLeftList.ui", false, 0);
    ASSERT_NE(root, nullptr);
    UI* back = root->findUI("Ah_ListBack");
    ASSERT_NE(back, nullptr);
    UI* row = UI::node();
    row->setSize(back->getWidth(), back->getHeight());
    root->addChild(row);
    for (const char* name : {"Equipment", "Materials", "Supplies", "Growth"}) {
        SCOPED_TRACE(name);
        row->setText(name, 18, 34);
        UIText* text = row->getUIText();
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(text->getLines().size(), 1u);
        const TextLine& line = text->getLines()[0];
        ASSERT_FALSE(line.mNodes.empty());
        const float end = back->getPositionX() + line.mNodes.front().mPos.x + line.mWidth;
        for (const char* mark : {"Ah_CloseList1", "Ah_OpenList1"}) {
            UI* m = root->findUI(mark);
            ASSERT_NE(m, nullptr) << mark;
            EXPECT_LE(end + 4.f, m->getPositionX()) << mark;
            EXPECT_LE(m->getPositionX() + m->getWidth(), back->getPositionX() + back->getWidth()) << mark;
        }
    }
}

}  // namespace

}  // namespace content_ui_item_texts_test
