#pragma once
// Up to three companion teams and their power: the team window ("ZOR_Tb_team1.ui") with its
// member slots, completed combinations and an edit mode with the hero's companions.

#include <map>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
class UIScrollView;

struct PetTeamItem {
    int team = 0;  // number 1 to 3 from the roster, index 0 to 2 once stored
    std::vector<int> members;
};

struct petTeamData {
    int index = 0;
    std::vector<int> members;
    int power = 0;
    std::vector<int> combinations;
};

// One completed combination of the chosen team.
class CZORCombItem {
public:
    CZORCombItem();
    void init();
    void setData(int index, int combinationId);
    UI* getUI() const { return m_ui; }
    int getID() const { return m_id; }

private:
    UI* m_ui = nullptr;
    int m_id = 0;
};

// One companion of the hero in the edit grid.
class CPetIconItem {
public:
    CPetIconItem();
    void init();
    void setData(int index, int dataId);
    void setIsSelect(bool selected);
    void setInTeam(bool inTeam);
    UI* getUI() const { return m_ui; }
    int getID() const { return m_id; }

private:
    UI* m_ui = nullptr;
    int m_id = 0;
};

class CZORTeam : public panelroot::Life<CZORTeam> {
    friend struct panelroot::LifeAccess;

public:
    static CZORTeam* Instace() { return instance(); }
    static constexpr int kSlots = 5;
    static constexpr int kTeams = 3;

    virtual ~CZORTeam();
    virtual int getSelectTeamID() const { return m_selected; }
    virtual void setSelectTeamID(int index) { m_selected = index; }

    void init();
    void unInit();
    void show(bool visible);
    bool isLoaded() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    const petTeamData* getPetTeamData(int teamIndex) const;
    // Team numbers 1 to 3 from the roster.
    void setPetTeamInfo(const std::vector<PetTeamItem>& teams);
    void setPetTeamInfo(pk::GS2U_SetPetTeamResult* reply);

    void updatePetPointFactor();
    void updateTeamInfo();
    void updatePetList();
    void changeTeam(int index);
    void showPetList(bool editing);
    void putPetToTeam(int dataId, bool putIn);
    void setPetTeam();
    bool isEditing() const;

    // The power of members in slot order: ambit points of owned members plus the points of
    // each combination, filed under a member, whose cards are all among the members.
    static int teamPower(const std::vector<int>& members, std::vector<int>* combinations);

    const std::vector<CZORCombItem*>& combCells() const { return m_combCells; }
    const std::vector<CPetIconItem*>& petCells() const { return m_petCells; }
    const std::vector<int>& freePets() const { return m_freePets; }

private:
    CZORTeam() = default;
    void clearCombCells();
    void clearPetCells();

    int m_selected = 0;
    UI* m_root = nullptr;
    UIScrollView* m_combList = nullptr;  // "null3"
    UIScrollView* m_petList = nullptr;   // "null2"
    std::vector<PetTeamItem> m_teams;
    std::map<int, petTeamData> m_teamData;
    std::vector<CZORCombItem*> m_combCells;
    std::vector<CPetIconItem*> m_petCells;
    std::vector<int> m_freePets;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CZORTeam::unInit, panelroot::When::Always>;
};
