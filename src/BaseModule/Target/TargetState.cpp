/*
 * Keeps the actors the hero may fight as ids and settles which one is attacked next. Ids enter the
 * lists in order of arrival, and the update methods drop those whose actor is gone, dead or not
 * attackable. getTarget prunes first, then settles the preferred id and hands players and boss
 * kinds on to SetCurTargetID, which announces the change. The displayed target is stored apart
 * from the lists, so clearing one leaves the other as it was. An id of 0 stands for no target.
 */
#include "BaseModule/Target/TargetState.h"

#include <algorithm>
#include <cmath>

#include "common/MonsterCfg.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "graphics/ActorType.h"

namespace {

// An id already listed keeps its place, so the front remains the earliest candidate.
void addUnique(std::vector<long long>& list, long long id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

void eraseFirst(std::vector<long long>& list, long long id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

}  // namespace

TargetEvents& targetEvents() {
    static TargetEvents* const s_events = new TargetEvents();
    return *s_events;
}

TargetState& TargetState::get() {
    static TargetState* const s_state = new TargetState();
    return *s_state;
}

void TargetState::addTarget(long long id) {
    Actor* actor = world::findActor(id);
    if (!actor) return;
    switch (actor->getActorType()) {
        case ACTORTYPE_PLAYER:
            addUnique(m_players, id);
            // The first player takes the preference even from a monster; further players only
            // queue behind.
            if (m_players.size() == 1) m_preferred = m_players.front();
            break;
        case ACTORTYPE_MONSTER:
        case ACTORTYPE_PET:
            addUnique(m_monsters, id);
            // A monster becomes preferred only while no player is listed and it is the sole
            // monster.
            if (m_players.empty() && m_monsters.size() == 1) m_preferred = m_monsters.front();
            break;
        default:
            break;
    }
    targetEvents().candidateAdded.emit();
}

void TargetState::addCurrentTarget(long long id) {
    Actor* actor = world::findActor(id);
    if (!actor) return;
    if (isLegal(id)) {
        if (actor->getActorType() == ACTORTYPE_PLAYER)
            addUnique(m_players, id);
        else if (actor->getActorType() == ACTORTYPE_MONSTER)
            addUnique(m_monsters, id);
        targetEvents().candidateAdded.emit();
    }
    // The id becomes preferred even when it was not legal enough to be listed; getTarget replaces
    // it later if it is still not legal.
    m_preferred = id;
}

void TargetState::addPlayerTarget(long long id) {
    addUnique(m_players, id);
}

void TargetState::addMonsterTarget(long long id) {
    addUnique(m_monsters, id);
}

void TargetState::delPlayerTarget(long long id) {
    eraseFirst(m_players, id);
}

void TargetState::delMonster(long long id) {
    eraseFirst(m_monsters, id);
}

void TargetState::clearTarget() {
    m_players.clear();
    m_monsters.clear();
    m_preferred = 0;
}

void TargetState::update_Monster() {
    std::erase_if(m_monsters, [this](long long id) { return !isLegal(id); });
}

void TargetState::update_Player() {
    std::erase_if(m_players, [this](long long id) { return !isLegal(id); });
    // While any legal player is listed, the front one takes the preference back on each update:
    // with players 7 and 9, a preferred 9 becomes 7.
    if (!m_players.empty()) m_preferred = m_players.front();
}

void TargetState::update_AtkTarget() {
    update_Monster();
    update_Player();
}

// A missing or dead actor is never legal. For a living one the hero decides, and without a hero it
// passes.
bool TargetState::isLegal(long long id) const {
    Actor* actor = world::findActor(id);
    if (!actor || actor->isDead()) return false;
    if (auto* hero = dynamic_cast<CHero*>(world::hero())) return hero->canAttackTarget(actor);
    return true;
}

bool TargetState::isInTargetList(long long id) const {
    return std::find(m_monsters.begin(), m_monsters.end(), id) != m_monsters.end() ||
           std::find(m_players.begin(), m_players.end(), id) != m_players.end();
}

// Not a plain query: it prunes both lists and may change the preferred id.
bool TargetState::isTargetEmpty() {
    update_AtkTarget();
    return m_players.empty() && m_monsters.empty();
}

void TargetState::getTargetList(std::set<long long>& out) const {
    out.insert(m_monsters.begin(), m_monsters.end());
    out.insert(m_players.begin(), m_players.end());
}

// Searches the monster list, in order, and returns 0 when no entry is legal.
long long TargetState::getRightPlayer() const {
    for (long long id : m_monsters)
        if (isLegal(id)) return id;
    return 0;
}

bool TargetState::isBossKind(const Actor* actor) {
    const MonsterData* row = actor ? MonsterCfg::instance()->getMonsterCfgData(actor->getDataID()) : nullptr;
    return row && row->monstertype >= 2 && row->monstertype <= 4;
}

long long TargetState::getTarget() {
    update_AtkTarget();
    // With a player listed, the update above has already made a legal one preferred, so this
    // fallback concerns monsters: if the preferred 9 has died and 12 and 15 remain, 12 is chosen.
    if (!isLegal(m_preferred)) {
        m_preferred = 0;
        const long long right = getRightPlayer();
        if (right > 0)
            m_preferred = right;
        else if (!m_monsters.empty())
            m_preferred = m_monsters.front();
    }
    if (m_preferred != 0) {
        Actor* actor = world::findActor(m_preferred);
        // An ordinary monster is returned as the attack target but leaves the displayed target
        // unchanged.
        if (actor && (actor->getActorType() == ACTORTYPE_PLAYER ||
                      (actor->getActorType() == ACTORTYPE_MONSTER && isBossKind(actor)))) {
            // Cleared first so that the choice always takes effect.
            m_targetId = 0;
            SetCurTargetID(m_preferred);
            refresh();
        }
    }
    return m_preferred;
}

// Returns 0 when either actor is missing, which callers cannot tell from standing on the same
// spot.
float TargetState::getDistance(Actor* actor) const {
    Actor* hero = world::hero();
    if (!hero || !actor) return 0.f;
    const eng::Point a = hero->getPosition();
    const eng::Point b = actor->getPosition();
    return std::hypot(a.x - b.x, a.y - b.y);
}

void TargetState::SetCurTargetID(long long id) {
    Actor* actor = world::findActor(id);
    if (!actor) return;
    if (actor->getActorType() == ACTORTYPE_CONVOY) return;
    // Choosing the same living actor again sends no event. If it has died, its id is dropped
    // instead.
    if (id == m_targetId) {
        if (actor->isDead()) m_targetId = 0;
        return;
    }
    m_targetId = id;
    m_targetKind = actor->getActorType();
    targetEvents().targetChanged.emit(id);
}

// clearTarget leaves the current target alone, so both calls are needed. Neither sends an event.
void TargetState::leaveWorld() {
    clearTarget();
    clearCurrent();
}
