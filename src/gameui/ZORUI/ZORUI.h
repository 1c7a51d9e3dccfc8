#pragma once
// The companion window ("ZOR_BASE.ui"): eleven pages under one frame (overview, personality,
// gift, interaction, change, equipment cards, shop, achievements, position levels,
// combinations, discovery), the companion's worn equipment (a copy per slot type), the change
// cool-down and the shop's timers. One for the whole run; unInit forgets its widgets and the
// next access builds it again. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "game/Item/ClientItem.h"
#include "protocol/player.h"

struct PlayerPetData;
class CZORCardItem;
class CZORShopItem;
class CTask;
class UI;
class UIAnimation;
class UIEditNew;

// Pages of the companion window.
enum ZOR_PAGE_TYPE {
    ZOR_PAGE_QUANLAN = 0,    // overview
    ZOR_PAGE_CHARACTER = 1,  // personality
    ZOR_PAGE_GIFT = 2,
    ZOR_PAGE_HUDONG = 3,  // interaction
    ZOR_PAGE_CHANGE = 4,
    ZOR_PAGE_EQUIPCARD = 5,
    ZOR_PAGE_SHOP = 6,
    ZOR_PAGE_ACHIEVE = 7,
    ZOR_PAGE_CHENGJIU = ZOR_PAGE_ACHIEVE,
    ZOR_PAGE_POSLEVEL = 8,
    ZOR_PAGE_COMBINATION = 9,
    ZOR_PAGE_DISCOVERY = 10,
    ZOR_PAGE_COUNT = 11,
};

// Made with new on its first build and kept for the run.
class ZORUI : public panelroot::Life<ZORUI, panelroot::Rebuild::Never, panelroot::Keep::ForeverOnUse> {
    friend struct panelroot::LifeAccess;

public:
    // Seconds the fighting companion waits before it may be changed again.
    static constexpr float kChangeCoolTime = 60.f;
    static constexpr int kDollItem = 1255;
    static constexpr int kRenameCard = 4003;
    static constexpr float kShopTimeStart = 86400.f;

    // Adds its main-menu buttons (the world's life table runs this once).

    static void addMenuButtons();
    void init();
    void open();
    void close();
    void unInit();
    bool isOpen() const;
    bool IsMainUIOnShow() const { return isOpen(); }
    bool isLoaded() const { return m_initialised; }
    bool is_HD_Show() const { return m_currentPage == ZOR_PAGE_HUDONG; }
    void switchPage(int page);
    void UpdatePage();
    void Update(float dt);
    // The level of the companion at fight location 1, -1 without one.
    int getZORLevel() const;

    // ---- the window's values ----
    int getfightingNum() const { return m_fightingNum; }
    void setfightingNum(int n) { m_fightingNum = n; }
    int getCurrentPage() const { return m_currentPage; }
    void setCurrentPage(int page) { m_currentPage = page; }
    int getSelectPetID() const { return m_selectPetId; }
    void setSelectPetID(int id) { m_selectPetId = id; }
    int getIsBuyOver() const { return m_isBuyOver; }
    void setIsBuyOver(int v) { m_isBuyOver = v; }
    int getRefreshCount() const { return m_refreshCount; }
    void setRefreshCount(int n) { m_refreshCount = n; }
    int getZORBuyType() const { return m_buyType; }
    void setZORBuyType(int t) { m_buyType = t; }
    float getShopTime1() const { return m_shopTime[0]; }
    void setShopTime1(float s) { m_shopTime[0] = s; }
    float getShopTime2() const { return m_shopTime[1]; }
    void setShopTime2(float s) { m_shopTime[1] = s; }
    float getShopTime3() const { return m_shopTime[2]; }
    void setShopTime3(float s) { m_shopTime[2] = s; }
    int getFreeUsedCount() const { return m_freeUsedCount; }
    void setFreeUsedCount(int n) { m_freeUsedCount = n; }
    float getChangeCoolTime() const { return m_changeCoolTime; }
    void setChangeCoolTime(float seconds) { m_changeCoolTime = seconds; }
    void setIsLearningAll(bool on) { m_learnAll = on; }
    bool getIsLearningAll() const { return m_learnAll; }
    void setLearnReturn(bool on) { m_learnReturn = on; }
    bool getLearnReturn() const { return m_learnReturn; }
    // The window's automatic-return setting for the companion (1 on, 0 off).
    bool getPetComebackAuto() const { return m_autoComeback != 0; }
    int getTaskGift_type() const { return m_giftType; }
    int getTaskGift_level() const { return m_giftLevel; }
    int getTaskGift_quility() const { return m_giftQuality; }

    // ---- widgets (null while the window is not built or its layout is missing) ----
    UI* getRoot() const { return m_root; }
    UI* getPage(int page) const;
    UI* getTab(int page) const;
    UI* getRenamePopup() const { return m_renamePopup; }

    // ---- overview page and properties ----
    void Update_QuanLian_Page();
    void updatePetData(pk::GS2U_PetPropertyResult* result);
    int getPropertyValueByType(int type) const;
    void clearQuanLan();

    // ---- interaction page ----
    void Update_HuDong_Page();
    void clearHuDong();
    void showJN_LW_Starts(int n);
    void showJN_RW_Starts(int n);
    void showItemInfo(int itemId, int need, UI* iconParent, UI* countLabel);
    void getGiftTaskPara(const CTask* task);
    static int getPetTaskPhase_Gift();
    static int getPetTaskPhase_Kill();
    static int taskPhase(int counter);
    void onLiWuShuaXinBtn(int kind);
    void onRenWuBtn(int which);
    void onRenWuWanChengBtn();
    void show_HD_page();
    long long getPetId() const;
    void close_HD_Gift_Bag();
    bool isCanOpenRenWuPage() const;
    void openGiftBag();
    // The gift task's answers for the whole run: the quick buy of the gift phase's break-through
    // material, and the gift picker filled again once a gift was given.
    static void listenToModels();

