#pragma once
// The level-stage gift window.

class CLevelGiftUI {
public:
    static CLevelGiftUI* instance();
    void init();
    void unInit();
    void show(bool show);
    // Redraws from the hero's level-gift stage.
    void updateUI();
};
