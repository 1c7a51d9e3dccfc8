#pragma once
// The companion achievements page, the card-combination page and its preview, with the two
// tables they read: the achievement goals ("petchengjiu") and the card combinations
// ("petfetter").

#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
class UIScrollView;

// ---- achievement table ----

struct ZORChengJiuData {
    int zorID = 0;
    int tasktype = 0;
    int level_star = 0;
    int zorlevel = 0;  // quality * 100 + level
    int tunder = 0, soil = 0, flame = 0, wind = 0, water = 0;
    int tunder_show = 0, soil_show = 0, flame_show = 0, wind_show = 0, water_show = 0;
    std::string card;  // "Icon/ItemIcon/" + cell
};

class CZORChengJiuCfg {
public:
    static CZORChengJiuCfg* instance();
    CZORChengJiuCfg();  // loads "petchengjiu"
    bool Init(const char* group);
    const std::map<int, std::vector<ZORChengJiuData>>& GetZORChengJiuMap() const { return m_rows; }
    const ZORChengJiuData* GetZORChengJiuData(int zorId, int kind, int star) const;
    // The goal after (kind, star); the first row for star 0; the last row stays itself.
    const ZORChengJiuData* GetNextZORChengJiuData(int zorId, int kind, int star) const;
    bool isMaxLevel(int zorId, int kind, int star) const;
    std::string GetHeadIcon(int zorId) const;

private:
    std::map<int, std::vector<ZORChengJiuData>> m_rows;
};

// The achievement records of the last reply, in received order.
extern std::vector<pk::petAchieve> gGS2U_AllPetAchieve;

// A companion's star level: that of its first record, 0 without one.
int ZORStarLevel(int zorId);

// One cell of the achievement list.
class CZORChengJiuUIList {
public:
    UI* ui = nullptr;
    int zorID = 0;
    void UpdateInfo();
};

class CZORChengJiuUI : public panelroot::Life<CZORChengJiuUI> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void UnInit();
    void ShowUI(bool show);
    void UpdateInfo();
    void LoadList();
    void UpdateChengJiuData();
    bool isLoaded() const { return m_initialised; }
    UI* getPage() const { return m_page; }
    const std::vector<CZORChengJiuUIList>& getCells() const { return m_cells; }

    static int GetAtk(int a, int b);
    static int GetDef(int v);
    // Sort key of a cell: companions without a star first, then one to three stars upwards,
    // four stars last; equal keys keep table order (stable sort).
    static int sortKey(int star);
    static bool sortZORList(const CZORChengJiuUIList& a, const CZORChengJiuUIList& b);

private:
    bool m_failed = false;  // the page layout did not load: not tried again until UnInit
    UI* m_page = nullptr;
    UIScrollView* m_list = nullptr;
    std::vector<CZORChengJiuUIList> m_cells;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CZORChengJiuUI::UnInit, panelroot::When::Always>;
};

// ---- card-combination table ----

struct CPetCartCombinationData {
    int ID = 0;  // card data id * 1000 + running number
    std::string text;
    std::string title;
    int pointFactor = 0;
    std::vector<int> combList;
    std::string text1;
};
using PetCartCombinationData = CPetCartCombinationData;

class CPetCartCombinationCfg {
public:
    static CPetCartCombinationCfg* instance();
    CPetCartCombinationCfg();  // loads "petfetter"
    bool Init(const char* group);
    // The combination rows that contain the card; empty when none.
    void GetVecData(int cardDataId, std::vector<const CPetCartCombinationData*>& out) const;
    // Replaces *out with copies of the card's rows; leaves it untouched when it has none.
    void GetVecData(int cardDataId, std::vector<CPetCartCombinationData>* out) const;
    const std::map<int, std::vector<CPetCartCombinationData>>& GetAllData() const { return m_rows; }
    const CPetCartCombinationData* GetPetCombinationData(int id) const;
    // A comma-separated list of ids: "1001,1002"; an empty part gives 0, a trailing comma nothing.
    static std::vector<int> parseCombList(const std::string& cell);

private:
    std::map<int, std::vector<CPetCartCombinationData>> m_rows;
};

// ---- card combinations ----

// The combination ids the server counts as active for the hero.
class PetCombInfoGSData {
public:
    static PetCombInfoGSData* instance();
    bool isHave(int id) const;
    void set(const std::vector<int>& ids) { m_ids = ids; }
    const std::vector<int>& ids() const { return m_ids; }

private:
    std::vector<int> m_ids;
};

class CPetCartCombinationUI : public panelroot::Life<CPetCartCombinationUI> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void UnInit();
    void ShowUI(bool show);
    void SendToGet();
    void UpdateInfo();
    void UpdateDesicribe();
    void UpdateHead();
    bool isLoaded() const { return m_initialised; }
    UI* getPage() const { return m_page; }

private:
    bool m_failed = false;
    UI* m_page = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CPetCartCombinationUI::UnInit, panelroot::When::Always>;
};

class PetCombInfoGSDataYuLan : public panelroot::Life<PetCombInfoGSDataYuLan> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void UnInit();
    void ShowUI(bool show, int cardDataId);
    void UpdateInfo(int cardDataId);
    static void PetCombInfoGSDataYuLanBtnFun(UI* widget, void* data);
    bool isLoaded() const { return m_initialised; }
    UI* getRoot() const { return m_root; }

private:
    bool m_failed = false;
    UI* m_root = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&PetCombInfoGSDataYuLan::UnInit, panelroot::When::Always>;
};
