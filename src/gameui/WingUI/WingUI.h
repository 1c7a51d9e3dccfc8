#pragma once
// The wing window and the registry of the wings the hero owns: the all-wings page, the level-up
// page, the gem compound page and the artifact-wing page.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
class UIScrollView;

// One owned wing as the server reports it.
struct WingServerData {
    int64_t serverID = 0;
    int wingID = 0;
    int level = 0;                                                // stage * 100 + star
    int gemLevel[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};  // -1 closed, 0 empty, >0 gem level
};

enum WingPanelType {
    WingPanelType_All = 0,
    WingPanelType_Up = 1,
    WingPanelType_LevelUp = 1,
    WingPanelType_Combine = 2,
    WingPanelType_ShenQi = 3,
};

enum GemType {
    GemType_Thunder = 1,
    GemType_Soil = 2,
    GemType_Flame = 3,
    GemType_Wind = 4,
    GemType_Water = 5
};

// The click record of a drawn wing gem cell; opens the gem tips.
struct GemTipsArg {
    int wingID = 0;
    int slot = 0;
    int gemValue = -1;
    int flag = 0;  // nonzero: the hero's own wing (the tips offer the gem window)
};

// Element order of the sums: water, flame, thunder, wind, soil.
enum WingElement {
    WingElement_Water,
    WingElement_Flame,
    WingElement_Thunder,
    WingElement_Wind,
    WingElement_Soil
};

// What owned wings add to the hero: the level rows, the inlaid gems and the two gem suits.
struct WingSums {
    int atk = 0, mAtk = 0, def = 0, mDef = 0, hp = 0, speed = 0, criticalValue = 0, criticalHurt = 0,
        tenacity = 0, point = 0;
    float element[5] = {};
};

// Adds one owned wing; a wing without its level row or its wing row adds nothing.
void addWingSums(const WingServerData& wing, WingSums& sums);
WingSums sumOwnedWings(const std::vector<WingServerData>& wings);

// The artifact wing of a camp is CChibangCfg::artifactWingId(camp). At level 800 it changes the
// weapon look.
constexpr int kArtifactLookLevel = 800;

// Made with new on first use and kept for the run: `object()` (`registry()`) is the owned wings,
// whose messages may come before the window is built; `existing()` is the built window.
class CWingUI : public panelroot::Life<CWingUI, panelroot::Rebuild::Never, panelroot::Keep::ForeverOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static CWingUI* Instace() { return instance(); }
    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();
    // The registry without building the window's widgets.
    static CWingUI* registry() { return &object(); }
    void init();
    void unInit();
    void Show(bool show, int page);
    void changePage(int page);
    void updatePage();
    void updateAllWingsInfo(const pk::GS2U_WingsInfo* msg);
    void updateWing(const pk::Wings* msg);
    void equipWing(int64_t serverId);
    WingServerData* findWingData(int wingId);
    int64_t getWingServerID(int wingId);
    int getEquipWingID() const { return m_equipWingID; }
    int getSelectWing() const { return m_selectedWingID; }
    int64_t getLastEquipID() const;
    bool isWingMax(int wingId);
    static float calculateGemAtk(GemType type, float value);
    void addWingAnimation();
    void updateAnimationUI(UI* holder, int wingId, bool artifact);
    void updateAllPage();
    void clearCombine();
    const std::vector<WingServerData>& getWingList() const { return m_wingList; }
    virtual int getNeedItemID() const { return m_needItemID; }
    virtual void setNeedItemID(int id) { m_needItemID = id; }
    virtual int getSelectShenQiGem() const { return m_selectShenQiGem; }
    virtual void setSelectShenQiGem(int slot) { m_selectShenQiGem = slot; }
    virtual ~CWingUI() = default;

    // A list that came while no hero stood in the scene; applied when the hero appears.
    bool hasPendingWingsInfo() const { return m_pendingInfo; }
    void applyPendingWingsInfo();

    // Level-up page.
    void updateUpPage();
    void selectWing(int wingId);
    void updateWingData(int wingId);
    std::string getGemDataSting(int wingId, int slot, int level);
    // The level-up page's gem cell records (slot 0 to 9).
    const GemTipsArg* getGemTipsArg(int slot) const;

    // Gem compound page.
    void updateCombinePage();
    void selectCombineItem(int itemId);
    void itemToCombine(int slot, int itemId);
    void combineGem(bool automatic);
    int getCombineID() const;
    int getCombineSlot(int slot) const { return slot >= 0 && slot < 5 ? m_combineSlots[slot] : -1; }

    // Artifact-wing page.
    void updateShenQiPage();
    void selectShenQiGem(int slot);
    void updateShenQiGemData(int slot);

    UI* getRoot() const { return m_root; }
    UI* getPage(int page) const { return page >= 0 && page < 4 ? m_pages[page] : nullptr; }
    int getCurrentPage() const { return m_currentPage; }
    bool isShown() const;
    // The artifact's weapon look for a camp once the hero's artifact wing reached level 800;
    // 0 before.
    int getArtifactLook(int camp);
    // The worn wing's look (its gem look when fully grown) and its display scale; false when
    // the worn wing has no wing row.
    bool getEquipWingLook(int& look, float& scale);
    float getElementTotal(WingElement e) const { return s_elementTotal[e]; }
    const std::map<int, UI*>& getWingCells() const { return m_wingCells; }

private:
    void applyWings(int64_t wornId, const std::vector<WingServerData>& wings);
    void updateShowButtons();
    void hideStateWidgets();
    void bindWidgets();

    std::vector<WingServerData> m_wingList;
    int m_equipWingID = -1;
    int m_selectedWingID = -1;
    int64_t m_lastEquipID = -1;  // server id of the worn wing
    int m_needItemID = 0;
    int m_selectShenQiGem = 0;
    bool m_packHeld = false;
    int m_currentPage = WingPanelType_All;
    UI* m_root = nullptr;
    UI* m_pages[4] = {};
    UIScrollView* m_wingListView = nullptr;
    UIScrollView* m_combineListView = nullptr;
    UI* m_combineList = nullptr;
    int m_combineSlots[5] = {-1, -1, -1, -1, -1};
    std::map<int, UI*> m_wingCells;
    GemTipsArg m_gemArgs[10];
    bool m_pendingInfo = false;
    int64_t m_pendingWorn = -1;
    std::vector<WingServerData> m_pendingWings;
    // Read by calculateGemAtk whichever window calls; written by the all-wings redraw.
    static float s_elementTotal[5];

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CWingUI::unInit, panelroot::When::Always>;
};

// Widget callbacks of the window.
void onCloseWing(UI* ui, void* data);
void onChangePage(UI* ui, void* data);
void onShowWingMod(UI* ui, void* data);
void onHideWingMod(UI* ui, void* data);
void onSelectWing(UI* ui, void* data);
void onShowWingUp(UI* ui, void* data);
void onShowGemUp(UI* ui, void* data);
void onEquipWing(UI* ui, void* data);
void onShowGemSuit(UI* ui, void* data);
void onActiveWing(UI* ui, void* data);
void onSelectCombineItem(UI* ui, void* data);
void onClearMateral(UI* ui, void* data);
void onCombine(UI* ui, void* data);
void onCombineAuto(UI* ui, void* data);
void onShenQiUp(UI* ui, void* data);
void onShenQiGemUp(UI* ui, void* data);
void onSelectShenQiGem(UI* ui, void* data);
void onActiveShenQi(UI* ui, void* data);
