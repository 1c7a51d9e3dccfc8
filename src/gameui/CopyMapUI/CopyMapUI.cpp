// The dungeon entry panel "Instance.ui", the server's per-dungeon entry counts and the answer to
// buying an extra entry.
#include "gameui/CopyMapUI/CopyMapUI.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/DungeonCfg.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/ShopCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/BazzarItem.h"
#include "gameui/DailyItemMap/DailyItemMap.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/Target.h"
#include "gameui/Team/TeamUI.h"
#include "gameui/shouHuUI/shouHuUI.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "Instance.ui";
constexpr const char* kSweepLayout = "Instance_Saodang.ui";
constexpr int kDropCells = 8;

// Set by showMap and kept when the panel closes, unlike m_mapId, which show() puts back to 0.
int g_lastShownMap = 0;
// The item whose tip is open, with 0 for none; a second tap on the same item closes the tip.
int g_lastTappedItem = 0;

constexpr auto tip = &showTextTip;

using panelroot::child;

long long targetId() {
    return Target::instance()->getTargetID();
}

// Both ranges include their ends: 109 to 111 and 121 to 123. Counts for these maps go to the guard
// window, not to this panel.
bool isGuardMap(int mapId) {
    return (mapId >= 109 && mapId <= 111) || (mapId >= 121 && mapId <= 123);
}

bool isPrisonBossMap(int mapId) {
    return mapId > 200 && mapId < 500;
}

// The tip and the remembered id must be cleared together. With the id left behind, the next tap on
// that item would count as a second tap and open nothing.
void closeTip() {
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    g_lastTappedItem = 0;
}

void OnBtnCopyMapUIClose(UI*, void*) {
    closeTip();
    CopyMapUI::instance()->show(false, 0);
}

// Despite its name, this sends the fast team request for the current map, not a sweep.
void OnBtnCopyMapUI_WipeOut(UI*, void*) {
    pk::U2GS_FastTeamCopyMapRequest req;
    req.npcId = targetId();
    req.mapDataId = CopyMapUI::instance()->getMapDataID();
    req.quit = 0;
    req.Send();
}

void OnBtnCopyMapUI_Reset(UI*, void*) {
    pk::U2GS_RestCopyMapRequest req;
    req.npcId = targetId();
    req.mapDataId = CopyMapUI::instance()->getMapDataID();
    req.Send();
}

void OnBtnCopyMapUI_Enter(UI*, void*) {
    // With no team members, a map listed in TeamNotifyCfg opens the notice instead of entering;
    // other maps go straight on to EnterCopyMap.
    if (CTeam_logicCfg::Instance()->getMemberDatas().empty() &&
        TeamNotifyCfg::Instance()->MapIDIsInCfg(g_lastShownMap)) {
        TeamUI::Instance()->onOpenNotifyNoMemUI(g_lastShownMap);
        return;
    }
    CopyMapUI::instance()->EnterCopyMap();
}

void OnCopyMapItemUP(UI* cell, void*) {
    if (!cell) return;
    const int id = panelroot::dataInt(cell->getUserData());
    // setMapDropItem stores the item id as the cell's user data, and 0 marks a cell with nothing
    // to show.
    if (id == 0) return;
    if (id == g_lastTappedItem) {
        closeTip();
        return;
    }
    const eng::Point p = cell->getRealPos();
    ItemTipsUI::instance()->setSelectedCell(
        id, eng::Rect(p.x, p.y, static_cast<float>(cell->getWidth()), static_cast<float>(cell->getHeight())),
        0);
    g_lastTappedItem = id;
}

void sendEnter(int mapId) {
    pk::U2GS_EnterCopyMapRequest req;
    req.npcId = targetId();
    req.mapDataId = mapId;
    req.Send();
    Log::GetInstance()->info_out("dungeon: enter map %d", mapId);
}

// The hero's map, else the scene's.
int heroMapId() {
    CHero* hero = currentHero();
    return hero ? hero->getCurMap() : world::mapId();
}
}  // namespace

// lastShownMap() also keeps its answer across this call.
void CopyMapUI::unInit() {
    // The records and counts outlive the in-game state; only the tapped item is forgotten.
    g_lastTappedItem = 0;
    m_initialised = false;
}

int CopyMapUI::lastShownMap() {
    return g_lastShownMap;
}

UI* CopyMapUI::getRoot() const {
    return UIManager::Instance()->findUI(kLayout);
}

bool CopyMapUI::isShown() const {
    UI* root = getRoot();
    return root && root->isVisible();
}

void CopyMapUI::setMapDataID(int mapId) {
    m_mapId = mapId;
}

