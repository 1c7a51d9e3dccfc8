#pragma once
// The challenge hub "tiaozhanbase.ui": the shared page tabs with the field boss page on tab 7.

class ChanllengePanelUi {
public:
    static ChanllengePanelUi* instance();
    static ChanllengePanelUi* existing();
    static void releaseIfBuilt();
    // Showing selects tab 7; hiding also hides the field boss page.
    void setVisible(bool visible);
    bool isVisible() const;
    // Tab 7 shows the field boss page, tabs 1-6 hide it.
    void changeSeLectType();
};
