#pragma once
// The icon child of an item-grid cell, shared by the panels that show items in cells.

class UI;

// Adds to the cell a 65 x 65 child named "item", centred and letting touches through to the
// cell; callers find it again by that name.
void CreateGirdIconChild(UI* cell);
