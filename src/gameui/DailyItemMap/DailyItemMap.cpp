/*
 * Draws the list of item-map dungeons on two panels, the daily page and the panel opened after a
 * run, and both build their rows through fillRows. A server message is first stored as the page's
 * ItemMapProgress and then drawn, because a row looks up its prerequisite there, even a row of the
 * end panel. Rows are built once and later updated in place until releaseItemMap empties the
 * vector. While a panel is built it also listens for bag changes, which redraw only the key
 * counts. The free functions at the end are the button callbacks and the two message handlers.
 */
#include "gameui/DailyItemMap/DailyItemMap.h"

#include <cstdint>
#include <string>
#include <utility>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/DungeonCfg.h"
#include "common/Events/ModelEvents.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "game/Item/BagState.h"
#include "gameui/ChanllengePanelUi/ChanllengePanelUi.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/VitalityConvert/VitalityConvert.h"
#include "protocol/player.h"

namespace {

using panelroot::dataInt;
using panelroot::intData;

constexpr const char* kPageLayout = "Daily_Jhzl.ui";
constexpr const char* kRowLayout = "Daily_JhzlList.ui";
constexpr const char* kEndLayout = "Daily_JhzlFb.ui";

using panelroot::child;

using panelroot::setText;

// Rows updated in place, or built in ascending map id from the item-map table.
void fillRows(std::vector<CMapItem*>& rows, UIScrollView* list, const ItemMapProgress& info, bool endPanel) {
    // A filled vector means the rows already stand in the list, so only their state is redrawn.
    // The table is read again only after releaseRows has emptied the vector.
    if (!rows.empty()) {
        for (CMapItem* row : rows)
            row->updateData(row->getMapID(), info.entryCount(row->getMapID()), info.isPassed(row->getMapID()),
                            endPanel);
        return;
    }
    // Without a list no row is made, so the vector stays empty and a later call can still build.
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    list->resetStartPos();
    const int H = list->getHeight();
    int n = 0;
    for (const auto& [mapId, data] : CInstance_itemmap::instance()->getMap()) {
        auto* row = new CMapItem();
        rows.push_back(row);
        row->setData(n, mapId);
        row->updateData(mapId, info.entryCount(mapId), info.isPassed(mapId), endPanel);
        if (UI* ui = row->getUI()) {
            const int h = ui->getHeight();
            // The y value falls by h + 2 per row, which leaves a gap of 2. With H = 400 and h =
            // 90, row 0 gets y = 310 and row 1 gets y = 218.
            ui->setPosition(2, H - (h + 2) * n - h);
            list->addChild(ui);
        }
        ++n;
    }
}

// Clearing matters as much as deleting: the empty vector tells fillRows to build anew, and a
// second call finds nothing to delete twice.
void releaseRows(std::vector<CMapItem*>& rows) {
    for (CMapItem* row : rows) delete row;
    rows.clear();
}
}  // namespace

// ---- progress ----

int ItemMapProgress::entryCount(int mapId) const {
    // The two vectors are parallel, so index i names the same dungeon in both. A dungeon without
    // an entry counts as 0 entries.
    for (size_t i = 0; i < entryMaps.size(); ++i)
        if (entryMaps[i] == mapId) return entryCounts[i];
    return 0;
}

bool ItemMapProgress::isPassed(int mapId) const {
    for (int id : passed)
        if (id == mapId) return true;
    return false;
}

// ---- one row ----

CMapItem::CMapItem() {
    m_root = ::getUI(kRowLayout);
    if (!m_root) return;
    // This reference belongs to the row and is given back in the destructor, so m_root stays valid
    // for the row whatever the list does with its child.
    m_root->retain();
    // The row takes the size of its frame, and fillRows stacks the rows by that height.
    if (UI* frame = m_root->findUI("panel_21")) m_root->setSize(frame->getWidth(), frame->getHeight());
    if (UI* hand = m_root->findUI("null5")) hand->setIgnoreTouch(true);
}

CMapItem::~CMapItem() {
    if (m_root) m_root->release();
}

