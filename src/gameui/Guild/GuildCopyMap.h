#pragma once
// The guild dungeon page of the guild window ("Guild_fuben.ui" inside its "GuildBasePanel"):
// ten stages with what is left of their bosses, the award of a cleared stage (taken once,
// recorded in player variant 59, bit per stage), the entries and bought attempts, and the
// button to the point exchange. Beside it the award popup ("Guild_fubenst.ui"). All state comes
// from the server; the page shows it and sends requests. Main thread only.

#include "UI/UI/PanelLife.h"
#include "protocol/guild_fwd.h"

class UI;

class CGuildCopyMap : public panelroot::Life<CGuildCopyMap> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kStages = 10;
    static constexpr int kFreeEntries = 5;
    static constexpr int kAttemptPrice = 100;
    static constexpr int kAwardVariant = 59;

    virtual ~CGuildCopyMap() = default;
    virtual int getBuyFBCount() const { return buyFBCount; }
    virtual void setBuyFBCount(int n) { buyFBCount = n; }
    virtual int getConvertPoint() const { return convertPoint; }
    virtual void setConvertPoint(int n) { convertPoint = n; }
    virtual int getSelectId() const { return selectId; }
    virtual void setSelectId(int n) { selectId = n; }
    virtual int getChangeNum() const { return changeNum; }
    virtual void setChangeNum(int n) { changeNum = n; }

    void init();
    void UnInit();
    void ShowMainUI(bool show);
    void UpdateCopyMapInfo(const pk::GS2U_GuildCopyMapInfo* msg);
    void UpdateEnterCount();
    void ShowSTMainUI(bool show, int itemId);
    void ShowSTAwaredInfo();

    bool isLoaded() const { return m_initialised; }
    UI* getRoot() const { return root; }
    UI* getPopup() const { return popup; }
    UI* getStage(int k) const { return k >= 0 && k < kStages ? stages[k] : nullptr; }
    bool isCleared(int k) const { return k >= 0 && k < kStages && cleared[k]; }
    bool isAwardReady(int k) const { return k >= 0 && k < kStages && awardReady[k]; }

private:
    CGuildCopyMap() = default;
    void reset();

    int buyFBCount = 0;
    int convertPoint = 0;
    int selectId = 0;
    int changeNum = 0;
    UI* root = nullptr;
    UI* stages[kStages] = {};
    UI* popup = nullptr;
    bool cleared[kStages] = {};
    bool awardReady[kStages] = {};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGuildCopyMap::UnInit, panelroot::When::Always>;
};

void OnBtnToEnterGuildCopyMap(UI* widget, void* data);
void OnBtnToOpenGuildConvertUI(UI* widget, void* data);
void OnBtnToBuyFBCount(UI* widget, void* data);
void OnBtnToGetAwared(UI* widget, void* data);
// Shared with the point exchange: tag 0 hides the award popup, tag 1 closes the exchange.
void OnBtnToCloseGuildConvertUI(UI* widget, void* data);
