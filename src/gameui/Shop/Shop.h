#pragma once
// The bazaar shop window with its currency tabs, the buy dialog, the gold password and the
// reward-code window.
#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;
class UIScrollView;

// The page of the bazaar and the currency it sells for; also the currency of a purchase result.
enum ShopTagPagType {
    ShopTagPagType_GoldFirst = 0,
    ShopTagPagType_Gold = 1,
    ShopTagPagType_BoundGold = 2,
    ShopTagPagType_Honor = 3,
    ShopTagPagType_Guild = 4,
    ShopTagPagType_CrossServer = 5,
    ShopTagPagType_Count = 6,
};

// Whether the gold password is known to exist in this run.
enum HaveGoldPassWord {
    HaveGoldPassWord_Unset = 0,
    HaveGoldPassWord_Yes = 1,
    HaveGoldPassWord_No = 2,
};

enum PassWordKind { PassWordKind_StorageBag = 0, PassWordKind_Gold = 1 };

enum GoldPassWordOp { GoldPassWordOp_Change = 1, GoldPassWordOp_UnlockDone = 2, GoldPassWordOp_Cancel = 3 };

// Made with new on its first build and kept for the run.
class CShop : public panelroot::Life<CShop, panelroot::Rebuild::Never, panelroot::Keep::ForeverOnUse> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    // One cell of a page's grid ("ShopList2.ui").
    class ShopItemList {
    public:
        ShopItemList() = default;
        void Init(UIScrollView* view, int index);
        void UpdateList();
        void ShowXiangLiang(bool show);
        void ShowHot(bool show);
        void ShowYuanJia(bool show);
        void ShowZheKou(bool show);
        void ShowPrice();
        void ShowItem();
        void ShowIcon();
        // Starts a purchase of this cell's entry (the buy dialog).
        void OnBuyItem();

        UI* root = nullptr;
        UI* icon = nullptr;
        UI* xianliang = nullptr;
        UI* xianliangPic = nullptr;
        UI* yuanjia = nullptr;
        UI* yuanjiaPic = nullptr;
        UI* zhekouPic = nullptr;
        UI* hotPic = nullptr;
        UI* buyButton = nullptr;
        UI* itemName = nullptr;
        UI* price = nullptr;
        UI* abiPanel = nullptr;
        UI* itemIcon = nullptr;
        UI* frame = nullptr;
        pk::BazzarItem item{};
        int index = -1;
        int pageType = -1;
    };

    // One tab: its grid, its items in the server's order and one cell per item.
    class ShopTagPage {
    public:
        explicit ShopTagPage(int type) : pageType(type) {}
        void SendToRefresh();
        void UpdatePanel();
        void CloneListToShopList();
        void OnSelect(int cell, bool showTips);
        void OnBuyItem(int cell);

        UIScrollView* view = nullptr;
        int pageType = -1;
        int selected = -1;
        UI* tabButton = nullptr;
        UI* selectFrame = nullptr;
        std::vector<pk::BazzarItem> items;
        std::vector<ShopItemList> cells;
        int built = 0;
    };

    // Adds its main-menu buttons (the world's life table runs this once).

    static void addMenuButtons();
    virtual ~CShop();
    virtual float getBtnEnableTime() const { return m_btnEnableTime; }
    virtual void setBtnEnableTime(float seconds) { m_btnEnableTime = seconds; }

    void Init();
    void ShowShopUI(bool show);
    void SwichTabelPage(int tab);
    void AddItemToTabelPage(pk::BazzarItemList* list);
    void UpdatePanel();
    void SendToAllRefresh();
    // Redraws the shown currencies.
    void UpdataGold();
    void isOpenCrossServerShop(bool open);
    void OnSelect(int tab, int cell, bool showTips);
    void OnBuyItem(int tab, int cell);
    // Opens the recharge window.
    void OnrRecharge();
    void setUpdateGoldEnable(bool enable);
    void updateBtnEnableTime(float dt);
    // The gold refresh button: asks the platform for the open orders.
    void onUpdateGold();
    void UnInit();

    // A purchase result (the shop's and the quick-buy prompt's).
    void ShowBuyItemTips(pk::BazzarBuyResult* result);

    // Gold password.
    int GetIsHaveGoldPassword() const { return m_isHaveGoldPassword; }
    void SetIsHaveGoldPassword(int state) { m_isHaveGoldPassword = state; }
    bool GetIsUnlocking() const { return m_isUnlocking; }
    void SetIsUnlocking(bool on) { m_isUnlocking = on; }
    void SetUnlocktimer(int minutes) { m_unlockTimer = minutes; }
    int GetUnlocktimer() const { return m_unlockTimer; }
    UI* GetGoldPassWordManageUI() const { return m_goldManageUI; }
    void InitGoldPassWordManage();
    void ShowImortPassWordUI();
    void OnSetGoldPassword();
    void ChangeGoldPassword();
    void ImportGoldPassWordResult(int result);
    void GoldPassWordChangeResult(int result);
    void updateUnlockingTime(float dt);
    void UnInitGoldPassWord();

    // Reward codes.
    void InitActiveCodeUI();
    void ShowActiveCodeUI(bool show);
    void onConvertActiveCode();
    void UnInitActiveCodeUI();
    UI* getActiveCodeUI() const { return m_activeCodeUI; }

    UI* getRoot() const { return m_root; }
    int getCurrentTab() const { return m_currentTab; }
    ShopTagPage* getPage(int tab) const;
    bool isInitialised() const { return m_initialised; }

