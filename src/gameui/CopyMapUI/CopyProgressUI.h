#pragma once
// The in-dungeon overlays: the progress bar with the quit button, and the special dungeon's
// progress banner. Each is made by its first build: asking before then makes nothing.

#include "UI/UI/PanelLife.h"

class UI;

namespace pk {
struct GS2U_UiCopyMapInfo;
}

// "CopyMapActive.ui": the party's progress through the dungeon, as a percentage from the server.
class CCopyProgressUI
    : public panelroot::Life<CCopyProgressUI, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~CCopyProgressUI() = default;
    void init();
    void unInit();
    // `guild` picks the guild map's quit button.
    void Show(bool visible, bool guild);
    // The bar covers 1 - fraction of its width from its left edge.
    void updateProgress(float fraction);
    // The bar's visibility for a newly loaded map of `mapType`.
    void onMapLoaded(int mapId, int mapType);
    UI* getRoot() const;

private:
    CCopyProgressUI() = default;
};

// "FB_Massage1.ui": a value and its goal for special dungeons; the boss music at the goal.
class CSpecialCopyMap
    : public panelroot::Life<CSpecialCopyMap, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static CSpecialCopyMap* Instace() { return instance(); }
    void init();
    void uninit();
    void onChangedMap();
    void updateMapProgress(const pk::GS2U_UiCopyMapInfo* msg);

private:
    CSpecialCopyMap() = default;
    static constexpr auto kReleaseStep = &CSpecialCopyMap::uninit;

public:
    // Its step in the world's life (WorldLife.cpp runs it in the world's order).
    using MapLoadedStep = panelroot::Step<&CSpecialCopyMap::onChangedMap, panelroot::When::BuildFirst>;
};
