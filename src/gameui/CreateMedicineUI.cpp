/*
 * Runs the medicine panel from choosing a material to the server's answer. Opening it lists the
 * bag's alchemy materials; a tap on one opens the item-use dialog, whose callback PutItemInCell
 * stores the material and amount and redraws the rate. From there the player either sends the
 * making, which clears the choice, or picks a medicine and confirms a lock, which keeps the choice
 * until the answer arrives. The button handlers are free functions that reach the panel through
 * its instance. Three layouts are involved: the main panel, the bag grid placed inside its scroll
 * view, and the lock dialog.
 */
#include "gameui/CreateMedicineUI.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/CodeText.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/Alchemy.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemUseUI.h"
#include "protocol/player.h"

namespace {

// Carries an item id in a widget's pointer-sized user data. The result is a number in disguise and
// must not be dereferenced.
void* asData(intptr_t v) {
    return reinterpret_cast<void*>(v);
}

const ItemData* itemRow(int id) {
    return id > 0 ? ItemCfg::instance()->findItemDataByID(id) : nullptr;
}

void centreOn(UI* frame, UI* cell) {
    if (!frame || !cell) return;
    // The cell's resting place: a tapped cell is still moved about by its press pulse.
    const eng::Point p = cell->getHomePos();
    // Half the size difference is taken off each axis. A frame 80 wide around a cell 60 wide at x
    // = 100 lands at x = 90, leaving 10 on both sides.
    frame->setPosition(p.x - (frame->getWidth() - cell->getWidth()) / 2.f,
                       p.y - (frame->getHeight() - cell->getHeight()) / 2.f);
}

}  // namespace

int CreateMedicineUI::unlockedGrade() const {
    // Integer division: levels 0 to 9 give grade 0, and level 35 gives grade 3.
    return CAlchemy::instance()->getDingLevel() / 10;
}

// `cell` is the list index from 0, not the number in the widget's name. An index without an entry
// gives 0.
int64_t CreateMedicineUI::GetBagItemDBID(int cell) const {
    const auto it = m_cellIds.find(cell);
    return it == m_cellIds.end() ? 0 : it->second;
}

void CreateMedicineUI::setSelectItem(const ClientItem* item) {
    if (item) {
        m_selected = *item;
    } else {
        m_selected.reset();
    }
}

UI* CreateMedicineUI::bagCell(int n) const {
    return panelroot::child(m_grid, SafeFormat("GridBase%d", n));
}

