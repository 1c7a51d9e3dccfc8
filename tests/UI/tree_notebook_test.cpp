// The tree list (layout, expand and collapse by click, selection highlight, row ids) and the
// notebook (tab layout in rows and columns, page switching, hidden tabs).
#include "UI/UI/UINoteBook.h"
#include "UI/UI/UITree.h"
#include "UITestEnv.h"

using namespace uitest;

class Tree : public UITest {
protected:
    // Three rows of 200 x 68, the first with two child rows; the tree's top edge at the top of
    // the screen (view y 0).
    void SetUp() override {
        UITest::SetUp();
        host = widget("TreeRoot", 0, 0, 0, 0);
        manager().addUI(host, true);
        tree = UITree::node();
        tree->setSelectUI("select.png", 200, 68);
        host->addChild(tree);
        for (const char* name : {"A", "B", "C"}) {
            tree->addItemByString(name, 20, 34, 200, 68);
            rows.push_back(tree->getAllItemList().back());
        }
        rows[0]->addItemByString("A1", 20, 34, 200, 68);
        rows[0]->addItemByString("A2", 20, 34, 200, 68);
        EXPECT_EQ(tree->getHeight(), 204);
        tree->setPosition(100, 640 - 204);
        tree->updateChild();
    }
    std::vector<float> rowYs() {
        std::vector<float> ys;
        for (UITreeItem* r : rows) ys.push_back(r->getPositionY());
        return ys;
    }
    float top() { return tree->getPositionY() + tree->getHeight(); }

    UI* host = nullptr;
    UITree* tree = nullptr;
    std::vector<UITreeItem*> rows;
};

TEST_F(Tree, AClickExpandsARowBelowItselfAndTheTopEdgeStays) {
    EXPECT_EQ(rowYs(), (std::vector<float>{136, 68, 0}));
    EXPECT_FLOAT_EQ(top(), 640.f);
    const std::list<UITreeItem*>& kids = rows[0]->getChildList();
    ASSERT_EQ(kids.size(), 2u);
    for (UITreeItem* k : kids) EXPECT_FALSE(k->isVisible());

    tap(150, 30);  // on row A (view y 0..68)
    EXPECT_TRUE(rows[0]->getIsSpread());
    EXPECT_EQ(tree->getHeight(), 340);
    EXPECT_FLOAT_EQ(top(), 640.f);
    EXPECT_EQ(rowYs(), (std::vector<float>{272, 68, 0}));
    // The children directly below their row, in row space, and their places in the tree.
    std::vector<float> kidY, kidTreeY;
    for (UITreeItem* k : kids) {
        EXPECT_TRUE(k->isVisible());
        kidY.push_back(k->getPositionY());
        kidTreeY.push_back(k->getTreeY());
    }
    EXPECT_EQ(kidY, (std::vector<float>{-68, -136}));
    EXPECT_EQ(kidTreeY, (std::vector<float>{204, 136}));
    EXPECT_FLOAT_EQ(rows[0]->getTotalHeight(), 204.f);
    EXPECT_EQ(tree->getSelect(), rows[0]);
    EXPECT_TRUE(tree->getSelectUI()->isVisible());
    EXPECT_EQ(tree->getSelectUI()->getPosition(), eng::Point(0, 272));

    // A click on a child row (view y 136..204) only selects it; the highlight follows.
    UITreeItem* a2 = kids.back();
    tap(150, 170);
    EXPECT_EQ(tree->getSelect(), a2);
    EXPECT_EQ(tree->getSelectUI()->getPosition(), eng::Point(0, 136));
    EXPECT_EQ(tree->getHeight(), 340);

    // A click on row C (now view y 272..340) selects it without changing the layout.
    tap(150, 300);
    EXPECT_EQ(tree->getSelect(), rows[2]);
    EXPECT_EQ(tree->getHeight(), 340);

    // Row A again: collapsed, back to the first layout.
    tap(150, 30);
    EXPECT_FALSE(rows[0]->getIsSpread());
    EXPECT_EQ(tree->getHeight(), 204);
    EXPECT_FLOAT_EQ(top(), 640.f);
    EXPECT_EQ(rowYs(), (std::vector<float>{136, 68, 0}));
    for (UITreeItem* k : kids) EXPECT_FALSE(k->isVisible());
}

TEST_F(Tree, ExpandingEveryLevelClearsTheSelection) {
    UITreeItem* a1 = rows[0]->getChildList().front();
    a1->addItemByString("A1a", 20, 34, 200, 68);
    tree->setSelect(rows[1]);
    tree->setAllSpread(true);
    EXPECT_EQ(tree->getSelect(), nullptr);
    EXPECT_FALSE(tree->getSelectUI()->isVisible());
    EXPECT_TRUE(a1->getIsSpread());
    EXPECT_TRUE(a1->getChildList().front()->isVisible());
    EXPECT_EQ(tree->getHeight(), 6 * 68);
    EXPECT_FLOAT_EQ(top(), 640.f);

    tree->setAllSpread(false);
    EXPECT_EQ(tree->getHeight(), 204);
}

