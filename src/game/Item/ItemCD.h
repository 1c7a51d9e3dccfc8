#pragma once
// The item cool-down timers by cool-down group (column cdTypeID of the item table), as the
// game server reports them, counted down every frame.
#include <cstdint>
#include <map>

#include "UI/UI/PanelLife.h"

namespace pk {
struct GS2U_PlayerItemCDInit;
struct GS2U_PlayerItemCDUpdate;
}  // namespace pk

struct ItemCDData {
    int8_t type = 0;
    float remain = 0.f;  // seconds left
    float total = 0.f;   // the full length, for the cover's percentage
};

class CItemCD {
public:
    static CItemCD* instance();
    // Null when the group has no timer.
    ItemCDData* getItemCDData(int group);
    // Seconds left in that group, 0 when it is not cooling down.
    float remainOf(int group);
    void onPlayerItemCDInit(const pk::GS2U_PlayerItemCDInit* msg);
    void onPlayerItemCDUpdate(const pk::GS2U_PlayerItemCDUpdate* msg);
    // Counts every timer down and drops every finished one.
    void updateCD(float dt);
    void unInit();

private:
    CItemCD() = default;
    std::map<int8_t, ItemCDData> m_timers;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CItemCD::updateCD, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CItemCD::unInit, panelroot::When::Always>;
};
