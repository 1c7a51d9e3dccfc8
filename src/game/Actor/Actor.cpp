#include "game/Actor/Actor.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "BaseModule/AbnormalState/AbnormalStateModule.h"
#include "UI/UI/UI.h"
#include "common/ItemCfg.h"
#include "engine/MatrixStack.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/Duel/DuelSides.h"
#include "game/Map/Map.h"
#include "graphics/ASprite.h"
#include "graphics/AnimSFX.h"
#include "graphics/AspriteManager.h"
#include "graphics/SFXModule.h"
#include "graphics/SimpleRender.h"

bool world::playerLook(const Actor* a, PlayerAnimLook* out) {
    return a && out && a->playerLook(out);
}

int world::heroEquipLook(int slot) {
    const auto* hero = dynamic_cast<const CHero*>(world::hero());
    const int item = !hero       ? 0
                     : slot == 2 ? hero->getEquipCoatID()
                     : slot == 0 ? hero->getEquipWeaponID()
                                 : 0;
    const ItemData* row = item ? ItemCfg::instance()->findItemDataByID(item) : nullptr;
    return row ? row->UseSpriteID : -1;
}
namespace {
struct MapFacts {
    bool active = false;
    bool hasMap = false;
    int mapId = 0;
    const Map* map = nullptr;
};
MapFacts g_facts;
}  // namespace

const Map* world::currentMap() {
    ActorManager* registry = ActorManager::current();
    Map* map = registry ? registry->getMap() : nullptr;
    return map && map->getMapData() ? map : nullptr;
}
bool world::hasMap() {
    if (g_facts.active) return g_facts.hasMap;
    return currentMap() != nullptr;
}
int world::mapId() {
    if (g_facts.active) return g_facts.mapId;
    ActorManager* registry = ActorManager::current();
    Map* map = registry ? registry->getMap() : nullptr;
    return map ? map->getMapID() : 0;
}
bool world::isTransparent(int cellX, int cellY) {
    const Map* map = currentMap();
    return map && map->IsTransparent(cellX, cellY);
}
bool world::canWalk(int cellX, int cellY) {
    const Map* map = currentMap();
    return map && map->CanWalkThrough(cellX, cellY);
}

world::MapFactsScope::MapFactsScope(const Map* map) : m_outer(g_facts.active) {
    if (m_outer) return;
    g_facts.hasMap = hasMap();
    g_facts.mapId = mapId();
    g_facts.map = g_facts.hasMap ? map : nullptr;
    g_facts.active = true;
}

world::MapFactsScope::~MapFactsScope() {
    if (!m_outer) g_facts = MapFacts{};
}

const Map* world::scopedMap() {
    return g_facts.active ? g_facts.map : nullptr;
}

SpriteHeroLook ActorHeroLook() {
    SpriteHeroLook look;
    Actor* hero = world::hero();
    if (!hero) return look;
    look.exists = true;
    PlayerAnimLook player;
    if (world::playerLook(hero, &player)) {
        look.camp = player.camp;
        look.sex = player.sex;
    }
    // The equipped mount, ridden or not, is the one whose look the hero loads when mounted.
    const CHeroMount* mount = CHeroMount::instance();
    if (mount->isEquipMount()) look.mountKey = mount->getMount().modelLevel;
    look.clothesLook = world::heroEquipLook(2);
    look.weaponLook = world::heroEquipLook(0);
    look.inBathMap = world::hasMap() && world::mapId() == 600;
    return look;
}

Actor::Actor() {
    // A fading actor fades its figure and what it carries.
    setCascadeOpacityEnabled(true);
}

void Actor::onDisplayedColorChanged() {
    m_animation.updateDisplayedOpacity(getDisplayedOpacity());
}

Actor::~Actor() {
    // The states' effects leave the effect list before it goes.
    m_abnormal.UnInitialize();
    m_sfx.UnInitialize();
    freeTails();
    // The label, icon and bubble are children and go with the node.
    m_nameLabel = nullptr;
    m_pkIcon = nullptr;
    m_bubble = nullptr;
    m_shadow = nullptr;
    m_campEffect = m_unitsDigit = m_tensDigit = m_loverEffect = nullptr;
    m_pEquipEffect[0] = m_pEquipEffect[1] = nullptr;
    m_catchSlave = false;
    m_talismanID = 0;
}

Actor* Actor::node() {
    Actor* a = new Actor();
    a->autorelease();
    return a;
}

CTransport* CTransport::node() {
    CTransport* t = new CTransport();
    t->autorelease();
    return t;
}

// ---- per frame ----

