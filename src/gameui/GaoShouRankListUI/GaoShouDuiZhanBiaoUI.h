#pragma once
// The master tournament's bracket (a page per school: quarter-finals, semi-finals, final and
// champion), the enrolment at the tournament NPC, the questions to enter and leave the
// tournament map and the ready countdown shown there.
#include <cstdint>
#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

class CGaoShouDuiZhanBiaoUI : public panelroot::Life<CGaoShouDuiZhanBiaoUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kTournamentMap = 120;
    static constexpr int kEnrolMoney = 50000;
    static constexpr int kSchools = 4;
    static constexpr int kSlots = 8;

    virtual ~CGaoShouDuiZhanBiaoUI() = default;

    void init();
    void unInit();
    void show(bool open);
    bool isShow() const;
    void OnGS2U_LoadGaoShouDuiZhanBiao(pk::GS2U_MasterPlayerRelationList* msg);
    void duiZhanBiaoInitValue();
    void updateUI(const pk::MasterPlayerRelation* slots);
    void updateSchool(int school);
    void updateJIANZONGDuiZhanBiao() { updateSchool(0); }
    void updateJINGYUDuiZhanBiao() { updateSchool(1); }
    void updateYUNSHANGDuiZhanBiao() { updateSchool(2); }
    void updateYOUMINGDuiZhanBiao() { updateSchool(3); }

    void btnApplyDuiZhanMaster(int64_t npcId);
    int64_t getTheTaskNPCId() const { return m_npcId; }
    void setIsApplySuccess(bool on) { m_enrolled = on; }
    bool isApplySuccess() const { return m_enrolled; }
    void btnEnterDuiZhan();
    void btnExitDuiZhan();
    void setRemainTime(int seconds);
    float getRemainTime() const { return m_remain; }
    void Update(float dt);
    void ShowBattleMainBtn(bool show);

    const pk::MasterPlayerRelation& match(int school, int slot) const { return m_matches[school][slot]; }
    UI* getRoot() const { return m_root; }
    UI* getReadyPanel() const { return m_ready; }
    UI* getNumber() const { return m_number; }

    // The answers of the three questions.
    void answerApply(bool yes);
    void answerEnter(bool yes);
    void answerExit(bool yes);

private:
    CGaoShouDuiZhanBiaoUI() = default;
    bool m_enrolled = false;
    UI* m_root = nullptr;
    UI* m_ready = nullptr;
    UI* m_number = nullptr;
    int64_t m_npcId = 0;
    float m_remain = 0.f;
    pk::MasterPlayerRelation m_matches[kSchools][kSlots];

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGaoShouDuiZhanBiaoUI::unInit, panelroot::When::BuildFirst>;
};
