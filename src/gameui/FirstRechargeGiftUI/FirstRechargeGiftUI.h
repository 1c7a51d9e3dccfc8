#pragma once
// The first-recharge gift window: the three first-recharge gifts (types 1, 30 and 31) on three
// day tabs, with one button that recharges, claims, or shows the gift not yet open or claimed.
#include "UI/UI/PanelLife.h"
#include "common/RechargeGiftCfg.h"

class UI;

class CFirstRechargeGiftUI : public panelroot::Life<CFirstRechargeGiftUI> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    void init();
    // Selects the first unclaimed gift kind, redraws and opens the window.
    void open();
    void close();
    void uninit();
    // Shows another day's gift (nothing when it is already shown).
    void viewGift(TGiftType type);
    void init_gift(TGiftType type);
    TGiftType getCurGiftType() const { return m_curGiftType; }
    UI* getRoot() const { return m_root; }
    bool isShown() const { return m_shown; }
    // Redraws the claim button from the hero's values.
    static void setButtonState();
    // Whether the first value of player variant 1 has been taken as the baseline.
    static bool getIsSet();
    static void setIsSet(bool set);
    // The server's flags of a first-recharge gift (player variants 3 and 1).
    static bool isAvailable(TGiftType type);
    static bool isClaimed(TGiftType type);

private:
    CFirstRechargeGiftUI() = default;
    static constexpr auto kReleaseStep = &CFirstRechargeGiftUI::uninit;
    bool m_isSet = false;
    UI* m_root = nullptr;
    bool m_shown = false;
    TGiftType m_curGiftType = TGiftType_FirstRecharge1;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CFirstRechargeGiftUI::uninit, panelroot::When::Always>;
};

// An animated quality frame over a widget (quality 0: hidden).
void drawQualityEffect(UI* widget, int quality);
void onBtn_RechargeClick(UI* widget, void* data);
void onBtn_RecievePrize(UI* widget, void* data);
void onBtn_Close(UI* widget, void* data);
void onBtn_FirstDay(UI* widget, void* data);
void onBtn_SecondDay(UI* widget, void* data);
void onBtn_ThirdDay(UI* widget, void* data);
void onBtn_ItemClick(UI* widget, void* data);