// Must run before updateData, which ignores a map id other than the one stored here. The id is
// stored before the table checks, so getMapID() answers even when the configuration is missing.
void CMapItem::setData(int index, int mapId) {
    m_index = index;
    m_mapId = mapId;
    const ItemMapData* row = CInstance_itemmap::instance()->getItemMapData(mapId);
    const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    if (!row || !map || !m_root) return;
    // Cell 0 holds the entry item, cells 1 to 5 the map's drops.
    setBonusItem(0, row->needitem);
    const int drops[5] = {map->DropItem1, map->DropItem2, map->DropItem3, map->DropItem4, map->DropItem5};
    for (int i = 0; i < 5; ++i) setBonusItem(i + 1, drops[i]);
    setText(m_root, "null1", map->name);
    if (const MonsterData* boss = MonsterCfg::instance()->getMonsterCfgData(row->boss)) {
        if (UI* head = child(m_root, "NPCCover21"))
            head->setImageByFullPath(SafeFormat("Icon/MonsterIcon/mh%d.png", boss->mobhead), false);
        setText(m_root, "null2", SafeFormat("LV%d", boss->level));
    }
    // The map id travels as the event's data, and onEnterItemMap reads it back with dataInt.
    if (UI* enter = child(m_root, "button_31"))
        enter->setEvent(TEventType_TouchEnded, &onEnterItemMap, intData(mapId));
}

void CMapItem::setBonusItem(int cell, int itemId) {
    UI* slot = child(m_root, SafeFormat("GridBase%d", cell));
    CHero* hero = currentHero();
    if (!slot || !hero) return;
    // The old icon goes first, so filling a cell again does not stack icons, and an unknown item
    // id leaves the cell without one.
    if (UI* old = slot->findUI("icon")) slot->removeChild(old, true);
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (!item) return;
    // Items of type 15 are replaced by the variant for the hero's camp. The lookup can come back
    // null, hence the second check.
    if (item->itemType == 15) item = TackEquipChangeCfg::Instance()->campVariant(*item, hero->getCamp());
    if (!item) return;
    UI* icon = UI::node();
    icon->setName("icon");
    icon->setSize(slot->getWidth() - 8, slot->getHeight() - 8);
    icon->setIgnoreTouch(true);
    const bool equipment = item->itemType >= 15 && item->itemType <= 17;
    icon->setImageByFullPath((equipment ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile, false);
    // Centres the icon by its size after the image was set. A slot 70 wide with an icon 62 wide
    // gives an offset of 4.
    icon->setPosition((slot->getWidth() - icon->getWidth()) / 2, (slot->getHeight() - icon->getHeight()) / 2);
    slot->addChild(icon);
    slot->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(item));
    // Cell 0, the entry item, gets no quality effect.
    if (cell >= 1) SetQualityAnim(slot, nullptr, item, 1, 1.f, 1.f);
}

void CMapItem::updateItem(int mapId) {
    const ItemMapData* row = CInstance_itemmap::instance()->getItemMapData(mapId);
    if (!row || !m_root) return;
    const int owned = BagState::getItemCount(ItemLocation_Bag, row->needitem);
    // Red while the bag holds too few, green from the exact amount on: with 3 needed, 2 owned
    // shows a red 2/3 and 3 owned a green 3/3.
    setText(
        m_root, "null4",
        SafeFormat(owned < row->count ? "<C=255,0,0>%d/%d</C>" : "<C=0,255,0>%d/%d</C>", owned, row->count));
}

// Redraws everything that depends on progress and can be called repeatedly. The dungeon, its map
// settings and its boss must all be configured, otherwise the row keeps its former look.
void CMapItem::updateData(int mapId, int enterCount, bool passed, bool endPanel) {
    if (mapId != m_mapId || !m_root) return;
    const ItemMapData* row = CInstance_itemmap::instance()->getItemMapData(mapId);
    const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    const MonsterData* boss = row ? MonsterCfg::instance()->getMonsterCfgData(row->boss) : nullptr;
    if (!row || !map || !boss) return;
    updateItem(mapId);
    CDailyItemMap* page = CDailyItemMap::Instace();
    UI* hand = child(m_root, "null5");
    // Removed on every redraw, so at most one pointer exists and it disappears once its condition
    // no longer holds.
    if (UI* old = child(hand, "guideAnimation")) hand->removeChild(old, true);
    // A dungeon is open when it was passed itself, when it has no prerequisite (qianzhi 0), or
    // when that prerequisite is passed.
    const bool open = passed || row->qianzhi == 0 || page->isMapPassed(row->qianzhi);
    const char* tone = open ? "255,255,255" : "192,192,192";
    setText(m_root, "null1", SafeFormat("<C=%s>%s</C>", tone, map->name));
    setText(m_root, "null2", SafeFormat("<C=%s>LV%d</C>", tone, boss->level));
    panelroot::setShown(child(m_root, "button_31"), open);
    panelroot::setShown(child(m_root, "button_32"), !open);
    // An open dungeon shows text 2934 with 0 entries and 2935 from the first entry on; a closed
    // one shows 2952. Each text is formatted with the same two numbers, entries made and entries
    // allowed.
    const int text = open ? (enterCount > 0 ? 2935 : 2934) : 2952;
    setText(m_root, "null3", SafeFormat(CText::GetText(text).c_str(), enterCount, map->PlayerEnter_Times));
    // Points at dungeons that are open but not yet passed, on the end panel only. If 101 is passed
    // and 102 has qianzhi 101, row 102 gets the pointer; a dungeon without a prerequisite never
    // does.
    if (endPanel && hand && !passed && row->qianzhi != 0 && page->isMapPassed(row->qianzhi)) {
        UIAnimation* point = UIAnimation::node();
        point->setName("guideAnimation");
        point->setType(7);
        point->setSize(0, 0);
        point->init();
        point->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 36, 1.f, -1, 0, 1);
        point->setPosition(hand->getWidth() / 2, hand->getHeight() / 2);
        hand->addChild(point);
    }
}

