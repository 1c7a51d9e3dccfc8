#pragma once
// The refine page of the equipment window ("player_equipjy.ui" with its four list pages): the
// refine slot, the refine display, the material cells, the slot machine with one-key refine and
// the equipment lists of the hero, the companion, the mount and the bag.
//
// One class over several files: each section below names the file that holds it.
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "game/Item/ClientItem.h"

class UI;
class UIScrollView;
struct SEquipmentRefineZOR;
namespace pk {
struct EquipRefineBack;
}

class EquipChangeUIZOR : public panelroot::Life<EquipChangeUIZOR> {
    friend struct panelroot::LifeAccess;

public:
    // --- Page (EquipChangeUIZOR.cpp) ---
    // Builds the page into the equipment window's root (the main screen's load).
    bool load();
    void Uninit();
    void IsShowEquipChangeMainUI(bool show);
    void ClearAllUIData();
    void ClearSelectedData();
    void ClearIttemForMaterail();
    void getEquipments(long long* out) const { *out = m_equipDBID; }
    ClientItem* GetNeedChangeItem() { return &m_needChangeItem; }
    void SetNeedChangItem(const ClientItem* item);
    long long GetBagItemDBID(int cell) const;
    void SetBagItemsDBID(int cell, long long id) { m_bagCellDBID[cell] = id; }
    UI* getCellUI() const { return m_cellUI; }
    UI* getMainUI() const { return m_mainUI; }
    void setUseCell(int cell) { m_useCell = cell; }
    int getUseCell() const { return m_useCell; }

    // The equipment list shown.
    enum ChangePageType {
        ChangePage_Hero = 0,
        ChangePage_ZOR = 1,
        ChangePage_Mount = 2,
        ChangePage_Bag = 3,
        ChangePage_None = 4
    };
    enum Refine_Type { Refine_Single = 0, Refine_OneKey = 1 };
    // One-key loop: 0 sending, 1 spins like 0, 2 stopping, 3 idle.
    enum Refine_State {
        RefineState_Sending = 0,
        RefineState_Spinning = 1,
        RefineState_Stopping = 2,
        RefineState_Idle = 3
    };
    virtual int getselectType() const { return m_selectType; }
    virtual void setselectType(int type) { m_selectType = type; }
    virtual ChangePageType getcurPage() const { return m_curPage; }
    virtual void setcurPage(ChangePageType page) { m_curPage = page; }
    virtual int getselectedCell() const { return m_selectedCell; }
    virtual void setselectedCell(int cell) { m_selectedCell = cell; }
    virtual Refine_Type getNowRefineType() const { return m_nowRefineType; }
    virtual void setNowRefineType(Refine_Type type) { m_nowRefineType = type; }
    virtual Refine_State getNowOneKeyRefineState() const { return m_oneKeyState; }
    virtual void setNowOneKeyRefineState(Refine_State state) { m_oneKeyState = state; }
    virtual bool getisSendTag() const { return m_isSendTag; }
    virtual void setisSendTag(bool on) { m_isSendTag = on; }
    bool isLoaded() const { return m_isLoaded; }
    // Widgets the page build finds for the lists: page 0 to 3, cells of pages 1 to 3, previews.
    UI* getListPage(int page) const { return page >= 0 && page < 4 ? m_listPage[page] : nullptr; }
    UI* getHeroCell(int i) const { return i >= 0 && i < 10 ? m_heroCell[i] : nullptr; }
    UI* getZorCell(int i) const { return i >= 0 && i < 5 ? m_zorCell[i] : nullptr; }
    UI* getMountCell(int i) const { return i >= 0 && i < 4 ? m_mountCell[i] : nullptr; }
    UI* getHeroShow() const { return m_heroShow; }
    UI* getZorShow() const { return m_zorShow; }
    UI* getMountShow() const { return m_mountShow; }
    UIScrollView* getBagScroll() const { return m_bagScroll; }
    UI* getMaterialCell(int i) const { return i >= 0 && i < 4 ? m_materialCell[i] : nullptr; }
    // Page: end.

    // --- Refine display, choice and result lines (EquipChangeUIZORRefine.cpp) ---
    // Shows the item's stage, bar, lines, cost and values after a choice or a result.
    void UpdateUIAfterReq(ClientItem* item);
    // Puts an item into the picker slot (slot 0: the refine item).
    void SetReinEquipmentItems(ClientItem* item);
    // One result line of the refine reply.
    void SetReineMessage(int attrType, int point, int bonus);
    void ShowReineMessage();
    // Redraws stage, bar, name, level, class, bound state, cost, materials and attribute columns.
    void UpdateUI(ClientItem* item);
    // The slot icon and the list's selection frame.
    void SetIconForRedinUI(ClientItem* item);
    // One attribute line (min + refined value against max); true when the attribute is full.
    bool SetScrollViewInfoForAbi(std::string& names, std::string& values, int min, int value, int max,
                                 std::string name);
    // Owned/needed counts on the four material cells for the stage's row (null: counts removed).
    void setMaterailInfo(const SEquipmentRefineZOR* row);
    // The refine checks, then one request; see OnRequestEquipRefine.
    void requestRefine();
    // The result lines, then the redraw that unlocks the page.
    void ShowMessage();
    // One recorded result line.
    struct EquipRefineMessge {
        int attrType = 0;
        int point = 0;
        int bonus = 0;
    };
    const std::map<int, EquipRefineMessge>& getRefineMessages() const { return m_refineMessages; }
    // Refine display, choice and result lines: end.

