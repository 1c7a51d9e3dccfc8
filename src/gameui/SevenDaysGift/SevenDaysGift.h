#pragma once
// The seven-day gift window: seven day tabs, the four rewards, the task texts and the claim
// button of the chosen day, drawn from the server's day records and the seven-day table.

#include <vector>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"
#include "protocol/player.h"

class UI;

class CSevenDaysGift : public panelroot::Life<CSevenDaysGift> {
    friend struct panelroot::LifeAccess;

public:
    virtual int getTotalDays() { return m_totalDays; }
    virtual void setTotalDays(int days) { m_totalDays = days; }
    virtual int getSpecifyDay() { return m_shownDay; }
    virtual void setSpecifyDay(int day) { m_shownDay = day; }
    virtual ~CSevenDaysGift() = default;

    void init();
    void uninit();
    void IsShowMainUI(bool show);
    void UpdateSpecifyDay(int day, bool force);
    void SetSevenDaysInfo(const std::vector<pk::QiTianLeData>& days);
    void AfterAwaredSetSpecifyDayInfo(int day);

    UI* getRoot() const { return m_root; }
    bool isInitialised() const { return m_initialised; }
    const std::vector<pk::QiTianLeData>& records() const { return m_records; }

private:
    void loadPictures(bool load);

    int m_totalDays = 0;
    int m_shownDay = 0;
    UI* m_root = nullptr;
    UI* m_tabs[7] = {};
    UI* m_dots[7] = {};
    UI* m_cells[4] = {};
    UI* m_claimedMarks[4] = {};
    eng::Point m_tabPlaces[7];
    std::vector<pk::QiTianLeData> m_records;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CSevenDaysGift::uninit, panelroot::When::Always>;
};

// An item cell's tap: the tooltip of the item id in the cell's user data (0: none). The
// online-time reward's cells take it too.
void OnClickItem(UI* cell, void* data);

namespace pk {
void OnGS2U_ReturnQiTianLeData(GS2U_ReturnQiTianLeData* msg);
void OnU2GS_RequestQTLAwardResult(U2GS_RequestQTLAwardResult* msg);
void OnGS2U_QiTianLeOver(GS2U_QiTianLeOver* msg);
}  // namespace pk
