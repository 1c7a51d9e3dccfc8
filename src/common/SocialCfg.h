#pragma once
// Small tables of the social features: friend blessing settings ("friend_bless"), flower gifts
// ("Flowers"), screen particle effects ("Particle"), master-apprentice prize goals ("shitu")
// and invitation rewards ("spreader").

#include <map>
#include <string>
#include <vector>

#include "common/base/LifeStep.h"

class FriendCfg {
public:
    struct Bless {
        int bless = 0, acc_bless = 0, blessnum = 0, acc_blessnum = 0, bless_item1 = 0, bless_item2 = 0,
            extra_start = 0, extra_end = 0, extra_bless = 0, extra_acc = 0, friendValueMax1 = 0,
            friendValueMax2 = 0, friendValueMax3 = 0, friendValueMax4 = 0, level = 0;
    };
    // Built empty; the main in-game screen's load step calls init.
    static FriendCfg* Instance();
    // Row 1 of "friend_bless"; a missing table changes nothing.
    void init();
    int getFriendValueMax1() const { return m_bless.friendValueMax1; }
    int getFriendValueMax2() const { return m_bless.friendValueMax2; }
    int getFriendValueMax3() const { return m_bless.friendValueMax3; }
    int getFriendValueMax4() const { return m_bless.friendValueMax4; }
    int getFriendBlessLevel() const { return m_bless.level; }
    const Bless& getBless() const { return m_bless; }

private:
    Bless m_bless;
};

struct FlowersData {
    int ItemID = 0;
    int MeiLi_Value = 0;
    int HaoGanDU = 0;
    int IsNotice = 0;
    int ParticleID = 0;
    int Gift = 0;
    int tape = 0;  // 1 money, 2 bound gold, 3 gold and bound gold together
    int gold = 0;
    int number = 0;
};

class CFlowersCfg {
public:
    static CFlowersCfg* instance();
    CFlowersCfg();  // loads "Flowers"
    bool init(const char* group);
    const FlowersData* getFlowersData(int itemId) const;
    const std::map<int, FlowersData>* getFlowersCfgTable() const { return &m_flowers; }

private:
    std::map<int, FlowersData> m_flowers;
};

struct ParticleCfgData {
    int ParticleID = 0;
    std::string ParticleName;  // "Particle/<name>.plist"
    int alignX = 0;
    int alignY = 0;
};

class CParticleCfg {
public:
    static CParticleCfg* instance();
    CParticleCfg();  // loads "Particle"
    bool init(const char* group);
    const ParticleCfgData* getParticleCfgData(int particleId) const;

private:
    std::map<int, ParticleCfgData> m_particles;
};

struct ST_shituCfg {
    int ID = 0;
    int map = 0;
    int number = 0;
    int item = 0;
};

class shituCfg {
public:
    // Built empty; loaded by the main in-game screen, cleared by the in-game state's destroy step.
    static shituCfg* Instance();
    // Appends rows 1 to R-1 (the table's last row is not loaded).
    void init();
    void unInit() { m_rows.clear(); }
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using LeaveStep = panelroot::Step<&shituCfg::unInit, panelroot::When::Always>;
    const std::vector<ST_shituCfg>* getshituCfg() const { return &m_rows; }
    int getshituPrizeLimit(int id) const;  // -1 without a row

private:
    std::vector<ST_shituCfg> m_rows;
};

struct spreaderCfgData {
    int id = 0, personnum = 0, level = 0;
    int item1 = 0, num1 = 0, item2 = 0, num2 = 0, item3 = 0, num3 = 0;
    int itemself1 = 0, numself1 = 0, itemself2 = 0, numself2 = 0, itemself3 = 0, numself3 = 0;
};

class spreaderCfg {
public:
    static spreaderCfg* instance();
    spreaderCfg();  // init()
    virtual ~spreaderCfg() = default;
    void init();
    const std::vector<spreaderCfgData>* getSpreaderMap() const { return &m_rows; }
    const spreaderCfgData* getSpreaderCfgOfID(int id) const;

private:
    std::vector<spreaderCfgData> m_rows;
};
