#pragma once
// The daily window: the day's activities and dungeons on eight page tabs, with their counts,
// details and actions. Other features open it on a page or an activity, read today's dungeon
// entries from it and hand it the server's counters.

#include <cstdint>
#include <string>
#include <vector>

enum enMSG : int;

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"
#include "protocol/team_fwd.h"

class UI;
class CHero;
class CListItem;
struct DailyData;
struct MapSettingData;

// One dungeon between the filter and the list builder.
struct DisplayListStruct {
    int mapId = 0;
    int level = 0;  // "PlayerEnter_MinLevel"
    // True when the other entry's level is smaller: an ascending sort puts the highest first.
    bool operator<(const DisplayListStruct& other) const { return other.level < level; }
};

// The difficulty bonus of a dungeon name (texts 1739, 1740, 1741: 0.01, 0.02, 0.03).
float getWeightsByDifficulty(const std::string& name);
// True when `a` comes before `b` in the dungeon filter's weight order.
bool mapListSort(const MapSettingData* a, const MapSettingData* b);
// True, with the reason shown, when `hero`'s level or faction may not enter `map`.
bool dungeonEntryRefused(const MapSettingData& map, CHero* hero);
// Where a daily row leads: its NPC's (type 1, with the NPC's id) or pile's (type 2) map point,
// or the mine map's entry (type 4); map 0 when it leads nowhere.
struct DailyDestination {
    int mapId = 0;
    int x = 0;
    int y = 0;
    int npcId = 0;
};
DailyDestination dailyDestination(const DailyData& row);
// The hang-up map of a level band (30-50, 51-70, 71-90, 91-120); 0 outside the bands.
int hangUpMapOfLevel(int level);

// The image packs the daily rows loaded, unloaded together.
extern std::vector<std::string> m_wen_vector;
// Seconds since the last join notice was raised.
extern float gDailyNoticeElapsed;

// Made on its first use and built by the first ask (instance()) once it has a layout to reuse or
// a hero to build its rows for; existing() is the window once built, else null.
class CDailyUI
    : public panelroot::Life<CDailyUI, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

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

    virtual ~CDailyUI();

    virtual int getSelectedActivity() const { return m_selectedActivity; }
    virtual void setSelectedActivity(int id) { m_selectedActivity = id; }
    virtual int getSelectedCopyMap() const;
    virtual void setSelectedCopyMap(int mapId);
    virtual int getSelectedBattle() const { return m_selectedBattle; }
    virtual void setSelectedBattle(int id) { m_selectedBattle = id; }
    virtual int getCurPanel() const;
    virtual void setCurPanel(int panel) { m_curPanel = panel; }
    virtual bool getIsShowInfo() const { return m_isShowInfo; }
    virtual void setIsShowInfo(bool on) { m_isShowInfo = on; }
    virtual bool getIsOpenNormal() const { return m_isOpenNormal; }
    virtual void setIsOpenNormal(bool on) { m_isOpenNormal = on; }
    // The dungeon of the current quick-team invitation.
    virtual int getQuickTeamMap() const;
    virtual void setQuickTeamMap(int mapId) { m_quickTeamMap = mapId; }
    bool getIsInQuickTeam() const { return m_isInQuickTeam; }

    // ---- window, pages and lists ----
    void load();
    // The release (the in-game teardown, releaseIfBuilt): the rows and the period's state go and
    // the window counts as not built until the next ask builds it.
    void uninit();
    // show(true, page, true) opens on page 1-8; show(false, -1, true) closes.
    void show(bool open, int page, bool flag);
    // Whether the window is visible; builds it hidden when absent.
    bool isShow();
    bool isShow() const;
    void showUp(UI* widget);
    void updateUI(int panel);
    void updateDailyList(int panel);
    void updateCopyMapList();
    void updateBattaleList();
    void updateDisp();
    void openSelectActivity(int page, int id);
    // The activities of a page in display order (pages 1-4).
    void dailyListFilter(int panel, std::vector<int>& ids, bool sort);
    // The dungeons of page 5 or 6 in weight order.
    void copyMapListFilter(int panel, std::vector<DisplayListStruct>& out);
    void setSelect(UI* hitArea);
    void onSelectItem(UI* cell);
    void convertActiveToExp();
    void UpdatePhyPower();
    void releaseDailyAct();
    void releaseDailyAllAct();
    void releaseDailyCopy();
    void releaseDailyBattle();

    // ---- counts ----
    // The last dungeon counts message and today's remaining entries of a dungeon (0 without a
    // record).
    void setCopyMapCDInfo(const pk::GS2U_MyCopyMapCDInfo& msg);
    int getCopyMapEnterCount(int mapId) const;
    const pk::GS2U_ActiveCount& activeCount() const { return m_activeCount; }
    void updateAcitve(const pk::GS2U_ActiveCount* msg);
    // Done count and limit (maxtimes plus the VIP extra); outputs untouched without a counter.
    void getTimes(const DailyData* row, int* done, int* limit) const;
    bool isFinish(const DailyData* row) const;
    // The VIP extra of a row's count limit at the hero's VIP level.
    static int vipExtra(const DailyData* row);

    // ---- details and actions ----
    void updateDetailUI(int dailyId);
    void updateCopyMapDetailUI(int mapId);
    void updateBattleDetailUI(int dailyId);
    void setBonusItem(int slot, int itemId);
    void setSelectCopMapUIByMapID(int mapId);
    void updateDailyStar(int dailyId);
    void showPhyPower(bool show, int mapId);
    void ShowShouTong(bool show);
    void UpdateShouTong(int mapId);
    // The running sweep's remaining time on the dungeon page (0 when none runs).
    void updateRaidTime(int mapId, float seconds);
    CListItem* selectedItem() const { return m_selectedItem; }

    // ---- join notices ----
    // The join-notice scan and the counter request; once a frame from the in-game state.
    void check_notify(float dt);
    void resetDailyNotifyInfo();
    void openJoinDailyConfirm();
    void openJoinDailyConfirm(int dailyId);
    int64_t lastNotifyTime() const { return m_lastNotifyTime; }
    const DailyData* notifyDaily() const { return m_notifyDaily; }

    UI* root() const;
    const std::vector<CListItem*>& allActItems() const { return m_allActItems; }
    const std::vector<CListItem*>& copyItems() const { return m_copyItems; }

