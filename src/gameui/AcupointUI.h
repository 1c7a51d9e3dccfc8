/*
 * Holds the widgets, selections and gem data of a two-page panel and of a select list that is a
 * separate root. Touches reach the free functions declared at the end, which call the panel's
 * methods; answers from the server come in through the OnGS2U methods. init fills the widget
 * pointers, while forgetWidgets and unInit clear them, so methods test a pointer before using it.
 * Selections are indices with -1 for none, whereas m_inlaid and the equip requests use
 * configuration point ids; getPointId leads from one to the other.
 */
#pragma once
// The acupoint gem panel: page 0 inlays one gem on each of the hero's thirteen acupoints (with
// the select list of fitting bag gems), page 1 combines four gems into the next level
// (AcupointUICompose.cpp). The server owns the inlaid gems; the panel asks and redraws.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
class ClientItem;
enum enMSG : int;

// The gem on one point. A level below 1 is drawn as an empty point, just like a point with no
// entry.
struct PlayerAcupointData {
    int32_t pointId = 0;
    int32_t level = 0;
};

// Serves both as one part of a level row and as the running sum of a type. fix is in hundredths of
// a percent; value is a plain number or, for the percentage types, also in hundredths.
struct PlayerAcpointPropetry {
    int32_t type = 0;
    int32_t fix = 0;
    int32_t value = 0;
};

// One placed stack of the composition list.
struct JewelCompose {
    int64_t itemId = 0;
    int32_t itemDataId = 0;
    int32_t count = 0;
    int8_t bound = 0;
};

class CAcupointUI : public panelroot::Life<CAcupointUI> {
    friend struct panelroot::LifeAccess;

public:
    // Also the distance between the id ranges of the camps (1, 14, 27, 40), so it cannot change
    // without them.
    static constexpr int kPoints = 13;
    // Matches the widgets FrameBase1 to FrameBase20 and caps how many fitting gems the select list
    // can offer.
    static constexpr int kGemFrames = 20;
    static constexpr int kComposeCells = 60;
    static constexpr int kSlots = 4;

    // Adds its main-menu buttons (the world's life table runs this once).

    static void addMenuButtons();
    virtual ~CAcupointUI() = default;

    void init();
    // Drops the character's gems and totals as well as the widgets, so the panel then needs both
    // init and a new detail message.
    void unInit();
    void Open();
    void Close();
    void SwitchPage(int page);
    void OnUpdate(float dt);

    // Point page.
    void UpdateJewelPage();
    void OnIconCheck(int index);
    // Has to run after each change of m_inlaid, as the totals are not kept up to date on their
    // own; UpdateJewelPage does so first.
    void calculatePropetry();
    void UpdateAllPropetryUI();
    void OnPutUPBtnCheck();
    void OnPutDownBtnCheck();
    void OpenSelectUI(int pointId);
    void CloseSelectUI();
    void UpdateSelectUI(int pointId);
    void OnSelectSelect(int index);
    void OnInlayBtnUP();
    void OnInlayRequest();
    void OnGS2U_DiamondDetail(pk::GS2U_DiamondDetail* msg);
    void OnGS2U_EquipDiamondAck(pk::GS2U_EquipDiamondAck* msg);
    void OnGS2U_UnEquipDiamondAck(pk::GS2U_UnEquipDiamondAck* msg);

    // Composition page (AcupointUICompose.cpp).
    void UpdateComposePage();
    void ResutComposePage();
    void OnComposeItemSelect(int index);
    void PutInItemForCompose(const ClientItem& item, int count);
    int _getComposeItemCount() const;
    void UpdateComposeItemPage();
    void OnComposeHandleItemCheck(int slot);
    void OnCompose();
    void OnOneKeyCompose();
    // SwitchPage(1) sets the timer back to -1, so a delay set before that call is lost.
    void SetPlayComposeAfterTime(float seconds) { m_effectTimer = seconds; }
    void OnGS2U_DiamondCompose(pk::GS2U_DiamondCompose* msg);
    void OnGS2U_FastDiamondComposeAck(pk::GS2U_FastDiamondComposeAck* msg);
    void ToggleUseProtect();
    void ToggleAutoBuy();

    // Read back by callbacks and tests.
    bool isInitialised() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    UI* getPointPage() const { return m_pointPage; }
    UI* getComposePage() const { return m_composePage; }
    UI* getSelectList() const { return m_selectList; }
    int getCurPage() const { return m_curPage; }
    int getSelectedPoint() const { return m_selectedPoint; }
    int getSelectedGem() const { return m_selectedGem; }
    int getSelectedComposeEntry() const { return m_selectedEntry; }
    // Gives 0 for an index out of range or a point not yet bound; real ids start at 1.
    int getPointId(int index) const;
    // The picture of a gem of `level` on point widget `index` (its colour family).
    static std::string gemPictureName(int index, int level);
    UI* getGemImage(int index) const { return index >= 0 && index < kPoints ? m_gemImages[index] : nullptr; }
    UI* getGemFrame(int index) const {
        return index >= 0 && index < kGemFrames ? m_gemFrames[index] : nullptr;
    }
    UI* getComposeCell(int index) const {
        return index >= 0 && index < kComposeCells ? m_listCells[index] : nullptr;
    }
    UI* getSlot(int index) const { return index >= 0 && index < kSlots ? m_slots[index] : nullptr; }
    UI* getTargetSlot() const { return m_target; }
    UI* getProtectSlot() const { return m_protect; }
    UI* getProtectIcon() const { return m_protectIcon; }
    UI* getProtectMark() const { return m_protectMark; }
    UI* getAutoBuyMark() const { return m_autoBuyMark; }
    int getTotalLevel() const { return m_totalLevel; }
    const std::map<int32_t, PlayerAcupointData>& getInlaid() const { return m_inlaid; }
    const std::map<int32_t, PlayerAcpointPropetry>& getTotals() const { return m_totals; }
    const std::vector<JewelCompose>& getComposeList() const { return m_compose; }
    float getEffectTimer() const { return m_effectTimer; }
    float getResetTimer() const { return m_resetTimer; }

private:
    // An icon of `size` at (5, 5) in `cell` with its bind lock, hidden until an item shows it;
    // the lock goes to `lockOut`.
    static UI* makeIcon(UI* cell, int size, UI** lockOut);
    bool checkGemAndPoint() const;
    CAcupointUI() = default;
    // Leaves m_root, the select list and the gem data alone; unInit clears those itself.
    void forgetWidgets();
    void initComposePage();
    void initProtectWidgets();
    ClientItem* frameItem(int frame) const;
    ClientItem* listItem(int cell) const;
    void showGemName(ClientItem* item);
    void playSuccessEffect(float dx, float dy);

