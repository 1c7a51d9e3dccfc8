#pragma once
// The skill tooltip: name, icon, kind, description, required level and item, and cost of one
// skill, beside a point on the screen. Built on first use and again after unInit.

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"

class UI;
struct SkillInfo;

class SkillTips {
public:
    static SkillTips* instance();

    void init();
    // Null hides the tip.
    void ShowTips(const SkillInfo* skill, eng::Point anchor);
    void Close();
    static void unInit() { m_bIsInit = false; }

    UI* getRoot() const { return m_pRoot; }
    UI* getIcon() const { return m_pIcon; }

    static bool m_bIsInit;

private:
    SkillTips() = default;

    UI* m_pRoot = nullptr;
    UI* m_pName = nullptr;
    UI* m_pIcon = nullptr;
    UI* m_pKind = nullptr;
    UI* m_pText = nullptr;
    UI* m_pLevel = nullptr;
    UI* m_pItem = nullptr;
    UI* m_pCost = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&SkillTips::unInit>;
};

void onSkillTipsCloseBtnUP(UI* key, void* data);
