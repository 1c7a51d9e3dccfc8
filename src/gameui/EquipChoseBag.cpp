#include "gameui/EquipChoseBag.h"

#include <string>

#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/ItemCfg.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemMgr.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ResolveEquipment.h"

namespace {

constexpr int kColumns = 10;
constexpr int kCellSize = 52;

bool isEquipmentType(int type) {
    return type == 15 || type == 16 || type == 17;
}

void onPickerClose(UI* button, void*) {
    if (!button) return;
    EquipBagForReslove::instance()->close();
    EquipBagForJBEquip::instance()->close();
}

}  // namespace

void EquipChoseBag::LoadBagUI() {
    if (!m_root) {
        m_root = UIManager::Instance()->loadUI("itemchoicea.ui", true, 0);
        if (!m_root) return;
        m_root->setMonopolizeTouch(true);
        if (UI* b = m_root->findUI("CloseButton"))
            b->setEvent(TEventType_TouchBegan, &onPickerClose, nullptr);
        if (UI* strip = m_root->findUI("ItemStrip")) strip->loadChild("itemchoicec.ui");
    }
    m_root->setVisible(true);
}

void EquipChoseBag::close() {
    if (m_root) m_root->setVisible(false);
    OnEquipTipsCloseUp(nullptr, nullptr);
}

void EquipChoseBag::release() {
    m_root = nullptr;
    m_cells.clear();
    m_listed.clear();
    m_chosen.clear();
    m_clicked = 0;
}

void EquipChoseBag::SetBagTag(int tag) {
    if (!m_root || tag != 2) return;
    UI* first = m_root->findUI("PageButton1");
    UI* second = m_root->findUI("PageButton2");
    if (!second) return;
    if (first) second->setPosition(first->getHomePos());
    second->setPressed(true);
}

void EquipChoseBag::SetBagCell(int kind, void (*callback)(UI*, void*)) {
    if (!m_root || kind != 1) return;
    UI* grid = m_root->findUI("BagGrid");
    if (!grid) return;
    if (m_cells.empty()) {
        UIDataGroup layout;
        if (!layout.Load("itemchoiceb.ui")) return;
        for (int i = 0; i < kMaxCells; ++i) {
            UI* cell = grid->loadChild(layout);
            if (!cell) break;
            cell->setSize(kCellSize, kCellSize);
            cell->setPosition((i % kColumns) * kCellSize, grid->getHeight() - (i / kColumns + 1) * kCellSize);
            cell->setTag(i);
            m_cells.push_back(cell);
        }
    }
    for (UI* cell : m_cells) cell->setEvent(TEventType_TouchBegan, callback, nullptr);
}

void EquipChoseBag::CleanUpCellData() {
    m_listed.clear();
    for (size_t i = 0; i < m_cells.size(); ++i) drawCell(static_cast<int>(i));
}

bool EquipChoseBag::isChosen(long long id) const {
    for (const auto& entry : m_chosen)
        if (entry.second.getServerItem().id == id) return true;
    return false;
}

void EquipChoseBag::LoadItemBigBag(int itemType, int level, int quality, int mode) {
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    if (!bag) return;
    for (int c = 0; c < bag->getMaxCellCount() && m_listed.size() < kMaxCells; ++c) {
        const ClientItem* item = bag->getCellItem(c);
        const ItemData* row = item ? item->getItemData() : nullptr;
        if (!row || row->itemType != itemType) continue;
        if (level != 0 && row->level != level) continue;
        if (quality != 6 && row->quality != quality) continue;
        if (mode == 1 && !item->getServerItem().binded) continue;
        if (isChosen(item->getServerItem().id)) continue;
        m_listed.push_back(item->getServerItem().id);
        drawCell(static_cast<int>(m_listed.size()) - 1);
    }
}

void EquipChoseBag::drawCell(int index) {
    if (index < 0 || index >= static_cast<int>(m_cells.size())) return;
    UI* cell = m_cells[static_cast<size_t>(index)];
    UI* icon = cell->findUI("icon");
    if (UI* mark = cell->findUI("select")) mark->setVisible(false);
    const ClientItem* item = nullptr;
    if (index < static_cast<int>(m_listed.size()))
        item = ItemMgr::instance()->findClientItemByDBID(m_listed[static_cast<size_t>(index)]);
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!icon) return;
    if (!row) {
        icon->setImage(std::string(), false);
        icon->setVisible(false);
        SetQualityAnim(icon, nullptr, nullptr, 1, 1.f, 1.f);
        return;
    }
    icon->setImageByFullPath(
        (isEquipmentType(row->itemType) ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + row->iconFile, false);
    icon->setVisible(true);
    SetQualityAnim(icon, nullptr, row, 1, 1.f, 1.f);
}

void EquipChoseBag::SetSlelectItem(int slot, const ClientItem* item) {
    if (!item || slot < 0 || slot >= kSlots) return;
    m_chosen[slot] = *item;
}

