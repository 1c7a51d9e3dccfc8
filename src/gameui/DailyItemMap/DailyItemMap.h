#pragma once
// The daily item-map dungeons: the list page "Daily_Jhzl.ui" (page 8 of the daily pages; every
// dungeon with its boss, entry item, bonus items, today's entries and Enter, greyed while its
// prerequisite is not passed), its rows "Daily_JhzlList.ui" and the end panel
// "Daily_JhzlFb.ui" that the server opens after a run, pointing at the newly opened dungeons.

#include <cstdint>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
class UIScrollView;

// One row, owned by the page or the end panel that made it.
class CMapItem {
public:
    CMapItem();
    ~CMapItem();
    CMapItem(const CMapItem&) = delete;
    CMapItem& operator=(const CMapItem&) = delete;

    void setData(int index, int mapId);
    void setBonusItem(int cell, int itemId);
    void updateData(int mapId, int enterCount, bool passed, bool endPanel);
    void updateItem(int mapId);
    UI* getUI() const { return m_root; }
    int getMapID() const { return m_mapId; }

private:
    UI* m_root = nullptr;  // retained while the row lives
    int m_index = 0;
    int m_mapId = 0;
};

// The stored dungeon info: today's entries and the passed dungeons.
struct ItemMapProgress {
    std::vector<int> entryMaps;
    std::vector<int> entryCounts;
    std::vector<int> passed;
    int entryCount(int mapId) const;
    bool isPassed(int mapId) const;
};

class CDailyItemMap : public panelroot::Life<CDailyItemMap> {
    friend struct panelroot::LifeAccess;

public:
    static CDailyItemMap* Instace() { return instance(); }
    virtual ~CDailyItemMap();

    void init();
    void unInit();
    // Show(true) asks for the list; the reply fills it.
    void Show(bool show);
    bool isShow() const;
    void updateItemMap(const pk::GS2U_CopyMapInfo* msg);
    void setCopyMapInfo(const std::vector<pk::MyCopyMapCDInfo>& entries, const std::vector<int16_t>& passed);
    bool isMapPassed(int mapId) const { return m_progress.isPassed(mapId); }
    const ItemMapProgress& progress() const { return m_progress; }
    void updateItemCount();
    void releaseItemMap();
    UI* getRoot() const { return m_root; }
    const std::vector<CMapItem*>& rows() const { return m_rows; }

    // The dungeon of the latest Enter tap (0 before any).
    virtual int getLastMapID() const { return m_lastMapId; }
    virtual void setLastMapID(int mapId) { m_lastMapId = mapId; }
    // The map-entry refusals of the item-map dungeons, for the dungeon of the latest Enter:
    // -30 names the prerequisite dungeon (text 2950), -31 says the entry items are lacking
    // (text 2951) and opens their quick-buy prompt.
    void showEnterFailure(int code) const;

private:
    int m_lastMapId = 0;
    UI* m_root = nullptr;
    ItemMapProgress m_progress;
    std::vector<CMapItem*> m_rows;
    UIScrollView* m_list = nullptr;
};

class CItemMapEnd : public panelroot::Life<CItemMapEnd> {
    friend struct panelroot::LifeAccess;

public:
    static CItemMapEnd* Instace() { return instance(); }
    ~CItemMapEnd();

    void init();
    void unInit();
    void Show(bool show);
    bool isShow() const;
    void updateItemMap(const pk::GS2U_CopyMapUIInfo* msg);
    void updateItemCount();
    void releaseItemMap();
    UI* getRoot() const { return m_root; }
    const std::vector<CMapItem*>& rows() const { return m_rows; }

private:
    UI* m_root = nullptr;
    std::vector<CMapItem*> m_rows;
    UIScrollView* m_list = nullptr;
};

void onEnterItemMap(UI*, void* mapId);
void onCloseDailyItemMap(UI*, void*);
void onChangeDailyPanel(UI*, void* page);
void onCloseItemMapEnd(UI*, void*);
void onGoToCity(UI*, void*);