int CopyMapUI::getMapDataID() const {
    return m_mapId;
}

// Returns at once when the layout is there, so the panel is registered once and each drop cell
// gets a single icon child.
void CopyMapUI::load() {
    if (getRoot()) return;
    UI* root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!root) return;
    root->setMonopolizeTouch(true);
    root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, true);
    if (UI* b = child(root, "CloseButton1")) {
        b->setEvent(TEventType_TouchEnded, &OnBtnCopyMapUIClose, nullptr);
        b->setUIEffectType(static_cast<UIMusicEffect_Type>(1));
    }
    panelroot::bindTouch(root, "Button11", &OnBtnCopyMapUI_WipeOut);
    panelroot::bindTouch(root, "Button21", &OnBtnCopyMapUI_Reset);
    panelroot::bindTouch(root, "Button13", &OnBtnCopyMapUI_Enter);
    for (int n = 1; n <= kDropCells; ++n) {
        UI* cell = child(root, SafeFormat("FrameBase%d", n));
        if (!cell) continue;
        cell->setEvent(TEventType_TouchEnded, &OnCopyMapItemUP, nullptr);
        cell->setPlayEffect(true);
        cell->setUIEffectType(static_cast<UIMusicEffect_Type>(2));
        UI* icon = UI::node();
        // setMapDropItem finds the icon again by this name, so the two must match.
        icon->setName("ItemUI");
        icon->setSize(64, 64);
        icon->setPosition(4, 4);
        // Lets the tap reach the cell, which holds the handler and the item id.
        icon->setIgnoreTouch(true);
        cell->addChild(icon);
    }
}

// Opening takes two steps: this stores the map and asks the server for the counts, and the panel
// becomes visible only when the answer reaches showMap. Maps 601 to 610 are entered at once
// instead, leaving m_mapId untouched.
void CopyMapUI::show(bool open, int mapId) {
    if (open && mapId > 600 && mapId <= 610) {
        // These dungeons have no panel: the main screen's side buttons fold away first.
        CGameMainUI::funHideStateUp();
        sendEnter(mapId);
        return;
    }
    if (!getRoot()) load();
    UI* root = getRoot();
    if (!root) return;
    if (open) {
        // Stored before the query goes out, because the handler of the answer picks its row by
        // m_mapId.
        m_mapId = mapId;
        pk::U2GS_QueryMyCopyMapCD query;
        query.reserved = 0;
        query.Send();
        if (const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(mapId))
            panelroot::setShown(root, "Button11", row->daliy != 0);
        updateShowTong(mapId);
        return;
    }
    // With the id cleared, counts that arrive after closing do not bring this map's panel back.
    m_mapId = 0;
    CMainUIOpenCloseHandle::instance()->CloseUI(root);
}

// An unknown current map returns before the clear, so the old records stay.
void CopyMapUI::OnGS2U_MyCopyMapCDInfo(const pk::GS2U_MyCopyMapCDInfo& msg) {
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(m_mapId);
    if (!row) return;
    m_records.clear();
    // The table's limit stands when the message has no record for this map: with a limit of 3, no
    // record gives 3 and a record of 1 gives 1. If a map is listed twice, the last record wins.
    int remaining = row->PlayerEnter_Times;
    for (const pk::MyCopyMapCDInfo& r : msg.infos) {
        if (r.mapDataId == row->id) remaining = r.enterCount;
        m_records.push_back({r.mapDataId, r.enterCount});
    }
    // A guard map ends here even when its window is closed, so the entry panel does not open for
    // it.
    if (isGuardMap(row->id)) {
        shouHuUI* guard = shouHuUI::existing();
        if (guard && guard->isShowGuardWindow())
            guard->showGuardWindowInfo(remaining, getCurrentLevelByMapId(row->id));
        return;
    }
    showMap(row->id, remaining);
}

// The pointer leads into m_records and is good only until the next counts message rebuilds that
// list. Null means that the server listed no record for the map.
const HeroCopyMapCDInfo* CopyMapUI::getHeroMapCDInfo(int mapId) const {
    for (const HeroCopyMapCDInfo& r : m_records)
        if (r.mapId == mapId) return &r;
    return nullptr;
}

// 109 and 121 get 50 through the fallback, as does any id not named here.
int CopyMapUI::getCurrentLevelByMapId(int mapId) {
    if (mapId == 110 || mapId == 122) return 60;
    if (mapId == 111 || mapId == 123) return 70;
    return 50;
}