    bool m_packLoaded = false;
    UI* m_root = nullptr;
    UI* m_tabs[2] = {};
    UI* m_pointPage = nullptr;
    UI* m_composePage = nullptr;
    int32_t m_curPage = 0;
    // The user data of each point widget holds its id, set by init from the hero's camp.
    UI* m_points[kPoints] = {};
    // Children of the points, created by init where the entry is null; they must be forgotten
    // together with their root.
    UI* m_gemImages[kPoints] = {};
    UI* m_pointFrame = nullptr;
    // An index into m_points, not a point id.
    int32_t m_selectedPoint = -1;

    UI* m_listCells[kComposeCells] = {};
    UI* m_listIcons[kComposeCells] = {};
    UI* m_listLocks[kComposeCells] = {};
    UI* m_listFrame = nullptr;
    int32_t m_selectedEntry = -1;
    UI* m_money = nullptr;
    UI* m_boundMoney = nullptr;
    UI* m_gemNameField = nullptr;
    UI* m_rate = nullptr;
    UI* m_cost = nullptr;
    UI* m_slots[kSlots] = {};
    UI* m_slotIcons[kSlots] = {};
    UI* m_slotLocks[kSlots] = {};
    UI* m_target = nullptr;
    UI* m_targetIcon = nullptr;
    UI* m_targetLock = nullptr;
    std::vector<JewelCompose> m_compose;
    float m_effectTimer = -1.f;
    float m_resetTimer = -1.f;
    UI* m_protectIcon = nullptr;
    UI* m_protect = nullptr;
    UI* m_protectMark = nullptr;
    UI* m_autoBuyMark = nullptr;

    UI* m_selectList = nullptr;
    // The user data of a frame holds its bag cell plus 1, or null when the frame is empty.
    UI* m_gemFrames[kGemFrames] = {};
    UI* m_gemIcons[kGemFrames] = {};
    UI* m_gemLocks[kGemFrames] = {};
    UI* m_gemFrame = nullptr;
    // An index into m_gemFrames. The gem behind it can change whenever the list is refilled.
    int32_t m_selectedGem = -1;
    UI* m_gemName = nullptr;
    // Keyed by point id and replaced as a whole by each detail message.
    std::map<int32_t, PlayerAcupointData> m_inlaid;
    int32_t m_totalLevel = 0;
    // Keyed by property type and derived from m_inlaid, so it is never a source of its own.
    std::map<int32_t, PlayerAcpointPropetry> m_totals;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CAcupointUI::unInit, panelroot::When::Always>;
};

// The lines of one property ("name +v" or "name +v%"), each appended on a new line in the colour.
void appendAcupointProperty(std::string& out, int type, int fix, int value, int r, int g, int b);

// For the page, point and select-frame callbacks, data is an index packed into the pointer, not an
// address.
void OnAcupointPageBtnUP(UI* ui, void* data);
void OnAcupointCloseBtnUP(UI* ui, void* data);
void OnAcpointIconBackCheck(UI* ui, void* data);
void OnAcpointIconCheck(UI* ui, void* data);
void OnAcupointPutUPBtnUP(UI* ui, void* data);
void OnAcupointPutDownBtnUP(UI* ui, void* data);
void OnAcupointSelectUISelect(UI* ui, void* data);
void OnAcupointSelectUIClose(UI* ui, void* data);
void OnAcupointSelectInlayBtnUP(UI* ui, void* data);
bool AcupointUIUpdate(UI* ui, float dt);
void InlayAcupointAsk(enMSG answer, void* data1, void* data2);
// data2 carries the id of the point to empty, unlike InlayAcupointAsk, which ignores its data.
void PutDownAcupointAsk(enMSG answer, void* data1, void* data2);

void OnAcupointComposeItemSelect(UI* ui, void* data);
void OnAcupointComposeHandleItemCheck(UI* ui, void* data);
void OnAcupointComposeTargetIconUP(UI* ui, void* data);
void OnAcupointComposeBtnUP(UI* ui, void* data);
void OnAcupointOneKeyComposeBtnUP(UI* ui, void* data);
void OnAcupointComposeResetBtnUP(UI* ui, void* data);
void OnAcpointUseProtectItemCheck(UI* ui, void* data);
void OnAcpointAutoBuyItemCheck(UI* ui, void* data);
void OneKeyComposeAsk(enMSG answer, void* data1, void* data2);
int itemComposeIFunc(const ClientItem* item, int count, void* data);
