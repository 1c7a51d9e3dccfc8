/*
 * Supplies an instance without rows and a mining lookup that returns null for every level.
 */
#include "common/ConvoyCfg.h"

ConvoyCfg* ConvoyCfg::Instance() {
    static ConvoyCfg table;
    return &table;
}
const MineExpData* ConvoyCfg::getMineExpBylevel(int) const {
    return nullptr;
}
