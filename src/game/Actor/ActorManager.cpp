/*
 * Keeps the id-sorted actor list, the per-kind lists and the transport map in step: AddActor
 * enters an actor in them and DelActor takes it out, dropping the hero and marker pointers too.
 * The rest reads these lists. The frame pass sets the players' shields and names, steps each actor
 * and then carries out the queued deletions. A tap becomes a navigation task or a target, and a
 * hero move near a transport sends an interaction message. An actor's step may change the list
 * during the pass, so loops that delete work on a copy or find their place again by id.
 */
#include "game/Actor/ActorManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

#include "BaseModule/Navigation/FixCollectTask.h"
#include "BaseModule/Navigation/FixDialogTask.h"
#include "BaseModule/Navigation/FixFightTask.h"
#include "BaseModule/Navigation/FixPlantTask.h"
#include "BaseModule/Navigation/HangUpMonsterTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Target/TargetState.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "common/base/Log.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Markers.h"
#include "game/Actor/Npc.h"
#include "game/Actor/Pet.h"
#include "game/Actor/Player.h"
#include "game/Contest/ContestState.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/HangUp/HangUpState.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "game/Settings/GameSettings.h"
#include "graphics/ASprite.h"
#include "graphics/AspriteManager.h"
#include "protocol/player.h"

namespace {
// A plain pointer that owns nothing: makeCurrent points it at a registry and that registry's
// destructor clears it. It may be null before and after, so its readers here test it first.
ActorManager* g_current = nullptr;
// Client ids handed out while no registry exists (map decorations made early).
long long g_spareClientId = ActorManager::kFirstClientActorID + (1LL << 40);

// The hero's PK rules: whether the registry's hero may attack the actor (no hero, nothing).
bool heroMayAttack(Actor* hero, Actor* target) {
    // The cast gives null both for a missing hero and for a hero actor that is no CHero, so either
    // case answers false.
    auto* rules = dynamic_cast<CHero*>(hero);
    return rules && rules->canAttackTarget(target);
}

// The faction-name shield applied or changed: once the hero is in, the current registry's
// players follow it at once.
const ModelListener kCampNames(settingsEvents().campNamesShown, [](bool show) {
    ActorManager* registry = ActorManager::current();
    if (registry && registry->GetHero()) registry->showFactionNames(show);
});
}  // namespace

// The spare counter starts 2^40 above the registry's own, so ids handed out before a registry
// exists cannot meet the registry's until it has made that many. Both count up before returning,
// so the first id already passes isClientActorID's strict comparison.
long long ActorManager::nextClientActorID() {
    return g_current ? g_current->incClientActorID() : ++g_spareClientId;
}

Actor* world::findActor(long long id) {
    return g_current ? g_current->FindActor(id) : nullptr;
}
Actor* world::hero() {
    return g_current ? g_current->GetHero() : nullptr;
}

// Clears the global only if it still points here, so destroying an old registry leaves a newer
// current one in place.
ActorManager::~ActorManager() {
    if (g_current == this) g_current = nullptr;
}

void ActorManager::makeCurrent() {
    g_current = this;
}
ActorManager* ActorManager::current() {
    return g_current;
}

// Gives the first entry whose id is not below the asked one, so callers must test for the end and
// compare the id before they trust it. With ids 5 and 9, asking for 7 gives the entry of 9, which
// is also where 7 would be inserted; asking for 12 gives the end without a search.
ActorManager::ActorList::iterator ActorManager::lowerBound(ActorList& list, long long id) {
    // Ids mostly come in ascending: a new one usually goes at the end.
    if (list.empty() || list.back().first < id) return list.end();
    return std::lower_bound(list.begin(), list.end(), id,
                            [](const std::pair<long long, Actor*>& e, long long k) { return e.first < k; });
}

ActorManager::ActorList::const_iterator ActorManager::lowerBound(const ActorList& list, long long id) {
    return std::lower_bound(list.begin(), list.end(), id,
                            [](const std::pair<long long, Actor*>& e, long long k) { return e.first < k; });
}

// False means the id was not in the list, which unindex uses to go on to the next kind.
bool ActorManager::eraseId(ActorList& list, long long id) {
    auto it = lowerBound(list, id);
    if (it == list.end() || it->first != id) return false;
    list.erase(it);
    return true;
}

Actor* ActorManager::FindActor(long long id) const {
    auto it = lowerBound(m_actors, id);
    return it == m_actors.end() || it->first != id ? nullptr : it->second;
}

