// The layered animation: lock-step timing of its parts, marker events to the host, the
// bounce, the part matchers, the layer order, gray replacements and the delayed-load
// callbacks.

#include "graphics/Animation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "SpriteFixtures.h"
#include "TableWriter.h"
#include "common/BinTable.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/PlayerLayerCfg.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/Actor/Player.h"
#include "graphics/ASprite.h"
#include "graphics/AspriteManager.h"
#include "graphics/DelayASpriteLoadManager.h"
#include "graphics/SimpleRender.h"
#include "protocol/player.h"
#include "support/GLTestContext.h"
#include "support/TestHero.h"

using namespace spritetest;
using testsupport::BAnim;
using testsupport::BFrame;
using testsupport::BSpriteDesc;
using testsupport::RGBA;

namespace {

constexpr int kSize = 64;
using Px = std::array<uint8_t, 4>;
constexpr Px kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

bool near(RGBA a, Px b, int tol = 8) {
    return std::abs(a.r - b[0]) <= tol && std::abs(a.g - b[1]) <= tol && std::abs(a.b - b[2]) <= tol;
}

// A host that records the marker events it is sent.
class RecordingActor : public Actor {
public:
    struct Event {
        uint32_t type;
        int x, y, id;
    };
    void ProcessAnimaEvent(AnimaEvent* e) override {
        events.push_back({e->type, e->intAt(0), e->intAt(1), e->intAt(2)});
    }
    void DelayASpriteLoadCallBack() override {
        ++callbacks;
        order.push_back(getActorID());
        Actor::DelayASpriteLoadCallBack();
    }
    std::vector<Event> events;
    int callbacks = 0;
    static std::vector<long long> order;
};
std::vector<long long> RecordingActor::order;

std::map<long long, Actor*> g_registry;
Actor* findActor(long long id) {
    auto it = g_registry.find(id);
    return it == g_registry.end() ? nullptr : it->second;
}

// Modules 0 to 3 are markers (their index is their id); 4 and 5 are 16 x 16 images: the left
// and right halves of a 32 x 16 sheet.
BSpriteDesc partSprite(const std::vector<std::vector<testsupport::BAFrame>>& anims,
                       const std::vector<BFrame>& extraFrames = {}) {
    BSpriteDesc d;
    d.modules = {{BS_MODULE_MARKER, 0, 0, 0, 0},
                 {BS_MODULE_MARKER, 0, 0, 0, 0},
                 {BS_MODULE_MARKER, 0, 0, 0, 0},
                 {BS_MODULE_MARKER, 0, 0, 0, 0},
                 {0, 0, 0, 16, 16},
                 {0, 16, 0, 16, 16}};
    BFrame f0, f1;
    f0.fmodules = {{4, 0, 0, 0}};
    f1.fmodules = {{5, 0, 0, 0}};
    d.frames = {f0, f1};
    for (const BFrame& f : extraFrames) d.frames.push_back(f);
    for (const auto& a : anims) {
        BAnim b;
        b.aframes = a;
        d.anims.push_back(b);
    }
    return d;
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        // Late sprites call back the actors of the test's registry.
        DelayASpriteLoadManagerHooks delay;
        delay.actorSpriteLoaded = [](long long id) {
            if (Actor* a = findActor(id)) a->DelayASpriteLoadCallBack();
        };
        DelayASpriteLoadManager::setHooks(delay);
        g_registry.clear();
        RecordingActor::order.clear();
    }
    void TearDown() override {
        DelayASpriteLoadManager::setHooks(DelayASpriteLoadManagerHooks{});
        g_registry.clear();
        settle();
        SimpleRender::Release();
    }
    // A sprite with a two-colour sheet, loaded at once.
    ASprite* load(const std::string& name, const BSpriteDesc& d, Px left, Px right, ACTORTYPE kind) {
        res.sprite(name, d);
        res.tex(name, 32, 16, picture(32, 16, [&](int x, int) { return x < 16 ? left : right; }));
        auto* s = new ASprite();
        EXPECT_TRUE(s->Load(name.c_str(), name.c_str(), kind, true, true));
        return s;
    }

    // Another player of the given class, not yet registered.
    static CPlayer* otherPlayer(long long id, int camp) {
        auto* p = new CPlayer();
        p->setActorType(ACTORTYPE_PLAYER);
        p->setActorID(id);
        p->init();
        p->setCamp(camp);
        return p;
    }
    // The cache takes its stand-ins from the registry's hero.
    static void standInsFromTheHero() {
        AspriteManagerHooks cacheHooks;
        cacheHooks.heroLook = &ActorHeroLook;
        AspriteManager::setHooks(cacheHooks);
    }

    // The game's hero (id 1): camp 2, female, wielding item 77, whose row gives weapon look 5.
    CHero* heroWithWeaponLook5() {
        EXPECT_TRUE(tablewriter::writeGroup(
            res.dir.path(),
            tablewriter::Group{"item", {tablewriter::Table{"item", {"id", "UseSpriteID"}, {{77, 5}}}}}));
        EXPECT_TRUE(ItemCfg::instance()->init("item"));
        CHero* hero = testsupport::makeTestHero(30, 2);
        hero->setSex(1);
        hero->setEquipWeaponID(77);
        return hero;
    }

    testsupport::GLTestContext gl{kSize, kSize};
    Resources res;
};

}  // namespace

