#pragma once
// The experience recovery (page 5 of the welfare centre): two pools of set-aside experience,
// each bought back with money or with gold at the server's prices, and the experience lost in
// six kinds of activity. Each showing asks the server; the page shows itself when the values
// arrive.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;

enum ExppoolType {
    ExppoolType_Money1 = 0,
    ExppoolType_Gold1 = 1,
    ExppoolType_Money2 = 2,
    ExppoolType_Gold2 = 3,
};

class CExpInfoList {
public:
    CExpInfoList() = default;
    ~CExpInfoList();
    CExpInfoList(const CExpInfoList&) = delete;
    CExpInfoList& operator=(const CExpInfoList&) = delete;

    void Init();
    void setData(int textId, int amount);
    UI* root() const { return m_pRoot; }

private:
    UI* m_pRoot = nullptr;
    UI* m_pName = nullptr;
    UI* m_pExp = nullptr;
};

class CExppool : public panelroot::Life<CExppool> {
    friend struct panelroot::LifeAccess;

public:
    UI* getUI();
    void Init();
    void UnInit();
    void SendToOpenUI();
    void ShowMainUI(bool show, const pk::GS2U_ExpPoolValue* values);
    void UpdateExpUI(const pk::GS2U_ExpPoolValue* values);
    void setExpFindList(UI* list, int& count, int gap, int point, int textId, int amount);
    void ReleaseList();
    void SendToGetExp(int way);

    // The text of a duration in days, hours, minutes and seconds (empty when negative).
    static std::string durationText(int seconds);
    int price(int way) const { return way >= 0 && way < 4 ? m_price[way] : 0; }
    const std::vector<CExpInfoList*>& rows() const { return m_rows; }

    static void gExpPoolBtn(UI* button, void* data);
    static void OnBtnOpenHelpUI(UI* button, void* data);

private:
    CExppool() = default;
    // The rows go with the page at exit; their widgets stay with the UI tree.
    ~CExppool() { ReleaseList(); }

    bool m_bInit = false;
    int m_pool1 = 0;
    int m_pool2 = 0;
    UI* m_pRoot = nullptr;
    UI* m_pTime = nullptr;
    UI* m_pExp = nullptr;
    UI* m_pPool2 = nullptr;
    std::vector<CExpInfoList*> m_rows;
    int m_price[4] = {};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CExppool::UnInit, panelroot::When::Always>;
};

enum enMSG : int;
void SendToServerGetExp(enMSG answer, void* data1, void* data2);

namespace pk {
void OnGS2U_ExpPoolValue(GS2U_ExpPoolValue* msg);
void OnGS2U_OpenPoolExp(GS2U_OpenPoolExp* msg);
void OnGS2U_DrawPoolExpResult(GS2U_DrawPoolExpResult* msg);
}  // namespace pk
