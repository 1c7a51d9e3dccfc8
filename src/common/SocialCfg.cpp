/*
 * Turns small config tables into in-memory records and answers lookups from them. The flower,
 * particle and spreader settings load in their constructors, so the first call to their accessor
 * reads the table; the friend and shitu settings stay empty until init is called. Named columns
 * fill a record, a callback stores it in a struct, map or vector, and the table group is freed
 * when the load ends. Pointers returned by the flower, particle and spreader lookups point into
 * those containers, so they must not be kept across a reload.
 */
#include "common/SocialCfg.h"

#include "common/FeatureTable.h"

FriendCfg* FriendCfg::Instance() {
    static FriendCfg cfg;
    return &cfg;
}

// Loads rows 1 to 1, so further rows are ignored, and replaces the whole record in one assignment.
// A column the table lacks arrives as 0 instead of keeping its earlier value.
void FriendCfg::init() {
    using D = Bless;
    // One row of settings; an empty table reads zeros.
    withTable("friend_bless", "friend_bless", [&](const TTable& t) {
        forEachRow<D>(
            t,
            {{{"bless", &D::bless},
              {"acc_bless", &D::acc_bless},
              {"blessnum", &D::blessnum},
              {"acc_blessnum", &D::acc_blessnum},
              {"bless_item1", &D::bless_item1},
              {"bless_item2", &D::bless_item2},
              {"extra_start", &D::extra_start},
              {"extra_end", &D::extra_end},
              {"extra_bless", &D::extra_bless},
              {"extra_acc", &D::extra_acc},
              {"friendValueMax1", &D::friendValueMax1},
              {"friendValueMax2", &D::friendValueMax2},
              {"friendValueMax3", &D::friendValueMax3},
              {"friendValueMax4", &D::friendValueMax4},
              {"level", &D::level}}},
            [&](const D& row) { m_bless = row; }, 1, 1);
    });
}

CFlowersCfg* CFlowersCfg::instance() {
    static CFlowersCfg cfg;
    return &cfg;
}

CFlowersCfg::CFlowersCfg() {
    init("Flowers");
}

// The old rows are cleared inside the callback, which runs after the table is found. A null group
// or a missing table therefore returns false and keeps what was loaded before.
bool CFlowersCfg::init(const char* group) {
    if (!group) return false;
    using D = FlowersData;
    return withTable(group, "Flowers", [&](const TTable& t) {
        m_flowers.clear();
        // The assignment overwrites, so of two rows with the same ItemID the later one stays.
        forEachRow<D>(t,
                      {{{"ItemID", &D::ItemID},
                        {"MeiLi_Value", &D::MeiLi_Value},
                        {"HaoGanDU", &D::HaoGanDU},
                        {"IsNotice", &D::IsNotice},
                        {"ParticleID", &D::ParticleID},
                        {"Gift", &D::Gift},
                        {"tape", &D::tape},
                        {"gold", &D::gold},
                        {"number", &D::number}}},
                      [&](D& row) { m_flowers[row.ItemID] = row; });
    });
}

const FlowersData* CFlowersCfg::getFlowersData(int itemId) const {
    return ftab::find(m_flowers, itemId);
}

CParticleCfg* CParticleCfg::instance() {
    static CParticleCfg cfg;
    return &cfg;
}

CParticleCfg::CParticleCfg() {
    init("Particle");
}

bool CParticleCfg::init(const char* group) {
    if (!group) return false;
    using D = ParticleCfgData;
    return withTable(group, "Particle", [&](const TTable& t) {
        m_particles.clear();
        forEachRow<D>(t,
                      {{{"ParticleID", &D::ParticleID}, {"alignX", &D::alignX}, {"alignY", &D::alignY}},
                       {{"ParticleName", &D::ParticleName}}},
                      [&](D& row) {
                          // The key is taken out first because the next line moves the record, and
                          // with it the name string, into the map.
                          const int key = row.ParticleID;
                          m_particles[key] = std::move(row);
                      });
    });
}

const ParticleCfgData* CParticleCfg::getParticleCfgData(int particleId) const {
    return ftab::find(m_particles, particleId);
}

shituCfg* shituCfg::Instance() {
    static shituCfg cfg;
    return &cfg;
}

void shituCfg::init() {
    using D = ST_shituCfg;
    // With 5 records the upper bound is 4, so rows 1 to 4 load. With none it is -1, which
    // forEachRow takes as the record count, 0, and nothing is read.
    withTable("shitu", "shitu", [&](const TTable& t) {
        // The last row is not a prize.
        forEachRow<D>(
            t, {{{"ID", &D::ID}, {"map", &D::map}, {"number", &D::number}, {"item", &D::item}}},
            [&](const D& row) { m_rows.push_back(row); }, 1, t.m_recordCount - 1);
    });
}

// Scans in table order and returns the first match; -1 tells a missing id apart from a row whose
// number is 0.
int shituCfg::getshituPrizeLimit(int id) const {
    for (const ST_shituCfg& row : m_rows) {
        if (row.ID == id) return row.number;
    }
    return -1;
}

spreaderCfg* spreaderCfg::instance() {
    static spreaderCfg cfg;
    return &cfg;
}

spreaderCfg::spreaderCfg() {
    init();
}

void spreaderCfg::init() {
    // Cleared before the table is opened, so here a missing table leaves the list empty.
    m_rows.clear();
    using D = spreaderCfgData;
    forEachRow<D>("spreader", "spreader",
                  {{{"id", &D::id},
                    {"personnum", &D::personnum},
                    {"level", &D::level},
                    {"item1", &D::item1},
                    {"num1", &D::num1},
                    {"item2", &D::item2},
                    {"num2", &D::num2},
                    {"item3", &D::item3},
                    {"num3", &D::num3},
                    {"itemself1", &D::itemself1},
                    {"numself1", &D::numself1},
                    {"itemself2", &D::itemself2},
                    {"numself2", &D::numself2},
                    {"itemself3", &D::itemself3},
                    {"numself3", &D::numself3}}},
                  [&](D& row) { m_rows.push_back(row); });
}

// The pointer refers to a vector element and is invalid after the next init; null means no row has
// this id.
const spreaderCfgData* spreaderCfg::getSpreaderCfgOfID(int id) const {
    for (const spreaderCfgData& row : m_rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}
