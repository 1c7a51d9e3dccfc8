#pragma once
// The cross-server guild war: the window (rules, war teams, today's agenda, rewards, and the
// last champion the server announced), and the map panels shown on the guild-war map (score,
// end screen, kill ranking, resource flags).
//
// Roots are used only while the UI manager still holds them, and every list row is rebuilt
// from the records the panel keeps.

#include <map>
#include <vector>

#include "UI/UI/PanelRoot.h"
#include "protocol/player.h"

class UI;

class CGuildTeamItem {
public:
    explicit CGuildTeamItem(UI* list);
    void setData(std::vector<pk::guildCrossRecord>& records);
    UI* getWidget() const { return m_widget; }
    int getTeam() const { return m_team; }

private:
    void init(UI* list);
    UI* m_widget = nullptr;
    int m_team = 0;
};

class CGuildAgendaItem {
public:
    explicit CGuildAgendaItem(UI* list);
    void setData(int index, pk::guildCrossMatchInfo* match);
    UI* getWidget() const { return m_widget; }
    int getIndex() const { return m_index; }

private:
    void init(UI* list);
    UI* m_widget = nullptr;
    int m_index = 0;
};

class CGuildAwardItem {
public:
    explicit CGuildAwardItem(UI* list);
    void setData(int id);
    UI* getWidget() const { return m_widget; }

private:
    void init(UI* list);
    UI* m_widget = nullptr;
};

class CCrossGuildUI : public panelroot::Life<CCrossGuildUI, panelroot::Rebuild::WhenRootGone> {
public:
    static constexpr int kPages = 4;
    static constexpr int kChampionNpc = 335;

    // Frees the rows it built; the panel store destroys it at exit.
    virtual ~CCrossGuildUI();
    void show(bool show);
    void selectPage(int page);
    void unInit();

    void updatePage();
    void updateRulePage() {}
    void updateTeamPage();
    void updateAgendaPage();
    void updateAwardPage();
    void updateTodayMatchInfo(pk::GS2U_sendTodayMatch* msg);
    void updateTeamInfo(pk::GS2U_CrossGuildTeam* msg);
    void updateGuildChampion(pk::GS2U_CrossGuildChampion* msg);
    const pk::GS2U_CrossGuildChampion& getGuildChampion() const { return m_champion; }
    // The NPC name of the war's NPC while a champion is known: server name, then guild name.
    std::string championLabel() const;

    int getCurPage() const { return m_page; }
    UI* getRoot();
    UI* getPage(int page);
    const std::vector<CGuildTeamItem*>& getTeamItems() const { return m_teamItems; }
    const std::vector<CGuildAgendaItem*>& getAgendaItems() const { return m_agendaItems; }
    const std::vector<CGuildAwardItem*>& getAwardItems() const { return m_awardItems; }
    const std::map<int, std::vector<pk::guildCrossRecord>>& getTeams() const { return m_teams; }

private:
    CCrossGuildUI() = default;
    friend struct panelroot::LifeAccess;
    void init();
    void clearRows();

    UI* m_root = nullptr;
    UI* m_pages[kPages] = {};
    int m_page = 0;
    UI* m_teamList = nullptr;
    std::vector<CGuildTeamItem*> m_teamItems;
    std::map<int, std::vector<pk::guildCrossRecord>> m_teams;
    UI* m_agendaList = nullptr;
    std::vector<CGuildAgendaItem*> m_agendaItems;
    pk::GS2U_sendTodayMatch m_matches;
    UI* m_awardList = nullptr;
    std::vector<CGuildAwardItem*> m_awardItems;
    pk::GS2U_CrossGuildChampion m_champion;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CCrossGuildUI::unInit>;
};

// One shape for the four map panels: a root whose visibility follows show().
class CCrossGuildScore : public panelroot::MapPanel<CCrossGuildScore> {
public:
    void update(float dt);
    void unInit();
    void updateScore(pk::GS2U_CrossGuildWarInfo* msg);
    float getTimeLeft() const { return m_timeLeft; }
    UI* getRoot();

private:
    friend struct panelroot::LifeAccess;
    void init();
    float m_timeLeft = 0.f;
    panelroot::ShownSecond m_shown;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CCrossGuildScore::update>;
    using LeaveStep = panelroot::Step<&CCrossGuildScore::unInit>;
};

class CCrossGuildEnd : public panelroot::MapPanel<CCrossGuildEnd> {
public:
    void unInit();
    void updateGuildEndInfo(pk::GS2U_CrossGuildEndInfo* msg);
    UI* getRoot();

private:
    friend struct panelroot::LifeAccess;
    void init();

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CCrossGuildEnd::unInit>;
};

class CGuildKillItem {
public:
    explicit CGuildKillItem(UI* list);
    void setData(int index, pk::kungFuMasterKillInfo* record);
    UI* getWidget() const { return m_widget; }

private:
    void init(UI* list);
    UI* m_widget = nullptr;
};

class CCrossGuildKill : public panelroot::MapPanel<CCrossGuildKill> {
public:
    // The rows are the panel's own, also when it goes among the exit handlers unreleased.
    ~CCrossGuildKill() { clearRows(); }
    void unInit();
    void updateKillInfo(pk::GS2U_CrossGuildKillInfo* msg);
    const std::vector<CGuildKillItem*>& getItems() const { return m_items; }
    UI* getRoot();

private:
    friend struct panelroot::LifeAccess;
    void init();
    void clearRows();
    UI* m_list = nullptr;
    std::vector<CGuildKillItem*> m_items;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CCrossGuildKill::unInit>;
};

class CCrossGuildResourse : public panelroot::MapPanel<CCrossGuildResourse> {
public:
    static constexpr int kFirstObject = 701;
    static constexpr int kObjects = 7;

    // Whether the hero may take the resource flag of that map object (the holders are the
    // resource points' state, BaseModule/Navigation/GatherState.h).
    bool canCollect(int objectId) const;
    void unInit();
    void updateResourseInfo(pk::GS2U_GuildFlagInfo* msg);
    UI* getRoot();

private:
    friend struct panelroot::LifeAccess;
    void init();

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CCrossGuildResourse::unInit>;
};

void onCloseRank(UI* widget, void* data);
void onCrossGuildPage(UI* widget, void* data);
void onCrossGuildApply(UI* widget, void* data);
void onCrossGuildEnter(UI* widget, void* data);
void onCrossGuildAward(UI* widget, void* data);
void onResourse(UI* widget, void* data);
void onKillRank(UI* widget, void* data);
void onCloseGuildResourse(UI* widget, void* data);
void onCloseGuildKill(UI* widget, void* data);
void onCloseGuildEnd(UI* widget, void* data);
