#pragma once
// The recharge window "Chongzhinew.ui": the store's pay list of month cards, supreme cards and
// gold amounts, priced by the rebate table of the operation platform. A tapped entry pays the
// matching pay-list product through the store SDK; the gold itself comes later from the server.

#include <functional>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class UIScrollView;

enum RechargeUIType {
    RechargeUIType_MonthCard = 0,
    RechargeUIType_SupremeCard = 1,
    RechargeUIType_ZhiZunCard = RechargeUIType_SupremeCard,
    RechargeUIType_Gold = 2,
};

// The values of one entry.
struct RechargeUIData {
    int money = 0;           // price: the card's price, or gold amount / 200
    int yuanbao = 0;         // gold the entry gives
    int payIndex = -1;       // position in the store's pay list; -1: none matches
    int bonus = 0;           // extra gold shown on a gold entry
    bool highlight = false;  // card not bought yet, or the first-recharge bonus applies
};

// One cell of the grid (a child loaded from "Chongzhinew_list.ui").
class CRechargeUIList {
public:
    RechargeUIData data;
    RechargeUIType type = RechargeUIType_Gold;
    UI* root = nullptr;
    UI* select = nullptr;  // "ItemSelect1"
    UI* icon = nullptr;    // "null2"
    UI* amount = nullptr;  // "NumGridBase1"
    UI* note = nullptr;    // "null1"
    UI* badge = nullptr;   // "title_ylq21"
    int position = 0;

    void Init();
    void UpdateInfo();
    static void CRechargeUIListBtnFun(UI* widget, void* entry);
};

// The scene's recharge entry, which the features whose rule names it go through. A null entry
// opens nothing.
struct RechargeUIHooks {
    std::function<void()> recharge;  // owner: src/common/GameScene
};

class CRechargeUI : public panelroot::Life<CRechargeUI> {
    friend struct panelroot::LifeAccess;

public:
    void ShowUI(bool show);
    // Rebuilds the list from the pay list and the hero's card flags.
    void UpdateInfo();
    // Preselects the first entry of a kind (after the window has been opened).
    void AutoSelect(RechargeUIType type);
    void SelectType(void* entry);
    // Pays the selected entry.
    void OnRecharge();
    int GetMoney() const;
    int GetYuanBao() const;
    // Pay-list index of the selected entry; -1 without a selection or a matching product.
    int GetIndex() const;
    void UnInit();

    UI* getRoot() const { return m_root; }
    const std::vector<CRechargeUIList*>& entries() const { return m_entries; }
    const CRechargeUIList* selected() const { return m_selected; }

    static void CRechargeUIBtnFun(UI* widget, void* data);

    static void setHooks(const RechargeUIHooks& hooks);
    static const RechargeUIHooks& hooks();
    // Opens the window through the scene's recharge entry (GameScene::recharge).
    static void sceneRecharge();

private:
    CRechargeUI() = default;
    ~CRechargeUI();
    void Init();
    static constexpr auto kBuildStep = &CRechargeUI::Init;
    static constexpr auto kReleaseStep = &CRechargeUI::UnInit;
    void LoadList();
    void UpdateSelect();
    void clearEntries();
    CRechargeUIList* addEntry(RechargeUIType type);

    CRechargeUIList* m_selected = nullptr;
    std::vector<CRechargeUIList*> m_entries;
    UI* m_button = nullptr;
    UI* m_summary = nullptr;
    UI* m_root = nullptr;
    UIScrollView* m_grid = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CRechargeUI::UnInit, panelroot::When::Always>;
};

// The operation-platform id whose rebate row prices the recharge panels.
int getRechargePlatformID();
// Gold-to-friend button of the recharge window.
void OnBtnToOpenFriendUI(UI* widget, void* data);
// Entry order of the grid: cards first, then first-recharge bonuses, then smaller gold.
bool SortCRechargeUIList(const CRechargeUIList* a, const CRechargeUIList* b);
// The store's pay list changed: reprice the rebate table and rebuild a built window.
void rechargeOnPayListChanged();
