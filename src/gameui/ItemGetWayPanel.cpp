/*
 * Lists the ways to obtain an item and lets the player jump to them. show reads the item's mask of
 * ways, addItemList builds a row for each set bit that has table data, and creatItemUI wires the
 * row's jump button. That button opens the daily window, opens a panel, or borrows the handler of
 * a button on another panel. The row objects belong to the panel's vector, while their widgets are
 * children of the scroll list. The touch handlers are free functions and find the panel by its
 * layout name.
 */
#include "gameui/ItemGetWayPanel.h"

#include <cstdint>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/ItemCfg.h"
#include "common/ItemFeatureCfg.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/BazzarItem.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoUI.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

constexpr const char* kLayout = "itemyindao.ui";
constexpr const char* kRowLayout = "itemyindao1.ui";
constexpr int kMaxWay = 31;  // the mask is a 32-bit int; bit 0 names no way

// Goes through intptr_t so that the integer has pointer width before the cast; asInt reverses it.
void* asData(int v) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(v));
}
int asInt(void* p) {
    return static_cast<int>(reinterpret_cast<intptr_t>(p));
}

}  // namespace

// Returns without setting a widget when the way has no data or the row layout fails to load;
// addItemList then drops the row.
void CGetWayItem::creatItemUI(int id) {
    const ItemGetData* way = ItemGatDataCfg::instance()->getData(id);
    if (!way) return;
    UIDataGroup group;
    if (!group.Load(kRowLayout)) return;
    // Built by hand: a row sits in the panel's list, so its records keep their layout places on
    // any window (no shift for the window's edges).
    UI* row = UI::node();
    row->setName(group.getName());
    row->setAlign(static_cast<short>(group.getFlags() & 0xFFFF));
    for (UIData& record : group.getRecords()) row->addChild(record.createUI());
    row->init();
    if (UI* text = row->findUI("null1")) {
        text->setText(way->description);
        // The row takes the height of its description, which addItemList uses to stack it.
        row->setSize(row->getWidth(), text->getHeight());
    }
    row->setVisible(false);
    // Set before the button is wired, so the early returns below still leave a row with its text.
    m_ui = row;
    UI* jump = row->findUI("itembuttonz1");
    if (!jump) return;
    // A daily id takes precedence over the panel and button names.
    if (way->dailyID > 0) {
        jump->setEvent(TEventType_TouchEnded, openDaily, asData(way->dailyID));
        return;
    }
    UI* target = UIManager::Instance()->findUI(way->uiname);
    if (!target) return;  // a panel that is not loaded: the button does nothing
    UI* button = target->findUI(way->buttonname);
    // Without the named button there is no handler to borrow, so the tap just opens the panel. The
    // way's id is passed and looked up again at that time.
    if (!button) {
        jump->setEvent(TEventType_TouchEnded, onOpenUI, asData(id));
        return;
    }
    EventFunData* event = button->getUIEvent(TEventType_TouchEnded);
    // The release handler is preferred and the touch-down one is the fallback; either way the jump
    // button fires it on release.
    if (!event || !event->fun) event = button->getUIEvent(TEventType_TouchBegan);
    if (!event || !event->fun) return;
    // The borrowed handler is now called for the jump button, so it must find the tag and user
    // data it would read from the original.
    jump->setTag(button->getTag());
    jump->setUserData(button->getUserData());
    // The prison-boss dungeon's way asks the server to open its panel instead.
    if (way->uiname == CShenMiTianLaoUI::kLayout)
        jump->setEvent(TEventType_TouchEnded, gOpenShenMiTianLao, nullptr);
    else
        jump->setEvent(TEventType_TouchEnded, event->fun, event->data);
    // Closes this panel as well as running the jump. The daily and plain-open branches return
    // earlier and do not bind it.
    jump->setOtherEvent(TEventType_TouchEnded, OnBtnCloseItemGetWay, nullptr);
}

bool CItemGetWayPanel::hidesBuyTab(int itemDataId) {
    // For these four items the buy tab stays hidden even when the caller of show asks for it.
    return itemDataId == 5034 || itemDataId == 5035 || itemDataId == 5120 || itemDataId == 4141;
}

CItemGetWayPanel::~CItemGetWayPanel() {
    for (CGetWayItem* row : m_rows) delete row;
}

void CItemGetWayPanel::init() {
    // A panel that is already loaded is reused, which avoids a second copy under the same name.
    m_root = UIManager::Instance()->findUI(kLayout);
    if (!m_root) m_root = UIManager::Instance()->loadUI(kLayout, true, 0);
    if (!m_root) return;
    m_root->setMonopolizeTouch(true);
    m_root->setVisible(false);
    panelroot::bindTouch(m_root, "CloseButton1", OnBtnCloseItemGetWay);
    // The tick only displays the setting; dot11 beneath takes the tap that changes it.
    if (UI* tick = m_root->findUI("dot21")) {
        tick->setIgnoreTouch(true);
        tick->setVisible(false);
    }
    panelroot::bindTouch(m_root, "dot11", OnSelectShowUI);
    m_list = dynamic_cast<UIScrollView*>(m_root->findUI("PanelBase31"));
    if (m_list) m_list->SetScrollType(4);
    m_buyTab = m_root->findUI("PageButton1");
    m_wayTab = m_root->findUI("PageButton2");
    if (m_buyTab) m_buyTab->setEvent(TEventType_TouchEnded, OnBtnShowBazzar, nullptr);
    m_initialised = true;
}

