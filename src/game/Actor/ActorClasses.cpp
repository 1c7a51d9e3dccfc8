#include "game/Actor/ActorClasses.h"

#include "game/Actor/ActorView.h"
#include "game/Actor/Monster.h"
#include "game/Actor/Npc.h"
#include "game/Actor/Pet.h"
#include "game/Actor/Plant.h"
#include "game/Actor/WorldObject.h"

namespace {
// A new actor of the class filled from the entry; null (and the node left to the pool) when
// the entry names no row.
template <typename T, typename Entry, bool (T::*Fill)(const Entry*)>
Actor* make(const Entry& e) {
    T* actor = T::node();
    return (actor->*Fill)(&e) ? actor : nullptr;
}
}  // namespace

void installActorClassMakers() {
    ActorViewMakers& m = actorViewMakers();
    m.monster = &make<CMonster, pk::LookInfoMonster, &CMonster::onLookInfoMonster>;
    m.npc = &make<CNpc, pk::LookInfoNpc, &CNpc::onLookInfoNpc>;
    m.pet = &make<CPet, pk::LookInfoPet, &CPet::onLookInfoPet>;
    m.object = &make<CObject, pk::LookInfoObject, &CObject::onLookInfoObject>;
    m.plant = &make<CPlant, pk::LookInfoPlant, &CPlant::onLookInfoPlant>;
}