TEST_F(AnimationTest, FramesAdvanceByTheirTimeOneAtATime) {
    Animation anim;
    // Anim 0: frames of 1, 2 and 1 time units (0.1 s each without a camp or host).
    anim.AddASprite(load("b", partSprite({{{0, 1}, {1, 2}, {0, 1}}}), kRed, kGreen, ACTORTYPE_NPC),
                    ACTORTYPE_NPC);
    anim.setAnim(0, 0, -1, 0);
    EXPECT_FLOAT_EQ(anim.GetBaseFrameTime(0), 0.1f);
    EXPECT_NEAR(anim.getAnimTime(0), 0.4f, 1e-5);

    struct Step {
        float dt;
        int frame;
    } steps[] = {{0.06f, 0}, {0.06f, 1}, {0.15f, 1}, {0.06f, 2}, {0.11f, 0}};
    for (const Step& s : steps) {
        anim.update(s.dt);
        EXPECT_EQ(anim.getFrame(), s.frame) << "after dt " << s.dt;
    }
    // A long stall moves one frame and drops the rest.
    anim.update(1.5f);
    EXPECT_EQ(anim.getFrame(), 1);
    EXPECT_FLOAT_EQ(anim.getElapsed(), 0.f);
    // Exactly an aframe's time stays on it; a remainder up to 1 s is kept, more is dropped
    // (restarting the time within the aframe first).
    struct Edge {
        const char* what;
        bool restart;
        float dt;
        int frame;
        float elapsed;
    } edges[] = {
        {"exactly the aframe's 0.2 s", false, 0.2f, 1, 0.2f},
        {"just past it", false, 0.001f, 2, 0.001f},
        {"just under 1 s left after the step", true, 1.0999f, 0, 0.9999f},
        {"just over 1 s left after the step", true, 1.1001f, 1, 0.f},
    };
    for (const Edge& e : edges) {
        if (e.restart) anim.setAnim(0, 0, -1, 0);
        anim.update(e.dt);
        EXPECT_EQ(anim.getFrame(), e.frame) << e.what;
        EXPECT_NEAR(anim.getElapsed(), e.elapsed, 1e-5) << e.what;
    }
    // A pinned frame takes no time.
    anim.SetForceFrame(2);
    anim.update(0.5f);
    EXPECT_EQ(anim.getFrame(), 2);
    EXPECT_FLOAT_EQ(anim.getElapsed(), 0.f);
}

TEST_F(AnimationTest, LoopCountsHoldTheLastFrame) {
    Animation anim;
    anim.AddASprite(load("b", partSprite({{{0, 1}, {1, 1}}, {{0, 1}}}), kRed, kGreen, ACTORTYPE_NPC),
                    ACTORTYPE_NPC);
    for (int loops : {1, 2}) {
        SCOPED_TRACE(loops);
        anim.setAnim(0, 0, loops, 0);
        int steps = 0;
        while (!anim.isEnd() && steps < 20) {
            anim.update(0.11f);
            ++steps;
        }
        EXPECT_EQ(steps, 2 * loops);
        EXPECT_EQ(anim.getFrame(), 1);  // the last frame stays
        anim.update(0.5f);
        EXPECT_EQ(anim.getFrame(), 1);
        EXPECT_TRUE(anim.isEnd());
    }
}

// An anim that holds no aframes still counts its runs down: a one-run anim ends at once.
TEST_F(AnimationTest, AnAnimWithoutAFramesEndsAfterItsRuns) {
    Animation anim;
    anim.AddASprite(load("b", partSprite({{}, {{0, 1}}}), kRed, kGreen, ACTORTYPE_NPC), ACTORTYPE_NPC);
    ASSERT_EQ(anim.GetSprite(AnimPart_Body)->GetAFrames(0), 0);
    anim.setAnim(0, 0, 1, 0);
    for (int i = 0; i < 3 && !anim.isEnd(); ++i) anim.update(0.11f);
    EXPECT_TRUE(anim.isEnd());
    EXPECT_EQ(anim.getFrame(), 0);
    anim.setAnim(0, 0, -1, 0);
    anim.update(0.11f);
    EXPECT_FALSE(anim.isEnd());
    EXPECT_EQ(anim.getFrame(), 0);
}

TEST_F(AnimationTest, SetAnimKeepsALoopingAnimAndRefusesUnknownAnims) {
    Animation anim;
    anim.AddASprite(load("b", partSprite({{{0, 1}, {1, 1}, {0, 1}}, {{0, 1}}}), kRed, kGreen, ACTORTYPE_NPC),
                    ACTORTYPE_NPC);
    anim.setAnim(0, 0, 3, 2);
    anim.update(0.11f);
    anim.update(0.05f);
    ASSERT_EQ(anim.getFrame(), 1);
    anim.setAnim(0, 1, -1, 5);  // the same anim looping: frame and group stay, the time restarts
    EXPECT_EQ(anim.getFrame(), 1);
    EXPECT_EQ(anim.getLayerGroup(), 2);
    EXPECT_FLOAT_EQ(anim.getElapsed(), 0.f);
    EXPECT_EQ(anim.GetFlipFlag(), 1);
    EXPECT_TRUE(anim.isLoop());
    anim.setAnim(0, 0, 3, 5);  // a counted run starts over with the new group
    EXPECT_EQ(anim.getFrame(), 0);
    EXPECT_EQ(anim.getLayerGroup(), 5);
    EXPECT_EQ(anim.getLoops(), 3);
    // Anims the body does not have change nothing, not even the flip flags.
    for (int bad : {2, 7, -1}) {
        anim.setAnim(bad, 3, 1, 0);
        EXPECT_EQ(anim.getAnim(), 0) << bad;
        EXPECT_EQ(anim.GetFlipFlag(), 0) << bad;
        EXPECT_EQ(anim.getLoops(), 3) << bad;
    }
}

