#pragma once
// The dungeon panels: the entry panel with its counts, the sweep choice, and the timed sweep.
// The progress bar, the clearance panel and the unsettled clearances have their own headers,
// included here for the callers that know this one.

#include <vector>

#include "UI/UI/PanelRoot.h"
#include "gameui/CopyMapUI/CopyFlop.h"
#include "gameui/CopyMapUI/CopyProgressUI.h"

class UI;
struct MapSettingData;
enum enMSG : int;

namespace pk {
struct GS2U_MyCopyMapCDInfo;
struct GS2U_MopUpTime;
}  // namespace pk

// Today's remaining entries of one dungeon, as the server last reported them.
struct HeroCopyMapCDInfo {
    int mapId = 0;
    int remaining = 0;
};

// Counts only: its build loads nothing (the widgets are looked up by name each time), and its
// release keeps the day's entry records, which outlive the in-game state.
class CopyMapUI : public panelroot::Life<CopyMapUI> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~CopyMapUI() = default;

    // The dungeon the panel and the extra-entry reply refer to.
    void setMapDataID(int mapId);
    int getMapDataID() const;
    // Opening asks for the counts; their answer fills and opens the panel. Maps 601-610 have no
    // panel: they are entered at once.
    void show(bool open, int param);
    void showMap(int mapId, int remaining);
    void load();
    // Every map change: hides this panel and the item-map panels.
    void onChangedMap();
    void OnGS2U_MyCopyMapCDInfo(const pk::GS2U_MyCopyMapCDInfo& msg);
    const HeroCopyMapCDInfo* getHeroMapCDInfo(int mapId) const;
    static int getCurrentLevelByMapId(int mapId);
    void updatePhyPower();
    void setMapDropItem(int cell, int itemId);
    void updateShowTong(int mapId);
    // The entries a "sweep all" asks for (set by showMap and by the prison-boss panel).
    int getRemainCount() { return m_sweepCount; }
    void SetRemainCount(int n) { m_sweepCount = n; }
    // The count the sweep choice panel last computed.
    virtual int getRemainCount() const { return m_remainCount; }
    virtual void setRemainCount(int n) { m_remainCount = n; }
    void onEvent(int id, void* param);
    void EnterCopyMap();
    UI* getRoot() const;
    bool isShown() const;
    // The dungeon of the latest showMap (the enter button's team check reads it).
    static int lastShownMap();

private:
    void init() { m_initialised = true; }
    void unInit();

    int m_remainCount = 0;
    int m_mapId = 0;
    int m_sweepCount = 0;
    std::vector<HeroCopyMapCDInfo> m_records;
};

// Buy-extra-entry rule for the entry panel's dungeon: the request goes out only when the row
// allows extra entries (text 637 otherwise).
void OnAddActiveBtnUP(UI* button, void* data);

// The sweep choice panel "Instance_Saodang.ui", made by its first build (asking before then
// makes nothing).
class CWipeoutUI
    : public panelroot::Life<CWipeoutUI, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void unInit();
    void wipeOutUIInit();
    void update(const MapSettingData* row);
    void setRemainWipeOutCount(int mapId);
    void selectWipeOutType(int type);
    void showWipeOutUI(bool show);
    bool isShown() const;
    int getWipeOutType() const { return m_type; }
    int getShownCount() const { return m_shown; }

private:
    CWipeoutUI() = default;

    int m_type = 0;
    int m_remaining = 0;
    int m_shown = 0;
    int m_used = 0;
    UI* m_root = nullptr;
    UI* m_mark1 = nullptr;
    UI* m_mark2 = nullptr;
};
void OnMsgBoxWipeOut(enMSG answer, void* data1, void* data2);

// The timed sweep panel "daily_sd.ui", made by its first build (asking before then makes
// nothing).
class CRaidCopyMap
    : public panelroot::Life<CRaidCopyMap, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSecondsPerSweep = 180;
    static constexpr int kMaxSweeps = 20;
    static constexpr int kGoldPerSweep = 5;
    static constexpr int kTicketItem = 4140;

    static CRaidCopyMap* Instace() { return instance(); }
    void init();
    void uninit();
    bool isInRaid() const;
    int getCopyMapID() const;
    int getInRaidingCount() const;
    int getFreeCount() const;
    void Show(bool show, int mapId);
    void update(float dt);
    void ChangeCount(bool up);
    void maxCount();
    void updateFreeCount();
    void setUsedFreeCount(int used) { m_usedFree = used; }
    void setRaidInfo(const pk::GS2U_MopUpTime* msg);
    void updatePhyPower();
    float getSecondsLeft() const { return m_secondsLeft; }
    UI* getRoot() const;
    // The instant sweep's request for `wanted` sweeps with `free` free ones: the count to send,
    // or 0 when gold must be asked for first.
    static int instantCount(int free, int wanted);

private:
    CRaidCopyMap() = default;
    static constexpr auto kReleaseStep = &CRaidCopyMap::uninit;
    int remainingEntries() const;
    void showCount(int n);
    int m_mapId = 0;
    float m_secondsLeft = 0.f;
    bool m_sweeping = false;
    int m_freeLeft = 0;
    int m_usedFree = 0;
    panelroot::ShownSecond m_shown;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CRaidCopyMap::update, panelroot::When::BuildFirst>;
};
void MsgRaidYuanBao(enMSG answer, void* data1, void* data2);
void onMsgBoxChonZhi(enMSG answer, void* data1, void* data2);
