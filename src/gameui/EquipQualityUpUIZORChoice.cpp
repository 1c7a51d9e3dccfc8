// Taking an item into the quality-up slot, the senior material, the request and the reset.
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/EquipChoseBag.h"
#include "gameui/EquipItemGetUI.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipRefineText.h"
#include "gameui/EquipUpgradeLists.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemGetWayPanel.h"
#include "protocol/player.h"

namespace {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

ItemPage* bagPage() {
    return ItemBag::instance()->getItemPage(ItemLocation_Bag);
}

// An id of 0 and a missing bag page both count as owning nothing.
int countInBag(int itemDataId) {
    ItemPage* bag = bagPage();
    return bag && itemDataId != 0 ? bag->getItemCount(itemDataId) : 0;
}

using panelroot::setShown;
using panelroot::setText;

// The refine stage that quality-up asks for: whole quarters of the refine percentage.
int refineStage(const ClientItem* item) {
    // The same rounding as the stage shown by UpdateEquipItemInfoUI: 49 gives 1, 50 gives 2.
    // Change both together, or the colour on the page and the check in OnSendRequest will
    // disagree.
    const float stage = static_cast<float>(getEquipRefineLevel(item)) / 25.0f;
    return static_cast<int>(static_cast<float>(std::floor(static_cast<double>(stage))));
}

}  // namespace

// Puts an item into the slot that m_useCell names, so callers set that first. Slot 0 is the item
// to raise and refreshes the whole page; slots 1 to 4 store an id and draw an icon. An item
// without a row changes nothing.
void EquipQualityUpUIZOR::SetQualityUpEquipmentItems(ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    // The picker learns of the choice before the bind question is asked. If the answer is NO,
    // OnPutDownItemForQualityUP1 takes it back with ClearSelectItem.
    EquipmentBagForQualityUp::object().SetSlelectItem(m_useCell, item);
    if (m_useCell == 0) {
        if (!item->getServerItem().binded) {
            // Raising binds the item: ask first, and change nothing until the answer.
            m_candidate = *item;
            // The box returns at once and the answer arrives through the callback. No user data is
            // passed, because the callback finds the page through object() and the item in
            // m_candidate.
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2455), 3,
                                       &OnPutDownItemForQualityUP1, nullptr, nullptr, 34);
            return;
        }
        m_equipmentIDs[0] = item->getServerItem().id;
        // Must come before setSeniorItemData, which reads the stored item and not the argument.
        SetNeedQualityUpItem(item);
        UpdateEquipItemInfoUI(item);
        // Without a senior material, or at the maximum quality, the material, the cost and the
        // request button have nothing to show.
        if (row->shengpin_NeedItem != 0 && row->quality < row->shengpin_MaxQ) {
            setSeniorItemData();
        } else {
            // This has to follow UpdateEquipItemInfoUI, which makes the refine line "null20"
            // visible again; hidden any earlier, it would come back.
            if (m_seniorCell) m_seniorCell->setVisible(false);
            for (const char* name :
                 {"button_11", "null20", "itemcopper1", "AbiPanel1", "AbiPanel2", "null32"})
                setShown(m_mainUI, name, false);
        }
        if (m_slotCell[0]) m_slotCell[0]->setText(std::string());
    } else if (m_useCell >= 1 && m_useCell < kSlots) {
        m_equipmentIDs[m_useCell] = item->getServerItem().id;
        if (m_slotCell[m_useCell]) m_slotCell[m_useCell]->setText(std::string());
    }
    SetIconForQualityUpUI(item);
    EquipmentBagForQualityUp::object().ClickItemSet(0);
}

// Takes the path through SetNeedQualityUPEquipInfo because the candidate is still unbound:
// SetQualityUpEquipmentItems would ask the same question again.
void EquipQualityUpUIZOR::acceptCandidate() {
    SetNeedQualityUpItem(&m_candidate);
    SetNeedQualityUPEquipInfo();
}