// The range check keeps a kind from a caller from indexing outside m_byKind.
const ActorManager::ActorList* ActorManager::kindIndex(int type) const {
    return type >= 0 && type < ACTORTYPE_COUNT ? &m_byKind[type] : nullptr;
}

// The lists are split by the kind each actor had when added, so the kind is tested again here to
// drop one that has changed since. Results come in ascending id order, and an unknown kind leaves
// the output empty.
void ActorManager::getActors(int type, std::vector<Actor*>& out) const {
    out.clear();
    if (const auto* kind = kindIndex(type))
        for (const auto& [id, a] : *kind)
            if (a->getActorType() == type) out.push_back(a);
}

void ActorManager::getActors(int type, int dataId, std::vector<Actor*>& out) const {
    out.clear();
    if (const auto* kind = kindIndex(type))
        for (const auto& [id, a] : *kind)
            if (a->getActorType() == type && a->getDataID() == dataId) out.push_back(a);
}

// Must run while the actor is still alive, since it reads the actor's kind to pick the list to try
// first.
void ActorManager::unindex(long long id, Actor* actor) {
    const int type = actor->getActorType();
    if (type >= 0 && type < ACTORTYPE_COUNT && eraseId(m_byKind[type], id)) return;
    // The kind changed since it was added: look through every kind.
    for (auto& kind : m_byKind)
        if (eraseId(kind, id)) return;
}

void ActorManager::AddActor(Actor* actor) {
    if (!actor) return;
    const long long id = actor->getActorID();
    auto it = lowerBound(m_actors, id);
    if (it != m_actors.end() && it->first == id) {
        Log::GetInstance()->error_out("ActorManager::AddActor nActorID[%lld] exist", id);
        // The newcomer wins over an actor already registered under the id. The deletion changes
        // the list, and may take a convoy or follower with it, so the insertion place is looked up
        // again afterwards.
        DelActor(id);
        it = lowerBound(m_actors, id);
    }
    m_actors.insert(it, {id, actor});
    ++m_actorsChanged;
    const int type = actor->getActorType();
    if (type >= 0 && type < ACTORTYPE_COUNT) {
        ActorList& kind = m_byKind[type];
        auto k = lowerBound(kind, id);
        // The kind list is checked for the id by itself: an entry found there is pointed at the
        // new actor, so the list never holds the same id twice.
        if (k != kind.end() && k->first == id)
            k->second = actor;
        else
            kind.insert(k, {id, actor});
    }
    if (m_map)
        m_map->addActorToMap(actor);
    else
        actor->retain();  // without a map the registry keeps it alive itself
    // Other players read the camp-name setting as they come.
    if (actor->getActorType() == ACTORTYPE_PLAYER)
        if (CPlayer* player = actor->asPlayer())
            player->showFactionName(GameSettings::instance()->getHideCampNameFlag());
    // Kept apart so the check after each hero move walks only the transports and not the whole
    // crowd.
    if (actor->getActorType() == ACTORTYPE_TRANSPORT) m_transports[id] = actor;
}

void ActorManager::showFactionNames(bool show) {
    // The hero is tested by pointer as well, so he is included whatever kind he reports. The cast
    // then passes over an actor that is no CPlayer.
    for (auto& [id, actor] : m_actors)
        if (actor->getActorType() == ACTORTYPE_PLAYER || actor == m_hero)
            if (auto* player = dynamic_cast<CPlayer*>(actor)) player->showFactionName(show);
}

void ActorManager::doReleaseMemory() {
    // The pet loop below compares masters with the hero's id, so it needs a hero. His own sprites
    // and those of his pets are left as they are.
    if (!m_hero) return;
    for (auto& [id, actor] : m_actors)
        if (actor != m_hero && actor->getActorType() == ACTORTYPE_PLAYER)
            if (auto* player = dynamic_cast<CPlayer*>(actor)) player->swapSpritesForMemory();
    for (auto& [id, actor] : m_actors)
        if (actor->getActorType() == ACTORTYPE_PET)
            if (auto* pet = dynamic_cast<CPet*>(actor); pet && pet->getMasterID() != m_hero->getActorID())
                pet->swapSpritesForMemory();
    // The skill and weapon effects give back their textures; they reload on their next use.
    AspriteManager* cache = spriteCache();
    const auto releaseTexture = [cache](ACTORTYPE type, int id, int female) {
        SpriteInfo info;
        info.type = type;
        info.id = id;
        info.female = female;
        if (ASprite* sprite = cache->GetSprite(cache->GetSpriteName(info, ResName_Data)))
            sprite->ReleaseTextureToDelayLoad();
    };
    // Skill effects are numbered from 1 and weapon effects from 0: this loop covers skills 1 to 4
    // and weapons 0 to 3, the weapons once per sex value. The loop after it adds skills 5 to 10.
    for (int i = 0; i < 4; ++i) {
        releaseTexture(ACTORTYPE_SKILL_SFX, i + 1, 0);
        for (int female = 0; female <= 1; ++female) releaseTexture(ACTORTYPE_WEAPON_SFX, i, female);
    }
    for (int id = 5; id <= 10; ++id) releaseTexture(ACTORTYPE_SKILL_SFX, id, 0);
}

