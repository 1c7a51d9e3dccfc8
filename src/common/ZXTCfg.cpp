/*
 * Loads two tables into memory and answers lookups on them: stages go into one vector per floor,
 * in table order, and ranking rewards into a map keyed by top. Both classes are singletons built
 * on the first instance() call, whose constructors run init, so loading comes before any lookup. A
 * later init replaces the rows, so pointers handed out earlier must not be kept across it.
 */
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
    using D = ZXTData;
    withTable(group, "zhuxianta", [&](const TTable& t) {
        // Without this, a second init would append the same stages again.
        for (auto& floor : m_floors) floor.clear();
        const auto cItem = ftab::columns(t, "item%d", 1, 6), cCount = ftab::columns(t, "itemCount%d", 1, 6),
                   cBind = ftab::columns(t, "itemBind%d", 1, 6);
        forEachRow<D>(t,
                      {{{"storey", &D::storey},
                        {"pass", &D::pass},
                        {"copyMapID", &D::copyMapID},
                        {"iconID", &D::iconID},
                        {"expRadio", &D::expRadio}},
                       {{"name", &D::name}}},
                      [&](D& row, const TableRow& at) {
                          // The storey becomes an array index below, so a row outside 1..7 is
                          // dropped here.
                          if (row.storey < 1 || row.storey > kFloors) return;
                          for (int k = 0; k < 6; ++k) {
                              // Slot 0 takes item1, itemCount1 and itemBind1.
                              row.rewards[k] = {at.field(cItem[k]), at.field(cCount[k]), at.field(cBind[k])};
                          }
                          // Copied out first, so the index does not rely on a row being moved
                          // from.
                          const int floor = row.storey;
                          m_floors[floor - 1].push_back(std::move(row));
                      });
    });
}

const ZXTData* ZXTCfg::getZXTData(int floor, int stage) const {
    if (floor < 1 || floor > kFloors) return nullptr;
    for (const ZXTData& d : m_floors[floor - 1]) {
        // If two rows of a floor share a pass, the earlier one wins.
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
    // Static, so the reference returned for a bad floor stays valid.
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
    using D = ZXTAwardData;
    withTable(group, "zhuxianta", [&](const TTable& t) {
        m_awards.clear();
        const auto cItem = ftab::columns(t, "item%d", 1, 5), cCount = ftab::columns(t, "itemCount%d", 1, 5);
        forEachRow<D>(t, {{{"top", &D::top}}}, [&](D& row, const TableRow& at) {
            for (int k = 0; k < 5; ++k) {
                row.item[k] = at.field(cItem[k]);
                row.itemCount[k] = at.field(cCount[k]);
            }
            // Here a repeated top overwrites, so the last row wins.
            m_awards[row.top] = row;
        });
    });
}

const ZXTAwardData* ZXTAwardCfg::getZXTAwardData(int rank) const {
    return ftab::find(m_awards, rank);
}
