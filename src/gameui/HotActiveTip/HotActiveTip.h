#pragma once
// The kind-tips list: what the player can do now (open activities, better equipment, enough
// bless stones, a quick-team invitation). A count button on the main screen ("Main_TS.ui")
// opens the list "WXTS_Back.ui"; a row opens the feature it is about and, for most tips,
// dismisses the tip.

#include <map>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
namespace pk {
struct ActVariantData;
}

// Two roots, the list and the main screen's count button: a root the UI manager dropped has
// only its own widgets forgotten, and the next instance() finds or loads it again.
class CHotActiveTip : public panelroot::Life<CHotActiveTip, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    void Init();
    // Also forgets the tips the messages filled, built or not (the in-game state's end goes
    // through object()).
    void UnInit();
    void IsShowMainUI(bool open);
    void SetActiveList(const pk::ActVariantData* msg);
    // The tips that count now, in id order (clicked looping tips below their level come back).
    std::vector<int> countedTips();
    void updateActiveCount();
    void UpdateListView();
    void clearEquipActive();
    void setEquipActive(int kind, int position);
    void checkForBless(int itemId);
    void setBlessData(int itemId, int kind);
    void clearMountBless();
    void clearZORBS();
    void setQuackTeam(bool on) { m_tips[104] = on; }
    void clearQuackTeam() { m_tips[104] = false; }
    void setClickActive(int id) { m_clicked.push_back(id); }
    int getEquipPos() const { return m_equipPos; }

    const std::map<int, bool>& tips() const { return m_tips; }
    void setTip(int id, bool on) { m_tips[id] = on; }
    bool hasNew() const { return m_hasNew; }
    void setHasNew(bool on) { m_hasNew = on; }
    const std::vector<int>& clicked() const { return m_clicked; }
    UI* listRoot() const { return m_listRoot; }
    UI* badgeRoot() const { return m_badgeRoot; }
    UI* countLabel() const { return m_countLabel; }
    UI* listContainer() const { return m_list; }

private:
    CHotActiveTip() = default;
    static constexpr auto kBuildStep = &CHotActiveTip::Init;
    static constexpr auto kReleaseStep = &CHotActiveTip::UnInit;
    bool rootGone() const;
    void dropGoneRoot();

    std::map<int, bool> m_tips;
    UI* m_listRoot = nullptr;
    UI* m_list = nullptr;
    UI* m_mainButton = nullptr;
    UI* m_countLabel = nullptr;
    UI* m_badgeRoot = nullptr;
    bool m_hasNew = false;
    int m_equipPos = 0;
    std::vector<int> m_clicked;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CHotActiveTip::UnInit, panelroot::When::Always>;
};

void OnBtnOpenActiveUI(UI*, void*);
void OnBtnCloseActiveTipUI(UI*, void*);
void OnBtnToActiveUI(UI* row, void*);
