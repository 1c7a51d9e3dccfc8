#pragma once
// The first-recharge gift window: the three first-recharge gifts (types 1, 30 and 31).

class CFirstRechargeGiftUI {
public:
    static CFirstRechargeGiftUI* instance();
    // Selects the first unclaimed gift kind, redraws and opens the window.
    void open();
    void uninit();
    // Redraws the claim button from the hero's values.
    static void setButtonState();
    // Whether the first value of player variant 1 has been taken as the baseline.
    static bool getIsSet();
    static void setIsSet(bool set);
};
