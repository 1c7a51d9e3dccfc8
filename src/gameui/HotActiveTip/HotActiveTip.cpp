/*
 * Keeps a set of numbered reminders, shows their number on a badge and lists them in a window
 * where a tap opens the matching feature. Reminders come from a server bit mask and from local
 * checks on equipment and blessing items, and all end up as on/off entries in m_tips. countedTips
 * filters these by table row, hero level and earlier taps, and both the badge and the list use its
 * result, so they agree. Init must have found or loaded the two layout roots before anything can
 * be drawn, while the entries themselves can change without them. Code that changes an entry has
 * to call updateActiveCount afterwards for the badge to follow.
 */
#include "gameui/HotActiveTip/HotActiveTip.h"

#include <algorithm>

#include "BaseModule/Navigation/AutoDialogTask.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/EquipmentZORCfg.h"
#include "common/ItemCfg.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MountCfg.h"
#include "common/PromptCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Item/BagState.h"
#include "game/Item/ClientItem.h"
#include "game/Map/Routing.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/CrossGuild/CrossGuildPanels.h"
#include "gameui/CrossServerSystem/CrossServerBattleUI.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/GrowUpUI.h"
#include "gameui/Guild/GuildBossUI.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/LevelGiftUI/LevelGiftUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/RechargeUI/CardWindow.h"
#include "gameui/ResolveEquipment.h"
#include "gameui/SevenDaysGift/SevenDaysGift.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoUI.h"
#include "gameui/SkillPanel.h"
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"
#include "gameui/SpreaderUI.h"
#include "gameui/VitalityConvert/VitalityConvert.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "gameui/ZORExpedition/ZORExpedition.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace {
constexpr const char* kListLayout = "WXTS_Back.ui";
constexpr const char* kBadgeLayout = "Main_TS.ui";
constexpr const char* kRowLayout = "WXTS_List.ui";
// Ids from 100 up lie outside the range 1 to 30 that SetActiveList writes, so a server message
// never overwrites them.
constexpr int kQuickTeamTip = 104;
constexpr int kEquipBlessTip = 105;
constexpr int kMountBlessTip = 106;
constexpr int kEquipBlessItem = 4008;
constexpr int kMountBlessItem = 4007;

// Without a hero the level is 0, which keeps back every tip whose row asks for a higher level.
int heroLevel() {
    CHero* hero = currentHero();
    return hero ? hero->getLevel() : 0;
}

const ActiveInfo* rowOf(int id) {
    return CHotActiveTipCfg::Instance()->getTaskNameById(id);
}

void openArena(int page) {
    CChampionMainUI::instance()->ShowMainUI();
    CChampionMainUI::instance()->SwithPage(page);
}

// Starts the walk to the NPC and queues the talk for the same map and point. An NPC without a
// position, or with map 0, is ignored.
void talkToNpc(int npc) {
    const ObjectPos* pos = MapCfg::instance()->getNpcPosByID(npc);
    if (!pos || pos->mapId == 0) return;
    const eng::Point at(static_cast<float>(pos->x), static_cast<float>(pos->y));
    CRouting::instance()->runNavigation(pos->mapId, at);
    queueTalk(pos->mapId, at, npc);
}

