// The simple effects: text effects that pop, rise and fade, particle systems that end by
// their own life, the animated and flag effects, and their list deleting them.

#include <gtest/gtest.h>

#include <cmath>

#include "EffectFixtures.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/LabelBMFont.h"
#include "engine/ParticleSystem.h"
#include "engine/TextureCache.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/EffectWorld.h"
#include "graphics/FlagSFX.h"
#include "graphics/ParticleSFX.h"
#include "graphics/TextSFX.h"
#include "support/FontWriter.h"
#include "support/GLTestContext.h"
#include "support/PlistWriter.h"
#include "support/TempDir.h"

using testsupport::GLTestContext;

namespace {

// Drives the effect objects one fixed time step at a time and compares their state, and in two
// tests their pixels, with numbers worked out from that step. The base fixture supplies a GL
// context, a view, a temporary resource root and an effect list; the flag fixture adds a lookup of
// fake actors. A test writes its resource files, loads an effect from them, then updates it
// directly on the stack or hands a heap object to a list. The list deletes an effect that has
// ended, so pointers to it are dead after the update that removes it.
constexpr int kW = 64, kH = 64;
constexpr float kFrame = 0.025f;  // the game's fixed 40 updates a second

class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        eng::GLView* view = eng::GLView::sharedOpenGLView();
        // Frame and design size are equal, so one design unit is one pixel and the drawing tests
        // can use positions as pixel coordinates.
        view->setFrameSize(kW, kH);
        view->setDesignResolutionSize(kW, kH, eng::ResolutionPolicy::SHOW_ALL);
        view->setOpenGLReady(true);
        eng::Director::getInstance()->setOpenGLView(view);
        files = eng::FileUtils::getInstance();
        // Saved because the file utilities are a process-wide singleton; TearDown puts the root
        // back for whatever test runs next.
        savedRoot = files->getResourceRoot();
        files->setResourceRoot(dir.path());
        ASSERT_TRUE(testsupport::writeFont(dir.file("Font/num.fnt"),
                                           testsupport::gridFont("0123456789", 8, 12, 10, 20)));
    }
    void TearDown() override {
        // The list goes first, while the view and resource root are still the test's own.
        // ParticleLifeFromTheDescription, for one, leaves its endless fountain in it.
        module.UnInitialize();
        // Fixtures reuse the name Font/num.fnt in different temporary directories, so a cached
        // font description must not outlive its directory.
        eng::FNTConfigRemoveCache();
        files->setResourceRoot(savedRoot);
        eng::GLView::sharedOpenGLView()->setOpenGLReady(false);
    }
    // Takes the bare name; the folder and extension are added here. It returns void because
    // ASSERT_TRUE needs that, and a failed write leaves this helper but not the calling test.
    void plist(const std::string& name, const std::map<std::string, double>& numbers) {
        ASSERT_TRUE(testsupport::writeFile(dir.file("Particle/" + name + ".plist"),
                                           testsupport::encodeParticlePlist(numbers)));
    }
    // Updates until the list is empty; the number of updates it took, or -1.
    int updatesUntilGone(int limit) {
        // The list is updated before it is looked at, so the count starts at 1 and a list that is
        // already empty also gives 1.
        for (int n = 1; n <= limit; ++n) {
            module.Update(kFrame);
            if (module.GetSFXContainer().empty()) return n;
        }
        return -1;
    }

    // Declared first, so it is built before the other members and destroyed after them: the
    // module's destructor still runs with the GL context in existence.
    GLTestContext gl{kW, kH};
    testsupport::TempDir dir;
    eng::FileUtils* files = nullptr;
    std::string savedRoot;
    SFXModule module;
};

