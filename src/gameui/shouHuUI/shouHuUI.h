#pragma once
// The guard dungeon's panel: the entry window "GuardMain.ui" (entries left and the level band
// the server's entry answer gives) and the in-map wave banner "Guard_Tips.ui". For now it keeps
// and shows what the guard messages hand it; the dungeon's own tables, reward icons and the
// dungeon panel's map query come with the guard dungeon itself.

class UI;

class shouHuUI {
public:
    static constexpr const char* kWindowLayout = "GuardMain.ui";
    static constexpr const char* kBannerLayout = "Guard_Tips.ui";

    // Builds the panel while it is not built.
    static shouHuUI* Instance();
    // The panel when it is built, else null (map change, teardown).
    static shouHuUI* existing();

    void init();
    void unInit();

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

    static int getMapIdBylevel(int level, int function);
    static int getDiffcultyByLevel(int level);
    static bool isGuardMap(int mapId);

    UI* getWindow() const { return m_window; }
    UI* getBanner() const { return m_banner; }
    int entriesLeft() const { return m_entries; }
    int levelBand() const { return m_band; }

private:
    shouHuUI() = default;
    bool m_initialised = false;
    bool m_windowRequested = false;
    int m_kind = 0;
    int m_mapId = 109;
    int m_entries = 0;
    int m_band = 0;
    UI* m_window = nullptr;
    UI* m_banner = nullptr;
};

void onCanelWindow(UI* button, void* data);
void onCloseWindow(UI* button, void* data);
void onEnterWindow(UI* button, void* data);
