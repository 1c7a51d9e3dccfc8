#pragma once
// What the store windows share: the bag check, the icon widget, the item line of the small bag and the
// store id that every store list hands to all three stores.
#include <string>

class UI;
struct ItemData;

namespace npcstore {

// Whether the main bag page has no free cell.
bool bagFull();
// Empties the frame and puts a "tips_icon" 8 pixels smaller at (4, 4) in it.
UI* makeIcon(UI* frame, const ItemData* row);
// "name    level-text level    type    description".
std::string describe(const ItemData& row);
// The small bag's one-line description, or null.
UI* itemLine();
void copyStoreId(int storeId);
// A store cell's white "item_name" and "money" lines.
void showNameAndPrice(UI* cell, const std::string& name, int price);
void intoSmallBag(UI* root);
void tip(int text);
std::string qualityName(const ItemData& row);

}  // namespace npcstore
