#pragma once
// The daily liveness window "HYDH.ui": the day's activities with their counts and points, the
// points bar and six reward boxes that open at point thresholds. Tab 1 of the shared page strip;
// the other tabs lead to the daily window, the challenge hub and the item-map list.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;
struct VitalityConvertInfo;

// One activity row built from "HYDH_Message.ui"; its tree belongs to the list's scroll view.
class CListItemShow {
public:
    CListItemShow();
    void initUI();
    // Fills the row; false when the activity is not to be listed.
    bool setData(const VitalityConvertInfo* row);
    int doneTime() const;
    bool isCando(std::string* text, int* count) const;
    static bool isOpen(int unlockIndex, int level);
    static UI* getUI(const char* file);
    void setSelect(bool on);

    UI* m_root = nullptr;
    UI* m_mark = nullptr;    // "TargetLock1"
    UI* m_start = nullptr;   // "button31"
    UI* m_body = nullptr;    // "null1"
    UI* m_name = nullptr;    // "XM"
    UI* m_points = nullptr;  // "HYD"
    UI* m_done = nullptr;    // "JD"
    UI* m_status = nullptr;  // "WC"
    const VitalityConvertInfo* m_row = nullptr;
};

// Made by its first build (asking before then makes nothing); a dropped root took the rows'
// widgets with it, and the window is then built again.
class CVitalityConvert : public panelroot::Life<CVitalityConvert, panelroot::Rebuild::WhenRootGone,
                                                panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~CVitalityConvert();

    virtual int getSelectedActivity() const { return m_selected; }
    virtual void setSelectedActivity(int id) { m_selected = id; }

    // Opening asks the server for the points and boxes and rebuilds the list.
    void show(bool open);
    bool isShow() const;
    void init();
    void unninit();
    void setConvertItemInfo();
    void updateActiveValueAndAwardedInfo(const pk::GS2U_LivenessInfo* info);
    // box 0-5; state 1 claimable, 2 claimed.
    void setAwardBtnShow(int box, int state);
    static bool isAwardedItem(int id, const std::vector<int>& list);
    void updateActiveList();
    void releaseVitalityAct();
    void vitalityListFilter(std::vector<int>& out) const;
    bool isFinish(const VitalityConvertInfo* row) const;
    void setSelect(UI* body);
    void updateOneVitalityAct(const pk::GS2U_OneLiveness* one);
    void setVitalityInfo(const pk::GS2U_OnlineLiveness* all);
    const pk::GS2U_OnlineLiveness& getVitalityInfo() const { return m_counts; }
    UI* root() const;
    const std::vector<CListItemShow*>& rows() const { return m_rows; }

private:
    CVitalityConvert() = default;
    static constexpr auto kReleaseStep = &CVitalityConvert::unninit;
    bool rootGone() const { return !root(); }
    int m_selected = 0;
    CListItemShow* m_selectedRow = nullptr;
    std::vector<CListItemShow*> m_rows;
    pk::GS2U_OnlineLiveness m_counts;
};

void OnBntnRewaredToServer(UI* button, void* data);
// The reward cells take OnBtnSlelectItem (the item tooltip of the id in their user data).
void OnBtnCloseVitalityUI(UI* button, void* data);
void OnChangeTab(UI* tab, void* data);
void OnselectActivity(UI* body, void* data);
void onBtnSelectActivity(UI* button, void* data);
