/*
 * Keeps a row or column of tabs in step with the pages they open. addNote builds a tab and sees
 * that its page exists, updateUI places the shown tabs and hides their pages, and setSelect marks
 * one tab and shows its page again. A tab stores its page by name, and the page is looked up
 * through UIManager at each use. Layout therefore comes first and selection after it, which is the
 * order setNoteShow follows.
 */
#include "UI/UI/UINoteBook.h"

#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIWidgetImage.h"

namespace {

// Null means the tab has no page name or the page is not registered, so callers test the result at
// each use.
UI* findPage(const std::string& name) {
    return name.empty() ? nullptr : UIManager::Instance()->findUI(name);
}

}  // namespace

UINodeItem::UINodeItem() {
    m_nType = UIType_NodeItem;
    m_eEffectType = UIMusicEffect_Select;
    m_bPlayEffect = true;
}

UINodeItem* UINodeItem::node() {
    UINodeItem* tab = new UINodeItem();
    tab->autorelease();
    return tab;
}

bool UINodeItem::init() {
    // The layout factory gives every non-button a silent click; a tab clicks with the select sound.
    m_eEffectType = UIMusicEffect_Select;
    m_bPlayEffect = true;
    return true;
}

UINoteBook* UINoteBook::node() {
    UINoteBook* book = new UINoteBook();
    book->autorelease();
    return book;
}

// A tab that cannot be built returns null before a page is loaded or a child added. A page that is
// already registered keeps its parent, place and visibility.
UINodeItem* UINoteBook::addNote(int alignment, const std::string& name, const std::string& normalImage,
                                const std::string& selectImage, const std::string& text,
                                const std::string& pageName, const std::string& pageFrameName, int w, int h,
                                UINodeItemCallBack callBack) {
    UIData record;
    record.name = name;
    record.type = UIType_NodeItem;
    record.align = alignment;
    record.width = w;
    record.height = h;
    record.image = normalImage;
    record.text = text;
    UINodeItem* tab = dynamic_cast<UINodeItem*>(record.createUI());
    if (!tab) return nullptr;

    UIManager* manager = UIManager::Instance();
    if (!pageName.empty() && !manager->findUI(pageName)) {
        UI* page = manager->loadUI(pageName, true, 0);
        if (page) {
            // Out of the UI layer and into the notebook.
            page->retain();
            // Leaving the parent may drop the last reference; the retain above keeps the page
            // alive until it is a child of the notebook.
            if (eng::Node* parent = page->getParent()) parent->removeChild(page, false);
            addChild(page, 0);
            page->release();
            page->setVisible(false);
        }
    }
    tab->setPosition(0, 2);
    tab->setEvent(TEventType_TouchBegan, onTabBegan, this);
    tab->callBack = callBack;
    tab->pageName = pageName;
    tab->normalImage = normalImage;
    tab->selectImage = selectImage;
    tab->pageFrameName = pageFrameName;
    addChild(tab, 0);
    nodeList.push_back(tab);
    return tab;
}

void UINoteBook::onTabBegan(UI* ui, void* data) {
    auto* book = static_cast<UINoteBook*>(data);
    auto* tab = dynamic_cast<UINodeItem*>(ui);
    // Pressing the tab that is already selected does nothing, so its callback does not run a
    // second time.
    if (book && tab && !tab->isSelect) book->setSelect(tab);
}

// The index counts hidden tabs too. A valid call moves the selection to the first shown tab,
// whichever was open before, and runs its callback; with no shown tab the selection stays as it
// was.
void UINoteBook::setNoteShow(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(nodeList.size())) return;
    nodeList[static_cast<size_t>(index)]->isShow = on;
    updateUI();
    if (!showIndexList.empty()) setSelect(nodeList[static_cast<size_t>(showIndexList.front())]);
}

// A null tab deselects all tabs and hides their pages, while selectIndex keeps its last value.
void UINoteBook::setSelect(UINodeItem* tab) {
    for (size_t i = 0; i < nodeList.size(); ++i) {
        UINodeItem* node = nodeList[i];
        UI* page = findPage(node->pageName);
        if (node == tab) {
            node->isSelect = true;
            node->Top();
            uiSetImage(node, node->selectImage, false);
            // Runs in mid-loop: later tabs still carry their old state, and getSelectIndex still
            // gives the previous index.
            if (node->callBack) node->callBack(node, static_cast<int>(i));
            if (page) selectIndex = static_cast<int>(i);
        } else {
            node->isSelect = false;
            uiSetImage(node, node->normalImage, false);
            if (page) page->setVisible(false);
        }
    }
    // Done after the loop because tabs may share a page: if tabs 0 and 1 name the same one,
    // selecting 0 would otherwise leave it hidden by the pass over tab 1.
    if (tab) {
        if (UI* page = findPage(tab->pageName)) page->setVisible(true);
    }
}

