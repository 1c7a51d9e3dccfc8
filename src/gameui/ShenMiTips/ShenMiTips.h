#pragma once
// The shared touch callback of reward cells: shows the tooltip of the item row bound as the
// callback data beside the touched widget (the equipment tooltip for equipment rows).

class UI;

void gShowShenMiTips(UI* widget, void* item);
