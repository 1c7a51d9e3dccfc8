#include "common/ZXTCfg.h"

#include "common/FeatureTable.h"

ZXTCfg* ZXTCfg::instance() {
    static ZXTCfg cfg;
    return &cfg;
}

ZXTCfg::ZXTCfg() {
    init("zhuxianta");
}

void ZXTCfg::init(const char* group) {
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("zhuxianta");
    if (!t) return;
    for (auto& floor : m_floors) floor.clear();
    using D = ZXTData;
    ColumnReader<D> reader(*t,
                           {{"storey", &D::storey},
                            {"pass", &D::pass},
                            {"copyMapID", &D::copyMapID},
                            {"iconID", &D::iconID},
                            {"expRadio", &D::expRadio}},
                           {{"name", &D::name}});
    const auto cItem = ftab::columns(*t, "item%d", 1, 6), cCount = ftab::columns(*t, "itemCount%d", 1, 6),
               cBind = ftab::columns(*t, "itemBind%d", 1, 6);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        if (row.storey < 1 || row.storey > kFloors) continue;
        for (int k = 0; k < 6; ++k) {
            row.rewards[k] = {t->GetField(r, cItem[k]), t->GetField(r, cCount[k]), t->GetField(r, cBind[k])};
        }
        const int floor = row.storey;
        m_floors[floor - 1].push_back(std::move(row));
    }
}

const ZXTData* ZXTCfg::getZXTData(int floor, int stage) const {
    if (floor < 1 || floor > kFloors) return nullptr;
    for (const ZXTData& d : m_floors[floor - 1]) {
        if (d.pass == stage) return &d;
    }
    return nullptr;
}

bool ZXTCfg::isZXTCopyMap(int mapId) const {
    for (const auto& floor : m_floors) {
        for (const ZXTData& d : floor) {
            if (d.copyMapID == mapId) return true;
        }
    }
    return false;
}

const std::vector<ZXTData>& ZXTCfg::getFloor(int floor) const {
    static const std::vector<ZXTData> none;
    return floor >= 1 && floor <= kFloors ? m_floors[floor - 1] : none;
}

ZXTAwardCfg* ZXTAwardCfg::instance() {
    static ZXTAwardCfg cfg;
    return &cfg;
}

ZXTAwardCfg::ZXTAwardCfg() {
    init("zhuxiantaAwart");
}

void ZXTAwardCfg::init(const char* group) {
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("zhuxianta");
    if (!t) return;
    m_awards.clear();
    const int cTop = t->GetFiledIndex("top");
    const auto cItem = ftab::columns(*t, "item%d", 1, 5), cCount = ftab::columns(*t, "itemCount%d", 1, 5);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        ZXTAwardData row;
        row.top = t->GetField(r, cTop);
        for (int k = 0; k < 5; ++k) {
            row.item[k] = t->GetField(r, cItem[k]);
            row.itemCount[k] = t->GetField(r, cCount[k]);
        }
        m_awards[row.top] = row;
    }
}

const ZXTAwardData* ZXTAwardCfg::getZXTAwardData(int rank) const {
    return ftab::find(m_awards, rank);
}
