/*
 * Performs the whole talk step on entering: it finds the NPC, sends the request, opens the overlay
 * and reports done.
 */
#include "BaseModule/Navigation/DialogAction.h"

#include <cassert>

#include "BaseModule/Navigation/NavigationEvents.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "UI/UI/WaitingUI.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Npc.h"
#include "protocol/task.h"

void DialogAction::Enter() {
    assert(mHostManager && "mHostManager");
    m_hero = nav::hero();
    m_npc = dynamic_cast<CNpc*>(nav::findActor(GetTargetID()));
    // Nothing is sent or reported done here; m_npc stays null, which makes CheckTransition ask for
    // a new search.
    if (!m_npc) return;
    pk::U2GS_TalkToNpc talk;
    talk.npcActorId = m_npc->getActorID();
    talk.Send();
    CWaitingUI::instance()->Open();
    navigationEvents().talkStarted.emit(talk.npcActorId);
    // Comes last because AutoDialogTask finishes on it.
    ActionDoneCallBack();
}

void DialogAction::PreUpdateVPtr() {
    m_npc = dynamic_cast<CNpc*>(nav::findActor(GetTargetID()));
}

void DialogAction::CheckTransition(TransitionParam& param) {
    if (!IsTargetValid()) requestIfHas(param, eNavigationAction_FindTarget);
}
