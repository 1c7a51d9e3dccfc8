#pragma once
// Today's limited sale "Jrqg.ui": a bundle of three items for gold at a reduced price that pops
// up at chosen moments of play (table "qianggouchance": minimum level and chance per trigger),
// with a countdown to the server's midnight.

#include <map>
#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

struct TodayPanicBuyingCfgData {
    int id = 0;
    int chance_chs = 0;  // percent, 0 to 100
    int level_chs = 0;   // minimum hero level
};

class CTodayPanicBuyingCfg {
public:
    static CTodayPanicBuyingCfg* instance();
    // Rolls whether the trigger opens the window now.
    bool isOpen(int id) const;
    const TodayPanicBuyingCfgData* find(int id) const;
    // Reads the table again (tests write their own).
    void reload();

private:
    CTodayPanicBuyingCfg();
    std::map<int, TodayPanicBuyingCfgData> m_rows;
};

class TodayPanicBuyingData {
public:
    int itemId = 0, count = 0, salePrice = 0, listPrice = 0;
    int cell = 0;
    UI* grid = nullptr;
    UI* listLabel = nullptr;  // "ymoney%d"
    UI* saleLabel = nullptr;  // "xmoney%d"
    UI* nameLabel = nullptr;  // "name%d"

    void Init(UI* root, int cellNumber);
    void UpdateInfo();
};

// Made on its first build: a frame step or the leave's release before then makes nothing.
class CTodayPanicBuying
    : public panelroot::Life<CTodayPanicBuying, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    // May pop the window up at a trigger point (4: closing the welfare centre).
    void RandomOpenUI(int trigger);
    void ShowUI(bool show);
    void SendToGetData();
    void SetData(const pk::GS2U_LimitedSaleListResult* list);
    void UpdateInfo();
    void SendToBuyGift();
    void update(float dt);
    void UnInit();

    UI* getRoot() const { return m_root; }
    const pk::GS2U_LimitedSaleListResult& saleList() const { return m_list; }
    bool pendingOpen() const { return m_pendingOpen; }
    const TodayPanicBuyingData* row(int i) const { return i >= 0 && i < 3 ? m_rows[i] : nullptr; }

    static void CTodayPanicBuyingBtnFun(UI* widget, void* data);

private:
    CTodayPanicBuying() = default;
    ~CTodayPanicBuying();
    void Init();
    static constexpr auto kBuildStep = &CTodayPanicBuying::Init;
    static constexpr auto kReleaseStep = &CTodayPanicBuying::UnInit;
    void updateTime();
    void writeGold();

    pk::GS2U_LimitedSaleListResult m_list{};
    bool m_hasList = false;
    TodayPanicBuyingData* m_rows[3] = {};
    bool m_pendingOpen = false;
    UI* m_root = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CTodayPanicBuying::update>;
    using LeaveStep = panelroot::Step<&CTodayPanicBuying::UnInit, panelroot::When::Always>;
};

void gSendToBuyTodayPanic(enMSG answer, void* data1, void* data2);
