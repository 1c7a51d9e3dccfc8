#pragma once
// The per-recharge gift window; the welfare centre also hosts its tree as page 4.
class UI;

class CRechargeGiftPerUI {
public:
    static CRechargeGiftPerUI* instance();
    // The window's tree, built on first use.
    UI* getUI();
    // Shows it as a window of its own.
    void open();
    void uninit();
};
