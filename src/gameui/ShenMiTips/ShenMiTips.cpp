// The item tooltip of reward cells.
#include "gameui/ShenMiTips/ShenMiTips.h"

#include "UI/UI/UI.h"
#include "common/ItemCfg.h"
#include "gameui/ItemRow/ItemRow.h"

// Hands the touched widget's item row and screen rectangle to itemrow::showTips, with the widget's
// 64-bit param as an int, or 0 unless positive.
void gShowShenMiTips(UI* widget, void* data) {
    const auto* item = static_cast<const ItemData*>(data);
    if (!item || !widget) return;
    const int64_t left = widget->getParam64();
    itemrow::showTips(*item, widget, itemrow::screenRect(widget), left > 0 ? static_cast<int>(left) : 0);
}
