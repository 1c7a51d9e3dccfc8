// The actor base: actions by direction, z-order, state flags, the update and draw order,
// transparency dimming, the afterimage trail, the shadow and the camera.

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ActorFixture.h"
#include "engine/Node.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Player.h"
#include "game/Map/Camera.h"
#include "game/Map/Map.h"
#include "graphics/AnimSFX.h"
#include "graphics/EffectTarget.h"
#include "graphics/SFXModule.h"

using namespace actortest;

namespace {

class FlagActor : public Actor {
public:
    void onStateFlagChanged(unsigned int bit, bool set) override { calls.push_back({bit, set}); }
    std::vector<std::pair<unsigned int, bool>> calls;
};

// A child that notes the animation frame it sees, and may take itself away.
class Probe : public eng::Node {
public:
    Probe(Actor* owner, std::vector<std::string>* log, const char* name, bool leave)
        : m_owner(owner), m_log(log), m_name(name), m_leave(leave) {}
    void update(float) override {
        m_log->push_back(std::string(m_name) + std::to_string(m_owner->GetAnimation()->getFrame()));
        if (m_leave) removeFromParent();
    }
    Actor* m_owner;
    std::vector<std::string>* m_log;
    const char* m_name;
    bool m_leave;
};

class ProbeSFX : public ISFX {
public:
    ProbeSFX(Actor* owner, std::vector<std::string>* log) : m_owner(owner), m_log(log) {}
    void Update(float dt) override {
        ISFX::Update(dt);
        m_log->push_back("sfx" + std::to_string(m_owner->GetAnimation()->getFrame()));
    }
    Actor* m_owner;
    std::vector<std::string>* m_log;
};

// An effect that paints a sprite of its own.
AnimSFX* paintingEffect(ASprite* sprite, SFXLocation where) {
    auto* e = new AnimSFX();
    e->GetAnimation()->AddASprite(sprite, ACTORTYPE_NPC);
    e->GetAnimation()->setAnim(0, 0, -1, 0);
    e->SetSFXLocation(where);
    return e;
}

// An actor whose step runs a callback and notes its id.
class StepActor : public Actor {
public:
    static StepActor* make(long long id, std::vector<long long>* log) {
        auto* a = new StepActor();
        a->autorelease();
        a->setActorID(id);
        a->setActorType(ACTORTYPE_MONSTER);
        a->m_log = log;
        return a;
    }
    void update(float) override {
        m_log->push_back(getActorID());
        if (onStep) onStep();
    }
    std::function<void()> onStep;
    std::vector<long long>* m_log = nullptr;
};

}  // namespace

