// The buff messages: each character keeps its buff list; the trial wing (buff 1) and the
// mount-look buffs (94005 to 94007) change a player's look.
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "engine/Clock.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroHandlers.h"
#include "game/Actor/Player.h"
#include "protocol/player.h"

namespace {

constexpr int kWingBuff = 1;

bool isMountLook(int id) {
    return id > 94004 && id <= 94007;
}

// Stamps the buff with the current wall-clock second, from which its duration counts. A negative
// duration is logged and becomes 0, which means no countdown. The icon stays 0 here.
CharactorBuff makeBuff(int id, int duration, int param) {
    CharactorBuff buff;
    buff.arriveTime = static_cast<int>(eng::Clock::wallTimeMilliseconds() / 1000);
    buff.id = id;
    if (duration < 0) {
        Log::GetInstance()->error_limited("buff", "buff %d: negative duration %d taken as none", id,
                                          duration);
        duration = 0;
    }
    buff.duration = duration;
    buff.stack = param;
    return buff;
}

// Null both for an id that is not found and for an actor that is no Charactor, so one test in the
// handlers covers both.
Charactor* character(long long id) {
    return dynamic_cast<Charactor*>(world::findActor(id));
}

// A player or the hero, as a player.
CPlayer* playerOf(Charactor* c) {
    return c && c->isPlayerKind() ? dynamic_cast<CPlayer*>(c) : nullptr;
}

// Passes the player's present mount level and model back in: the mount stays the same, and only
// its look is worked out again.
void remount(CPlayer* p) {
    p->ChangeMount(p->GetMountModLevel(), p->getFightPetModelId());
}

void showWing(CPlayer* p, float seconds) {
    p->addMaxWing(true);
    if (p != world::hero()) return;
    // The hero's wing short button counts the buff's duration down.
    heroEvents().trialWingChanged.emit(true, seconds);
}

}  // namespace

void pk::OnAddBuff(pk::AddBuff* msg) {
    Charactor* c = character(msg->actorId);
    if (!c) return;
    CharactorBuff buff = makeBuff(msg->buffDataId, msg->remainSeconds, msg->buffValue);
    // The list changes before the wing and mount steps, so code they call finds the buff list
    // already updated.
    c->AddBuff(buff);
    CPlayer* p = playerOf(c);
    if (!p) return;
    if (msg->buffDataId == kWingBuff) showWing(p, static_cast<float>(msg->remainSeconds));
    if (isMountLook(msg->buffDataId) && p->IsInMount()) remount(p);
}

void pk::OnDelBuff(pk::DelBuff* msg) {
    Charactor* c = character(msg->actorId);
    if (!c) return;
    c->DelBuff(msg->buffDataId);
    CPlayer* p = playerOf(c);
    if (!p) return;
    if (msg->buffDataId == kWingBuff) {
        p->addMaxWing(false);
        if (p == world::hero()) heroEvents().trialWingChanged.emit(false, 0.f);
    }
    if (isMountLook(msg->buffDataId) && p->IsInMount()) remount(p);
}

void pk::OnUpdateBuff(pk::UpdateBuff* msg) {
    Charactor* c = character(msg->actorId);
    if (!c) return;
    // The duration passed is 0 and overwrites the stored one, so an updated buff no longer counts
    // down; its value becomes the new stack.
    c->UpdateBuff(makeBuff(msg->buffDataId, 0, msg->buffValue));
    // The hero's wing countdown stops on an update of buff 1.
    if (msg->buffDataId == kWingBuff && c == world::hero()) heroEvents().trialWingUpdated.emit(0.f);
}

// Entries are merged into the hero's list: a held id is overwritten, and a held buff the message
// does not name stays.
void pk::OnHeroBuffList(pk::HeroBuffList* msg) {
    auto* hero = dynamic_cast<Charactor*>(world::hero());
    if (!hero) return;
    CPlayer* p = playerOf(hero);
    for (const pk::ObjectBuff& b : msg->buffs) {
        CharactorBuff buff = makeBuff(b.buffDataId, b.remainSeconds, b.buffValue);
        hero->AddBuff(buff);
        if (!p) continue;
        // The wing needs time left here, so an entry with 0 seconds is listed without showing it.
        if (b.buffDataId == kWingBuff && b.remainSeconds > 0)
            showWing(p, static_cast<float>(b.remainSeconds));
        if (isMountLook(b.buffDataId) && p->IsInMount()) {
            remount(p);
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3451), 1);
        }
    }
}
