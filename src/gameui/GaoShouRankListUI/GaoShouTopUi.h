#pragma once
// The master tournament's top lists: one page per school with its leader and up to eight
// players ranked by battle power; a second tap on a row opens the player menu (inspect, chat,
// trade, team, mail, flowers).
#include <cstdint>
#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

class CGaoShouTopUi : public panelroot::Life<CGaoShouTopUi> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSchools = 4;
    static constexpr int kSlots = 9;  // 0 the leader, 1..8 ranked

    virtual ~CGaoShouTopUi() = default;
    virtual int getSelectedActivity() const { return m_selected; }
    virtual void setSelectedActivity(int row) { m_selected = row; }
    virtual int getCurPanel() const { return m_school; }
    virtual void setCurPanel(int school) { m_school = school; }

    void init();
    void uninit();
    void show(bool open);
    bool isShow() const;
    void asktheRankList();
    void OnGS2U_LoadTopGAOSHOUPlayer(pk::GS2U_MasterTop* msg);
    void gaoShouListInitValue();
    void sortRank(int school);
    static void assign(pk::MasterInfo& to, const pk::MasterInfo& from) { to = from; }
    void updateSchool(int school, bool reset);
    void updateJIANZONG(bool reset) { updateSchool(0, reset); }
    void updateJINGYU(bool reset) { updateSchool(1, reset); }
    void updateYUNSHANG(bool reset) { updateSchool(2, reset); }
    void updateYOUMING(bool reset) { updateSchool(3, reset); }
    void updateUI();
    void UpdateTopBtn(int school);
    void showRankMenu(bool open);
    // A school button: the school's page from its start, nothing selected.
    void selectSchool(int school);
    // A row tap (0 the leader).
    void tapRow(int row);

    const pk::MasterInfo& entry(int school, int slot) const { return m_entries[school][slot]; }
    bool isLoaded() const { return m_loaded; }
    int64_t menuTargetId() const { return m_targetId; }
    const std::string& menuTargetName() const { return m_targetName; }
    UI* getRoot() const { return m_root; }
    UI* getMenu() const { return m_menu; }
    UI* getList() const { return m_list; }
    UI* getFigure() const { return m_figure; }

    // The menu's actions (the buttons' callbacks call them).
    void menuInspect();
    void menuChat();
    void menuTrade();
    void menuTeam();
    void menuMail();
    void menuFlowers();

private:
    CGaoShouTopUi() = default;
    void removeFigure();
    void showFigure(int school, const pk::MasterInfo& leader);
    int m_selected = -1;
    int m_school = 0;
    UI* m_root = nullptr;
    UI* m_page = nullptr;
    UI* m_list = nullptr;
    UI* m_highlight = nullptr;
    static constexpr auto kReleaseStep = &CGaoShouTopUi::uninit;
    bool m_loaded = false;
    UI* m_menu = nullptr;
    int64_t m_targetId = 0;
    std::string m_targetName;
    int8_t m_targetSex = 0, m_targetCamp = 0, m_targetLevel = 0;
    pk::MasterInfo m_entries[kSchools][kSlots];
    UI* m_figure = nullptr;
    UI* m_schoolBtns[kSchools] = {};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGaoShouTopUi::uninit, panelroot::When::BuildFirst>;
};