// Builds the main panel and the lock dialog independently. The main part is skipped while its root
// is still registered, so the widget pointers from the earlier build stay in use; the dialog's
// pointers are looked up again on each run. m_initialised is set only if both roots exist.
void CreateMedicineUI::init() {
    UIManager* mgr = UIManager::Instance();
    if (!mgr->findUI("liandan1.ui")) {
        // Widgets of an earlier root went with it.
        for (int k = 0; k < kMedicines; ++k) m_cells[k] = m_locks[k] = nullptr;
        m_material = m_lockButton = m_frame = m_lockedMark = m_grid = nullptr;
        m_bagView = nullptr;
        m_root = mgr->loadUI("liandan1.ui", true, 0);
        if (!m_root) return;
        m_root->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
        for (int k = 1; k <= kMedicines; ++k) {
            UI* cell = m_root->findUI(SafeFormat("GridBase%d", k));
            m_cells[k - 1] = cell;
            if (!cell) continue;
            cell->setEvent(TEventType_TouchEnded, &OnClickToSelectMedicine, nullptr);
            // Medicine ids are consecutive, so k = 1 gives 7401 and k = 16 gives 7416. The tag is
            // what OnClickToSelectMedicine reads back.
            cell->setUserData(asData(kFirstMedicine - 1 + k));
            cell->setTag(kFirstMedicine - 1 + k);
            UI* icon = CreateAlchemyIconChild(cell);
            if (const ItemData* item = itemRow(kFirstMedicine - 1 + k)) {
                icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
                SetQualityAnim(icon, nullptr, item, 1, 1.f, 1.f);
            }
        }
        m_material = m_root->findUI("GridBase17");
        if (m_material) {
            CreateAlchemyIconChild(m_material);
            m_material->setEvent(TEventType_TouchEnded, &OnAlchemyItemTip, nullptr);
        }
        // The first two medicines have no lock widget, so their entries in m_locks stay null.
        for (int k = 3; k <= kMedicines; ++k) {
            m_locks[k - 1] = m_root->findUI(SafeFormat("lock%d", k));
            if (m_locks[k - 1]) m_locks[k - 1]->setIgnoreTouch(true);
        }
        m_lockButton = m_root->findUI("itembuttonz2");
        m_frame = m_root->findUI("ItemSelect01");
        m_lockedMark = m_root->findUI("lock17");
        if (m_lockButton && m_frame && m_lockedMark) {
            m_lockButton->setEvent(TEventType_TouchEnded, &OnBtnToLockMedicine, nullptr);
            m_lockButton->setVisible(false);
            m_frame->setVisible(false);
            m_lockedMark->setVisible(false);
            // The frame lies over the chosen cell. If it took touches, a second tap on that cell
            // would not reach it.
            m_frame->setIgnoreTouch(true);
        }
        panelroot::bindTouch(m_root, "CloseButton1", &OnBtnToCloseMedicineMainUI);
        panelroot::bindTouch(m_root, "button_31", &OnBtnSendToServerCreateMedicine);
        LoadCell();
    }
    m_lockDialog = m_lockCost = nullptr;
    UI* dialog = mgr->findUI("liandan5.ui");
    if (!dialog) dialog = mgr->loadUI("liandan5.ui", true, 0);
    if (!dialog) return;
    m_lockDialog = dialog;
    dialog->setVisible(false);
    m_lockCost = dialog->findUI("null1");
    UI* yes = dialog->findUI("itembuttonz2");
    UI* no = dialog->findUI("itembuttonz1");
    UI* close = dialog->findUI("CloseButton1");
    if (yes && no && close) {
        // OnBtnToConfirmLock tells the buttons apart by these tags: 0 confirms, while 1, shared by
        // "no" and "close", just dismisses.
        const int tags[3] = {0, 1, 1};
        UI* buttons[3] = {yes, no, close};
        for (int i = 0; i < 3; ++i) {
            buttons[i]->setTag(tags[i]);
            buttons[i]->setEvent(TEventType_TouchEnded, &OnBtnToConfirmLock, nullptr);
        }
    }
    m_initialised = m_root != nullptr;
}

// Puts the bag grid into the scroll view. The view's old children are removed first, so a repeated
// call doesn't stack grids.
void CreateMedicineUI::LoadCell() {
    m_bagView = panelroot::childAs<UIScrollView>(m_root, "bag");
    if (!m_bagView) return;
    m_bagView->SetScrollType(4);
    m_bagView->setUserData(m_bagView);
    m_bagView->setVisible(true);
    UI* grid = getUI("liandan2.ui");
    if (!grid) return;
    m_bagView->removeAllChildrenWithCleanup(true);
    m_bagView->addChild(grid);
    // Must be set before SetCellUIData, because bagCell looks the cells up under m_grid.
    m_grid = grid;
    grid->setContentSize(eng::Size(static_cast<float>(m_bagView->getWidth()), 960.f));
    grid->setSize(m_bagView->getWidth(), 960);
    grid->setPosition(2, m_bagView->getHeight() - 850);
    SetCellUIData();
    // The cover marks a chosen material: until one is chosen it would frame whatever cell its
    // layout place lies over.
    if (UI* cover = panelroot::child(m_grid, "GuideCover11")) {
        cover->setIgnoreTouch(true);
        cover->setVisible(false);
    }
}

void CreateMedicineUI::SetCellUIData() {
    for (int n = 1; n <= kBagCells; ++n) {
        UI* cell = bagCell(n);
        // Cells are numbered without gaps, so the first missing one ends the search.
        if (!cell) break;
        cell->setEvent(TEventType_TouchEnded, &OnBtnSelectNeedItem, nullptr);
        cell->setTag(n);
        if (UI* icon = CreateAlchemyIconChild(cell)) icon->setVisible(false);
    }
}

// Drops the data but keeps the widget pointers. init decides by the registered root whether those
// must be replaced.
void CreateMedicineUI::UnInit() {
    m_initialised = false;
    m_materials.clear();
    m_cellIds.clear();
    m_selected.reset();
    m_selectedMedicine = 0;
}