TEST_F(Tree, SpreadingOutsideATreeAndRowIds) {
    // A row that is in no laid-out tree keeps its flag.
    UITreeItem* loose = UITreeItem::createItemByString("x", 20, 34, 100, 40);
    loose->addItemByString("y", 20, 34, 100, 40);
    loose->setIsSpread(true);
    EXPECT_FALSE(loose->getIsSpread());
    // Inside a tree it applies at once.
    rows[0]->setIsSpread(true);
    EXPECT_EQ(tree->getHeight(), 340);

    // Ids keep growing across trees and across clearing.
    int before = UITreeItem::m_iCounter;
    UITree* other = UITree::node();
    int first = other->addItemByString("o", 20, 34, 100, 40);
    EXPECT_EQ(first, before + 1);
    tree->clearChildItem();
    EXPECT_TRUE(tree->getAllItemList().empty());
    EXPECT_EQ(tree->getSelect(), nullptr);
    int next = tree->addItemByString("n", 20, 34, 100, 40);
    EXPECT_EQ(next, before + 2);
    EXPECT_EQ(tree->addChildItem(nullptr), -1);
    EXPECT_EQ(rows.size(), 3u);
}

TEST_F(Tree, RowsFromALayoutFileHoldItsWidgets) {
    UITreeItem* row = UITreeItem::createItemByUiFile("Row.ui", 200, 48);
    EXPECT_EQ(row->getName(), "Row.ui");
    EXPECT_EQ(row->getWidth(), 200);
    ASSERT_NE(row->findUI("icon"), nullptr);
    ASSERT_NE(row->findUI("label"), nullptr);
    EXPECT_EQ(row->findUI("label")->getText(), "Weapons");
    // A touch inside the row answers the row itself.
    tree->addChildItem(row);
    tree->updateChild();
    eng::Touch t;
    eng::Point p = row->getRealPos();
    t.setTouchInfo(1, p.x + 10, kWinH - (p.y + 10));
    EXPECT_EQ(host->getTouchUI(&t), row);
}

namespace {

std::vector<std::pair<std::string, int>>& tabCalls() {
    static std::vector<std::pair<std::string, int>> list;
    return list;
}
void onTab(UINodeItem* tab, int index) {
    tabCalls().emplace_back(tab->getName(), index);
}

}  // namespace

class NoteBook : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        tabCalls().clear();
        host = widget("BookRoot", 0, 0, 0, 0);
        manager().addUI(host, true);
        book = UINoteBook::node();
        book->init(300, 200);
        book->setNodeDis(10);
        host->addChild(book);
    }
    UINodeItem* add(const std::string& name, const std::string& page, int w = 100, int h = 30) {
        return book->addNote(4, name, name + ".png", name + "_sel.png", name, page, "frame", w, h, onTab);
    }
    UI* host = nullptr;
    UINoteBook* book = nullptr;
};

TEST_F(NoteBook, TabsWrapToANewRowAndPagesSitBelowThem) {
    UINodeItem* t1 = add("t1", "Page1.ui");
    UINodeItem* t2 = add("t2", "Page2.ui");
    UINodeItem* t3 = add("t3", "Page3.ui");
    book->updateUI();
    EXPECT_EQ(t1->getPosition(), eng::Point(0, 200));
    EXPECT_EQ(t2->getPosition(), eng::Point(110, 200));
    // 100 + 220 + 10 > 300: a new row, lower by the tab height minus the row number.
    EXPECT_EQ(t3->getPosition(), eng::Point(0, 171));
    EXPECT_EQ(book->getShowIndexList(), (std::vector<int>{0, 1, 2}));
    // Every page (frame 200 x 100) at (100, 171 - 50 - 2), hidden, inside the notebook.
    for (const char* name : {"Page1.ui", "Page2.ui", "Page3.ui"}) {
        UI* page = manager().findUI(name);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getParent(), book);
        EXPECT_EQ(page->getPosition(), eng::Point(100, 119));
        EXPECT_FALSE(page->isVisible());
    }

    // A third tab that ends exactly at the width with its gap stays on the row; a pixel wider
    // wraps.
    for (const auto& [width, at] : {std::pair{70, eng::Point(220, 200)}, {71, eng::Point(0, 171)}}) {
        book = UINoteBook::node();
        book->init(300, 200);
        book->setNodeDis(10);
        host->addChild(book);
        add("u1", "");
        add("u2", "");
        UINodeItem* third = add("u3", "", width);
        book->updateUI();
        EXPECT_EQ(third->getPosition(), at) << width;
    }
}

