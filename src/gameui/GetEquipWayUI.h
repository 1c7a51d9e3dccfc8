#pragma once
// The where-to-get equipment panel ("equipitemtips2.ui"): the sources of a piece, its
// quality-up and resolve rows, and a trail of the pieces looked at. Beside it stand the list
// rows (CEquipGetWayDataUI, "equipitemtips2_list2.ui") and the quality-up preview
// (CEquipQualityUPDataUI, "equipitemtips2_list1.ui").
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
struct ItemData;
enum enMSG : int;

enum showType {
    ShowType_QualityUp = 0,
    ShowType_LowerQuality = 1,
    ShowType_Producer = 2,
};

struct clickItemData {
    int itemId = 0;
    showType type = ShowType_QualityUp;
    bool pinned = false;  // never trimmed from the trail
};

// Whether a row leads anywhere: every row but the base of its quality group without producer.
bool hasGetWay(const ItemData& row);

// One row of a get-way list: an item slot and a label with a level line.
class CEquipGetWayDataUI {
public:
    CEquipGetWayDataUI();
    ~CEquipGetWayDataUI();
    CEquipGetWayDataUI(const CEquipGetWayDataUI&) = delete;
    CEquipGetWayDataUI& operator=(const CEquipGetWayDataUI&) = delete;
    void Init();
    // Fills the row; true when it is to be shown. mapId -1 makes the raise-quality row (hero
    // equipment) or the resolve row (anything else); mode 2 makes the slot lead to the map.
    bool setData(const ItemData* row, int mapId, showType type, showType mode);
    UI* getUI() const { return m_ui; }
    UI* getLabel() const { return m_label; }
    UI* getSlot() const { return m_slot; }

private:
    UI* m_ui = nullptr;  // retained until the destructor
    UI* m_label = nullptr;
    UI* m_slot = nullptr;
};

// The text (or number) in red below the minimum level, in green otherwise. maxLevel is unused.
void setOverHeroLevelText(std::string& out, const char* text, int maxLevel, int minLevel);
void setOverHeroLevelText(std::string& out, int number, int maxLevel, int minLevel);

class CGetEquipWayUI : public panelroot::Life<CGetEquipWayUI> {
    friend struct panelroot::LifeAccess;

public:
    ~CGetEquipWayUI();
    virtual showType getcurrectShowType() const { return m_showType; }
    virtual void setcurrectShowType(showType type) { m_showType = type; }

    void init();
    void unInit();
    UI* getMainUI() const;
    void showGetWay(const ItemData* row, showType type);
    void showEquipData1(const ItemData* row);
    // Records a visit; true when nothing was added.
    bool IssaveClicekEquip(int itemId, showType type, bool pinned);
    void setCellData();
    void clearListInfo();
    void close();
    void ControlShowTips(bool show);

    const std::vector<CEquipGetWayDataUI*>& getRows() const { return m_rows; }
    const std::map<int, clickItemData>& getTrail() const { return m_trail; }

private:
    void keepRoot(UI* root);
    void prepareList(UI* list);
    void place(UI* list, CEquipGetWayDataUI* row);
    void destroyRows();

    showType m_showType = ShowType_QualityUp;
    UI* m_root = nullptr;
    UI* m_name = nullptr;
    UI* m_icon = nullptr;
    UI* m_class = nullptr;
    UI* m_slotLine = nullptr;
    UI* m_level = nullptr;
    UI* m_line3 = nullptr;
    UI* m_label = nullptr;
    UI* m_hidden = nullptr;
    UI* m_fightPoint = nullptr;
    UI* m_price = nullptr;
    UI* m_name2 = nullptr;
    std::vector<CEquipGetWayDataUI*> m_rows;
    std::map<int, clickItemData> m_trail;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGetEquipWayUI::unInit, panelroot::When::Always>;
};

// The quality-up preview: target piece, the piece one quality lower with its count, the
// material with its count, and the button to the quality-up page.
class CEquipQualityUPDataUI : public panelroot::Life<CEquipQualityUPDataUI> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~CEquipQualityUPDataUI() = default;
    virtual int getneedEquipId() const { return m_needEquipId; }
    virtual void setneedEquipId(int id) { m_needEquipId = id; }

    void init();
    void UnInit();
    void IsShowUI(bool show, const ItemData* row);
    void setData(const ItemData* row);
    void setCellData(UI* slot, const ItemData* row);

    UI* getRoot() const { return m_root; }
    UI* getHighlight() const { return m_highlight; }

private:
    int m_needEquipId = 0;
    UI* m_slots[3] = {};
    UI* m_root = nullptr;
    UI* m_pieceCount = nullptr;
    UI* m_materialCount = nullptr;
    UI* m_highlight = nullptr;
};

// A tapped item: the item id is the widget's user data and the view its tag; a value above 0
// pins the visit (the tooltips' where-to-get button).
void OnBtnShowEquip(UI* widget, void* value);
void OnBtnCloseGetEquipWayUI(UI* widget, void* data);
void OnBtnToMap(UI* widget, void* data);
void OnBtnToQualityUpUI(UI* widget, void* data);
// A message-box answer: yes asks to enter the dungeon map value2.
void OnBtnEnter(enMSG answer, void* value1, void* value2);
