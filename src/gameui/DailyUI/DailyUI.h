#pragma once
// The daily window: the day's activities and dungeons on eight page tabs, with their counts,
// details and actions. Other features open it on a page or an activity, read today's dungeon
// entries from it and hand it the server's counters.

class UI;

namespace pk {
struct GS2U_MyCopyMapCDInfo;
}

class CDailyUI {
public:
    // The tags of the page tabs shared by the daily window, the liveness window, the challenge
    // hub and the item-map dungeon list.
    enum Panel {
        PANEL_LIVENESS = 1,
        PANEL_EXP = 2,
        PANEL_ZOR = 3,
        PANEL_MONEY = 4,
        PANEL_SOLO_DUNGEON = 5,
        PANEL_TEAM_DUNGEON = 6,
        PANEL_BATTLE = 7,
        PANEL_ITEM_MAP = 8,
    };

    // Builds the window object while it is not built.
    static CDailyUI* instance();
    // The window when built, else null (per-frame and teardown callers that must not build it).
    static CDailyUI* existing();
    // The in-game teardown.
    static void releaseIfBuilt();
    virtual ~CDailyUI() = default;

    // show(true, page, true) opens on page 1-8; show(false, -1, true) closes.
    void show(bool open, int page, bool flag);
    bool isShow() const;
    virtual int getCurPanel() const;
    virtual int getSelectedCopyMap() const;
    virtual void setSelectedCopyMap(int mapId);
    // The dungeon of the current quick-team invitation.
    virtual int getQuickTeamMap() const;

    // The last dungeon counts message and today's remaining entries of a dungeon (0 without a
    // record).
    void setCopyMapCDInfo(const pk::GS2U_MyCopyMapCDInfo& msg);
    int getCopyMapEnterCount(int mapId) const;
    void updateCopyMapList();
    void updateCopyMapDetailUI(int mapId);
    void openSelectActivity(int page, int id);
    // The running sweep's remaining time on the dungeon page (0 when none runs).
    void updateRaidTime(int mapId, float seconds);
    // The join-notice scan and the counter request; once a frame from the in-game state.
    void check_notify(float dt);

protected:
    CDailyUI() = default;
};

// The daily window's buttons that other features reach.
void OnBtnJoinActivity(UI* button, void* data);
void OnBtnFlyActivity(UI* button, void* data);
// The shared strip of eight page tabs: by the tab's tag.
void clickActivityPanel(UI* tab, void* data);
