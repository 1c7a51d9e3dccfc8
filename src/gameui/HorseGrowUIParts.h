#pragma once
// Small widget helpers shared by the mount window's pages.
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"

struct MountData;

namespace horsegrow {

using panelroot::bindTouch;
using panelroot::child;
using panelroot::dataInt;
using panelroot::intData;
using panelroot::setShown;
using panelroot::setText;
// The count of an item on the main bag page, expired stacks left out; 0 before the bag exists.
int bagPageCount(int itemId);
// The floating tip of a numbered text.
void tip(int text);
// A widget built from a layout record of that type (0 plain, 7 animation), sized w by h.
using panelroot::plainWidget;
// The mount model of a table row in a cell: child "mountAnimation" at half the cell's width,
// animation 1 looped, scaled 1.2, raised by 100. Removes an earlier model first.
void showMountModel(UI* cell, const MountData* row);
// Loads the row's mount sprite into the animation of an animation widget.
void playMountModel(UI* animationWidget, const MountData* row);

}  // namespace horsegrow