TEST_F(AnimationTest, MarkersReachTheHostAsEvents) {
    RecordingActor host;
    host.setActorType(ACTORTYPE_MONSTER);
    host.setActorID(77);
    // Frame 2: the image with combat marker 0 at (5, 7); frame 3: wing anchors 2 and 3.
    BFrame hit, wings;
    hit.fmodules = {{4, 0, 0, 0}, {0, 5, 7, 0}};
    wings.fmodules = {{4, 0, 0, 0}, {2, 3, 4, 0}, {3, 1, -6, 0}};
    Animation* anim = host.GetAnimation();
    host.handAnimationLook();
    // Anim 0: the hit frame (aframe offset (2, 1)), then a plain one; anim 1: the wing frame.
    anim->AddASprite(load("m", partSprite({{{2, 1, 2, 1}, {0, 1}}, {{3, 1, 10, 20}, {0, 1}}}, {hit, wings}),
                          kRed, kGreen, ACTORTYPE_MONSTER),
                     ACTORTYPE_MONSTER);
    anim->setAnim(0, 1, -1, 0);
    anim->draw(0, 0, false);  // the draw finds the marker of the frame on screen
    EXPECT_TRUE(anim->GetBodyMarker().valid);
    anim->update(0.05f);
    EXPECT_TRUE(host.events.empty());
    anim->update(0.06f);  // leaves the marked frame
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].type, AnimaEvent::kMarker);
    // Marker (5, 7) plus the frame offset; x negated for flip 1.
    EXPECT_EQ(host.events[0].x, -7);
    EXPECT_EQ(host.events[0].y, 8);
    EXPECT_EQ(host.events[0].id, 0);
    anim->update(0.11f);  // the plain frame carries no marker
    EXPECT_EQ(host.events.size(), 1u);

    host.events.clear();
    anim->setAnim(1, 0, -1, 0);
    anim->update(0.01f);
    ASSERT_EQ(host.events.size(), 2u);
    // Anchor 2 gets the frame offset, anchor 3 keeps the bare marker position.
    EXPECT_EQ(host.events[0].id, 2);
    EXPECT_EQ(host.events[0].x, 13);
    EXPECT_EQ(host.events[0].y, 24);
    EXPECT_EQ(host.events[1].id, 3);
    EXPECT_EQ(host.events[1].x, 1);
    EXPECT_EQ(host.events[1].y, -6);
    EXPECT_TRUE(anim->GetWingAnchor(1).valid);
    // Without a host nothing is sent and nothing breaks.
    anim->SetHostEventHandler(nullptr);
    anim->MarkBeingCall(eng::Point(1, 2), 0);
    EXPECT_EQ(host.events.size(), 2u);
}

TEST_F(AnimationTest, MarkLocationIsMirroredOnlyForAPlainHorizontalFlip) {
    RecordingActor host;
    host.setActorType(ACTORTYPE_PLAYER);
    BFrame hit;
    hit.fmodules = {{4, 0, 0, 0}, {1, 9, 3, 0}};
    Animation* anim = host.GetAnimation();
    host.handAnimationLook();
    EXPECT_EQ(anim->GetMarkLOC(), eng::Point(0, 0));  // nothing loaded
    anim->AddASprite(load("p", partSprite({{{2, 1}}}, {hit}), kRed, kGreen, ACTORTYPE_PLAYER),
                     ACTORTYPE_PLAYER);
    for (auto [flip, x] : {std::pair{0, 9}, {1, -9}, {3, 9}, {2, 9}}) {
        anim->setAnim(0, flip, 1, 0);
        anim->draw(0, 0, false);
        EXPECT_EQ(anim->GetBodyMarker().id, 1);
        EXPECT_EQ(anim->GetMarkLOC(), eng::Point(static_cast<float>(x), 3.f)) << flip;
    }
}

TEST_F(AnimationTest, BounceRisesFallsBouncesOnceAndLands) {
    Animation anim;
    anim.AddASprite(load("b", partSprite({{{0, 1}}}), kRed, kGreen, ACTORTYPE_NPC), ACTORTYPE_NPC);
    EXPECT_EQ(anim.GetFlyState(), 4);
    anim.EnterFlyAnim(0.f);  // counts as 1
    EXPECT_EQ(anim.GetFlyState(), 0);
    anim.update(0.025f);
    EXPECT_EQ(anim.GetFlyState(), 1);
    EXPECT_EQ(anim.GetFlyHeight(), 0);
    std::vector<int> states;
    int peak = 0;
    for (int i = 0; i < 400 && anim.GetFlyState() != 4; ++i) {
        anim.update(0.025f);
        if (states.empty() || states.back() != anim.GetFlyState()) states.push_back(anim.GetFlyState());
        peak = std::max(peak, anim.GetFlyHeight());
        if (i == 2) {
            anim.EnterFlyAnim(3.f);  // ignored during the bounce
            EXPECT_NE(anim.GetFlyState(), 0);
        }
    }
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_GT(peak, 20);
    EXPECT_EQ(anim.GetFlyHeight(), 0);
    anim.EnterFlyAnim(1.f);
    EXPECT_EQ(anim.GetFlyState(), 0);
}

