#pragma once
// The crafting window: the recipe browser and search on the left (CompoundUIList.cpp), the
// recipe panel with its materials, requirements and lock icons, and the making request.

#include <list>
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "common/CompoundCfg.h"

class UI;
class UIScrollView;
class UITree;
class UITreeItem;
enum enMSG : int;

// User data of a type button or a recipe leaf: the type id or the recipe id.
struct CompoundData {
    int id = 0;
};

// User data of a common recipe button or a search item: the recipe and its highlight.
struct CompoundPointAndID {
    int id = 0;
    UI* highlight = nullptr;
};

// Built by the server's base record (initCompoundUI); once the UI manager has let the layout go
// (the world was left) while messages still arrive, its widgets are forgotten until the next build.
class CompoundUI : public panelroot::Life<CompoundUI, panelroot::Rebuild::WhenRootGoneOnAsk> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    // The one object, built or not, its widgets forgotten when their layout is gone.
    static CompoundUI* Instance() {
        existing();
        return &object();
    }
    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();
    ~CompoundUI();

    void initCompoundUI();
    void Open(bool open);
    bool isOpen() const;
    void updateItemByLockStatus(int madeItemId);
    void updateCompoundLevelAndExpInfo();
    void startCompound();
    void playEffect();
    void clearAllNeedWindowText();
    void clearAllLockStatus();
    void hideAllQualityImage();
    void openAllItemLockFlags(bool show);
    void openMakeItemLockFlags(bool show);
    void openNeedItem1LockFlags(bool show);
    void openNeedItem2LockFlags(bool show);
    void openNeedItem3LockFlags(bool show);
    void hideRuleUI();
    void resetSrcoll();
    void release();

    // Recipe browser and search (CompoundUIList.cpp).
    void createButtonAndTreeBackGround();
    void makeAllTree();
    void addTree(int type, UIScrollView* list);
    // Returns the number of recipe buttons added.
    int createCommonButton(int type, UI* list);
    void createCompoundSearchItem();
    void pushSearchRecord(ST_COMPOUND_BASE_INFO& recipe);
    void refreshCommonTextColor();
    void refreshTreeTextColor(UITreeItem* item);
    void openBackGroundByID(int type);
    void hideAllBackGround();
    void openCompoundSearchUI(bool show);
    void hideCompoundSearchUI();
    void closeAllTree();
    void resetTreeStatus();
    void clearCompoundSearchAllItem();
    void clearSearchVec();
    void clearVec();
    // The caption of a recipe styled by whether the hero meets it; empty without an item row.
    static std::string recipeCaption(ST_COMPOUND_BASE_INFO& recipe);

    void setRuleID(int id) { m_ruleId = id; }
    int getRuleID() const { return m_ruleId; }
    void setMakeItemID(int id) { m_makeItemId = id; }
    int getMakeItemID() const { return m_makeItemId; }
    void setNeedItem1ID(int id) { m_needIds[0] = id; }
    void setNeedItem2ID(int id) { m_needIds[1] = id; }
    void setNeedItem3ID(int id) { m_needIds[2] = id; }
    int getNeedItem1ID() const { return m_needIds[0]; }
    int getNeedItem2ID() const { return m_needIds[1]; }
    int getNeedItem3ID() const { return m_needIds[2]; }
    void setMakeItemBindedFlags(bool on) { m_bound = on; }
    bool getMakeItemBindedFlags() const { return m_bound; }
    int getDefaultType() const { return m_defaultType; }

    UI* getRoot() const { return m_root; }
    UI* getMakeItemWindow() const { return m_icons[0]; }
    UI* getNeedItemWindow() const { return m_icons[1]; }
    UI* getNeedItemWindow1() const { return m_icons[2]; }
    UI* getNeedItemWindow2() const { return m_icons[3]; }
    UI* getMakeItemNameWindow() const { return m_itemName; }
    UI* getMakeItemTextWindow() const { return m_itemInfo; }
    UI* getNeedItemText1Window() const { return m_amounts[0]; }
    UI* getNeedItemText2Window() const { return m_amounts[1]; }
    UI* getNeedItemText3Window() const { return m_amounts[2]; }
    UI* getCompoundLevelNWindow() const { return m_levelN; }
    UI* getCompoundMoneyWindow() const { return m_money; }
    UI* getCompoundSwWindow() const { return m_credit; }
    UI* getCompoundHoWindow() const { return m_honour; }
    UI* getCompoundChooseBinded1() const { return m_tickBound; }
    UI* getCompoundChooseRule1() const { return m_tickRule; }
    UI* getCompoundQualityImage1Window() const { return m_quality[0]; }
    UI* getCompoundQualityImage2Window() const { return m_quality[1]; }
    UI* getCompoundQualityImage3Window() const { return m_quality[2]; }
    UI* getCompoundQualityImage4Window() const { return m_quality[3]; }
    UI* getCompoundLockWindow(int i) const { return i >= 0 && i < 4 ? m_locks[i] : nullptr; }
    UI* getCompoundInputWindow() const { return m_input; }
    UI* getCompoundImageWindow() const { return m_commonHighlight; }
    void setCompoundImageWindow(UI* ui) { m_commonHighlight = ui; }
    UI* getCompoundSearchImageWindow() const { return m_searchHighlight; }
    void setCompoundSearchImageWindow(UI* ui) { m_searchHighlight = ui; }
    void setEndSelectButtonWindow(UI* ui) { m_lastTypeButton = ui; }
    UIScrollView* getSearchList() const { return m_searchList; }
    const std::map<int, UIScrollView*>& getTypeLists() const { return m_typeLists; }
    const std::vector<ST_COMPOUND_BASE_INFO>& getSearchResults() const { return m_searchResults; }

