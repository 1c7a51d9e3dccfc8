#pragma once
// The item icon rule of the companion shop's cells: equipment of type 15 shows the hero's camp's
// equivalent; equipment (types 15 to 17) takes the equipment icon folder.

#include <string>

class UI;
struct ItemData;

namespace zorshop {

// The row an icon, tooltip and quality are drawn from: a type-15 item is replaced by the hero's
// camp's equivalent; null when either row is missing.
const ItemData* shownItem(int itemId);
std::string iconPath(const ItemData* item);
// Replaces the cell's "icon" child with a new one (cell size less 8, centred, touch-ignoring)
// showing the item, binds the shared reward-item tooltip to the cell and sets the quality
// frame. Returns the icon.
UI* putIcon(UI* cell, const ItemData* item);
void removeIcon(UI* cell);
// The tip of a text number.
void tip(int text);

}  // namespace zorshop
