#pragma once

#include "UI/UI/PanelLife.h"
// The daily recharge gift window "meirishouchong.ui": today's gift of up to five items, the
// day's recharged amount against the target, and a recharge or a claim button. The gift and
// the target come from the server on every opening; the amount and the two daily flags are
// server-kept variables.

class UI;
namespace pk {
struct GS2U_RechargeEverDayGift;
}

class CEverydayRecharge : public panelroot::Life<CEverydayRecharge> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~CEverydayRecharge() = default;

    virtual bool getIsGetAwared() const { return m_isGetAwared; }
    virtual void setIsGetAwared(bool on) { m_isGetAwared = on; }
    virtual int getAmount() const { return m_amount; }
    virtual void setAmount(int amount) { m_amount = amount; }

    // true asks the server for today's gift (its reply opens the window); false closes it.
    void showEverydayRechargeUI(bool show);
    void InitItemInfo(const pk::GS2U_RechargeEverDayGift* gift);
    void setItemInfo(int cell, int item, int count);
    void setRechargeAmout(int target);
    // The two buttons and the HUD's recharge shortcut from the daily flags.
    void setButtonState();
    void UnInit();

    UI* getRoot() const { return m_root; }

private:
    CEverydayRecharge() = default;
    void Init();
    static constexpr auto kBuildStep = &CEverydayRecharge::Init;
    static constexpr auto kReleaseStep = &CEverydayRecharge::UnInit;

    bool m_isGetAwared = false;
    int m_amount = 0;
    UI* m_root = nullptr;
    UI* m_cells[5] = {};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    // The gift and the amount go with the world whether or not the layout was found.
    using LeaveStep = panelroot::Step<&CEverydayRecharge::UnInit, panelroot::When::Always>;
};

void onBtn_RechargeClick1(UI* widget, void* data);
void OnBtnGetEverdayAwared(UI* widget, void* data);
void OnBtnCloseEverydayUI(UI* widget, void* data);
