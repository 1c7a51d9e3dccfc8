/*
 * Switches the screen between normal play and the cross-server battles. onMapLoaded is the entry:
 * it compares the new map's id with the flags in CrossServerState, leaves the battle that no
 * longer applies and calls the setter of the one just reached. Each setter stores its flag first,
 * then on arrival hides the open panels before showing its own, and on leaving restores them
 * before closing its own. m_hidden links the two halves, so one kind of battle has to be left
 * before the next is entered.
 */
#include "gameui/CrossServerSystem/CrossServerSystem.h"

#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/base/Log.h"
#include "game/Actor/Hero.h"
#include "game/Chat/Chat.h"
#include "gameui/CrossGuild/CrossGuildPanels.h"
#include "gameui/CrossMelee/CrossMeleePanels.h"
#include "gameui/CrossServerSystem/CrossServerPanels.h"
#include "gameui/GameMainUI.h"

CCrossServerSystem* CCrossServerSystem::Instace() {
    static CCrossServerSystem system;
    return &system;
}

CCrossServerSystem::CCrossServerSystem()
    : m_keep{"Chat_MainUI.ui", "ChatUI.ui",   "Chat_MainUISmall.ui", "Skill_Map.ui",    "PlayerHead.ui",
             "main_gj.ui",     "ZOR_TSWW.ui", "Main_Exp.ui",         "Lingdi_search.ui"} {}

void CCrossServerSystem::reset() {
    m_hidden.clear();
    CrossServerState::get().reset();
}

// Folds the main screen's function buttons and hides what the keep list does not name.
void CCrossServerSystem::enterMap() {
    CGameMainUI::onDissapperGongNeng(nullptr, nullptr);
    hideUI(true);
}

void CCrossServerSystem::setIsInCrossServerMap(bool on) {
    CrossServerState::get().setIsInCrossServerMap(on);
    CHero* hero = currentHero();
    CChat* chat = CChat::instance();
    if (on) {
        // Hiding comes before showing: the keep list does not name the score and team panels, so
        // in the other order the sweep could hide them too and record them as panels to restore.
        enterMap();
        CCrossServerScore::instance()->show(true);
        CCrossServerTeam::instance()->show(true);
        chat->setEditChannel(ChatChannel_CrossServer);
        if (hero) hero->SetIsVisibleTitle(false);
        return;
    }
    hideUI(false);
    CCrossServerScore::instance()->show(false);
    CCrossServerTeam::instance()->show(false);
    CCrossServerResult::instance()->show(false);
    // Only a channel still set to the battlefield's goes back to the world channel; a player who
    // has picked another one keeps it.
    if (chat->getEditChannel() == ChatChannel_CrossServer) chat->setEditChannel(ChatChannel_World);
    if (hero) hero->ShowKillPlayerAnim(false);
}

void CCrossServerSystem::setIsInCrossGuildMap(bool on) {
    CrossServerState::get().setIsInCrossGuildMap(on);
    if (on) {
        enterMap();
        CCrossGuildScore::instance()->show(true);
        CChat::instance()->setEditChannel(ChatChannel_Guild);
        return;
    }
    hideUI(false);
    CCrossGuildScore::instance()->show(false);
    // Entering does not open the next three panels, but they may have been opened during the war,
    // so leaving closes them as well.
    CCrossGuildEnd::instance()->show(false);
    CCrossGuildKill::instance()->show(false);
    CCrossGuildResourse::instance()->show(false);
}

void CCrossServerSystem::setIsInCrossBossMap(bool on) {
    CrossServerState::get().setIsInCrossBossMap(on);
    if (on) {
        enterMap();
        CCrossBossTime::instance()->show(true);
        return;
    }
    hideUI(false);
    CCrossBossTime::instance()->show(false);
}

void CCrossServerSystem::setIsInCrossMeleeMap(bool on) {
    CrossServerState::get().setIsInCrossMeleeMap(on);
    if (on) {
        enterMap();
        CCrossMeleeScore::instance()->show(true);
        return;
    }
    hideUI(false);
    CCrossMeleeScore::instance()->show(false);
    CCrossMeleeAward::instance()->show(false);
    CMeleeAwardResult::instance()->show(false);
}

void CCrossServerSystem::onMapLoaded(int mapId) {
    const CrossServerState& state = CrossServerState::get();
    const bool battlefield = state.isInCrossServerMap(), guildWar = state.isInCrossGuildMap(),
               boss = state.isInCrossBossMap(), melee = state.isInCrossMeleeMap();
    // Going straight from one cross-server map to another leaves the first kind before the
    // second is entered: two flags are never set at once.
    const bool crossMap =
        mapId == kBattlefieldMap || mapId == kGuildWarMap || mapId == kBossMap || mapId == kMeleeMap;
    if (crossMap) {
        // Going from 5000 to 7000, the battlefield is left here and its hidden panels shown again,
        // then the boss map hides them afresh. Without this step hideUI(true) would clear m_hidden
        // and skip the panels that are already invisible, and they would not come back on leaving.
        if (battlefield && mapId != kBattlefieldMap) setIsInCrossServerMap(false);
        if (guildWar && mapId != kGuildWarMap) setIsInCrossGuildMap(false);
        if (boss && mapId != kBossMap) setIsInCrossBossMap(false);
        if (melee && mapId != kMeleeMap) setIsInCrossMeleeMap(false);
    }
    switch (mapId) {
        case kBattlefieldMap:
            Log::GetInstance()->info_out("Cross server map entered kind=battlefield");
            setIsInCrossServerMap(true);
            return;
        case kGuildWarMap:
            Log::GetInstance()->info_out("Cross server map entered kind=guildwar");
            setIsInCrossGuildMap(true);
            return;
        case kBossMap:
            Log::GetInstance()->info_out("Cross server map entered kind=boss");
            setIsInCrossBossMap(true);
            return;
        case kMeleeMap:
            Log::GetInstance()->info_out("Cross server map entered kind=melee");
            setIsInCrossMeleeMap(true);
            return;
        default:
            break;
    }
    // On an ordinary map at most one flag is set, so one branch is enough; with none set nothing
    // happens.
    if (battlefield)
        setIsInCrossServerMap(false);
    else if (guildWar)
        setIsInCrossGuildMap(false);
    else if (boss)
        setIsInCrossBossMap(false);
    else if (melee)
        setIsInCrossMeleeMap(false);
}

void CCrossServerSystem::hideUI(bool hide) {
    UIManager* manager = UIManager::Instance();
    if (hide) {
        m_hidden.clear();
        for (auto& [name, root] : manager->GetUIMap()) {
            bool kept = false;
            for (const std::string& k : m_keep) kept = kept || k == name;
            // Panels that were already closed are not recorded, so leaving does not open them.
            if (kept || !root || !root->isVisible()) continue;
            m_hidden.push_back(name);
            root->setVisible(false);
        }
        return;
    }
    // Roots removed meanwhile are looked up again by name and skipped.
    const std::vector<std::string> names = std::move(m_hidden);
    // The list is empty before anything is shown, so a second hideUI(false) in a row shows
    // nothing.
    m_hidden.clear();
    for (const std::string& name : names) {
        if (UI* root = manager->findUI(name)) root->setVisible(true);
    }
}