// Frees the row objects and forgets the widgets without removing the root, which init can find
// again by name if it is still loaded.
void CItemGetWayPanel::uninit() {
    clearRows();
    m_initialised = false;
    m_root = nullptr;
    m_list = nullptr;
    m_buyTab = nullptr;
    m_wayTab = nullptr;
}

void CItemGetWayPanel::clearRows() {
    for (CGetWayItem* row : m_rows) delete row;
    m_rows.clear();
}

void CItemGetWayPanel::show(int itemDataId, bool showBuyTab) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemDataId);
    // A mask below 1 means no ways, so the panel is left as it was.
    if (!item || item->getway < 1 || !m_root) return;
    m_itemId = itemDataId;
    if (m_buyTab) m_buyTab->setVisible(showBuyTab && !hidesBuyTab(itemDataId));
    addItemList(item->getway);
    if (m_buyTab) m_buyTab->setDown(false);
    if (m_wayTab) m_wayTab->setDown(true);
    // Read again on each show, because the setting is kept by CBazzarItem and not by this panel.
    if (UI* tick = m_root->findUI("dot21")) tick->setVisible(CBazzarItem::isBazzarDefault());
    m_root->setVisible(true);
}

// A mask of 6 has bits 1 and 2 set and lists ways 1 and 2, in that order. A mask of 1 gives an
// empty list, since bit 0 is not looked at.
void CItemGetWayPanel::addItemList(int mask) {
    const int n = ItemGatDataCfg::instance()->getDataCount();
    if (m_list) {
        // The old widgets leave the list before the row objects that refer to them are deleted.
        m_list->removeAllChildrenWithCleanup(true);
        m_list->resetStartPos();
    }
    clearRows();
    int placed = 0;
    for (int i = 1; i <= n && i <= kMaxWay; ++i) {
        // The shift is unsigned because shifting a signed 1 into bit 31 would not be portable.
        const int bit = static_cast<int>(1u << i);
        if ((mask & bit) != bit) continue;
        auto* row = new CGetWayItem();
        row->creatItemUI(i);
        UI* w = row->getUI();
        if (!w) {
            delete row;  // a way the table lacks adds no row
            continue;
        }
        const int listHeight = m_list ? m_list->getHeight() : 0;
        // Positions count up from the bottom of the list. With a list height of 300 and two rows
        // of 40, the first sits at 260 and the second at 300 - 42 - 40 = 218, leaving a gap of 2.
        w->setPosition(2, listHeight - (w->getHeight() + 2) * placed - w->getHeight());
        w->setVisible(true);
        if (m_list) m_list->addChild(w);
        m_rows.push_back(row);
        // Counts rows really added, so a skipped way leaves no hole.
        ++placed;
    }
}

void OnBtnCloseItemGetWay(UI*, void*) {
    if (UI* root = UIManager::Instance()->findUI(kLayout)) root->setVisible(false);
}

void OnSelectShowUI(UI*, void*) {
    UI* root = UIManager::Instance()->findUI(kLayout);
    UI* tick = panelroot::child(root, "dot21");
    // The new setting is the opposite of what the tick shows; a missing tick counts as off and
    // turns it on.
    CBazzarItem::setBazzarDefault(!(tick && tick->isVisible()));
}

void OnBtnShowBazzar(UI*, void*) {
    CBazzarItem::instance()->show();
    if (UI* root = UIManager::Instance()->findUI(kLayout)) root->setVisible(false);
}

void onOpenUI(UI*, void* wayId) {
    const ItemGetData* way = ItemGatDataCfg::instance()->getData(asInt(wayId));
    UI* target = way ? UIManager::Instance()->findUI(way->uiname) : nullptr;
    if (!target) return;
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    // Panels registered with the open/close handle must go through it; the others are simply made
    // visible.
    if (handle->getUIHandleData(target))
        handle->OpenUI(target);
    else
        target->setVisible(true);
}

void openDaily(UI*, void* dailyId) {
    if (asInt(dailyId) <= 0) return;
    // The daily window opens on its activity list with the activity selected.
    CDailyUI::instance()->openSelectActivity(2, asInt(dailyId));
}

void CItemGetWayPanel::listenToModels() {
    // Asks for the buy tab, though hidesBuyTab can still keep it hidden.
    worldlife::listening().add(heroEvents().skillBookLacking,
                               [](int itemId) { CItemGetWayPanel::instance()->show(itemId, true); });
}