TEST_F(Effects, LabelGrowsSnapsBackFadesRisesAndEndsItself) {
    // On the heap because the list takes it over and deletes it when it ends.
    auto* label = new LabelSFX();
    eng::Point at(10.f, 20.f);
    label->Initialize(at, "1234", "Font/num.fnt", false, false);
    ASSERT_EQ(label->GetPhase(), 2);
    EXPECT_EQ(label->GetLabel()->getGlyphCount(), 4);
    // Initialize lifts the label 100 above the given point: 20 becomes 120.
    EXPECT_FLOAT_EQ(label->GetOriginPosition().y, 120.f);
    module.AddSFX(label);

    float lastY = label->GetLabel()->getPosition().y;
    float top = 0.f;
    int growing = 0, fading = 0, n = 0;
    // The limit of 100 keeps a label that fails to end from hanging the test.
    while (!module.GetSFXContainer().empty() && n < 100) {
        // Read before the update, since the update may move on to the next phase; the step is
        // counted for the phase it began in.
        const int phase = label->GetPhase();
        module.Update(kFrame);
        ++n;
        // The update that empties the list has deleted the label, so the loop must leave before
        // touching it. That last fading step is therefore counted in n but not in fading.
        if (module.GetSFXContainer().empty()) break;
        if (phase == 2) ++growing;
        if (phase == 4) ++fading;
        top = std::max(top, label->GetLabelScale());
        const float y = label->GetLabel()->getPosition().y;
        // The rise is 150 units a second in every phase, so 3.75 per update of 0.025 s.
        EXPECT_NEAR(y - lastY, 150.f * kFrame, 1e-3f) << "update " << n;
        lastY = y;
        EXPECT_FLOAT_EQ(label->GetLabel()->getScaleX(), label->GetLabelScale());
    }
    EXPECT_TRUE(module.GetSFXContainer().empty());
    // Either 4 or 5 growing updates are accepted; the checks below are built on the number
    // actually counted.
    EXPECT_GE(growing, 4);
    EXPECT_LE(growing, 5);
    // The scale starts at 0.7 and gains 0.2 per growing update: 4 updates peak at 1.5, 5 at 1.7.
    EXPECT_NEAR(top, 0.7f + 0.2f * static_cast<float>(growing), 1e-4f);
    // 25 updates take the opacity from 255 to 5, the 26th to 0 and the end.
    EXPECT_EQ(fading, 25);
    // The single update between growing and fading is the snap back. With 4 growing updates the
    // whole life is 4 + 1 + 26 = 31.
    EXPECT_EQ(n, growing + 1 + 26);
}

TEST_F(Effects, BigLabelStartsAtOneAndAHalf) {
    LabelSFX label;
    eng::Point at;
    label.Initialize(at, "7", "Font/num.fnt", true, true);
    EXPECT_FLOAT_EQ(label.GetLabel()->getScaleX(), 1.5f);
    // Ten updates are enough to get past the growth and the snap back, yet too few to finish the
    // fade.
    for (int i = 0; i < 10; ++i) label.Update(kFrame);
    EXPECT_FLOAT_EQ(label.GetLabelScale(), 1.5f);  // snapped back to its own size
}

TEST_F(Effects, LabelWithoutItsFontNeverStartsAndZeroTimeChangesNothing) {
    LabelSFX label;
    eng::Point at;
    // The failed load leaves the phase at 0, from which updates do not advance it. Such a label
    // does not expire by itself, so a list would keep it.
    label.Initialize(at, "1", "Font/missing.fnt", false, false);
    EXPECT_EQ(label.GetPhase(), 0);
    for (int i = 0; i < 100; ++i) label.Update(kFrame);
    EXPECT_FALSE(label.isExpired());
    // Still the zero point it was given: neither the lift of 100 nor the rise took place.
    EXPECT_EQ(label.GetOriginPosition(), eng::Point());  // no velocity either

    LabelSFX ok;
    ok.Initialize(at, "1", "Font/num.fnt", false, false);
    const eng::Point before = ok.GetOriginPosition();
    // A step of no time must not count as a growing update, or the scale would already be 0.9.
    ok.Update(0.f);
    EXPECT_EQ(ok.GetPhase(), 2);
    EXPECT_FLOAT_EQ(ok.GetLabelScale(), 0.7f);
    EXPECT_EQ(ok.GetOriginPosition(), before);
}