// Handles the two answers; with any other value the page and the picker stay as they are.
void OnPutDownItemForQualityUP1(enMSG answer, void*, void*) {
    EquipQualityUpUIZOR* page = &EquipQualityUpUIZOR::object();
    if (answer == enMSG_Yes) {
        page->acceptCandidate();
    } else if (answer == enMSG_No) {
        EquipmentBagForQualityUp::object().ClearSelectItem();
    }
}

// Shows the item already stored in m_needQualityUpItem, without the bind question. The pointer
// must not be null here; an item without a row ends the call before anything changes.
void EquipQualityUpUIZOR::SetNeedQualityUPEquipInfo() {
    const ItemData* row = m_needQualityUpItem->getItemData();
    if (!row) return;
    if (m_useCell >= 0 && m_useCell < kSlots)
        m_equipmentIDs[m_useCell] = m_needQualityUpItem->getServerItem().id;
    // This limit is wider than the one inside setSeniorItemData, which hides the cell itself for
    // qualities above 4 or at the maximum.
    if (row->shengpin_NeedItem != 0 && row->quality <= 6) {
        setSeniorItemData();
    } else if (m_seniorCell) {
        m_seniorCell->setVisible(false);
    }
    UpdateEquipItemInfoUI(m_needQualityUpItem);
    if (m_slotCell[0]) m_slotCell[0]->setText(std::string());
    SetIconForQualityUpUI(m_needQualityUpItem);
}

// Shows the material with the owned and needed count, and with it the button, cost and panels that
// belong to a possible request. It works on the stored item, so that has to be set first.
void EquipQualityUpUIZOR::setSeniorItemData() {
    const ItemData* row = m_needQualityUpItem->getItemData();
    if (!row) return;
    // Quality 4 with a maximum of 6 goes on; quality 5, or quality 3 with a maximum of 3, hides
    // the cell and the request button.
    if (row->quality > 4 || row->quality >= row->shengpin_MaxQ) {
        if (m_seniorCell) m_seniorCell->setVisible(false);
        setShown(m_mainUI, "button_11", false);
        return;
    }
    if (!m_seniorCell) return;
    // Brings back what SetQualityUpEquipmentItems or ClearAllUIData hid. The refine line "null20"
    // is left out because setRefineNeedLevel shows it.
    for (const char* name : {"button_11", "itemcopper1", "AbiPanel1", "AbiPanel2", "null32"})
        setShown(m_mainUI, name, true);
    m_seniorCell->setVisible(true);
    UI* icon = m_seniorCell->findUI("item");
    const ItemData* material = ItemCfg::instance()->findItemDataByID(row->shengpin_NeedItem);
    if (!icon || !material) return;
    icon->setImageByFullPath("Icon/ItemIcon/" + material->iconFile, false);
    icon->setVisible(true);
    SetQualityAnim(m_seniorCell, nullptr, material, 2, 1.f, 1.f);
    int owned = countInBag(row->shengpin_NeedItem);
    // The cap keeps the label short: 1500 owned reads as 999. It touches nothing but this label,
    // as OnSendRequest counts the bag again.
    if (owned > 999) owned = 999;
    // Owning 3 of 5 gives a red "3/5"; from 5 on it is green.
    const char* colour = owned < row->shengpin_NeedNum ? "<C=255,0,0>%d/%d</C>" : "<C=0,255,0>%d/%d</C>";
    UIText* count = UIText::initUITextWithString(SafeFormat(colour, owned, row->shengpin_NeedNum), false);
    // Removes the label of the previous call; otherwise each refresh would draw a further count
    // over the old one.
    icon->removeAllChildrenWithCleanup(true);
    if (!count) return;
    icon->addChild(count);
    count->setAlign(68);
    count->setPosition((icon->getWidth() - count->getWidth()) / 2, 0);
}

void EquipQualityUpUIZOR::setRefineNeedLevel(int level, bool met) {
    UI* line = panelroot::child(m_mainUI, "null20");
    if (!line) return;
    // Indexed by stage, and the text ids do not rise with it: stage 0 is 1980, stage 3 is 1977 and
    // stage 4 is 1981.
    static const int stageTexts[] = {1980, 1979, 1978, 1977, 1981};
    // A stage outside 0 to 4 has no name: the line shows the number.
    const std::string stage =
        level >= 0 && level <= 4 ? CText::GetText(stageTexts[level]) : std::to_string(level);
    const char* format = met ? "%s<C=0,255,0>%s</C>" : "%s<C=255,0,0>%s</C>";
    line->setText(SafeFormat(format, CText::GetText(2103).c_str(), stage.c_str()));
    line->setVisible(true);
}

