#pragma once
// The welfare centre: one tabbed window hosting the notice, the sign-in calendar, the recharge
// gift pages and the experience recovery.

enum WelfarePage {
    WelfarePage_Notice = 0,
    WelfarePage_Sign = 2,
    WelfarePage_RechargeGift = 3,
    WelfarePage_RechargeGiftPer = 4,
    WelfarePage_ExpPool = 5,
};

class CWelfareUI {
public:
    static CWelfareUI* instance();
    void open(int page);
    void close();
    void unInit();
};
