#pragma once
// The bazaar shop window with its currency tabs, the buy dialog, the gold password and the
// reward-code window.

class CShop {
public:
    static CShop* instance();
    void ShowShopUI(bool show);
    // Opens the recharge window.
    void OnrRecharge();
    void ShowActiveCodeUI(bool show);
    // Redraws the shown currencies.
    void UpdataGold();
    void UnInit();
};