// Reloads the page after a raise: the raised item goes back into slot 0 with its new data, the
// other slots are emptied and the material count is renewed.
void EquipQualityUpUIZOR::UpdateAfterQualityUpUI() {
    for (UI* cell : m_slotCell) {
        UI* icon = panelroot::child(cell, "item");
        if (icon && icon->getChildByTag(1)) icon->setVisible(false);
    }
    // SetQualityUpEquipmentItems reads this slot. Left at 1 to 4, the raised item would be taken
    // for one of the extra items.
    m_useCell = 0;
    ItemPage* bag = bagPage();
    // Looks the item up again by id to get its present data. When the bag does not have it, the
    // page's own stored item is used.
    ClientItem* raised = bag ? bag->getClientItemByDBID(m_equipmentIDs[0]) : nullptr;
    if (!raised) raised = m_needQualityUpItem;
    SetQualityUpEquipmentItems(raised);
    ClearItemForMaterail();
    // Called once more because SetQualityUpEquipmentItems can stop early, for example at the bind
    // question, before the count is renewed.
    setSeniorItemData();
}

// Returns the page to its state without a choice: widgets, slot ids and stored item.
// SwicthPageShow calls it before it sets the new page, since m_curPage is reset here as well.
void EquipQualityUpUIZOR::ClearAllUIData() {
    for (int i = 0; i < kSlots; ++i) {
        UI* cell = m_slotCell[i];
        if (!cell) continue;
        cell->setText(CText::GetText(i == 0 ? 1577 : 1578));
        if (UI* icon = cell->findUI("item")) {
            icon->setImage(std::string(), false);
            if (icon->getChildByTag(1)) icon->setVisible(false);
        }
    }
    if (UI* icon = panelroot::child(m_seniorCell, "item")) {
        icon->setImage(std::string(), false);
        icon->setVisible(false);
        m_seniorCell->setVisible(false);
    }
    setShown(m_mainUI, "null1", false);
    setText(m_mainUI, "null4", std::string());
    for (const char* name : {"null6", "null32", "null7", "null8", "null18"}) setShown(m_mainUI, name, false);
    setText(m_mainUI, "null2", std::string());
    setShown(m_mainUI, "null23", false);
    setText(m_mainUI, "null3", std::string());
    for (const char* name : {"null20", "button_11", "itemcopper1", "AbiPanel1", "AbiPanel2"})
        setShown(m_mainUI, name, false);
    // With no page current, SwicthPageShow does not take the next switch for a repeat of the page
    // already shown.
    m_curPage = QualityUpPage_None;
    ClearItemChosed();
}

// The stored item is overwritten with a default one while the pointer stays valid, because
// OnSendRequest and the picker callbacks use it directly and test just its row.
void EquipQualityUpUIZOR::ClearItemChosed() {
    for (long long& id : m_equipmentIDs) id = -1;
    *m_needQualityUpItem = ClientItem();
}

// Starts at slot 1, so the item to raise keeps its place.
void EquipQualityUpUIZOR::ClearItemForMaterail() {
    for (int i = 1; i < kSlots; ++i) {
        m_equipmentIDs[i] = -1;
        if (m_slotCell[i]) m_slotCell[i]->setText(CText::GetText(1578));
    }
}

// The caller's array needs room for kSlots ids.
void EquipQualityUpUIZOR::GetEquipments(long long* out) const {
    if (!out) return;
    for (int i = 0; i < kSlots; ++i) out[i] = m_equipmentIDs[i];
}