TEST_F(ActorFixture, ActionsPlayByDirection) {
    Actor actor;
    actor.GetAnimation()->AddASprite(load("b", square(4, 0, 24), kGreen), ACTORTYPE_NPC);
    struct Case {
        int direction;
        bool loop;
        int anim, flip, loops;
    } cases[] = {{1, true, 22, 1, -1},  {2, true, 22, 0, -1}, {4, true, 23, 0, -1}, {8, true, 21, 0, -1},
                 {0, true, 21, 0, -1},  {5, false, 22, 1, 1}, {6, false, 22, 0, 1}, {9, true, 22, 1, -1},
                 {10, true, 22, 0, -1}, {3, true, 21, 0, -1}, {11, true, 21, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        actor.GetAnimation()->setAnim(0, 0, 1, 0);  // something else first
        actor.ChangeAnimation(21, c.direction, c.loop, 0);
        EXPECT_EQ(actor.GetAnimation()->getAnim(), c.anim);
        EXPECT_EQ(actor.GetAnimation()->GetFlipFlag(), c.flip);
        EXPECT_EQ(actor.GetAnimation()->getLoops(), c.loops);
        EXPECT_EQ(actor.getanimID(), 21);
        EXPECT_EQ(actor.getDir(), c.direction);
    }
    EXPECT_NEAR(actor.GetAnimationTime(21), 0.1f, 1e-6);
}

TEST_F(ActorFixture, ZOrderFollowsTheScreenPosition) {
    struct Case {
        float x, y;
        int z;
    } cases[] = {{0, 0, 0},
                 {5, 0, 5},
                 {0, 1, -10000},
                 {3, 2, -19997},
                 {-2.5f, 0, -2},
                 {0, -1, 10000},
                 // Far off any map: held at the int range.
                 {0, -2.14727e9f, INT_MAX},
                 {0, 3e9f, INT_MIN}};
    Actor actor;
    for (const Case& c : cases) {
        actor.setPosition(c.x, c.y);
        EXPECT_EQ(actor.GetZOrder(), c.z) << c.x << "," << c.y;
    }
    // Moving re-sorts the actor among its siblings by that order.
    eng::Node layer;
    auto* a = Actor::node();
    layer.addChild(a);
    a->SetNewPos(eng::Point(7, 3));
    EXPECT_EQ(a->getZOrder(), 7 - 30000);
    layer.removeAllChildren();
}

TEST_F(ActorFixture, StateFlagsTellOnlyChangedBits) {
    FlagActor actor;
    actor.setStateFlag(8 | 64);
    actor.setStateFlag(8 | 64);  // the same word: no calls
    actor.setStateFlag(8 | 0x4000);
    using C = std::pair<unsigned int, bool>;
    EXPECT_EQ(actor.calls, (std::vector<C>{{3, true}, {6, true}, {6, false}, {14, true}}));
    EXPECT_TRUE(actor.isDead());
    EXPECT_TRUE(actor.isStateFlag(0x4000 | 0x8000));
    EXPECT_FALSE(actor.isStateFlag(0x8000));
    actor.calls.clear();
    actor.removeStateFlag(8);
    actor.addStateFlag(0x8000);
    EXPECT_EQ(actor.calls, (std::vector<C>{{8, false}, {0x8000, true}}));
    EXPECT_FALSE(actor.isDead());
    // Gray parts.
    actor.setGray(GrayPart_Weapon | GrayPart_Wing, true);
    EXPECT_TRUE(actor.isPartGray(GrayPart_Wing));
    EXPECT_FALSE(actor.isPartGray(GrayPart_None));
    actor.setGray(GrayPart_Weapon | GrayPart_Wing, false);
    EXPECT_FALSE(actor.isGray());
}

TEST_F(ActorFixture, UpdateRunsChildrenThenAnimationThenEffects) {
    auto* actor = Actor::node();
    actor->retain();
    actor->GetAnimation()->AddASprite(load(
                                          "b",
                                          [] {
                                              auto d = square(4, 0, 1);
                                              d.anims[0].aframes.push_back({0, 1, 0, 0, 0});
                                              return d;
                                          }(),
                                          kGreen),
                                      ACTORTYPE_NPC);
    actor->GetAnimation()->setAnim(0, 0, -1, 0);
    std::vector<std::string> log;
    auto* leaver = new Probe(actor, &log, "a", true);
    auto* stayer = new Probe(actor, &log, "b", false);
    actor->addChild(leaver);
    actor->addChild(stayer);
    leaver->release();
    stayer->release();
    actor->GetSFXModule()->AddSFX(new ProbeSFX(actor, &log));
    actor->update(0.11f);
    // The child that left did not make the next one be skipped; the effects see the new frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "sfx1"}));
    EXPECT_EQ(actor->getChildrenCount(), 1u);
    actor->release();
}

TEST_F(ActorFixture, DrawPaintsBackEffectsFigureAndFrontEffectsInOrder) {
    auto* actor = Actor::node();
    actor->retain();
    // Back effect 24 px red, the figure 16 px green, front effect 8 px blue, all centred.
    actor->GetAnimation()->AddASprite(load("g", square(16, 4, 1), kGreen), ACTORTYPE_NPC);
    actor->GetAnimation()->setAnim(0, 0, -1, 0);
    actor->GetSFXModule()->AddSFX(paintingEffect(load("r", square(24, 0, 1), kRed), SFXLocation_Back));
    actor->GetSFXModule()->AddSFX(paintingEffect(load("u", square(8, 8, 1), kBlue), SFXLocation_Front));
    actor->setPosition(20, 44);
    actor->visit();
    gl.read();
    EXPECT_TRUE(near(at(22, 32), kRed)) << testsupport::toString(at(22, 32));
    EXPECT_TRUE(near(at(26, 32), kGreen)) << testsupport::toString(at(26, 32));
    EXPECT_TRUE(near(at(32, 32), kBlue)) << testsupport::toString(at(32, 32));

    // Without a map nothing but the node itself is drawn.
    world->setPresent(false);
    gl.clear(0.f, 0.f, 0.f, 1.f);
    actor->visit();
    gl.read();
    EXPECT_TRUE(near(at(32, 32), kBlack, 0));
    actor->release();
}

TEST_F(ActorFixture, TransparentCellsDimTheLivingFigure) {
    Actor actor;
    actor.GetAnimation()->AddASprite(load("g", square(16, 0, 1), kGreen), ACTORTYPE_NPC);
    actor.GetAnimation()->setAnim(0, 0, -1, 0);
    world->setTransparent(1, 2);
    struct Step {
        float x, y;
        bool dead;
        int alpha;
    } steps[] = {{10, 10, false, 255}, {40, 70, false, 150}, {10, 10, false, 255},
                 {40, 70, false, 150}, {10, 10, true, 150},  {10, 10, false, 255}};
    for (const Step& s : steps) {
        actor.setPosition(s.x, s.y);
        actor.setStateFlag(s.dead ? 8u : 0u);
        actor.visit();
        EXPECT_EQ(actor.GetAnimation()->GetAlpha(), s.alpha) << s.x << "," << s.y << " dead " << s.dead;
    }
    // Flying raises the figure by 150 px; landing brings it back.
    actor.setFlyState(1);
    actor.visit();
    EXPECT_EQ(actor.GetAnimation()->getPosition(), eng::Point(0, 150));
    actor.setFlyState(0);
    actor.visit();
    EXPECT_EQ(actor.GetAnimation()->getPosition(), eng::Point(0, 0));
}

TEST_F(ActorFixture, AFadingActorPaintsItsFigureWithItsOpacity) {
    auto* actor = Actor::node();
    actor->retain();
    actor->GetAnimation()->AddASprite(load("g", square(16, 0, 1), kGreen), ACTORTYPE_NPC);
    actor->GetAnimation()->setAnim(0, 0, -1, 0);
    actor->setPosition(20, 44);
    // A child node added before the fade follows it too.
    auto* child = eng::Node::create();
    actor->addChild(child);
    // The batcher blends the alpha-scaled colour by its alpha once more: an alpha a shows
    // a * a / 255 of the green.
    struct Step {
        uint8_t opacity;
        float x, y;  // on a transparent cell the alpha is 150 before the opacity
        int green;
    } steps[] = {{128, 10, 10, 64}, {255, 10, 10, 255}, {0, 10, 10, 0}, {128, 40, 70, 22}};
    world->setTransparent(1, 2);
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.opacity));
        actor->setOpacity(s.opacity);
        actor->setPosition(s.x, s.y);
        gl.clear(0.f, 0.f, 0.f, 1.f);
        actor->visit();
        gl.read();
        const int px = static_cast<int>(s.x) + 8, py = static_cast<int>(s.y) - 8;
        EXPECT_NEAR(at(px, py).g, s.green, 2) << testsupport::toString(at(px, py));
        EXPECT_EQ(child->getDisplayedOpacity(), s.opacity);
    }
    actor->release();
}