// Mirrors the end of AddActor: the release answers the retain taken there when no map was set.
void ActorManager::removeFromMap(Actor* actor) {
    if (m_map)
        m_map->delActorFromMap(actor);
    else
        actor->release();
}

// Deleting a player also deletes his convoy actor and talisman follower through nested calls, so
// list positions found earlier may be stale afterwards. An id that is not registered is harmless.
void ActorManager::DelActor(long long id) {
    auto it = lowerBound(m_actors, id);
    if (it != m_actors.end() && it->first == id) {
        Actor* actor = it->second;
        // The shared pointers are dropped before the actor can be freed, so GetHero and the marker
        // getters never hand out a deleted one.
        if (actor == m_hero) m_hero = nullptr;
        if (actor == m_click) m_click = nullptr;
        if (actor == m_pick) m_pick = nullptr;
        if (actor == m_aoe) m_aoe = nullptr;
        if (actor->getActorType() == ACTORTYPE_PLAYER) {
            const auto* player = dynamic_cast<const CPlayer*>(actor);
            const long long convoy = player ? player->getConvoyActorID() : 0;
            const auto* ch = dynamic_cast<Charactor*>(actor);
            const int talisman = ch ? ch->getTalismanId() : 0;
            // The test against the player's own id stops a player named as his own convoy from
            // recursing without end.
            if (convoy != 0 && convoy != id) DelActor(convoy);
            if (talisman != 0) DelTalismanFollower(id, talisman);
        }
        // The removal above may have changed the list; look the id up again.
        it = lowerBound(m_actors, id);
        if (it != m_actors.end() && it->first == id) {
            m_actors.erase(it);
            ++m_actorsChanged;
            // The order matters: unindex still reads the actor, while removeFromMap may give up
            // the last reference to it, so the actor must not be touched after that.
            unindex(id, actor);
            removeFromMap(actor);
        }
    }
    m_transports.erase(id);
}

long long ActorManager::talismanFollowerID(long long masterId, int talismanId) {
    // try_emplace changes nothing for a known pair, so a client id is used up only on the first
    // request. The 0 is overwritten at once. Entries stay after the follower is deleted, so a
    // follower made again for the pair gets the same id.
    auto [it, made] = m_followerIds.try_emplace({masterId, talismanId}, 0);
    if (made) it->second = incClientActorID();
    return it->second;
}

// Unlike talismanFollowerID this never makes an entry, so asking about a pair costs no id. 0 can
// serve as "none" because client ids start far above it.
long long ActorManager::findTalismanFollowerID(long long masterId, int talismanId) const {
    auto it = m_followerIds.find({masterId, talismanId});
    return it == m_followerIds.end() ? 0 : it->second;
}

void ActorManager::DelTalismanFollower(long long masterId, int talismanId) {
    const long long id = findTalismanFollowerID(masterId, talismanId);
    if (id != 0 && FindActor(id)) DelActor(id);
}

int ActorManager::currentMapId() const {
    return m_map ? m_map->getMapID() : world::mapId();
}

namespace {
// With the camp names shielded a guild member goes by his plain name; a player under his plain
// name otherwise gets the two-line name with his guild (so one shown again gets it back).
void nameByGuild(CPlayer& player, const CPlayer* hero, bool guildFight) {
    // Handles the shielded case first and puts the plain name back only if it differs. Further
    // down, a shown name that already differs from the plain one is left alone, so the guild name
    // is built once and not every frame.
    if (!player.getShowFactionName() && player.getGuildID() > 0) {
        if (player.GetShowName() != player.GetName()) player.SetShowName(player.GetName());
        return;
    }
    if (player.GetShowName() != player.GetName()) return;
    // PK2 is tested before PK1, so a player with both flags gets style 2; with neither he gets 3.
    // A guild fight replaces the result.
    int style = player.isStateFlag(ActorState_PK2) ? 2 : player.isStateFlag(ActorState_PK1) ? 1 : 3;
    // The hero is used without a null test here: update sets guildFight only when its hero cast
    // succeeded, and any other caller must keep to that.
    if (guildFight) style = ContestState::guildFightStyle(player, hero->getGuildID(), hero->getParnterID());
    player.showGuildName(style);
}
}  // namespace