// Click on a cell of the shown list. Worn lists find the item by slot, the bag by the id stored
// for the cell's tag.
void OnPutDownItem(UI* widget, void* data) {
    EquipQualityUpUIZOR* page = &EquipQualityUpUIZOR::object();
    // The data pointer carries a number, the slot plus 2: a value of 5 means slot 3.
    const int slot = static_cast<int>(reinterpret_cast<intptr_t>(data)) - 2;
    if (slot == page->getselectType()) return;
    ClientItem* item = nullptr;
    const int kind = page->getcurPage();
    if (kind >= QualityUpPage_Hero && kind <= QualityUpPage_Mount) {
        item = equiplists::wornItem(kind, slot);
    } else if (kind == QualityUpPage_Bag && widget) {
        const int tag = widget->getTag();
        ItemPage* bag = bagPage();
        item = bag ? bag->getClientItemByDBID(page->GetBagItemDBID(tag)) : nullptr;
        // Tags count from 0 and cell names from 1. It is set before the item is taken, because
        // SetIconForQualityUpUI places the selection frame by it.
        page->setselectedCell(tag + 1);
    }
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) {
        tip(2705);
    } else if (row->quality >= 6) {
        tip(1530);
    } else {
        page->SetQualityUpEquipmentItems(item);
    }
}

// The button's tag is the page number; SwicthPageShow drops numbers outside 0 to 3. Passing false
// clears the former choice.
void OnBtnToSwitchQualitUpPage(UI* button, void*) {
    if (button) EquipQualityUpUIZOR::object().SwicthPageShow(button->getTag(), false);
}

// Checks quality, material, money and refine stage in that order and stops at the first that
// fails, so the player gets one reason at a time. Nothing on the page changes here;
// UpdateAfterQualityUpUI does the refresh.
void OnSendRequest(UI*, void*) {
    ClientItem* item = EquipQualityUpUIZOR::object().GetNeedQualityUpItem();
    const ItemData* row = item->getItemData();
    if (!row) return;
    if (row->quality >= 6) {
        tip(1530);
        return;
    }
    if (countInBag(row->shengpin_NeedItem) < row->shengpin_NeedNum) {
        tip(445);
        EquipItemGetUI::instance()->isShowMainUI(
            true, ItemCfg::instance()->findItemDataByID(row->shengpin_NeedItem));
        return;
    }
    CHero* hero = currentHero();
    if (!hero || !hero->canUseBindedMoney(row->shengpin_money)) {
        CItemGetWayPanel::instance()->show(5034, true);
        tip(149);
        return;
    }
    // The refine stage matters for qualities 2 to 4 only. Refine level 30 is stage 1, so a
    // required stage of 2 stops the request.
    if (row->quality >= 2 && row->quality <= 4 && row->shengpin_RLevel > refineStage(item)) {
        tip(1945);
        return;
    }
    // The request names the item by its server id; the four extra ids go out as 0.
    pk::RequestEquipQualityUP req{};
    req.mode = 0;
    req.itemId = item->getServerItem().id;
    req.extraId1 = req.extraId2 = req.extraId3 = req.extraId4 = 0;
    req.Send();
}

// Opens the picker for the clicked slot. A chosen item passes its level and quality to the list;
// without one the call uses 0 and 6.
void OnSelectItemForUp(UI* cell, void*) {
    EquipQualityUpUIZOR* page = &EquipQualityUpUIZOR::object();
    EquipmentBagForQualityUp* picker = &EquipmentBagForQualityUp::object();
    picker->LoadBagUI();
    picker->SetBagTag(ShowTag_Bag);
    picker->SetBagCell(BagCell_EquipInBag, &onBagItemCellClick1);
    const ItemData* row = page->GetNeedQualityUpItem()->getItemData();
    if (row) {
        picker->LoadItemBigBag(ItemType_HeroEquip, row->level, row->quality, EquipChoseBag_All);
    } else {
        picker->LoadItemBigBag(ItemType_HeroEquip, 0, 6, EquipChoseBag_All);
    }
    // Remembers the slot by the cell's tag, so that the item picked later goes where the player
    // clicked.
    if (cell) page->SetUseCell(cell->getTag());
    picker->SetUIBtn();
}

