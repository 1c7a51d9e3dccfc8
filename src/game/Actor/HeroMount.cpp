/*
 * Keeps the hero's mount as last reported by the server, guards the requests to mount and
 * dismount, and carries out the answers on the actors in view. Requests change nothing on the
 * hero: the riding state is set when the mount-up or mount-down message arrives, which covers
 * other players as well. A report is stored first and announced afterwards, so listeners read the
 * new mount.
 */
#include "game/Actor/HeroMount.h"

#include "BaseModule/Navigation/GatherState.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/Pet.h"
#include "protocol/player.h"

CHeroMount* CHeroMount::instance() {
    static CHeroMount mount;
    return &mount;
}

// Replaces the whole record, whichever message brought it, and ends by announcing whether riding
// is allowed. That event therefore comes before the callers' mountChanged.
void CHeroMount::take(const pk::mountInfo& info) {
    m_mount.mountId = info.mountId;
    m_mount.level = info.level;
    m_mount.equipped = info.equipped != 0;
    m_mount.progress = info.progress;
    m_mount.modelLevel = info.modelLevel;
    // Emptied first, or the looks of earlier reports would pile up in the list.
    m_mount.exModels.clear();
    for (const pk::mountExModel& m : info.exModels) m_mount.exModels.push_back({m.modelId, m.extra1});
    m_mount.extra1 = info.extra1;
    if (CHero* hero = currentHero()) hero->setMountModLevel(info.modelLevel);
    showMianRideUI();
}

namespace {
constexpr const char* kMountUpSound = "Music/ui_15.spd";
}  // namespace

void CHeroMount::showMianRideUI() const {
    // Sends the current answer each time, without checking whether it differs from the last one.
    heroEvents().rideAllowedChanged.emit(rideButtonShown());
}

void CHeroMount::OnQueryMyMountInfo(const pk::GS2U_QueryMyMountInfoResult& msg) {
    // An empty list keeps the mount already held.
    if (msg.mounts.empty()) return;
    take(msg.mounts.front());
    heroEvents().mountChanged.emit(msg.mounts.front());
}

void CHeroMount::OnMountInfoUpdate(const pk::GS2U_MountInfoUpdate& msg) {
    take(msg.mount);
    heroEvents().mountChanged.emit(msg.mount);
}

bool CHeroMount::actionBarShown() {
    const GatherBar& bar = GatherBar::get();
    return bar.isDrawn() && bar.isVisible();
}

bool CHeroMount::rideButtonShown() const {
    return m_mount.equipped && world::mapId() != kBathMapId;
}

// Tests in a fixed order: the bath map, map 124, then the action bar, and the first that applies
// gives the tip. The later refusals (nothing equipped, already riding, cooling down) are silent.
bool CHeroMount::MountUpRequest() {
    CHero* hero = currentHero();
    if (!hero) return false;
    const int map = world::mapId();
    // A refusal says why and starts no cool-down.
    const int refusal = map == kBathMapId ? 2031 : map == 124 ? 2879 : actionBarShown() ? 2242 : 0;
    if (refusal != 0) {
        showTextTip(refusal);
        return false;
    }
    if (!m_mount.equipped || hero->IsInMount() || m_cooldown > 0.f) return false;
    pk::U2GS_MountUpRequest ask;
    ask.reserved = 0;
    ask.Send();
    // Starts when the request leaves, not when the answer comes, so quick repeated presses send
    // one request a second at most.
    m_cooldown = kRequestSeconds;
    return true;
}

// Has no cool-down of its own: each call sends a request until the server's answer ends the riding
// state.
bool CHeroMount::MountDownRequest() {
    CHero* hero = currentHero();
    // The wedding procession keeps the hero mounted.
    if (Session::get().inWedding()) return false;
    if (!hero || !hero->IsInMount()) return false;
    pk::U2GS_MountDownRequest ask;
    ask.reserved = 0;
    ask.Send();
    return true;
}

// Needs a call each frame to run the cool-down out. It stops at 0: with 0.3 left and a frame of
// 0.4 it becomes 0, not -0.1.
void CHeroMount::update(float dt) {
    m_cooldown -= dt;
    if (m_cooldown <= 0.f) m_cooldown = 0.f;
}

void CHeroMount::unInit() {
    m_mount = HeroMountInfo();
    m_owned.clear();
    m_cooldown = 0.f;
}

const PlayerMountData* CHeroMount::getMountData(int id) const {
    for (const PlayerMountData& m : m_owned)
        if (m.mountId == id) return &m;
    return nullptr;
}

const PlayerMountData* CHeroMount::getEquipMountData() const {
    for (const PlayerMountData& m : m_owned)
        if (m.equipped) return &m;
    return nullptr;
}

void pk::OnGS2U_QueryMyMountInfoResult(pk::GS2U_QueryMyMountInfoResult* msg) {
    CHeroMount::instance()->OnQueryMyMountInfo(*msg);
}

void pk::OnGS2U_MountInfoUpdate(pk::GS2U_MountInfoUpdate* msg) {
    CHeroMount::instance()->OnMountInfoUpdate(*msg);
}

void pk::OnGS2U_MountUp(pk::GS2U_MountUp* msg) {
    CHero* hero = currentHero();
    auto* rider = dynamic_cast<CPlayer*>(world::findActor(msg->playerId));
    if (!hero || !rider) return;
    // A hero who sits asks the server to stand; only the hero's own client sends this, not one
    // that merely sees the rider.
    if (rider == hero && hero->getSitDownSate() != 0) {
        pk::CSRequestSit stand;
        stand.action = 2;
        stand.partnerId = 0;
        stand.Send();
    }
    // Both labels take the riding height: the hero's, then the rider's.
    hero->OnMountSetShowName();
    rider->OnMountSetShowName();
    rider->ChangeMount(msg->mountModelLevel, msg->fightPetModelId);
    rider->setInMount(true);
    rider->ShowEquipAnim(false);
    Log::GetInstance()->info_out("mount: %lld rides model %d", static_cast<long long>(msg->playerId),
                                 msg->mountModelLevel);
    // The companion rides along (hidden while its master rides).
    if (auto* pet = dynamic_cast<CPet*>(world::findActor(rider->getPetID()))) pet->setInMount(true);
    // Played for any rider found in the world, not just for the hero.
    eng::AudioEngine::getInstance()->playEffect(kMountUpSound);
}

void pk::OnGS2U_MountDown(pk::GS2U_MountDown* msg) {
    // Rider and companion are looked up separately, so either one may be absent.
    if (auto* rider = dynamic_cast<CPlayer*>(world::findActor(msg->playerId))) {
        rider->setInMount(false);
        rider->ShowEquipAnim(true);
    }
    // The message names the companion itself: it comes back even when its master is out of view.
    if (auto* pet = dynamic_cast<CPet*>(world::findActor(msg->petId))) pet->setInMount(false);
}