    // --- Slot machine and one-key refine (EquipChangeUIZORMachine.cpp) ---
    void SetScrollShow();
    void ShowScroll(const pk::EquipRefineBack* reply);
    // Per frame, in this order, open or not.
    void Update(float dt);
    void OneKeyRefineUpdate(float dt);
    void OneKeySendRefineToServer(float dt);
    // The three above, in that order: the world's frame step.
    void frame(float dt);
    void setUIEnable(bool enable);
    void setYaoGanEnable(bool enable);
    void stopTargetMachine();
    bool isInUpdate() const { return m_isInUpdate; }
    void setIsInUpdate(bool on) { m_isInUpdate = on; }
    // One timed face step of reel 1 to 5; one random fruit on reel 1 to 5.
    void setLaoHuJi(int reel, float dt);
    void setLaoHuJi1(int reel);
    int getResultRefineType() const { return m_resultRefineType; }
    int getReelResult(int reel) const { return reel >= 1 && reel <= 5 ? m_reelResult[reel - 1] : 0; }
    float getSpinTime() const { return m_spinTime; }
    // The face each reel (1 to 5) and the machine show now; 0 before the first.
    int getReelFace(int reel) const { return reel >= 1 && reel <= 5 ? m_reelFace[reel - 1] : 0; }
    int getMachineFace() const { return m_machineFace; }
    // Slot machine and one-key refine: end.

    // --- Equipment lists (EquipChangeUIZORList.cpp) ---
    // Shows list page 0 to 3 (hero, companion, mount, bag) and fills it.
    void SwicthPageShow(int page);
    void UpdatePlayerEquip();
    void UpdateZOREquip();
    void UpdateMountEquip();
    void UpdateBagEquip();
    void FilterItem();
    void CleanUpItemInfoCell();
    void SetCellUIData(UI* parent, int rows, int cols, void (*onClick)(UI*, void*));
    void OnCreateHero();
    void OnCreateZOR();
    void OnCreateMount();
    // The list shown is getcurPage (ChangePageType); getselectType is the slot type of the item
    // last put into the refine slot from a list (-1 after a switch), getselectedCell the bag
    // cell (1-based).
    const std::map<long long, ClientItem>& getBagItems() const { return m_bagItems; }
    // Equipment lists: end.

private:
    // --- Page members (EquipChangeUIZOR.cpp) ---
    UI* m_mainUI = nullptr;
    UI* m_cellUI = nullptr;
    long long m_equipDBID = -1;
    ClientItem m_needChangeItem;
    std::map<int, long long> m_bagCellDBID;
    int m_useCell = 0;
    bool m_isInUpdate = false;
    int m_selectType = -1;
    ChangePageType m_curPage = ChangePage_None;
    int m_selectedCell = 0;
    Refine_Type m_nowRefineType = Refine_Single;
    Refine_State m_oneKeyState = RefineState_Idle;
    bool m_isSendTag = false;
    bool m_isLoaded = false;
    UI* m_materialCell[4] = {};
    UI* m_listPage[4] = {};
    UI* m_heroCell[10] = {};
    UI* m_zorCell[5] = {};
    UI* m_mountCell[4] = {};
    UI* m_heroShow = nullptr;
    UI* m_zorShow = nullptr;
    UI* m_mountShow = nullptr;
    UI* m_spareShow = nullptr;
    UIScrollView* m_bagScroll = nullptr;
    // Page members: end.

    // --- Refine members (EquipChangeUIZORRefine.cpp) ---
    std::map<int, EquipRefineMessge> m_refineMessages;  // by serial, at most 11
    int m_shownMessageCount = 0;
    int m_messageSerial = 0;  // counts up for the life of the process
    // Refine members: end.

    // --- Machine members (EquipChangeUIZORMachine.cpp) ---
    void machineStep();
    void showMachineFace(int face);
    void showReelFace(int reel, int face);
    int m_machineFace = 0;
    int m_reelFace[5] = {};
    void closingStep(float dt);
    bool reelSpins(int reel) const { return reel <= 3 || m_reelResult[reel - 1] > 0; }
    UI* m_machineUI = nullptr;
    UI* m_reelUI[5] = {};
    UI* m_yaoGanBtn[2] = {};
    int m_reelResult[5] = {};
    int m_resultRefineType = 0;
    float m_spinTime = 0.f;
    float m_machineSpinTimer = 0.f;
    float m_reelSpinTimer[5] = {};
    float m_oneKeySendTimer = 0.f;
    // Machine members: end.

    // --- List members (EquipChangeUIZORList.cpp) ---
    // The list widgets are found by name: the page build (load) creates them.
    UI* listPage(int page) const;
    UI* listCell(int kind, int n) const;
    void updateWornList(int kind);
    std::map<long long, ClientItem> m_bagItems;
    // List members: end.

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&EquipChangeUIZOR::frame, panelroot::When::Always>;
};

// --- Callbacks (EquipChangeUIZORRefine.cpp) ---
void OnSelectEquip(UI* widget, void* data);
void onBagItemCellClick(UI* cell, void* data);
void OnSelectBtnShow1(UI* button, void* data);
void OnPutDownItemForChange(UI* widget, void* data);
void OnSetNowRefineType(UI* lever, void* data);
void OnRequestEquipRefine(UI* widget, void* data);
void ShowMessage(UI* widget);
// The stage name 0 to 4 in its colour; the stage, percentage and bar of a refine percentage.
std::string refineStageText(int stage);
void showRefineProgress(UI* main, float percent);
// Callbacks: end.

// --- List callbacks (EquipChangeUIZORList.cpp) ---
void OnBtnToSwitchPage(UI* button, void* data);
// List callbacks: end.
