#pragma once

#include "UI/UI/PanelLife.h"
// A popup of twelve slot buttons ("PlayerSkillShortcut.ui") offered for one skill row. Picking a
// slot only closes it: the combat bar fills its skill buttons by its own rule.

class UI;
struct SkillInfo;

class CPlayerShortcuts : public panelroot::Life<CPlayerShortcuts> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kFile = "PlayerSkillShortcut.ui";
    static constexpr int kSlots = 12;
    void OpenPlayerShortcuts(const SkillInfo* skill);
    void ClosePlayerShortcuts();
    void ShortcutsBtnFun(int slot);
    void init();
    void UnInit();
    UI* getRoot() const { return m_pRoot; }

private:
    CPlayerShortcuts() = default;
    UI* m_pSlot[kSlots] = {};
    UI* m_pIcon[kSlots] = {};
    UI* m_pRoot = nullptr;
    const SkillInfo* m_pSkill = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CPlayerShortcuts::UnInit, panelroot::When::Always>;
};

void gShortcutsBtnFun(UI* ui, void* data);
void gClosePlayerShortcuts(UI* ui, void* data);
