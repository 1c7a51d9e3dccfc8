/*
 * Supplies inert versions of the contest page, the territory war page, the kill ranking and the
 * battle page, so callers can run without any of them doing work. Showing and updating have no
 * effect, and the state queries answer false. The two pages that take a layout keep its pointer
 * until they are shut down, without owning it.
 */
#include "gameui/ChampionUI/ChampionSituation.h"
#include "gameui/ChampionUI/ChampionUI.h"
#include "gameui/ChampionUI/KillRank.h"
#include "gameui/ChampionUI/LYBattleUI.h"

ChampionUI* ChampionUI::Instance() {
    static ChampionUI page;
    return &page;
}
void ChampionUI::SetUI(UI* page) {
    m_page = page;
}
void ChampionUI::ShowChampionUI(bool) {}
bool ChampionUI::isInWuLinMap() {
    return false;
}
bool ChampionUI::isJoinWuLin() {
    return false;
}
void ChampionUI::update(float) {}
void ChampionUI::unInit() {
    m_page = nullptr;
}

CChampionSituation* CChampionSituation::instance() {
    static CChampionSituation page;
    return &page;
}
void CChampionSituation::SetUI(UI* page) {
    m_page = page;
}
void CChampionSituation::init() {}
void CChampionSituation::ShowSituation(bool) {}
bool CChampionSituation::isInTerriorWarState() {
    return false;
}
void CChampionSituation::update(float) {}
void CChampionSituation::unInit() {
    m_page = nullptr;
}

CKillRank* CKillRank::Instace() {
    static CKillRank rank;
    return &rank;
}
void CKillRank::Show(bool, int) {}
bool CKillRank::isShow() {
    return false;
}
void CKillRank::unInit() {}

LYBattleUI* LYBattleUI::instance() {
    static LYBattleUI page;
    return &page;
}
void LYBattleUI::setvisible(bool) {}
void LYBattleUI::unInit() {}