TEST_F(Effects, ComboPopsInAndSettles) {
    ComboSFX combo;
    eng::Point at(5.f, 5.f);
    combo.Initialize(at, "42", "Font/num.fnt", true);
    EXPECT_FLOAT_EQ(combo.GetLabel()->getScaleX(), 0.01f);
    EXPECT_EQ(combo.GetLabel()->getPosition(), eng::Point(5.f, 105.f));
    // Three updates add 0.5 each to the starting 0.01, the fourth holds the peak of 1.51, and from
    // the fifth on the scale is exactly 1.
    const float expected[] = {0.51f, 1.01f, 1.51f, 1.51f, 1.f, 1.f, 1.f};
    for (float e : expected) {
        combo.Update(kFrame);
        EXPECT_NEAR(combo.GetLabel()->getScaleX(), e, 1e-4f);
    }
    combo.setString("7");
    // A null string is ignored, so the label keeps "7".
    combo.setString(nullptr);
    EXPECT_EQ(combo.GetLabel()->getString(), "7");

    // Drawn: the one glyph's white box about the centre.
    combo.SetPosition(32.f, 32.f);
    gl.clear(0.f, 0.f, 0.f, 1.f);
    // Static, because the hook below is a lambda without captures and could not reach an ordinary
    // local.
    static int flushes = 0;
    flushes = 0;  // the test may run again in this process
    const eng::EngineHooks saved = eng::hooks();
    eng::EngineHooks counting = saved;
    counting.preDraw = [] { ++flushes; };
    eng::setHooks(counting);
    combo.draw();
    // Restored before the checks, so the counting hook does not stay installed for later tests.
    eng::setHooks(saved);
    EXPECT_EQ(flushes, 1);  // the UI batch goes out before the label
    gl.read();
    // Scene y runs upward while the rows read back run downward, hence kH - 1 - y. The point (30,
    // 28) lies inside the glyph; the next two lie above it and to its left.
    EXPECT_EQ(gl.pixel(30, kH - 1 - 28), (testsupport::RGBA{255, 255, 255, 255}));
    EXPECT_EQ(gl.pixel(30, kH - 1 - 50), (testsupport::RGBA{0, 0, 0, 255}));
    EXPECT_EQ(gl.pixel(20, kH - 1 - 28), (testsupport::RGBA{0, 0, 0, 255}));

    ComboSFX still;
    still.Initialize(at, "1", "Font/num.fnt", false);
    still.Update(kFrame);
    // Without the pop the combo stands at full size after its first update, where a popping one
    // would be at 0.51.
    EXPECT_FLOAT_EQ(still.GetLabel()->getScaleX(), 1.f);
}

TEST_F(Effects, ParticleLifeFromTheDescription) {
    plist("burst", {{"duration", 0.5},
                    {"particleLifespan", 1.0},
                    {"particleLifespanVariance", 0.25},
                    {"maxParticles", 20},
                    {"speed", 40},
                    {"startParticleSize", 4}});
    plist("fountain",
          {{"duration", -1}, {"particleLifespan", 0.5}, {"maxParticles", 10}, {"startParticleSize", 4}});

    auto* burst = new ParticleSFX();
    EXPECT_TRUE(burst->load("Particle/burst.plist"));
    ASSERT_NE(burst->GetParticleSystem(), nullptr);
    EXPECT_EQ(burst->GetLifeStyle(), LifeStyle_Timed);
    // Duration plus the longest particle life: 0.5 + 1.0 + 0.25 = 1.75 s, so the last particle can
    // die before the effect ends.
    EXPECT_FLOAT_EQ(burst->GetLifeTime(), 1.75f);
    auto* fountain = new ParticleSFX();
    fountain->load("Particle/fountain.plist");
    // A duration of -1 means endless emission, so there is no life time to run out.
    EXPECT_EQ(fountain->GetLifeStyle(), LifeStyle_Forever);
    module.AddSFX(burst);
    module.AddSFX(fountain);

    for (int i = 0; i < 10; ++i) module.Update(kFrame);
    EXPECT_GT(burst->GetParticleSystem()->getParticleCount(), 0);
    // Brings the total to 69 updates, the last whole step before 1.75 s.
    for (int i = 10; i < 69; ++i) module.Update(kFrame);
    ASSERT_EQ(module.GetSFXContainer().size(), 2u);  // 1.725 s
    module.Update(kFrame);
    // The 70th update lands on 1.75 s itself, where float rounding could fall either way; the
    // 71st, at 1.775 s, is clearly past it. The burst pointer is dead from here on.
    module.Update(kFrame);
    ASSERT_EQ(module.GetSFXContainer().size(), 1u);
    EXPECT_EQ(module.GetSFXContainer()[0], fountain);
    // Five more seconds, ten particle lives, show that the fountain keeps emitting and stays
    // within its maximum of 10.
    for (int i = 0; i < 200; ++i) module.Update(kFrame);
    EXPECT_EQ(module.GetSFXContainer().size(), 1u);
    EXPECT_GT(fountain->GetParticleSystem()->getParticleCount(), 0);
    EXPECT_LE(fountain->GetParticleSystem()->getParticleCount(), 10);
}