// Fills the whole panel before OpenUI, so it does not appear with the previous map's texts.
// g_lastShownMap is set even when the row or the layout is missing and nothing opens.
void CopyMapUI::showMap(int mapId, int remaining) {
    g_lastShownMap = mapId;
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    UI* root = getRoot();
    if (!row || !root) return;
    panelroot::setText(root, "InstanceName", SafeFormat("<O=13>%s</O>", row->name.c_str()));
    if (UI* w = child(root, "InstanceLevel"))
        w->setText(SafeFormat("Lv%d-Lv%d", row->PlayerEnter_MinLevel, row->PlayerEnter_MaxLevel));
    CHero* hero = currentHero();
    if (UI* w = child(root, "NumGridBase2")) {
        if (!isPrisonBossMap(mapId)) {
            int extra = 0;
            if (hero)
                if (const vipFunData* f = CVIPFunCfg::instance()->getVIPFunCfgData(row->vip_fun_type,
                                                                                   hero->getVIPInfo()->level))
                    extra = f->value;
            // The VIP extra raises the total: a limit of 3 with 2 extra is 5, and 4 remaining is
            // then written as "1/5". Without a hero or a table row the extra is 0.
            const int total = row->PlayerEnter_Times + extra;
            w->setText(SafeFormat("%d/%d", total - remaining, total));
            m_sweepCount = remaining;
        } else if (hero) {
            const Variant* v = Variant::instance();
            w->setText(5 + v->getPlayerVariant(48) - v->getPlayerVariant(47));
        }
    }
    // Can only hide the button; show() has already set it from the row's daliy value, so a daily
    // map with nothing remaining loses it here.
    if (remaining < 1) panelroot::setShown(root, "Button11", false);
    panelroot::setText(root, "InstanceInfo", row->descript);
    const int drops[kDropCells] = {row->DropItem1, row->DropItem2, row->DropItem3, row->DropItem4,
                                   row->DropItem5, row->DropItem6, row->DropItem7, row->DropItem8};
    // Cells are numbered from 1 and the array from 0, so cell 8 takes drops[7].
    for (int n = 1; n <= kDropCells; ++n) setMapDropItem(n, drops[n - 1]);
    updatePhyPower();
    CMainUIOpenCloseHandle::instance()->OpenUI(root);
    Log::GetInstance()->info_out("dungeon: entry panel map %d entries %d", mapId, remaining);
}

// The id is stored before the icon is looked up, so a tap on the cell matches the current map even
// if the icon child is missing.
void CopyMapUI::setMapDropItem(int cell, int itemId) {
    UI* slot = child(getRoot(), SafeFormat("FrameBase%d", cell));
    if (!slot) return;
    slot->setUserData(panelroot::intData(itemId));
    UI* icon = slot->findUI("ItemUI");
    if (!icon) return;
    if (const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId)) {
        icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
        SetQualityAnim(icon, nullptr, item, 1, 1.f, 1.f);
    } else {
        // The blank item icon of the content, and no item picture over it.
        icon->setImageByFullPath("Icon/ItemIcon/Null.png", false);
        // Cells are reused from map to map, so without these steps the previous item's overlay
        // could stay on top of the blank icon.
        icon->setSubImage(1, "");
        if (eng::Node* q = icon->getChildByTag(1)) q->setVisible(false);
    }
}

