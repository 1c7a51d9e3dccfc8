#pragma once
// The creation preview ("fabao_yulan.ui"): one cell per item that creating from a full
// talisman experience pool can give ("GridBase%d", in the table's order).

#include "UI/UI/PanelLife.h"

class UI;

class CCreateItem : public panelroot::Life<CCreateItem> {
    friend struct panelroot::LifeAccess;

public:
    CCreateItem() = default;
    ~CCreateItem() { m_initialised = false; }

    // Stays uninitialised (and is tried again) while the layout or the item list is missing.
    void init();
    void UnInit() { m_initialised = false; }
    bool isInitialised() const { return m_initialised; }
    UI* root() const { return m_root; }
    void ShowMainUI(bool show);

private:
    UI* m_root = nullptr;
};

void OnBtnToCloseCreateUI(UI* button, void* data);