// Maps a tip id to the window or action it stands for; an id without a case does nothing.
// OnBtnToActiveUI calls it and then takes care of closing the list, remembering the tap and
// updating the badge.
void openTip(int id) {
    switch (id) {
        case 1:
            CLevelGiftUI::instance()->show(true);
            break;
        case 2:
            CSkillPanel::instance()->ShowSkillPanel(true);
            break;
        case 3:
            CWelfareUI::instance()->open(2);
            break;
        case 4:
            ZORUI::instance()->open();
            break;
        case 6:
            CShenMiTianLaoUI::instance()->SendToOpenShenMiTianLao();
            break;
        case 7:
            openArena(2);
            break;
        case 8:
            CWelfareUI::instance()->open(3);
            break;
        case 9:
            openArena(1);
            break;
        case 10:
            CVitalityConvert::instance()->show(true);
            break;
        case 11:
            talkToNpc(120);
            break;
        case 12:
        case 14:
        case 15:
            CGrowUpUI::instance()->setIsAward(true);
            CGrowUpUI::instance()->Open();
            break;
        case 13:
            ZORUI::instance()->switchPage(4);
            ZORUI::instance()->open();
            CHotActiveTip::instance()->clearZORBS();
            break;
        case 16:
        case 17:
            CSlaveSystemMainUI::instance()->ShowMainUI(true);
            break;
        case 18:
            CGuildUI::instance()->show(true);
            CGuildUI::instance()->setCurPanelType(3);
            CGuildUI::instance()->updateBasePanel();
            break;
        case 19:
            CYueKaZhiZunKaBack::instance()->ShowUI(true);
            CYueKaZhiZunKaBack::instance()->SwichPage(0);
            break;
        case 20:
            CSevenDaysGift::instance()->IsShowMainUI(true);
            break;
        case 21:
            openArena(0);
            break;
        case 22:
            OnBtnToGetGuildRank(nullptr, nullptr);
            break;
        case 23:
            CYueKaZhiZunKaBack::instance()->ShowUI(true);
            break;
        case 24:
            CGuildUI::instance()->show(true);
            CGuildUI::instance()->setCurPanelType(4);
            break;
        case 25:
            CZORExpedition::instance()->SendToOpen(false);
            break;
        case 26:
            ZORUI::instance()->switchPage(10);
            ZORUI::instance()->open();
            CHotActiveTip::instance()->clearZORBS();
            break;
        case 27:
            CZORExpedition::instance()->SendToOpen(true);
            break;
        case 28:
        case 29:
            CCrossServerBattleUI::instance()->show(true);
            break;
        case 30:
            CCrossGuildUI::instance()->show(true);
            CCrossGuildUI::instance()->selectPage(3);
            break;
        case 100:
        case 101:
        case 102:
        case 103: {
            CPlayerEquipAtrUI::object().ShowMainUI(0);
            // The position was stored by setEquipActive. Slot names count from 1 and the handler's
            // data from 2, so position 3 opens skillgrid4 with data 5.
            const int pos = CHotActiveTip::instance()->getEquipPos();
            UI* page = CPlayerEquipAtrUI::equipPage();
            UI* slot = panelroot::child(page, SafeFormat("skillgrid%d", pos + 1));
            OnBtnEquipShowTips(slot, reinterpret_cast<void*>(static_cast<intptr_t>(pos + 2)));
            break;
        }
        case kQuickTeamTip: {
            CDailyUI* daily = CDailyUI::instance();
            // The map is read before the window opens and then used for both the selection and the
            // details, so the two can't differ.
            const int map = daily->getQuickTeamMap();
            daily->show(true, CDailyUI::PANEL_TEAM_DUNGEON, false);
            daily->setSelectedCopyMap(map);
            daily->updateCopyMapDetailUI(map);
            break;
        }
        case kEquipBlessTip: {
            EquipmentMainUI* equip = EquipmentMainUI::instance();
            equip->showEquipMainUI();
            // The tab buttons and the panels are set one by one here: the first tab goes down, the
            // others up, and only the strength panel is shown. A new tab or panel has to be added
            // to both halves.
            for (UI* tab : {equip->getTagBtn2(), equip->getTagBtn3(), equip->getTagBtn4()})
                if (tab) tab->setDown(false);
            if (UI* tab = equip->getTagBtn1()) tab->setDown(true);
            EquipStrengthUIZOR::instance()->IsShowStrengthUI(true);
            EquipQualityUpUIZOR::object().IsShowEquipQualityMainUI(false);
            EquipChangeUIZOR::object().IsShowEquipChangeMainUI(false);
            CResolveEquipment::object().IsShowResolveUI(false);
            break;
        }
        case kMountBlessTip:
            CHorseGrowUI::instance()->Show(true);
            // The tip is switched off as soon as the window opens; checkForBless can switch it on
            // again.
            CHotActiveTip::instance()->clearMountBless();
            break;
        case 201:
            spreaderUI::Instance()->Open();
            break;
        default:
            break;
    }
}
}  // namespace

// Reports whether a root that was held has since been dropped. It works on local copies, so the
// check can't alter the members; a root that was never loaded doesn't count as gone.
bool CHotActiveTip::rootGone() const {
    UI* list = m_listRoot;
    UI* badge = m_badgeRoot;
    return (list && !panelroot::held(list, kListLayout)) || (badge && !panelroot::held(badge, kBadgeLayout));
}

void CHotActiveTip::dropGoneRoot() {
    // Widgets of roots the UI manager dropped are forgotten before anything touches them; the
    // tips stay.
    panelroot::held(m_listRoot, kListLayout);
    // The button and the label are children of the badge root and can't outlive it, so they are
    // dropped along with it.
    if (!panelroot::held(m_badgeRoot, kBadgeLayout)) m_mainButton = m_countLabel = nullptr;
    m_initialised = false;
}

