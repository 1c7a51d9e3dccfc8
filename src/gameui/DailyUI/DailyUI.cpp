/*
 * Runs the daily window: its tabs, the lists of activities, dungeons and battles, the selected
 * entry and the action buttons that go with it. load() builds the window and the shared activity
 * rows, and updateUI() switches pages. Activity and battle rows are built once and then refreshed
 * through updateDisp(), while dungeon rows are rebuilt from the server's counts. Selection is kept
 * twice, as an id per kind, which survives a rebuild, and as m_selectedItem, which must be dropped
 * before its row is deleted.
 */
#include "gameui/DailyUI/DailyUI.h"

#include <algorithm>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/DailyCfg.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/Hero.h"
#include "gameui/ChanllengePanelUi/ChanllengePanelUi.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/DailyUI/DailyListItem.h"
#include "gameui/DailyUI/DailyNotify.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "gameui/PlayerEquipAtrUI.h"

// Image paths loaded by the list entries, one per load. The entries append to it from their own
// source file; unloadImages() empties it.
std::vector<std::string> m_wen_vector;

namespace {
constexpr const char* kBaseLayout = "Daily_Base.ui";
constexpr const char* kDetailLayout = "Daily_list2.ui";
constexpr const char* kInstanceLayout = "Daily_Instance.ui";
constexpr int kColumns = 4;
constexpr int kGapX = 20;
constexpr int kGapY = 10;

// The tab that selects each page (its tag) and the one drawn pressed for it.
struct Tab {
    int panel;
    const char* button;
    const char* pressed;
};
// Page 7 is the one page where the widget that is touched differs from the one drawn pressed.
constexpr Tab kTabs[] = {
    {1, "BtnDaily", "BtnDaily"},           {2, "BtnDaily2", "BtnDaily2"},   {3, "BtnDaily4", "BtnDaily4"},
    {4, "BtnDaily5", "BtnDaily5"},         {5, "BtnCopyMap", "BtnCopyMap"}, {6, "BtnDaily15", "BtnDaily15"},
    {7, "PageButton13", "BtnBattleField"}, {8, "BtnDailyJH", "BtnDailyJH"},
};

using panelroot::child;

using panelroot::setShown;

using panelroot::bindTouch;

// Pages 2 to 4 share one list and one set of rows. Pages 1 and 8 belong to none of the three
// kinds, so updateUI() hides every list for them.
bool activityPanel(int panel) {
    return panel >= 2 && panel <= 4;
}

bool dungeonPanel(int panel) {
    return panel == 5 || panel == 6;
}

// Removes the row widgets from the view; the CListItem objects that point at them are deleted
// separately by releaseRows().
void clearList(UIScrollView* list) {
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(ScrollViewType_Vertical);
    list->resetStartPos();
}

void unloadImages() {
    // A path that was recorded twice is unloaded twice, matching the loads made in
    // CListItem::setImage().
    for (const std::string& path : m_wen_vector) ImageCenter::instance()->UnLoadResource(path.c_str());
    m_wen_vector.clear();
}
}  // namespace

CDailyUI::CDailyUI() {
    m_notifyCheckInterval = DailyCfg::instance()->getMinNotifyInternal();
}

CDailyUI::~CDailyUI() {
    // At process exit the tables and the image centre the rows point into may be gone already:
    // only the rows themselves go here (the in-game teardown runs uninit).
    for (std::vector<CListItem*>* rows : {&m_actItems, &m_allActItems, &m_copyItems, &m_battleItems}) {
        for (CListItem* item : *rows) delete item;
        rows->clear();
    }
    m_selectedItem = nullptr;
}

void CDailyUI::init() {
    // A new in-game period loads the window again once there is a hero to build its rows for;
    // until then each ask tries again and the window is not built.
    if (!m_isLoaded) {
        if (!currentHero()) return;
        load();
    }
    m_initialised = true;
}

// Looked up by name on every call and never stored, so a layout removed elsewhere shows up as null
// and not as a stale pointer.
UI* CDailyUI::root() const {
    return UIManager::Instance()->findUI(kBaseLayout);
}

