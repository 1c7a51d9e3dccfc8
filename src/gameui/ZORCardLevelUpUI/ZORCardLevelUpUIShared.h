#pragma once
// Helpers the level-up window and its two material windows share.

#include <string>

class UI;
struct ItemData;
struct PetAmbitData;
struct PlayerPetData;

namespace zorlevel {

// Materials 1 to 9 are items 7011 to 7019.
constexpr int kMaterials = 9;

// A floating tip with a text of the UI pool.
void tip(int text);
// "Icon/EquipmentIcon/<icon>" for an equipment icon name, else "Icon/ItemIcon/<icon>".
std::string itemIconPath(const ItemData& item);
// The whole part of value / by, plus one when a fraction remains; 1 when by is not positive.
int ceilDiv(int value, int by);
// Index 0 to 8 of the material with that item id, -1 when none.
int materialIndex(const PetAmbitData& row, int itemId);
// The parent's icon child (tag 20) under that name, made when missing: a redraw replaces it.
UI* iconChild(UI* parent, const char* name);
void centreIn(UI* child, UI* parent);
// The text behind a green mark when ok, else a red one.
std::string coloured(bool ok, const std::string& text);
// A card's experience within its step (the roster keeps it beside the ambit level).
int cardExp(const PlayerPetData& card);
// The ambit row of the card the level-up window shows, or null.
const PetAmbitData* shownCardRow();

}  // namespace zorlevel
