// Placeholders until the welfare centre is built.
#include "gameui/WelfareUI/RechargeMonthCard.h"
#include "gameui/WelfareUI/WelfareUI.h"

// Gives CWelfareUI and CRechargeMonthCard one static object each, created on first use, and leaves
// their open, show, close and clean-up calls without effect.
CWelfareUI* CWelfareUI::instance() {
    static CWelfareUI ui;
    return &ui;
}
void CWelfareUI::open(int) {}
void CWelfareUI::close() {}
void CWelfareUI::unInit() {}

CRechargeMonthCard* CRechargeMonthCard::instance() {
    static CRechargeMonthCard page;
    return &page;
}
void CRechargeMonthCard::ShowMainUI(bool) {}
void CRechargeMonthCard::UnInit() {}