void UINoteBook::show(bool on) {
    setVisible(on);
    for (UINodeItem* tab : nodeList) tab->setVisible(on);
    // The index can be out of range, as 0 is when there are no tabs or after Clear.
    if (selectIndex < 0 || selectIndex >= static_cast<int>(nodeList.size())) return;
    UINodeItem* tab = nodeList[static_cast<size_t>(selectIndex)];
    tab->isSelect = true;
    tab->Top();
    uiSetImage(tab, tab->selectImage, false);
    if (UI* page = findPage(tab->pageName)) page->setVisible(on);
}

// Only the lists are emptied; the tabs and pages stay children of the notebook.
void UINoteBook::Clear() {
    nodeList.clear();
    showIndexList.clear();
}

// Positions are not recomputed here; that takes a later updateUI.
void UINoteBook::setNodeSize(int w, int h) {
    for (UINodeItem* tab : nodeList) tab->setSize(w, h);
}

void UINoteBook::setNodeSizeByIndex(int w, int h, int index) {
    if (index < 0 || index >= static_cast<int>(nodeList.size())) return;
    nodeList[static_cast<size_t>(index)]->setSize(w, h);
}

void UINoteBook::placePage(UINodeItem* tab, float x, float y) {
    UI* page = findPage(tab->pageName);
    if (!page) return;
    // A page without its frame child has no placement; it is only hidden.
    if (UI* frame = page->findUI(tab->pageFrameName)) {
        page->setPosition(frame->getWidth() / 2 + x, y - frame->getHeight() / 2);
    }
    page->setVisible(false);
}

void UINoteBook::updateUI() {
    showIndexList.clear();
    if (nodeList.empty()) return;
    if (composeType == EUINodeBookCompose_Row) {
        float x = 0.f, y = static_cast<float>(m_nHeight);
        int row = 1;
        for (size_t i = 0; i < nodeList.size(); ++i) {
            UINodeItem* tab = nodeList[i];
            if (!tab->isShow) continue;
            // The gap after a tab counts towards its width. In a notebook 300 wide with tabs of
            // 100 and a gap of 10, tabs land at 0 and 110; the third needs 330 and wraps. With
            // tabs 40 high the first wrap lowers y by 39, the second by 38.
            if (tab->getWidth() + x + nodeDis > m_nWidth) {
                y -= tab->getHeight() - row;
                row += 1;
                x = 0.f;
            }
            tab->setPosition(x, y, false);
            x += tab->getWidth() + nodeDis;
            showIndexList.push_back(static_cast<int>(i));
        }
        // Pages wait until the loop ends because y and row must be those of the last row.
        for (int i : showIndexList) placePage(nodeList[static_cast<size_t>(i)], 0.f, y - row);
    } else if (composeType == EUINodeBookCompose_Column) {
        UINodeItem* first = nullptr;
        for (UINodeItem* tab : nodeList)
            if (tab->isShow) {
                first = tab;
                break;
            }
        if (!first) return;
        // The first shown tab sets the start: x is minus its width, so the first column lies left
        // of the notebook's origin.
        float x = static_cast<float>(-first->getWidth());
        float top = static_cast<float>(m_nHeight - first->getHeight());
        float y = top;
        int column = 1;
        for (size_t i = 0; i < nodeList.size(); ++i) {
            UINodeItem* tab = nodeList[i];
            if (!tab->isShow) continue;
            // With height 200, tabs 40 high and no gap, tabs land at 160, 120, 80 and 40; the
            // fifth would give -40 and starts a new column at 160.
            if (y - tab->getHeight() - nodeDis < 0.f) {
                x += tab->getWidth() + column;
                column += 1;
                y = top;
            }
            tab->setPosition(x, y, false);
            y -= tab->getHeight() + nodeDis;
            showIndexList.push_back(static_cast<int>(i));
        }
        // Here x is that of the last column. With one column of tabs 50 wide, the page's x is half
        // the frame width plus -50 + 50 - 1.
        for (int i : showIndexList) {
            UINodeItem* tab = nodeList[static_cast<size_t>(i)];
            UI* page = findPage(tab->pageName);
            if (!page) continue;
            if (UI* frame = page->findUI(tab->pageFrameName)) {
                page->setPosition(frame->getWidth() / 2 + x + tab->getWidth() - column,
                                  m_nHeight - column - frame->getHeight() / 2);
            }
            page->setVisible(false);
        }
    }
}
