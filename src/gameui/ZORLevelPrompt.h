#pragma once
// Level-up function prompts: after a level-up the prompts of table "functionCue" for the new
// level are shown one after another in "LearnTips.ui" (icon, name, one action button). The
// action sends the icon toward the HUD button where the function lives and lights that button
// with a looping highlight; a tap on the lit hero head or daily button opens the function.
// Skill, level-gift and kind-7 prompts have no flight: the next one follows after a second.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"

class UI;

struct PromptData {
    int id = 0;
    std::string name;
    int level = 0;
    int mold = 0;
    std::string iconPath;
    int skillId = 0;  // kind 3: the hero camp's skill, 0 when none
};

struct PromptAnimationInfo {
    UI* widget = nullptr;  // owned by its target
    float x = 0.f;
    float y = 0.f;
};

class ZORLevelPrompt : public panelroot::Life<ZORLevelPrompt> {
    friend struct panelroot::LifeAccess;

public:
    enum Mold {
        Mold_Menu = 1,
        Mold_HudFunction = 2,
        Mold_Skill = 3,
        Mold_Dungeon = 4,
        Mold_Daily = 5,
        Mold_LevelGift = 6,
        Mold_Other = 7,
    };
    // Highlight positions: the hero head, the map corner's button, the daily button.
    enum { Pos_HeroHead = 0, Pos_MapCorner = 1, Pos_Daily = 2 };
    static constexpr float kPauseSeconds = 1.f;

    bool init();
    bool initWitData();
    bool initWithUI();
    void initHeadAnimtion(UI* target, int position);
    void uninit();
    // The in-game state's teardown: uninit without building anything first.
    static void release() { object().uninit(); }

    // Starts the series of the hero's current level.
    void playerLevel();
    void findPromptData();
    bool findPoromptData();
    void nextPrompt();
    void update(float dt);
    void animationMove();
    void moveTo(int unused, float dt);
    void showLevelPrompt(bool show, int mold);
    void showLevelAnimtion(bool show);
    void hideAnimation(int position);
    void updateUI();

    static void onBtnClick_ZORClose(UI* widget, void* data);
    static void onBtnClick_ZORButton(UI* widget, void* data);
    static void onBtnClick_HeroHead(UI* widget, void* data);

    // The prompt being shown, or null (the main menu's highlight reads its level).
    const PromptData* currentPrompt() const;
    // The level of the prompt last looked up; 0 before any.
    int promptLevel() const { return m_Data.level; }
    int currentId() const { return m_iCurrentId; }
    bool isInit() const { return m_initialised; }
    bool isWaiting() const { return m_bWaiting; }
    bool isFlying() const { return m_bFlying; }
    bool isShowPending() const { return m_bShowPending; }
    UI* getPanel() const { return m_pPanel; }
    UI* getFlyingIcon() const { return m_pFlyingIcon; }
    const PromptData& dailyData() const { return m_DailyData; }
    const std::vector<PromptData>& allPrompts() const { return m_AllPrompts; }
    const std::vector<PromptData>& levelPrompts() const { return m_LevelPrompts; }
    const PromptAnimationInfo* highlight(int position) const;

private:
    ZORLevelPrompt() = default;
    PromptAnimationInfo* highlightAt(int position);

    UI* m_pPanel = nullptr;       // "LearnTips.ui"
    UI* m_pIconSlot = nullptr;    // "SkillGridNull1"
    UI* m_pFlyingIcon = nullptr;  // child of the "ZORPromptFunction.ui" root
    UI* m_pNameLabel = nullptr;   // "null1"
    std::vector<PromptAnimationInfo> m_Highlights;
    bool m_bWaiting = false;
    bool m_bFlying = false;
    int m_iCurrentId = 0;
    bool m_bShowPending = false;
    PromptData m_Data;
    PromptData m_DailyData;
    eng::Point m_StartPoint;
    std::vector<PromptData> m_AllPrompts;
    std::vector<PromptData> m_LevelPrompts;
    // Kept for the whole run: the pause timer and the hero-head flight's speed and length.
    float m_fTimer = 0.f;
    eng::Point m_MenuVelocity;
    float m_fMenuDistance = -1.f;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&ZORLevelPrompt::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&ZORLevelPrompt::release>;
};
