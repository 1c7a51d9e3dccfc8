#pragma once
// The function-unlock announcer: watches the hero's level, accepted quests and VIP level,
// presents each function that has just opened (panel, flying icon, arrow) and keeps locks over
// the buttons of functions still closed.

#include <functional>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "common/OpenFunctionConfig.h"
#include "engine/Geometry.h"

class UI;
class OpenFunctionGroupProcess;

class OpenFunctionUi : public panelroot::Life<OpenFunctionUi> {
    friend struct panelroot::LifeAccess;

public:
    void load();
    void unLoad();
    void update(float dt);
    bool isLoaded() const { return m_initialised; }

    // ---- announcer ----
    void initData();
    void SetAlreadyOpen();
    void clearVec();
    void checkAddFunctionList();
    void allGroupUpdate(float dt);
    void openFunctionPanel(int position);
    void closeFunctionPanel();
    void openFunction();
    void moveImgUpdate(float dt);
    void getTargetRealPos(int position);
    void openControlUiPanel(int position);
    void openArrowPanel();
    void updateArrowMove(float dt);
    void hideArrow();
    void openFunctionMount();
    void openFunctionEnd();
    static eng::Point getPosShift(int align, int width, int height);
    static void ResetMessageUiText(const std::string& text);
    static int getHeroLevel();
    static int getVipLevel();

    int getCurrentPosition() const { return m_current; }
    const std::vector<int>& getPendingList() const { return m_pending; }
    const eng::Point& getTargetPoint() const { return m_target; }
    // The unlock rule of the row at the position with the recorded level.
    bool isRuleHold(int position) const;
    // In place of the guide module's function-opened trigger (tests); empty: the guide module.
    static void setGuideTrigger(std::function<void(int param)> trigger);

private:
    OpenFunctionUi();
    ~OpenFunctionUi();
    void loadUi();
    void hideShown();
    void hideLocks(int position);
    static constexpr auto kBuildStep = &OpenFunctionUi::load;
    static constexpr auto kReleaseStep = &OpenFunctionUi::unLoad;

    // ---- announcer members ----
    std::vector<GroupProppertyData> m_groups;
    std::vector<OpenFunctionGroupProcess*> m_processes;
    std::vector<int> m_pending;
    UI* m_panel = nullptr;
    UI* m_moveImg = nullptr;
    UI* m_arrow = nullptr;
    UI* m_arrowLabel = nullptr;
    int m_acceptCount = 0;
    int m_level = 0;
    int m_vipLevel = 0;
    // The state was recorded while there was no hero yet.
    bool m_recordedWithoutHero = true;
    int m_current = -1;
    eng::Point m_start;
    eng::Point m_step;
    float m_scaleStep = 0.02f;
    float m_scale = 1.f;
    eng::Point m_target;
    float m_arrowTimer = 0.5f;
    bool m_equipAnim = false;
    float m_equipAnimTimer = 0.f;
    UI* m_equipAnimWidget = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&OpenFunctionUi::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&OpenFunctionUi::unLoad, panelroot::When::BuildFirst>;
};

// Whether the function at that position of the unlock table is open for the hero.
bool isCanOpenPage(int position);

// Touch began on a lock; tap on the announcement panel's button; the second touch-ended
// handler of the button the arrow points at.
void onClickMaskItem(UI* widget, void* data);
void onOpenFunctionBtnUp(UI* widget, void* data);
void onPointControlBtnUp(UI* widget, void* data);