private:
    static constexpr auto kBuildStep = &CompoundUI::initCompoundUI;
    static constexpr auto kReleaseStep = &CompoundUI::release;

    CompoundUI() = default;
    bool rootGone() const;
    void showNeedLock(int index, int id, bool show);

    UI* m_root = nullptr;
    UI* m_icons[4] = {};  // product, materials 1 to 3
    UI* m_levelN = nullptr;
    UI* m_money = nullptr;
    UI* m_credit = nullptr;
    UI* m_honour = nullptr;
    UI* m_level = nullptr;
    UI* m_expBar = nullptr;
    UI* m_expText = nullptr;
    UI* m_itemName = nullptr;
    UI* m_itemInfo = nullptr;
    UI* m_amounts[3] = {};
    UI* m_tickBound = nullptr;
    UI* m_tickRule = nullptr;
    UI* m_locks[4] = {};
    UI* m_commonHighlight = nullptr;
    UI* m_searchHighlight = nullptr;
    UI* m_input = nullptr;
    UIScrollView* m_searchList = nullptr;
    UI* m_quality[4] = {};
    UI* m_btnRule = nullptr;
    UI* m_chooseRule = nullptr;
    UI* m_ruleText = nullptr;
    UI* m_lastTypeButton = nullptr;
    std::list<UITree*> m_trees;
    std::map<int, UIScrollView*> m_typeLists;
    std::vector<ST_COMPOUND_BASE_INFO> m_searchResults;
    std::vector<UI*> m_closedIcons;
    std::vector<UI*> m_openIcons;
    std::vector<UI*> m_commonButtons;
    std::vector<CompoundData*> m_dataRecords;
    std::vector<CompoundPointAndID*> m_commonRecords;
    std::vector<CompoundPointAndID*> m_searchRecords;
    int m_ruleId = 0;
    int m_makeItemId = 0;
    int m_needIds[3] = {};
    int m_defaultType = 0;
    bool m_bound = false;
};

void OnBtnCloseCompound(UI* ui, void* data);
void OnBtnStartCompound(UI* ui, void* data);
void OnBtnCompoundBtnBinded(UI* ui, void* data);
void OnBtnCompoundBtnRule(UI* ui, void* data);
void OnBtnCompoundFrameBase1(UI* ui, void* data);
void OnBtnCompoundFrameBase2(UI* ui, void* data);
void OnBtnCompoundFrameBase3(UI* ui, void* data);
void OnBtnCompoundFrameBase4(UI* ui, void* data);
void ConfigureCompound(enMSG answer, void* data1, void* data2);
void onBtnClickButton(UI* ui, void* data);
void onBtnTypeBtnUp(UI* ui, void* data);
void onBtnCommonTypeBtnUp(UI* ui, void* data);
void onBtnClientTypeBtnUp(UI* ui, void* data);
void onBtnCompoundSearch(UI* ui, void* data);
void OnBtnSearchCompound(UI* ui, void* data);
