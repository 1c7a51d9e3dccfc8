/*
 * Lets the player choose a bag item and an amount for one of the two attachment slots of an
 * outgoing mail. Load notes the slot and builds the cells, _selectItem stores the tapped item's
 * id, OnBtnSelectConfirm checks it and opens the number box, and onInputItemNumber writes id and
 * amount into CMailWriteUI. gridFlag and the chosen ids carry the state between these callbacks,
 * so Load has to come first, with slot 1 or 2. Nothing leaves the bag here; freeAmount subtracts
 * what the slots already hold.
 */
#include "gameui/Mail/MailItemUI.h"

#include <cstdio>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/NumberInputBox.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/Mail/MailWidgets.h"
#include "gameui/Mail/MailWriteUI.h"

namespace {

const char* const kFile = "Mail_Item.ui";

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Closes both kinds of tooltip, because _selectItem opens one or the other depending on the item.
void closeTips() {
    OnEquipTipsCloseUp(nullptr, nullptr);
    ItemTipsUI::instance()->show(false);
}

}  // namespace

UI* CMailItemUI::getRoot() {
    return UIManager::Instance()->findUI(kFile);
}

bool CMailItemUI::isShow() {
    UI* root = getRoot();
    return root && root->isVisible();
}

// One stack may sit in both slots, hence two separate tests: 20 items with 5 in the first slot and
// 3 in the second leave 12. A slot about to be refilled also counts while it still holds the item.
int CMailItemUI::freeAmount(const ClientItem& item) {
    const ClientItem::ServerItem& s = item.getServerItem();
    int n = s.amount;
    if (s.id == CMailWriteUI::object().sentItemId1) n -= CMailWriteUI::object().itemCount1;
    if (s.id == CMailWriteUI::object().sentItemId2) n -= CMailWriteUI::object().itemCount2;
    return n;
}

// The slot is stored before anything is shown, because the later callbacks read it from gridFlag.
// The buttons are bound only when the layout is loaded; a layout found again keeps its bindings.
// The cells are rebuilt at each call, so the free amounts follow the slots.
void CMailItemUI::Load(int slot) {
    gridFlag = slot;
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    if (UI* root = getRoot()) {
        handle->OpenUI(root);
        root->setMonopolizeTouch(true);
    } else if ((root = UIManager::Instance()->loadUI(kFile, true, 0))) {
        root->setMonopolizeTouch(true);
        root->setVisible(false);
        handle->AddHandleUI(root, 2, false);
        handle->OpenUI(root);
        panelroot::bindTouch(root, "MailItemClose", &OnBtnMailItemClose);
        panelroot::bindTouch(root, "MailItemConfirm", &OnBtnSelectConfirm);
        panelroot::bindTouch(root, "MailItemBack", &OnBtnMailItemClose);
        // The description line lives inside its back.
        if (UI* desc = root->findUI("MailItemDesc"); desc && !desc->findUI("ItemShortInfoBack_Text")) {
            UI* text = mailui::makeWidget("ItemShortInfoBack_Text", mailui::kText, desc->getWidth() - 10,
                                          desc->getHeight() - 10);
            text->setPosition(5, 5);
            text->setIgnoreTouch(true);
            desc->addChild(text);
        }
    }
    updateMailItem();
}

void CMailItemUI::Show(bool show) {
    UI* root = getRoot();
    if (!root) return;
    if (show)
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
}

void CMailItemUI::updateMailItem() {
    // The highlight is a child of the list and goes with the other children below. Forgetting it
    // here makes onSelect build a new one instead of moving a dead widget.
    highlight = nullptr;
    UI* root = getRoot();
    auto* list = panelroot::childAs<UIScrollView>(root, "MailItemSlip");
    if (list) {
        list->removeAllChildrenWithCleanup(true);
        list->SetScrollType(ScrollViewType_Vertical);
        list->resetStartPos();
        int n = 0;
        for (const auto& [id, item] : ItemMgr::instance()->getClientItemListByDBID()) {
            const ItemData* data = item ? item->getItemData() : nullptr;
            if (!data) continue;
            const ClientItem::ServerItem& s = item->getServerItem();
            // Bound items and items outside the bag get no cell. Whether the item's kind may be
            // mailed is tested later, at the confirm button.
            if (s.binded || s.location != ItemLocation_Bag) continue;
            const int free = freeAmount(*item);
            // A stack already placed completely in the slots is left out.
            if (free <= 0) continue;
            constexpr int kCell = 84;
            // "MailItemCell1", "MailItemCell2" ... in list order.
            const std::string name = "MailItemCell" + std::to_string(n + 1);
            UI* cell = mailui::makeWidget(name.c_str(), mailui::kButton, kCell, kCell, "GridBase.png");
            // Four cells to a row, filled from the top. For n = 5 the column is 1 and the row is
            // 1: x = 1 * (84 + 18) + 18 = 120, and with a list 400 high y = 305 - 105 = 200.
            cell->setPosition((n % kCellsPerRow) * (cell->getWidth() + 18) + 18,
                              (list->getHeight() - 95) - (n / kCellsPerRow) * kRowStep);
            // The item travels both as user data and as the event's argument, and _selectItem
            // falls back to the first when the second is null. It is a plain pointer, valid only
            // while ItemMgr keeps the item.
            cell->setUserData(item);
            cell->setParam64(s.id);
            UI* icon = mailui::makeWidget("tips_icon", mailui::kPlain, cell->getWidth(), cell->getHeight());
            icon->setImageByFullPath(mailui::itemIconPath(*data), false);
            icon->setIgnoreTouch(true);
            // As large as the cell, so centred at its origin (a made widget has no place of its own).
            icon->setPosition(0, 0);
            cell->addChild(icon);
            SetQualityAnim(cell, nullptr, data, 1, 1.f, 1.f);
            cell->setEvent(TEventType_TouchEnded, &_selectItem, item);
            // Sixteen bytes are enough: the largest 32-bit amount has ten digits, and the space
            // and the terminator make twelve.
            char text[16];
            std::snprintf(text, sizeof text, "%d ", free);
            cell->setText(text, 24, 68);
            list->addChild(cell);
            ++n;
        }
    }
    if (root) {
        if (UI* money = root->findUI("PlayerAttribut11")) {
            CHero* hero = currentHero();
            money->setText(std::to_string(hero ? hero->getmoney() : 0));
        }
    }
}

