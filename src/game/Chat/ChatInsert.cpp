// The insert panel: emoticons, bag items and the history page; the full panel's position button
// inserts the hero's place.
#include <cstdint>
#include <cstdio>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIWidgetImage.h"
#include "common/ItemCfg.h"
#include "engine/Director.h"
#include "game/Chat/Chat.h"
#include "game/Chat/Expression.h"
#include "game/Item/ClientItem.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/FriendAudioTalkUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "graphics/Animation.h"

namespace {

// The page lists by InsertUIType and their tabs.
constexpr const char* kPageLists[] = {"ExpressionList", "ItemList", "PetList", "HistoryList"};
constexpr int kItemSheetWidth = 620;
constexpr int kItemSheetHeight = 1500;
// Subtracted from the list's height to give the sheet's y: a list 400 high puts the sheet at -728.
constexpr int kItemSheetOffset = 1128;
constexpr int kSelectSize = 79;
constexpr int kLockSize = 24;

// Callback data is a pointer, so small numbers travel inside it and dataInt takes them out again.
// Nothing is allocated and the pointer must not be followed. Zero turns into a null pointer, so
// the handlers may not treat null as missing data: it is the first page, cell or emoticon.
void* intData(int value) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(value));
}

int dataInt(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

// A missing list or a widget that does not scroll is passed over, so initInsertUI can call this
// before it tests the list.
void asVerticalList(UI* list) {
    if (auto* scroll = dynamic_cast<UIScrollView*>(list)) scroll->SetScrollType(ScrollViewType_Vertical);
}

bool isEquipmentIcon(int itemType) {
    return itemType == 15 || itemType == 16 || itemType == 17;
}

// Rebuilds a cell's picture from nothing: icon, quality effect and lock. The row must not be null.
// The cell's user data and stored id are left to the caller.
void fillItemCell(UI* cell, const ClientItem& item, const ItemData* row) {
    // Cells are used again for other items; without this the new icon would lie over the old one.
    cell->removeAllChildrenWithCleanup(true);
    UI* icon = UI::node();
    icon->setName("icon");
    icon->setSize(cell->getWidth(), cell->getHeight());
    // The icon covers the whole cell, and the touch handler sits on the cell, so the icon must let
    // touches through.
    icon->setIgnoreTouch(true);
    uiSetImageByFullPath(
        icon, (isEquipmentIcon(row->itemType) ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + row->iconFile,
        false);
    cell->addChild(icon);
    icon->setPosition(0.f, 0.f);
    SetQualityAnim(cell, nullptr, row, 1, 1.f, 1.f);
    UI* lock = UI::node();
    lock->setName("lock");
    lock->setSize(kLockSize, kLockSize);
    lock->setIgnoreTouch(true);
    // The lock node exists in every filled cell, but has a picture only for a bound item.
    if (item.getServerItem().binded) uiSetImageByFullPath(lock, "UI/LRes/lock1.png", false);
    cell->addChild(lock);
    lock->setPosition(4.f, 4.f);
}

// The emoticon grid: every animation of the emoticon sprite but the badge and title icons
// (31 to 80), in rows of 85 pixels from the list's top left, a new row 80 lower.
void fillExpressionList(UI* list) {
    if (!list) return;
    constexpr int kMaxEmoticons = 200;
    const float width = static_cast<float>(list->getWidth());
    float x = 10.f;
    float y = static_cast<float>(list->getHeight()) - 60.f;
    for (int j = 0; j < kMaxEmoticons; ++j) {
        if (j >= 31 && j <= 80) continue;
        CExpression* face = CExpression::intExpressionAnimation(j);
        // The first code without an animation ends the grid, so the limit of the loop is just an
        // upper bound.
        if (!face) break;
        face->setSize(50, 50);
        // The number is the emoticon's own code, not its place in the grid, so the skipped range
        // leaves later codes unchanged. onExpressionSpriteUp hands it to insertExpression.
        face->setEvent(TEventType_TouchEnded, &onExpressionSpriteUp, intData(j));
        face->setPlayEffect(true);
        face->setUIEffectType(UIMusicEffect_Select);
        if (Animation* anim = face->getAnimation()) {
            anim->setScale(2.f);
            anim->setPosition(eng::Point(0.f, 60.f));
        }
        face->setPosition(x, y);
        list->addChild(face);
        x += 85.f;
        // In a list 620 wide the faces stand at 10, 95 and so on up to 520, seven in a row; the
        // next x of 605 is beyond 520 and starts a new row.
        if (x > width - 100.f) {
            x = 10.f;
            y -= 80.f;
        }
    }
}

}  // namespace

// Finds and wires the parts of the insert panel. It can be called again: a panel that is already
// built returns early, and a new one gets every pointer set afresh.
void CChat::initInsertUI() {
    UIManager* manager = UIManager::Instance();
    UI* panel = manager->loadUI("ChatUI_InsertUI.ui", false, 0);
    // Built already for this panel: its own item list holds the cell sheet.
    UI* items = panelroot::child(panel, "ItemList");
    if (panel == m_pInsertUI && items && items == m_pItemList && items->findUI("ChatUI_InsertUI_ItemCell.ui"))
        return;
    // The pointers below belong to the former panel. They are cleared before the null test, so a
    // failed load leaves none of them behind.
    m_pInsertUI = panel;
    for (UI*& cell : m_pItemCell) cell = nullptr;
    m_pItemSelect = nullptr;
    m_nSelectItemIndex = -1;
    if (!m_pInsertUI) return;
    m_pInsertUI->setVisible(false);
    const float winHeight = eng::Director::getInstance()->getWinSize().height;
    m_pInsertUI->setPosition(m_pInsertUI->getPositionX(), winHeight / 2 + 50.f);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_pInsertUI, 2, false);
    if (UI* close = m_pInsertUI->findUI("CloseButton1")) {
        close->setEvent(TEventType_TouchEnded, &onInsertUICloseBtnUp, nullptr);
        close->setPlayEffect(true);
        close->setUIEffectType(UIMusicEffect_Close);
    }
    // Addresses of the members, so that the loop can fill them. The order has to match kPageLists
    // and InsertUIType, because the page number indexes all three.
    UI** lists[] = {&m_pExpressionList, &m_pItemList, &m_pPetList, &m_pHistoryList};
    for (int page = 0; page < 4; ++page) {
        UI* list = m_pInsertUI->findUI(kPageLists[page]);
        *lists[page] = list;
        asVerticalList(list);
        // All pages start hidden; switchInsertUIPage shows the chosen one.
        if (list) list->setVisible(false);
        char name[40];
        // Widget names count from 1, pages from 0: page 0 is "ChatUI_InsertUI_PageButton1".
        std::snprintf(name, sizeof name, "ChatUI_InsertUI_PageButton%d", page + 1);
        UI* tab = m_pInsertUI->findUI(name);
        m_pInsertPageButton[page] = tab;
        if (!tab) continue;
        // The history tab answers the click, the others the touch's start.
        tab->setEvent(page == InsertUIType_History ? TEventType_TouchEnded : TEventType_TouchBegan,
                      &onSwitchInsertUIBtnDown, intData(page));
        if (page == InsertUIType_Pet) tab->setVisible(false);
    }
    if (m_pItemList) {
        UI* sheet = m_pItemList->loadChild("ChatUI_InsertUI_ItemCell.ui");
        if (sheet) {
            sheet->setSize(kItemSheetWidth, kItemSheetHeight);
            sheet->setPosition(0.f, static_cast<float>(m_pItemList->getHeight() - kItemSheetOffset));
            for (int i = 0; i < kInsertItemCells; ++i) {
                char name[24];
                std::snprintf(name, sizeof name, "FrameBase%d", i + 1);
                UI* cell = sheet->findUI(name);
                m_pItemCell[i] = cell;
                if (!cell) continue;
                // Null user data and id 0 mark a cell as empty, so the first UpdateInsertItemUI
                // fills it instead of taking it for unchanged.
                cell->setUserData(nullptr);
                m_nItemCellId[i] = 0;
                cell->setEvent(TEventType_TouchEnded, &onInsertItemCellUp, intData(i));
                cell->setPlayEffect(true);
                cell->setUIEffectType(UIMusicEffect_Select);
            }
            UIData frame;
            frame.name = "itemicon";
            frame.image = "ItemSelect.png";
            frame.width = frame.height = kSelectSize;
            frame.type = 4;
            m_pItemSelect = frame.createUI();
            if (m_pItemSelect) {
                m_pItemSelect->setSize(kSelectSize, kSelectSize);
                m_pItemSelect->setImage("ItemSelect.png", false);
                m_pItemSelect->setVisible(false);
                // The marker lies over the selected cell, and the second tap, the one that
                // inserts, must still reach the cell beneath.
                m_pItemSelect->setIgnoreTouch(true);
                // A child of the sheet, because onInsertItemCellSelect places it by the cells' own
                // positions.
                sheet->addChild(m_pItemSelect);
            }
        }
    }
    // The emoticons are built once with the panel; switching pages only shows or hides them.
    fillExpressionList(m_pExpressionList);
}

