#pragma once
// The cumulative-recharge gifts page (page 3 of the welfare centre): one row per gift of the
// recharge-gift table with its rewards, the required total and a claim button, under the
// hero's total recharge.

#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
struct CGiftInfo;

class CRechargeGiftItem {
public:
    CRechargeGiftItem() = default;
    ~CRechargeGiftItem();
    CRechargeGiftItem(const CRechargeGiftItem&) = delete;
    CRechargeGiftItem& operator=(const CRechargeGiftItem&) = delete;

    // A detached widget tree of the layout "UI/<file>"; null for a null or missing file.
    static UI* getUI(const char* file);

    void initUI();
    void setData(const CGiftInfo* gift);
    void updateUI();
    UI* root() const { return m_pRoot; }
    UI* claimButton() const { return m_pClaim; }
    UI* cell(int i) const { return i >= 0 && i < 6 ? m_pCells[i] : nullptr; }

    static void onBtnGetGiftClick(UI* button, void* gift);
    static void onBtnItemClick(UI* cell, void* entry);

private:
    const CGiftInfo* m_pGift = nullptr;
    UI* m_pRoot = nullptr;
    UI* m_pClaim = nullptr;
    UI* m_pCells[6] = {};
    UI* m_pAmount = nullptr;
};

class CRechargeGiftUI : public panelroot::Life<CRechargeGiftUI> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();

    UI* getUI();
    void init();
    void uninit();
    void updateUI();
    void onTotalRechargeChanged();
    void onRecvGetGiftResponse(const pk::U2GS_RequestRechargeGift_Ret* reply);
    const std::vector<CRechargeGiftItem*>& rows() const { return m_rows; }

    static void onBtnRechargeClick(UI* button, void* data);

private:
    CRechargeGiftUI() = default;
    static constexpr auto kReleaseStep = &CRechargeGiftUI::uninit;
    // The rows go with the page at exit; their widgets stay with the UI tree.
    ~CRechargeGiftUI();
    void releaseRows();

    UI* m_pRoot = nullptr;
    UI* m_pTotal = nullptr;
    UI* m_pList = nullptr;
    std::vector<CRechargeGiftItem*> m_rows;
};
