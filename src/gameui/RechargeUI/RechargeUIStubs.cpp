// Placeholders until the recharge windows are built.
#include "gameui/RechargeUI/CardWindow.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/TodayPanicBuying/TodayPanicBuying.h"

// The function-local static is built on the first call and lives until the program ends, so
// callers share one object and must not delete the pointer.
CRechargeUI* CRechargeUI::instance() {
    static CRechargeUI ui;
    return &ui;
}
void CRechargeUI::ShowUI(bool) {}
void CRechargeUI::UpdateInfo() {}
void CRechargeUI::AutoSelect(RechargeUIType) {}
void CRechargeUI::UnInit() {}

CYueKaZhiZunKaBack* CYueKaZhiZunKaBack::instance() {
    static CYueKaZhiZunKaBack ui;
    return &ui;
}
void CYueKaZhiZunKaBack::ShowUI(bool) {}
void CYueKaZhiZunKaBack::SwichPage(int) {}
void CYueKaZhiZunKaBack::UnInit() {}

CZhiZunCard* CZhiZunCard::instance() {
    static CZhiZunCard ui;
    return &ui;
}
void CZhiZunCard::ShowUI(bool) {}

CTodayPanicBuying* CTodayPanicBuying::instance() {
    static CTodayPanicBuying ui;
    return &ui;
}
// The argument is ignored and nothing opens, so a caller cannot count on a visible window
// afterwards.
void CTodayPanicBuying::RandomOpenUI(int) {}
void CTodayPanicBuying::UnInit() {}