private:
    CShop() = default;
    static constexpr auto kBuildStep = &CShop::Init;
    static constexpr auto kReleaseStep = &CShop::UnInit;
    UI* find(const char* name) const;

    float m_btnEnableTime = 0.f;
    ShopTagPage* m_pages[ShopTagPagType_Count] = {};
    UI* m_root = nullptr;
    UI* m_numGold = nullptr;
    UI* m_lijin = nullptr;
    UI* m_banggong = nullptr;
    UI* m_rongyu = nullptr;
    UI* m_lingpai = nullptr;
    UI* m_inputBox1 = nullptr;
    UI* m_inputBox2 = nullptr;
    UI* m_null3 = nullptr;
    UI* m_updateGoldBtn = nullptr;
    UI* m_activeCodeUI = nullptr;
    UI* m_goldManageUI = nullptr;
    int m_unlockTimer = 0;
    float m_secondCounter = 0.f;
    bool m_isUnlocking = false;
    int m_isHaveGoldPassword = HaveGoldPassWord_Unset;
    int m_currentTab = -1;
};

// The bazaar's buy dialog ("ShopBuy1.ui").
class UIScroll;
class CShopBuyItem : public panelroot::Life<CShopBuyItem> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void SetData(pk::BazzarBuyRequest* request, pk::BazzarItem* item, int pageType);
    void ShowBuyItem(bool show);
    void UpdateInfo();
    void ShowXiangLiang(bool show);
    void ShowItemInfo();
    void UpdateScroll(float dt);
    void ShowMessageBox();
    void SendToBuyItem();
    void UnInit();

    UI* getRoot() const { return m_root; }
    UIScroll* getPicker() const { return m_picker; }
    const pk::BazzarBuyRequest& getRequest() const { return m_request; }

private:
    CShopBuyItem() = default;
    UI* m_root = nullptr;
    UI* m_itemName = nullptr;
    UI* m_null1 = nullptr;
    UI* m_null2 = nullptr;
    UI* m_pic = nullptr;
    UI* m_useGoldFrame = nullptr;
    UI* m_useBindGoldFrame = nullptr;
    UI* m_price = nullptr;
    UI* m_num = nullptr;
    UI* m_total = nullptr;
    UIScroll* m_picker = nullptr;
    pk::BazzarBuyRequest m_request{};
    pk::BazzarItem m_item{};
    int m_pageType = 0;
};

// The currency picture of a page ("GameGold1.png" for the gold pages).
const char* shopCurrencyIcon(int pageType);

void gShopPageBtn(UI* ui, void* data);
void gShopPageListBtn(UI* ui, void* data);
void gShopSelectItemBtn(UI* ui, void* data);
void gCloseShopUI(UI* ui, void* data);
void BazzarRechargeBtnUP(UI* ui, void* data);
void onBtnUpdateGold(UI* ui, void* data);
void gSendToBuyItem(UI* ui, void* data);
void gCloseShopBuyItemUI(UI* ui, void* data);
bool gShopBuyItemScroll(UI* ui, float dt);
void OnBtnToBuyItem(enMSG answer, void*, void*);
void PlayerGoldPassWordManage(UI* ui, void* data);
void OnBtnSetGoldPassword(UI* ui, void* data);
void UnlockingGlodPassWord(UI* ui, void* data);
void CancelUnlockingGoldPassWord(UI* ui, void* data);
void CloseGoldManagePasswordUI(UI* ui, void* data);
void CancelGoldPassWord(UI* ui, void* data);
void ShowChangeGoldPassWordUI(UI* ui, void* data);
void ChangeGoldPassword(UI* ui, void* data);
void MSGBoxOnUNLOCKINGGoldPASSWORD(enMSG answer, void*, void*);
void MSGBoxOnCancelUNLOCKINGoldGPASSWORD(enMSG answer, void*, void*);
void CancelGoldPassWordYES(enMSG answer, void*, void*);
void onOpenActiveCodeBtnUP(UI* ui, void* data);
void onActiveConvertBtnUP(UI* ui, void* data);
void onCloseActiveCodeUI(UI* ui, void* data);
