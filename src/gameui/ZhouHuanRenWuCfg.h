#pragma once
// The weekly loop task's milestones (table group and table "cyclicGift"): per hero level, the
// ring thresholds with their two reward items, in table order.

#include <map>
#include <vector>

struct ZhouHuanRenWuCfgData {
    int itemId1 = 0;
    int itemId2 = 0;
    int itemNum1 = 0;
    int itemNum2 = 0;
    int level = 0;
    int cyclicNum = 0;  // the ring count that reaches the milestone
};

class CZhouHuanRenWuCfg {
public:
    // Loaded on the first call and kept for the run.
    static CZhouHuanRenWuCfg* instance();
    // Reads the table again; without it the rows stay as they were.
    bool Init();
    // The index-th milestone (from 1) of the level, or null.
    const ZhouHuanRenWuCfgData* GetDataByLevelAndIndex(int level, int index) const;
    const std::vector<ZhouHuanRenWuCfgData>* GetDataByLevel(int level) const;

private:
    CZhouHuanRenWuCfg();
    std::map<int, std::vector<ZhouHuanRenWuCfgData>> m_rows;
};
