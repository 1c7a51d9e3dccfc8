/*
 * Builds rows from images, captions, layout files or text and stacks them as an expandable list.
 * Adding a row numbers it, attaches it as a widget child and appends it to its owner's list; a
 * later UITree::updateChild links it to the tree and places it. That layout walks down through the
 * expanded rows and records the tree coordinates that the highlight uses. A click selects a row,
 * flips isSpread when it has children and runs the layout again.
 */
#include "UI/UI/UITree.h"

#include <algorithm>

#include "UI/UI/UIData.h"
#include "UI/UI/UIWidgetImage.h"
#include "engine/Touch.h"

namespace {

constexpr int kTreeTypeCode = 9;

int trunc(float v) {
    return static_cast<int>(v);
}

UITreeItem* newRow() {
    UITreeItem* row = new UITreeItem();
    row->autorelease();
    return row;
}

// With width and height both 0 the row takes the image's size; one nonzero value, as in 100 x 0,
// keeps both as given.
UITreeItem* imageRow(const std::string& image, int width, int height, bool fullPath) {
    UITreeItem* row = newRow();
    bool keep = width != 0 || height != 0;
    if (keep) row->setSize(width, height);
    if (fullPath)
        uiSetImageByFullPath(row, image, !keep);
    else
        uiSetImage(row, image, !keep);
    return row;
}

UITreeItem* buttonRow(const std::string& image, const std::string& caption, bool sizedText) {
    UITreeItem* row = newRow();
    row->setType(UIType_Button);
    // The image goes first because the sized caption takes its text box from the row's resulting
    // width and height.
    uiSetImage(row, image, true);
    if (sizedText)
        row->setText(caption, 18,
                     eng::Size(static_cast<float>(row->getWidth()), static_cast<float>(row->getHeight())), 34,
                     true);
    else
        row->setText(caption);
    return row;
}

// Empties each row before detaching it, since the detach may free the row. The recursion works on
// the row's own childList, so the list walked here stays unchanged until the final clear.
void removeRows(std::list<UITreeItem*>& rows) {
    for (UITreeItem* row : rows) {
        row->clearChildItem();
        if (eng::Node* parent = row->getParent()) parent->removeChild(row, true);
    }
    rows.clear();
}

}  // namespace

int UITreeItem::m_iCounter = 0;

// ---- rows ----

UITreeItem::UITreeItem() {
    m_eEffectType = UIMusicEffect_Select;
    m_bPlayEffect = true;
}

UITreeItem* UITreeItem::createItemByImageFullPath(const std::string& image, int width, int height) {
    return imageRow(image, width, height, true);
}

UITreeItem* UITreeItem::createBtnItemByImageFile(const std::string& image, const std::string& caption) {
    return buttonRow(image, caption, false);
}

UITreeItem* UITreeItem::createItemByUiFile(const std::string& file, int width, int height) {
    UITreeItem* row = newRow();
    row->setName(file);
    row->setSize(width, height);
    UIDataGroup group;
    group.Load(file);
    for (const UIData& record : group.getRecords()) row->addChild(record.createUI());
    return row;
}

UITreeItem* UITreeItem::createItemByString(const std::string& text, int size, int align, int width,
                                           int height) {
    UITreeItem* row = newRow();
    row->setSize(width, height);
    row->setAlign(4);
    row->setText(text, size, align);
    return row;
}

int UITreeItem::addItemByImageFullPath(const std::string& image, int width, int height) {
    return addChildItem(createItemByImageFullPath(image, width, height));
}

int UITreeItem::addBtnItemByImageFile(const std::string& image, const std::string& caption) {
    return addChildItem(createBtnItemByImageFile(image, caption));
}

int UITreeItem::addItemByUiFile(const std::string& file, int width, int height) {
    return addChildItem(createItemByUiFile(file, width, height));
}

int UITreeItem::addItemByString(const std::string& text, int size, int align, int width, int height) {
    return addChildItem(createItemByString(text, size, align, width, height));
}

// The new row gets its rootTree link and position from the next layout that finds this row
// expanded. Ids start at 1 because the shared counter is raised first.
int UITreeItem::addChildItem(UITreeItem* item) {
    if (!item) return -1;
    item->itemID = ++m_iCounter;
    addChild(item);
    childList.push_back(item);
    return item->itemID;
}

void UITreeItem::clearChildItem() {
    removeRows(childList);
    if (rootTree) rootTree->setSelect(nullptr);
}

void UITreeItem::setIsSpread(bool on) {
    if (on == isSpread || !rootTree) return;
    isSpread = on;
    rootTree->updateChild();
}

void UITreeItem::setAllSpread(bool on) {
    isSpread = on;
    for (UITreeItem* child : childList) child->setAllSpread(on);
}

// Children hang below the row's bottom edge at y 0: under a row of height 40, childless children
// of 30 and 20 land at -30 and -50, and totalHeight becomes 90. The caller must set treeX and
// treeY first, as the children's tree coordinates build on them.
void UITreeItem::updateChild() {
    totalWidth = static_cast<float>(m_nWidth);
    totalHeight = static_cast<float>(m_nHeight);
    if (childList.empty()) return;
    // Only the direct children are hidden; deeper rows keep their own isSpread, so expanding this
    // row again restores the nested state.
    if (!isSpread) {
        for (UITreeItem* child : childList) child->setVisible(false);
        return;
    }
    int x = 0, y = 0;  // children are not indented
    for (UITreeItem* child : childList) {
        child->setVisible(true);
        child->rootTree = rootTree;
        child->fatherItem = this;
        child->treeX = treeX + x;
        child->treeY = treeY + y - child->getHeight();
        child->updateChild();
        totalWidth = std::max(totalWidth, child->totalWidth);
        totalHeight += child->totalHeight;
        child->setPosition(x, y - child->getHeight());
        y -= trunc(child->totalHeight);
    }
}