// Opens the panel on the emoticon page, whichever page was shown last.
void onInsertBtnUp(UI*, void*) {
    CChat* chat = CChat::instance();
    if (UI* panel = chat->getInsertUI()) CMainUIOpenCloseHandle::instance()->OpenUI(panel);
    chat->switchInsertUIPage(InsertUIType_Expression);
    chat->changeVoiceStatus(false);
    FriendAudioTalkUI::instance()->onKeyPadBtnClickUp();
}

void onInsertUICloseBtnUp(UI*, void*) {
    if (UI* panel = CChat::instance()->getInsertUI()) CMainUIOpenCloseHandle::instance()->CloseUI(panel);
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    EquipmentTipsShowZOR* tips = EquipmentTipsShowZOR::Instance();
    tips->ShowEquipmentItem(nullptr, nullptr, Tips_Common);
    tips->ShowEquipmentItem(nullptr, nullptr, Tips_Suit);
    tips->ShowEquipmentCompareTips(nullptr, nullptr, EquipInBag_Close, Tips_Common);
    tips->ShowEquipmentCompareTips(nullptr, nullptr, EquipInBag_Close, Tips_Suit);
}

void onSwitchInsertUIBtnDown(UI*, void* page) {
    CChat::instance()->switchInsertUIPage(static_cast<InsertUIType>(dataInt(page)));
}