// Can be called again at any time: it takes over roots the UI manager still has and loads those it
// lacks. Handlers are bound only after a load, so a root that is taken over isn't bound a second
// time.
void CHotActiveTip::Init() {
    UIManager* ui = UIManager::Instance();
    // A root removed this frame is still listed until the sweep frees it: taking it again would
    // leave the widgets pointing into a freed tree.
    ui->dropRemovedRoot(kListLayout);
    ui->dropRemovedRoot(kBadgeLayout);
    // A stored pointer alone is not enough, because the manager may have dropped the layout since;
    // then both the root and its list widget are fetched anew.
    if (!m_listRoot || !ui->findUI(kListLayout)) {
        m_listRoot = ui->findUI(kListLayout);
        if (!m_listRoot) {
            m_listRoot = ui->loadUIOrNull(kListLayout, true, 0);
            if (!m_listRoot) return;
            m_listRoot->setVisible(false);
            CMainUIOpenCloseHandle::instance()->AddHandleUI(m_listRoot, 2, true);
            panelroot::bindTouch(m_listRoot, "CloseButton1", &OnBtnCloseActiveTipUI);
        }
        m_list = m_listRoot->findUI("null1");
        m_initialised = true;
    }
    m_badgeRoot = ui->findUI(kBadgeLayout);
    if (!m_badgeRoot) {
        m_badgeRoot = ui->loadUIOrNull(kBadgeLayout, false, -1);
        if (!m_badgeRoot) return;
        m_badgeRoot->setVisible(false);
        panelroot::bindTouch(m_badgeRoot, "Message1", &OnBtnOpenActiveUI);
        panelroot::bindTouch(m_badgeRoot, "ts21", &OnBtnOpenActiveUI);
    }
    // Looked up on every call, so the pointers belong to the current badge root even if it was
    // just replaced.
    m_mainButton = m_badgeRoot->findUI("Message1");
    m_countLabel = m_badgeRoot->findUI("null11");
    if (m_countLabel) m_countLabel->setIgnoreTouch(true);
}

// Forgets the widgets without removing them from the UI manager, and drops all tips and remembered
// taps, so nothing carries over to the next use.
void CHotActiveTip::UnInit() {
    m_initialised = false;
    m_listRoot = m_list = m_mainButton = m_countLabel = m_badgeRoot = nullptr;
    m_equipPos = 0;
    m_tips.clear();
    m_clicked.clear();
    m_hasNew = false;
}

// Opens or closes the list window and does nothing before Init has a list root. The equipment page
// is updated before the rows are built, so a tip changed by that update is already in the list.
void CHotActiveTip::IsShowMainUI(bool open) {
    if (!m_listRoot) return;
    if (open) {
        CMainUIOpenCloseHandle::instance()->OpenUI(m_listRoot);
        CPlayerEquipAtrUI::object().UpdatePlayerEquipUI();
        UpdateListView();
        Log::GetInstance()->info_out("kind tips list shown tips=%d", static_cast<int>(countedTips().size()));
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_listRoot);
    }
}

// Takes over the server's tips, where bit i of the value switches tip i: a value of 10 has bits 1
// and 3 set, so those two turn on and the others off. Ids without a table row keep their state.
void CHotActiveTip::SetActiveList(const pk::ActVariantData* msg) {
    if (!msg) return;
    bool fresh = false;
    const int level = heroLevel();
    // Unsigned, so that a value with its top bit set shifts in zeros.
    const uint32_t bits = static_cast<uint32_t>(msg->value);
    for (int i = 1; i <= 30; ++i) {
        const ActiveInfo* row = rowOf(i);
        if (!row) continue;
        const bool on = ((bits >> i) & 1u) != 0;
        m_tips[i] = on;
        if (on && row->gongneng < level) fresh = true;
    }
    // The flag is replaced, not added to, so a message that brings no open tip also ends the "new"
    // state set by setEquipActive.
    m_hasNew = fresh;
    CPlayerEquipAtrUI::object().UpdatePlayerEquipUI();
    updateActiveCount();
}

