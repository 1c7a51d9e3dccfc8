#pragma once
// A collapsible list: top-level rows (UITreeItem), each of which may hold child rows shown
// below it while it is expanded, and one selection highlight. A click on a row selects it and,
// when it has child rows, expands or collapses it; the tree lays itself out again with its
// top edge kept in place.

#include <list>
#include <string>

#include "UI/UI/UI.h"

class UITree;

class UITreeItem : public UI {
public:
    UITreeItem();
    ~UITreeItem() override = default;

    // Builders (autoreleased rows, not added anywhere).
    static UITreeItem* createItemByImageFullPath(const std::string& image, int width, int height);
    static UITreeItem* createBtnItemByImageFile(const std::string& image, const std::string& caption);
    static UITreeItem* createItemByUiFile(const std::string& file, int width, int height);
    static UITreeItem* createItemByString(const std::string& text, int size, int align, int width,
                                          int height);
    // The same, added as child rows; they return the new row's id (-1 for none).
    int addItemByImageFullPath(const std::string& image, int width, int height);
    int addBtnItemByImageFile(const std::string& image, const std::string& caption);
    int addItemByUiFile(const std::string& file, int width, int height);
    int addItemByString(const std::string& text, int size, int align, int width, int height);

    void OnEvent(TEventType type, eng::Touch* touch) override;
    using UI::getTouchUI;
    // Null inside the row's own rectangle: the row itself is the touched widget.
    UI* getTouchUI(int x, int y, eng::Touch* touch) override;

    int addChildItem(UITreeItem* item);
    void clearChildItem();
    // Lays the row and its shown descendants out (positions relative to the row).
    void updateChild();

    int getItemID() const { return itemID; }
    void steItemID(int id) { itemID = id; }
    bool getIsSpread() const { return isSpread; }
    // Only for a row in a tree, and only when the value changes; lays the tree out again.
    void setIsSpread(bool on);
    // This row and every descendant, without layout.
    void setAllSpread(bool on);
    UITree* getRootTree() const { return rootTree; }
    void setRootTree(UITree* tree) { rootTree = tree; }
    UITreeItem* getFatherItem() const { return fatherItem; }
    void setFatherItem(UITreeItem* item) { fatherItem = item; }
    const std::list<UITreeItem*>& getChildList() const { return childList; }
    float getTotalWidth() const { return totalWidth; }
    float getTotalHeight() const { return totalHeight; }
    float getTreeX() const { return treeX; }
    float getTreeY() const { return treeY; }

    // Ids of added rows, in every tree; never reset.
    static int m_iCounter;

private:
    friend class UITree;
    float totalWidth = 0.f;
    float totalHeight = 0.f;
    float treeX = 0.f;
    float treeY = 0.f;
    int itemID = 0;
    std::list<UITreeItem*> childList;
    bool isSpread = false;
    UITree* rootTree = nullptr;
    UITreeItem* fatherItem = nullptr;
};

class UITree : public UI {
public:
    UITree();
    ~UITree() override = default;
    static UITree* node();

    void update(float dt) override { UI::update(dt); }

    int addItemByImageFullPath(const std::string& image, int width, int height);
    int addBtnItemByImageFile(const std::string& image, const std::string& caption);
    int addItemByUiFile(const std::string& file, int width, int height);
    int addItemByString(const std::string& text, int size, int align, int width, int height);

    int addChildItem(UITreeItem* item);
    void clearChildItem();
    // The highlight: a plain widget with the image (sized by it), or a record named "select".
    void setSelectUI(const std::string& image);
    void setSelectUI(const std::string& image, int width, int height);
    UI* getSelectUI() const { return selectUI; }
    void setSelect(UITreeItem* item);
    UITreeItem* getSelect() const { return selectItem; }
    const std::list<UITreeItem*>& getAllItemList() const { return allItemList; }
    void setAllSpread(bool on);
    // Lays every row out again; the tree's top edge stays where it was.
    void updateChild();

private:
    void replaceSelectUI(UI* ui);

    UITreeItem* selectItem = nullptr;
    std::list<UITreeItem*> allItemList;
    UI* selectUI = nullptr;
};
