#pragma once
// The month-card page of the card window (loaded into "ZZJL_Back.ui").

class CRechargeMonthCard {
public:
    static CRechargeMonthCard* instance();
    // true asks the server for the month-card state and shows the page; false hides it.
    void ShowMainUI(bool show);
    void UnInit();
};