// Moves the selection frame to the cell and writes the item's short description. It does not
// change the chosen ids; _selectItem sets those before calling here.
void CMailItemUI::onSelect(UI* cell, const ClientItem* item) {
    UI* root = getRoot();
    if (!cell || !item || !root) return;
    UI* desc = root->findUI("MailItemSlip");
    UI* list = cell->getParent() ? UI::asUI(cell->getParent()) : nullptr;
    if (!desc || !list) return;
    // Made at the first tap after a rebuild and only moved afterwards. It hangs in the same list
    // as the cells, so it scrolls with them and can use their coordinates.
    if (!highlight) {
        highlight = mailui::makeWidget("highlight", mailui::kPlain, 82, 82, "ItemSelect.png");
        highlight->setPosition(4, 4);
        highlight->setIgnoreTouch(true);
        list->addChild(highlight, 0);
    }
    highlight->setPosition(cell->getPosition().x - 5, cell->getPosition().y - 5);
    const ItemData* data = item->getItemData();
    UI* view = root->findUI("MailItemDesc");
    UI* text = panelroot::child(view, "ItemShortInfoBack_Text");
    if (text && data) {
        char line[1024];
        // Name, level, type and description share one line; snprintf cuts whatever exceeds the
        // buffer and still terminates it.
        std::snprintf(line, sizeof line, "%s    %s%d    %s    %s", data->name.c_str(),
                      CText::GetText(14).c_str(), data->level, getItemTypeName(data->itemType).c_str(),
                      data->desc.c_str());
        text->setText(line);
    }
}

// Drops the choice and the highlight pointer without touching widgets, so it can run when the
// layout is already gone.
void CMailItemUI::Uninitialize() {
    chosenItemId = chosenItemId2 = 0;
    highlight = nullptr;
}

// ---- callbacks ----

void OnBtnMailItemClose(UI*, void*) {
    CMailItemUI::object().Show(false);
    closeTips();
}

void OnBtnSelectConfirm(UI*, void*) {
    // Looked up again by id, because the item may have left the bag since the tap. A missing item
    // and no choice at all give the same message.
    ClientItem* item = ItemMgr::instance()->findClientItemByDBID(CMailItemUI::object().chosenItemId);
    if (!item || CMailItemUI::object().chosenItemId == 0) return tip(2135);
    if (!ItemCfg::instance()->isCanMail(item->getServerItem().item_data_id)) return tip(698);
    // The free amount is passed to the number box with the callback. The item itself is not
    // passed, so the chosen ids have to stay unchanged until onInputItemNumber reads them.
    CNumberInputBox::instance()->Open(CMailItemUI::freeAmount(*item), &onInputItemNumber);
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
}

void _selectItem(UI* cell, void* data) {
    auto* item = static_cast<const ClientItem*>(data ? data : (cell ? cell->getUserData() : nullptr));
    if (!cell || !item) return;
    const ItemData* row = item->getItemData();
    // Only a cell lying directly in a scroll view becomes the choice and gets a tooltip. For other
    // cells the ids stay as they were and just the onSelect call below runs.
    if (dynamic_cast<UIScrollView*>(cell->getParent()) && row) {
        CMailItemUI::object().chosenItemId = CMailItemUI::object().chosenItemId2 = item->getServerItem().id;
        if (mailui::isEquipment(*row))
            EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(row, nullptr,
                                                                row->suitid != 0 ? Tips_Suit : Tips_Common);
        else
            ItemTipsUI::instance()->showItemTips(row, cell);
    }
    CMailItemUI::object().onSelect(cell, item);
}

// An amount below 1 changes nothing and leaves the picker open with its choice. Otherwise the slot
// named by gridFlag receives both ids and the amount, and the writing window redraws its grid
// after the values are in place.
void onInputItemNumber(UI*, int n) {
    if (n < 1) return;
    CMailItemUI& p = CMailItemUI::object();
    CMailWriteUI& w = CMailWriteUI::object();
    if (p.gridFlag == 1) {
        w.shownItemId1 = p.chosenItemId;
        w.sentItemId1 = p.chosenItemId2;
        w.itemCount1 = n;
    } else if (p.gridFlag == 2) {
        w.shownItemId2 = p.chosenItemId;
        w.sentItemId2 = p.chosenItemId2;
        w.itemCount2 = n;
    }
    // Once the choice has been handed over it is cleared, so the next confirm needs a new tap.
    if (p.gridFlag == 1 || p.gridFlag == 2) p.chosenItemId = p.chosenItemId2 = 0;
    p.Show(false);
    w.updateItemGrid();
}
