#pragma once
// The contacts window: five collapsible pages over one list of contact rows, the contact menu
// of a tapped row, the black-list menu, the enemy panel, the add box and the blessing label.
// Rows carry the contact's id. Only the rows in the list's view exist: the shown page's
// entries are kept in their order (copies, taken at each rebuild), and before each draw the
// rows that scrolled into view are built and those that left are dropped, so an open window
// costs the same a frame with five contacts or thirty thousand.

#include <cstddef>
#include <list>
#include <memory>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "game/Friend/Friend.h"

class UI;
class UIDataGroup;
class UITree;
class UITreeItem;

class CFriendUI : public panelroot::Life<CFriendUI> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr const char* kMainLayout = "Friend_Main.ui";
    static constexpr const char* kRowLayout = "Friend_FriendInfo.ui";

    // Adds its main-menu buttons (the world's life table runs this once).

    static void addMenuButtons();

    void init();
    void load();
    void show(bool on);
    bool isShow() const;
    void Uninitialize();

    // Rebuilds the rows when that list is the page shown.
    void UpdateData(EFriend_Type type);
    void setBlessInfo();

    void UpdateBtnClick(EFriend_Type type);
    void UpdateTypeImgBtn(EFriend_Type type, bool open, bool closed);
    void MoveTypeBtnAll();
    void MoveTypeImg(EFriend_Type type, float y, bool open);
    void InitListTree();
    void UpdateListData();
    void ResetList();
    void UpdateFrientValue(UI* row, int value);
    void OnListBtnClick();
    void OnMenuClick(int entry);
    void OnBlackClick(int entry);
    void OnAddBtnClick();
    void OnAddBoxFriend();
    void DealDeleteFriend();
    void DealFriendtoBlack();
    void ClearMenuUI();

    EFriend_Type getShownPage() const { return m_page; }
    long long getLastTappedId() const { return m_lastId; }
    UI* getMainPanel() const { return m_main; }
    UI* getContactMenu() const { return m_menu; }
    UI* getMenuList() const { return m_menuList; }
    UI* getBlackMenu() const { return m_blackMenu; }
    UI* getEnemyPanel() const { return m_enemyPanel; }
    UI* getAddBox() const { return m_addBox; }
    UITree* getTree() const { return m_tree; }
    // The contact of the tree's selected row on the shown page (or of the selected row that
    // scrolled out of view), or null.
    Friend_Info* selectedContact();
    // Puts the rows of the entries in view into the tree (the tree calls it before it draws).
    void syncRows();
    // The rows of the shown page, in their order: on-line entries first.
    const std::vector<Friend_Info>& getRowEntries() const { return m_rows; }
    // The entry shown by the tree's first row.
    size_t getFirstRow() const { return m_firstRow; }
    // Rows that the list's view can show at once, at most.
    size_t rowsInView() const;
    // The friendship caps cap0..cap4.
    const int* caps() const { return m_caps; }

private:
    CFriendUI();
    ~CFriendUI();
    UITreeItem* makeRow();
    UITreeItem* buildRow(const Friend_Info& e);
    // Shows entries first.. in the tree, keeping the rows that stay in view.
    void showRowsFrom(size_t first);
    // The first entry whose row the list's view reaches at its current offset.
    size_t firstRowInView() const;
    UI* arrow(EFriend_Type type, bool open) const;
    void bindMenuButtons();

    UI* m_main = nullptr;
    UI* m_menu = nullptr;
    UI* m_addBox = nullptr;
    UI* m_blackMenu = nullptr;
    UI* m_menuList = nullptr;
    UI* m_enemyPanel = nullptr;
    UITree* m_tree = nullptr;
    UI* m_listFrame = nullptr;
    CFriend::List m_shown;
    std::vector<Friend_Info> m_rows;
    size_t m_firstRow = 0;
    // The selected contact while its row is out of view (0: none, or its row is the tree's).
    long long m_offViewSelection = 0;
    // A bare widget at the bottom of the whole list, so the view scrolls over all of it.
    UI* m_listEnd = nullptr;
    EFriend_Type m_page = static_cast<EFriend_Type>(0);
    long long m_lastId = 0;
    static constexpr auto kReleaseStep = &CFriendUI::Uninitialize;
    int m_caps[5] = {-1, 0, 0, 0, 0};
    // The row layout, read once for every row.
    std::unique_ptr<UIDataGroup> m_rowLayout;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CFriendUI::Uninitialize, panelroot::When::BuildFirst>;
};

// Click callbacks (bound by the window; public for the widget tests).
namespace friendwin {
void OnBtnCloseMainPanel(UI*, void*);
void OnBtnAddFreind(UI*, void*);
void OnListBtnUp(UI*, void*);
void OnMenuPanelClick(UI* button, void*);
void onBlackMenuClick(UI* button, void*);
void OnBtlDelEnemyClick(UI* button, void*);
void OnBtnCloseMenuPanel(UI* button, void*);
void OnBtnAddBoxClose(UI* button, void*);
}  // namespace friendwin