UI* UITreeItem::getTouchUI(int x, int y, eng::Touch* touch) {
    if (!touch) return nullptr;
    eng::Point p = convertTouchToNodeSpaceAR(touch);
    eng::Rect own(static_cast<float>(x), static_cast<float>(y), static_cast<float>(m_nWidth),
                  static_cast<float>(m_nHeight));
    // Child rows lie below this rectangle. Inside it the base search is skipped, even for widgets
    // that a layout file placed there.
    if (own.containsPoint(p)) return nullptr;
    return UI::getTouchUI(x, y, touch);
}

void UITreeItem::OnEvent(TEventType type, eng::Touch* touch) {
    if (type == TEventType_TouchEnded) {
        // The layout below may still move this row, but UITree::updateChild ends by placing the
        // highlight again.
        if (rootTree) rootTree->setSelect(this);
        if (!childList.empty()) {
            isSpread = !isSpread;
            if (rootTree) rootTree->updateChild();
        }
    }
    UI::OnEvent(type, touch);
}

// ---- tree ----

UITree::UITree() {
    m_nType = kTreeTypeCode;
}

UITree* UITree::node() {
    UITree* tree = new UITree();
    tree->autorelease();
    return tree;
}

int UITree::addItemByImageFullPath(const std::string& image, int width, int height) {
    // The tree's own form looks the image up by name.
    return addChildItem(imageRow(image, width, height, false));
}

int UITree::addBtnItemByImageFile(const std::string& image, const std::string& caption) {
    return addChildItem(buttonRow(image, caption, true));
}

int UITree::addItemByUiFile(const std::string& file, int width, int height) {
    return addChildItem(UITreeItem::createItemByUiFile(file, width, height));
}

int UITree::addItemByString(const std::string& text, int size, int align, int width, int height) {
    return addChildItem(UITreeItem::createItemByString(text, size, align, width, height));
}

int UITree::addChildItem(UITreeItem* item) {
    if (!item) return -1;
    // Counting the height now keeps the next layout from shifting the tree: two rows of 30 added
    // to height 0 give 60, and the layout finds 60 too.
    m_nHeight += item->getHeight();
    item->itemID = ++UITreeItem::m_iCounter;
    addChild(item);
    allItemList.push_back(item);
    return item->itemID;
}

void UITree::clearChildItem() {
    removeRows(allItemList);
    setSelect(nullptr);
}

// Needs a non-null widget. It ignores touches so that clicks reach the rows under it, and it
// starts hidden even when a row is already selected.
void UITree::replaceSelectUI(UI* ui) {
    if (selectUI) removeChild(selectUI, true);
    selectUI = ui;
    selectUI->setIgnoreTouch(true);
    selectUI->setVisible(false);
    addChild(selectUI);
}

void UITree::setSelectUI(const std::string& image) {
    UI* ui = UI::node();
    uiSetImageByFullPath(ui, image, true);
    replaceSelectUI(ui);
}

void UITree::setSelectUI(const std::string& image, int width, int height) {
    UIData record;
    record.name = "select";
    record.width = width;
    record.height = height;
    record.image = image;
    record.align = 4;
    replaceSelectUI(record.createUI());
}

void UITree::setSelect(UITreeItem* item) {
    selectItem = item;
    if (!selectUI) return;
    if (item) {
        // The highlight is a child of the tree, while a nested row's own position is relative to
        // its parent row, hence the tree coordinates.
        selectUI->setPosition(item->treeX, item->treeY, false);
        selectUI->setVisible(true);
    } else {
        selectUI->setVisible(false);
    }
}

void UITree::setAllSpread(bool on) {
    for (UITreeItem* row : allItemList) row->setAllSpread(on);
    updateChild();
    setSelect(nullptr);
}

// The first pass links the rows and finds the total height, from which the second places them
// downwards. A row of 30 with an open child of 20, then another row of 30, total 80 and sit at 50
// and 0. Growing from 60 to 80 lowers the tree's position by 20.
void UITree::updateChild() {
    if (allItemList.empty()) return;
    if (selectUI) selectUI->Top();
    int oldHeight = m_nHeight;
    m_nHeight = 0;
    for (UITreeItem* row : allItemList) {
        row->rootTree = this;
        row->updateChild();
        m_nWidth = trunc(row->totalWidth);  // the last row's width stays
        m_nHeight += trunc(row->totalHeight);
    }
    int y = m_nHeight;
    for (UITreeItem* row : allItemList) {
        row->treeX = 0.f;
        row->treeY = static_cast<float>(y - row->getHeight());
        // Runs again because the first pass gave the descendants tree coordinates based on the old
        // treeY.
        row->updateChild();
        row->setPosition(0, y - row->getHeight());
        y -= trunc(row->totalHeight);
    }
    // Keep the top edge in place.
    setPosition(getPositionX(), getPositionY() - (m_nHeight - oldHeight), false);
    setSelect(getSelect());
}
