#pragma once
// The training page of one talisman ("fabao_peiyang.ui"): the talisman beside its next level
// (models, tier and stars, attributes with the refine bonus, skills), the training cost and
// the refining part (refine bonus of at most 500 percent, its cost and success chance). It
// always shows the talisman panel's NeedCultureId.

#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

struct TalismanAbiInfoUI {
    UI* name = nullptr;   // "data%d1"
    UI* cur = nullptr;    // "data%d2"
    UI* next = nullptr;   // "data%d3"
    UI* arrow = nullptr;  // "arrow%d"
    UI* panel = nullptr;  // "AbiPanel%d"
    bool complete() const { return name && cur && next && arrow && panel; }
    void setAllShow(bool show);
};

class CCultureTalismanUI : public panelroot::Life<CCultureTalismanUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kRows = 5;
    static constexpr int kMaxRefine = 500;

    CCultureTalismanUI() = default;
    virtual ~CCultureTalismanUI() = default;

    virtual float getAnimTime() const { return m_animTime; }
    virtual void setAnimTime(float t) { m_animTime = t; }
    virtual float getAnimTime1() const { return m_animTime1; }
    virtual void setAnimTime1(float t) { m_animTime1 = t; }
    virtual float getDtTimer() const { return m_dtTimer; }
    virtual void setDtTimer(float t) { m_dtTimer = t; }
    virtual int getRefineLevel() const { return m_refineLevel; }
    virtual void setRefineLevel(int level) { m_refineLevel = level; }

    // The refining table level of a refine value: v / 5 + 1, one more when v % 5 > 0.
    static int refineLevelOf(int refineValue);

    void init();
    void UnInit();
    bool isInitialised() const { return m_initialised; }
    UI* root() const { return m_root; }
    void ShowCultureTalismanMainUI(bool show);
    // Redraws for the panel's NeedCultureId (material counts follow the bag).
    static void updateUI();
    void UpdateCulturetalismanUI(int talismanId);
    void setTalismanAbiShow(int talismanId);
    void setTalismanAbiShowDetailInfo(const std::string& name, int cur, int next, float refine, int row,
                                      bool show);
    void setSkillInfo(int talismanId);
    void UpdateRefineInfo(int talismanId);
    void PlayAnim(int result);
    void Update(float dt);
    void onTrainingResult(const pk::GS2U_ResponesTrainingReslult& msg);
    void onRefiningResult(const pk::GS2U_RefiningResult& msg);

private:
    float m_animTime = 0.f;
    float m_animTime1 = 0.f;
    float m_dtTimer = 0.f;
    int m_refineLevel = 0;
    UI* m_root = nullptr;
    UI* m_effect = nullptr;
    TalismanAbiInfoUI m_rows[kRows];
    UI* m_trainCell = nullptr;
    UI* m_refineCell = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CCultureTalismanUI::Update, panelroot::When::BuildFirst>;
};

void OnBtnToCultureTalisman(UI* button, void* data);
void OnBtnToRefineTalisman(UI* button, void* data);
void OnBtnToCloseCultureUI(UI* button, void* data);
void OnBtnToShowSkillTips(UI* button, void* data);