// ---- the page ----

CDailyItemMap::~CDailyItemMap() {
    releaseRows(m_rows);
}

namespace {

// The bag's amounts changed: the item-map page redraws its key counts (subscribed while built).
void onItemMapItemsChanged() {
    if (CDailyItemMap* itemMap = CDailyItemMap::existing()) itemMap->updateItemCount();
}

// Filled in init() and cleared in unInit(), so the handler is subscribed once per build.
ModelSubscriptions g_mapListening;  // what this panel hears while it is built

}  // namespace

void CDailyItemMap::init() {
    g_mapListening.add(modelevents::itemsChanged(), &onItemMapItemsChanged);
    m_initialised = true;
    m_lastMapId = 0;
    // Rows of an earlier build must go before the new layout is loaded, otherwise fillRows would
    // update them and leave the new list empty.
    releaseItemMap();
    m_root = UIManager::Instance()->loadUIOrNull(kPageLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    panelroot::bindTouch(m_root, "CloseButton1", &onCloseDailyItemMap);
    static const std::pair<const char*, int> kPages[] = {{"PageButton11", 1}, {"PageButton14", 2},
                                                         {"PageButton12", 5}, {"PageButton17", 6},
                                                         {"PageButton13", 7}, {"PageButton18", 8}};
    for (const auto& [name, page] : kPages)
        panelroot::bindTouch(m_root, name, &onChangeDailyPanel, intData(page));
    // This page's own tab stays pressed.
    if (UI* own = child(m_root, "PageButton18")) own->setDown(true);
    // The cast gives null when the node is missing or is no scroll view, and fillRows then builds
    // nothing.
    m_list = dynamic_cast<UIScrollView*>(m_root->findUI("panel_11"));
    if (m_list) {
        m_list->SetScrollType(ScrollViewType_Vertical);
        m_list->removeAllChildrenWithCleanup(true);
        m_list->resetStartPos();
    }
}

// Stops listening before the rows are deleted. The stored progress is not reset here.
void CDailyItemMap::unInit() {
    g_mapListening.clear();
    releaseItemMap();
    m_root = nullptr;
    m_list = nullptr;
    m_initialised = false;
}

void CDailyItemMap::Show(bool on) {
    if (!m_root) return;
    m_root->setVisible(on);
    if (!on) return;
    // Each opening asks again, and rows from an earlier reply stay visible until updateItemMap
    // redraws them.
    pk::U2GS_ItemCopyMapInfo ask;
    ask.Send();
    Log::GetInstance()->info_out("item map: list asked");
}

bool CDailyItemMap::isShow() const {
    return m_root && m_root->isVisible();
}

void CDailyItemMap::setCopyMapInfo(const std::vector<pk::MyCopyMapCDInfo>& entries,
                                   const std::vector<int16_t>& passed) {
    // The message replaces the stored progress rather than adding to it. Both entry vectors grow
    // together, which entryCount relies on.
    m_progress = ItemMapProgress{};
    for (const pk::MyCopyMapCDInfo& e : entries) {
        m_progress.entryMaps.push_back(e.mapDataId);
        m_progress.entryCounts.push_back(e.enterCount);
    }
    m_progress.passed.assign(passed.begin(), passed.end());
}

void CDailyItemMap::updateItemMap(const pk::GS2U_CopyMapInfo* msg) {
    if (!msg) return;
    // Must come before fillRows, since each row asks the page whether its prerequisite is passed.
    setCopyMapInfo(msg->cdInfos, msg->passedMapIds);
    fillRows(m_rows, m_list, m_progress, false);
    Log::GetInstance()->info_out("item map: list shown rows=%d", static_cast<int>(m_rows.size()));
}

void CDailyItemMap::updateItemCount() {
    for (CMapItem* row : m_rows) row->updateItem(row->getMapID());
}

void CDailyItemMap::releaseItemMap() {
    releaseRows(m_rows);
}

// ---- the end panel ----

CItemMapEnd::~CItemMapEnd() {
    releaseRows(m_rows);
}

namespace {

// The bag's amounts changed: the item-map end panel redraws its key counts (subscribed while built).
void onItemMapEndItemsChanged() {
    if (CItemMapEnd* itemMapEnd = CItemMapEnd::existing()) itemMapEnd->updateItemCount();
}

ModelSubscriptions g_endListening;  // what this panel hears while it is built

}  // namespace

void CItemMapEnd::init() {
    g_endListening.add(modelevents::itemsChanged(), &onItemMapEndItemsChanged);
    m_initialised = true;
    releaseItemMap();
    m_root = UIManager::Instance()->loadUIOrNull(kEndLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    panelroot::bindTouch(m_root, "CloseButton1", &onCloseItemMapEnd);
    panelroot::bindTouch(m_root, "button_31", &onGoToCity);
    m_list = dynamic_cast<UIScrollView*>(m_root->findUI("PanelBase21"));
    if (m_list) {
        m_list->SetScrollType(ScrollViewType_Vertical);
        m_list->removeAllChildrenWithCleanup(true);
        m_list->resetStartPos();
    }
}

void CItemMapEnd::unInit() {
    g_endListening.clear();
    releaseItemMap();
    m_root = nullptr;
    m_list = nullptr;
    m_initialised = false;
}

void CItemMapEnd::Show(bool on) {
    if (m_root) m_root->setVisible(on);
}

bool CItemMapEnd::isShow() const {
    return m_root && m_root->isVisible();
}

void CItemMapEnd::updateItemMap(const pk::GS2U_CopyMapUIInfo* msg) {
    if (!msg) return;
    CDailyItemMap* page = CDailyItemMap::Instace();
    // The end panel keeps no progress of its own. It stores the message in the page, where its
    // rows look up their prerequisites.
    page->setCopyMapInfo(msg->cdInfos, msg->passedMapIds);
    fillRows(m_rows, m_list, page->progress(), true);
    Show(true);
    Log::GetInstance()->info_out("item map: end panel shown rows=%d", static_cast<int>(m_rows.size()));
}

void CItemMapEnd::updateItemCount() {
    for (CMapItem* row : m_rows) row->updateItem(row->getMapID());
}

void CItemMapEnd::releaseItemMap() {
    releaseRows(m_rows);
}

// ---- callbacks ----

void onEnterItemMap(UI*, void* mapId) {
    pk::U2GS_EnterItemCopyMap ask;
    ask.mapId = dataInt(mapId);
    ask.Send();
    // Remembered so that showEnterFailure can tell which dungeon a refusal is about.
    CDailyItemMap::Instace()->setLastMapID(ask.mapId);
    Log::GetInstance()->info_out("item map: enter asked map=%d", ask.mapId);
}

void onCloseDailyItemMap(UI*, void*) {
    CDailyItemMap::Instace()->Show(false);
    CDailyUI::instance()->show(false, -1, true);
}

void onChangeDailyPanel(UI*, void* data) {
    const int page = dataInt(data);
    CDailyItemMap* self = CDailyItemMap::Instace();
    switch (page) {
        case 1:
            self->Show(false);
            CVitalityConvert::instance()->show(true);
            break;
        case 2:
        case 5:
        case 6: {
            CDailyUI* daily = CDailyUI::instance();
            // The tab leads to the daily window's page: reached from the liveness window or the
            // challenge hub, that window may be closed, and it opens first, as the hub's own tabs do.
            if (!daily->isShow()) daily->show(true, -1, true);
            daily->setIsOpenNormal(true);
            daily->setCurPanel(page);
            if (page == 2)
                daily->setSelectedActivity(0);
            else
                daily->setSelectedCopyMap(0);
            daily->updateUI(page);
            if (page != 2) CVitalityConvert::instance()->show(false);
            self->Show(false);
            break;
        }
        case 7:
            ChanllengePanelUi::instance()->setVisible(true);
            self->Show(false);
            break;
        // Page 8 ends here: it is this page's own tab, so a tap changes nothing.
        default:
            break;
    }
}

void onCloseItemMapEnd(UI*, void*) {
    CItemMapEnd::Instace()->Show(false);
}

void onGoToCity(UI*, void*) {
    pk::U2GS_LeaveCopyMap leave;
    leave.reserved = 0;
    leave.Send();
}

void pk::OnGS2U_CopyMapInfo(pk::GS2U_CopyMapInfo* msg) {
    CDailyItemMap::Instace()->updateItemMap(msg);
}

void pk::OnGS2U_CopyMapUIInfo(pk::GS2U_CopyMapUIInfo* msg) {
    eng::AudioEngine::getInstance()->playEffect("Music/zor_11.spd");
    CItemMapEnd::Instace()->updateItemMap(msg);
}