TEST(AnimationMatchers, PartsFollowTheBodyAnim) {
    struct Case {
        int anim;
        bool flying;
        int body, weapon, mount, pet;
    } cases[] = {
        // A flying rider in mountidle_left times from idle_left; its companion plays 7, mount 1.
        {28, true, 22, 22, 1, 7},
        {32, true, 23, 23, 5, 8},
        {27, false, 27, 27, 0, 9},
        {31, false, 31, 31, 4, 13},
        {21, false, 21, 21, -1, -1},
        {12, false, 12, 12, -1, 0},
        // Kneeling: gear and mount 0, companion 0.
        {35, false, 35, 0, 0, 0},
        {37, false, 37, 0, 0, 0},
        {33, false, 33, 33, 0, -1},
        {34, true, 34, 34, 0, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        EXPECT_EQ(Animation::GetBodyMatch(c.anim, c.flying), c.body);
        EXPECT_EQ(Animation::GetWeaponMatch(c.anim, c.flying), c.weapon);
        EXPECT_EQ(Animation::GetWingMatch(c.anim, c.flying), c.weapon);
        EXPECT_EQ(Animation::GetHeadMatch(c.anim, c.flying), c.weapon);
        EXPECT_EQ(Animation::GetMountMatch(c.anim, c.flying), c.mount);
        EXPECT_EQ(Animation::GetPetMatch(c.anim, c.flying), c.pet);
    }
    // Outside the tables the extra parts are not drawn.
    EXPECT_EQ(Animation::GetWeaponMatch(38, false), -1);
    EXPECT_EQ(Animation::GetMountMatch(-1, false), -1);
    const Animation::AnimMatcher& m = Animation::Matcher();
    EXPECT_EQ(m.match[AnimPart_Mount](30, false), 3);
    EXPECT_EQ(m.match[AnimPart_Pet](29, true), 8);
}

// The layered draw in lock-step: every part shows the frame of the body, in the layer order
// of the table, and a part whose anim has another frame count is left out.
class LayeredDraw : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        BinTable::Clear();
        std::vector<std::string> columns{"Animation"};
        for (int c = 1; c <= 4; ++c)
            for (const char* s : {"m", "f"})
                for (int n = 1; n <= 6; ++n)
                    columns.push_back("p" + std::to_string(c) + std::to_string(n) + "_" + s);
        auto row = [&](const char* action, std::vector<std::string> parts) {
            std::vector<tablewriter::Cell> r{std::string(action)};
            for (size_t i = 1; i < columns.size(); ++i) r.emplace_back(parts[(i - 1) % 6]);
            return r;
        };
        ASSERT_TRUE(tablewriter::writeGroup(
            res.dir.path(), tablewriter::Group{"playerlayer",
                                               {{"Sheet1",
                                                 columns,
                                                 {row("attack_down", {"p", "w", "h", "m", "g", "x"}),
                                                  row("attack_down:2", {"w", "p", "h", "m", "g", "x"}),
                                                  row("attack_down:3", {"g", "p", "w", "h", "m", "x"}),
                                                  row("attack_down:4", {"p", "w", "p", "m", "g", "x"})}}}}));
        ASSERT_TRUE(PlayerLayerCfg::instance()->init("playerlayer"));
    }
    void TearDown() override {
        BinTable::Clear();
        AnimationTest::TearDown();
    }
};

TEST_F(LayeredDraw, PartsShareTheBodysFrameInTheTablesOrder) {
    Animation anim;
    // Body: red then green; weapon 8 px further right: blue then white; headwear has one
    // frame only and so never matches the body's two.
    anim.AddASprite(load("body", partSprite({{{0, 1}, {1, 1}}}), kRed, kGreen, ACTORTYPE_PLAYER),
                    ACTORTYPE_PLAYER);
    BFrame w0, w1;
    w0.fmodules = {{4, 8, 0, 0}};
    w1.fmodules = {{5, 8, 0, 0}};
    anim.AddASprite(load("weapon", partSprite({{{2, 1}, {3, 1}}}, {w0, w1}), kBlue, kWhite, ACTORTYPE_WEAPON),
                    ACTORTYPE_WEAPON);
    anim.AddASprite(load("head", partSprite({{{0, 1}}}), kWhite, kWhite, ACTORTYPE_HEADWEAR),
                    ACTORTYPE_HEADWEAR);
    EXPECT_TRUE(anim.IsLayered());
    anim.SetCampAndSex(0, 0);

    // Body over x 16..32, weapon over 24..40, both y 32..48 (from the bottom).
    auto at = [&](int x) { return gl.pixel(x, kSize - 1 - 40); };
    struct Case {
        int group;
        bool advance;
        Px body, overlap, weapon;
    } cases[] = {
        {0, false, kRed, kBlue, kBlue},     // weapon in front
        {0, true, kGreen, kWhite, kWhite},  // both on frame 1
        {1, false, kRed, kRed, kBlue},      // the second group puts the body in front
        {3, false, kRed, kRed, kBlue},      // named again after the weapon, the body is in front
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        anim.setAnim(0, 0, 1, c.group);
        if (c.advance) anim.update(0.11f);
        gl.clear(0.f, 0.f, 0.f, 1.f);
        anim.draw(16, 48, false);
        gl.read();
        EXPECT_TRUE(near(at(20), c.body)) << testsupport::toString(at(20));
        EXPECT_TRUE(near(at(28), c.overlap)) << testsupport::toString(at(28));
        EXPECT_TRUE(near(at(36), c.weapon)) << testsupport::toString(at(36));
    }
    // Without a camp only the body is drawn.
    anim.SetCampAndSex(-1, 0);
    anim.setAnim(0, 0, 1, 0);
    gl.clear(0.f, 0.f, 0.f, 1.f);
    anim.draw(16, 48, false);
    gl.read();
    EXPECT_TRUE(near(at(28), kRed));
    EXPECT_TRUE(near(at(36), {0, 0, 0, 255}, 0));
}

// A player host's camp and sex reach the animation through the layered draw only: a body
// drawn alone keeps the timing of an animation without a camp.
TEST_F(LayeredDraw, APlayerHostGivesItsCampOnlyToTheLayeredDraw) {
    struct Host : IAnimaEventHandler {
        void ProcessAnimaEvent(AnimaEvent*) override {}
    } host;
    Animation anim;
    anim.SetHostEventHandler(&host);
    AnimHostLook look;
    look.type = ACTORTYPE_PLAYER;
    look.isPlayer = true;
    look.player.camp = 2;
    look.player.sex = 1;
    anim.SetHostLook(look);
    anim.AddASprite(load("body", partSprite({{{0, 1}, {1, 1}}}), kRed, kGreen, ACTORTYPE_PLAYER),
                    ACTORTYPE_PLAYER);
    anim.setAnim(0, 0, -1, 0);
    anim.draw(16, 48, false);
    EXPECT_EQ(anim.GetCamp(), -1);
    EXPECT_FLOAT_EQ(anim.GetBaseFrameTime(0), 0.1f);

    anim.AddASprite(load("weapon", partSprite({{{0, 1}, {1, 1}}}), kBlue, kWhite, ACTORTYPE_WEAPON),
                    ACTORTYPE_WEAPON);
    anim.draw(16, 48, false);
    EXPECT_EQ(anim.GetCamp(), 2);
    EXPECT_EQ(anim.GetSex(), 1);
    EXPECT_FLOAT_EQ(anim.GetBaseFrameTime(0), 0.07f);
}