int CDailyUI::getSelectedCopyMap() const {
    return m_selectedCopyMap;
}

void CDailyUI::setSelectedCopyMap(int mapId) {
    m_selectedCopyMap = mapId;
}

int CDailyUI::getCurPanel() const {
    return m_curPanel;
}

int CDailyUI::getQuickTeamMap() const {
    return m_quickTeamMap;
}

// The flag is set even if the layout cannot be loaded, so init() does not try again; show() and
// the non-const isShow() do, because they test root().
void CDailyUI::load() {
    m_isLoaded = true;
    UI* r = root();
    // A layout kept from before is reused as it stands: loading never opens the window.
    if (!r) {
        r = UIManager::Instance()->loadUIOrNull(kBaseLayout, true, 0);
        if (r) {
            m_detailPanel = r->loadChild(kDetailLayout);
            r->setMonopolizeTouch(true);
            r->setVisible(false);
            CMainUIOpenCloseHandle::instance()->AddHandleUI(r, 2, false);
            // These buttons are bound together or not at all: if one of the four is missing,
            // BtnFly gets no handler either.
            if (child(r, "BtnClose") && child(r, "BtnJoinActivity") && child(r, "button_31") &&
                child(r, "Btnwancheng")) {
                UI* close = child(r, "BtnClose");
                close->setEvent(TEventType_TouchEnded, &OnBtnDailyClose, nullptr);
                close->setUIEffectType(static_cast<UIMusicEffect_Type>(1));
                bindTouch(r, "BtnJoinActivity", &OnBtnJoinActivity);
                bindTouch(r, "BtnFly", &OnBtnFlyActivity);
                bindTouch(r, "button_31", &onBtnOpenUI);
                bindTouch(r, "Btnwancheng", &CDailyUI::onBtnFinshOneKey);
            }
            bindTouch(r, "INFly", &CDailyUI::onEnterCopyMap);
            bindTouch(r, "fubensaodang", &CDailyUI::onSaoDang);
            bindTouch(r, "tingzhisaodang", &CDailyUI::onStopSaoDang);
            bindTouch(r, "Team", &CDailyUI::onQuickJoinTeam);
            bindTouch(r, "Cancel", &CDailyUI::onCancelJoinTeam);
            // The tabs are bound all or none as well: one missing widget leaves the whole row
            // without handlers. Each tab's tag is its page number.
            bool allTabs = true;
            for (const Tab& t : kTabs) allTabs = allTabs && child(r, t.button);
            if (allTabs) {
                child(r, "BtnDaily")->setDown(true);
                for (const Tab& t : kTabs) {
                    UI* tab = child(r, t.button);
                    tab->setTag(t.panel);
                    tab->setEvent(TEventType_TouchEnded, &clickActivityPanel, nullptr);
                }
            }
            bindTouch(r, "Button21", &onActiveConvertExp);
            UpdatePhyPower();
            bindTouch(r, "Ah_CloseList1", &OnBtnBuyPhyPower);
            // A positive id also keeps updateDailyList() from selecting its first row while the
            // window is still loading.
            m_selectedActivity = 1;
            m_curPanel = 1;
        }
    }
    if (!r) return;
    // Gives back the images of an earlier load before the rows below load theirs.
    unloadImages();
    pk::U2GS_QueryMyCopyMapCD query;
    query.reserved = 0;
    query.Send();
    // The shared activity rows are built once, before the page draws (which only refreshes
    // them), so a reload on an activity page does not build them twice.
    updateDailyList(1);
    m_actListBuilt = true;
    updateUI(m_curPanel);
    // The challenge hub shares the daily pages' tabs: it is loaded, hidden, with the window.
    ChanllengePanelUi::object().load();
}

