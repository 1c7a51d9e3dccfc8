// The item tooltip of reward cells.
#include "gameui/ShenMiTips/ShenMiTips.h"

#include "UI/UI/UI.h"
#include "common/ItemCfg.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/ItemTipsUI.h"

void gShowShenMiTips(UI* widget, void* data) {
    const auto* item = static_cast<const ItemData*>(data);
    if (!item || !widget) return;
    if (item->itemType >= 15 && item->itemType <= 17) {
        EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(item, widget,
                                                            item->suitid != 0 ? Tips_Suit : Tips_Common);
        return;
    }
    const eng::Point p = widget->getRealPos();
    const eng::Rect rect(p.x, p.y, static_cast<float>(widget->getWidth()),
                         static_cast<float>(widget->getHeight()));
    const int64_t left = widget->getParam64();
    ItemTipsUI::instance()->setSelectedCell(item->id, rect, left > 0 ? static_cast<int>(left) : 0);
}
