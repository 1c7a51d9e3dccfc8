#include "game/Actor/Markers.h"

#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"

namespace {
Animation* addMarker(Actor* owner, ACTORTYPE kind, int sprite, int anim, int loops, int tag) {
    auto* a = new Animation();
    a->LoadASprite(sprite, kind, 0, 1, false, nullptr, -1);
    a->setAnim(anim, 0, loops, 0);
    owner->addChild(a, 0, tag);
    a->release();
    return a;
}

// The base entering-view hook, a client id, parked off the map and hidden.
void park(Actor* a) {
    a->onLookInfoSceneObject();
    if (ActorManager* reg = ActorManager::current()) a->setActorID(reg->incClientActorID());
    a->setPosition(kMarkerParking);
    a->setVisible(false);
}

template <typename T>
T* make() {
    auto* t = new T();
    t->init();
    t->autorelease();
    return t;
}
}  // namespace

// ---- Click ----

Click* Click::node() {
    return make<Click>();
}
Click::~Click() = default;

bool Click::initMarker() {
    park(this);
    if (!m_marker) m_marker = addMarker(this, ACTORTYPE_OTHER_SFX1, 0, kAnim, 1, kTag);
    m_remaining = m_marker->getAnimTime(kAnim);
    return true;
}

void Click::PlayClick() {
    if (!m_marker) return;
    m_remaining = m_marker->getAnimTime(kAnim);
    setVisible(true);
    m_marker->setAnim(kAnim, 0, 1, 0);
}

void Click::update(float dt) {
    if (m_marker) m_marker->update(dt);
    if (!isVisible()) return;
    m_remaining -= dt;
    if (m_remaining <= 0.f) {
        setVisible(false);
        setPosition(kMarkerParking);
    }
}

// ---- Pick ----

Pick* Pick::node() {
    return make<Pick>();
}
Pick::~Pick() = default;

bool Pick::initMarker() {
    park(this);
    if (!m_marker) m_marker = addMarker(this, ACTORTYPE_OTHER_SFX, 0, kAnim, -1, kTag);
    return true;
}

void Pick::changepoint(long long id) {
    if (m_marker) m_marker->setAnim(kAnim, 0, -1, 0);
    m_targetId = id;
    if (id > 0)
        m_following = 1;
    else
        setVisible(false);
}

int Pick::GetZOrder() {
    // Sorted as if 100 px higher, so actors standing near it cover it.
    return static_cast<int>(getPositionX() - (getPositionY() + 100.f) * 10000.f);
}

void Pick::update(float dt) {
    Actor::update(dt);
    if (!m_following) return;
    if (m_targetId <= 0) {
        setVisible(false);
        return;
    }
    Actor* target = world::findActor(m_targetId);
    if (!target) {
        setVisible(false);
        return;
    }
    if (target->getPosition() != getPosition()) SetNewPos(target->getPosition());
    setVisible(true);
}

// ---- AOEpick ----

AOEpick* AOEpick::node() {
    return make<AOEpick>();
}
AOEpick::~AOEpick() = default;

bool AOEpick::initMarker() {
    park(this);
    if (!m_marker) m_marker = addMarker(this, ACTORTYPE_OBJECT, 4, 0, -1, kTag);
    return true;
}
