#pragma once
// What the item panels share about an item row: whether it is equipment, its icon path, its name
// in the quality's colour, and the tooltip a tap on it opens.
#include <string>

#include "engine/Geometry.h"

class UI;
struct ItemData;

namespace itemrow {

// Hero, companion and mount equipment (item types 15, 16 and 17).
bool isEquipment(const ItemData& row);
// "Icon/EquipmentIcon/<icon>" for equipment, else "Icon/ItemIcon/<icon>".
std::string iconPath(const ItemData& row);
// The same folders told by the icon file's name: equipment icons hold "eq".
std::string iconPathByFile(const ItemData& row);
// `text` in the colour of item quality `quality` ("<C=r,g,b>text</C>"); white when the colour
// table has none for it.
std::string colouredOrWhite(int quality, const std::string& text);
// The same, but `text` as it stands when the colour table has none.
std::string colouredOrPlain(int quality, const std::string& text);
// The widget's screen rectangle: its real position and its size.
eng::Rect screenRect(UI* widget);
// Equipment opens the equipment tooltip beside `equipAnchor` (suit tips for a suit piece); any
// other item the item tooltip over `itemRect` (`limitSeconds`: the time limit it tells, 0 none).
void showTips(const ItemData& row, UI* equipAnchor, const eng::Rect& itemRect, int limitSeconds = 0);
// Closes both equipment tooltips (plain and suit).
void hideEquipmentTips();

}  // namespace itemrow
