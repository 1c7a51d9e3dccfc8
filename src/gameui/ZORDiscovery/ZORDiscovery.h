#pragma once
// Treasure hunts: the hunt page of the companion window, choosing a team for a hunt and the
// results. The server runs the hunts; the client shows its records and sends the requests.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;
class UIScrollView;

// The hunt clock: the server's calendar time in seconds plus eight hours, the clock the hunt
// records are written on.
namespace zorhunt {
long long huntNow();
// Replaces the server clock (seconds) the hunt clock is read from; empty restores it.
void setServerClock(std::function<long long()> clock);
// Text 3214 with the hours and minutes of a duration in seconds.
std::string duration(long long seconds);
enum class SlotState { Idle, Exploring, Finished };
// The state of a hunt slot from its record (null: no hunt) at the given hunt-clock time.
SlotState slotState(const pk::GS2U_TreasureInfoList* record, long long now);
}  // namespace zorhunt

class CZORDiscovery : public panelroot::Life<CZORDiscovery> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSlots = 8;
    static CZORDiscovery* Instace() { return instance(); }
    virtual ~CZORDiscovery() = default;
    virtual int getSelectDiscoveryID() const { return m_selected; }
    virtual void setSelectDiscoveryID(int slot) { m_selected = slot; }
    void init();
    void unInit();
    void update();
    void selectMap(int slot);
    void updateMap(int slot);
    bool isLoaded() const { return m_initialised; }
    UI* getPage() const { return m_page; }

private:
    int m_selected = 1;
    UI* m_page = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CZORDiscovery::unInit, panelroot::When::Always>;
};

class CChooseZORTeam : public panelroot::Life<CChooseZORTeam> {
    friend struct panelroot::LifeAccess;

public:
    static CChooseZORTeam* Instace() { return instance(); }
    virtual ~CChooseZORTeam() = default;
    virtual int getDiscoveryID() const { return m_discovery; }
    virtual void setDiscoveryID(int id) { m_discovery = id; }
    virtual int getDiscoveryCount() const { return m_count; }
    virtual void setDiscoveryCount(int count) { m_count = count; }
    virtual int getSelectTeamID() const { return m_team; }
    virtual void setSelectTeamID(int index) { m_team = index; }
    // One step of the count bound to "Add" and "Reduce", kept within 1 to 5.
    void setDiscoveryCount(bool add);
    void init();
    void unInit();
    void show(bool visible, int discoveryId);
    void updateTeamInfo();
    void selectTeam(int index);
    bool isLoaded() const { return m_initialised; }
    UI* getRoot() const { return m_root; }

private:
    int m_discovery = 0;
    int m_count = 1;
    int m_team = 0;
    UI* m_root = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CChooseZORTeam::unInit, panelroot::When::Always>;
};

// One fight of a hunt in the result list.
class CFightResultItem {
public:
    CFightResultItem();
    void init();
    void setData(int index, const pk::GS2U_TreasureInfo* entry);
    UI* getUI() const { return m_ui; }

private:
    UI* m_ui = nullptr;
};

// The summary row of a hunt: total experience, merged rewards, duration.
class CDiscoveryResultItem {
public:
    CDiscoveryResultItem();
    void init();
    void setData(int fightRows, const pk::GS2U_TreasureInfoList* record);
    UI* getUI() const { return m_ui; }

private:
    UI* m_ui = nullptr;
};

class CDiscoveryResult : public panelroot::Life<CDiscoveryResult> {
    friend struct panelroot::LifeAccess;

public:
    static CDiscoveryResult* Instace() { return instance(); }
    virtual ~CDiscoveryResult();
    virtual int getMapID() const { return m_mapId; }
    virtual void setMapID(int mapId) { m_mapId = mapId; }
    void init();
    void unInit();
    void show(bool visible, int mapId);
    void updateDiscoveryResult(pk::GS2U_TreasureInfoList* msg);
    void setDiscoveryResult(pk::GS2U_teamTreasureList* msg);
    const pk::GS2U_TreasureInfoList* getMapDiscoveryResult(int mapId) const;
    void loadDiscoveryResult();
    bool isLoaded() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    const std::vector<CFightResultItem*>& fightRows() const { return m_rows; }
    const CDiscoveryResultItem* summaryRow() const { return m_summary; }

    // Rewards of all entries merged by item id (ascending), counts added.
    static std::vector<std::pair<int, int>> mergedRewards(const pk::GS2U_TreasureInfoList& record);

private:
    void clearRows();

    int m_mapId = 0;
    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;
    std::map<int, pk::GS2U_TreasureInfoList> m_results;
    std::vector<CFightResultItem*> m_rows;
    CDiscoveryResultItem* m_summary = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CDiscoveryResult::unInit, panelroot::When::Always>;
};
