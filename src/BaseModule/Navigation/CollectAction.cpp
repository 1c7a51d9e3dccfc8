#include "BaseModule/Navigation/CollectAction.h"

#include <algorithm>
#include <cassert>

#include "BaseModule/Navigation/GatherState.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/MonsterCfg.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/Actor/WorldObject.h"
#include "game/Contest/ContestState.h"
#include "game/Item/BagState.h"
#include "game/Task/TaskMgr.h"
#include "protocol/player.h"

namespace {
Actor* g_pending = nullptr;
constexpr int kTerritoryFlag = 200;

// The bar, while a main screen draws it.
GatherBar* gatherBar() {
    GatherBar& bar = GatherBar::get();
    return bar.isDrawn() ? &bar : nullptr;
}

void playSound() {
    eng::AudioEngine::getInstance()->playEffect(CollectAction::kSound);
}
}  // namespace

Actor* CollectAction::pendingObject() {
    return g_pending;
}
void CollectAction::setPendingObject(Actor* object) {
    g_pending = object;
}

CollectAction::CollectAction()
    : NavigationAction(eNavigationAction_Collect), m_freeDataIds{578, 579, 580, 581} {}

bool CollectAction::startGatherBar(CObject* object) {
    // With both bags full the gathered item has nowhere to go: the tip takes the bar's place
    // (and the miss sound's).
    if (BagState::bagsFull()) {
        MessageTips::instance()->showMessageTips(CText::GetText(kBagsFullText));
        return true;
    }
    CHeroMount::instance()->MountDownRequest();
    GatherBar* bar = gatherBar();
    if (!bar) return false;
    // This bar is filled by the action's frames, not by itself.
    bar->setBarCompleteFun(nullptr);
    bar->setAutoRun(false);
    const ObjectData* row = ObjectCfg::instance()->findObjectDataByID(object->getDataID());
    bar->startProgress(static_cast<float>(row ? row->param1 : 0), 0.f);
    bar->raise();
    bar->setDisplayText(CText::GetText(kBarText));
    return true;
}

void CollectAction::Enter() {
    assert(mHostManager && "mHostManager");
    m_hero = nav::hero();
    Actor* target = nav::findActor(GetTargetID());
    m_object = dynamic_cast<CObject*>(target);
    const bool seated = !m_hero || m_hero->getSitDownSate() != 0;
    if (target && target->getActorType() == ACTORTYPE_COLLECTION && m_object) {
        const int dataId = m_object->getDataID();
        m_code = CTaskMgr::instance()->canCollectGoods(dataId);
        bool allowed = m_code != 0 ||
                       std::find(m_freeDataIds.begin(), m_freeDataIds.end(), dataId) != m_freeDataIds.end();
        if (nav::mapId() == kFreeGatherMap) {
            m_code = -11;
            allowed = true;
            g_pending = m_object;
        }
        // Mining (code -2) and contest keys (code -3) ask the server first; its answer starts
        // the gather bar.
        const bool mineObject = dataId != 123 && !(dataId >= 146 && dataId <= 150);
        int askCode = 0;
        if (mineObject && MineState::get().canMine() && !seated)
            askCode = -2;
        else if (ContestState::get().canCollectKey() && !seated)
            askCode = -3;
        if (askCode != 0) {
            m_code = askCode;
            g_pending = m_object;
            pk::U2GS_BeforeCollecte request;
            request.targetId = m_object->getActorID();
            request.Send();
            return;
        }
        // Full bags stop it with their tip and no sound; a started bar plays the sound too.
        if (allowed && !seated && IsTargetInDistance() && BagState::bagsFull()) {
            startGatherBar(m_object);
            return;
        }
        if (allowed && !seated && IsTargetInDistance()) startGatherBar(m_object);
        playSound();
        return;
    }
    if (target && target->getActorType() == ACTORTYPE_WAR_FLAG) {
        m_code = -1;
        // A war flag asks the territory war page for its flag and, for the guild points 701 to
        // 707, compares the hero's guild with the point's holder name; then the server
        // (U2GS_BeforeCollecte), whose answer starts the gather bar.
        const int point = m_object ? m_object->getDataID() : 0;
        const bool guildPoint = point >= 701 && point <= 707;
        bool ask = false;
        if (point == kTerritoryFlag)
            ask = ContestState::get().canCollectFlag();
        else if (guildPoint)
            // Another guild's point: the hero's guild name differs from its holder's.
            ask = m_hero && m_object->getBelongName() != m_hero->GetGuildName();
        if (ask && !seated) {
            g_pending = m_object;
            pk::U2GS_BeforeCollecte request;
            request.targetId = m_object->getActorID();
            request.Send();
            return;
        }
    }
    playSound();
}

void CollectAction::Update(float dt) {
    GatherBar* bar = gatherBar();
    if (!bar) return;
    if (!m_object) {
        if (bar->isVisible()) bar->setVisible(false);
        return;
    }
    if (!bar->isVisible()) return;
    if (bar->getPercentage() < 100.f) {
        bar->updatePercentage(dt, 0);
        return;
    }
    bar->completeProgress();
    NavigationEvent done(NavigationEventType_CollectDone);
    done.add(m_object->getActorID()).add(m_object->getDataID()).add(m_code);
    g_pending = nullptr;
    if (NavigationModule* module = mHostManager ? mHostManager->GetModule() : nullptr)
        module->ProcessEvent(done);
}

void CollectAction::Exit() {
    if (GatherBar* bar = gatherBar()) bar->interruptProgress();
}

bool CollectAction::IsTargetInDistance() const {
    Actor* hero = m_hero ? m_hero : nav::hero();
    if (!hero || !m_object) return false;
    return nav::distSq(hero->getPosition(), m_object->getPosition()) <= kReachSq;
}

void CollectAction::PreUpdateVPtr() {
    m_object = dynamic_cast<CObject*>(nav::findActor(GetTargetID()));
}

void CollectAction::CheckTransition(TransitionParam& param) {
    if (!IsTargetValid()) {
        requestIfHas(param, eNavigationAction_FindTarget);
        return;
    }
    if (!IsTargetInDistance()) requestIfHas(param, eNavigationAction_RoutingTarget);
}

void pk::OnGS2U_BeforeCollecte(pk::GS2U_BeforeCollecte* msg) {
    if (!msg) return;
    if (g_pending) {
        if (g_pending->getActorID() != msg->id) return;
        if (auto* object = dynamic_cast<CObject*>(g_pending)) CollectAction::startGatherBar(object);
        return;
    }
    // Without a pending object the answer is for a special item used on that actor.
    if (const auto& h = NavigationModule::hooks(); h.useSpecificItem) h.useSpecificItem(msg->id);
}

void pk::OnGS2U_SpecCollecteError(pk::GS2U_SpecCollecteError* msg) {
    if (!msg) return;
    int text = 0;
    if (msg->error == -5) text = 2282;
    if (msg->error == -1) text = 2120;
    if (text) MessageTips::instance()->showMessageTips(CText::GetText(text));
}
