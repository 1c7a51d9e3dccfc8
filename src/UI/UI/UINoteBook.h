#pragma once
// A tabbed container: each note is a tab (UINodeItem) tied to a page, a loaded layout root that
// the notebook shows while its tab is selected. Tabs are laid out in rows from the top-left
// corner (type 0) or in columns at the left edge (type 1). The layout factory builds a
// UINodeItem for type code 11; it behaves as a plain widget until a notebook owns it.

#include <string>
#include <vector>

#include "UI/UI/UI.h"

class UINodeItem;
using UINodeItemCallBack = void (*)(UINodeItem* tab, int index);

class UINodeItem : public UI {
public:
    UINodeItem();
    ~UINodeItem() override = default;
    static UINodeItem* node();
    bool init() override;

    std::string pageName;
    std::string normalImage;
    std::string selectImage;
    std::string pageFrameName;
    bool isSelect = false;
    bool isShow = true;
    UINodeItemCallBack callBack = nullptr;
};

enum EUINodeBookCompose_Type { EUINodeBookCompose_Row = 0, EUINodeBookCompose_Column = 1 };

class UINoteBook : public UI {
public:
    UINoteBook() = default;
    ~UINoteBook() override = default;
    static UINoteBook* node();

    void init(int w, int h) { setSize(w, h); }
    using UI::init;
    // Builds a tab and finds or loads its page (a page loaded here moves into the notebook).
    UINodeItem* addNote(int alignment, const std::string& name, const std::string& normalImage,
                        const std::string& selectImage, const std::string& text, const std::string& pageName,
                        const std::string& pageFrameName, int w, int h, UINodeItemCallBack callBack);
    void setNoteShow(int index, bool show);
    void setSelect(UINodeItem* tab);
    void show(bool on);
    void Clear();
    void setComposeType(int type) { composeType = type; }
    void setNodeDis(float dis) { nodeDis = dis; }
    void setNodeSize(int w, int h);
    void setNodeSizeByIndex(int w, int h, int index);
    // Places the shown tabs and their pages.
    void updateUI();

    int getSelectIndex() const { return selectIndex; }
    const std::vector<int>& getShowIndexList() const { return showIndexList; }
    const std::vector<UINodeItem*>& getNodeList() const { return nodeList; }

private:
    static void onTabBegan(UI* ui, void* data);
    void placePage(UINodeItem* tab, float x, float y);

    int composeType = EUINodeBookCompose_Row;
    float nodeDis = 0.f;
    int selectIndex = 0;
    std::vector<int> showIndexList;
    std::vector<UINodeItem*> nodeList;
};