// Opening asks the server for the current state, then fills the bag list and lock marks before the
// panel appears. Closing discards the unfinished choice, hides the lock dialog, which is a
// separate root, and refreshes the alchemy panel's star display.
void CreateMedicineUI::ShowMainUI(bool show) {
    if (!m_root) return;
    if (show) {
        pk::U2GS_GetDoDrug req;
        req.Send();
        LoadBagData();
        updateLockInfo();
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        return;
    }
    CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    ClearAllUIData();
    if (m_lockDialog) m_lockDialog->setVisible(false);
    CAlchemy* alchemy = CAlchemy::instance();
    alchemy->UpdateStarAndAbityInfo(alchemy->getDingLevel());
}

// Empties as many cells as the previous list had entries. It therefore has to run while
// m_materials still holds that list, and the two maps are cleared last.
void CreateMedicineUI::ClearBagData() {
    for (size_t k = 0; k < m_materials.size(); ++k) {
        UI* cell = bagCell(static_cast<int>(k) + 1);
        UI* icon = panelroot::child(cell, "item");
        if (!icon) break;
        cell->setTag(0);
        cell->setUserData(nullptr);
        icon->setVisible(false);
    }
    m_materials.clear();
    m_cellIds.clear();
}

void CreateMedicineUI::LoadBagData() {
    // Comes before the refill: a shorter new list would otherwise leave old icons in the cells
    // past its end.
    ClearBagData();
    ItemPage* bag = ItemBag::instance()->getBagPage();
    if (!bag) return;
    bag->getAlchemyItem(m_materials);
    int k = 0;
    for (const auto& [id, item] : m_materials) {
        // Materials beyond the 60 cells stay in m_materials but are not displayed.
        if (k >= kBagCells) break;
        UI* cell = bagCell(k + 1);
        UI* icon = panelroot::child(cell, "item");
        if (!icon) break;
        // Listed cells carry their list index as tag: 0 is the first one, so the index is
        // kept one up to tell a listed cell from an emptied one.
        cell->setTag(k + 1);
        cell->setUserData(asData(id));
        const ItemData* row = item.getItemData();
        if (row) icon->setImageByFullPath("Icon/ItemIcon/" + row->iconFile, true);
        icon->setVisible(true);
        SetQualityAnim(icon, nullptr, row, k + 1, 1.f, 1.f);
        // Stored under the index from 0 while the tag is one higher. The third material has tag 3
        // and index 2, and OnShwoSelectTag subtracts the 1 again.
        SetBagItemsDBID(k, item.getServerItem().id);
        const int amount = item.getServerItem().amount;
        // Only the printed number is capped: a stack of 1500 reads 999, and the amount itself is
        // untouched.
        icon->setText(SafeFormat("%d", amount > 999 ? 999 : amount), 0, 68);
        ++k;
    }
}

// Goes from a tapped cell's tag to its item in the bag and opens the item-use dialog for it.
// Nothing is chosen yet at this point; the choice is made when the dialog calls PutItemInCell. The
// second parameter is unused.
void CreateMedicineUI::OnShwoSelectTag(int tag, bool) {
    // Tags of listed cells are list index + 1; 0 marks an empty cell.
    if (tag <= 0) return;
    UI* cover = panelroot::child(m_grid, "GuideCover11");
    UI* cell = nullptr;
    for (int n = 1; n <= kBagCells && !cell; ++n) {
        UI* c = bagCell(n);
        if (!c) break;
        if (c->getTag() == tag) cell = c;
    }
    if (!cell) return;
    ItemPage* bag = ItemBag::instance()->getBagPage();
    // The item is looked up afresh by its id instead of being taken from m_materials, since the
    // bag may have changed after the list was drawn. If it isn't found, the tap does nothing.
    ClientItem* item = bag ? bag->getClientItemByDBID(GetBagItemDBID(tag - 1)) : nullptr;
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    if (cover) {
        centreOn(cover, cell);
        cover->setIgnoreTouch(true);
        cover->setVisible(true);
    }
    ItemUseUI::show(item, bag->getItemNotLimitCount(row->id), row->elixirMax, &PutItemInCell, nullptr, false);
}