void ActorManager::update(float dt) {
    // The options and the map's facts are read once per pass.
    world::MapFactsScope facts(m_map);
    m_shownPlayers = 0;
    const int mapId = currentMapId();
    const GameSettings* settings = GameSettings::instance();
    const bool optA = settings->isSet(ShieldSet_OtherGuild);
    const bool optB = settings->isSet(ShieldSet_SameGuild);
    // On maps where isShowAllMap holds (44, 888 and 3500 to 3700) the display limit does not
    // apply, whatever the setting says.
    const bool limit = !isShowAllMap(mapId) && settings->isLimitDispPlayer();
    const int limitN = settings->getShieldValueByIndex(ShieldSet_DisplayLimit);
    const auto guildOf = [](const Actor* a) -> const char* {
        const auto* player = dynamic_cast<const CPlayer*>(a);
        return player ? player->GetGuildName() : "";
    };
    const bool guilds = (optA || optB) && m_hero;
    // Held as a std::string so that the comparison in the loop goes by the characters of the names
    // and not by their addresses.
    const std::string heroGuild = guilds ? guildOf(m_hero) : std::string();
    // In the guild fights a name tells friend from foe.
    const auto* heroPlayer = dynamic_cast<const CPlayer*>(m_hero);
    const bool guildFight =
        heroPlayer && (ContestState::get().isJoinWuLin() || ContestState::get().isInTerriorWarState() ||
                       CrossServerState::get().isInCrossGuildMap());
    // An actor's step may add or remove actors: the pass goes on after the id it stepped, as
    // a walk of an ordered map would.
    for (size_t i = 0; i < m_actors.size();) {
        const long long id = m_actors[i].first;
        Actor* actor = m_actors[i].second;
        if (actor->getActorType() == ACTORTYPE_PLAYER) {
            // The shield is worked out afresh each frame, so a player comes back once the option
            // or map that hid him no longer applies.
            actor->setIsSheild(false);
            if (guilds) {
                const bool same = heroGuild == guildOf(actor);
                // With both options on, one half or the other holds for every player, so all of
                // them are shielded.
                if ((optA && !same) || (optB && same)) actor->setIsSheild(true);
            }
            if (limit && !actor->isSheild()) {
                // Places go in id order to players not already shielded by guild. With a limit of
                // 2, the first two read counts 0 and 1 and stay visible; the third reads 2 and is
                // shielded.
                if (m_shownPlayers >= limitN) actor->setIsSheild(true);
                ++m_shownPlayers;
            }
            if (mapId == 24) actor->setIsSheild(true);
            if (auto* player = dynamic_cast<CPlayer*>(actor)) nameByGuild(*player, heroPlayer, guildFight);
        } else if (m_hero) {
            if (isShowAllMap(mapId)) m_hero->setIsSheild(true);
            const auto* hero = dynamic_cast<const CHero*>(m_hero);
            // Comes second on purpose: when both the current and the last map are show-all maps,
            // this line wins and the hero ends up unshielded.
            if (hero && isShowAllMap(hero->getLastMapID())) m_hero->setIsSheild(false);
        }
        // A counter is compared and not the list's size, because a step that removes one actor and
        // adds another leaves the size as it was. For example, with ids 10, 20, 30, if 20's step
        // deletes 10, the search for the first id above 20 gives index 1, which is 30; a plain
        // increment would go past it.
        const unsigned changes = m_actorsChanged;
        actor->update(dt);
        if (changes == m_actorsChanged)
            ++i;
        else
            i = static_cast<size_t>(std::upper_bound(m_actors.begin(), m_actors.end(), id,
                                                     [](long long k, const std::pair<long long, Actor*>& e) {
                                                         return k < e.first;
                                                     }) -
                                    m_actors.begin());
    }
    // Deletions asked for with DelayDelActor wait until the walk is over. The swap lets a deletion
    // queue further ids without disturbing the list being walked; those go in the next frame's
    // pass. Both vectors keep their storage for reuse.
    m_delayedRunning.swap(m_delayed);
    for (long long id : m_delayedRunning) DelActor(id);
    m_delayedRunning.clear();
}

