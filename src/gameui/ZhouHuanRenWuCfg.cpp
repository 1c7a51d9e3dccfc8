/*
 * Loads the milestone table into a map from level to rows and answers lookups by level or by level
 * and position. The constructor does the loading, so the first instance() call pays for it.
 * Lookups return pointers into the map, which hold only until Init next clears the rows.
 */
#include "gameui/ZhouHuanRenWuCfg.h"

#include "common/BinTable.h"
#include "common/TableColumns.h"

namespace {
constexpr const char* kTable = "cyclicGift";
}

CZhouHuanRenWuCfg* CZhouHuanRenWuCfg::instance() {
    static CZhouHuanRenWuCfg cfg;
    return &cfg;
}

CZhouHuanRenWuCfg::CZhouHuanRenWuCfg() {
    Init();
}

bool CZhouHuanRenWuCfg::Init() {
    using D = ZhouHuanRenWuCfgData;
    return withTable(kTable, kTable, [&](const TTable& t) {
        m_rows.clear();
        forEachRow<D>(t,
                      {{{"itemID1", &D::itemId1},
                        {"itemID2", &D::itemId2},
                        {"itemNum1", &D::itemNum1},
                        {"itemNum2", &D::itemNum2},
                        {"level", &D::level},
                        {"cyclicNum", &D::cyclicNum}},
                       {}},
                      [&](D& row) { m_rows[row.level].push_back(row); });
    });
}

const std::vector<ZhouHuanRenWuCfgData>* CZhouHuanRenWuCfg::GetDataByLevel(int level) const {
    auto it = m_rows.find(level);
    return it == m_rows.end() ? nullptr : &it->second;
}

const ZhouHuanRenWuCfgData* CZhouHuanRenWuCfg::GetDataByLevelAndIndex(int level, int index) const {
    const auto* rows = GetDataByLevel(level);
    // Positions count from 1: with three rows, 3 gives the last one, while 0 and 4 give null.
    if (!rows || index < 1 || index > static_cast<int>(rows->size())) return nullptr;
    return &(*rows)[static_cast<size_t>(index - 1)];
}
