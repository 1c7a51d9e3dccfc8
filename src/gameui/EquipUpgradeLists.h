#pragma once
// What the equipment lists of the refine and quality-up pages share: the owners' worn items by
// list kind, the cells' icon children, the hero cells' strengthen labels, the bag cells and the
// model previews.
#include <map>
#include <string>

#include "game/Item/ClientItem.h"

class UI;
class UIAnimation;
struct ItemData;

namespace equiplists {

// List kinds: 0 hero, 1 companion, 2 mount (the worn lists), 3 bag.
constexpr int kBagCells = 40;

// The number of cells of a worn list (10, 5, 4), 0 for another kind.
int wornCellCount(int kind);
// The name of cell n (1-based) of a worn list: "equipitemw%d", "GridBase%d", "mount_title%d1".
std::string wornCellName(int kind, int n);
// The item the owner of the list wears in the slot, or null.
ClientItem* wornItem(int kind, int slot);
// Hands a changed copy to the owner of the list; false for a kind that wears nothing.
bool replaceWorn(int kind, const ClientItem* item);

// A plain "item" icon child (image "Null.png", touches ignored), added to the cell.
UI* addIconChild(UI* cell, int width, int height, float x, float y, int z, bool visible);
// The worn-list icon child: 13 pixels smaller than the cell, at (6.5, 6.5), hidden.
UI* addWornIcon(UI* cell);
// Shows a worn item's icon with its quality frame (tag 1).
void drawWornIcon(UI* icon, const ItemData& row);
// The "+level" label of a hero cell from the strengthen record of the slot type.
void setStrengthenLabel(UI* icon, int slotType);
// Binds the bag cells "GridBase%d" of `parent` (rows x cols) and gives each a 64 x 64 icon.
void prepareBagCells(UI* parent, int rows, int cols, void (*onClick)(UI*, void*));
// Resets the 40 bag cells of the list page: no icon, no frame, tag -1.
void cleanUpBagCells(UI* listPage);
// Draws the bag items (ascending server id, at most 40) into the list page's cells, records
// each id with `record(index, id)` and returns how many were drawn.
template <class Record>
int drawBagCells(UI* listPage, const std::map<long long, ClientItem>& items, Record record);
bool drawBagCell(UI* listPage, int index, const ItemData& row);

// The model previews of the worn lists, shown on the list page's "null11".
void showHeroPreview(UI* listPage, UIAnimation* show);
void showCompanionPreview(UI* listPage, UIAnimation* show);
void showMountPreview(UI* listPage, UIAnimation* show);
// A "PlayerEquipmentShow" animation widget added to the list page's "null11", or null.
UIAnimation* addPreview(UI* listPage);

template <class Record>
int drawBagCells(UI* listPage, const std::map<long long, ClientItem>& items, Record record) {
    int k = 0;
    for (const auto& [id, item] : items) {
        if (k >= kBagCells) break;
        const ItemData* row = item.getItemData();
        if (!row) continue;
        if (!drawBagCell(listPage, k, *row)) break;
        record(k, id);
        ++k;
    }
    return k;
}

}  // namespace equiplists