TEST_F(Effects, ParticleFileThatCannotBeReadEndsAtOnce) {
    auto* missing = new ParticleSFX();
    // load returns true even though the file is missing, so failure has to be read from the null
    // particle system.
    EXPECT_TRUE(missing->load("Particle/none.plist"));
    EXPECT_EQ(missing->GetParticleSystem(), nullptr);
    module.AddSFX(missing);
    EXPECT_EQ(updatesUntilGone(2), 1);

    // Well-formed XML whose root value is an array, so this fails on content rather than on a
    // missing file.
    ASSERT_TRUE(testsupport::writeFile(dir.file("Particle/bad.plist"), "<plist><array/></plist>"));
    ParticleSFX bad;
    bad.load("Particle/bad.plist");
    EXPECT_EQ(bad.GetParticleSystem(), nullptr);
    // No result to compare: updating and drawing without a particle system must simply do nothing.
    bad.Update(kFrame);
    bad.draw();

    // A description whose texture is missing is as unreadable as a broken one.
    ASSERT_TRUE(testsupport::writeFile(
        dir.file("Particle/notex.plist"),
        testsupport::encodeParticlePlist({{"maxParticles", 5}, {"particleLifespan", 1}, {"duration", -1}},
                                         {{"textureFileName", "gone.png"}})));
    auto* notex = new ParticleSFX();
    EXPECT_TRUE(notex->load("Particle/notex.plist"));
    EXPECT_EQ(notex->GetParticleSystem(), nullptr);
    // The file asks for duration -1, which would be endless had it loaded. A failed load has to
    // stay timed, or the empty effect would sit in the list for good.
    EXPECT_EQ(notex->GetLifeStyle(), LifeStyle_Timed);
    module.AddSFX(notex);
    EXPECT_EQ(updatesUntilGone(2), 1);
}

TEST_F(Effects, ParticlesAreDrawnWhereTheSystemStands) {
    // Set up to give one steady dot: 100 particles a second yield 2.5 in the first update, capped
    // at 1, and equal start and finish values keep its size and colour constant.
    plist("dot", {{"duration", -1},
                  {"particleLifespan", 10},
                  {"maxParticles", 1},
                  {"emissionRate", 100},
                  {"startParticleSize", 6},
                  {"finishParticleSize", 6},
                  {"startColorRed", 1},
                  {"startColorGreen", 0},
                  {"startColorBlue", 0},
                  {"startColorAlpha", 1},
                  {"finishColorRed", 1},
                  {"finishColorGreen", 0},
                  {"finishColorBlue", 0},
                  {"finishColorAlpha", 1}});
    ParticleSFX dot;
    dot.load("Particle/dot.plist");
    ASSERT_NE(dot.GetParticleSystem(), nullptr);
    dot.SetParticleSystemPosition(40, 20);
    dot.Update(kFrame);
    ASSERT_EQ(dot.GetParticleSystem()->getParticleCount(), 1);
    gl.clear(0.f, 0.f, 0.f, 1.f);
    dot.draw();
    gl.read();
    EXPECT_EQ(gl.pixel(40, kH - 1 - 20), (testsupport::RGBA{255, 0, 0, 255}));
    EXPECT_EQ(gl.pixel(10, kH - 1 - 20), (testsupport::RGBA{0, 0, 0, 255}));
}