    // ---- change page ----
    void Update_Change_Page();
    void selectCard(int dataId);
    void changeCard(int dataId);
    void setSkillIcon(int slot, int skillGroup);
    void clearCardList();
    void UpdateData(const PlayerPetData& record);
    const std::vector<CZORCardItem*>& getCardCells() const { return m_cardCells; }

    // ---- equipment-card page and companion equipment ----
    void Update_EquipCard_Page();
    void clearEquipCardRes();
    void setEquip(const ClientItem* item);
    void delEquip(const ClientItem* item);
    ClientItem* get_ZOR_Equip_by_Type(int slotType);
    void clear_QL_Equip() { m_equips.clear(); }
    void onClientEquipBtn(int detailedType);
    void SetSFXPutOnEquip(int slotType);
    void UpdatePutOn(float dt);
    void UpdatePutOn() { UpdatePutOn(0.f); }
    float getPutOnDuration() const { return m_putOnDuration; }
    void onClickEquipCardBtn(int position);

    // ---- shop page ----
    void updateZORShop(pk::GS2U_LuckyDrawInfo* info);
    const std::vector<pk::giftItemInfo>& getShopGiftItem() const { return m_gifts; }
    const std::vector<CZORShopItem*>& getShopCells() const { return m_shopCells; }
    // The price of the next refresh: 50 more for every two refreshes made.
    static int refreshPrice(int refreshesMade) { return (refreshesMade / 2 + 1) * 50; }
    // The next roll time after `now` (seconds of the day) among four roll times.
    static int nextRollTime(int now, const int rollTimes[4]);
    // Shows or hides the shop page's tab "PageButton22".
    void isOpenZORShop(bool open);

    // ---- rename, rest, fighting, substitute doll ----
    void openChangeName();
    void closeChangeName();
    void onChangeName();
    void onXiuXiBtn();
    void onChuZhanBtn();
    void onSetUseTSWWBtn();
    void OnChangePetComebackModel(pk::ChangePetComebackModel* msg);
    // 1 a name the game takes, -1 too long, -2 too short, -3 a forbidden character.
    static int checkPetName(const std::string& name);

    // Forgets the worn equipment (kept for the callers of the in-game state's release).
    void clear() { m_equips.clear(); }

private:
    ZORUI() = default;
    void buildPages();
    void bindOverview();
    void bindHuDong();
    void bindChange();
    void bindShop();
    void updateShopTimers(float dt);
    void drawTask(bool gift);

    int m_fightingNum = 0;
    int m_currentPage = ZOR_PAGE_QUANLAN;
    int m_selectPetId = 0;
    int m_isBuyOver = 1;
    int m_refreshCount = 0;
    int m_buyType = 0;
    float m_shopTime[3] = {kShopTimeStart, kShopTimeStart, kShopTimeStart};
    int m_freeUsedCount = 0;
    std::vector<pk::CharPropertyData> m_properties;
    float m_putOnDuration = 0.f;
    float m_putOnElapsed = 0.f;
    UI* m_putOnCell = nullptr;
    bool m_learnAll = false;
    bool m_learnReturn = false;
    UI* m_root = nullptr;
    UI* m_pages[ZOR_PAGE_COUNT] = {};
    UI* m_tabs[ZOR_PAGE_COUNT] = {};
    UI* m_renamePopup = nullptr;
    UIEditNew* m_nameEdit = nullptr;
    UIAnimation* m_model = nullptr;
    int m_autoComeback = 0;
    bool m_firstRefresh = true;
    std::map<int, ClientItem> m_equips;
    int m_giftType = 0;
    int m_giftLevel = 0;
    int m_giftQuality = 0;
    std::vector<CZORCardItem*> m_cardCells;
    float m_changeCoolTime = 0.f;
    std::vector<CZORCardItem*> m_equipCardCells;
    std::vector<CZORShopItem*> m_shopCells;
    std::vector<pk::giftItemInfo> m_gifts;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<panelroot::frameMethod(&ZORUI::UpdatePutOn)>;
    using ScreenFrameStep = panelroot::Step<&ZORUI::Update>;
};

// Callbacks of the window's buttons.
void onZORPageSwitch(UI* tab, void* page);
void onZORPageClose(UI*, void*);
void onClickEquip(UI*, void* slot);
void onClickTiShenWaWa(UI* cell, void*);
void onChuZhan(UI*, void*);
void onXiuXi(UI*, void*);
void onGaiMing(UI*, void*);
void onSetUseTSWW(UI*, void*);
void onPetChangeNameBtnUP(UI*, void* confirm);
void onLiWu(UI*, void*);
void onBagItemCellClick_ZOR(UI* cell, void*);
void onLiWuShuaXin(UI*, void*);
void onLiWuShuaXinByItem(UI*, void*);
void onRenWuShuaXin(UI*, void*);
void onRenWuShuaXinByItem(UI*, void*);
void onRenWu(UI*, void* which);
void onRenWuWanCheng(UI*, void*);
void onZORChange(UI*, void*);
void onZORUpQuality(UI*, void*);
void onZORCardList(UI*, void*);
void onZORZuOpen(UI* button, void*);
void onSelectZORCard(UI*, void* dataId);
void onClickEquipCard(UI*, void* position);
void onRefreshShop(UI*, void*);
void onShowZORShop(UI*, void* type);
void onBuyAllItem(UI*, void*);
void onShowAllShopItem(UI*, void*);