void CreateMedicineUI::UpdateRateAndSelectUI() {
    UI* rate = panelroot::child(m_root, "null21");
    UI* icon = panelroot::child(m_material, "item");
    const ItemData* row = m_selected ? m_selected->getItemData() : nullptr;
    // Without a chosen material, the rate text and the icon are both blanked, and m_rate keeps its
    // last value.
    if (!row) {
        if (rate) rate->setText(std::string());
        if (icon) icon->setVisible(false);
        return;
    }
    const int product = row->elixirValue * m_selectCount;
    // A product of 156 equals 100 percent, and fractions round up. A material worth 10 taken 8
    // times gives 80 / 156 = 51.28, shown as 52%. The result is not capped here.
    m_rate = std::ceil(static_cast<float>(product) / 156.f * 100.f);
    if (rate) rate->setText(SafeFormat("%.0f%%", static_cast<double>(m_rate)));
    if (icon) {
        icon->setImageByFullPath("Icon/ItemIcon/" + row->iconFile, false);
        icon->setText(SafeFormat("%d", m_selectCount), 0, 68);
        icon->setVisible(true);
    }
    if (m_material) {
        m_material->setUserData(asData(row->id));
        SetQualityAnim(m_material, nullptr, row, 1, 1.f, 1.f);
    }
}

// Accepts a medicine id only if it is one of the sixteen and within the cauldron's grade. A
// refused tap leaves the earlier choice and its frame as they were.
void CreateMedicineUI::SetSelectMedicineTagShow(int tag) {
    if (tag == m_selectedMedicine) return;
    if (tag < kFirstMedicine || tag >= kFirstMedicine + kMedicines) return;
    UI* cell = m_cells[tag - kFirstMedicine];
    // Grade 0 admits 7401 alone, and each further grade admits one more. At level 35 the grade is
    // 3, so the last choice allowed is 7404.
    if (!cell || tag > kFirstMedicine + unlockedGrade()) return;
    if (m_frame) {
        centreOn(m_frame, cell);
        m_frame->setVisible(true);
    }
    if (m_lockButton) m_lockButton->setVisible(true);
    m_selectedMedicine = tag;
}

void CreateMedicineUI::LockMedicineOperate() {
    // The cost shown is a tenth of the rate, rounded up: 52 percent shows 6. It comes from the
    // m_rate that UpdateRateAndSelectUI last computed.
    if (m_lockCost) m_lockCost->setText(SafeFormat("%.0f", std::ceil(static_cast<double>(m_rate) / 10.0)));
    if (m_lockDialog) m_lockDialog->setVisible(true);
}

// Checks the grade, then the material, then the medicine, and shows the tip of the first one that
// fails. The choice isn't cleared after sending, because LockMedicineTagShow needs
// m_selectedMedicine to place the mark when the answer comes.
void CreateMedicineUI::SendLockToServer() {
    if (m_selectedMedicine > kFirstMedicine + unlockedGrade()) {
        MessageTips::instance()->showMessageTips(CText::GetText(3172));
        return;
    }
    const ItemData* row = m_selected ? m_selected->getItemData() : nullptr;
    if (!row) {
        MessageTips::instance()->showMessageTips(CText::GetText(3174));
        return;
    }
    // Having no medicine chosen is 0, which passes the grade check above and so needs its own
    // test.
    if (m_selectedMedicine == 0) {
        MessageTips::instance()->showMessageTips(CText::GetText(3173));
        return;
    }
    pk::U2GS_lockDrug req;
    req.medicineId = m_selectedMedicine;
    req.materialItemId = row->id;
    req.count = m_selectCount;
    req.Send();
}

// Sends just the material and the amount; the medicine travels only in the lock request.
void CreateMedicineUI::SendToServer() {
    const ItemData* row = m_selected ? m_selected->getItemData() : nullptr;
    if (!row) return;
    pk::U2GS_CreateDrug req;
    req.materialItemId = row->id;
    req.count = m_selectCount;
    req.Send();
    // Follows the send because it resets m_selected and m_selectCount, which the request is filled
    // from.
    ClearAllUIData();
}

// Returns the panel to having nothing chosen, in both the fields and the widgets. The bag list is
// left alone, apart from hiding the cover over the chosen material.
void CreateMedicineUI::ClearAllUIData() {
    if (m_lockedMark) m_lockedMark->setVisible(false);
    if (m_frame) m_frame->setVisible(false);
    m_selectedMedicine = 0;
    m_selected.reset();
    m_selectCount = 0;
    if (m_material) {
        if (UI* icon = m_material->findUI("item")) {
            icon->setVisible(false);
            icon->removeChildByTag(1, true);
        }
        m_material->removeChildByTag(1, true);
        m_material->setUserData(nullptr);
    }
    if (m_lockButton) m_lockButton->setVisible(false);
    panelroot::setText(m_root, "null21", std::string());
    panelroot::setShown(m_grid, "GuideCover11", false);
}

