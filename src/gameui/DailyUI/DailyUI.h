#pragma once
// The daily window: the day's activities and dungeons on eight page tabs, with their counts,
// details and actions. Other features open it on a page or an activity, read today's dungeon
// entries from it and hand it the server's counters.

class UI;

namespace pk {
struct GS2U_MyCopyMapCDInfo;
struct GS2U_OnekeyCompleteInfo;
struct GS2U_OnekeyComplete;
}  // namespace pk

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

public:
    // One-key finish.
    // The one-key type of a daily row (1-6), 0 for a row that cannot be finished at once.
    static int oneKeyTypeOf(int dailyId);
    // Asks the server for the offer of a daily row; false (nothing sent) for other rows.
    static bool askOneKeyFinish(int dailyId);
    void InitOneKeyFinishUI();
    void OpenOneKeyFinishUI(pk::GS2U_OnekeyCompleteInfo* info);
    void ColseOneKetFinishUI();
    void OnekeyCompleteResult(pk::GS2U_OnekeyComplete* msg);
    // The result text of a finish (0 for none).
    static int oneKeyResultText(int type, int result);
    static void onBtnFinshOneKey(UI* button, void* data);
    static void OnOneKetFinishAgreeBtnUP(UI* button, void* data);
    static void OnOneKetFinishCancelBtnUP(UI* button, void* data);
};

// The daily window's buttons that other features reach.
void OnBtnJoinActivity(UI* button, void* data);
void OnBtnFlyActivity(UI* button, void* data);
// The shared strip of eight page tabs: by the tab's tag.
void clickActivityPanel(UI* tab, void* data);
