#pragma once
// The hidden weapon: its page in the skill window (levels, bonus rows, open trait slots and the
// four traits), the re-roll window that washes the traits, the level tips and the countdown
// overlay of the hidden-weapon dungeon. The page keeps the hidden-weapon state the other
// windows read: the skill id, the current traits and the pending re-roll.
#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

// Draws one trait into an icon and a text widget: a buff for kinds 3 and up, else a numbered
// format filled with the value and coloured by the quality. False when nothing was drawn (a
// buff the table lacks).
bool drawArmLine(UI* icon, UI* text, const pk::Arm& arm);
// The trait line's text as drawn (empty for a buff the table lacks).
std::string armLineText(const pk::Arm& arm);

class CSkillAnQi : public panelroot::Life<CSkillAnQi> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void uninit();
    void show(bool visible);
    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_pRoot; }

    void setAnQiSkill(int skillId);
    int getAnQiSkill() const { return m_skillId; }
    const std::vector<pk::Arm>& getArmInfo() const { return m_arms; }
    const std::vector<pk::Arm>& getWaskInfo() const { return m_washed; }

    void updateSkillData();
    void updateSkillBuff();
    void onUpdateSkillInfo(const pk::GS2U_ArmSkillInfo* msg);
    void onUpdateArmWashResult(const pk::GS2U_ArmWashResult* msg);

    static void onOpenWash(UI*, void*);
    static void onAnQiUp(UI*, void*);
    static void onShowAnQiTips(UI*, void* skillId);

private:
    UI* m_pRoot = nullptr;  // "skill_anqi.ui" in the skill window's page area; owned by it
    int m_skillId = 0;
    std::vector<pk::Arm> m_arms;
    std::vector<pk::Arm> m_washed;
};

class CSkillAnQiWash : public panelroot::Life<CSkillAnQiWash> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSlots = 4;
    void init();
    void uninit();
    void show(bool visible);
    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_pRoot; }

    void setLockSkill(int slot, bool lock);
    void updateWashCost();
    void selectQuality(int quality);
    void washSkill(int kind);
    bool getIsLocked(int index) const;
    int getSelectQuality() const { return m_quality; }
    void updateSkillLevelData();
    void updateSkillInfo();
    void updateWashInfo();

    static void onCloseAnQiWash(UI*, void*);
    static void onYuanBaoWash(UI*, void*);
    static void onTongBiWash(UI*, void*);
    static void onWashKeep(UI*, void*);
    static void onLockSkill(UI*, void* slot);
    static void onUnLockSkill(UI*, void* slot);
    static void onSelectQuality(UI*, void* quality);
    static void MsgEnterWash(enMSG answer, void* kind, void*);
    static void MsgReplayWash(enMSG answer, void*, void*);

private:
    void sendWash(int kind) const;
    void drawColumn(const std::vector<pk::Arm>& arms, int firstSlot);

    UI* m_pRoot = nullptr;
    bool m_locks[kSlots] = {false, false, false, false};
    int m_quality = 4;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CSkillAnQiWash::uninit, panelroot::When::Always>;
};

class CSkillAnQiTips : public panelroot::Life<CSkillAnQiTips> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void uninit();
    void show(bool visible, int skillId);
    void updateUI();
    int getSkillId() const { return m_skillId; }
    UI* getRoot() const { return m_pRoot; }

    static void onCloseAnQiTips(UI*, void*);

private:
    UI* m_pRoot = nullptr;
    int m_skillId = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CSkillAnQiTips::uninit, panelroot::When::Always>;
};

class CAnQiCopyMapUI : public panelroot::Life<CAnQiCopyMapUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kDungeonMap = 554;
    void init();
    void uninit();
    void show(bool visible);
    void onChangeMap();
    void update(float dt);
    float getTimeLeft() const { return m_timeLeft; }
    UI* getRoot() const { return m_pRoot; }

private:
    UI* m_pRoot = nullptr;
    float m_timeLeft = 0.f;
    int m_shownSecs = -1;  // the seconds the label shows, -1 before the first write
public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CAnQiCopyMapUI::update>;
    using LeaveStep = panelroot::Step<&CAnQiCopyMapUI::uninit, panelroot::When::Always>;
    using MapLoadedStep = panelroot::Step<&CAnQiCopyMapUI::onChangeMap, panelroot::When::BuildFirst>;
};
