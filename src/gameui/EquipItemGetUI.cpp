/*
 * Fills and shows a popup listing where an item comes from, one row per producer map plus a final
 * extra row. init must have found or loaded the window first, since setData does nothing without
 * m_root. isShowMainUI then rebuilds the rows before it makes the window visible. m_rows owns the
 * row objects while their widgets hang in the list, so a refill empties both.
 */
#include "gameui/EquipItemGetUI.h"

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/ItemCfg.h"
#include "gameui/GetEquipWayUI.h"

namespace {
constexpr const char* kLayout = "equipitemtips4.ui";
}

EquipItemGetUI::~EquipItemGetUI() {
    clearRows();
}

void EquipItemGetUI::init() {
    m_root = UIManager::Instance()->findUI(kLayout);
    if (m_root) return;  // already loaded: nothing else is bound
    m_root = UIManager::Instance()->loadUI(kLayout, true, 0);
    if (!m_root) return;
    m_name = m_root->findUI("EquipName2");
    panelroot::bindTouch(m_root, "CloseButton1", OnBtnCloseItemUI);
    m_initialised = true;
}

void EquipItemGetUI::UnInit() {
    m_initialised = false;
    m_root = nullptr;
    m_name = nullptr;
    clearRows();
}

void EquipItemGetUI::clearRows() {
    for (CEquipGetWayDataUI* row : m_rows) delete row;
    m_rows.clear();
}

void EquipItemGetUI::isShowMainUI(bool show, const ItemData* item) {
    if (show) setData(item);
    if (m_root) m_root->setVisible(show);
}

// Stacks rows downward from the top: in a list 300 high with widgets 50 high, placed 0 gives y 243
// and placed 1 gives 191. The row must already have its widget, and m_rows takes ownership of it.
void EquipItemGetUI::addRow(UI* list, CEquipGetWayDataUI* row, int placed, const ItemData& item) {
    if (!m_nameShown && m_name) {
        m_name->setText(item.name);
        m_nameShown = true;
    }
    UI* w = row->getUI();
    w->setPosition(5, list->getHeight() - (w->getHeight() + 2) * (placed + 1) - 5);
    m_rows.push_back(row);
    list->addChild(w);
}

void EquipItemGetUI::setData(const ItemData* item) {
    if (!item || !m_root) return;
    UI* list = m_root->findUI("null111");
    if (!list) return;
    list->setVisible(true);
    list->removeAllChildrenWithCleanup(true);
    clearRows();
    if (auto* scroll = dynamic_cast<UIScrollView*>(list)) {
        scroll->resetStartPos();
        scroll->SetScrollType(4);
    }
    int placed = 0;
    m_nameShown = false;
    for (int mapId : {item->producer1, item->producer2, item->producer3}) {
        if (mapId == 0) continue;
        auto* row = new CEquipGetWayDataUI();
        row->setData(item, mapId, ShowType_Producer, ShowType_Producer);
        if (!row->getUI()) {
            // placed is not advanced here, so a skipped producer leaves no gap between rows.
            delete row;
            continue;
        }
        addRow(list, row, placed++, *item);
    }
    // Map id -1 asks for the row that belongs to no producer; it is kept only when its setData
    // reports success.
    auto* last = new CEquipGetWayDataUI();
    if (last->setData(item, -1, ShowType_Producer, ShowType_Producer))
        addRow(list, last, placed, *item);
    else
        delete last;
}

void OnBtnCloseItemUI(UI*, void*) {
    EquipItemGetUI::instance()->isShowMainUI(false, nullptr);
}