namespace {

// A tap on an actor the hero may attack: automatic play hunts on from it, otherwise the hero
// walks up and fights it.
void fightTapped(long long id) {
    NavigationModule* nav = NavigationModule::current();
    HangUpState& hangUp = HangUpState::get();
    TargetState& aim = TargetState::get();
    aim.clearTarget();
    if (hangUp.getGuaji()) {
        // Automatic play goes on, starting with the tapped actor.
        if (nav) nav->CancelNavigation();
        // The target is set before the hunt is queued, and after the old target was cleared, so
        // the hunt starts with the tapped actor as the current target.
        aim.addCurrentTarget(id);
        if (nav) {
            auto* hunt = new HangUpMonsterTask(nav);
            hunt->SetDataID(0);
            nav->AddTask(hunt);
        }
        return;
    }
    hangUp.setFanJi(false);
    aim.addCurrentTarget(id);
    if (nav) nav->CancelNavigation();
    hangUp.setPrepareSkill(0);
    // Without a navigation module the target is still set, but no walk or fight is queued.
    if (nav) {
        auto* fight = new FixFightTask(nav);
        fight->SetTargetID(aim.getTarget());
        nav->AddTask(fight);
    }
}

// A tap on an NPC, a plant or an object: automatic play ends and the hero walks there to talk,
// plant or gather.
template <class Task>
void walkToTapped(long long id) {
    // Task is any navigation task built from the module that takes its target through SetTargetID.
    // Automatic play is stopped and the old target cleared even when there is no module to walk
    // with.
    HangUpState& hangUp = HangUpState::get();
    if (hangUp.getGuaji()) hangUp.StopAuto();
    TargetState::get().clearTarget();
    hangUp.setFanJi(false);
    NavigationModule* nav = NavigationModule::current();
    if (!nav) return;
    nav->CancelNavigation();
    auto* task = new Task(nav);
    task->SetTargetID(id);
    nav->AddTask(task);
}

}  // namespace

bool ActorManager::onTouchAt(const eng::Point& gl) {
    // The list is a member only to reuse its storage. Its pointers are good for this tap alone,
    // since a later deletion does not remove them.
    m_hits.clear();
    for (const auto& [id, a] : m_actors) {
        if (!a->isVisible() || !a->getCanBeenClick()) continue;
        const eng::Point local = a->convertToNodeSpace(gl);
        if (a->getSelectRect().containsPoint(local)) m_hits.push_back(a);
    }
    Actor* only = nullptr;
    // Under overlapping actors the first NPC by id takes the tap alone; failing that, the first
    // collection object does. Only when neither is hit are all the hits tried, in id order.
    for (Actor* a : m_hits)
        if (a->getActorType() == ACTORTYPE_NPC) {
            only = a;
            break;
        }
    if (!only)
        for (Actor* a : m_hits)
            if (a->getActorType() == ACTORTYPE_COLLECTION) {
                only = a;
                break;
            }
    if (only) {
        m_hits.clear();
        m_hits.push_back(only);
    }
    for (Actor* a : m_hits) {
        const long long id = a->getActorID();
        // The target is set before it is known whether the candidate takes the tap, so it stays
        // set even if the loop moves on or the method returns false.
        TargetState::get().SetCurTargetID(id);
        TargetState::get().refresh();
        // Attack comes before the choice by kind, so a player or pet the hero may attack is
        // fought, and one he may not is just selected below.
        if (heroMayAttack(m_hero, a)) {
            fightTapped(id);
            return true;
        }
        const ACTORTYPE type = a->getActorType();
        if (type == ACTORTYPE_TRANSPORT) {
            // Walked to; the next candidate may still take the tap.
            CRouting::instance()->runNavigation(0, a->getPosition());
            continue;
        }
        switch (type) {
            case ACTORTYPE_NPC:
                walkToTapped<FixDialogTask>(id);
                return true;
            case ACTORTYPE_PLANT:
                walkToTapped<FixPlantTask>(id);
                return true;
            case ACTORTYPE_COLLECTION:
            case ACTORTYPE_WAR_FLAG:
                walkToTapped<FixCollectTask>(id);
                return true;
            case ACTORTYPE_PLAYER:
            case ACTORTYPE_PET:
            case ACTORTYPE_SPECIFIC_MONSTER:
                return true;  // now the current target
            default:
                // Monsters here are not attackable.
                break;
        }
    }
    return false;
}

