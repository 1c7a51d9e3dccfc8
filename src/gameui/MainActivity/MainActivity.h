#pragma once
// The activity hub "Main_hd.ui": shortcut buttons to the player's running events and gifts
// (open-server events, seven-day event, per-recharge gifts, VIP, month card, gift code).

#include <array>

#include "UI/UI/PanelLife.h"

class UI;

enum mainActivityType {
    MAIN_ACTIVITY_OPEN_SERVER = 0,
    MAIN_ACTIVITY_SEVEN_DAYS = 1,
    MAIN_ACTIVITY_VIP = 2,
    MAIN_ACTIVITY_REBATE = 3,
    MAIN_ACTIVITY_GIFT_CODE = 4,
    MAIN_ACTIVITY_NONE = 6,
};

struct activityNode {
    UI* button = nullptr;
    mainActivityType type = MAIN_ACTIVITY_NONE;
};

// Built again once the UI manager has dropped its root (the in-game state's layouts go with it).
class mainActivity : public panelroot::Life<mainActivity, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void unInit() { m_initialised = false; }
    void update(float) {}
    // Opening or closing also asks for the seven-day event's data.
    void show(bool open);
    bool isShown() const;
    void setQTJShow(bool show);
    UI* root() const;
    const std::array<activityNode, 6>& nodes() const { return m_nodes; }

private:
    mainActivity() = default;
    bool rootGone() const { return !root(); }

    std::array<activityNode, 6> m_nodes{};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&mainActivity::update, panelroot::When::BuildFirst>;
};

void onClickKFHD(UI*, void*);
void onClickQT(UI*, void*);
void onClickFanLi(UI*, void*);
void onClickVip(UI*, void* panel);
void onClickYueKa(UI*, void*);
void onClickJHM(UI*, void*);
void onClickClose(UI*, void*);