TEST_F(ActorFixture, TrailRecordsFadesAndSwitchesItselfOff) {
    Actor actor;
    actor.GetAnimation()->AddASprite(load("g", square(4, 0, 1), kGreen), ACTORTYPE_NPC);
    actor.EnableTail(true);
    ASSERT_TRUE(actor.isTailOn());
    ASSERT_EQ(actor.getTailNum(), 5);
    actor.setPosition(3, 4);
    actor.update(0.025f);
    const Tail_t* t = actor.getTails();
    EXPECT_TRUE(t[1].active);
    EXPECT_EQ(t[1].alpha, 113);  // 150, less 37 in the same step
    EXPECT_FLOAT_EQ(t[1].transform.tx, 3.f);
    EXPECT_FLOAT_EQ(t[1].transform.ty, 4.f);
    actor.update(0.025f);
    EXPECT_EQ(t[1].alpha, 76);
    EXPECT_EQ(t[2].alpha, 113);
    for (int i = 0; i < 5; ++i) actor.update(0.025f);  // the ring wraps: record 1 is new again
    EXPECT_EQ(t[2].alpha, 113);
    EXPECT_EQ(t[1].alpha, 76);
    EXPECT_EQ(t[0].alpha, 39);
    EXPECT_EQ(t[3].alpha, 0);  // faded out, clamped

    actor.startDisableTail();
    int frames = 0;
    while (actor.isTailOn() && frames < 20) {
        actor.update(0.025f);
        ++frames;
        if (actor.isTailOn()) {
            for (int i = 0; i < actor.getTailNum(); ++i) EXPECT_LT(actor.getTails()[i].alpha, 150);
        }
    }
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 6);
    EXPECT_EQ(actor.getTails(), nullptr);

    actor.SetTailNum(0);  // ignored
    EXPECT_EQ(actor.getTailNum(), 5);
    actor.SetTailNum(15);
    EXPECT_EQ(actor.getTailNum(), 15);
    EXPECT_NE(actor.getTails(), nullptr);  // made again even while the trail is off
    EXPECT_FALSE(actor.isTailOn());
}

