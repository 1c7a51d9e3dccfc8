#pragma once
// The recharge window: the store's pay list of month cards, supreme cards and gold amounts.

enum RechargeUIType {
    RechargeUIType_MonthCard = 0,
    RechargeUIType_SupremeCard = 1,
    RechargeUIType_Gold = 2,
};

class CRechargeUI {
public:
    static CRechargeUI* instance();
    void ShowUI(bool show);
    // Rebuilds the list from the pay list and the hero's card flags.
    void UpdateInfo();
    // Preselects the first entry of a kind (after the window has been opened).
    void AutoSelect(RechargeUIType type);
    void UnInit();
};
