/*
 * Sends the hero's sit, stand and dismount requests and picks one from a swipe. No sit state is
 * stored here; the hero's own state is read where a choice depends on it. Each sit request passes
 * through sendSit, whose action is 0 to sit alone, 1 to sit beside a partner and 2 to stand up.
 * Where a dismount is needed, it goes out before the sit.
 */
#include "game/Actor/HeroSit.h"

#include <cstdint>

#include "BaseModule/Guide/GuideModule.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/Map/Routing.h"
#include "protocol/player.h"

namespace {

constexpr int kBathMap = 600;

void sendSit(int action, int64_t partner) {
    pk::CSRequestSit sit{};
    sit.action = static_cast<int8_t>(action);
    sit.partnerId = partner;
    sit.Send();
}

void dismountIfRiding(CHero* hero) {
    if (!hero->IsInMount()) return;
    pk::U2GS_MountDownRequest down{};
    down.reserved = 0;
    down.Send();
}

}  // namespace

void requestSitDown() {
    // Neither during a wedding walk, on a cross-server map nor on the bath map.
    if (Session::get().inWedding() || CrossServerState::get().isInCross()) return;
    CHero* hero = currentHero();
    if (!hero || world::mapId() == kBathMap) return;
    if (RoutingModule* routing = hero->GetRoutingModule()) routing->ClientStopMove();
    dismountIfRiding(hero);
    sendSit(0, 0);
}

void sitDownNow() {
    if (CHero* hero = currentHero()) dismountIfRiding(hero);
    sendSit(0, 0);
    GuideModule::instance()->trigger(GuideTrigger_Special, 830);
}

void sitBeside(int64_t partner) {
    if (CHero* hero = currentHero()) dismountIfRiding(hero);
    sendSit(1, partner);
}

void requestBreakSitDown() {
    sendSit(2, 0);
}

void swipeSitOrMount(bool up) {
    CHero* hero = currentHero();
    if (!hero) return;
    // Picked before any request goes out, so nothing the calls below change can alter which
    // gesture is reported.
    const int code = up ? (hero->getSitDownSate() > 0 ? 108 : 105) : (hero->IsInMount() ? 106 : 107);
    if (up) {
        if (hero->getSitDownSate() > 0) {
            requestBreakSitDown();
        } else {
            CHeroMount::instance()->MountUpRequest();
        }
    } else if (hero->IsInMount()) {
        CHeroMount::instance()->MountDownRequest();
    } else {
        // Also while seated: the server answers a second sit as it sees fit.
        requestSitDown();
    }
    // Runs whatever the branch did: a down swipe on map 600 sends no sit, yet still reports 107.
    GuideModule::instance()->finish(GuideFinish_ShortCutGesture, code);
}
