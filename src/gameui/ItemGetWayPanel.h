#pragma once
// The where-to-get item panel: the ways to get an item, each with a jump button, and the
// quick-buy tab.
class CItemGetWayPanel {
public:
    static CItemGetWayPanel* Instace();
    void init();
    void uninit();
    void show(int itemDataId, bool showBuyTab);
};
