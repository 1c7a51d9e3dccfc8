#pragma once
// The colourful sale event window "Hdbf_main.ui": up to five kinds of offer sent by the server
// in one state (free rewards, value purchases, exchanges, a group-buy and a gift offer), one tab
// and one page per kind that has something to show, and the rows that claim or buy them.

#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;
class UIScrollView;

enum BinFengHuoDongType {
    BinFengHuoDongType_Free = 0,
    BinFengHuoDongType_Buy = 1,
    BinFengHuoDongType_Exchange = 2,
    BinFengHuoDongType_TuanGou = 3,
    BinFengHuoDongType_Give = 4,
    BinFengHuoDongType_Count = 5,
};

// The last counters the server sent.
extern pk::ColorfulInfo gColorfulInfoData;

// One offer row: a row of a list page, or the whole page of the group-buy and gift offers.
class BinFengHuoDongUIPageData {
public:
    BinFengHuoDongUIPageData() = default;

    int position = 0;
    pk::Colorful_Free free{};
    pk::Colorful_Buy buy{};
    pk::Colorful_Exchange exchange{};
    pk::Colorful_TuanGou groupBuy{};
    pk::Coloful_Give give{};
    UI* widget = nullptr;
    BinFengHuoDongType kind = BinFengHuoDongType_Free;

    // Places the row and binds its button.
    void Init();
    void UpdateInfo();
    void SendToGet() const;

    // Whether the hero meets a condition type (1 mount, 2 to 6 a wing) at a threshold.
    static bool isCondition(int type, int threshold);
    // The button of a row; the user data names the row by kind and position, never by address.
    static void BinFengHuoDongUIPageDataBtn(UI* widget, void* data);
    // Draws a reward icon (picture, quality frame, count) into a cell; also used by the card
    // window.
    static void UpdateItemIcon(UI* cell, int item, int count);
    static void UpdateItemName(UI* label, int item);
    static std::string GetItemName(int item);

private:
    void drawCondition(int type, int threshold, int levelText);
};

// The confirmation box of a purchase.
void gMsgSendToGetHuoDongBingFeng(enMSG answer, void* data1, void* data2);

class BinFengHuoDongUIPage {
public:
    BinFengHuoDongType kind = BinFengHuoDongType_Free;
    UI* pageUI = nullptr;
    UI* tab = nullptr;
    UIScrollView* list = nullptr;
    std::vector<BinFengHuoDongUIPageData> rows;

    void Init();
    void UnInit();
    void ShowUI(bool shown);
    void UpdateInfo();
    void UpdateFree(const std::vector<pk::Colorful_Free>& records);
    void UpdateBuy(const std::vector<pk::Colorful_Buy>& records);
    void UpdateExchage(const std::vector<pk::Colorful_Exchange>& records);
    void UpdateGiveYou(const pk::Coloful_Give& record);
    void UpdateJuHuaSuan(const pk::Colorful_TuanGou& record);

private:
    BinFengHuoDongUIPageData& addRow(UI* rowWidget);
    void initRows();
};

class CBinFengHuoDongUI : public panelroot::Life<CBinFengHuoDongUI> {
    friend struct panelroot::LifeAccess;

public:
    // true asks the server for the event state and opens the window; false closes it.
    void ShowUI(bool show);
    // Rebuilds tabs, pages and rows from a full event state.
    void UpdateInfo(const pk::GS2U_Colorful* state);
    // Redraws every row from the stored records.
    void UpdateInfo();
    void SwithPage(int kind);
    void UnInit();

    UI* getRoot() const { return m_root; }
    BinFengHuoDongUIPage* page(int kind) const;
    // The row of a page at a position, null when a rebuild removed it.
    const BinFengHuoDongUIPageData* findRow(int kind, int position) const;

    static void CBinFengHuoDongUIBtn(UI* widget, void* data);

private:
    CBinFengHuoDongUI() = default;
    ~CBinFengHuoDongUI();
    void Init();

    UI* m_root = nullptr;
    static constexpr auto kBuildStep = &CBinFengHuoDongUI::Init;
    static constexpr auto kReleaseStep = &CBinFengHuoDongUI::UnInit;
    std::vector<BinFengHuoDongUIPage*> m_pages;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CBinFengHuoDongUI::UnInit, panelroot::When::BuildFirst>;
};
