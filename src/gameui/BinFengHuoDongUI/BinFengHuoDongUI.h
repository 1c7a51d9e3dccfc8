#pragma once
// The colourful sale event window, its rows and reward icons.
class UI;

class CBinFengHuoDongUI {
public:
    static CBinFengHuoDongUI* instance();
    // true asks the server for the event state and opens the window; false closes it.
    void ShowUI(bool show);
    // Redraws every row from the stored records.
    void UpdateInfo();
    void UnInit();
};

class BinFengHuoDongUIPageData {
public:
    // Draws a reward icon (picture, quality frame, count) into a cell; also used by the card
    // window.
    static void UpdateItemIcon(UI* cell, int item, int count);
};
