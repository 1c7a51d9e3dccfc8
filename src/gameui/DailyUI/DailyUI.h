#pragma once
// The daily window: the day's activities and dungeons on eight page tabs, with their counts,
// details and actions. Other features open it on a page or an activity, read today's dungeon
// entries from it and hand it the server's counters.

class UI;

enum enMSG : int;

namespace pk {
struct GS2U_MyCopyMapCDInfo;
struct GS2U_applyForFastTeamResult;
struct GS2U_cancelFastTeamResult;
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

    // Dungeon entry, sweep and quick team.
public:
    static constexpr float kQuickTeamSeconds = 180.f;
    // The buttons of the dungeon pages: INFly, Button22 of Daily_Instance.ui, fubensaodang,
    // tingzhisaodang, itembuttonz1 of a dungeon row; the add-entries action.
    static void onEnterCopyMap(UI* button, void* data);
    static void MsgEnterMap(enMSG answer, void* data1, void* map);
    static void onBtnClick_Wipeout(UI* button, void* data);
    static void onSaoDang(UI* button, void* data);
    static void onStopSaoDang(UI* button, void* data);
    static void onRaidUp(UI* button, void* data);
    static void MsgRaidUp(enMSG answer, void* data1, void* data2);
    static void onBtnClick_AddInstance(UI* button, void* data);
    // The quick team of the team-dungeon page: Team, Cancel and the keep-waiting box.
    static void onQuickJoinTeam(UI* button, void* data);
    static void onCancelJoinTeam(UI* button, void* data);
    static void MsgBoxContinueTeam(enMSG answer, void* data1, void* map);
    // The speed-up box's price for `wanted` sweeps with `free` free ones; 0: no box.
    static int raidUpPrice(int free, int wanted);
    bool getIsInQuickTeam() const { return m_isInQuickTeam; }
    void setIsInQuickTeam(bool flag);
    void setQuickTeamMap(int mapId) { m_quickTeamMap = mapId; }
    int quickTeamMapId() const { return m_quickTeamMap; }
    float quickTeamCountdown() const { return m_quickTeamCountdown; }
    void quickTeamResult(const pk::GS2U_applyForFastTeamResult* msg);
    void cancelQuickTeamResult(const pk::GS2U_cancelFastTeamResult* msg);
    // The countdown step: the first step of check_notify each frame.
    void updateQuickTeam(float dt);
    // The window's uninit forgets the application.
    void resetQuickTeam();

private:
    int m_quickTeamMap = 0;
    bool m_isInQuickTeam = false;
    float m_quickTeamCountdown = 0.f;
    bool m_quickTeamPrompted = false;
};

// The daily window's buttons that other features reach.
void OnBtnJoinActivity(UI* button, void* data);
void OnBtnFlyActivity(UI* button, void* data);
// The shared strip of eight page tabs: by the tab's tag.
void clickActivityPanel(UI* tab, void* data);
