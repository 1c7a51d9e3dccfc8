/*
 * Turns an item row into what a panel displays: an icon path, a name in colour tags, and the
 * fitting tooltip. The equipment test steers both the icon folder and the choice between the two
 * tooltip singletons, while a second path function goes by the icon file's name. No state is kept
 * here; the colour table and the tooltips are reached through their singletons at each call.
 */
#include "gameui/ItemRow/ItemRow.h"

#include "UI/UI/UI.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/ItemTipsUI.h"

namespace itemrow {

bool isEquipment(const ItemData& row) {
    return row.itemType >= 15 && row.itemType <= 17;
}

std::string iconPath(const ItemData& row) {
    return (isEquipment(row) ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + row.iconFile;
}

std::string colouredOrWhite(int quality, const std::string& text) {
    const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(quality);
    const int r = c ? c->red : 255, g = c ? c->green : 255, b = c ? c->blue : 255;
    return SafeFormat("<C=%d,%d,%d>%s</C>", r, g, b, text);
}

std::string colouredOrPlain(int quality, const std::string& text) {
    const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(quality);
    if (!c) return text;
    return SafeFormat("<C=%d,%d,%d>%s</C>", int(c->red), int(c->green), int(c->blue), text);
}

std::string iconPathByFile(const ItemData& row) {
    // The match is case-sensitive and may sit anywhere in the name.
    const bool equipment = row.iconFile.find("eq") != std::string::npos;
    return (equipment ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + row.iconFile;
}

eng::Rect screenRect(UI* widget) {
    if (!widget) return eng::Rect();
    const eng::Point at = widget->getRealPos();
    return eng::Rect(at.x, at.y, static_cast<float>(widget->getWidth()),
                     static_cast<float>(widget->getHeight()));
}

void showTips(const ItemData& row, UI* equipAnchor, const eng::Rect& itemRect, int limitSeconds) {
    if (isEquipment(row)) {
        // A suitid of 0 means the piece belongs to no suit.
        EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(&row, equipAnchor,
                                                            row.suitid != 0 ? Tips_Suit : Tips_Common);
    } else {
        ItemTipsUI::instance()->setSelectedCell(row.id, itemRect, limitSeconds);
    }
}

void hideEquipmentTips() {
    // A null row closes one kind of tooltip, so both kinds get a call and the caller need not know
    // which is open.
    EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(nullptr, nullptr, Tips_Common);
    EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(nullptr, nullptr, Tips_Suit);
}

}  // namespace itemrow
