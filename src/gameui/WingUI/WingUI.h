#pragma once
// The wing window and the registry of the wings the hero owns: the all-wings page, the level-up
// page, the gem compound page and the artifact-wing page.
#include <cstdint>
#include <vector>

#include "protocol/player_fwd.h"

class UI;

// One owned wing as the server reports it.
struct WingServerData {
    int64_t serverID = 0;
    int wingID = 0;
    int level = 0;                                            // stage * 100 + star
    int gems[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};  // -1 closed, 0 empty, >0 gem level
};

enum WingPanelType {
    WingPanelType_All = 0,
    WingPanelType_Up = 1,
    WingPanelType_Combine = 2,
    WingPanelType_ShenQi = 3,
};

enum GemType {
    GemType_Thunder = 1,
    GemType_Soil = 2,
    GemType_Flame = 3,
    GemType_Wind = 4,
    GemType_Water = 5
};

// The click record of a drawn wing gem cell; opens the gem tips.
struct GemTipsArg {
    int wingID = 0;
    int slot = 0;
    int gemValue = -1;
    int flag = 0;  // nonzero: the hero's own wing (the tips offer the gem window)
};

class CWingUI {
public:
    static CWingUI* Instace();
    void init();
    void unInit();
    void Show(bool show, int page);
    void changePage(int page);
    void updatePage();
    void updateAllWingsInfo(const pk::GS2U_WingsInfo* msg);
    void updateWing(const pk::Wings* msg);
    void equipWing(int64_t serverId);
    WingServerData* findWingData(int wingId);
    int64_t getWingServerID(int wingId);
    int getEquipWingID() const { return m_equipWingID; }
    int getSelectWing() const { return m_selectedWingID; }
    int64_t getLastEquipID() const { return m_lastEquipID; }
    bool isWingMax(int wingId);
    static float calculateGemAtk(GemType type, float value);
    void addWingAnimation();
    void updateAnimationUI(UI* holder, int wingId, bool artifact);
    void updateAllPage();
    void clearCombine();
    const std::vector<WingServerData>& getWingList() const { return m_wingList; }
    virtual int getNeedItemID() const { return m_needItemID; }
    virtual void setNeedItemID(int id) { m_needItemID = id; }
    virtual int getSelectShenQiGem() const { return m_selectShenQiGem; }
    virtual void setSelectShenQiGem(int slot) { m_selectShenQiGem = slot; }
    virtual ~CWingUI() = default;

private:
    std::vector<WingServerData> m_wingList;
    int m_equipWingID = -1;
    int m_selectedWingID = 0;
    int64_t m_lastEquipID = -1;
    int m_needItemID = 0;
    int m_selectShenQiGem = 0;
    bool m_inited = false;
};
