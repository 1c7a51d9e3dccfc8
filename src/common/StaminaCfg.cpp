/*
 * Loads tables keyed by a level or a count into ordered maps and hands out pointers to single
 * rows. Three of the four singletons load in their constructors, on the first call to instance;
 * GoldCfg waits for an explicit init, which also passes the attempt limit on to GoldSystem. The
 * constructors ignore the result of their load, so a missing table shows up later as null from the
 * lookups. Callers need to test for that, and should not hold a row pointer across a reload.
 */
#include "common/StaminaCfg.h"

#include "common/FeatureTable.h"
#include "common/GoldSystem.h"

CGlobalVControlData* CGlobalVControlData::instance() {
    static CGlobalVControlData cfg;
    return &cfg;
}

CGlobalVControlData::CGlobalVControlData() {
    init("globallvcontrol");
}

// Returns false for a null group or a missing table, and in both cases the rows already held
// survive, because clearing happens inside the callback.
bool CGlobalVControlData::init(const char* group) {
    if (!group) return false;
    using D = GlobalVControlData;
    return withTable(group, "globallvcontrol", [&](const TTable& t) {
        m_rows.clear();
        // A Level that occurs twice keeps its later row. Columns missing from the table are read
        // as 0, so a 0 in a field does not prove that the table sets it.
        forEachRow<D>(t,
                      {{{"Level", &D::Level},
                        {"Player_Energy_Pellet", &D::Player_Energy_Pellet},
                        {"Player_Exp_Pellet", &D::Player_Exp_Pellet},
                        {"Pet_Exp_Pellet", &D::Pet_Exp_Pellet},
                        {"Max_pellet", &D::Max_pellet},
                        {"bagua_exp", &D::bagua_exp}}},
                      [&](D& row) { m_rows[row.Level] = row; });
    });
}

const GlobalVControlData* CGlobalVControlData::getData(int level) const {
    return ftab::find(m_rows, level);
}

CJzfbData* CJzfbData::instance() {
    static CJzfbData cfg;
    return &cfg;
}

CJzfbData::CJzfbData() {
    init("jzfb");
}

// Follows the same order as the other loaders here: find the table, empty the map, then fill it,
// so a failed reload does not lose data.
bool CJzfbData::init(const char* group) {
    if (!group) return false;
    using D = JzfbData;
    return withTable(group, "jzfb", [&](const TTable& t) {
        m_rows.clear();
        forEachRow<D>(t,
                      {{{"player_level", &D::player_level},
                        {"start_time_one", &D::start_time_one},
                        {"over_time_one", &D::over_time_one},
                        {"retrieval_energy_one", &D::retrieval_energy_one},
                        {"Buy_Type_one", &D::Buy_Type_one},
                        {"Buy_Price_One", &D::Buy_Price_One},
                        {"start_time_two", &D::start_time_two},
                        {"over_time_two", &D::over_time_two},
                        {"retrieval_energy_two", &D::retrieval_energy_two},
                        {"Buy_Type_Two", &D::Buy_Type_Two},
                        {"Buy_Price_Two", &D::Buy_Price_Two}}},
                      [&](D& row) { m_rows[row.player_level] = row; });
    });
}

// Null when the level has no row of its own; a caller has to handle that before reading either
// time window.
const JzfbData* CJzfbData::getJzfbData(int heroLevel) const {
    return ftab::find(m_rows, heroLevel);
}

CBuyPhyPowerData* CBuyPhyPowerData::instance() {
    static CBuyPhyPowerData cfg;
    return &cfg;
}

CBuyPhyPowerData::CBuyPhyPowerData() {
    init("energybuy");
}

bool CBuyPhyPowerData::init(const char* group) {
    if (!group) return false;
    using D = BuyPhyPowerData;
    return withTable(group, "energybuy", [&](const TTable& t) {
        // Clearing first drops purchase numbers that the new table no longer contains; overwriting
        // alone would leave them behind.
        m_rows.clear();
        forEachRow<D>(t,
                      {{{"number", &D::number},
                        {"vipgold", &D::vipgold},
                        {"energynum", &D::energynum},
                        {"zorgold", &D::zorgold},
                        {"zorenergy", &D::zorenergy},
                        {"yuanzhenggold", &D::yuanzhenggold}}},
                      [&](D& row) { m_rows[row.number] = row; });
    });
}

const BuyPhyPowerData* CBuyPhyPowerData::getBuyPhyPowerData(int number) const {
    return ftab::find(m_rows, number);
}

GoldCfg* GoldCfg::Instance() {
    static GoldCfg cfg;
    return &cfg;
}

void GoldCfg::init() {
    using N = ST_GOLD_NEED_BASE;
    // Rows with the same times value share one map entry, the later row winning. This matters
    // below, where the size of the map becomes the limit.
    forEachRow<N>("goldneed", "goldneed",
                  {{{"times", &N::times}, {"goldneed", &N::goldneed}, {"goldrate", &N::goldrate}}},
                  [&](const N& row) { m_need[row.times] = row; });
    using U = ST_GOLD_UPGRADE_BASE;
    forEachRow<U>("goldupgrade", "goldupgrade",
                  {{{"goldlevel", &U::goldlevel}, {"goldexp", &U::goldexp}, {"givemoney", &U::givemoney}}},
                  [&](const U& row) { m_upgrade[row.goldlevel] = row; });
    // Has to follow the goldneed load. Rows with times 1, 2 and 3 give a limit of 3; if the first
    // load finds no table the limit is 0.
    m_maxCnt = static_cast<int>(m_need.size());
    // GoldSystem gets the number as a copy, so a change to m_need reaches it through another init.
    GoldSystem::Instance()->setGoldMaxCnt(m_maxCnt);
}

const ST_GOLD_NEED_BASE* GoldCfg::getGoldNeedByTimes(int attempt) const {
    return ftab::find(m_need, attempt);
}

const ST_GOLD_UPGRADE_BASE* GoldCfg::getGoldUpgradeByLevel(int level) const {
    return ftab::find(m_upgrade, level);
}
