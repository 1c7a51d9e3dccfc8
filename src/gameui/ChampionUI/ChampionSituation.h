#pragma once
// The guild territory war page of the arena hub (five war maps with their owners, levels and
// awards, the selected map's detail, the war time, entering and the award), and the in-war
// side: the war state, the flag holder's countdown panel, the name colours and the flag
// collection rule.
#include <map>

#include "UI/UI/PanelLife.h"
#include "game/Contest/ContestState.h"
#include "protocol/guild.h"

class UI;

class CChampionSituation : public panelroot::Life<CChampionSituation> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSlots = 5;
    static constexpr int kFlagDataId = 200;

    virtual ~CChampionSituation() = default;
    void SetUI(UI* page);
    void init();
    void ShowSituation(bool show);
    // While the hero is inside the running territory war (the war's state, which the actors and
    // the gather action read directly).
    static bool isInTerriorWarState() { return ContestState::get().isInTerriorWarState(); }
    void update(float dt);
    void unInit();

    int getSelectMap() const { return m_selectedMap; }
    int GetMapID(int slot) const;
    void SetSituationMapInfo();
    void SetSelectMapInfo(int mapId);
    void updateGuildInfo(const pk::GS2U_MapOwnerInfoList* list);
    void OpenWarTime(int time);
    void setTerriorWarOpen(bool open);
    bool isTerriorWarOpen() const { return m_warOpen; }
    void setTerriorWarState(bool inWar);
    void enterMapResult(int code);
    void RequestAwardResult(const pk::GS2U_TerritoryWarAward* reply);
    void setAwardState();
    void updateAwardState() {}
    void updateFlagInfo(const pk::GS2U_OccupiedFlagResult* record);
    bool canCollectFlag() { return ContestState::get().canCollectFlag(); }
    bool isInited() const { return m_initialised; }
    float countdown() const { return m_countdown; }
    long long holderGuild() const { return ContestState::get().holderGuild(); }
    UI* page() const { return m_page; }
    UI* countdownPanel() const { return m_countdownPanel; }
    const std::map<int, pk::MapOwnerInfo>& owners() const { return m_owners; }

private:
    CChampionSituation() = default;
    UI* m_page = nullptr;
    UI* m_countdownPanel = nullptr;
    UI* m_rulePanel = nullptr;
    int m_slotMaps[kSlots] = {};
    bool m_warOpen = false;
    int m_selectedMap = 0;
    std::map<int, pk::MapOwnerInfo> m_owners;
    float m_countdown = 0.f;
    int m_shownMinutes = -1;  // what "time" shows: minutes, 0 for the empty text, -1 not yet
public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CChampionSituation::update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CChampionSituation::unInit, panelroot::When::Always>;
};

void OnSelectMap(UI* widget, void* data);
void OnEnterSituationMap(UI* widget, void* data);
void OnReceiveAward(UI* widget, void* data);
void OnJoinGuild(UI* widget, void* data);
void OnShowRuleUI(UI* widget, void* data);