TEST_F(AnimationTest, GrayReplacementStandsInUntilTheRealTextureArrives) {
    AspriteManager* cache = spriteCache();
    // The hero's own weapon look is loaded: it is what stands in for others' weapons.
    SpriteInfo heroWeapon;
    heroWeapon.type = ACTORTYPE_WEAPON;
    heroWeapon.id = 2;
    heroWeapon.female = 1;
    heroWeapon.part = 5;
    SpriteInfo otherWeapon = heroWeapon;
    otherWeapon.id = 1;
    otherWeapon.female = 0;
    otherWeapon.part = 3;
    for (SpriteInfo* i : {&heroWeapon, &otherWeapon}) {
        const std::string rel = cache->GetSpritePath(i->type) + cache->GetSpriteName(*i, ResName_Data);
        res.sprite(rel, partSprite({{{0, 1}}}));
        res.tex(rel, 32, 16, picture(32, 16, [](int, int) { return kBlue; }));
    }
    ASprite* heroSprite = cache->LoadSprite(heroWeapon, true, true, false);
    ASSERT_NE(heroSprite, nullptr);
    // The hero: camp 2, female, wielding item 77 (weapon look 5), no clothes.
    ActorManager registry;
    registry.makeCurrent();
    CHero* hero = heroWithWeaponLook5();
    registry.AddActor(hero);
    registry.SetHero(hero);
    AspriteManagerHooks cacheHooks;
    cacheHooks.heroLook = &ActorHeroLook;
    AspriteManager::setHooks(cacheHooks);
    const SpriteHeroLook look = ActorHeroLook();
    EXPECT_TRUE(look.exists);
    EXPECT_EQ(look.camp, 2);
    EXPECT_EQ(look.sex, 1);
    EXPECT_EQ(look.weaponLook, 5);
    EXPECT_EQ(look.clothesLook, -1);
    EXPECT_FALSE(look.inBathMap);
    // The mount stand-in follows the equipped mount's MountCfg key; none without one.
    EXPECT_EQ(look.mountKey, -1);
    pk::GS2U_MountInfoUpdate mountUpdate;
    mountUpdate.mount.equipped = 1;
    mountUpdate.mount.modelLevel = 3;
    CHeroMount::instance()->OnMountInfoUpdate(mountUpdate);
    EXPECT_EQ(ActorHeroLook().mountKey, 3);
    mountUpdate.mount.equipped = 0;
    CHeroMount::instance()->OnMountInfoUpdate(mountUpdate);
    EXPECT_EQ(ActorHeroLook().mountKey, -1);
    CHeroMount::instance()->unInit();

    RecordingActor player;
    player.setActorType(ACTORTYPE_PLAYER);
    player.setActorID(5);
    eng::reportFreeMemory(0.0);  // memory short: the texture is held back
    player.addAnimationSprite(otherWeapon.id, ACTORTYPE_WEAPON, otherWeapon.female, otherWeapon.part, false,
                              -1);
    Animation* anim = player.GetAnimation();
    EXPECT_EQ(anim->GetSprite(AnimPart_Weapon), heroSprite);
    EXPECT_TRUE(player.isPartGray(GrayPart_Weapon));
    EXPECT_FALSE(player.isPartGray(GrayPart_Body));
    EXPECT_EQ(heroSprite->getReferenceCount(), 2u);  // the test's and the slot's

    // Memory comes back: the tick asks for the texture and the real sprite takes the slot.
    eng::reportFreeMemory(4096.0);
    cache->tick(2.5f);
    settle();
    ASprite* real = anim->GetSprite(AnimPart_Weapon);
    ASSERT_NE(real, nullptr);
    EXPECT_NE(real, heroSprite);
    EXPECT_EQ(real->getSpriteName(), cache->GetSpriteName(otherWeapon, ResName_Data));
    EXPECT_TRUE(real->IsTextureLoaded());
    EXPECT_FALSE(player.isGray());
    EXPECT_EQ(heroSprite->getReferenceCount(), 1u);
    EXPECT_EQ(real->getReferenceCount(), 1u);

    // Swapping in a replacement by hand; the same sprite twice or a null one does nothing.
    anim->ChangeToReplaceASprite(&player, real, real, ACTORTYPE_WEAPON, GrayPart_Weapon);
    anim->ChangeToReplaceASprite(&player, real, nullptr, ACTORTYPE_WEAPON, GrayPart_Weapon);
    EXPECT_FALSE(player.isGray());
    anim->ChangeToReplaceASprite(&player, real, heroSprite, ACTORTYPE_WEAPON, GrayPart_Weapon);
    EXPECT_EQ(anim->GetSprite(AnimPart_Weapon), heroSprite);
    EXPECT_TRUE(player.isPartGray(GrayPart_Weapon));
    EXPECT_TRUE(cache->IsDelayLoadWaiting(real));
    real->ForceLoadTexture();
    settle();
    EXPECT_EQ(anim->GetSprite(AnimPart_Weapon), real);
    EXPECT_FALSE(player.isGray());
    AspriteManager::setHooks(AspriteManagerHooks());
    heroSprite->release();
}

