/*
 * Chooses the item row a shop cell displays and draws it there. Callers resolve the row through
 * shownItem and hand the result to putIcon, which does no camp substitution itself. The child's
 * name "icon" ties redraws together, since removeIcon finds the old picture by it.
 */
#include "gameui/ZORShop/ShopIcon.h"

#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "game/Actor/Hero.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ShenMiTips/ShenMiTips.h"

namespace zorshop {

namespace {
bool isEquipment(const ItemData* item) {
    return item && item->itemType >= 15 && item->itemType <= 17;
}
}  // namespace

const ItemData* shownItem(int itemId) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (!item || item->itemType != 15) return item;
    CHero* hero = currentHero();
    // Without a hero the equivalent is looked up for camp 0.
    const int camp = hero ? hero->getCamp() : 0;
    return ItemCfg::instance()->findItemDataByID(
        TackEquipChangeCfg::Instance()->GetTaskEquipItemByCamp(itemId, camp));
}

std::string iconPath(const ItemData* item) {
    if (!item) return "";
    return (isEquipment(item) ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile;
}

void removeIcon(UI* cell) {
    if (!cell) return;
    if (UI* old = cell->findUI("icon")) cell->removeChild(old, true);
}

UI* putIcon(UI* cell, const ItemData* item) {
    if (!cell || !item) return nullptr;
    removeIcon(cell);
    UI* icon = UI::node();
    icon->setName("icon");
    icon->setSize(cell->getWidth() - 8, cell->getHeight() - 8);
    // The tooltip is bound to the cell, so the picture on top must not take the touch.
    icon->setIgnoreTouch(true);
    cell->addChild(icon, 0);
    icon->setPosition((cell->getWidth() - icon->getWidth()) / 2.f,
                      (cell->getHeight() - icon->getHeight()) / 2.f);
    icon->setImageByFullPath(iconPath(item), false);
    // The row's address travels as event data, so the row must outlive this binding.
    cell->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(item));
    SetQualityAnim(cell, nullptr, item, 1, 1.f, 1.f);
    return icon;
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace zorshop