TEST_F(Effects, AnimEffectForwardsPositionScaleTimeAndDrawsOnlyWhenVisible) {
    fxtest::writeKindSprite(dir, ACTORTYPE_OTHER_SFX, 0, 0, 1, fxtest::stillSprite(2));
    SFXModule list;
    auto* sfx = new AnimSFX();
    Animation* anim = sfx->GetAnimation();
    ASSERT_NE(anim, nullptr);
    anim->LoadASprite(0, ACTORTYPE_OTHER_SFX, 0, 1, false, nullptr, -1);
    // The body sprite is checked only after settling, because loading may not be complete when
    // LoadASprite returns.
    spritetest::settle();
    ASSERT_EQ(fxtest::bodyName(anim), fxtest::spriteName(ACTORTYPE_OTHER_SFX, 0));
    anim->setAnim(1, 0, -1, 0);
    auto* drawn = new fxtest::VisitCounter();
    anim->addChild(drawn);
    // The parent holds its own reference, so the test gives up the one from new and can still read
    // the counter while the animation lives.
    drawn->release();
    sfx->SetPosition(12.f, 34.f);
    sfx->setScale(2.f);
    // Comes after setScale so that the two axes end up different: x stays 2 and y becomes 3.
    sfx->setScaleY(3.f);
    EXPECT_EQ(anim->getPosition(), eng::Point(12.f, 34.f));
    EXPECT_EQ(sfx->GetSFXPosition(), eng::Point(12.f, 34.f));
    EXPECT_FLOAT_EQ(anim->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(anim->getScaleY(), 3.f);
    sfx->SetLifeStyle(LifeStyle_Timed);
    // Two updates reach 0.05 s and keep the effect; the third reaches 0.075 s and ends it.
    sfx->SetLifeTime(0.06f);
    list.AddSFX(sfx);
    list.Update(kFrame);
    EXPECT_EQ(anim->getAnim(), 1);
    EXPECT_FLOAT_EQ(anim->getElapsed(), kFrame);
    sfx->draw();
    sfx->setVisible(false);
    sfx->draw();
    EXPECT_EQ(drawn->visits, 1);
    list.Update(kFrame);
    ASSERT_EQ(list.GetSFXContainer().size(), 1u);
    // Hiding stops the drawing, not the clock: the animation and the life time run on.
    EXPECT_FLOAT_EQ(anim->getElapsed(), 2 * kFrame);
    list.Update(kFrame);
    EXPECT_TRUE(list.GetSFXContainer().empty());
}

TEST_F(Effects, AnimEffectWhoseSpriteIsMissingPlaysNothingAndBreaksNothing) {
    AnimSFX sfx;
    Animation* anim = sfx.GetAnimation();
    anim->LoadASprite(3, ACTORTYPE_OTHER_SFX2, 0, 1, false, nullptr, -1);
    spritetest::settle();
    EXPECT_EQ(anim->GetSprite(AnimPart_Body), nullptr);
    anim->setAnim(2, 0, -1, 0);
    // With no body sprite there is no anim 2 to select, so the request is dropped and the anim
    // stays 0.
    EXPECT_EQ(anim->getAnim(), 0);
    sfx.SetPosition(1.f, 2.f);
    sfx.setScale(2.f);
    sfx.Update(kFrame);
    sfx.draw();
    EXPECT_FLOAT_EQ(anim->getElapsed(), 0.f);
}

class FlagEffect : public Effects {
protected:
    // A reference to a static pointer, so the captureless lookup hook can find the current
    // fixture's actor and a test can make the actor vanish by setting it to null.
    static fxtest::FakeTarget*& actorSeven() {
        static fxtest::FakeTarget* a = nullptr;
        return a;
    }
    void SetUp() override {
        Effects::SetUp();
        // Taken before the lookup is replaced, so TearDown can put the previous hooks back.
        saved = effect::hooks();
        seven.facing = 2;
        seven.anchor = eng::Point(6.f, 9.f);
        actorSeven() = &seven;
        EffectHooks w = effect::hooks();
        w.findActor = [](long long id) -> EffectTarget* {
            if (id == 7) return actorSeven();
            // Static because its address is returned and must stay valid after the call.
            static fxtest::FakeTarget monster;
            monster.kind = ACTORTYPE_MONSTER;
            return id == 8 ? &monster : nullptr;
        };
        effect::setHooks(w);
        // Four anims of one long aframe: a restart shows as the elapsed time going back to 0.
        fxtest::writeKindSprite(dir, ACTORTYPE_FLAG_RED, 0, 0, 1, fxtest::stillSprite(4));
    }
    void TearDown() override {
        effect::setHooks(saved);
        // The actor is a member of this fixture, so the static pointer must not outlive it.
        actorSeven() = nullptr;
        Effects::TearDown();
    }
    EffectHooks saved;
    fxtest::FakeTarget seven;
};

TEST_F(FlagEffect, FollowsThePlayersFacing) {
    SFXModule list;
    auto* flag = new CFlagSFX(7);
    Animation* anim = flag->GetAnimation();
    anim->LoadASprite(0, ACTORTYPE_FLAG_RED, 0, 1, false, nullptr, -1);
    spritetest::settle();
    anim->setAnim(3, 0, -1, 0);
    list.AddSFX(flag);
    list.Update(kFrame);
    // Facing 2 (right): mirrored and behind.
    EXPECT_TRUE(flag->IsMirrored());
    EXPECT_EQ(flag->GetSFXLocation(), SFXLocation_Back);
    EXPECT_EQ(anim->GetFlipFlag(), 1);
    EXPECT_EQ(anim->getAnim(), 3);
    EXPECT_EQ(anim->getLoops(), -1);
    // The anchor (6, 9) is used with y negated; x keeps its sign while mirrored and is negated
    // otherwise, giving (-6, -9) further down.
    EXPECT_EQ(anim->getPosition(), eng::Point(6.f, -9.f));
    // Turning to the facing restarts the anim before the time is added, so one update leaves
    // exactly one step.
    EXPECT_FLOAT_EQ(anim->getElapsed(), kFrame);
    list.Update(kFrame);
    // Unchanged facing restarts nothing: the time runs on.
    EXPECT_FLOAT_EQ(anim->getElapsed(), 2 * kFrame);
    // Facing 5 (left and up): not mirrored, in front, the anim restarted on its new flip.
    seven.facing = 5;
    list.Update(kFrame);
    EXPECT_FALSE(flag->IsMirrored());
    EXPECT_EQ(flag->GetSFXLocation(), SFXLocation_Front);
    EXPECT_EQ(anim->GetFlipFlag(), 0);
    EXPECT_EQ(anim->getAnim(), 3);
    // Without a restart this would be three steps; the change of flip set the time to 0 and the
    // same update added one.
    EXPECT_FLOAT_EQ(anim->getElapsed(), kFrame);
    EXPECT_EQ(anim->getPosition(), eng::Point(-6.f, -9.f));
    // Gone from the registry: the effect ends.
    seven.kind = ACTORTYPE_HERO;
    // A hero is accepted as well as a player, so the change of kind alone does not end the flag.
    list.Update(kFrame);
    ASSERT_EQ(list.GetSFXContainer().size(), 1u);
    actorSeven() = nullptr;
    list.Update(kFrame);
    EXPECT_TRUE(list.GetSFXContainer().empty());
}

TEST_F(FlagEffect, EndsOnItsFirstUpdateForAMonster) {
    SFXModule list;
    // Actor 8 is found, but its kind is monster: a successful lookup is not enough to keep a flag
    // alive.
    list.AddSFX(new CFlagSFX(8));
    list.Update(kFrame);
    EXPECT_TRUE(list.GetSFXContainer().empty());
}

}  // namespace
