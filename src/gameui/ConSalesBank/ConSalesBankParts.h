#pragma once
// What the market's files share inside the module.
#include <string>

#include "UI/UI/UIEvent.h"
#include "engine/Geometry.h"

class UI;
struct ItemData;

namespace consales {
void* dataOf(int v);
int intOf(void* d);
void bind(UI* parent, const char* name, TEventType type, UIEventFun fn, void* data);
std::string qualityName(const ItemData* row);
// The icon file of an item row: equipment told by item type (byType) or by "eq" in the name.
std::string iconPath(const ItemData& row, bool byType);
void showFloatingTip(int text);
}  // namespace consales
