#pragma once
// The guard dungeon's panel: the entry window "GuardMain.ui" (description, entries left, the
// level band and the reward items of the solo or team guard, read from the guard tables) and
// the in-map wave banner "Guard_Tips.ui".

#include "UI/UI/PanelLife.h"

class UI;

// Made by its first build: asking before then (a map change, the teardown) makes nothing.
class shouHuUI
    : public panelroot::Life<shouHuUI, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kWindowLayout = "GuardMain.ui";
    static constexpr const char* kBannerLayout = "Guard_Tips.ui";

    static shouHuUI* Instance() { return instance(); }

    void init();
    void unInit();
    // Row 1 of the guard tables: the solo and team rewards and the guard NPC.
    void loadCfg();

    void setShouHuType(int kind) { m_kind = kind; }
    int getShouHuType() const { return m_kind; }
    void setCurrentSoHuMapId(int mapId) { m_mapId = mapId; }
    int getCurrentSoHuMapId() const { return m_mapId; }
    // The entry window's description for the current kind (alone or team).
    void setDisplayText();

    // True asks for the entry window (it shows once filled); false closes it.
    void showGuardWindow(bool show);
    void showGuardWindowInfo(int count, int level);
    bool isShowGuardWindow() const { return m_windowRequested; }
    // The wave banner, shown only inside a guard map.
    void updateGuardTipText(int wave, int nextSeconds, int count, int spentSeconds);
    void hideGuardTipUI();

    // The five reward icons "Image1".."Image5", each holding its item id as its parameter.
    void setMapItem(int index, int itemId);
    void clearImage();

    static int getMapIdBylevel(int level, int function);
    static int getDiffcultyByLevel(int level);
    static int getMapIdByTaskId(int taskId);
    static int getDiffcultyByTaskId(int taskId);
    static bool isGuardMap(int mapId);

    int soloItem(int i) const { return i >= 0 && i < 2 ? m_solo[i] : 0; }
    int teamItem(int i) const { return i >= 0 && i < 5 ? m_team[i] : 0; }
    int npcId() const { return m_npcId; }

    UI* getWindow() const { return m_window; }
    UI* getBanner() const { return m_banner; }
    int entriesLeft() const { return m_entries; }
    int levelBand() const { return m_band; }

private:
    shouHuUI() = default;
    bool m_windowRequested = false;
    int m_kind = 0;
    int m_mapId = 109;
    int m_entries = 0;
    int m_band = 0;
    int m_solo[2] = {0, 0};           // "exp", "rongyu"
    int m_team[5] = {0, 0, 0, 0, 0};  // "exp", "item1".."item4"
    int m_npcId = 0;
    UI* m_window = nullptr;
    UI* m_banner = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&shouHuUI::unInit>;
};

void onCanelWindow(UI* button, void* data);
void onCloseWindow(UI* button, void* data);
void onEnterWindow(UI* button, void* data);
// A reward icon (its item id as its 64-bit parameter) opens its item's tooltip; a second tap on the same icon
// closes it.
void onClickItemWindow(UI* icon, void* data);