void CopyMapUI::updateShowTong(int mapId) {
    const DungeonschallengeData* row =
        CDungeonschallengeCfg::instance()->GetDungeonschallengeDataByMapId(mapId);
    UI* root = getRoot();
    if (!row || !root) return;
    // FrameBase7 is also drop cell 7. The child made here is called "item" to keep it apart from
    // the cell's own "ItemUI", and it is created once and then reused.
    UI* cell = child(root, "FrameBase7");
    const ItemData* item = ItemCfg::instance()->findItemDataByID(row->first_itemId[0]);
    if (cell && item) {
        UI* sub = cell->findUI("item");
        if (!sub) {
            sub = UI::node();
            sub->setName("item");
            sub->setSize(60, 60);
            cell->addChild(sub, 2, 1);
        }
        // Matches "eq" anywhere in the file name, so a name like "eq_12.png" is taken from the
        // equipment folder and one like "gem.png" from the item folder.
        const bool eq = item->iconFile.find("eq") != std::string::npos;
        sub->setImageByFullPath((eq ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile, false);
        sub->setIgnoreTouch(false);
        // The event holds the address of the config row, not a copy, so the row must outlive the
        // binding. It is bound on each call because a reused child would otherwise still point at
        // the earlier item.
        sub->setEvent(TEventType_TouchBegan, &gShowShenMiTips, const_cast<ItemData*>(item));
        sub->setPosition(2, 2);
        SetQualityAnim(sub, nullptr, item, 1, 1.f, 1.f);
    }
    if (UI* mark = child(root, "title_lingqu1")) {
        // OnMsgBoxWipeOut applies the same isShowTong test before it sends a sweep, so the mark is
        // visible just for the maps that pass it.
        mark->setVisible(CLRCharacter::instance()->isShowTong(mapId));
        mark->setIgnoreTouch(true);
    }
}

void CopyMapUI::updatePhyPower() {
    UI* w = child(getRoot(), "NumGridBase1");
    CHero* hero = currentHero();
    if (w && hero) w->setText(hero->getPhyPower());
}

void CopyMapUI::onEvent(int id, void*) {
    if (id == 1) show(false, 0);
}

// Leaves the entry panel open; onChangedMap closes it later. It sends m_mapId, so it must run
// before show(false, 0) clears that field.
void CopyMapUI::EnterCopyMap() {
    closeTip();
    if (CWipeoutUI* sweep = CWipeoutUI::existing()) sweep->showWipeOutUI(false);
    CWaitingUI::instance()->Open();
    CGameMainUI::funHideStateUp();
    sendEnter(m_mapId);
}

void CopyMapUI::onChangedMap() {
    // Tested first because show() loads a missing layout even when asked to close.
    if (getRoot()) show(false, 0);
    if (const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(heroMapId()))
        if (row->type == 2)
            if (CDailyUI* daily = CDailyUI::existing()) daily->show(false, -1, true);
    if (CDailyItemMap* list = CDailyItemMap::existing(); list && list->isShow()) list->Show(false);
    if (CItemMapEnd* end = CItemMapEnd::existing(); end && end->isShow()) end->Show(false);
}

void OnAddActiveBtnUP(UI*, void*) {
    const MapSettingData* row =
        MapSettingCfg::instance()->getMapSettingCfgData(CopyMapUI::instance()->getMapDataID());
    if (!row || row->PlayerActiveEnter_Times <= 0) {
        tip(637);
        return;
    }
    pk::U2GS_CopyMapAddActiveCount req;
    // The message carries the id in 16 bits, so ids sent this way must not exceed 32767.
    req.mapDataId = static_cast<int16_t>(row->id);
    req.Send();
}

// The daily window always gets the counts. If it is open on panel 5 or 6 it handles them alone,
// and the entry panel neither opens nor updates its records; otherwise they go on to the entry
// panel.
void pk::OnGS2U_MyCopyMapCDInfo(pk::GS2U_MyCopyMapCDInfo* msg) {
    if (!msg) return;
    CDailyUI* daily = CDailyUI::instance();
    daily->setCopyMapCDInfo(*msg);
    if (daily->isShow() && (daily->getCurPanel() == 5 || daily->getCurPanel() == 6)) {
        daily->updateCopyMapList();
        daily->updateCopyMapDetailUI(daily->getSelectedCopyMap());
        Log::GetInstance()->info_out("daily window: dungeon rows shown with their counts");
        UI* sweep = UIManager::Instance()->findUI(kSweepLayout);
        // Refreshed after setCopyMapCDInfo, since the sweep panel takes its remaining count from
        // the daily window.
        if (sweep && sweep->isVisible()) {
            CWipeoutUI* panel = CWipeoutUI::instance();
            const int map = CopyMapUI::instance()->getMapDataID();
            panel->setRemainWipeOutCount(map);
            panel->update(MapSettingCfg::instance()->getMapSettingCfgData(map));
        }
        return;
    }
    CopyMapUI::instance()->OnGS2U_MyCopyMapCDInfo(*msg);
}

void pk::OnU2GS_CopyMapAddActiveCountResult(pk::U2GS_CopyMapAddActiveCountResult* msg) {
    // Comes before the null test, so even an empty answer takes the waiting window down.
    CWaitingUI::instance()->Close();
    if (!msg) return;
    switch (msg->result) {
        case 1:
            tip(633);
            break;
        case -1:
            tip(634);
            break;
        // Opens the shop window for the map's PlayerActiveTime_Item instead of giving a tip. The
        // row is found by the entry panel's current id, so nothing opens if that id has no row.
        case -2:
            if (const MapSettingData* row =
                    MapSettingCfg::instance()->getMapSettingCfgData(CopyMapUI::instance()->getMapDataID()))
                CBazzarItem::instance()->Open(row->PlayerActiveTime_Item, 0);
            break;
        case -3:
            tip(636);
            break;
        case -4:
            tip(637);
            break;
        case -5:
            tip(638);
            break;
        default:
            break;
    }
}
