#pragma once
// The tooltip of the skill-book page and of the mount skill page ("Tips_skill2.ui"): a skill's
// name, icon, level, combat values and note, and five lines below. A skill book lists its
// traits, green once the hero's skill level reached them; a mount skill describes its current
// and its next level's effect from its buff. Built on first use and again after UnInit.

#include "UI/UI/PanelLife.h"

class UI;
struct SkillInfo;

class CPlayerSkillCheatsTips
    : public panelroot::Life<CPlayerSkillCheatsTips, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    // Forgets the layout; builds nothing.
    static void UnInit();
    // Hides the tip if it was ever built; builds nothing.
    static void Close();
    void ShowTips(bool show);
    // The anchor does not move the tip; an id without a row keeps the previous content.
    void ShowSkillTips(UI* anchor, int id);
    void SendToStudy(int id);
    void UpdateDescribe(const SkillInfo* row);
    void UpdateTeXing(const SkillInfo* row);
    void UpdateBuffProperty(const SkillInfo* row);

    static void PlayerSkillCheatTipBtnFun(UI* button, void* data);

    UI* getRoot() const { return m_pRoot; }
    UI* getLine(int n) const { return n >= 1 && n <= 5 ? m_pLines[n - 1] : nullptr; }

private:
    CPlayerSkillCheatsTips() = default;
    void setLine(int n, const char* text, int align);

    UI* m_pRoot = nullptr;
    UI* m_pBack = nullptr;       // "panel_equiptips1"
    UI* m_pLines[5] = {};        // "skilldec1" .. "skilldec5"
    UI* m_pLevel = nullptr;      // "null3"
    UI* m_pNeedLevel = nullptr;  // "null16"
    UI* m_pKind = nullptr;       // "null15"
    UI* m_pIcon = nullptr;       // "null1"
    UI* m_pNote = nullptr;       // "null14"
    UI* m_pValues = nullptr;     // "null10"
public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CPlayerSkillCheatsTips::UnInit>;
};