void Actor::update(float dt) {
    updateLabelVisibility();
    updateShowNamePos();
    UpdateLuoYangShuiDaoPosition();
    // A child that removes itself during its update is not skipped over.
    for (size_t i = 0; i < m_children.size();) {
        eng::Node* child = m_children[i];
        // Held through its own update, so that one that takes itself away is not freed there.
        child->retain();
        child->update(dt);
        if (i < m_children.size() && m_children[i] == child) ++i;
        child->release();
    }
    if (m_animation.GetHost()) m_animation.SetHostLook(animationLook());
    m_animation.update(dt);
    m_sfx.Update(dt);
    if (m_tailOn) updateTail(dt);
    if (m_bubble) {
        if (m_bubbleTime > 0.1f)
            m_bubbleTime -= dt;
        else
            showBubble(false, "", 0);
    }
}

void Actor::placeAnimationForFly() {
    // Back at the origin once the actor stops flying.
    m_animation.setPosition(0.f, m_flyState == 1 ? static_cast<float>(kFlyRaise) : 0.f);
}

void Actor::draw() {
    eng::Node::draw();
    if (!world::hasMap()) return;
    m_sfx.RenderBack();
    if (!isDead()) {
        const eng::Point& p = getPosition();
        const int cellX = static_cast<int>(p.x / 32), cellY = static_cast<int>(p.y / 32);
        const Map* map = world::scopedMap();
        const bool transparent = map ? map->IsTransparent(cellX, cellY) : world::isTransparent(cellX, cellY);
        m_animation.SetAlpha(transparent ? 150 : 255);
    }
    if (m_animation.GetHost()) m_animation.SetHostLook(animationLook());
    placeAnimationForFly();
    m_animation.SetGray(m_grayParts != 0);
    m_animation.visit();
    m_sfx.RenderFront();
    if (m_tailOn) drawTails();
}

Actor::DrawPass Actor::s_drawPass = Actor::DrawPass::All;

void Actor::drawLayer(eng::Node* layer, const Map* map) {
    if (!layer) return;
    world::MapFactsScope facts(map);
    s_drawPass = DrawPass::Bodies;
    layer->visit();
    // Bodies still waiting in the sprite batch go out before any caption.
    SimpleRender::GetInstance()->DrawAll();
    s_drawPass = DrawPass::Captions;
    layer->visit();
    s_drawPass = DrawPass::HeroCaptions;
    layer->visit();
    s_drawPass = DrawPass::All;
}

void Actor::visit() {
    if (s_drawPass == DrawPass::All) {
        eng::Node::visit();
        return;
    }
    if (!isVisible()) return;
    const bool captions = s_drawPass != DrawPass::Bodies;
    const bool hero = getActorType() == ACTORTYPE_HERO;
    // The hero's captions come last; other actors have nothing to draw then, nor the hero
    // in the common captions pass (actors carried by it still draw theirs).
    // Captions show with the body: over a body still loading they would stand at the feet, on
    // top of each other, where no caption stands once the body is there.
    const bool ownCaptions = (s_drawPass == DrawPass::HeroCaptions) == hero && !bodyLoading();
    // A label still waiting for its body is placed before it is drawn: an actor that has not
    // been updated since its body loaded would show it at its feet for those frames.
    if (captions && ownCaptions) updateShowNamePos();
    if (captions) {
        // An actor with nothing for this pass (most of a crowd in the hero's pass) is left
        // before its transform is set up.
        bool any = false;
        for (const eng::Node* child : m_children) {
            const int kind = child->getObjectType();
            if (kind == UI::kObjectType ? ownCaptions : kind == kObjectType) {
                any = true;
                break;
            }
        }
        if (!any) return;
    }
    eng::MatrixStack* ms = eng::MatrixStack::getInstance();
    ms->push(eng::MatrixMode::ModelView);
    transform();
    sortAllChildren();
    bool drawn = false;
    for (size_t i = 0; i < m_children.size(); ++i) {
        eng::Node* child = m_children[i];
        if (!captions && !drawn && child->getZOrder() >= 0) {
            draw();
            drawn = true;
        }
        const int kind = child->getObjectType();
        const bool caption = kind == UI::kObjectType;
        // Carried actors take part in every pass; widgets only in their owner's captions.
        if (caption ? !(captions && ownCaptions) : captions && kind != kObjectType) continue;
        child->retain();
        child->visit();
        child->release();
    }
    if (!captions && !drawn) draw();
    ms->pop(eng::MatrixMode::ModelView);
}