// Puts the state back so that the next init() loads again. The base layout is not removed here;
// load() finds it and reuses it. The selection pointer is cleared before the rows it may point
// into are deleted.
void CDailyUI::uninit() {
    m_initialised = false;
    m_isLoaded = false;
    m_actListBuilt = false;
    m_battleListBuilt = false;
    m_selectedItem = nullptr;
    m_notifyDaily = nullptr;
    m_copyMapPanel = nullptr;
    m_detailPanel = nullptr;
    m_notifyCheckTimer = 0.f;
    m_lastNotifyTime = 0;
    m_quickTeamCountdown = 0.f;
    m_quickTeamMap = 0;
    m_isInQuickTeam = false;
    m_quickTeamPrompted = false;
    m_isOpenNormal = true;
    releaseDailyAct();
    releaseDailyAllAct();
    releaseDailyCopy();
    releaseDailyBattle();
    CDailyNotify::releaseIfBuilt();
}

// May load the window as a side effect. It then answers false, since a freshly loaded window
// starts hidden; the const overload just looks.
bool CDailyUI::isShow() {
    UI* r = root();
    if (!r) {
        load();
        return false;
    }
    return r->isVisible();
}

bool CDailyUI::isShow() const {
    UI* r = root();
    return r && r->isVisible();
}

// A page outside 1 to 8 keeps the current one, which is how openSelectActivity() opens the window
// with -1. Closing ignores the page and also dismisses the item tip.
void CDailyUI::show(bool open, int panel, bool isOpenNormal) {
    if (!root()) load();
    UI* r = root();
    if (!r) return;
    if (!open) {
        CMainUIOpenCloseHandle::instance()->CloseUI(r);
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
        return;
    }
    m_isOpenNormal = isOpenNormal;
    CMainUIOpenCloseHandle::instance()->OpenUI(r);
    if (panel >= 1 && panel <= 8) m_curPanel = panel;
    updateUI(m_curPanel);
    resetDailyNotifyInfo();
    UpdatePhyPower();
}

void CDailyUI::showUp(UI* widget) {
    if (!widget) return;
    widget->setPosition(widget->getPosition());
    widget->setVisible(true);
    widget->Top();
}

// Switches the visible page without changing m_curPanel, so callers set that first: the refresh
// and selection code below reads the member and not this argument.
void CDailyUI::updateUI(int panel) {
    UI* r = root();
    if (!r) return;
    const bool acts = activityPanel(panel);
    const bool dungeons = dungeonPanel(panel);
    setShown(r, "ActivityList_act", acts);
    if (acts) ShowShouTong(false);
    setShown(r, "ActivityList_copy", dungeons);
    if (dungeons) ShowShouTong(true);
    setShown(r, "ActivityList_battle", panel == 7);
    for (const Tab& t : kTabs)
        if (UI* tab = child(r, t.pressed)) tab->setDown(t.panel == panel);
    for (const char* name : {"active_reward", "cur_active", "convert_exp_desc", "Exp1f1", "acitve_percent",
                             "exp_convert", "Button21"})
        setShown(r, name, acts);
    if (m_copyMapPanel) m_copyMapPanel->setVisible(dungeons);
    setShown(r, "null1", panel == 6);
    // Dungeon pages use their own text for the first three headers; the fourth is 763 in both
    // sets.
    const char* headers[] = {"Text1", "null8", "Text3", "Text4"};
    const int actTexts[] = {756, 757, 758, 763};
    const int mapTexts[] = {760, 761, 762, 763};
    if (acts || panel == 7 || dungeons) {
        for (int i = 0; i < 4; ++i)
            if (UI* h = child(r, headers[i]))
                h->setText(CText::GetText(dungeons ? mapTexts[i] : actTexts[i]));
    }
    if (acts) {
        updateDailyList(panel);
        // Dungeon rows are not kept while an activity page is shown. This also clears
        // m_selectedItem if it was one of them.
        releaseDailyCopy();
        pk::U2GS_RequestActiveCount ask;
        ask.reserved = 0;
        ask.Send();
    } else if (dungeons) {
        pk::U2GS_QueryMyCopyMapCD query;
        query.reserved = 0;
        query.Send();
        // The rows are rebuilt when the counts arrive.
    } else if (panel == 7) {
        updateBattaleList();
    }
}

void CDailyUI::layoutRow(CListItem* item, UI* list, int n) const {
    if (!item->rowUI) return;
    const int w = item->rowUI->getWidth();
    const int h = item->rowUI->getHeight();
    item->rowUI->setPosition((w + kGapX) * (n % kColumns) + 10,
                             list->getHeight() - (h + kGapY) * (n / kColumns + 1) - 20);
}

