#include "common/CrossServerCfg.h"

#include "common/FeatureTable.h"

TerritoryWarCfg* TerritoryWarCfg::instance() {
    static TerritoryWarCfg cfg;
    return &cfg;
}

TerritoryWarCfg::TerritoryWarCfg() {
    init("territoryWar");
}

int TerritoryWarCfg::init(const char* group) {
    if (!group) return 0;
    m_maps.clear();
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("territoryWar");
    if (!t) return 0;
    using D = TerritoryWarData;
    ColumnReader<D> reader(*t, {{"mapid", &D::mapid},
                                {"revive_x1", &D::revive_x1},
                                {"revive_y1", &D::revive_y1},
                                {"revive_x2", &D::revive_x2},
                                {"revive_y2", &D::revive_y2},
                                {"level", &D::level},
                                {"awardItem", &D::awardItem},
                                {"awardCount", &D::awardCount}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        m_maps[row.mapid] = row;
    }
    return 1;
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
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("kuafuzhanchang");
    if (!t) return false;
    using D = KuaFuZhanChangData;
    ColumnReader<D> reader(*t, {{"Duan_id", &D::Duan_id},
                                {"Duan_integral1", &D::Duan_integral1},
                                {"Duan_integral2", &D::Duan_integral2}});
    const auto cStart = ftab::columns(*t, "Intervalsta_%d", 1, 5),
               cEnd = ftab::columns(*t, "Intervalend_%d", 1, 5), cItem = ftab::columns(*t, "Item%d_Id", 1, 5),
               cNum = ftab::columns(*t, "Item%d_Num", 1, 5), cToken = ftab::columns(*t, "Token%d_Num", 1, 5);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        for (int k = 0; k < 5; ++k) {
            row.areas.push_back({k + 1, t->GetField(r, cStart[k]), t->GetField(r, cEnd[k]),
                                 t->GetField(r, cItem[k]), t->GetField(r, cNum[k]),
                                 t->GetField(r, cToken[k])});
        }
        const int key = row.Duan_id;
        m_divisions[key] = std::move(row);
    }
    return true;
}

const KuaFuZhanChangData* CKuaFuZhanChangCfg::getKuaFuZhanChangCfgData(int divisionId) const {
    return ftab::find(m_divisions, divisionId);
}

const CrossServerAreaData* CKuaFuZhanChangCfg::getKuaFuAreaData(int divisionId, int rank) const {
    const KuaFuZhanChangData* d = getKuaFuZhanChangCfgData(divisionId);
    if (!d) return nullptr;
    for (const CrossServerAreaData& a : d->areas) {
        if (a.Intervalsta <= rank && a.Intervalend >= rank) return &a;
    }
    return nullptr;
}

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
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("guildkuafu");
    if (!t) return false;
    const int cId = t->GetFiledIndex("ID"), cRank = t->GetFiledIndex("rank");
    const auto cItem = ftab::columns(*t, "item%d", 1, 3), cNum = ftab::columns(*t, "num%d", 1, 3);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        GuildkuafuData row;
        row.ID = t->GetField(r, cId);
        row.rank = ftab::text(*t, r, cRank);
        for (int k = 0; k < 3; ++k) {
            row.item[k] = t->GetField(r, cItem[k]);
            row.num[k] = t->GetField(r, cNum[k]);
        }
        const int key = row.ID;
        m_rows[key] = std::move(row);
    }
    return true;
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
    m_ranks.clear();
    if (!group) return false;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("mjzd_rank");
    if (!t) return false;
    const int cRank = t->GetFiledIndex("rank");
    const auto cItem = ftab::columns(*t, "item%d", 1, 3), cNum = ftab::columns(*t, "num%d", 1, 3);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        CrossMeleeRankData row;
        row.rank = t->GetField(r, cRank);
        for (int k = 0; k < 3; ++k) {
            row.item[k] = t->GetField(r, cItem[k]);
            row.num[k] = t->GetField(r, cNum[k]);
        }
        m_ranks[row.rank] = row;
    }
    return true;
}

const CrossMeleeRankData* CrossMeleeRankCfg::getRankData(int rank) const {
    return ftab::find(m_ranks, rank);
}