void ActorManager::onChangeMap() {
    // The walk uses a copy because DelActor erases from m_actors. The id is looked up before the
    // pointer is used, since deleting a player may already have deleted his convoy or follower
    // further along in the copy.
    const ActorList copy = m_actors;
    for (const auto& [id, a] : copy)
        if (FindActor(id) && a->getCleanFlag()) DelActor(id);
}

void ActorManager::onGameStateEnter() {
    if (!m_click) {
        m_click = Click::node();
        m_click->initMarker();
        // With the clean flag off, onChangeMap passes the marker over.
        m_click->setCleanFlag(false);
        AddActor(m_click);
    }
    if (!m_pick) {
        m_pick = Pick::node();
        m_pick->initMarker();
        m_pick->setCleanFlag(false);
        AddActor(m_pick);
    }
    if (!m_aoe) {
        m_aoe = AOEpick::node();
        m_aoe->initMarker();
        m_aoe->setCleanFlag(false);
        AddActor(m_aoe);
    }
    Log::PrintAndroidErrorLog("GameScene::GetActorManager()->onGameStateEnter()");
}

void ActorManager::onGameStateLeave() {
    // Only the ids of the copy are used here, so an entry already deleted along with its player
    // does no harm.
    const ActorList copy = m_actors;
    for (const auto& [id, a] : copy) DelActor(id);
    m_hero = nullptr;
    m_click = nullptr;
    m_pick = nullptr;
    m_aoe = nullptr;
}

void ActorManager::updateAllNpcIcon() {
    for (const auto& [id, a] : m_actors)
        if (a->getActorType() == ACTORTYPE_NPC)
            if (auto* npc = dynamic_cast<CNpc*>(a)) npc->UpdateIcon();
}

// Monsters qualify by kind alone, while players and pets must also pass the hero's PK rules. Null
// means no hero or no candidate.
Actor* ActorManager::AutoSelectTarget() const {
    if (!m_hero) return nullptr;
    const eng::Point h = m_hero->getPosition();
    Actor* best = nullptr;
    long long bestMeasure = 0;
    for (const auto& [id, a] : m_actors) {
        if (a == m_hero || !a->isVisible() || a->isDead()) continue;
        const int type = a->getActorType();
        bool candidate = type == ACTORTYPE_MONSTER;
        if (type == ACTORTYPE_PLAYER || type == ACTORTYPE_PET) candidate = heroMayAttack(m_hero, a);
        if (!candidate) continue;
        // Differences are cut to whole units and squared in 64 bits, which leaves room for large
        // distances and needs no square root. With the hero at (100, 100) and an actor at (103.5,
        // 104) they are -3 and -4, measure 25. Equal measures keep the actor with the lower id.
        const long long dx = static_cast<int>(h.x - a->getPositionX());
        const long long dy = static_cast<int>(h.y - a->getPositionY());
        const long long measure = dx * dx + dy * dy;
        if (!best || measure < bestMeasure) {
            best = a;
            bestMeasure = measure;
        }
    }
    return best;
}

void ActorManager::onHeroPosSet() {
    onHeroPosSetAt(static_cast<long long>(std::time(nullptr)));
}

void ActorManager::onHeroPosSetAt(long long now) {
    if (m_transports.empty() || !m_hero) return;
    const eng::Point h = m_hero->getPosition();
    Actor* found = nullptr;
    for (const auto& [id, t] : m_transports) {
        // The reach is a square and not a circle: 64 units on each axis, edge included, so a
        // transport 60 away on both still counts. The first match by id is taken, even if another
        // is nearer.
        if (std::fabs(t->getPositionX() - h.x) <= kTransportReach &&
            std::fabs(t->getPositionY() - h.y) <= kTransportReach) {
            found = t;
            break;
        }
    }
    if (!found) return;
    // One time is shared by all transports. After an interaction at second 100, a move at 104 is
    // still refused, since 4 is not above the limit, and one at 105 goes through.
    if (now - m_lastTransport <= kTransportSeconds) return;
    // Stored before the hero is stopped, so a position check arriving during the stop would
    // already be refused by the limit above.
    m_lastTransport = now;
    if (auto* hero = dynamic_cast<Charactor*>(m_hero))
        if (RoutingModule* r = hero->GetRoutingModule()) r->ClientStopMove();
    pk::U2GS_InteractObject msg;
    msg.objectId = found->getActorID();
    msg.Send();
}
