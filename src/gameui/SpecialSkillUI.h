#pragma once
// The bar of a map's own skills ("SpecialSkillUI.ui", up to four buttons): on every map change
// it takes the special skills offered there, shows their icons with a cool-down sweep and the
// uses left, and casts a skill when its button is touched. A skill's uses come back one per
// recovery period up to its maximum, or are counted by the server.

#include "UI/UI/PanelLife.h"

class UI;
class CProgressBar;
struct SkillInfo;

class CSpecialSkillUI
    : public panelroot::Life<CSpecialSkillUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kFile = "SpecialSkillUI.ui";
    static constexpr int kSlots = 4;
    static constexpr int kNoUsesText = 765;

    void init();
    // The in-game state's teardown: forgets the skills, counters and widgets.
    static void unInit();

    // Chooses the slots' skills for a map ("useMap": "-1" every map; "12#13,14" maps 12 to
    // 14). Counters and recovery timers are kept.
    void setNowMapSpecialSkillCfg(int mapId);
    // Redraws icons and counts.
    void Update();
    // The bar shows exactly when a slot holds a skill.
    void Show();
    // The per-frame step: recovery, spent uses and the cool-down sweeps.
    void update(float dt);
    // The server's count of a server-counted skill.
    void addUseCount(int skillId, int count);
    void setUseCount(int slot);
    static int getUseMaxCount(int skillId);
    float getCoolDownPercent(int slot) const;
    int getCanUseCount(int slot) const { return valid(slot) ? m_usesLeft[slot] : 0; }
    int getSpecialSkillId(int slot) const { return valid(slot) ? m_skillId[slot] : 0; }
    bool specialSkillIsEmpty() const;

    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    UI* getCell(int slot) const { return valid(slot) ? m_cells[slot] : nullptr; }

    // The touch-down callback of the buttons; the data is the slot number.
    static void OnSpecialSkillKeyDown(UI* ui, void* slot);

    // A cool-down sweep's percent for `left` seconds of a skill: by its table cool-down (kind
    // 0, milliseconds) or the hero's attack speed (kind 1, milliseconds); 0 for a divisor of 0
    // or less, at most 100; a negative value for another kind (the sweep stays).
    static float sweepPercent(float left, int kind, int coolDownMs, int attackSpeedMs);

    virtual ~CSpecialSkillUI() = default;

private:
    CSpecialSkillUI() = default;
    static bool valid(int slot) { return slot >= 0 && slot < kSlots; }
    static const SkillInfo* rowOf(int skillId);
    void setSweep(int slot, float percent);

    float m_timer[kSlots] = {};
    int m_used[kSlots] = {};
    int m_regained[kSlots] = {};
    int m_usesLeft[kSlots] = {};
    int m_skillId[kSlots] = {};
    UI* m_root = nullptr;
    UI* m_cells[kSlots] = {};
    UI* m_icons[kSlots] = {};
    CProgressBar* m_sweeps[kSlots] = {};
    float m_sweepPercent[kSlots] = {};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CSpecialSkillUI::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CSpecialSkillUI::unInit>;
};