void CDailyUI::scrollTo(UI* list, const CListItem* item) const {
    auto* view = dynamic_cast<UIScrollView*>(list);
    if (!view || !item || !item->rowUI) return;
    view->setInitPos(
        eng::Point(0.f, static_cast<float>(item->rowUI->getHeight() * (item->listIndex / kColumns))));
}

// Builds the rows while m_actListBuilt is unset; afterwards a call just refreshes the existing
// ones. The flag is set by load() and not here.
void CDailyUI::updateDailyList(int panel) {
    UI* r = root();
    if (!r || m_actListBuilt) {
        updateDisp();
        return;
    }
    UIScrollView* list = panelroot::childAs<UIScrollView>(r, "ActivityList_act");
    if (!list) return;
    clearList(list);
    releaseDailyAct();
    std::vector<int> ids;
    dailyListFilter(panel, ids, true);
    CListItem* candidate = nullptr;
    int n = 0;
    for (int id : ids) {
        const DailyData* row = DailyCfg::instance()->findDailyDataByID(id);
        if (row && row->type == 1) {
            auto* item = new CListItem();
            item->setData(row, panel);
            layoutRow(item, list, n);
            item->listIndex = n;
            if (item->rowUI) list->addChild(item->rowUI);
            (panel == 1 ? m_allActItems : m_actItems).push_back(item);
            if (!candidate) candidate = item;
        }
        ++n;
    }
    list->GetScrollMax();
    // Applies when no activity has been chosen yet; an id selected earlier is left alone.
    if (m_selectedActivity < 1 && candidate && candidate->dailyData && candidate->dailyData->id > 0) {
        m_selectedActivity = candidate->dailyData->id;
        updateDetailUI(m_selectedActivity);
        setSelect(candidate->hitArea);
    }
}

// Rebuilds the dungeon rows on every call, as the filter's result depends on the page and the
// hero. The instance panel is made on the first call, handed to the root as a child and kept.
void CDailyUI::updateCopyMapList() {
    UI* r = root();
    if (!r) {
        updateDisp();
        return;
    }
    if (!m_copyMapPanel) {
        m_copyMapPanel = CListItem::getUI(kInstanceLayout);
        if (m_copyMapPanel) {
            r->addChild(m_copyMapPanel);
            if (UI* wipe = m_copyMapPanel->findUI("Button22")) {
                wipe->setVisible(false);
                wipe->setEvent(TEventType_TouchEnded, &CDailyUI::onBtnClick_Wipeout, nullptr);
            }
            m_copyMapPanel->setVisible(dungeonPanel(m_curPanel));
        }
    }
    UIScrollView* list = panelroot::childAs<UIScrollView>(r, "ActivityList_copy");
    if (!list) return;
    // The old widgets leave the view first, then the entries that point at them are deleted. After
    // this m_selectedItem no longer points to a dungeon row and has to be found again by id.
    clearList(list);
    releaseDailyCopy();
    std::vector<DisplayListStruct> entries;
    // Without a hero the filter is skipped and the list stays empty.
    if (currentHero()) copyMapListFilter(m_curPanel, entries);
    // A stable sort, so entries that compare equal keep the order the filter gave them.
    std::stable_sort(entries.begin(), entries.end());
    CListItem* candidate = nullptr;
    int n = 0;
    for (const DisplayListStruct& e : entries) {
        const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(e.mapId);
        auto* item = new CListItem();
        item->setData(map, m_curPanel);
        layoutRow(item, list, n);
        item->listIndex = n;
        if (item->rowUI) list->addChild(item->rowUI);
        m_copyItems.push_back(item);
        // The first row is a candidate only while no dungeon is selected, so a rebuild does not
        // move the player's selection.
        if (m_selectedCopyMap < 1 && !candidate) candidate = item;
        ++n;
    }
    list->GetScrollMax();
    // No candidate means that a dungeon was selected before or that the list is empty. In the
    // first case its new row is looked up by map id.
    if (!candidate) {
        if (m_selectedCopyMap > 0) setSelectCopMapUIByMapID(m_selectedCopyMap);
    } else {
        const int mapId = candidate->mapData ? candidate->mapData->id : 0;
        if (m_isOpenNormal) m_selectedCopyMap = mapId;
        updateCopyMapDetailUI(mapId);
        if (m_isOpenNormal)
            setSelect(candidate->hitArea);
        else
            setSelectCopMapUIByMapID(m_selectedCopyMap);
    }
    // Has to follow the selection above, which is what sets m_selectedItem for the new rows.
    if (m_selectedItem) scrollTo(list, m_selectedItem);
}

