#pragma once
// The base-info page of the magic-weapon window ("Artifact_Info.ui"): the weapon of the current
// level with its bonuses, the magic-experience counter and its limit item, and the eight
// passive-skill slots.

#include "UI/UI/PanelLife.h"

class UI;

class CMagicBaseInfoUI : public panelroot::Life<CMagicBaseInfoUI> {
    friend struct panelroot::LifeAccess;

public:
    // Builds the page on first use; the window adds it to its root.
    UI* getUI();
    void init();
    void updateUI(float);
    // Releases the weapon picture.
    void onClose();
    void uninit();
    static void onPassiveSkillClick(UI* widget, void* data);
    int getShownIcon() const { return m_icon; }

private:
    CMagicBaseInfoUI() = default;
    UI* m_root = nullptr;
    int m_icon = -1;
};

void onClick_AddUpLimit(UI* widget, void* data);
void onClick_item(UI* widget, void* data);
