#pragma once
// The level-stage gift window: the rewards of the next stage (one every five levels) and its claim.

#include "UI/UI/PanelLife.h"
class UI;

class CLevelGiftUI : public panelroot::Life<CLevelGiftUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSlots = 5;
    virtual ~CLevelGiftUI() = default;
    void init();
    void unInit();
    void show(bool show);
    // Redraws from the hero's level-gift stage.
    void updateUI();
    bool isInitialised() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    UI* getFrame(int k) const { return k >= 0 && k < kSlots ? m_frames[k] : nullptr; }
    UI* getIcon(int k) const { return k >= 0 && k < kSlots ? m_icons[k] : nullptr; }

private:
    CLevelGiftUI() = default;
    UI* m_root = nullptr;
    UI* m_icons[kSlots] = {};
    UI* m_frames[kSlots] = {};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CLevelGiftUI::unInit, panelroot::When::Always>;
};

void OnLevelGiftGiftItemClick(UI* widget, void* data);
void OnGetGiftBtnUP(UI* widget, void* data);
void OnLevelGiftColseBtnUP(UI* widget, void* data);
