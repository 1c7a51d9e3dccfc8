/*
 * Applies view messages to the actor registry that actorViewRegistry() returns. Arriving entries
 * go to the maker installed for their kind, and leaving ids are removed from the registry. For
 * players, a talisman id is stored on the character first and the follower is made from it
 * afterwards. The player, disappear and talisman handlers compare ids with the hero's, so these
 * messages neither rebuild nor remove the hero.
 */
#include "game/Actor/ActorView.h"

#include "common/base/Log.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Charactor.h"

namespace {
ActorManager* g_registry = nullptr;

// Gives 0 when there is no hero, so a caller that may meet id 0 tests GetHero() first. reg must
// not be null.
long long heroId(ActorManager* reg) {
    return reg->GetHero() ? reg->GetHero()->getActorID() : 0;
}

template <typename Entry, typename Maker>
void makeAll(const std::vector<Entry>& entries, Maker maker) {
    if (!maker || !actorViewRegistry()) return;
    for (const Entry& e : entries) maker(e);
}
}  // namespace

ActorViewMakers& actorViewMakers() {
    static ActorViewMakers makers;
    return makers;
}

void setActorViewRegistry(ActorManager* registry) {
    g_registry = registry;
}

// The fallback is looked up on every call, so setting a null registry goes back to
// ActorManager::current().
ActorManager* actorViewRegistry() {
    return g_registry ? g_registry : ActorManager::current();
}

void pk::OnLookInfoPlayerList(pk::LookInfoPlayerList* msg) {
    ActorManager* reg = actorViewRegistry();
    const ActorViewMakers& m = actorViewMakers();
    if (!reg || !m.player) return;
    for (const pk::LookInfoPlayer& e : msg->players) {
        // The hero's own entry makes no second hero.
        if (reg->GetHero() && e.playerId == heroId(reg)) continue;
        Actor* player = m.player(e);
        Charactor* ch = player ? player->asCharactor() : nullptr;
        // An entry whose maker gives null, or an actor that is no Charactor, is passed over and
        // the rest of the list still runs.
        if (!ch) continue;
        ch->setTalismanId(e.talismanId);
        if (e.talismanId > 0 && m.talismanFollower) m.talismanFollower(player);
    }
}

void pk::OnUpdataPlayerTitle(pk::UpdataPlayerTitle* msg) {
    ActorManager* reg = actorViewRegistry();
    if (reg && reg->GetHero() && actorViewMakers().setHeroTitles)
        actorViewMakers().setHeroTitles(reg->GetHero(), msg->masterTitles);
}

void pk::OnLookInfoPetList(pk::LookInfoPetList* msg) {
    makeAll(msg->pets, actorViewMakers().pet);
}
void pk::OnLookInfoMonsterList(pk::LookInfoMonsterList* msg) {
    makeAll(msg->monsters, actorViewMakers().monster);
    if (!msg->monsters.empty())
        Log::GetInstance()->info_out("look: %zu monster(s) arrived, the first %lld", msg->monsters.size(),
                                     static_cast<long long>(msg->monsters.front().monsterId));
}
void pk::OnLookInfoNpcList(pk::LookInfoNpcList* msg) {
    makeAll(msg->npcs, actorViewMakers().npc);
}
void pk::OnLookInfoObjectList(pk::LookInfoObjectList* msg) {
    makeAll(msg->objects, actorViewMakers().object);
}
void pk::OnLookInfoPlantList(pk::LookInfoPlantList* msg) {
    makeAll(msg->plants, actorViewMakers().plant);
}

void pk::OnActorDisapearList(pk::ActorDisapearList* msg) {
    ActorManager* reg = actorViewRegistry();
    if (!reg) return;
    for (long long id : msg->actorIds) {
        if (reg->GetHero() && id == heroId(reg)) continue;
        // The talisman id is read from the actor, so the follower must go before DelActor.
        if (Actor* a = reg->FindActor(id))
            if (a->getTalimanID() > 0) reg->DelTalismanFollower(id, a->getTalimanID());
        reg->DelActor(id);
    }
}

void pk::OnGS2U_BroadcastTalisman(pk::GS2U_BroadcastTalisman* msg) {
    ActorManager* reg = actorViewRegistry();
    if (!reg || !reg->GetHero() || msg->playerId == heroId(reg)) return;
    if (msg->action == 1) {
        reg->DelTalismanFollower(msg->playerId, msg->talismanId);
        return;
    }
    auto* player = dynamic_cast<Charactor*>(reg->FindActor(msg->playerId));
    if (!player) return;
    // A player shows one talisman at a time: the one it showed before goes.
    const int before = player->getTalismanId();
    // With 5 shown and 7 arriving, follower 5 is deleted and 7 stored. When 5 arrives again
    // nothing is deleted. The id is stored before the maker runs, because the maker is handed only
    // the player.
    if (before > 0 && before != msg->talismanId) reg->DelTalismanFollower(msg->playerId, before);
    player->setTalismanId(msg->talismanId);
    if (actorViewMakers().talismanFollower) actorViewMakers().talismanFollower(player);
}