TEST_F(ActorFixture, AfterimagesLieWhereTheActorWas) {
    eng::Node layer;
    auto* actor = new Actor();
    layer.addChild(actor);
    actor->release();  // the layer holds it
    actor->GetAnimation()->AddASprite(load("g", square(8, 0, 1), kGreen), ACTORTYPE_NPC);
    actor->GetAnimation()->setAnim(0, 0, -1, 0);
    actor->EnableTail(true);
    actor->setPosition(8, 40);
    actor->update(0.025f);  // an afterimage at (8, 40)
    actor->setPosition(40, 40);
    layer.visit();
    gl.read();
    EXPECT_TRUE(near(at(44, 36), kGreen)) << testsupport::toString(at(44, 36));
    const testsupport::RGBA ghost = at(12, 36);
    EXPECT_GT(ghost.g, 25) << testsupport::toString(ghost);
    EXPECT_LT(ghost.g, 200) << testsupport::toString(ghost);
    EXPECT_TRUE(near(at(28, 36), kBlack, 0));
    // The live figure keeps its own alpha, anim and frame.
    EXPECT_EQ(actor->GetAnimation()->GetAlpha(), 255);
    layer.removeAllChildren();
}

TEST_F(ActorFixture, ShadowForTheKindsThatStandOnTheGround) {
    struct Case {
        ACTORTYPE type;
        int map;
        bool shadow;
    } cases[] = {{ACTORTYPE_PLAYER, 5, true},    {ACTORTYPE_MONSTER, 5, true}, {ACTORTYPE_CONVOY, 5, true},
                 {ACTORTYPE_PLAYER, 600, false}, {ACTORTYPE_OBJECT, 5, false}, {ACTORTYPE_WEAPON, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Actor actor;
        actor.setActorType(c.type);
        actor.setActorID(99);
        world->setId(c.map);
        actor.onLookInfoSceneObject();
        EXPECT_EQ(actor.getShadow() != nullptr, c.shadow);
        if (actor.getShadow()) {
            EXPECT_EQ(actor.getShadow()->GetSFXLocation(), SFXLocation_Back);
            EXPECT_EQ(actor.GetSFXModule()->GetSFXContainer().size(), 1u);
            actor.AddShadow();  // a second one replaces the first
            EXPECT_EQ(actor.GetSFXModule()->GetSFXContainer().size(), 1u);
            actor.RemoveShadow();
            EXPECT_TRUE(actor.GetSFXModule()->GetSFXContainer().empty());
        }
    }
}

TEST_F(ActorFixture, CameraFollowsTheHeroOrTheDuelsOwnSide) {
    struct Case {
        ACTORTYPE type;
        bool ladder, coolie;
        long long ladderId, coolieId;
        bool follows;
        bool heroMoveHeard;  // the registry checked the transports
    } cases[] = {
        {ACTORTYPE_HERO, false, false, 0, 0, true, true},
        {ACTORTYPE_PLAYER, false, false, 0, 0, false, false},
        {ACTORTYPE_PLAYER, true, false, 42, 0, true, false},
        {ACTORTYPE_HERO, true, false, 41, 0, false, false},
        {ACTORTYPE_HERO, true, false, 0, 0, false, false},
        {ACTORTYPE_PLAYER, false, true, 0, 42, true, false},
        {ACTORTYPE_PLAYER, false, true, 42, 7, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        setDuelSides(c.ladderId, c.coolieId);
        Actor actor;
        // A registry of its own (a fresh transport clock), with a transport where the actor
        // goes: a hero move it hears starts the transport's interaction.
        ActorManager registry;
        registry.makeCurrent();
        registry.SetHero(&actor);
        testsupport::TestMap caseMap(registry, 5);
        Map* map = caseMap.map();  // the registry's map, whose camera follows
        const eng::Point unset(-1.f, -1.f);
        map->GetCamera()->setTargetPos(unset);
        Actor* transport = Actor::node();
        transport->setActorID(7);
        transport->setActorType(ACTORTYPE_TRANSPORT);
        transport->setPosition(eng::Point(12, 34));
        registry.AddActor(transport);
        actor.setActorID(42);
        actor.setActorType(c.type);
        actor.setTianTiFight(c.ladder);
        actor.setCatchSlave(c.coolie);
        actor.SetNewPos(eng::Point(12, 34));
        EXPECT_EQ(actor.getPosition(), eng::Point(12, 34));
        EXPECT_EQ(map->GetCamera()->getTargetPos(), c.follows ? eng::Point(12, 34) : unset);
        EXPECT_EQ(registry.lastTransportTime() != 0, c.heroMoveHeard);
        registry.SetHero(nullptr);
        registry.onGameStateLeave();
    }
    registry.makeCurrent();
}

// What the effects see of an actor: its own fields, and a character's attachment point as
// its marker events set it.
TEST_F(ActorFixture, TheEffectsSeeTheActorThroughItsTarget) {
    Actor actor;
    actor.setActorType(ACTORTYPE_PLAYER);
    actor.setDir(eDirection_Left | eDirection_Up);
    actor.setPosition(3, 4);
    EffectTarget& target = actor;
    EXPECT_EQ(target.effectKind(), ACTORTYPE_PLAYER);
    EXPECT_EQ(target.effectFacing(), 5);
    EXPECT_EQ(target.effectPosition(), eng::Point(3, 4));
    EXPECT_EQ(target.effectList(), actor.GetSFXModule());
    EXPECT_EQ(target.effectAnchor(), eng::Point());
    target.setEffectTail(true);
    EXPECT_TRUE(actor.isTailOn());
    target.setEffectTailCount(15);
    EXPECT_EQ(actor.getTailNum(), 15);
    target.setEffectTail(false);
    EXPECT_FALSE(actor.isTailOn());

    auto* player = new CPlayer();
    player->init();
    AnimaEvent anchor;
    anchor.type = AnimaEvent::kMarker;
    anchor.addInt(6);
    anchor.addInt(9);
    anchor.addInt(2);
    player->ProcessAnimaEvent(&anchor);
    EXPECT_EQ(static_cast<EffectTarget*>(player)->effectAnchor(), eng::Point(6, 9));
    player->release();
}

// An actor added under an id the registry holds takes the place of the one there, in the
// registry and in its kind's index; the old one is let go.
TEST_F(ActorFixture, AnActorAddedUnderATakenIdReplacesTheOneThere) {
    ActorManager registry;
    registry.makeCurrent();
    Actor* old = Actor::node();
    old->setActorID(5);
    old->setActorType(ACTORTYPE_MONSTER);
    old->retain();
    registry.AddActor(old);
    EXPECT_EQ(old->getReferenceCount(), 2u + 1u);  // ours, the release pool's, the registry's
    Actor* fresh = Actor::node();
    fresh->setActorID(5);
    fresh->setActorType(ACTORTYPE_PLAYER);
    registry.AddActor(fresh);
    EXPECT_EQ(registry.FindActor(5), fresh);
    EXPECT_EQ(registry.GetMapActors().size(), 1u);
    std::vector<Actor*> kind;
    registry.getActors(ACTORTYPE_MONSTER, kind);
    EXPECT_TRUE(kind.empty());
    registry.getActors(ACTORTYPE_PLAYER, kind);
    EXPECT_EQ(kind, std::vector<Actor*>{fresh});
    EXPECT_EQ(old->getReferenceCount(), 2u);
    old->release();
    registry.onGameStateLeave();
}

// The registry walks its actors in id order. An actor's step may add and remove actors: the
// pass goes on after the id it stepped, so an actor added behind it is stepped in the same
// pass, one added before it waits for the next, and one removed is not stepped.
TEST_F(ActorFixture, TheFramePassGoesOnInIdOrderWhileActorsComeAndGo) {
    ActorManager registry;
    registry.makeCurrent();
    std::vector<long long> stepped;
    StepActor* a30 = StepActor::make(30, &stepped);
    StepActor* a20 = StepActor::make(20, &stepped);
    for (Actor* a : {static_cast<Actor*>(a30), static_cast<Actor*>(StepActor::make(10, &stepped)),
                     static_cast<Actor*>(a20), static_cast<Actor*>(StepActor::make(40, &stepped))})
        registry.AddActor(a);
    std::vector<long long> ids;
    for (const auto& [id, a] : registry.GetMapActors()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<long long>{10, 20, 30, 40}));
    EXPECT_EQ(registry.FindActor(30), a30);
    EXPECT_EQ(registry.FindActor(25), nullptr);
    EXPECT_EQ(registry.FindActor(50), nullptr);

    a20->onStep = [&] {
        registry.AddActor(StepActor::make(25, &stepped));
        registry.AddActor(StepActor::make(5, &stepped));
        registry.DelActor(30);
        registry.DelActor(20);  // itself
    };
    registry.update(0.f);
    EXPECT_EQ(stepped, (std::vector<long long>{10, 20, 25, 40}));
    ids.clear();
    for (const auto& [id, a] : registry.GetMapActors()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<long long>{5, 10, 25, 40}));
    std::vector<Actor*> kind;
    registry.getActors(ACTORTYPE_MONSTER, kind);
    ASSERT_EQ(kind.size(), 4u);
    EXPECT_EQ(kind[0]->getActorID(), 5);
    EXPECT_EQ(kind[3]->getActorID(), 40);

    stepped.clear();
    registry.update(0.f);
    EXPECT_EQ(stepped, (std::vector<long long>{5, 10, 25, 40}));
    registry.onGameStateLeave();
    EXPECT_TRUE(registry.GetMapActors().empty());
    registry.getActors(ACTORTYPE_MONSTER, kind);
    EXPECT_TRUE(kind.empty());
}
