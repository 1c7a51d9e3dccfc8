/*
 * Runs the item picker window that several equipment pages share: one view for worn equipment, one
 * for bag items, and two tab buttons. A page calls LoadBagUI first, then SetBagCell to build the
 * cells of a view, then a Load method to fill them, because filling needs the built layout.
 * Filling gives each used cell a tag and records the item id under it, so a tap can go from tag to
 * id, and that id is kept until the confirm button is pressed. The subclasses differ in the
 * handlers they bind, while the window itself is one widget found by name.
 */
#include "gameui/EquipChoseBag.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/EquipmentTipsZOR.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ResolveEquipment.h"
#include "gameui/UnbindEquipUI.h"

// The x of PageButton2 from the first load, with 0 meaning not yet recorded. The pickers share it
// because they use the same window.
float m_gBtn2Point = 0.f;

namespace {

constexpr const char* kWindow = "itemchoicea.ui";
constexpr const char* kTenLayout = "itemchoicec.ui";
constexpr const char* kBagLayout = "itemchoiceb.ui";
constexpr int kIconSize = 64;

UI* gridCell(UI* layout, int n) {
    if (!layout) return nullptr;
    char name[24];
    std::snprintf(name, sizeof name, "GridBase%d", n);
    return layout->findUI(name);
}

UI* cellIcon(UI* cell) {
    return panelroot::child(cell, "item");
}

// Both the icon and its quality layer are made here, and they ignore touches so that the tap goes
// to the cell, which holds the handler.
UI* plainWidget(const char* name) {
    UIData data;
    data.name = name;
    data.width = kIconSize;
    data.height = kIconSize;
    data.anchor = 4;
    data.image = "Null.png";
    UI* ui = data.createUI();
    if (ui) {
        ui->setSize(kIconSize, kIconSize);
        ui->setIgnoreTouch(true);
    }
    return ui;
}

std::string iconPath(const ItemData* row, bool equipmentFolder) {
    return (equipmentFolder ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + row->iconFile;
}

void emptyIcon(UI* icon) {
    icon->setImageByFullPath(std::string(), false);
    icon->rermoveImag(1);
}

// Puts PageButton2 back where the layout had it after the bag-only arrangement moved it.
void restoreSecondTab(UI* first, UI* second) {
    if (!first || !second || m_gBtn2Point == 0.f) return;
    // The same x as the first tab shows that the bag-only arrangement is in force; otherwise
    // nothing is moved.
    if (second->getPositionX() == first->getPositionX())
        second->setPosition(eng::Point(m_gBtn2Point, second->getPositionY()));
}

}  // namespace

EquipChoseBag::EquipChoseBag() = default;

EquipChoseBag::~EquipChoseBag() = default;

void EquipChoseBag::LoadBagUI() {
    m_equipedCellValid = false;
    m_equipInBagValid = false;
    UIManager* manager = UIManager::Instance();
    // The window is reused when it is already loaded, so changes from an earlier picker, such as a
    // hidden or moved tab, carry over until SetBagTag or OnCloseBag puts them right.
    m_mainBagUI = manager->findUI(kWindow);
    if (!m_mainBagUI) m_mainBagUI = manager->loadUI(kWindow, true, 0);
    if (!m_mainBagUI) return;
    m_mainBagUI->setMonopolizeTouch(true);
    m_mainBagUI->setVisible(true);
    m_equipedCellUI = dynamic_cast<UIScrollView*>(m_mainBagUI->findUI("PanelBase21"));
    m_equipInBagCellUI = dynamic_cast<UIScrollView*>(m_mainBagUI->findUI("PanelBase22"));
    for (UIScrollView* view : {m_equipedCellUI, m_equipInBagCellUI}) {
        if (!view) continue;
        view->SetScrollType(ScrollViewType_Vertical);
        view->setUserData(view);
        view->setVisible(false);
    }
    m_pageButton1 = m_mainBagUI->findUI("PageButton1");
    m_pageButton2 = m_mainBagUI->findUI("PageButton2");
    if (m_pageButton1) {
        m_pageButton1->setTag(0);
        m_pageButton1->setUIEffectType(UIMusicEffect_Button);
    }
    if (m_pageButton2) {
        m_pageButton2->setTag(1);
        m_pageButton2->setUIEffectType(UIMusicEffect_Button);
        // Recorded once: on a later load the tab may stand in the place of PageButton1, and saving
        // that x would lose the real one.
        if (m_gBtn2Point == 0.f) m_gBtn2Point = m_pageButton2->getPositionX();
    }
    if (UI* close = m_mainBagUI->findUI("CloseButton1")) {
        close->setEvent(TEventType_TouchEnded, &OnCloseBag, nullptr);
        close->setUIEffectType(UIMusicEffect_Close);
    }
    if (UI* confirm = m_mainBagUI->findUI("itembuttontwo1")) confirm->setText(CText::GetText(123));
}

// The layout becomes a child of its scroll view in SetBagCell, so before that there is none to
// find, and the Load methods return without listing anything.
UI* EquipChoseBag::viewLayout(int view) const {
    if (view == BagCell_Equiped) return panelroot::child(m_equipedCellUI, kTenLayout);
    if (view == BagCell_EquipInBag) return panelroot::child(m_equipInBagCellUI, kBagLayout);
    return nullptr;
}

void EquipChoseBag::SetBagCell(int view, void (*onTap)(UI*, void*)) {
    if (view != BagCell_Equiped && view != BagCell_EquipInBag) return;
    const bool ten = view == BagCell_Equiped;
    UIScrollView* scroll = ten ? m_equipedCellUI : m_equipInBagCellUI;
    if (!scroll) return;
    // Both heights give 80 per row: 160 for 2 rows and 960 for 12.
    const int height = ten ? 160 : 960;
    const int offset = ten ? 150 : 872;
    UI* tree = getUI(ten ? kTenLayout : kBagLayout);
    if (!tree) return;
    // Old cells go once the new layout has loaded, so a failed load leaves the view as it was.
    scroll->removeAllChildrenWithCleanup(true);
    scroll->addChild(tree);
    tree->setContentSize(eng::Size(static_cast<float>(scroll->getWidth()), static_cast<float>(height)));
    tree->setSize(scroll->getWidth(), height);
    tree->setType(UIType_Plain);
    tree->setPosition(-1, scroll->getHeight() - offset);
    if (UI* mark = tree->findUI("ItemSelect1")) mark->setVisible(false);
    SetCellUIData(tree, ten ? 2 : 12, kColumns, onTap);
    m_bagCellCurrentType = view;
    (ten ? m_equipedCellValid : m_equipInBagValid) = true;
    scroll->setVisible(true);
    // The last view built is the one on show, so a caller that builds both must end with the one
    // it wants open.
    if (UIScrollView* other = ten ? m_equipInBagCellUI : m_equipedCellUI) other->setVisible(false);
}

void EquipChoseBag::SetCellUIData(UI* layout, int rows, int columns, void (*onTap)(UI*, void*)) {
    for (int n = 1; n <= rows * columns; ++n) {
        // Cell names run from GridBase1 without gaps; the first missing one ends the work, and the
        // cells after it get no handler or icon.
        UI* cell = gridCell(layout, n);
        if (!cell) return;
        cell->setEvent(TEventType_TouchEnded, onTap, nullptr);
        cell->setPlayEffect(true);
        cell->setUIEffectType(UIMusicEffect_Select);
        UI* icon = plainWidget("item");
        if (!icon) continue;
        cell->addChild(icon);
        icon->setPosition((cell->getWidth() - icon->getWidth()) / 2,
                          (cell->getHeight() - icon->getHeight()) / 2);
        icon->setAlign(2);
        if (UI* quality = plainWidget("ItemQualityIcon")) icon->addChild(quality);
    }
}

void EquipChoseBag::SetBagTag(int tag) {
    m_bagTag = tag >= ShowTag_EquipedAndBag && tag <= ShowTag_Unchanged ? tag : ShowTag_Unchanged;
    SetTagBtnShow();
}

void EquipChoseBag::SetTagBtnShow() {
    UI* first = m_pageButton1;
    UI* second = m_pageButton2;
    if (!first || !second) return;
    switch (m_bagTag) {
        case ShowTag_EquipedAndBag:
            second->setVisible(true);
            restoreSecondTab(first, second);
            first->setVisible(true);
            first->setDown(true);
            second->setDown(false);
            break;
        case ShowTag_Equiped:
            first->setVisible(true);
            first->setDown(true);
            second->setVisible(false);
            break;
        case ShowTag_Bag:
            second->setVisible(true);
            // The bag tab takes the place of the hidden worn tab. restoreSecondTab later
            // recognises this by the equal x.
            second->setPosition(eng::Point(first->getPositionX(), first->getPositionY()));
            second->setDown(true);
            first->setVisible(false);
            break;
        default:
            break;
    }
}

void EquipChoseBag::ChoseItemBylevel(int level, std::map<int64_t, ClientItem>& items) const {
    // Zero or less means no lower limit, and then items without a table row stay in too. Otherwise
    // level 21 keeps 21 and drops 20.
    if (level <= 0) return;
    std::erase_if(items, [level](const auto& e) {
        const ItemData* row = e.second.getItemData();
        return !row || row->level < level;
    });
}

void EquipChoseBag::ChoseItemByMaxlevel(int level, std::map<int64_t, ClientItem>& items) const {
    if (level <= 0) return;
    std::erase_if(items, [level](const auto& e) {
        const ItemData* row = e.second.getItemData();
        return !row || row->level > level;
    });
}

void EquipChoseBag::ChoseItemByQuality(int quality, std::map<int64_t, ClientItem>& items) const {
    // 6 stands for no quality filter. Any other value is a lower bound, so 3 keeps 3 and 4 and
    // drops 2.
    if (quality == 6) return;
    std::erase_if(items, [quality](const auto& e) {
        const ItemData* row = e.second.getItemData();
        return !row || row->quality < quality;
    });
}

void EquipChoseBag::ChoseEquipByDetialTypeAndCamp(int camp, int detailedType,
                                                  std::map<int64_t, ClientItem>& items) const {
    std::erase_if(items, [camp, detailedType](const auto& e) {
        const ItemData* row = e.second.getItemData();
        return !row || row->detailedType != detailedType ||
               !ItemClassFitsCamp(row->usePlayerClass, camp, false);
    });
}

// Takes out items already put into a slot, so the same item is not offered twice. The map is keyed
// by item id, and chosen ids that are not in it are passed over.
void EquipChoseBag::RemoveSlelectItemInMapRes(std::map<int64_t, ClientItem>& items) const {
    for (const auto& entry : m_selectItems) items.erase(entry.second.getServerItem().id);
}

// Fills the cells in order of item id. A skipped item uses up no cell: with ids 5, 6 and 7, where
// 6 is not bound and boundOnly is set, 5 gets tag 1 and 7 gets tag 2. Items beyond kBagCells stay
// in m_bagItems but are not shown.
void EquipChoseBag::fillBagView(bool boundOnly, bool equipmentFolderFor17) {
    UI* layout = viewLayout(BagCell_EquipInBag);
    m_listed = 0;
    if (!layout) return;
    for (const auto& [id, item] : m_bagItems) {
        if (m_listed >= kBagCells) break;
        if (boundOnly && !item.getServerItem().binded) continue;
        const ItemData* row = item.getItemData();
        if (!row) continue;
        const int tag = m_listed + 1;
        UI* cell = gridCell(layout, tag);
        UI* icon = cellIcon(cell);
        if (!icon) break;
        cell->setTag(tag);
        const bool equipment =
            row->itemType == 15 || row->itemType == 16 || (equipmentFolderFor17 && row->itemType == 17);
        icon->setImageByFullPath(iconPath(row, equipment), true);
        icon->setVisible(true);
        // The tag leads back to the item: the tap handlers pass the cell's tag to GetBagItemDBID.
        SetBagItemsDBID(tag, id);
        SetQualityAnim(icon, nullptr, row, tag, 1.f, 1.f);
        ++m_listed;
    }
}

void EquipChoseBag::LoadItemBigBag(int itemType, int minLevel, int minQuality, int bagType) {
    if (!viewLayout(BagCell_EquipInBag)) return;
    if (ItemPage* bag = ItemBag::instance()->getItemPage(0)) {
        std::map<long long, ClientItem> found;
        bag->getClientItemByItemType(itemType, found);
        // The two maps have different key types where int64_t is not long long, so the entries
        // move over one by one. emplace keeps an entry already present, and entries from an
        // earlier load stay until CleanUpCellData. The filters below then run over old and new
        // entries together.
        for (auto& entry : found) m_bagItems.emplace(entry.first, std::move(entry.second));
    }
    ChoseItemBylevel(minLevel, m_bagItems);
    ChoseItemByQuality(minQuality, m_bagItems);
    RemoveSlelectItemInMapRes(m_bagItems);
    fillBagView(bagType == EquipChoseBag_Bound, true);
}

// Offers type 15 items of one detailed type that fit the hero's camp, with both level limits
// included: 30 and 40 keep levels 30 and 40 and drop 29 and 41.
void EquipChoseBag::LoadEquipBigBag(int detailedType, int minLevel, int maxLevel, int minQuality) {
    if (!viewLayout(BagCell_EquipInBag)) return;
    if (ItemPage* bag = ItemBag::instance()->getItemPage(0)) {
        std::map<long long, ClientItem> found;
        bag->getClientItemByItemType(15, found);
        for (auto& entry : found) m_bagItems.emplace(entry.first, std::move(entry.second));
    }
    ChoseItemBylevel(minLevel, m_bagItems);
    ChoseItemByMaxlevel(maxLevel, m_bagItems);
    ChoseItemByQuality(minQuality, m_bagItems);
    CHero* hero = currentHero();
    ChoseEquipByDetialTypeAndCamp(hero ? hero->getCamp() : -1, detailedType, m_bagItems);
    RemoveSlelectItemInMapRes(m_bagItems);
    fillBagView(false, false);
}

// Handles both the first and the second tap on a cell. The first moves the mark there and
// remembers the cell; a second on the same cell shows the item's tips. With selected false it also
// empties the cell's icon.
void EquipChoseBag::OnShwoSelectTag(int cellTag, bool selected) {
    const int view = m_bagCellCurrentType;
    const int count = view == BagCell_Equiped ? kTenCells : kBagCells;
    UI* layout = viewLayout(view);
    if (!layout) return;
    UI* mark = layout->findUI("ItemSelect1");
    if (mark) {
        mark->setIgnoreTouch(true);
        mark->setVisible(true);
    }
    UI* cell = nullptr;
    for (int n = 1; n <= count && !cell; ++n) {
        UI* c = gridCell(layout, n);
        if (!c) return;
        // Compared by tag because worn cells carry tags that start at kFirstWornTag, not their
        // GridBase number.
        if (c->getTag() == cellTag) cell = c;
    }
    if (!cell) return;
    if (cell == m_lastSelectCell) {
        // The item may have left the bag since the listing: then there is nothing to show.
        const ClientItem* item = ItemMgr::instance()->findClientItemByDBID(GetBagItemDBID(cellTag));
        const ItemData* row = item ? item->getItemData() : nullptr;
        if (row)
            EquipmentTipsShowZOR::Instance()->ShowTipsForCommon(
                item, cell, EquipInBag_View, nullptr, row->suitid != 0 ? Tips_Suit : Tips_Common, 0);
    } else {
        if (mark) {
            mark->setPosition(cell->getPositionX() - (mark->getWidth() - cell->getWidth()) / 2.f,
                              cell->getPositionY() - (mark->getHeight() - cell->getHeight()) / 2.f);
            mark->setVisible(selected);
        }
        m_lastSelectCell = cell;
        if (EquipmentTipsZOR* tips = EquipmentTipsShowZOR::Instance()->getCommonTips())
            tips->IsCloseShowEquipmentTips();
    }
    if (!selected) {
        if (UI* icon = cellIcon(cell)) emptyIcon(icon);
        cell->setUserData(nullptr);
    }
}

void EquipChoseBag::SetSlelectItem(int slot, const ClientItem* item) {
    // The item is copied into the slot, replacing what was there. A null item leaves the slot as
    // it was.
    if (item) m_selectItems[slot] = *item;
}

void EquipChoseBag::ClearSelectItem() {
    m_selectItems.clear();
}

bool EquipChoseBag::isChosen(long long id) const {
    for (const auto& entry : m_selectItems)
        if (entry.second.getServerItem().id == id) return true;
    return false;
}

long long EquipChoseBag::GetBagItemDBID(int cellTag) const {
    auto it = m_bagItemsDBID.find(cellTag);
    // 0 means no item, both for an unknown tag and for an empty worn cell; the tap handlers stop
    // on it.
    return it == m_bagItemsDBID.end() ? 0 : it->second;
}

void EquipChoseBag::CleanUpTenBagCellData() {
    UI* layout = viewLayout(BagCell_Equiped);
    if (!layout) return;
    if (UI* mark = layout->findUI("ItemSelect1")) mark->setVisible(false);
    for (int n = 1; n <= kTenCells; ++n) {
        UI* cell = gridCell(layout, n);
        UI* icon = cellIcon(cell);
        if (!icon) return;
        icon->setImageByFullPath(std::string(), false);
        SetQualityAnim(icon, nullptr, nullptr, cell->getTag(), 1.f, 1.f);
        cell->setUserData(nullptr);
        icon->setVisible(true);
    }
}

void EquipChoseBag::CleanUpBigBagCellData() {
    UI* layout = viewLayout(BagCell_EquipInBag);
    if (!layout) return;
    if (UI* mark = layout->findUI("ItemSelect1")) mark->setVisible(false);
    for (int n = 1; n <= kBagCells; ++n) {
        UI* cell = gridCell(layout, n);
        UI* icon = cellIcon(cell);
        if (!icon) return;
        emptyIcon(icon);
        icon->setVisible(true);
        SetQualityAnim(icon, nullptr, nullptr, n, 1.f, 1.f);
        cell->setUserData(nullptr);
        // fillBagView hands out tags from 1, so an emptied cell with tag 0 no longer leads to the
        // id of its former item.
        cell->setTag(0);
    }
    m_listed = 0;
}

void EquipChoseBag::CleanUpCellData() {
    CleanUpTenBagCellData();
    CleanUpBigBagCellData();
    m_bagItems.clear();
    // Without this the next tap on the same cell would count as its second and open the tips
    // instead of moving the mark.
    m_lastSelectCell = nullptr;
}

// Hides the window but keeps the listed items and the chosen slots; CleanUpCellData and
// ClearSelectItem drop those.
void EquipChoseBag::close() {
    if (UI* root = UIManager::Instance()->findUI(kWindow)) root->setVisible(false);
    OnEquipTipsCloseUp(nullptr, nullptr);
}

void EquipChoseBag::UnInit() {
    // The cells are emptied while the view pointers are still set, because viewLayout needs them;
    // they become null further down.
    CleanUpCellData();
    CleanUpBigBagCellData();
    ClearSelectItem();
    CleanUpTenBagCellData();
    m_itemCells.reset();
    m_itemCellCount = 0;
    m_equipedCellValid = false;
    m_equipInBagValid = false;
    m_bagTag = ShowTag_EquipedAndBag;
    m_bagCellCurrentType = BagCell_Equiped;
    // The window goes with the in-game state's widgets.
    m_mainBagUI = nullptr;
    m_pageButton1 = m_pageButton2 = nullptr;
    m_equipedCellUI = m_equipInBagCellUI = nullptr;
    m_clickItem = 0;
    m_listed = 0;
}

void EquipChoseBag::setMaxCellCount(int n) {
    if (n <= 0) {
        m_itemCellCount = 0;
        return;
    }
    auto cells = std::make_unique<ItemCell[]>(static_cast<size_t>(n));
    // Shrinking from 8 to 5 keeps the first 5; growing from 5 to 8 copies 5 and leaves the rest
    // default.
    for (int i = 0; i < std::min(n, m_itemCellCount); ++i) cells[i] = m_itemCells[i];
    m_itemCells = std::move(cells);
    m_itemCellCount = n;
}

// ---- the refine and quality-up pickers ----

namespace {

// The hero's worn equipment in the ten-cell view: cell n carries tag 60 + n, filled or not.
// False when a worn item's cell has no icon: the fill ends there.
bool fillWornCells(EquipChoseBag* picker) {
    UI* layout = panelroot::child(picker->getEquipedCellUI(), kTenLayout);
    if (!layout) return false;
    std::map<int, ClientItem> worn;
    CPlayerEquipAtrUI::object().GetPlayerEquipments(worn);
    auto it = worn.begin();
    int i = 0;
    for (; it != worn.end() && i < EquipChoseBag::kTenCells; ++it, ++i) {
        UI* cell = gridCell(layout, i + 1);
        UI* icon = cellIcon(cell);
        if (!icon) return false;
        // Worn and bag cells share one id table in the picker, so the worn tags start at an offset
        // instead of at 1.
        const int tag = EquipmentBagForRefine::kFirstWornTag + i;
        const ItemData* row = it->second.getItemData();
        if (row) icon->setImageByFullPath(iconPath(row, row->itemType == 15 || row->itemType == 16), false);
        icon->setVisible(true);
        cell->setTag(tag);
        picker->SetBagItemsDBID(tag, it->second.getServerItem().id);
        SetQualityAnim(icon, nullptr, row, tag, 1.f, 1.f);
    }
    for (; i < EquipChoseBag::kTenCells; ++i) {
        UI* cell = gridCell(layout, i + 1);
        if (!cell) return true;
        const int tag = EquipmentBagForRefine::kFirstWornTag + i;
        if (UI* icon = cellIcon(cell)) icon->setVisible(false);
        cell->setTag(tag);
        // Writing 0 wipes the id left by an item since taken off, so a tap on the empty cell is
        // ignored.
        picker->SetBagItemsDBID(tag, 0);
    }
    return true;
}

void bindPageButtons(EquipChoseBag* picker, void (*confirm)(UI*, void*), void (*tab)(UI*, void*)) {
    UI* root = picker->getMainBagUI();
    if (!root) return;
    panelroot::bindTouch(root, "itembuttontwo1", confirm);
    // OnSelectBtnShow1 tells the tabs apart by these tags: 0 for worn, 1 for bag.
    panelroot::bindTagged(root, "PageButton1", tab, 0);
    panelroot::bindTagged(root, "PageButton2", tab, 1);
}

}  // namespace

void EquipmentBagForRefine::LoadItemEquip() {
    if (fillWornCells(this)) m_equipItemType = 15;
}

void EquipmentBagForRefine::SetUIBtn() {
    bindPageButtons(this, &OnPutDownItemForChange, &OnSelectBtnShow1);
}

void EquipmentBagForQualityUp::LoadItemEquip() {
    if (fillWornCells(this)) m_equipItemType = 15;
}

void EquipmentBagForQualityUp::SetUIBtn() {
    bindPageButtons(this, &OnPutDownItem, &OnSelectBtnShow2);
}

// ---- the resolving and unbinding pickers ----

namespace {

void bindPutDown(EquipChoseBag* picker, void (*putDown)(UI*, void*)) {
    UI* root = picker->getMainBagUI();
    if (!root) return;
    panelroot::bindEvent(root, "itembuttontwo1", TEventType_TouchBegan, putDown, nullptr);
    // Bag only: these pickers have no worn-equipment tab.
    panelroot::setShown(root, "PageButton1", false);
    if (UI* bag = root->findUI("PageButton2")) bag->setTag(1);
}

void cellClick(EquipChoseBag* picker, UI* cell) {
    if (!cell) return;
    const long long id = picker->GetBagItemDBID(cell->getTag());
    if (id == 0) return;
    picker->ClickItemSet(id);
    picker->OnShwoSelectTag(cell->getTag(), true);
}

// Finds the tapped item, then closes and empties the picker. With nothing tapped or the item gone
// it returns null and the window stays open. The result comes from ItemMgr, not from m_bagItems,
// so clearing that map does not touch it.
ClientItem* takeClicked(EquipChoseBag* picker) {
    const long long id = picker->getClickItem();
    if (id == 0) return nullptr;
    ClientItem* item = ItemMgr::instance()->findClientItemByDBID(id);
    if (!item) return nullptr;
    OnCloseBag(nullptr, nullptr);
    picker->CleanUpCellData();
    return item;
}

}  // namespace

void EquipBagForReslove::SetUIBtn() {
    bindPutDown(this, &OnPutDownEquip);
}

void EquipBagForJBEquip::SetUIBtn() {
    bindPutDown(this, &OnPutDownJBEquip);
}

void onBagEqiupItemCellClick(UI* cell, void*) {
    cellClick(&EquipBagForReslove::object(), cell);
}

void onBagJBEqiupItemCellClick(UI* cell, void*) {
    cellClick(&EquipBagForJBEquip::object(), cell);
}

void OnPutDownEquip(UI*, void*) {
    EquipBagForReslove* picker = &EquipBagForReslove::object();
    ClientItem* item = takeClicked(picker);
    if (!item) return;
    CResolveEquipment::object().SetSelectEquipInfo(item);
    // Forgets the tapped id, since the picker object lives on and would offer it to the next
    // confirm.
    picker->ClickItemSet(0);
}

void OnPutDownJBEquip(UI*, void*) {
    EquipBagForJBEquip* picker = &EquipBagForJBEquip::object();
    ClientItem* item = takeClicked(picker);
    if (!item) return;
    CUnbindEquipUI::object().setSelectItemInfo(item);
    picker->ClickItemSet(0);
}

void OnCloseBag(UI*, void*) {
    UI* root = UIManager::Instance()->findUI(kWindow);
    if (!root) return;
    // The tab goes back before the window is hidden, because the next picker to open finds this
    // same window and may need both tabs.
    restoreSecondTab(root->findUI("PageButton1"), root->findUI("PageButton2"));
    root->setVisible(false);
}