// Returns the ids that count now, in the order of m_tips. It isn't a pure query: it can also
// remove entries from m_clicked.
std::vector<int> CHotActiveTip::countedTips() {
    std::vector<int> out;
    const int level = heroLevel();
    for (const auto& [id, on] : m_tips) {
        const ActiveInfo* row = rowOf(id);
        if (!on || !row || level < row->gongneng) continue;
        auto clicked = std::find(m_clicked.begin(), m_clicked.end(), id);
        if (clicked == m_clicked.end()) {
            out.push_back(id);
        } else if (row->Loop != 0 && level < row->loopLevel) {
            // A repeating tip comes back while the hero is below its loop level, so the old tap is
            // forgotten. The erase touches m_clicked and not the container being walked.
            m_clicked.erase(clicked);
            out.push_back(id);
        }
    }
    return out;
}

// Brings the badge in line with the tips. It shows only when there is something to count and
// m_hasNew is set; with counted tips but nothing new the whole badge root hides. On a cross-server
// map it leaves the badge as it is.
void CHotActiveTip::updateActiveCount() {
    if (CCrossServerSystem::Instace()->isInCross()) return;
    const int count = static_cast<int>(countedTips().size());
    UI* extra = panelroot::child(m_badgeRoot, "ts21");
    if (count == 0) {
        panelroot::setShown(m_mainButton, false);
        panelroot::setShown(m_countLabel, false);
        panelroot::setShown(extra, false);
    } else if (m_hasNew) {
        if (!m_mainButton || !m_countLabel) return;
        panelroot::setShown(m_badgeRoot, true);
        panelroot::setShown(m_mainButton, true);
        panelroot::setShown(m_countLabel, true);
        panelroot::setShown(extra, true);
        m_countLabel->setText(SafeFormat("%d", count));
    } else {
        panelroot::setShown(m_badgeRoot, false);
        panelroot::setShown(m_mainButton, false);
        panelroot::setShown(m_countLabel, false);
        panelroot::setShown(extra, false);
    }
}

// Rebuilds all rows from countedTips. The row layout is read once into a group and reused for
// every row.
void CHotActiveTip::UpdateListView() {
    auto* list = dynamic_cast<UIScrollView*>(m_list);
    if (m_tips.empty() || !list) return;
    list->removeAllChildrenWithCleanup(true);
    list->resetStartPos();
    list->SetScrollType(4);
    const int H = list->getHeight();
    UIDataGroup group;
    if (!group.Load(kRowLayout)) return;
    int n = 0;
    for (int id : countedTips()) {
        // Not null here, because countedTips passes only ids that have a row.
        const ActiveInfo* row = rowOf(id);
        UI* r = list->loadChild(group);
        if (!r) continue;
        if (UI* text = r->findUI("PlayerRank")) {
            text->setIgnoreTouch(true);
            std::string line = row->Active_name;
            if (id == kQuickTeamTip) {
                const int map = CDailyUI::instance()->getQuickTeamMap();
                const MapSettingData* m = MapSettingCfg::instance()->getMapSettingCfgData(map);
                // The name of the quick team tip is a format that takes the map's name; without a
                // row for the map the line stays blank.
                line = m ? SafeFormat(row->Active_name.c_str(), m->name.c_str()) : std::string();
            }
            text->setText(line);
        }
        if (UI* hit = r->findUI("PanelBase36")) {
            hit->setEvent(TEventType_TouchEnded, &OnBtnToActiveUI, nullptr);
            // OnBtnToActiveUI reads the tip id from this tag.
            hit->setTag(id);
        }
        UI* title = r->findUI("pannel_title1");
        const int h = title ? title->getHeight() : r->getHeight();
        // Positions count from the bottom, so rows are placed downwards from the list's height
        // with a gap of 2. With a height of 300 and rows of 48, the first stands at 250 and the
        // second at 200. n grows only for rows that were made, so a failed one leaves no hole.
        r->setPosition(5, H - (n + 1) * (h + 2));
        ++n;
    }
}

// Switches off the four equipment tips without updating the badge, which is left to the caller.
void CHotActiveTip::clearEquipActive() {
    for (int id = 100; id <= 103; ++id) m_tips[id] = false;
}

// Kinds 1 to 4 become tips 100 to 103, and at most one of them is on after a change. A lower kind
// has priority. Heroes below level 15 get none of them.
void CHotActiveTip::setEquipActive(int kind, int position) {
    if (heroLevel() < 15 || kind < 1 || kind > 4) return;
    // Stops if a tip of the same or a lower kind is on: kind 3 gives way to tip 101, while kind 1
    // replaces tip 102.
    for (int k = 1; k <= kind; ++k) {
        auto it = m_tips.find(99 + k);
        if (it != m_tips.end() && it->second) return;
    }
    clearEquipActive();
    // The position belongs to this one tip, and openTip uses it to find the slot, so both have to
    // change together.
    m_tips[99 + kind] = true;
    m_equipPos = position;
    m_hasNew = true;
    updateActiveCount();
}