// A companion's memory-short stand-in comes counted from the cache: whichever way it is
// swapped in, the slot holds the one reference and nothing is left over.
TEST_F(AnimationTest, ACompanionsStandInIsHeldOnce) {
    struct Host : IAnimaEventHandler {
        void ProcessAnimaEvent(AnimaEvent*) override {}
        void SetAnimPartGray(GrayPart part, bool on) override { gray = on ? part : GrayPart_None; }
        int gray = GrayPart_None;
    };
    AspriteManager* cache = spriteCache();
    SpriteInfo standIn;
    standIn.type = ACTORTYPE_PET;
    standIn.id = 0;
    standIn.part = 1;
    SpriteInfo own = standIn;
    own.id = 7;
    for (SpriteInfo* i : {&standIn, &own}) {
        const std::string rel = cache->GetSpritePath(i->type) + cache->GetSpriteName(*i, ResName_Data);
        res.sprite(rel, partSprite({{{0, 1}}}));
        res.tex(rel, 32, 16, picture(32, 16, [](int, int) { return kGreen; }));
    }
    for (bool byLoad : {true, false}) {
        SCOPED_TRACE(byLoad);
        Host host;
        ASprite* stand = nullptr;
        {
            Animation anim;
            anim.SetHostEventHandler(&host);
            if (byLoad) {
                eng::reportFreeMemory(0.0);  // the companion's own texture is held back
                anim.LoadASprite(own.id, ACTORTYPE_PET, 0, own.part, false, nullptr, -1);
                eng::reportFreeMemory(4096.0);
            } else {
                anim.LoadASprite(own.id, ACTORTYPE_PET, 0, own.part, false, nullptr, -1);
                settle();
                SpriteInfo asked = own;
                ASprite* replacement = cache->FindReplaceSpriteWhenMemoryLack(asked);
                ASSERT_NE(replacement, nullptr);
                anim.ChangeToReplaceASprite(&host, anim.GetSprite(AnimPart_Body), replacement, ACTORTYPE_PET,
                                            GrayPart_Body);
            }
            settle();
            stand = anim.GetSprite(AnimPart_Body);
            ASSERT_NE(stand, nullptr);
            EXPECT_EQ(stand->getSpriteName(), cache->GetSpriteName(standIn, ResName_Data));
            EXPECT_EQ(host.gray, GrayPart_Body);
            EXPECT_EQ(stand->getReferenceCount(), 1u);
        }
        // Gone with the animation: the cache no longer lists it.
        EXPECT_EQ(cache->GetSprite(cache->GetSpriteName(standIn, ResName_Data)), nullptr);
        settle();
    }
}

TEST_F(AnimationTest, AMemoryWarningSwapsOtherPlayersWeaponsForTheHerosLook) {
    AspriteManager* cache = spriteCache();
    SpriteInfo heroWeapon;
    heroWeapon.type = ACTORTYPE_WEAPON;
    heroWeapon.id = 2;
    heroWeapon.female = 1;
    heroWeapon.part = 5;
    // The other player: camp 1, male, a weapon without an item row (part 1).
    SpriteInfo otherWeapon = heroWeapon;
    otherWeapon.id = 1;
    otherWeapon.female = 0;
    otherWeapon.part = 1;
    for (SpriteInfo* i : {&heroWeapon, &otherWeapon}) {
        const std::string rel = cache->GetSpritePath(i->type) + cache->GetSpriteName(*i, ResName_Data);
        res.sprite(rel, partSprite({{{0, 1}}}));
        res.tex(rel, 32, 16, picture(32, 16, [](int, int) { return kBlue; }));
    }
    ASprite* heroSprite = cache->LoadSprite(heroWeapon, true, true, false);
    ASSERT_NE(heroSprite, nullptr);
    ActorManager registry;
    registry.makeCurrent();
    CHero* hero = heroWithWeaponLook5();
    registry.AddActor(hero);  // not yet the registry's hero
    standInsFromTheHero();

    CPlayer* other = otherPlayer(5, 1);
    other->addAnimationSprite(otherWeapon.id, ACTORTYPE_WEAPON, otherWeapon.female, otherWeapon.part, true,
                              -1);
    settle();
    registry.AddActor(other);
    other->release();
    ASprite* real = other->GetAnimation()->GetSprite(AnimPart_Weapon);
    ASSERT_NE(real, nullptr);
    ASSERT_NE(real, heroSprite);

    registry.doReleaseMemory();  // no hero: nothing
    EXPECT_EQ(other->GetAnimation()->GetSprite(AnimPart_Weapon), real);
    registry.SetHero(hero);
    registry.doReleaseMemory();
    EXPECT_EQ(other->GetAnimation()->GetSprite(AnimPart_Weapon), heroSprite);
    EXPECT_TRUE(other->isPartGray(GrayPart_Weapon));
    EXPECT_TRUE(cache->IsDelayLoadWaiting(real));
    registry.doReleaseMemory();  // a gray part is not swapped again
    EXPECT_TRUE(cache->IsDelayLoadWaiting(real));
    registry.SetHero(nullptr);
    registry.onGameStateLeave();
    settle();
    AspriteManager::setHooks(AspriteManagerHooks());
    heroSprite->release();
}