// Builds the battle rows on the first visit to page 7; later visits refresh them until uninit()
// clears the flag. The first row becomes the selection when the list is built.
void CDailyUI::updateBattaleList() {
    UI* r = root();
    if (!r || m_battleListBuilt) {
        updateDisp();
        return;
    }
    m_battleListBuilt = true;
    UIScrollView* list = panelroot::childAs<UIScrollView>(r, "ActivityList_battle");
    if (!list) return;
    clearList(list);
    releaseDailyBattle();
    std::vector<int> ids;
    dailyListFilter(7, ids, true);
    int n = 0;
    for (int id : ids) {
        const DailyData* row = DailyCfg::instance()->findDailyDataByID(id);
        if (!row) continue;
        auto* item = new CListItem();
        item->setData(row, 7);
        layoutRow(item, list, n);
        // The index advances just for rows that exist, so an id without a table row leaves no hole
        // in the grid.
        item->listIndex = n++;
        if (item->rowUI) list->addChild(item->rowUI);
        m_battleItems.push_back(item);
    }
    if (!m_battleItems.empty() && m_battleItems.front()->dailyData) {
        m_selectedBattle = m_battleItems.front()->dailyData->id;
        updateBattleDetailUI(m_selectedBattle);
        setSelect(m_battleItems.front()->hitArea);
    }
}

// kind: 0 activities, 1 dungeons, 2 battles.
void CDailyUI::refreshRows(std::vector<CListItem*>& rows, int& selected, bool firstFallback, int kind) {
    // The selected row is found by id, because the entries may have been rebuilt since it was
    // chosen.
    CListItem* target = nullptr;
    for (CListItem* item : rows) {
        item->updateUI(m_curPanel);
        const int id =
            kind == 1 ? (item->mapData ? item->mapData->id : 0) : (item->dailyData ? item->dailyData->id : 0);
        if (id == selected) target = item;
    }
    // With 7 selected and rows 3 and 5 present, the fallback takes row 3 and writes 3 back to the
    // caller's selection. Without the fallback the selection and the detail panel stay as they
    // are.
    if (!target && firstFallback && !rows.empty()) target = rows.front();
    if (!target) return;
    const int id = kind == 1 ? (target->mapData ? target->mapData->id : 0)
                             : (target->dailyData ? target->dailyData->id : 0);
    // An entry without a table row gives id 0; leaving here keeps the old selection from being
    // overwritten with it.
    if (id <= 0) return;
    selected = id;
    if (kind == 1)
        updateCopyMapDetailUI(id);
    else if (kind == 2)
        updateBattleDetailUI(id);
    else
        updateDetailUI(id);
    setSelect(target->hitArea);
}

// Activities and dungeons fall back to their first row when the selected id is gone; battles do
// not. Pages 1 and 8 have no rows to refresh.
void CDailyUI::updateDisp() {
    if (dungeonPanel(m_curPanel))
        refreshRows(m_copyItems, m_selectedCopyMap, true, 1);
    else if (m_curPanel == 7)
        refreshRows(m_battleItems, m_selectedBattle, false, 2);
    else if (activityPanel(m_curPanel))
        refreshRows(m_allActItems, m_selectedActivity, true, 0);
}

