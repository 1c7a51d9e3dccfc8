#pragma once
// The per-recharge gift window: the recharge feedback gifts of the hero's recharge platform, each
// with its needed recharge and up to three items; the welfare centre also hosts its tree as page 4.
#include <memory>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class UIScrollView;
struct CGiftInfo;

// One row of the list ("GiftBag_PerList.ui").
class CRechargeGiftPerItem {
public:
    struct SGiftItemInfo {
        int item = 0;
        int count = 0;
    };
    CRechargeGiftPerItem();
    ~CRechargeGiftPerItem();
    CRechargeGiftPerItem(const CRechargeGiftPerItem&) = delete;
    CRechargeGiftPerItem& operator=(const CRechargeGiftPerItem&) = delete;
    void initUI();
    void setData(const CGiftInfo* gift);
    void updateUI() {}
    UI* getRoot() const { return m_root; }
    UI* getFrame(int i) const { return i >= 0 && i < 3 ? m_frames[i] : nullptr; }
    static void onBtnItemClick(UI* widget, void* data);

private:
    const CGiftInfo* m_gift = nullptr;
    UI* m_root = nullptr;
    UI* m_frames[6] = {};
    UI* m_amountLabel = nullptr;
    std::vector<SGiftItemInfo> m_items;
};

class CRechargeGiftPerUI : public panelroot::Life<CRechargeGiftPerUI> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    // The window's tree, built on first use.
    UI* getUI();
    // Shows it as a window of its own.
    void open();
    void close();
    void uninit();
    void updateUI();
    bool isShown() const { return m_shown; }
    const std::vector<std::unique_ptr<CRechargeGiftPerItem>>& rows() const { return m_rows; }
    static void onBtnRechargeClick(UI* widget, void* data);

private:
    CRechargeGiftPerUI() = default;
    static constexpr auto kReleaseStep = &CRechargeGiftPerUI::uninit;
    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;
    UI* m_closeButton = nullptr;
    std::vector<std::unique_ptr<CRechargeGiftPerItem>> m_rows;
    bool m_shown = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CRechargeGiftPerUI::uninit, panelroot::When::Always>;
};

void OnCloseBtn(UI* widget, void* data);