// The mount descriptor names the rider's class, like the body's: a rider whose mount model
// shares a number with the cache's special classes (11 and 12) still gets the stand-in.
TEST_F(AnimationTest, AMemoryWarningSwapsAnyRidersMountForTheHerosMount) {
    ASSERT_TRUE(tablewriter::writeGroup(
        res.dir.path(),
        tablewriter::Group{
            "mount", {tablewriter::Table{"mount", {"mount_level", "MountModelID"}, {{2, 7}, {3, 12}}}}}));
    ASSERT_TRUE(MountCfg::instance()->init("mount"));
    AspriteManager* cache = spriteCache();
    for (int model : {7, 12}) {
        SpriteInfo info;
        info.type = ACTORTYPE_MOUNT;
        info.id = model;
        const std::string rel = cache->GetSpritePath(info.type) + cache->GetSpriteName(info, ResName_Data);
        res.sprite(rel, partSprite({{{0, 1}}}));
        res.tex(rel, 32, 16, picture(32, 16, [](int, int) { return kBlue; }));
    }
    ActorManager registry;
    registry.makeCurrent();
    CHero* hero = heroWithWeaponLook5();
    hero->ChangeMount(2, 0);
    registry.AddActor(hero);
    standInsFromTheHero();

    CPlayer* rider = otherPlayer(5, 1);
    rider->ChangeMount(3, 0);
    settle();
    registry.AddActor(rider);
    rider->release();
    ASprite* heroMount = hero->GetAnimation()->GetSprite(AnimPart_Mount);
    ASprite* real = rider->GetAnimation()->GetSprite(AnimPart_Mount);
    ASSERT_NE(heroMount, nullptr);
    ASSERT_NE(real, nullptr);
    ASSERT_NE(real, heroMount);

    registry.SetHero(hero);
    // The hero's equipped mount, as the server reports it, names the stand-in's model.
    pk::GS2U_MountInfoUpdate equipped;
    equipped.mount.equipped = 1;
    equipped.mount.modelLevel = 2;
    CHeroMount::instance()->OnMountInfoUpdate(equipped);
    registry.doReleaseMemory();
    CHeroMount::instance()->unInit();
    EXPECT_EQ(rider->GetAnimation()->GetSprite(AnimPart_Mount), heroMount);
    EXPECT_TRUE(rider->isPartGray(GrayPart_Mount));
    EXPECT_TRUE(cache->IsDelayLoadWaiting(real));
    registry.SetHero(nullptr);
    registry.onGameStateLeave();
    settle();
    AspriteManager::setHooks(AspriteManagerHooks());
    MountCfg::instance()->init("no_mount_table");  // the later tests see no mounts
}

TEST_F(AnimationTest, AMemoryWarningGivesBackTheSkillAndWeaponEffectTextures) {
    AspriteManager* cache = spriteCache();
    struct Case {
        ACTORTYPE type;
        int id;
        bool released;
    };
    // Skill effects 1 to 4 and 5 to 10 and weapon effects 0 to 3 give their textures back; the
    // others keep them.
    const Case cases[] = {{ACTORTYPE_SKILL_SFX, 1, true},   {ACTORTYPE_SKILL_SFX, 4, true},
                          {ACTORTYPE_SKILL_SFX, 7, true},   {ACTORTYPE_SKILL_SFX, 10, true},
                          {ACTORTYPE_SKILL_SFX, 11, false}, {ACTORTYPE_WEAPON_SFX, 0, true},
                          {ACTORTYPE_WEAPON_SFX, 3, true},  {ACTORTYPE_WEAPON_SFX, 4, false}};
    std::vector<ASprite*> sprites;
    for (const Case& c : cases) {
        SpriteInfo info;
        info.type = c.type;
        info.id = c.id;
        const std::string rel = cache->GetSpritePath(info.type) + cache->GetSpriteName(info, ResName_Data);
        res.sprite(rel, partSprite({{{0, 1}}}));
        res.tex(rel, 8, 8, picture(8, 8, [](int, int) { return kBlue; }));
        ASprite* s = cache->LoadSprite(info, true, true, false);
        ASSERT_NE(s, nullptr) << rel;
        sprites.push_back(s);
    }
    settle();
    for (ASprite* s : sprites) ASSERT_TRUE(s->IsTextureLoaded());

    ActorManager registry;
    registry.makeCurrent();
    registry.doReleaseMemory();  // no hero: nothing
    for (ASprite* s : sprites) EXPECT_TRUE(s->IsTextureLoaded());
    CHero* hero = testsupport::makeTestHero(30, 2);
    registry.AddActor(hero);
    registry.SetHero(hero);
    registry.doReleaseMemory();
    for (size_t i = 0; i < sprites.size(); ++i)
        EXPECT_EQ(sprites[i]->IsTextureLoaded(), !cases[i].released)
            << "kind " << cases[i].type << " id " << cases[i].id;
    registry.SetHero(nullptr);
    registry.onGameStateLeave();
    settle();
    for (ASprite* s : sprites) s->release();
}

TEST_F(AnimationTest, ABodyLoadedLaterCallsItsActorsBack) {
    res.sprite("late", partSprite({{{0, 1}}, {{0, 1}, {1, 1}}}));
    res.tex("late", 32, 16, picture(32, 16, [](int, int) { return kRed; }));
    RecordingActor a, b, gone;
    a.setActorID(30);
    b.setActorID(10);
    gone.setActorID(20);
    g_registry = {{30, &a}, {10, &b}};  // 20 left the registry
    auto* body = new ASprite();
    ASSERT_TRUE(body->Load("late", "late", ACTORTYPE_NPC, true, false));  // parsed in the background
    ASSERT_FALSE(body->IsDataLoaded());
    body->retain();
    b.handAnimationLook();
    b.GetAnimation()->AddASprite(body, ACTORTYPE_NPC);
    b.ChangeAnimation(1, 8, true, 0);  // stored while the body is not there yet
    EXPECT_EQ(b.GetAnimation()->getAnim(), 1);
    EXPECT_FLOAT_EQ(b.GetAnimationTime(1), 0.6f);
    DelayASpriteLoadManager* delay = Singleton<DelayASpriteLoadManager, Tag_Singleton_Auto>::instance();
    delay->AddDelayASpriteAndCallBack(body, 30);
    delay->AddDelayASpriteAndCallBack(body, 20);
    delay->AddDelayASpriteAndCallBack(body, 30);  // once is enough
    EXPECT_TRUE(delay->IsWaiting(body));
    settle();
    ASSERT_TRUE(body->IsDataLoaded());
    EXPECT_EQ(RecordingActor::order, (std::vector<long long>{10, 30}));
    EXPECT_EQ(gone.callbacks, 0);
    EXPECT_FALSE(delay->IsWaiting(body));
    // The restarted action plays on the loaded body.
    EXPECT_EQ(b.GetAnimation()->getAnim(), 1);
    EXPECT_TRUE(b.GetAnimation()->isLoop());
    EXPECT_NEAR(b.GetAnimationTime(1), 0.2f, 1e-5);
    // Nobody waits any more: a second completion or a removed entry does nothing.
    delay->DelayASpriteLoadedCallBack(body);
    delay->AddDelayASpriteAndCallBack(body, 10);
    delay->RemoveDelayASprite(body);
    delay->DelayASpriteLoadedCallBack(body);
    EXPECT_EQ(b.callbacks, 1);
    body->release();
}