// Shows one page and presses its tab. The item and history pages are refreshed before they appear,
// since their contents may have changed while hidden.
void CChat::switchInsertUIPage(InsertUIType page) {
    for (int i = 0; i < 4; ++i)
        if (m_pInsertPageButton[i]) m_pInsertPageButton[i]->setDown(i == page);
    // A page out of range releases all tabs but leaves the current page and its list as they are.
    if (page < InsertUIType_Expression || page > InsertUIType_History) return;
    m_eInsertUIType = page;
    if (page == InsertUIType_Item) UpdateInsertItemUI();
    if (page == InsertUIType_History) UpdateHistoryUI();
    UI* lists[] = {m_pExpressionList, m_pItemList, m_pPetList, m_pHistoryList};
    for (int i = 0; i < 4; ++i)
        if (lists[i]) lists[i]->setVisible(i == page);
}

// Fills the cells in the order of the item list and redraws only those whose item changed.
void CChat::UpdateInsertItemUI() {
    // The selection goes with the old contents. Otherwise one tap could insert an item that has
    // just moved into the marked cell.
    m_nSelectItemIndex = -1;
    if (m_pItemSelect) m_pItemSelect->setVisible(false);
    // Counts accepted items only, so skipped entries leave no gaps between the cells. Items beyond
    // the last cell are not shown.
    int index = 0;
    for (const auto& entry : ItemMgr::instance()->getClientItemListByIdentifier()) {
        if (index >= kInsertItemCells) break;
        const ClientItem* item = entry.second;
        if (!item || item->getServerItem().location != 0) continue;
        const ItemData* row = item->getItemData();
        if (!row) continue;
        // The number is used up even if the layout lacks this cell, which keeps cells and stored
        // ids at the same index.
        const int slot = index++;
        UI* cell = m_pItemCell[slot];
        if (!cell) continue;
        // Rows are compared by id: a reloaded table gives the same item a new row.
        if (cell->getUserData() && m_nItemCellId[slot] == row->id) {
            // The picture stays, but the pointer must follow to the current row.
            cell->setUserData(const_cast<ItemData*>(row));
            continue;
        }
        fillItemCell(cell, *item, row);
        cell->setUserData(const_cast<ItemData*>(row));
        m_nItemCellId[slot] = row->id;
    }
    // Cells behind the last item are emptied. With three items, cells 0 to 2 stay and the rest
    // lose their picture, user data and id.
    for (; index < kInsertItemCells; ++index) {
        UI* cell = m_pItemCell[index];
        m_nItemCellId[index] = 0;
        if (!cell || !cell->getUserData()) continue;
        cell->removeAllChildrenWithCleanup(true);
        cell->setUserData(nullptr);
    }
}

// The first tap on a cell marks it, the next tap on the same cell inserts its item, and so does
// each further one. Tapping another cell moves the mark.
void CChat::onInsertItemCellSelect(int index) {
    if (index < 0 || index >= kInsertItemCells) return;
    UI* cell = m_pItemCell[index];
    if (!cell) return;
    if (m_pItemSelect) {
        m_pItemSelect->setPosition(cell->getPositionX() - 4.f, cell->getPositionY() - 4.f);
        m_pItemSelect->setVisible(true);
        m_pItemSelect->Top();
    }
    if (index != m_nSelectItemIndex) {
        m_nSelectItemIndex = index;
        return;
    }
    // An empty cell can be marked but has nothing to insert.
    if (!cell->getUserData()) return;
    // The row is looked up again by id instead of using the cell's pointer, which may belong to a
    // table that has since been reloaded.
    if (const ItemData* row = ItemCfg::instance()->findItemDataByID(m_nItemCellId[index])) insertItem(row);
}

void onInsertItemCellUp(UI*, void* index) {
    CChat::instance()->onInsertItemCellSelect(dataInt(index));
}

// The code is the one fillExpressionList attached to the face.
void onExpressionSpriteUp(UI*, void* code) {
    CChat::instance()->insertExpression(dataInt(code));
}

void onInsertAddressBtnUP(UI*, void*) {
    CChat::instance()->insertAddress();
}