void Actor::drawTails() {
    if (!m_tails) return;
    eng::MatrixStack* ms = eng::MatrixStack::getInstance();
    ms->push(eng::MatrixMode::ModelView);
    const int alpha = m_animation.GetAlpha();
    const int frame = m_animation.getFrame();
    const int anim = m_animation.getAnim();
    // The records hold transforms into the parent's space: undo this node's own first.
    ms->multiply(eng::MatrixMode::ModelView,
                 eng::Mat4::fromAffine(eng::AffineTransformInvert(nodeToParentTransform())));
    for (int i = 0; i < m_tailCount; ++i) {
        const Tail_t& t = m_tails[i];
        if (!t.active) continue;
        ms->push(eng::MatrixMode::ModelView);
        ms->multiply(eng::MatrixMode::ModelView, eng::Mat4::fromAffine(t.transform));
        placeAnimationForFly();
        m_animation.SetAlpha(t.alpha);
        m_animation.setAnimID(t.anim);
        m_animation.setFrame(t.frame);
        m_animation.SetGray(m_grayParts != 0);
        m_animation.visit();
        ms->pop(eng::MatrixMode::ModelView);
    }
    m_animation.SetAlpha(alpha);
    m_animation.setFrame(frame);
    m_animation.setAnimID(anim);
    ms->pop(eng::MatrixMode::ModelView);
}

// ---- trail ----

void Actor::freeTails() {
    delete[] m_tails;
    m_tails = nullptr;
}

void Actor::allocTails() {
    freeTails();
    m_tails = new Tail_t[static_cast<size_t>(m_tailCount)];
    m_tailIndex = 0;
    m_tailLastTime = 0.f;
    m_tailClock = 0.f;
}

void Actor::EnableTail(bool on) {
    m_tailOn = on;
    m_tailStopping = false;
    if (on)
        allocTails();
    else
        freeTails();
}

void Actor::SetTailNum(int n) {
    // A negative count would make an array of no sense; it is ignored like 0.
    if (n <= 0 || n == m_tailCount) return;
    m_tailCount = n;
    allocTails();
}

void Actor::updateTail(float dt) {
    if (!m_tails) return;
    m_tailClock += dt;
    if (m_tailClock - m_tailLastTime > 0.02f) {
        m_tailLastTime = m_tailClock;
        if (!m_tailStopping) {
            m_tailIndex = (m_tailIndex + 1) % m_tailCount;
            Tail_t& t = m_tails[m_tailIndex];
            t.active = true;
            t.alpha = 150;
            t.anim = m_animation.getAnim();
            t.frame = m_animation.getFrame();
            t.transform = nodeToParentTransform();
        }
    }
    const int step = static_cast<int>(150.f / (static_cast<float>(m_tailCount) * 0.02f) * dt);
    bool allFaded = true;
    for (int i = 0; i < m_tailCount; ++i) {
        Tail_t& t = m_tails[i];
        if (!t.active) continue;
        // A record that reached 0 in this step counts from the next one.
        if (t.alpha > 0) allFaded = false;
        t.alpha -= step;
        if (t.alpha < 0) t.alpha = 0;
    }
    if (allFaded && m_tailStopping) EnableTail(false);
}

// ---- animation ----

void Actor::addAnimationSprite(int id, ACTORTYPE kind, int female, int part, bool force, int alternativeId) {
    if (!m_lookHeld) handAnimationLook();
    m_animation.LoadASprite(id, kind, female, part, force, &m_animation.GetHostLook(), alternativeId);
}

AnimHostLook Actor::animationLook() const {
    AnimHostLook look;
    look.type = m_actorType;
    look.id = m_actorID;
    look.isPlayer = world::playerLook(this, &look.player);
    if (look.isPlayer && look.player.petId != 0) {
        const Actor* pet = world::findActor(look.player.petId);
        look.petHidden = pet && pet->isSheild();
    }
    long long masterId = 0;
    if (companionMaster(&masterId))
        look.hasPlayerMaster = world::playerLook(world::findActor(masterId), &look.master);
    return look;
}

void Actor::handAnimationLook() {
    m_animation.SetHostEventHandler(this);
    m_animation.SetHostLook(animationLook());
}

Actor::HeldAnimationLook::HeldAnimationLook(Actor& actor) : m_actor(actor), m_outer(!actor.m_lookHeld) {
    if (!m_outer) return;
    m_actor.handAnimationLook();
    m_actor.m_lookHeld = true;
}

Actor::HeldAnimationLook::~HeldAnimationLook() {
    if (m_outer) m_actor.m_lookHeld = false;
}

int Actor::GetAnimID(int action, int direction) {
    switch (direction) {
        case 8:
            return action;
        case 4:
            return action + 2;
        case 1:
        case 2:
        case 5:
        case 6:
        case 9:
        case 10:
            return action + 1;
        default:
            return action;
    }
}