void onBagItemCellClick1(UI* cell, void*) {
    if (!cell) return;
    EquipmentBagForQualityUp* picker = &EquipmentBagForQualityUp::object();
    const long long id = picker->GetBagItemDBID(cell->getTag());
    // An id of 0 marks a cell without an item, so the click is ignored.
    if (id == 0) return;
    // The click just marks the item in the picker; no quality-up slot is filled here.
    picker->ClickItemSet(id);
    picker->OnShwoSelectTag(cell->getTag(), true);
}

void OnSelectBtnShow2(UI* button, void*) {
    if (!button) return;
    EquipQualityUpUIZOR* page = &EquipQualityUpUIZOR::object();
    EquipmentBagForQualityUp* picker = &EquipmentBagForQualityUp::object();
    UI* root = picker->getMainBagUI();
    UI* first = panelroot::child(root, "PageButton1");
    UI* second = panelroot::child(root, "PageButton2");
    const int tag = button->getTag();
    // Other tags leave before either button changes its state.
    if (tag != 0 && tag != 1) return;
    if (first) first->setDown(tag == 0);
    if (second) second->setDown(tag == 1);
    UI* tenView = picker->getEquipedCellUI();
    UI* bagView = picker->getEquipInBagCellUI();
    if (tag == 0) {
        // Cells that are already valid are simply shown again; otherwise they are set up with the
        // same click handler as the bag cells.
        if (picker->IsEquipedCellValid() && tenView) {
            tenView->setVisible(true);
            if (bagView) bagView->setVisible(false);
        } else {
            picker->SetBagCell(BagCell_Equiped, &onBagItemCellClick1);
        }
        picker->LoadItemEquip();
        picker->SetBagCellCurrentType(0);
        return;
    }
    if (picker->IsEquipInBagValid()) {
        picker->CleanUpCellData();
        if (tenView) tenView->setVisible(false);
        if (bagView) bagView->setVisible(true);
    }
    const ItemData* row = page->GetNeedQualityUpItem()->getItemData();
    if (row) {
        picker->CleanUpBigBagCellData();
        // For slot 0 the list is loaded with 0 and 6, whatever item is chosen now. The other slots
        // pass the chosen item's level and quality.
        if (page->GetUseCell() == 0) {
            picker->LoadItemBigBag(ItemType_HeroEquip, 0, 6, EquipChoseBag_All);
        } else {
            picker->LoadItemBigBag(ItemType_HeroEquip, row->level, row->quality, EquipChoseBag_All);
        }
    } else {
        picker->LoadItemBigBag(ItemType_HeroEquip, 0, 6, EquipChoseBag_All);
    }
    picker->SetBagCellCurrentType(1);
}

// Fills slots 1 to 4 in one go with bag equipment of the chosen item's quality. The map is ordered
// by id, so lower ids are taken first.
void OnBtnPutOnce(UI*, void*) {
    EquipQualityUpUIZOR* page = &EquipQualityUpUIZOR::object();
    ClientItem* chosen = page->GetNeedQualityUpItem();
    const ItemData* row = chosen->getItemData();
    if (!row) {
        tip(1534);
        return;
    }
    if (row->quality >= 6) {
        tip(1530);
        return;
    }
    std::map<long long, ClientItem> items;
    if (ItemPage* bag = bagPage())
        bag->getClientItemByItemTyepAndQuality(ItemType_HeroEquip, row->quality, items);
    const long long chosenId = chosen->getServerItem().id;
    const int chosenLevel = row->level;
    int slot = 1;
    for (auto& [id, item] : items) {
        if (slot > 4) break;
        const ItemData* other = item.getItemData();
        // Skips the chosen item itself and anything of a lower level: for a level 40 item, level
        // 30 is passed over while 40 and 50 fit.
        if (id == chosenId || !other || other->level < chosenLevel) continue;
        // The slot has to be set before each item is placed. As it is never 0 here, the bind
        // question does not come up.
        page->SetUseCell(slot);
        page->SetQualityUpEquipmentItems(&item);
        ++slot;
    }
    UI* root = page->getMainUI();
    // slot is the next free one, so 5 means that all four were filled. With three matches it stops
    // at 4: the tip appears, and the three items stay in their slots.
    if (slot > 4) {
        setShown(root, "button_31", false);
        setShown(root, "button_11", true);
    } else {
        tip(1684);
    }
}
