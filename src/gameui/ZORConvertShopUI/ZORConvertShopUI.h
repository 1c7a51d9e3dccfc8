#pragma once
// The exchange shop: four pages of item exchanges (a material and an amount of a currency for
// an item) and a page of word-collection exchanges (up to four collected items for one), as the
// server sent them into CZORConvertShopCfg.
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
struct ConvertInfo;

enum ConvertBtnType {
    ConvertBtnType_Page1 = 0,
    ConvertBtnType_Page2 = 1,
    ConvertBtnType_Page3 = 2,
    ConvertBtnType_Page4 = 3,
    ConvertBtnType_Words = 4,
    ConvertBtnType_None = 5,  // no page shown yet
};

class CConvertItemListUI {
public:
    CConvertItemListUI();
    ~CConvertItemListUI();
    CConvertItemListUI(const CConvertItemListUI&) = delete;
    CConvertItemListUI& operator=(const CConvertItemListUI&) = delete;
    void InitUI();
    void setData(const ConvertInfo* offer, int position);
    UI* getRoot() const { return m_root; }

private:
    UI* m_root = nullptr;
    UI* m_button = nullptr;
    UI* m_cells[3] = {nullptr, nullptr, nullptr};
    UI* m_counts[3] = {nullptr, nullptr, nullptr};
    UI* m_owned[2] = {nullptr, nullptr};
};

class CActiveConvertItemListUI {
public:
    static constexpr int kNeeds = 4;
    CActiveConvertItemListUI();
    ~CActiveConvertItemListUI();
    CActiveConvertItemListUI(const CActiveConvertItemListUI&) = delete;
    CActiveConvertItemListUI& operator=(const CActiveConvertItemListUI&) = delete;
    void InitUI();
    void setData(const pk::GatherWordItem* offer, int position);
    UI* getRoot() const { return m_root; }

private:
    UI* m_root = nullptr;
    UI* m_button = nullptr;
    UI* m_cells[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    UI* m_counts[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
};

// A layout found already loaded is taken as the root but leaves the window unbuilt, so its
// release step (`release()`) clears it through `object()` whether or not it was built.
class CZORConvertShopUI : public panelroot::Life<CZORConvertShopUI> {
    friend struct panelroot::LifeAccess;

public:
    static CZORConvertShopUI* Instance() { return instance(); }
    // The in-game state's end: forgets the root and rows, built or not; builds nothing.
    static void release() { object().UnInit(); }
    virtual ~CZORConvertShopUI();

    virtual ConvertBtnType getCurrentType() const { return m_currentType; }
    virtual void setCurrentType(ConvertBtnType type) { m_currentType = type; }
    virtual int getSelectIndex() const { return m_selectIndex; }
    virtual void setSelectIndex(int index) { m_selectIndex = index; }

    void Init();
    void UnInit();
    void ShowMainUI(bool show);
    // Pages 0 to 4; anything else is ignored.
    void SwitchPage(ConvertBtnType page, bool resetScroll);
    // Redraws the page shown after an exchange; nothing while no page is shown.
    void RefreshCurrentPage();
    void RelaseActsList();
    void RelaseActsList1();

    bool isInitialised() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    const std::vector<CConvertItemListUI*>& getItemRows() const { return m_itemRows; }
    const std::vector<CActiveConvertItemListUI*>& getWordRows() const { return m_wordRows; }

    CZORConvertShopUI(const CZORConvertShopUI&) = delete;
    CZORConvertShopUI& operator=(const CZORConvertShopUI&) = delete;

private:
    CZORConvertShopUI() = default;
    static constexpr auto kBuildStep = &CZORConvertShopUI::Init;
    static constexpr auto kReleaseStep = &CZORConvertShopUI::UnInit;

    ConvertBtnType m_currentType = ConvertBtnType_None;
    int m_selectIndex = 0;
    UI* m_root = nullptr;
    UI* m_pageButtons[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    UI* m_listView = nullptr;
    std::vector<CConvertItemListUI*> m_itemRows;
    std::vector<CActiveConvertItemListUI*> m_wordRows;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CZORConvertShopUI::release>;
};

void OnBtnToSwitchPageToConvert(UI* widget, void* data);
void OnBtnToCloseConvertUI(UI* widget, void* data);
void OnBtnToConvert(UI* widget, void* data);
void OnBtnToActiveConvert(UI* widget, void* data);

namespace pk {
void OnGS2U_GatherWordStoreList(GS2U_GatherWordStoreList* msg);
void OnGS2U_ExchangerStoreItemList(GS2U_ExchangerStoreItemList* msg);
void OnGS2U_ChangeShopTips(GS2U_ChangeShopTips* msg);
void OnGS2U_WordsExchangeResult(GS2U_WordsExchangeResult* msg);
}  // namespace pk
