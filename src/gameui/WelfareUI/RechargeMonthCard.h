#pragma once
// The month-card page of the card window (loaded into "ZZJL_Back.ui"): the card's days, the
// day's one or two award items and, by the card's state, buy (leads to the recharge window),
// claim today's award, or already claimed.

#include <cstdint>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
enum enMSG : int;

class CRechargeMonthCard : public panelroot::Life<CRechargeMonthCard> {
    friend struct panelroot::LifeAccess;

public:
    // true asks the server for the month-card state and shows the page; false hides it.
    void ShowMainUI(bool show);
    void UnInit();

    void init();
    void CloseUI() { ShowMainUI(false); }
    void SendToOpenUI();
    void UpdateInfo(const pk::GS2U_ResponseMonthCardInfo* info);
    void GetTodayMoney();
    void SendToGet();
    void SendToBuy();

    bool isReady() const { return m_initialised; }
    UI* page() const { return m_pPage; }
    int state() const { return m_nState; }

    static void CRechargeMonthCardBtnFun(UI* widget, void* data);

private:
    CRechargeMonthCard() = default;
    void fillCell(UI* cell, int itemId, int count);

    UI* m_pBuyBtn = nullptr;
    UI* m_pPage = nullptr;
    UI* m_pGetBtn = nullptr;
    UI* m_pStateText = nullptr;
    UI* m_pGotBtn = nullptr;
    int32_t m_nInfoValue = 0;
    int8_t m_nState = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CRechargeMonthCard::UnInit, panelroot::When::Always>;
};

void gShiFouHuaQianGouMain(enMSG answer, void* data1, void* data2);
void gShiFouGouMaiVip(enMSG answer, void* data1, void* data2);

namespace pk {
void OnGS2U_ResponseMonthCardInfo(GS2U_ResponseMonthCardInfo* msg);
void OnGS2U_ResponseGetMonthCardAward(GS2U_ResponseGetMonthCardAward* msg);
void OnGS2U_ResponseBuyMonthCard(GS2U_ResponseBuyMonthCard* msg);
}  // namespace pk