void Actor::ChangeAnimation(int action, int direction, bool loop, int layerGroup) {
    const int anim = GetAnimID(action, direction);
    const int flip = direction == 1 || direction == 5 || direction == 9 ? 1 : 0;
    m_animation.setAnim(anim, flip, loop ? -1 : 1, layerGroup);
    m_animID = action;
    m_dir = static_cast<eDirection>(direction);
}

float Actor::GetAnimationTime(int action) {
    return m_animation.getAnimTime(GetAnimID(action, m_dir));
}

void Actor::DelayASpriteLoadCallBack() {
    // An actor that never chose an action has nothing to restart (action -1 would turn into
    // anim 0 for the side directions).
    if (m_animID < 0) return;
    ChangeAnimation(m_animID, m_dir, m_animation.isLoop(), 0);
}

eng::Rect Actor::getSelectRect() {
    static const eng::Rect zero(0.f, 0.f, 0.f, 0.f);
    ASprite* body = GetSprite();
    return body ? body->getRectSelect() : zero;
}

int Actor::GetZOrder() {
    const eng::Point& p = getPosition();
    // Held at the int range: a position from the server far off any map still gets an order.
    const double z = p.x + p.y * -10000.f;
    if (std::isnan(z)) return 0;
    return static_cast<int>(std::clamp<double>(z, INT_MIN, INT_MAX));
}

// ---- place ----

namespace {
// The current map's camera follows this point.
void setCameraTarget(const eng::Point& p) {
    ActorManager* registry = ActorManager::current();
    if (Map* map = registry ? registry->getMap() : nullptr) map->SetCameraTarget(p);
}
}  // namespace

void Actor::SetNewPos(const eng::Point& p) {
    setPosition(p);
    if (m_parent) m_parent->reorderChild(this, GetZOrder());
    if (m_ladderFight) {
        const long long own = LadderDuelState::get().GetAttactID();
        if (own != 0 && own == m_actorID) setCameraTarget(p);
    } else if (m_catchSlave) {
        const long long own = CoolieFightState::get().GetAttactID();
        if (own != 0 && own == m_actorID) setCameraTarget(p);
    } else if (m_actorType == ACTORTYPE_HERO) {
        if (world::hasMap()) setCameraTarget(p);
        if (ActorManager* registry = ActorManager::current()) registry->onHeroPosSet();
    }
}

// ---- state flags ----

void Actor::setStateFlag(unsigned int flags) {
    const unsigned int old = m_stateFlags;
    m_stateFlags = flags;
    // Only the bits that changed, lowest first: most looks change none or a few.
    for (unsigned int changed = old ^ flags; changed != 0; changed &= changed - 1) {
        const unsigned int bit = static_cast<unsigned int>(std::countr_zero(changed));
        onStateFlagChanged(bit, (flags >> bit & 1u) != 0);
    }
}

void Actor::addStateFlag(unsigned int bits) {
    m_stateFlags |= bits;
    onStateFlagChanged(bits, true);
}

void Actor::removeStateFlag(unsigned int bits) {
    m_stateFlags &= ~bits;
    onStateFlagChanged(bits, false);
}

// ---- shadow ----

void Actor::AddShadow() {
    if (m_shadow) m_sfx.DelSFX(m_shadow);
    auto* shadow = new AnimSFX();
    shadow->Initialize();
    Animation* anim = shadow->GetAnimation();
    anim->LoadASprite(5, ACTORTYPE_OBJECT, 0, 1, true, nullptr, -1);
    anim->setAnim(0, 0, -1, 0);
    shadow->SetSFXLocation(SFXLocation_Back);
    shadow->SetLifeStyle(LifeStyle_Forever);
    shadow->SetLifeTime(anim->getAnimTime(0));
    m_sfx.AddSFX(shadow);
    m_shadow = shadow;
}

void Actor::RemoveShadow() {
    if (!m_shadow) return;
    m_sfx.DelSFX(m_shadow);
    m_shadow = nullptr;
}

void Actor::onLookInfoSceneObject() {
    switch (m_actorType) {
        case ACTORTYPE_PLAYER:
        case ACTORTYPE_NPC:
        case ACTORTYPE_MONSTER:
        case ACTORTYPE_HERO:
        case ACTORTYPE_OTHER_SFX:
        case ACTORTYPE_PET:
        case ACTORTYPE_CONVOY:
        case ACTORTYPE_SPECIFIC_MONSTER:
            break;
        default:
            return;
    }
    m_sfx.Initialize(m_actorID);
    if (!world::hasMap()) return;
    if (world::mapId() == 600)
        RemoveShadow();
    else
        AddShadow();
}