// The page and id are stored before updateUI(), since an activity refresh matches its rows against
// them. On a dungeon page that has no rows yet, the id waits until updateCopyMapList() builds
// them.
void CDailyUI::openSelectActivity(int panel, int id) {
    if (!isShow()) show(true, -1, true);
    m_isOpenNormal = true;
    m_curPanel = panel;
    if (activityPanel(panel)) m_selectedActivity = id;
    if (dungeonPanel(panel)) m_selectedCopyMap = id;
    updateUI(panel);
    updateDisp();
    UI* r = root();
    if (activityPanel(panel))
        scrollTo(child(r, "ActivityList_act"), m_selectedItem);
    else if (dungeonPanel(panel))
        scrollTo(child(r, "ActivityList_copy"), m_selectedItem);
}

// Moves the selection mark and sets the action buttons for the new entry. The touched widget is
// searched for in the current page's rows alone; a null or unknown one clears the selection and
// leaves the buttons unchanged.
void CDailyUI::setSelect(UI* hitArea) {
    if (m_selectedItem) m_selectedItem->setSelect(false);
    m_selectedItem = nullptr;
    std::vector<CListItem*>* rows = nullptr;
    if (dungeonPanel(m_curPanel))
        rows = &m_copyItems;
    else if (m_curPanel == 7)
        rows = &m_battleItems;
    else if (activityPanel(m_curPanel))
        rows = &m_allActItems;
    if (rows && hitArea) {
        for (CListItem* item : *rows) {
            if (item->hitArea == hitArea) {
                m_selectedItem = item;
                item->setSelect(true);
                break;
            }
        }
    }
    UI* r = root();
    if (!r || !m_selectedItem) return;
    setShown(r, "BtnFBTeam", false);
    setShown(r, "BtnchaTeam", false);
    setShown(r, "Btnwancheng", false);
    CHero* hero = currentHero();
    if (activityPanel(m_curPanel)) {
        setShown(r, "BtnFly", true);
        for (const char* name : {"Cancel", "Team", "INFly", "fubensaodang", "tingzhisaodang"})
            setShown(r, name, false);
        const DailyData* row = m_selectedItem->dailyData;
        // Finishing at once is offered only if the row allows it and the hero has reached its
        // level; without a hero it stays hidden.
        setShown(r, "Btnwancheng", row && row->onekeyfinsh == 1 && hero && hero->getLevel() >= row->level);
        setShown(r, "button_31", row && row->openui != 0);
    } else if (m_curPanel == 5) {
        const int mapId = m_selectedItem->mapData ? m_selectedItem->mapData->id : 0;
        // There may be no raid object yet, which counts as no raid running.
        CRaidCopyMap* raid = CRaidCopyMap::existing();
        const bool raiding = raid && raid->isInRaid();
        CLRCharacter* passed = &CLRCharacter::object();
        setShown(r, "INFly", true);
        // Start and stop exclude each other: during a raid just the stop button shows, otherwise
        // the start button shows if isShowTong() accepts this dungeon.
        setShown(r, "fubensaodang", !raiding && passed && passed->isShowTong(mapId));
        setShown(r, "tingzhisaodang", raiding);
        for (const char* name : {"BtnFly", "Btnwancheng", "Cancel", "button_31", "Team"})
            setShown(r, name, false);
    } else if (m_curPanel == 6) {
        setShown(r, "INFly", true);
        setShown(r, "Team", !m_isInQuickTeam);
        setShown(r, "Cancel", m_isInQuickTeam);
        for (const char* name : {"fubensaodang", "tingzhisaodang", "BtnFly", "Btnwancheng", "button_31"})
            setShown(r, name, false);
    }
    // This code runs again on each refresh, so an earlier guide animation is taken off both
    // buttons first; otherwise they would pile up.
    if (dungeonPanel(m_curPanel)) {
        for (const char* name : {"INFly", "Team"}) {
            UI* button = child(r, name);
            if (UI* old = child(button, "guideAnimation")) button->removeChild(old, true);
        }
        UI* target = child(r, m_curPanel == 5 ? "INFly" : "Team");
        // The guide appears when the window was not opened the normal way, on INFly for page 5 and
        // on Team for page 6.
        if (!m_isOpenNormal && target) {
            UIAnimation* anim = UIAnimation::node();
            anim->setName("guideAnimation");
            anim->setAnimationInfo(0, static_cast<ACTORTYPE>(22), 36, 1.f, -1, 0, 1);
            // Placed at the button's centre: 50, 20 for a button of 100 by 40.
            anim->setPosition(target->getWidth() / 2, target->getHeight() / 2);
            target->addChild(anim);
        }
    }
}

