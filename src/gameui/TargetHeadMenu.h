#pragma once
// The ring of quick actions on another player ("HeadMenu.ui"), opened from the target frame's
// portrait: inspect, friend, team, trade, private chat, coolie capture, consignment orders and
// flowers. The buttons fly out from the menu's origin and back; while it is open it takes every
// touch, and a touch outside its buttons closes it.

#include <string>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"

class UI;

struct TargetMenuData {
    static constexpr float kSpeed = 500.f;
    enum State : signed char { None = -1, Closed = 0, Opening = 1, Open = 2, Closing = 3 };

    UI* button = nullptr;
    eng::Point closedPos;
    eng::Point openPos;
    eng::Point dir;
    float distance2 = 0.f;
    float speed = 0.f;
    signed char state = None;
    float delay = 0.f;

    void update(float dt, float elapsed, bool open);
    void changeState(signed char s);
};

// Built again once the UI manager holds another root under its file.
class CTargetHeadMenu : public panelroot::Life<CTargetHeadMenu, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kFile = "HeadMenu.ui";
    static constexpr int kButtons = 8;
    static constexpr int kHiddenButton = 6;  // the consignment orders never show

    bool init();
    void unInit();
    bool isInit() const { return m_initialised; }
    bool isOpen() const { return m_bOpen; }
    void setPlayerIDAndName(long long id, const std::string& name);
    long long getPlayerID() const { return m_playerId; }
    void show(bool open, bool instant);
    void update(float dt);
    void onIconClick(int index);
    UI* getRoot() const { return m_pRoot; }
    const TargetMenuData& button(int i) const { return m_buttons[i]; }

private:
    CTargetHeadMenu() = default;
    bool rootGone() const;
    void capture();

    UI* m_pRoot = nullptr;
    bool m_bOpen = false;
    float m_fElapsed = 0.f;
    long long m_playerId = 0;
    std::string m_name;
    TargetMenuData m_buttons[kButtons];
};

void onHeadMenuIconUP(UI* ui, void* data);
void onHeadMenuClose(UI* ui, void* data);
bool HeadMenuUpdate(UI* ui, float dt);
