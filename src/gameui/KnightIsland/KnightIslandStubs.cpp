/*
 * Keeps the chosen map in one file-level variable, while existing() answers null and the flight
 * and release steps do nothing.
 */
#include "gameui/KnightIsland/KnightIsland.h"

namespace {
GuaJiMapInfo s_info;
}

CKnightIsland* CKnightIsland::instance() {
    static CKnightIsland panel;
    return &panel;
}
CKnightIsland* CKnightIsland::existing() {
    return nullptr;
}
void CKnightIsland::releaseIfBuilt() {}
void CKnightIsland::SetMapInfo(GuaJiMapInfo& info) {
    s_info = info;
}
const GuaJiMapInfo& CKnightIsland::getMapInfo() const {
    return s_info;
}
void CKnightIsland::FlytoMap() {}
