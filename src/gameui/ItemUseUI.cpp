/*
 * Runs a dialog in which the player picks how many pieces of a stack to use. Opening it stores the
 * callback, the item identifier and the maximum in the single dialog object, resets the count to 1
 * and fills the widgets. The plus, minus and maximum buttons change one shared count and write it
 * to the field. Confirming reads the count back from the field's text, hides the dialog, looks the
 * item up again by its identifier and hands both to the callback.
 */
#include "gameui/ItemUseUI.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "game/Item/ClientItem.h"
#include "game/Item/ItemMgr.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/Item/ItemCell.h"

namespace {

constexpr const char* kLayout = "itemtipsc.ui";

// The current count, shared by the buttons; the count field always shows it.
int mCountInText = 1;

// These three types take their icon from the equipment folder, all others from the item folder.
bool isEquipment(int itemType) {
    return itemType == 15 || itemType == 16 || itemType == 17;
}

// Looked up on each button press instead of being kept, so no field pointer can outlive the
// layout.
UI* countField() {
    UI* root = UIManager::Instance()->findUI(kLayout);
    return panelroot::child(root, "pagetittlea1");
}

void showCount(UI* field) {
    field->setText(std::to_string(mCountInText));
}

// A decimal count; anything else reads 0.
int parseCount(const std::string& text) {
    // strtol reports overflow through errno and does not clear it, hence the reset first. Trailing
    // characters are ignored: "12x" gives 12, while "x12" has no digits at its start and gives 0.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || v < INT_MIN || v > INT_MAX) return 0;
    return static_cast<int>(v);
}

using panelroot::bindEvent;

}  // namespace

int ItemUseUI::getCount() {
    return mCountInText;
}

bool ItemUseUI::show(const ClientItem* item, int amount, int limit, ItemUseCallback callback, void* userData,
                     bool ignoreLimit) {
    if (!item) return false;
    ItemUseUI* self = &object();
    self->m_callback = callback;
    self->m_itemIdentifier = item->getIdentifier();
    self->m_userData = userData;
    // While the market window is up the whole stack may be chosen.
    const CConSalesBank* bank = CConSalesBank::existing();
    UI* market = bank ? bank->GetMainUI() : nullptr;
    if (market && market->isVisible()) ignoreLimit = true;
    // With 20 pieces and a limit of 5 the maximum is 5, or 20 when the limit is ignored.
    self->m_max = ignoreLimit ? amount : std::min(amount, limit);

    UIManager* ui = UIManager::Instance();
    UI* root = ui->findUI(kLayout);
    if (!root) {
        root = ui->loadUI(kLayout, true, 0);
        if (!root) return true;
        // Placement and handlers are set only on the first load. Close merely hides the root, so a
        // later call finds it again and skips this block.
        root->setMonopolizeTouch(true);
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        root->setPosition(win.width / 2, win.height / 2, false);
        if (UI* close = root->findUI("CloseButton1")) {
            close->setEvent(TEventType_TouchEnded, &OnItemUseUIClose, nullptr);
            close->setUIEffectType(UIMusicEffect_Close);
        }
        bindEvent(root, "itembuttontwo1", TEventType_TouchEnded, &OnItemUseUIYes);
        bindEvent(root, "itemmax1", TEventType_TouchBegan, &OnSetMax);
        bindEvent(root, "itemaddb1", TEventType_TouchBegan, &OnAddItem);
        bindEvent(root, "itemadd1", TEventType_TouchBegan, &OnReduceItem);
    }
    root->setVisible(true);
    root->Top();
    const ItemData* row = item->getItemData();
    if (UI* name = root->findUI("null1"); name && row) {
        int r = 255, g = 255, b = 255;
        if (const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(row->quality)) {
            r = c->red;
            g = c->green;
            b = c->blue;
        }
        name->setText(SafeFormat("<C=%d,%d,%d>%s</C>", r, g, b, row->name), 18, 34);
    }
    // The count is shared by all openings, so without this reset it would carry over from the
    // previous stack.
    mCountInText = 1;
    if (UI* field = root->findUI("pagetittlea1")) showCount(field);
    if (UI* icon = root->findUI("equipitemb1"); icon && row) {
        icon->removeAllChildrenWithCleanup(true);
        icon->setImageByFullPath(
            SafeFormat(isEquipment(row->itemType) ? "Icon/EquipmentIcon/%s" : "Icon/ItemIcon/%s",
                       row->iconFile),
            false);
        SetQualityAnim(icon, nullptr, row, 1, 1.0f, 1.0f);
    }
    if (UI* lock = root->findUI("equiplocka1")) lock->setVisible(item->getServerItem().binded);
    if (UI* count = root->findUI("null2")) count->setText(SafeFormat("%d", amount), 24, 68);
    return true;
}

int ItemUseUI::GetMaxNum() {
    return std::max(object().m_max, 0);
}

void ItemUseUI::onUseItemFun(int count) {
    ItemUseUI* self = &object();
    if (!self->m_callback) return;
    const ClientItem* item = ItemMgr::instance()->findClientItem(self->m_itemIdentifier);
    if (!item) return;
    self->m_callback(item, count, self->m_userData);
}

void ItemUseUI::Close() {
    if (UI* root = UIManager::Instance()->findUI(kLayout)) root->setVisible(false);
}

void OnItemUseUIClose(UI*, void*) {
    ItemUseUI::Close();
}

void OnItemUseUIYes(UI*, void*) {
    UI* field = countField();
    if (!field) return;
    const int count = parseCount(field->getText());
    // Hidden first: the callback may open the dialog again for another stack.
    ItemUseUI::Close();
    ItemUseUI::onUseItemFun(count);
}

void OnSetMax(UI*, void*) {
    UI* field = countField();
    if (!field) return;
    // The maximum may be 0, and then the count becomes 0 here; OnReduceItem by itself never goes
    // below 1.
    mCountInText = ItemUseUI::GetMaxNum();
    showCount(field);
}

void OnAddItem(UI*, void*) {
    UI* field = countField();
    if (!field) return;
    const int max = ItemUseUI::GetMaxNum();
    if (mCountInText < max && max > 0) ++mCountInText;
    showCount(field);
}

void OnReduceItem(UI*, void*) {
    UI* field = countField();
    if (!field) return;
    if (mCountInText >= 2) --mCountInText;
    showCount(field);
}