void EquipChoseBag::ClearSelectItem() {
    m_chosen.clear();
}

long long EquipChoseBag::GetBagItemDBID(int cellTag) const {
    if (cellTag < 0 || cellTag >= static_cast<int>(m_listed.size())) return 0;
    return m_listed[static_cast<size_t>(cellTag)];
}

void EquipChoseBag::OnShwoSelectTag(int cellTag, bool showTips) {
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (UI* mark = m_cells[i]->findUI("select")) mark->setVisible(static_cast<int>(i) == cellTag);
    if (!showTips) return;
    const ClientItem* item = ItemMgr::instance()->findClientItemByDBID(GetBagItemDBID(cellTag));
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row || cellTag < 0 || cellTag >= static_cast<int>(m_cells.size())) return;
    EquipmentTipsShowZOR::Instance()->ShowTipsForCommon(item, m_cells[static_cast<size_t>(cellTag)],
                                                        EquipInBag_View, nullptr,
                                                        row->suitid != 0 ? Tips_Suit : Tips_Common, 0);
}

namespace {

void bindPutDown(EquipChoseBag* picker, void (*putDown)(UI*, void*)) {
    UI* root = picker->getMainBagUI();
    if (!root) return;
    if (UI* b = root->findUI("itembuttontwo1")) b->setEvent(TEventType_TouchBegan, putDown, nullptr);
    if (UI* b = root->findUI("PageButton1")) b->setVisible(false);
    if (UI* b = root->findUI("PageButton2")) b->setTag(1);
}

void cellClick(EquipChoseBag* picker, UI* cell) {
    if (!cell) return;
    const long long id = picker->GetBagItemDBID(cell->getTag());
    if (id == 0) return;
    picker->ClickItemSet(id);
    picker->OnShwoSelectTag(cell->getTag(), true);
}

ClientItem* takeClicked(EquipChoseBag* picker) {
    const long long id = picker->getClickItem();
    if (id == 0) return nullptr;
    ClientItem* item = ItemMgr::instance()->findClientItemByDBID(id);
    if (!item) return nullptr;
    picker->CleanUpCellData();
    picker->close();
    return item;
}

}  // namespace

EquipBagForReslove* EquipBagForReslove::instance() {
    static EquipBagForReslove picker;
    return &picker;
}

void EquipBagForReslove::SetUIBtn() {
    bindPutDown(this, &OnPutDownEquip);
}

EquipBagForJBEquip* EquipBagForJBEquip::instance() {
    static EquipBagForJBEquip picker;
    return &picker;
}

void EquipBagForJBEquip::SetUIBtn() {
    bindPutDown(this, &OnPutDownJBEquip);
}

void onBagEqiupItemCellClick(UI* cell, void*) {
    cellClick(EquipBagForReslove::instance(), cell);
}

void onBagJBEqiupItemCellClick(UI* cell, void*) {
    cellClick(EquipBagForJBEquip::instance(), cell);
}

void OnPutDownEquip(UI*, void*) {
    EquipBagForReslove* picker = EquipBagForReslove::instance();
    ClientItem* item = takeClicked(picker);
    if (!item) return;
    CResolveEquipment::Instance()->SetSelectEquipInfo(item);
    picker->ClickItemSet(0);
}

void OnPutDownJBEquip(UI*, void*) {
    EquipBagForJBEquip* picker = EquipBagForJBEquip::instance();
    ClientItem* item = takeClicked(picker);
    if (!item) return;
    // The unbinding panel takes the piece (CUnbindEquipUI::setSelectItemInfo).
    // owner: src/gameui/UnbindEquipUI
    picker->ClickItemSet(0);
}

// Skeleton: the full picker and the refine and quality-up pickers come with the equipment window.
void EquipChoseBag::CleanUpTenBagCellData() {}
void EquipChoseBag::CleanUpBigBagCellData() {}
void EquipChoseBag::SetTagBtnShow() {}
void EquipChoseBag::SetCellUIData(UI*, int, int, void (*)(UI*, void*)) {}
void EquipChoseBag::LoadEquipBigBag(int, int, int, int) {}
void EquipChoseBag::UnInit() {
    release();
}
EquipmentBagForRefine* EquipmentBagForRefine::instance() {
    static EquipmentBagForRefine picker;
    return &picker;
}
void EquipmentBagForRefine::LoadItemEquip() {}
void EquipmentBagForRefine::SetUIBtn() {}
EquipmentBagForQualityUp* EquipmentBagForQualityUp::instance() {
    static EquipmentBagForQualityUp picker;
    return &picker;
}
void EquipmentBagForQualityUp::LoadItemEquip() {}
void EquipmentBagForQualityUp::SetUIBtn() {}
void OnCloseBag(UI*, void*) {}