TEST_F(LayeredDraw, TheWingHangsAtItsAnchorsInFrontOfOrBehindTheBody) {
    // The wing sheet: anim 21 shows an 8 x 8 blue square (the other anims too).
    testsupport::BSpriteDesc wing;
    wing.modules = {{0, 0, 0, 8, 8}};
    BFrame wf;
    wf.fmodules = {{0, 0, 0, 0}};
    wing.frames = {wf};
    for (int i = 0; i < 23; ++i) {
        BAnim a;
        a.aframes = {{0, 1, 0, 0, 0}};
        wing.anims.push_back(a);
    }
    res.sprite("wing", wing);
    res.tex("wing", 8, 8, picture(8, 8, [](int, int) { return kBlue; }));
    auto* wingSprite = new ASprite();
    ASSERT_TRUE(wingSprite->Load("wing", "wing", ACTORTYPE_WING, true, true));

    // Body frames with wing anchor 2 at (4, 4) and anchor 3 at (0, y3).
    auto bodyWith = [&](int y3) {
        BFrame f;
        f.fmodules = {{4, 0, 0, 0}, {2, 4, 4, 0}, {3, 0, y3, 0}};
        return load("body" + std::to_string(y3 + 10), partSprite({{{2, 1}}}, {f}), kRed, kGreen,
                    ACTORTYPE_PLAYER);
    };
    struct Case {
        int y3, group;
        Px inside, outside;  // at (24, 40) over the body, at (14, 40) left of it
    } cases[] = {
        {-5, 0, kBlue, {0, 0, 0, 255}},  // in its layer, over the body; not mirrored
        {-5, 2, kRed, {0, 0, 0, 255}},   // in its layer, behind the body
        {5, 2, kRed, kBlue},             // on top of everything, mirrored to the left
        {0, 0, kRed, {0, 0, 0, 255}},    // no wing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y3);
        SCOPED_TRACE(c.group);
        Animation anim;
        anim.AddASprite(bodyWith(c.y3), ACTORTYPE_PLAYER);
        wingSprite->retain();
        anim.AddASprite(wingSprite, ACTORTYPE_WING);
        ASSERT_NE(anim.GetWingPlayer(), nullptr);
        anim.SetCampAndSex(0, 0);
        anim.setAnim(0, 0, 1, c.group);
        anim.update(0.01f);  // finds the anchors
        ASSERT_TRUE(anim.GetWingAnchor(0).valid);
        gl.clear(0.f, 0.f, 0.f, 1.f);
        anim.draw(16, 48, false);
        gl.read();
        const RGBA in = gl.pixel(24, kSize - 1 - 40), out = gl.pixel(14, kSize - 1 - 40);
        EXPECT_TRUE(near(in, c.inside)) << testsupport::toString(in);
        EXPECT_TRUE(near(out, c.outside, 0)) << testsupport::toString(out);
    }
    wingSprite->release();
}

TEST_F(LayeredDraw, ARidingCompanionHidesWhenThePlayerSaysSo) {
    // A player of the player class, whose look names its fighting companion.
    auto* player = new CPlayer();
    player->setActorType(ACTORTYPE_PLAYER);
    player->init();
    RecordingActor pet;
    pet.setIsSheild(true);
    // The companion, shielded, is actor 9 of the run's registry.
    ActorManager registry;
    registry.makeCurrent();
    pet.setActorID(9);
    registry.AddActor(&pet);
    Animation* anim = player->GetAnimation();
    player->handAnimationLook();
    // Anim 9 (a skill anim facing down) plays companion anim 0, drawn 8 px right of the body.
    std::vector<std::vector<testsupport::BAFrame>> bodyAnims(10, {{0, 1}});
    anim->AddASprite(load("body", partSprite(bodyAnims), kRed, kGreen, ACTORTYPE_PLAYER), ACTORTYPE_PLAYER);
    BFrame shifted;
    shifted.fmodules = {{4, 8, 0, 0}};
    anim->AddASprite(load("pet", partSprite({{{2, 1}}}, {shifted}), kBlue, kBlue, ACTORTYPE_PET),
                     ACTORTYPE_PET);
    ASSERT_NE(anim->GetSprite(AnimPart_Pet), nullptr);  // a player's companion rides along
    anim->setAnim(9, 0, 1, 0);
    struct Case {
        uint8_t model;
        long long petId;
        bool shown;
    } cases[] = {{0, 0, true}, {0x80, 0, false}, {0x7F, 0, true}, {0, 9, false}, {0, 8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.model));
        SCOPED_TRACE(c.petId);
        player->setFightPetModelId(static_cast<signed char>(c.model));
        player->setPetID(c.petId);
        player->handAnimationLook();  // as the actor does before it draws
        gl.clear(0.f, 0.f, 0.f, 1.f);
        anim->draw(16, 48, false);
        gl.read();
        const RGBA beside = gl.pixel(36, kSize - 1 - 40);
        EXPECT_TRUE(near(beside, c.shown ? kBlue : Px{0, 0, 0, 255}, c.shown ? 8 : 0))
            << testsupport::toString(beside);
    }
    // Another actor's companion sprite is its body.
    Animation plain;
    auto* s = load("pet2", partSprite({{{0, 1}}}), kBlue, kBlue, ACTORTYPE_PET);
    plain.AddASprite(s, ACTORTYPE_PET);
    EXPECT_EQ(plain.GetSprite(AnimPart_Body), s);
    EXPECT_FALSE(plain.IsLayered());
    registry.onGameStateLeave();
    player->release();
}