void CreateMedicineUI::LockMedicineTagShow() {
    const int k = m_selectedMedicine - kFirstMedicine;
    // With no medicine chosen, k is 0 - 7401 and fails the range check, so a late answer after the
    // panel was closed marks nothing.
    if (k < 0 || k >= kMedicines || !m_cells[k] || !m_lockedMark) return;
    m_lockedMark->setPosition(m_cells[k]->getPosition());
    m_lockedMark->setVisible(true);
    if (m_lockButton) m_lockButton->setVisible(false);
}

void CreateMedicineUI::updateLockInfo() {
    const int g = unlockedGrade();
    // A mark stays visible from k = grade + 2 upwards. At grade 3 the marks of 3 and 4 are hidden
    // and 5 is still locked, which agrees with the limit of 7404 in SetSelectMedicineTagShow.
    for (int k = 3; k <= kMedicines; ++k)
        if (m_locks[k - 1]) m_locks[k - 1]->setVisible(!(k - 3 < g - 1));
}

void CreateMedicineUI::OnGS2U_CreateDrugReturn(const pk::GS2U_CreateDrugReturn* msg) {
    if (!msg) return;
    const int r = msg->result;
    // Positive results count from text 3158, zero and negative ones from 3161. Widening before the
    // negation matters: the smallest int has no positive counterpart in an int.
    const std::optional<int> textId =
        r > 0 ? codeTextId(3158, r) : codeTextId(3161, -static_cast<long long>(r));
    // Result 2 confirms a lock and moves the mark onto the chosen medicine. Results 1 and 0 reload
    // the bag list. Both steps come before the text check, so the panel is updated even when there
    // is no text to show.
    if (r == 2) LockMedicineTagShow();
    if (r == 1 || r == 0) LoadBagData();
    if (!textId) return;  // a code whose text number is not an int
    const std::string text = CText::GetText(*textId);
    // The text of result -4 takes the message's parameter twice. Other texts are shown as they
    // are, without being used as a format.
    MessageTips::instance()->showMessageTips(r == -4 ? SafeFormat(text.c_str(), msg->param, msg->param)
                                                     : text);
}

void OnClickToSelectMedicine(UI* ui, void*) {
    if (!ui) return;
    CreateMedicineUI* panel = CreateMedicineUI::instance();
    // A tap on the medicine already chosen opens its item tip. The selection call that follows
    // then returns at once, as the tag is unchanged.
    if (ui->getTag() == panel->getSelectMedicine()) OnAlchemyItemTip(ui, nullptr);
    panel->SetSelectMedicineTagShow(ui->getTag());
}

void OnBtnSelectNeedItem(UI* ui, void*) {
    if (ui) CreateMedicineUI::instance()->OnShwoSelectTag(ui->getTag(), true);
}

void OnBtnToLockMedicine(UI*, void*) {
    CreateMedicineUI::instance()->LockMedicineOperate();
}

void OnBtnToCloseMedicineMainUI(UI*, void*) {
    CreateMedicineUI::instance()->ShowMainUI(false);
}

void OnBtnSendToServerCreateMedicine(UI*, void*) {
    CreateMedicineUI::instance()->SendToServer();
}

void OnBtnToConfirmLock(UI* ui, void*) {
    if (!ui) return;
    if (ui->getTag() == 0) CreateMedicineUI::instance()->SendLockToServer();
    // The dialog closes after any of the three buttons, even when SendLockToServer refused and
    // showed a tip.
    if (UI* dialog = UIManager::Instance()->findUI("liandan5.ui")) dialog->setVisible(false);
}

// Callback of the item-use dialog. The item and the count must both be stored before
// UpdateRateAndSelectUI, which multiplies one by the other. A null item clears the choice and
// blanks the display.
int PutItemInCell(const ClientItem* item, int count, void*) {
    CreateMedicineUI* panel = CreateMedicineUI::instance();
    panel->setSelectItem(item);
    panel->setselectCount(count);
    panel->UpdateRateAndSelectUI();
    return 0;
}

void pk::OnGS2U_CreateDrugReturn(pk::GS2U_CreateDrugReturn* msg) {
    CreateMedicineUI::instance()->OnGS2U_CreateDrugReturn(msg);
}
