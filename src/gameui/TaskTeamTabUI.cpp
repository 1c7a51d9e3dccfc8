/*
 * Switches the left side of the main screen between quest tracker, short team list and collapsed.
 * The button callbacks first check whether the change is allowed, then update the tabs, the stored
 * show type and the two lists together. The lists belong to other panels and are reached through
 * `showTracker` and `showTeamShort`, so a new path that changes the show type must call those as
 * well. `followShowType` goes the other way and derives the lists from the stored type.
 */
#include "gameui/TaskTeamTabUI.h"

#include <cstdint>

#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Map/Map.h"
#include "gameui/Marriage/WedingSystem.h"
#include "gameui/Team/TeamMainPage.h"

namespace {

constexpr const char* kTracker = "TaskShortCutUI.ui";
constexpr int kTeamTooLow = 2691;
constexpr int kCollapseTooLow = 2692;
constexpr int kDungeonMapType = 2;

void showTracker(bool show) {
    // The tracker may not be loaded, in which case there is nothing to switch.
    if (UI* tracker = UIManager::Instance()->findUI(kTracker)) tracker->setVisible(show);
}

void showTeamShort(bool show) {
    CteamUI_MainPage::object().showTeamShort(show);
}

// Null when there is no hero or when the hero is not a Charactor; the callers test for it before
// reading the level.
const Charactor* hero() {
    return dynamic_cast<const Charactor*>(world::hero());
}

Map* currentMap() {
    ActorManager* actors = ActorManager::current();
    return actors ? actors->getMap() : nullptr;
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

void CTaskTeamTabUI::unInit() {
    CTaskTeamTabUI* tab = &object();
    tab->m_initialised = false;
    // The widgets go with the UI manager's tree.
    tab->m_root = tab->m_questTab = tab->m_teamTab = tab->m_collapse = tab->m_expand = nullptr;
}

// Reuses a root that is already loaded. All four buttons are required: the first missing one ends
// the build with m_initialised still unset.
bool CTaskTeamTabUI::init() {
    UIManager* ui = UIManager::Instance();
    m_root = ui->findUI(kFile);
    if (!m_root) m_root = ui->loadUI(kFile, false, 0);
    if (!m_root) return false;
    struct Binding {
        const char* name;
        UI** slot;
        void (*fn)(UI*, void*);
    };
    const Binding bindings[] = {{"main_quest1", &m_questTab, &OnBtnShowTask},
                                {"main_team1", &m_teamTab, &OnBtnShowTeam},
                                {"main_tqbutton21", &m_expand, &OnBtnShowUI},
                                {"main_tqbutton1", &m_collapse, &OnBtnHideUI}};
    for (const Binding& b : bindings) {
        *b.slot = m_root->findUI(b.name);
        if (!*b.slot) return false;
        (*b.slot)->setEvent(TEventType_TouchEnded, b.fn, nullptr);
    }
    m_initialised = true;
    // A fresh build ends on the quest view, which also overwrites a show type kept from before.
    // The callback ignores its arguments, so nulls are fine.
    OnBtnShowTask(nullptr, nullptr);
    return true;
}

void CTaskTeamTabUI::ShowTab(bool show) {
    if (m_questTab) m_questTab->setVisible(show);
    if (m_teamTab) m_teamTab->setVisible(show);
    if (m_collapse) m_collapse->setVisible(show);
    if (m_expand) m_expand->setVisible(!show);
}

// Only records the type and draws the tabs; showing the matching list is left to the caller.
void CTaskTeamTabUI::setShowType(int type) {
    m_showType = type;
    if (m_questTab) m_questTab->setDown(type == kShowQuests);
    if (m_teamTab) m_teamTab->setDown(type == kShowTeam);
}

void CTaskTeamTabUI::followShowType(int mapId) {
    constexpr int kNoTrackerMap = 44;
    const int type = object().m_showType;
    // On map 44 the tracker is hidden but the type stays 1, so the next map shows it again.
    showTracker(type == kShowQuests && mapId != kNoTrackerMap);
    showTeamShort(type == kShowTeam);
}

void CTaskTeamTabUI::OnBtnShowTask(UI*, void*) {
    CTaskTeamTabUI* tab = &object();
    tab->ShowTab(true);
    tab->setShowType(kShowQuests);
    showTracker(true);
    showTeamShort(false);
}

void CTaskTeamTabUI::OnBtnShowTeam(UI*, void*) {
    const Charactor* h = hero();
    // Level 19 is refused and level 20 passes; a missing hero gets the same message. Returning
    // before any change keeps the current view.
    if (!h || h->getLevel() < kTeamLevel) {
        tip(kTeamTooLow);
        return;
    }
    CTaskTeamTabUI* tab = &object();
    tab->ShowTab(true);
    tab->setShowType(kShowTeam);
    showTeamShort(true);
    showTracker(false);
}

void CTaskTeamTabUI::OnBtnShowUI(UI*, void*) {
    // Nothing while the hero's wedding ceremony runs.
    if (WedingSystem::isInWedding()) return;
    CTaskTeamTabUI* tab = &object();
    tab->ShowTab(true);
    showTracker(true);
    showTeamShort(false);
    // Expanding comes back to the quests, even if the team list was shown before collapsing.
    tab->setShowType(kShowQuests);
}

void CTaskTeamTabUI::OnBtnHideUI(UI*, void* data) {
    const Charactor* h = hero();
    Map* map = currentMap();
    if (!h || !map) return;
    // A map id of 0 cannot be passed, since it equals the null pointer and selects the current
    // map. The buttons are bound with null, so a tap judges the current map.
    const int mapId = data ? static_cast<int>(reinterpret_cast<intptr_t>(data)) : map->getMapID();
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    // A map without a settings row counts as no dungeon. A level 12 hero can therefore collapse on
    // a map of type 2, but gets the message on others.
    const bool dungeon = row && row->type == kDungeonMapType;
    if (h->getLevel() < kTeamLevel && !dungeon) {
        tip(kCollapseTooLow);
        return;
    }
    CTaskTeamTabUI* tab = &object();
    tab->ShowTab(false);
    showTracker(false);
    showTeamShort(false);
    tab->setShowType(kCollapsed);
}
