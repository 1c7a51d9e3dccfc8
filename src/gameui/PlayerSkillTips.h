#pragma once

#include "UI/UI/PanelLife.h"
// A tips popup for one skill level ("superskill_info1.ui"): the skill's note and, when the
// group has a next level, that level's money and experience costs and a button asking the
// server for it. Opened at a screen position with SetTipsInfo.

class UI;

class CPlayerSkillTips : public panelroot::Life<CPlayerSkillTips> {
    friend struct panelroot::LifeAccess;

public:
    void SetTipsInfo(float x, float y, int skillId);
    void OpenSkillTips();
    void ShowTips();
    void CloseSkillTips();
    void PlayerSkillTipsBtn(int tag);
    // After a request the stored id stands on the requested level.
    void LevelBtnFun();
    void UnInit();

    int getSkillId() const { return m_iSkillId; }
    UI* getRoot() const { return m_pRoot; }

private:
    CPlayerSkillTips() = default;
    void fillNote(UI* view, int inset, const char* note);

    UI* m_pScroll[2] = {};
    UI* m_pButton[2] = {};
    UI* m_pLabel[2] = {};
    UI* m_pRoot = nullptr;
    int m_iSkillId = -1;
    float m_fX = -1.f;
    float m_fY = -1.f;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CPlayerSkillTips::UnInit, panelroot::When::Always>;
};

void gCPlayerSkillTipsBtnFun(UI* button, void* data);