TEST_F(NoteBook, TabsStackInColumnsAtTheLeftEdge) {
    book->setComposeType(EUINodeBookCompose_Column);
    book->init(300, 150);
    UINodeItem* t1 = add("t1", "Page1.ui", 80, 40);
    UINodeItem* t2 = add("t2", "Page2.ui", 80, 40);
    UINodeItem* t3 = add("t3", "Page3.ui", 80, 40);
    book->updateUI();
    EXPECT_EQ(t1->getPosition(), eng::Point(-80, 110));
    EXPECT_EQ(t2->getPosition(), eng::Point(-80, 60));
    // 10 - 40 - 10 < 0: the next column, one pixel further per column.
    EXPECT_EQ(t3->getPosition(), eng::Point(1, 110));
    // (100 + 1 + 80 - 2, 150 - 2 - 50)
    EXPECT_EQ(manager().findUI("Page1.ui")->getPosition(), eng::Point(179, 98));
    EXPECT_EQ(manager().findUI("Page3.ui")->getPosition(), eng::Point(179, 98));

    // Room for a third tab down to exactly 0 keeps it in the column; a pixel less moves it on.
    for (const auto& [height, at] : {std::pair{190, eng::Point(-80, 50)}, {189, eng::Point(1, 149)}}) {
        book = UINoteBook::node();
        book->setComposeType(EUINodeBookCompose_Column);
        book->init(300, height);
        book->setNodeDis(10);
        host->addChild(book);
        add("u1", "", 80, 40);
        add("u2", "", 80, 40);
        UINodeItem* third = add("u3", "", 80, 40);
        book->updateUI();
        EXPECT_EQ(third->getPosition(), at) << height;
    }
}

TEST_F(NoteBook, SelectingATabShowsItsPageAloneAndATouchSelects) {
    UINodeItem* t1 = add("t1", "Page1.ui");
    UINodeItem* t2 = add("t2", "Page2.ui");
    UINodeItem* t3 = add("t3", "Page3.ui");
    book->updateUI();
    UI* p1 = manager().findUI("Page1.ui");
    UI* p2 = manager().findUI("Page2.ui");
    UI* p3 = manager().findUI("Page3.ui");

    book->setSelect(t2);
    EXPECT_TRUE(t2->isSelect);
    EXPECT_FALSE(t1->isSelect);
    EXPECT_EQ(book->getSelectIndex(), 1);
    EXPECT_EQ(t2->getImageName(), "t2_sel.png");
    EXPECT_EQ(t1->getImageName(), "t1.png");
    EXPECT_TRUE(p2->isVisible());
    EXPECT_FALSE(p1->isVisible());
    EXPECT_FALSE(p3->isVisible());
    EXPECT_EQ(tabCalls(), (std::vector<std::pair<std::string, int>>{{"t2", 1}}));

    // A touch on the first tab (view x 0..100, y 410..440) selects it at the next update.
    tabCalls().clear();
    tap(50, 425);
    EXPECT_FALSE(t1->isSelect);
    step();
    EXPECT_TRUE(t1->isSelect);
    EXPECT_TRUE(p1->isVisible());
    EXPECT_FALSE(p2->isVisible());
    EXPECT_EQ(book->getSelectIndex(), 0);
    EXPECT_EQ(tabCalls(), (std::vector<std::pair<std::string, int>>{{"t1", 0}}));
    // Touching the selected tab again selects nothing anew.
    tabCalls().clear();
    tap(50, 425);
    step();
    EXPECT_TRUE(tabCalls().empty());

    // Hiding the selected tab selects the first tab still shown.
    book->setNoteShow(0, false);
    EXPECT_EQ(book->getShowIndexList(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(t2->isSelect);
    EXPECT_TRUE(p2->isVisible());
    EXPECT_FALSE(p1->isVisible());
    EXPECT_EQ(t2->getPosition(), eng::Point(0, 200));  // the shown tabs close up
    book->setNoteShow(7, false);                       // beyond the last tab: ignored
    EXPECT_EQ(book->getShowIndexList(), (std::vector<int>{1, 2}));

    // Hiding the notebook hides the tabs and the selected page; showing brings them back.
    book->show(false);
    EXPECT_FALSE(book->isVisible());
    EXPECT_FALSE(t3->isVisible());
    EXPECT_FALSE(p2->isVisible());
    book->show(true);
    EXPECT_TRUE(t3->isVisible());
    EXPECT_TRUE(p2->isVisible());
}

TEST_F(NoteBook, APageAlreadyLoadedStaysWhereItIsAndATabWithoutAPageStillWorks) {
    UI* page = manager().loadUI("Page1.ui", true, 0);
    eng::Node* layer = page->getParent();
    UINodeItem* t1 = add("t1", "Page1.ui");
    UINodeItem* t2 = add("t2", "Nowhere.ui");  // no such file: an empty root registered as a page
    UINodeItem* t3 = add("t3", "");
    EXPECT_EQ(page->getParent(), layer);
    book->updateUI();
    book->setSelect(t3);
    EXPECT_TRUE(t3->isSelect);
    EXPECT_FALSE(page->isVisible());
    book->setSelect(t1);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(t2->isSelect);
}
