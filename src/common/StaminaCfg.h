#pragma once
// Values that scale with the hero's level or a purchase count: per-level caps
// ("globallvcontrol"), the timed-rest windows ("jzfb"), stamina prices ("energybuy") and the
// treasure bowl's attempts and levels ("goldneed", "goldupgrade").

#include <map>

struct GlobalVControlData {
    int Level = 0, Player_Energy_Pellet = 0, Player_Exp_Pellet = 0, Pet_Exp_Pellet = 0, Max_pellet = 0,
        bagua_exp = 0;
};

class CGlobalVControlData {
public:
    static CGlobalVControlData* instance();
    CGlobalVControlData();  // loads "globallvcontrol"
    bool init(const char* group);
    const GlobalVControlData* getData(int level) const;

private:
    std::map<int, GlobalVControlData> m_rows;
};

struct JzfbData {
    int player_level = 0;
    int start_time_one = 0, over_time_one = 0, retrieval_energy_one = 0, Buy_Type_one = 0, Buy_Price_One = 0;
    int start_time_two = 0, over_time_two = 0, retrieval_energy_two = 0, Buy_Type_Two = 0, Buy_Price_Two = 0;
};

class CJzfbData {
public:
    static CJzfbData* instance();
    CJzfbData();  // loads "jzfb"
    bool init(const char* group);
    const JzfbData* getJzfbData(int heroLevel) const;

private:
    std::map<int, JzfbData> m_rows;
};

struct BuyPhyPowerData {
    int number = 0, vipgold = 0, energynum = 0, zorgold = 0, zorenergy = 0, yuanzhenggold = 0;
};

class CBuyPhyPowerData {
public:
    static CBuyPhyPowerData* instance();
    CBuyPhyPowerData();  // loads "energybuy"
    bool init(const char* group);
    const BuyPhyPowerData* getBuyPhyPowerData(int number) const;

private:
    std::map<int, BuyPhyPowerData> m_rows;
};

struct ST_GOLD_NEED_BASE {
    int times = 0;
    int goldneed = 0;
    int goldrate = 0;  // ten-thousandths
};

struct ST_GOLD_UPGRADE_BASE {
    int goldlevel = 0;
    int goldexp = 0;
    int givemoney = 0;
};

class GoldCfg {
public:
    // Built empty; the main in-game screen's load step calls init.
    static GoldCfg* Instance();
    // Loads both tables (nothing is emptied first) and sets the attempt limit to the number of
    // attempt rows.
    void init();
    const ST_GOLD_NEED_BASE* getGoldNeedByTimes(int attempt) const;
    const ST_GOLD_UPGRADE_BASE* getGoldUpgradeByLevel(int level) const;
    // The attempt limit init last gave the treasure bowl (GoldSystem::setGoldMaxCnt).
    int getGoldMaxCnt() const { return m_maxCnt; }

private:
    std::map<int, ST_GOLD_NEED_BASE> m_need;
    std::map<int, ST_GOLD_UPGRADE_BASE> m_upgrade;
    int m_maxCnt = 0;
};
