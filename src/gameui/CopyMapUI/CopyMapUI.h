#pragma once
// The dungeon panels: the entry panel with its counts, the sweep choice, and the timed sweep.

class UI;
struct MapSettingData;

namespace pk {
struct GS2U_MyCopyMapCDInfo;
}

class CopyMapUI {
public:
    static CopyMapUI* instance();
    static CopyMapUI* existing();
    static void releaseIfBuilt();
    // The dungeon the panel and the extra-entry reply refer to.
    void setMapDataID(int mapId);
    int getMapDataID() const;
    void show(bool open, int param);
    // Every map change: hides this panel and the item-map panels.
    void onChangedMap();
    void OnGS2U_MyCopyMapCDInfo(const pk::GS2U_MyCopyMapCDInfo& msg);
};

// The sweep choice panel "Instance_Saodang.ui".
class CWipeoutUI {
public:
    static CWipeoutUI* instance();
    static CWipeoutUI* existing();
    static void releaseIfBuilt();
    void init();
    void wipeOutUIInit();
    void update(const MapSettingData* row);
    void showWipeOutUI(bool show);
    bool isShown() const;
};

// The timed sweep panel.
class CRaidCopyMap {
public:
    static CRaidCopyMap* Instace();
    static CRaidCopyMap* existing();
    static void releaseIfBuilt();
    bool isInRaid() const;
    int getCopyMapID() const;
    int getInRaidingCount() const;
    int getFreeCount() const;
    void Show(bool show, int mapId);
    void update(float dt);
};
