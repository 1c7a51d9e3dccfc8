/*
 * Gives the hub's methods and button callbacks empty bodies, so callers can use them without any
 * window. Only the page number carries state: SwithPage stores whatever it is given and UnInit
 * puts it back to -1. The three tab getters return null, which callers must expect.
 */
#include "gameui/ChampionUI/ChampionMainUI.h"

CChampionMainUI* CChampionMainUI::Instance() {
    static CChampionMainUI hub;
    return &hub;
}
void CChampionMainUI::LoadUI() {}
void CChampionMainUI::ShowMainUI() {}
void CChampionMainUI::SwithPage(int page) {
    m_page = page;
}
void CChampionMainUI::OnUpdate(float) {}
void CChampionMainUI::showWuLinBtn(bool) {}
void CChampionMainUI::showTerriorBtn(bool) {}
void CChampionMainUI::showWuLinBtnAnim() {}
void CChampionMainUI::showTerriorAnim() {}
void CChampionMainUI::IsShowRankBackUI(bool) {}
UI* CChampionMainUI::getTagBtn1() const {
    return nullptr;
}
UI* CChampionMainUI::getTagBtn2() const {
    return nullptr;
}
UI* CChampionMainUI::getTagBtn3() const {
    return nullptr;
}
void CChampionMainUI::UnInit() {
    m_loaded = false;
    m_page = -1;
}
void OnBtnShowChampionUI(UI*, void*) {}
void OnBtnShowWuLin(UI*, void*) {}
void OnBtnShowSitution(UI*, void*) {}
void OnBtnCloseChampion(UI*, void*) {}
