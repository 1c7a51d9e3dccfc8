/*
 * Loads four independent tables, each into a map owned by its own singleton. The constructors read
 * the default group, so the first instance() call does the loading. Plain columns are bound to
 * members in the lists given to forEachRow; numbered columns are resolved once per table and
 * copied row by row. A further init() replaces the rows, and pointers from the getters must not be
 * kept across it.
 */
#include "common/CrossServerCfg.h"

#include "common/FeatureTable.h"

TerritoryWarCfg* TerritoryWarCfg::instance() {
    static TerritoryWarCfg cfg;
    return &cfg;
}

TerritoryWarCfg::TerritoryWarCfg() {
    init("territoryWar");
}

// A null group returns before the clear and keeps the loaded rows, but a named group that cannot
// be read leaves the table empty. Success is 1 and failure 0. A repeated mapid keeps its later
// row.
int TerritoryWarCfg::init(const char* group) {
    if (!group) return 0;
    m_maps.clear();
    using D = TerritoryWarData;
    return forEachRow<D>(group, "territoryWar",
                         {{{"mapid", &D::mapid},
                           {"revive_x1", &D::revive_x1},
                           {"revive_y1", &D::revive_y1},
                           {"revive_x2", &D::revive_x2},
                           {"revive_y2", &D::revive_y2},
                           {"level", &D::level},
                           {"awardItem", &D::awardItem},
                           {"awardCount", &D::awardCount}}},
                         [&](const D& row) { m_maps[row.mapid] = row; })
               ? 1
               : 0;
}

const TerritoryWarData* TerritoryWarCfg::getData(int mapId) const {
    return ftab::find(m_maps, mapId);
}

CKuaFuZhanChangCfg* CKuaFuZhanChangCfg::instance() {
    static CKuaFuZhanChangCfg cfg;
    return &cfg;
}

CKuaFuZhanChangCfg::CKuaFuZhanChangCfg() {
    init("kuafuzhanchang");
}

bool CKuaFuZhanChangCfg::init(const char* group) {
    if (!group) return false;
    m_divisions.clear();
    using D = KuaFuZhanChangData;
    return withTable(group, "kuafuzhanchang", [&](const TTable& t) {
        const auto cStart = ftab::columns(t, "Intervalsta_%d", 1, 5),
                   cEnd = ftab::columns(t, "Intervalend_%d", 1, 5),
                   cItem = ftab::columns(t, "Item%d_Id", 1, 5), cNum = ftab::columns(t, "Item%d_Num", 1, 5),
                   cToken = ftab::columns(t, "Token%d_Num", 1, 5);
        forEachRow<D>(
            t,
            {{{"Duan_id", &D::Duan_id},
              {"Duan_integral1", &D::Duan_integral1},
              {"Duan_integral2", &D::Duan_integral2}}},
            [&](D& row, const TableRow& at) {
                // Columns count from 1, so k = 0 reads "Intervalsta_1" and yields index 1. The
                // braces fill CrossServerAreaData by position and must follow its member order.
                for (int k = 0; k < 5; ++k) {
                    row.areas.push_back({k + 1, at.field(cStart[k]), at.field(cEnd[k]), at.field(cItem[k]),
                                         at.field(cNum[k]), at.field(cToken[k])});
                }
                const int key = row.Duan_id;
                // Moving spares a copy of the area list, so row.areas must not be used after this.
                m_divisions[key] = std::move(row);
            });
    });
}

const KuaFuZhanChangData* CKuaFuZhanChangCfg::getKuaFuZhanChangCfgData(int divisionId) const {
    return ftab::find(m_divisions, divisionId);
}

// Takes the first area, in column order, whose range holds the rank, both ends included: with
// ranges 1 to 3 and 4 to 10, rank 4 gives the second. An unknown division or a rank in no range
// gives null.
const CrossServerAreaData* CKuaFuZhanChangCfg::getKuaFuAreaData(int divisionId, int rank) const {
    const KuaFuZhanChangData* d = getKuaFuZhanChangCfgData(divisionId);
    if (!d) return nullptr;
    for (const CrossServerAreaData& a : d->areas) {
        if (a.Intervalsta <= rank && a.Intervalend >= rank) return &a;
    }
    return nullptr;
}

// Walks the divisions in ascending id order and counts both ends of a range as inside. The loop
// binds by reference, so the address returned is that of the stored row.
const KuaFuZhanChangData* CKuaFuZhanChangCfg::getKuaFuDataByScore(int score) const {
    for (const auto& [id, d] : m_divisions) {
        if (d.Duan_integral1 <= score && d.Duan_integral2 >= score) return &d;
    }
    return nullptr;
}

CGuildkuafuCfg* CGuildkuafuCfg::instance() {
    static CGuildkuafuCfg cfg;
    return &cfg;
}

CGuildkuafuCfg::CGuildkuafuCfg() {
    init("guildkuafu");
}

bool CGuildkuafuCfg::init(const char* group) {
    if (!group) return false;
    m_rows.clear();
    using D = GuildkuafuData;
    return withTable(group, "guildkuafu", [&](const TTable& t) {
        const auto cItem = ftab::columns(t, "item%d", 1, 3), cNum = ftab::columns(t, "num%d", 1, 3);
        // The first list binds whole numbers and the second texts: rank is a string here, and the
        // key is ID.
        forEachRow<D>(t, {{{"ID", &D::ID}}, {{"rank", &D::rank}}}, [&](D& row, const TableRow& at) {
            for (int k = 0; k < 3; ++k) {
                row.item[k] = at.field(cItem[k]);
                row.num[k] = at.field(cNum[k]);
            }
            const int key = row.ID;
            m_rows[key] = std::move(row);
        });
    });
}

const GuildkuafuData* CGuildkuafuCfg::getGuildkuafuData(int id) const {
    return ftab::find(m_rows, id);
}

CrossMeleeRankCfg* CrossMeleeRankCfg::instance() {
    static CrossMeleeRankCfg cfg;
    return &cfg;
}

CrossMeleeRankCfg::CrossMeleeRankCfg() {
    init("mjzd_rank");
}

bool CrossMeleeRankCfg::init(const char* group) {
    // Cleared ahead of the null test, so a null group empties this table, whereas the other init()
    // methods here keep their rows.
    m_ranks.clear();
    if (!group) return false;
    using D = CrossMeleeRankData;
    return withTable(group, "mjzd_rank", [&](const TTable& t) {
        const auto cItem = ftab::columns(t, "item%d", 1, 3), cNum = ftab::columns(t, "num%d", 1, 3);
        forEachRow<D>(t, {{{"rank", &D::rank}}}, [&](D& row, const TableRow& at) {
            for (int k = 0; k < 3; ++k) {
                row.item[k] = at.field(cItem[k]);
                row.num[k] = at.field(cNum[k]);
            }
            m_ranks[row.rank] = row;
        });
    });
}

const CrossMeleeRankData* CrossMeleeRankCfg::getRankData(int rank) const {
    return ftab::find(m_ranks, rank);
}
