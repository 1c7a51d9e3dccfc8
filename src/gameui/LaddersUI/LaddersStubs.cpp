/*
 * Builds the shared ladder page on first request and gives its open, close, update and teardown
 * calls empty bodies.
 */
#include "gameui/LaddersUI/ChampionRankUI.h"

CChampionRankUI* CChampionRankUI::Instance() {
    static CChampionRankUI page;
    return &page;
}
void CChampionRankUI::OpenChampionRankUI() {}
void CChampionRankUI::CloseChampionRankUI() {}
void CChampionRankUI::update(float) {}
void CChampionRankUI::unInit() {}
