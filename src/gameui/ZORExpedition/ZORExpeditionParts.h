#pragma once
// Drawing helpers shared by the expedition's files.

#include <string>

#include "UI/UI/PanelRoot.h"

class UI;

namespace zorexp {
using panelroot::child;
void removeNamed(UI* parent, const std::string& name);
void tip(int text);
void tipText(const std::string& text);
// The quality effect of one of the hero's companions on its picture.
void drawQuality(UI* picture, int petID);
// Empties the slot and gives it a touch-transparent picture, 8 pixels smaller, at (4, 4).
UI* addSlotImage(UI* slot, const char* name);
void showPetIcon(UI* img, int petID);
// Shows the bar's left part: fraction 0..1 of its width.
void clipBar(UI* bar, float fraction);
// The ambit points of one of the hero's companions; 0 for others or without a row.
int petPoints(int petID);
}  // namespace zorexp
