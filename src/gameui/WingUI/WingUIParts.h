#pragma once
// What the wing window's files share: small widget helpers.
#include <cstdint>
#include <string>

#include "UI/UI/PanelRoot.h"

class UI;
class CHero;
struct ItemData;

namespace wingui {

using panelroot::dataInt;
using panelroot::intData;
using panelroot::setShown;
void setText(UI* parent, const char* name, const std::string& text);
void setValue(UI* parent, const char* name, int value);
void tip(int text);
// Replaces the cell's child of that name by an untouchable picture, `inset` pixels smaller than
// the cell on each axis and centred in it.
UI* putPicture(UI* cell, const char* name, int inset, const std::string& path);
void removeNamed(UI* cell, const char* name);
// The item's icon, its quality ring and the tooltip on a click; false without an item row.
bool putItem(UI* cell, int itemId);
// "<C=255,0,0>held/need</C>" while held is below need, else green.
std::string countText(int held, int need);
int bagCount(int itemId);
CHero* hero();
int artifactWingId();

}  // namespace wingui
