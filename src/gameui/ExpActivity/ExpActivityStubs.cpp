/*
 * Supplies one lazily built shared object whose award lookup always yields null.
 */
#include "gameui/ExpActivity/ExpActivity.h"

CExpActivity* CExpActivity::instance() {
    static CExpActivity module;
    return &module;
}
void CExpActivity::initAwardcfg() {}
const AwardData* CExpActivity::GetData(int) const {
    return nullptr;
}
