#pragma once
// The one floating item tooltip, with its use-confirmation panel: a bag cell's item (with the
// use, destroy and sell buttons on the bag), any table row, and buy-back entries.
#include <string>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"

class UI;
class UIAnimation;
class UIScrollView;
class ItemCell;
class ClientItem;
struct ItemData;
struct BuffData;

// Built again when the UI manager has dropped its roots (a cleared layer) without telling it.
class ItemTipsUI : public panelroot::Life<ItemTipsUI, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    // Child tag of the companion or mount preview on the root.
    static constexpr int kPreviewTag = 1234567;

    void init();
    void unInit();
    void show(bool visible);
    // The tooltip of a cell's item; null closes it.
    void setSelectedCell(ItemCell* cell, bool withButtons);
    // A table row's tooltip at a rectangle; item id 0 closes it.
    void setSelectedCell(int itemDataId, const eng::Rect& rect, int seconds);
    void showItemTips(const ItemData* row, UI* anchor);
    void showIteminfoBackBuyList(int itemDataId, const eng::Rect& rect, int price, int expiry);
    void showBuffTips(const BuffData* buff, UI* anchor);
    // Replaces the companion or mount preview beside the tooltip; null only removes it.
    void setupPreview(const ItemData* row);
    ItemCell* getSelectedCell();
    int getSelectedItemIdentifier() const { return m_nSelectedItemIdentifier; }
    void update() {}
    void updatefloat(float dt);
    void ShowSecUI(ItemCell* cell);
    UI* getSecUI() const { return m_pSecUI; }

    bool isInited() const { return m_initialised; }
    UI* getRoot() const { return m_pRoot; }
    // The bag item whose remaining time the tooltip counts down, resolved by its identifier.
    ClientItem* getCurItem() const;

    // The description block's text: the type line, the count line and the description cut at
    // its first two backslash-n pairs, in one white span.
    static std::string composeDescription(const std::string& typeLine, const std::string& countLine,
                                          bool withCountLine, const std::string& desc);
    // The type line of an item type (empty for an unknown type), orange.
    static std::string typeLine(int itemType);
    // "%02d:%02d:%02d" of a number of seconds.
    static std::string clockText(int seconds);

private:
    ItemTipsUI() = default;
    ~ItemTipsUI();
    ItemTipsUI(const ItemTipsUI&) = delete;
    ItemTipsUI& operator=(const ItemTipsUI&) = delete;

    bool buildSecUI();
    bool rootsCurrent() const;
    bool rootGone() const { return !rootsCurrent(); }
    void setButtonsVisible(bool use, bool showInChat, bool destroy, bool sell);
    void setTimeWidgetsVisible(bool visible);
    void iconStep(const ItemData& row);
    void qualityTitleStep(const ItemData& row);
    void nameStep(const ItemData& row);
    void levelLine(int level, bool heroColours);
    void fillDescription(const std::string& text);
    UI* frame() const;

    int m_curItemIdentifier = 0;  // 0: no bag item shown
    UIAnimation* m_pQualityAnim = nullptr;
    int m_nSelectedItemIdentifier = 0;
    UI* m_pRoot = nullptr;
    UI* m_pIcon = nullptr;
    UI* m_pLimitMark = nullptr;
    UI* m_pBindIcon = nullptr;
    UI* m_pNameLine = nullptr;
    UI* m_pBindLine = nullptr;
    UI* m_pLevelLine = nullptr;
    UI* m_pPriceLine = nullptr;
    UI* m_pExtraLine = nullptr;
    UI* m_pTimeLine = nullptr;
    UI* m_pTimeFrame = nullptr;
    UIScrollView* m_pDescView = nullptr;
    UI* m_pUseBtn = nullptr;
    UI* m_pShowBtn = nullptr;
    UI* m_pDestroyBtn = nullptr;
    UI* m_pSellBtn = nullptr;
    UI* m_pSecUI = nullptr;
    UI* m_pSecIcon = nullptr;
    UI* m_pSecBindIcon = nullptr;
    UI* m_pSecText = nullptr;
    UI* m_pSecOkBtn = nullptr;
    UI* m_pSecCancelBtn = nullptr;
    int m_nLimitSeconds = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&ItemTipsUI::updatefloat, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&ItemTipsUI::unInit, panelroot::When::Always>;
};

// Hides the tooltip.
void onTipsColse(UI* widget, void* data);
// Shows in the chat input the item of the tooltip.
void OnBtnShowItem(UI* widget, void* data);
// An item icon's tooltip: the item id is the user data, or the widget's own when null.
void OnShowItemTips(UI* widget, void* data);
// The confirmation panel's OK: uses the bag's selected item, asking for a count for a stack.
void OnUseItemSecBtn(UI* widget, void* data);
// The confirmation panel's cancel.
void CloseSecUI(UI* widget, void* data);
