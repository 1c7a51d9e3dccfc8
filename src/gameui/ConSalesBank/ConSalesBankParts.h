#pragma once
// What the market's files share inside the module.
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIEvent.h"
#include "engine/Geometry.h"

class UI;
struct ItemData;

namespace consales {
using panelroot::bindEvent;
using panelroot::dataInt;
using panelroot::intData;
std::string qualityName(const ItemData* row);
// The icon file of an item row: equipment told by item type (byType) or by "eq" in the name.
std::string iconPath(const ItemData& row, bool byType);
void showFloatingTip(int text);
}  // namespace consales