// The cell's tag is the item id. Zero or less means an empty cell and closes the tip; a positive
// id missing from the item table leaves the tip as it was.
void CDailyUI::onSelectItem(UI* cell) {
    if (!cell) return;
    const int id = cell->getTag();
    m_isShowInfo = id > 0;
    if (id > 0) {
        if (const ItemData* item = ItemCfg::instance()->findItemDataByID(id)) {
            if (itemrow::isEquipment(*item))
                EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(item, cell,
                                                                    item->suitid ? Tips_Suit : Tips_Common);
            else
                ItemTipsUI::instance()->setSelectedCell(id, itemrow::screenRect(cell), 0);
        }
    } else {
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    }
    if (UI* frame = child(root(), "BonusSelect")) {
        const eng::Point at = cell->getPosition();
        // Centres the frame on the cell, shifted by 2: a frame 60 wide around a cell 50 wide at x
        // 100 lands at 100 - (5 + 2) = 93.
        frame->setPosition(static_cast<int>(at.x - ((frame->getWidth() - cell->getWidth()) / 2 + 2)),
                           static_cast<int>(at.y - ((frame->getHeight() - cell->getHeight()) / 2 + 2)));
        // The frame lies over the cell and would otherwise take the touches meant for it.
        frame->setIgnoreTouch(true);
    }
}

// Just sends the request; nothing shown in the window changes here.
void CDailyUI::convertActiveToExp() {
    pk::U2GS_RequestConvertActive ask;
    ask.reserved = 0;
    ask.Send();
}

void CDailyUI::UpdatePhyPower() {
    UI* text = child(root(), "null5");
    CHero* hero = currentHero();
    if (!text || !hero) return;
    text->setText(std::to_string(hero->getPhyPower()));
}

// Deletes the entries but not their widgets: CListItem does not free rowUI, which belongs to the
// list view it was added to.
void CDailyUI::releaseRows(std::vector<CListItem*>& rows, bool unload) {
    for (CListItem* item : rows) {
        if (unload) {
            // One branch makes a new string, so the whole expression yields a temporary; binding
            // it to a const reference keeps it alive to the end of the block.
            const std::string& path = item->dailyData && item->isFromActivity ? item->dailyData->image
                                      : item->mapData                         ? item->mapData->image
                                                                              : std::string();
            if (!path.empty()) ImageCenter::instance()->UnLoadResource(path.c_str());
        }
        // Must come before the delete, because setSelect() calls into the previous selection to
        // take its mark off.
        if (item == m_selectedItem) m_selectedItem = nullptr;
        delete item;
    }
    rows.clear();
}

void CDailyUI::releaseDailyAct() {
    releaseRows(m_actItems, true);
}

void CDailyUI::releaseDailyAllAct() {
    releaseRows(m_allActItems, true);
}

void CDailyUI::releaseDailyCopy() {
    releaseRows(m_copyItems, true);
}

// Images are not unloaded here; their paths remain in m_wen_vector for unloadImages().
void CDailyUI::releaseDailyBattle() {
    releaseRows(m_battleItems, false);
}

// Replaces all the counts at once. Rows that are already drawn keep their old numbers until they
// are refreshed or rebuilt.
void CDailyUI::setCopyMapCDInfo(const pk::GS2U_MyCopyMapCDInfo& msg) {
    m_copyMapCDInfo = msg;
}

// The second comparison rejects ids that match only after being cut to 16 bits: 70000 becomes 4464
// and would otherwise take that map's count. A map without a record gives 0, which isCando()
// reports as NO_COUNT.
int CDailyUI::getCopyMapEnterCount(int mapId) const {
    for (const pk::MyCopyMapCDInfo& e : m_copyMapCDInfo.infos)
        if (e.mapDataId == static_cast<int16_t>(mapId) && static_cast<int>(e.mapDataId) == mapId)
            return e.enterCount;
    return 0;
}
