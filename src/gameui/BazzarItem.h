#pragma once
// The quick-buy prompt for a lacking material ("MassageChongZhi.ui"): asks the bazaar for the
// item's price, offers it with a count picker (or the item's where-to-get panel first), buys
// it through the bazaar and then rewrites the asking panel's held/needed label.
#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;
class UIScroll;

class CBazzarItem : public panelroot::Life<CBazzarItem> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    virtual ~CBazzarItem();

    // Asks the server for the item's bazaar price; the reply opens the prompt. Open mode 1
    // opens the bag after a purchase is sent.
    void Open(int itemDataId, int openMode);
    // Fills the prompt from a price reply and shows it (or the where-to-get panel).
    void Open(pk::U2GS_RequestBazzarItemPrice_Result* result);
    // The quick-buy page with its tab pressed and its tick from the current choice.
    void show();
    void Close();
    void onBuy();
    void updateScroll();
    void onShowItemTips();
    // The label of held and needed counts that a successful purchase rewrites. The prompt
    // keeps a reference on both widgets and writes only while they are still shown in their
    // panel; a later registration or unInit lets them go.
    void setNumberChangeData(UI* countLabel, UI* shortage, int needed, int itemDataId, bool styled);
    void setIsUpdataUI(bool on) { m_refreshCaller = on; }
    // After a successful bazaar purchase: redraws the registered label.
    void updateShowUI();
    void unInit();

    // Whether a lacking item opens straight on the quick-buy page (kept for this run only).
    static bool isBazzarDefault();
    // Stores the choice and shows or hides both ticks "dot21" (prompt and where-to-get panel).
    static void setBazzarDefault(bool on);

    int getItemID() const { return m_entry.itemDataId; }
    // The item asked for by the last Open(id, mode).
    int getItemId() const { return m_askedItem; }
    int getCount() const { return m_count; }
    int getOpenMode() const { return m_openMode; }
    bool isPurchasePending() const { return m_purchasePending; }
    UI* getRoot() const { return m_root; }
    UIScroll* getPicker() const { return m_picker; }
    const pk::BazzarItem& getEntry() const { return m_entry; }

private:
    CBazzarItem() = default;
    void init();
    void releaseCaller();

    UI* m_root = nullptr;
    UIScroll* m_picker = nullptr;
    UI* m_title = nullptr;
    UI* m_unitPrice = nullptr;
    UI* m_countLabel = nullptr;
    UI* m_total = nullptr;
    UI* m_icon = nullptr;
    UI* m_wayButton = nullptr;
    UI* m_bazaarButton = nullptr;
    UI* m_tickBox = nullptr;
    pk::BazzarItem m_entry{};
    int m_count = 0;
    int m_openMode = 0;
    int m_askedItem = 0;
    bool m_purchasePending = false;
    bool m_refreshCaller = false;
    UI* m_callerLabel = nullptr;
    UI* m_callerShortage = nullptr;
    int m_needed = 0;
    int m_countedItem = 0;
    bool m_styled = false;
    float m_bazaarHomeX = 0.f;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CBazzarItem::unInit, panelroot::When::Always>;
};

void onBazzarItemBuyBtnUP(UI* ui, void* data);
void onBazzarItemCancelBtnUP(UI* ui, void* data);
bool BazzarItemUIScrollUpdate(UI* ui, float dt);
void BazzarItemShowItemTips(UI* ui, void* data);
void OnBtnShowGetWay(UI* ui, void* data);
void OnSelectDeafultBazzar(UI* ui, void* data);
