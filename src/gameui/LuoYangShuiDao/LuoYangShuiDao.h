#pragma once
// The waterway event on map 124: the entry panel "LYSD_Main.ui" (the rank awards and Enter),
// the own-points banner "LYSD_Massge.ui" shown while the hero takes part, the point ranking
// "LYSD_Jifen.ui" and the settlement "LYSD_Jiesuan.ui" that the server opens at the end.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
class UIScrollView;

// One line of a waterway ranking.
struct WaterWayEntry {
    std::string name;
    int fighting = 0;
    int points = 0;
};

class CLuoYangShuiDao : public panelroot::Life<CLuoYangShuiDao> {
public:
    static constexpr int kEventMap = 124;
    static constexpr int kCityMap = 7;

    void init();
    void unInit();
    void ShowMainUI(bool show);
    bool isShown() const;
    void EnterMap();
    void LoadRankPlayer();
    UI* getRoot() const { return m_root; }
    static void LuoYangShuiDaoBtn(UI*, void*);

private:
    friend struct panelroot::LifeAccess;
    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;
};

class CLuoYangShuiDaoMySelfUI : public panelroot::Life<CLuoYangShuiDaoMySelfUI> {
public:
    void init();
    void unInit();
    void ShowUI(bool show);
    void SetData(const pk::GS2U_WaterWayPoint* msg);
    void UpdateInfo();
    void QueryAllIntegral();
    void BackCity();
    UI* getRoot() const { return m_root; }
    // On a map change: shown only on the event map.
    void onChangedMap(int mapId);
    static void LuoYangShuiDaoMySelfUIBtn(UI*, void*);

private:
    friend struct panelroot::LifeAccess;
    int m_values[4] = {};
    UI* m_root = nullptr;
};

class CLuoYangShuiDaoQueryUI : public panelroot::Life<CLuoYangShuiDaoQueryUI> {
public:
    void init();
    void unInit();
    void SetData(const pk::GS2U_ResponseWaterWayRank* msg);
    void ShowUI(bool show);
    void UpdateInfo();
    UI* getRoot() const { return m_root; }

private:
    friend struct panelroot::LifeAccess;
    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;
    std::vector<WaterWayEntry> m_ranking;
};

class CLuoYangShuiDaoJieSuanUI : public panelroot::Life<CLuoYangShuiDaoJieSuanUI> {
public:
    void init();
    void unInit();
    void SendToGetGift();
    void SetData(const pk::GS2U_ResponseWaterWayAwardInfo* msg);
    void ShowUI(bool show);
    void UpdateInfo();
    UI* getRoot() const { return m_root; }
    static void CLuoYangShuiDaoJieSuanUIBtn(UI*, void*);

private:
    friend struct panelroot::LifeAccess;
    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;
    int m_first = 0;
    int m_second = 0;
    std::vector<WaterWayEntry> m_ranking;
};

// The waterway's result texts by code (0 when the code has none).
int waterWayEnterText(int code);
int waterWayAwardText(int code, bool claim);