// Meant for a change in the count of an item: only the two blessing items matter, and any other id
// returns before the badge is recalculated.
void CHotActiveTip::checkForBless(int itemId) {
    if (itemId == kMountBlessItem)
        setBlessData(kMountBlessItem, 1);
    else if (itemId == kEquipBlessItem)
        setBlessData(kEquipBlessItem, 2);
    else
        return;
    updateActiveCount();
}

// Compares the number of blessing items in the bag with what a full blessing may use up and sets
// the matching tip: kind 1 for the mount, kind 2 for the equipment. Where the needed data is
// missing, the tip keeps its state.
void CHotActiveTip::setBlessData(int itemId, int kind) {
    const int n = BagState::getItemCount(ItemLocation_Bag, itemId);
    if (kind == 1) {
        // The mount window's record holds the hero's mount, whose row gives the blessing need.
        const int mount = CHorseGrowUI::object().getHorseLevel();
        const MountData* row = MountCfg::instance()->getMountCfgData(mount);
        if (!row) return;
        // The bag must hold more than the need, not just as many: a need of 50 takes 51. Above
        // level 118 the tip stays off.
        m_tips[kMountBlessTip] = n > row->mountzhufu_total && mount <= 118;
        return;
    }
    if (kind != 2) return;
    // The equipment tip looks at the weakest of the ten types: the lowest level, and among equal
    // levels the lowest progress. Level 4 with progress 10 is picked before level 4 with progress
    // 30.
    const pk::PlayerEquipEnhanceInfo* weakest = nullptr;
    for (int type = 0; type <= 9; ++type) {
        const pk::PlayerEquipEnhanceInfo* e = EquipStrengthUIZOR::instance()->GetEquipEnhanceInfoByType(type);
        if (!e) continue;
        if (!weakest || e->level < weakest->level ||
            (e->level == weakest->level && e->progress < weakest->progress))
            weakest = e;
    }
    if (!weakest) return;
    CHero* hero = currentHero();
    // Up to level 26 the tip is switched off whatever the bag holds.
    if (hero && hero->getLevel() <= 26) {
        m_tips[kEquipBlessTip] = false;
        return;
    }
    // The need is taken from the level after the weakest piece's own; without such a row the tip
    // isn't changed.
    const SEquipmentEnhanceZOR* next =
        CEquipmentZORCfg::GetInstance()->GetByLevel(weakest->level + 1, weakest->equipType);
    if (!next) return;
    // The need is the items per try times the highest number of tries: 2 items and 10 tries make
    // 20, so the tip turns on from 21.
    m_tips[kEquipBlessTip] = n > next->itemnumber * next->extra_times_max;
}

// Called when the mount window is opened from the tip. The badge is updated at once, as in
// clearZORBS.
void CHotActiveTip::clearMountBless() {
    m_tips[kMountBlessTip] = false;
    updateActiveCount();
}

void CHotActiveTip::clearZORBS() {
    m_tips[13] = false;
    updateActiveCount();
}

void OnBtnOpenActiveUI(UI*, void*) {
    CHotActiveTip::instance()->IsShowMainUI(true);
}

void OnBtnCloseActiveTipUI(UI*, void*) {
    CHotActiveTip::instance()->IsShowMainUI(false);
}

// Runs a tapped row: it opens the feature, closes the list, remembers the tap where the tip asks
// for it and then updates the badge.
void OnBtnToActiveUI(UI* row, void*) {
    if (!row) return;
    const int id = row->getTag();
    Log::GetInstance()->info_out("kind tip tapped id=%d", id);
    openTip(id);
    CHotActiveTip* t = CHotActiveTip::instance();
    t->IsShowMainUI(false);
    if (const ActiveInfo* info = rowOf(id)) {
        // A tip that doesn't repeat is remembered at the first tap. A repeating one is remembered
        // only from its loop level on: with loop level 40, a tap at level 30 leaves it counted and
        // a tap at 40 removes it.
        if (info->Loop == 0 || heroLevel() >= info->loopLevel) t->setClickActive(id);
    }
    // Comes after the tap is remembered, so the badge already leaves this tip out.
    t->updateActiveCount();
}
