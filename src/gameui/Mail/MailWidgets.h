#pragma once
// Small widget helpers shared by the mail windows.

#include <string>

#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "common/ItemCfg.h"

namespace mailui {

enum WidgetType { kPlain = 0, kText = 1, kButton = 2 };

// A new autoreleased widget of the layout class `type`.
inline UI* makeWidget(const char* name, int type, int w, int h, const std::string& image = std::string()) {
    UIData record;
    record.name = name;
    record.type = static_cast<int16_t>(type);
    record.width = w;
    record.height = h;
    record.image = image;
    return record.createUI();
}

inline bool isEquipment(const ItemData& item) {
    return item.itemType == 15 || item.itemType == 16 || item.itemType == 17;
}

inline std::string itemIconPath(const ItemData& item) {
    return (isEquipment(item) ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item.iconFile;
}

}  // namespace mailui