protected:
    CDailyUI();
    // The build of an ask: a window released before loads again once there is a hero.
    void init();
    static constexpr auto kReleaseStep = &CDailyUI::uninit;

    void layoutRow(CListItem* item, UI* list, int n) const;
    void scrollTo(UI* list, const CListItem* item) const;
    void refreshRows(std::vector<CListItem*>& rows, int& selected, bool firstFallback, int kind);
    void releaseRows(std::vector<CListItem*>& rows, bool unloadImages);
    void fillInfo(UI* info, const std::string& text);

    int m_selectedActivity = 0;
    int m_selectedCopyMap = 0;
    int m_selectedBattle = 0;
    int m_curPanel = 0;
    bool m_isShowInfo = false;
    bool m_isOpenNormal = true;
    int m_quickTeamMap = 0;
    pk::GS2U_MyCopyMapCDInfo m_copyMapCDInfo;
    CListItem* m_selectedItem = nullptr;
    UI* m_copyMapPanel = nullptr;
    pk::GS2U_ActiveCount m_activeCount;
    bool m_isLoaded = true;
    UI* m_detailPanel = nullptr;
    std::vector<CListItem*> m_actItems;
    std::vector<CListItem*> m_copyItems;
    std::vector<CListItem*> m_battleItems;
    std::vector<CListItem*> m_allActItems;
    bool m_actListBuilt = false;
    bool m_battleListBuilt = false;
    float m_notifyCheckTimer = 0.f;
    float m_notifyCheckInterval = 15.f;
    float m_activeCountTimer = 0.f;
    // Second of the server day of the last join notice; only a notice moves it.
    int64_t m_lastNotifyTime = 0;
    DailyData* m_notifyDaily = nullptr;
    bool m_isInQuickTeam = false;
    float m_quickTeamCountdown = 0.f;
    bool m_quickTeamPrompted = false;
    UI* m_oneKeyFinishUI = nullptr;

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
    void setIsInQuickTeam(bool flag);
    int quickTeamMapId() const { return m_quickTeamMap; }
    float quickTeamCountdown() const { return m_quickTeamCountdown; }
    void quickTeamResult(const pk::GS2U_applyForFastTeamResult* msg);
    void cancelQuickTeamResult(const pk::GS2U_cancelFastTeamResult* msg);
    // The countdown step: the first step of check_notify each frame.
    void updateQuickTeam(float dt);
    // The window's uninit forgets the application.
    void resetQuickTeam();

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

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CDailyUI::check_notify, panelroot::When::BuildFirst>;
};

// The daily window's buttons that other features reach.
void OnBtnDailyClose(UI* button, void* data);
void OnBtnJoinActivity(UI* button, void* data);
void OnBtnFlyActivity(UI* button, void* data);
void onBtnOpenUI(UI* button, void* data);
void selectedActivity(UI* hitArea, void* data);
void selectedCopyMapActivity(UI* hitArea, void* data);
void clickActivityBonus(UI* slot, void* data);
void onActiveConvertExp(UI* button, void* data);
// The shared strip of eight page tabs: by the tab's tag.
void clickActivityPanel(UI* tab, void* data);
