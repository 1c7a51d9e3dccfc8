// The caster's skill banner and dash, and the icons that fly across the screen: timing per
// update at 40 a second, arrival, ending and what the end hands to the hero.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "EffectFixtures.h"
#include "TableWriter.h"
#include "UI/FlySFX/FlySFX.h"
#include "UI/FlySFX/FlySFXEvents.h"
#include "UI/UI/FunctionRow.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/ItemCfg.h"
#include "common/Singleton.h"
#include "common/SkillCfg.h"
#include "common/services/LogLines.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/ResourceThread.h"
#include "graphics/Animation.h"
#include "graphics/EffectWorld.h"
#include "graphics/SceneInstance.h"
#include "graphics/SkillSFX.h"
#include "support/ExitRelease.h"
#include "support/GLTestContext.h"
#include "support/SessionHero.h"
#include "support/TempDir.h"

// Own names: the folder's sources are compiled together.
namespace graphics_effects_skill_fly_test {

namespace tw = tablewriter;

namespace {

constexpr float kFrame = 0.025f;
// Frame and design size are the same, so view units equal pixels: the middle is (400, 240) and a
// third of the height is 160, both of which the flight tests rely on.
constexpr int kW = 800, kH = 480;

// The world the effects see: a caster record, the hero, the shortcut bar.
struct World {
    // Built in place, because a plain optional would start empty. A test can reset it halfway to
    // see what the effects do without a hero.
    std::optional<testsupport::SessionHero> hero{std::in_place};  // the session's hero
    // Keyed by skill group, not by skill id: skill 5 is looked up under 50, its SkillGroup in the
    // table below.
    std::map<int, eng::Point> shortcuts;
    std::vector<std::pair<int, int>> learned;
    std::vector<int> landed;                  // the skills whose landing the panels heard
    std::vector<std::pair<bool, int>> tails;  // (on, count) calls; count -1 for an on/off
    // Stays -1 until the quality hook is called, so a missing call can't be mistaken for a tag.
    int qualityTag = -1;
};
// The hook lambdas capture nothing and reach the running test's record through this pointer. The
// Caster constructor reads it too, so a Caster can only be built between SetUp and TearDown.
World* g_world = nullptr;

// A caster with its own effect list; its tail calls go to the world's record.
struct Caster : fxtest::FakeTarget {
    // The base keeps a bare pointer to this member, so a Caster has to stay where it was built;
    // the tests keep it as a local and pass its address.
    SFXModule effects;
    Caster() {
        list = &effects;
        tails = &g_world->tails;
    }
};

// The icon flights end up in this shared list, while a banner with a caster joins that caster's
// own list. A test has to update the right one.
SFXModule& scene() {
    return *Singleton<SceneInstance, Tag_Singleton_Auto>::instance()->getSFXModule();
}

class FlyTest : public ::testing::Test {
protected:
    // The order matters: the resource root has to point at the temporary folder and the tables
    // have to be on disk before the two configs are initialised from them. The hooks come after
    // that, once g_world is set.
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        eng::GLView* view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(kW, kH);
        view->setDesignResolutionSize(kW, kH, eng::ResolutionPolicy::SHOW_ALL);
        eng::Director::getInstance()->setOpenGLView(view);
        files = eng::FileUtils::getInstance();
        savedRoot = files->getResourceRoot();
        files->setResourceRoot(dir.path());
        // Item 1001 has a quality of 1 and 2000 has 0. Any other id, such as 4242, has no row and
        // serves as the unknown item.
        ASSERT_TRUE(tw::writeGroup(
            dir.path(), tw::Group{"item",
                                  {tw::Table{"item",
                                             {"id", "itemType", "quality", "iconPath", "name"},
                                             {{1001, 16, 1, 305, "Sword"}, {2000, 1, 0, 7, "Potion"}}}}}));
        // The three rows differ in one deciding value each: 5 is the ordinary skill, 6 has class
        // 201, which the skill flight refuses, and 7 has the name effect -1, which leaves the
        // banner nothing to show. Skill 999 is left out on purpose as the unknown one.
        ASSERT_TRUE(tw::writeGroup(
            dir.path(),
            tw::Group{"skill",
                      {tw::Table{"skill",
                                 {"SkillID", "SkillGroup", "SkillClass", "SkillNameEffect", "SkillIcon"},
                                 {{5, 50, 0, 3, 7}, {6, 60, 201, 3, 7}, {7, 70, 0, -1, 7}}}}}));
        ASSERT_TRUE(tw::writeGroup(
            dir.path(),
            tw::Group{"skill_effect",
                      {tw::Table{"skill_effect", {"skill_id", "effect_typea", "param1"}, {{5, 1, 1}}}}}));
        ItemCfg* items = ItemCfg::instance();
        SkillCfg* skills = SkillCfg::instance();
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        ASSERT_TRUE(items->init("item"));
        ASSERT_TRUE(skills->init("skill", "skill_effect"));

        // The old hooks are kept before the change, and the new set starts as a copy of them, so
        // the hooks not replaced here keep their former behaviour.
        saved = effect::hooks();
        g_world = &world;
        EffectHooks w = effect::hooks();
        w.addHeroSkill = [](int id, int level) { g_world->learned.emplace_back(id, level); };
        // For a group without a button this returns false and leaves the out point untouched, so
        // the caller keeps whatever target it had.
        w.querySkillPosition = [](int group, eng::Point* out) {
            auto it = g_world->shortcuts.find(group);
            if (it == g_world->shortcuts.end()) return false;
            *out = it->second;
            return true;
        };
        w.setQualityAnim = [](UI*, const ItemData*, int tag, float, float) { g_world->qualityTag = tag; };
        effect::setHooks(w);
        // The banner sprite: anim 3 is the skills' name effect.
        fxtest::writeKindSprite(dir, ACTORTYPE_SCENE_OBJECT, 0, 0, 1, fxtest::stillSprite(4));
        listening.add(flySFXEvents().skillLanded, [](int id) { g_world->landed.push_back(id); });
    }
    // The listeners go first. The scene and the widgets are emptied while the test's hooks and
    // g_world are still valid, since an effect that ends here may still call them. Only then are
    // the old hooks put back and the pointer cleared.
    void TearDown() override {
        listening.clear();
        scene().UnInitialize();
        UIManager::Instance()->update(kFrame);
        UIManager::Instance()->clear();
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        effect::setHooks(saved);
        g_world = nullptr;
        files->setResourceRoot(savedRoot);
    }
    static EffectTarget* actor(Caster& c) { return &c; }
    // Scene updates until the effect list is empty; the count, or -1.
    static int sceneUpdatesUntilEmpty(int limit) {
        // The update comes before the check, so the lowest result is 1, and a limit of 1 asks that
        // a single update leave the list empty.
        for (int n = 1; n <= limit; ++n) {
            scene().Update(kFrame);
            if (scene().GetSFXContainer().empty()) return n;
        }
        return -1;
    }

    // Members are destroyed in reverse order, so the GL context, declared first, outlives the
    // subscriptions, the world with its hero and the temporary folder.
    testsupport::GLTestContext gl{64, 64};
    testsupport::TempDir dir;
    eng::FileUtils* files = nullptr;
    std::string savedRoot;
    EffectHooks saved;
    World world;
    ModelSubscriptions listening;
};

// ---- Skill banner ----

TEST_F(FlyTest, BannerSitsBesideTheCasterByFacing) {
    // Facings 0 and 2 put the banner 95 to the left, facings 4 and 5 put it 50 to the right; the
    // height is 210 in each case.
    struct Case {
        int facing;
        eng::Point at;
    };
    // Memory short: only a forced load asks for the banner's texture at once.
    fxtest::ShortMemory shortMemory;
    for (const Case c :
         {Case{0, {-95.f, 210.f}}, Case{5, {50.f, 210.f}}, Case{4, {50.f, 210.f}}, Case{2, {-95.f, 210.f}}}) {
        // A new caster per case starts with an empty list, which is why the size after Initialize
        // must be exactly 1.
        Caster caster;
        caster.facing = c.facing;
        // Initialize hands the banner to the caster's list, which deletes it when it ends; the
        // test must not delete it.
        auto* banner = new CPlayerSkillSFX();
        ASSERT_TRUE(banner->Initialize(5, actor(caster)));
        ASSERT_EQ(caster.effects.GetSFXContainer().size(), 1u);
        Animation* anim = banner->GetAnimation();
        EXPECT_EQ(anim->getPosition(), c.at) << c.facing;
        EXPECT_EQ(fxtest::bodyName(anim), fxtest::spriteName(ACTORTYPE_SCENE_OBJECT, 0));
        EXPECT_TRUE(fxtest::bodyTextureRequested(anim));
        EXPECT_EQ(anim->getAnim(), 3);
        EXPECT_EQ(anim->getLoops(), -1);
        EXPECT_EQ(anim->GetFlipFlag(), 0);
        // Alpha 0 and scale 0.5 are the starting values of the pop-in, before the first update has
        // run.
        EXPECT_EQ(anim->GetAlpha(), 0);
        EXPECT_FLOAT_EQ(anim->getScaleX(), 0.5f);
        EXPECT_EQ(banner->GetSFXLocation(), SFXLocation_Front);
        EXPECT_TRUE(banner->IsActive());
    }
}

TEST_F(FlyTest, BannerPopsHoldsRisesFadesAndEnds) {
    Caster caster;
    auto* banner = new CPlayerSkillSFX();
    ASSERT_TRUE(banner->Initialize(5, actor(caster)));
    Animation* anim = banner->GetAnimation();
    std::vector<int> alphas;
    std::vector<float> ys, scales;
    int n = 0;
    while (!caster.effects.GetSFXContainer().empty() && n < 100) {
        caster.effects.Update(kFrame);
        ++n;
        // The banner owns its animation, so anim dangles once the list is empty. Leaving here also
        // means that the last update is counted in n but has no entry in the three records.
        if (caster.effects.GetSFXContainer().empty()) break;  // the animation went with it
        alphas.push_back(anim->GetAlpha());
        ys.push_back(anim->getPosition().y);
        scales.push_back(anim->getScaleX());
    }
    ASSERT_GE(alphas.size(), 59u);
    // Pop-in: 31 per update for seven updates, the scale from 0.5 toward 1.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(alphas[i], 31 * (i + 1)) << i;
    EXPECT_EQ(alphas[7], 217);
    // Seven steps of 0.0625 add 0.4375, so the scale stops at 0.9375, just short of 1, and keeps
    // that value to the end.
    EXPECT_NEAR(scales[6], 0.5f + 7 * 0.0625f, 1e-4f);
    EXPECT_FLOAT_EQ(scales.back(), scales[6]);
    // Hold until 1 s, then 12 less per update until 10 or less becomes 0, rising faster.
    EXPECT_EQ(alphas[35], 217);
    // Index i holds the state after update i + 1, so one second, or 40 updates, ends near index
    // 39. The search starts right after index 35, checked above as still holding, and the upper
    // bound of 41 leaves room for rounding in the summed time.
    int fadeStart = 36;
    while (alphas[static_cast<size_t>(fadeStart)] == 217) ++fadeStart;
    EXPECT_LE(fadeStart, 41);
    // From 217, seventeen steps of 12 give 13 and the eighteenth gives 1. As 1 is not above 10,
    // the nineteenth update sets 0 instead of going negative.
    for (size_t i = static_cast<size_t>(fadeStart) + 1; i < alphas.size(); ++i) {
        if (alphas[i - 1] <= 10)
            EXPECT_EQ(alphas[i], 0);
        else
            EXPECT_EQ(alphas[i], alphas[i - 1] - 12) << i;
    }
    EXPECT_EQ(alphas.back(), 0);
    // The rise belongs to the fade: the last update at full hold still has the starting height.
    EXPECT_FLOAT_EQ(ys[static_cast<size_t>(fadeStart) - 1], 210.f);
    EXPECT_GT(ys.back() - 210.f, 10.f);
    // About 40 updates of pop-in and hold, 19 of fading and the one that removes the banner make
    // roughly 60.
    EXPECT_GE(n, 60);
    EXPECT_LE(n, 62);
}

TEST_F(FlyTest, FailedBannerEndsInTheListItWouldHaveJoined) {
    Caster caster;
    // Skill 7 has a row but no name effect, 999 has no row. In both cases Initialize returns
    // false, yet the banner still joins the caster's list already expired, so the next update
    // frees it and the caller has nothing to clean up.
    for (int skill : {7, 999}) {
        auto* banner = new CPlayerSkillSFX();
        EXPECT_FALSE(banner->Initialize(skill, actor(caster)));
        EXPECT_TRUE(banner->isExpired());
        EXPECT_FALSE(banner->IsActive());
    }
    EXPECT_EQ(caster.effects.GetSFXContainer().size(), 2u);
    caster.effects.Update(kFrame);
    EXPECT_TRUE(caster.effects.GetSFXContainer().empty());
    // Without a target there is no caster's list to use, so it is the scene's list that must be
    // empty after one update.
    auto* orphan = new CPlayerSkillSFX();
    EXPECT_FALSE(orphan->Initialize(5, nullptr));
    EXPECT_EQ(sceneUpdatesUntilEmpty(1), 1);
}

// ---- Dash ----

TEST_F(FlyTest, DashSwitchesTheTailOnAndOffAtTheNextUpdate) {
    Caster caster;
    caster.position = eng::Point(100.f, 100.f);
    auto* dash = new SprintSFX();
    // The way is (300, 400), so the distance is 500 and the direction (0.6, 0.8). SetData itself
    // already makes the two tail calls, on and then the count of 15, before the dash is in any
    // list.
    dash->SetData(actor(caster), eng::Point(400.f, 500.f));
    EXPECT_EQ(dash->GetCharacter(), actor(caster));
    EXPECT_FLOAT_EQ(dash->GetDistance(), 500.f);
    EXPECT_NEAR(dash->GetDirection().x, 0.6f, 1e-5f);
    EXPECT_NEAR(dash->GetDirection().y, 0.8f, 1e-5f);
    ASSERT_EQ(world.tails.size(), 2u);
    EXPECT_EQ(world.tails[0], std::make_pair(true, -1));
    EXPECT_EQ(world.tails[1], std::make_pair(true, 15));
    // Unlike the banner's Initialize, SetData joins no list, so the test adds the dash itself and
    // the list takes it over.
    caster.effects.AddSFX(dash);
    caster.effects.Update(kFrame);
    EXPECT_TRUE(caster.effects.GetSFXContainer().empty());
    ASSERT_EQ(world.tails.size(), 3u);
    EXPECT_EQ(world.tails[2], std::make_pair(false, -1));

    // Toward its own position: no direction, the tail still goes on and off.
    world.tails.clear();
    auto* still = new SprintSFX();
    still->SetData(actor(caster), caster.position);
    // A zero distance can't be normalised, so the direction has to stay zero rather than become
    // the result of a division by zero.
    EXPECT_EQ(still->GetDirection(), eng::Point());
    caster.effects.AddSFX(still);
    caster.effects.Update(kFrame);
    EXPECT_EQ(world.tails.size(), 3u);
}

TEST_F(FlyTest, DashBeyondTheLimitForgetsItsCharacterAndWaitsOutItsSecond) {
    Caster caster;
    auto* dash = new SprintSFX();
    // SetData turns this target down as too far: character, target and distance are left empty and
    // the tail is never switched on. With no character there is also nothing to switch off at the
    // end.
    dash->SetData(actor(caster), eng::Point(1001.f, 0.f));
    EXPECT_EQ(dash->GetCharacter(), nullptr);
    EXPECT_EQ(dash->GetTarget(), eng::Point());
    EXPECT_FLOAT_EQ(dash->GetDistance(), 0.f);
    EXPECT_TRUE(world.tails.empty());
    caster.effects.AddSFX(dash);
    int n = 0;
    while (!caster.effects.GetSFXContainer().empty() && n < 100) {
        caster.effects.Update(kFrame);
        ++n;
    }
    // One second at 0.025 per update is 40 updates; one either way allows for rounding in the
    // summed time.
    EXPECT_GE(n, 39);
    EXPECT_LE(n, 41);
    EXPECT_TRUE(world.tails.empty());
}

// ---- Item flight ----

TEST_F(FlyTest, ItemRestsFliesFasterLowDownAndRestsAtTheBag) {
    auto* fly = new CFlyItemSFX();
    ASSERT_TRUE(fly->Initialize(1001));
    EXPECT_EQ(fly->GetRootName(), "flyName1");
    // Kept for the end of the test, where the root is read after the effect is gone and must be
    // marked for removal.
    UI* root = fly->GetAnimation();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(UIManager::Instance()->findUI("flyName1"), root);
    EXPECT_TRUE(root->isIgnoreTouch());
    EXPECT_EQ(world.qualityTag, 20);
    // The test's quality hook only notes the tag and adds nothing, so this child was put into the
    // cell by the flight itself.
    ASSERT_NE(fly->GetCell()->getChildByTag(20), nullptr);
    EXPECT_EQ(fly->GetStopLine(), 30);
    EXPECT_NEAR(fly->GetStep().x, 2.7f, 1e-5f);
    EXPECT_NEAR(fly->GetStep().y, 1.9f, 1e-5f);
    EXPECT_EQ(fly->GetCell()->getPosition(), eng::Point(400.f, 240.f));
    EXPECT_FLOAT_EQ(fly->GetCell()->getScaleX(), 0.5f);
    ASSERT_EQ(scene().GetSFXContainer().size(), 1u);

    // Resting in the middle for 0.2 s.
    for (int i = 0; i < 7; ++i) scene().Update(kFrame);
    // Seven updates are 0.175 s, still inside the rest, so the icon has not moved from the middle.
    EXPECT_EQ(fly->GetCell()->getPosition(), eng::Point(400.f, 240.f));
    // One step per update above a third of the height, three below, then the rest.
    float lastY = fly->GetCell()->getPosition().y;
    // From 240 at 1.9 per update it takes 43 updates to get below 160, ending at 158.3. Steps of
    // 5.7 then need 23 more to get below the stop line of 30, ending at 27.2. Updates without
    // movement count as rest only below that line, so the remainder of the first rest in the
    // middle is not mixed in.
    int single = 0, triple = 0, resting = 0, n = 0;
    while (!scene().GetSFXContainer().empty() && n < 400) {
        scene().Update(kFrame);
        ++n;
        // The cell goes with the effect, so the loop has to leave before reading it again.
        if (scene().GetSFXContainer().empty()) break;
        const float y = fly->GetCell()->getPosition().y;
        const float d = lastY - y;
        if (std::fabs(d - 1.9f) < 1e-3f)
            ++single;
        else if (std::fabs(d - 5.7f) < 1e-3f)
            ++triple;
        else if (d == 0.f && y < 30.f)
            ++resting;
        else if (d != 0.f)
            ADD_FAILURE() << "odd step " << d;
        // The height before the step decides its size: a step that starts at 160 or above must be
        // a single one, even if it ends below.
        if (d != 0.f && lastY >= 160.f) {
            EXPECT_NEAR(d, 1.9f, 1e-3f);
        }
        lastY = y;
    }
    EXPECT_TRUE(scene().GetSFXContainer().empty());
    EXPECT_GT(single, 30);
    EXPECT_GT(triple, 10);
    EXPECT_GE(resting, 19);  // just over half a second
    EXPECT_LE(resting, 21);
    // The root goes with the effect.
    EXPECT_TRUE(root->isRemove());
}

// Scripts wait on the landing line before a picture: none while the icon flies or rests, one
// when the rest at the bag is over.
TEST_F(FlyTest, ItemFlightLogsItsLandingOnceAtItsEnd) {
    auto* fly = new CFlyItemSFX();
    ASSERT_TRUE(fly->Initialize(1001));
    // Counts the lines that contain the text, adding 1 for each match, so a landing logged twice
    // would show as 2.
    auto landings = [](const std::vector<std::string>& lines) {
        int n = 0;
        for (const std::string& l : lines) n += l.find("gain flight: item 1001 landed") != std::string::npos;
        return n;
    };
    int updates = 0;
    const auto flying = logLinesOf([&] {
        // The cell is only read while the flight is alive. The loop stops at the first height
        // below the stop line, where the rest begins.
        while (fly->GetCell()->getPosition().y >= 30.f && updates < 400) {
            scene().Update(kFrame);
            ++updates;
        }
        // Fifteen updates are 0.375 s, short of the half second, so the flight must still be in
        // the list and unlogged.
        for (int i = 0; i < 15; ++i) scene().Update(kFrame);  // part of the half-second rest
    });
    ASSERT_LT(updates, 400);
    ASSERT_FALSE(scene().GetSFXContainer().empty());
    EXPECT_EQ(landings(flying), 0);
    const auto resting = logLinesOf([&] {
        // What is left of the rest fits into 20 updates. The three further updates would reveal a
        // second landing line after the effect has ended.
        EXPECT_GT(sceneUpdatesUntilEmpty(20), 0);
        for (int i = 0; i < 3; ++i) scene().Update(kFrame);
    });
    EXPECT_EQ(landings(resting), 1);
}

TEST_F(FlyTest, HiddenFunctionRowAimsAtTheCorner) {
    // The main screen's row, as it registers its first bottom button: shown, then folded away.
    UI* first = new UI();
    FunctionRow::get().setFirstButton(first);
    auto* shown = new CFlyItemSFX();
    ASSERT_TRUE(shown->Initialize(2000));
    EXPECT_EQ(shown->GetStopLine(), 30);
    first->setVisible(false);
    auto* fly = new CFlyItemSFX();
    ASSERT_TRUE(fly->Initialize(2000));
    EXPECT_EQ(fly->GetStopLine(), 25);
    EXPECT_NEAR(fly->GetStep().x, 3.75f, 1e-5f);
    EXPECT_NEAR(fly->GetStep().y, 2.15f, 1e-5f);
    // The row is a shared instance, so it has to let go of the button before the button is
    // released; otherwise it would carry a stale pointer into later tests.
    FunctionRow::get().clear();
    first->release();
}

TEST_F(FlyTest, ItemFlightWithoutRowOrHeroEndsAtOnce) {
    auto* unknown = new CFlyItemSFX();
    EXPECT_FALSE(unknown->Initialize(4242));
    // From here on the item row exists, so the missing hero alone makes the two flights fail.
    world.hero.reset();
    auto* heroless = new CFlyItemSFX();
    EXPECT_FALSE(heroless->Initialize(1001));
    auto* prize = new CFlyItemDestSFX();
    EXPECT_FALSE(prize->Initialize(1001, eng::Point(), eng::Point(10.f, 10.f)));
    EXPECT_EQ(UIManager::Instance()->findUI("flyName1"), nullptr);  // no widgets were built
    // Failed flights still join the scene's list, which frees them at its next update.
    EXPECT_EQ(scene().GetSFXContainer().size(), 3u);
    EXPECT_EQ(sceneUpdatesUntilEmpty(1), 1);
}

// ---- Skill flight ----

TEST_F(FlyTest, SkillFliesToItsButtonAndReachesTheHeroAtTheEnd) {
    // From (100, 100) the way is (300, -60). Steps of (5, -1) cover it in 60 updates, and the
    // flight ends on update 61.
    world.shortcuts[50] = eng::Point(400.f, 40.f);
    auto* fly = new CFlySkillSFX();
    ASSERT_TRUE(fly->Initialize(5, eng::Point(100.f, 100.f)));
    EXPECT_EQ(fly->GetAnimation()->getName(), "dasdsa5");
    EXPECT_EQ(UIManager::Instance()->findUI("dasdsa5"), fly->GetAnimation());
    EXPECT_NEAR(fly->GetStep().x, 5.f, 1e-5f);
    EXPECT_NEAR(fly->GetStep().y, -1.f, 1e-5f);
    EXPECT_TRUE(fly->IsActive());
    // Initialize must not teach the skill; the hero gets it, at level 0, only when the flight
    // ends.
    EXPECT_TRUE(world.learned.empty());
    const int n = sceneUpdatesUntilEmpty(200);
    EXPECT_EQ(n, 61);
    ASSERT_EQ(world.learned.size(), 1u);
    EXPECT_EQ(world.learned[0], std::make_pair(5, 0));
    EXPECT_EQ(world.landed, std::vector<int>{5});
}

TEST_F(FlyTest, SkillFlightLeftwardOrWithoutButtonEndsAtOnceButTeaches) {
    // The button lies left of the start (10 against 100), which counts as already arrived.
    // Initialize still succeeds, so the ending teaches the skill as after a full flight.
    world.shortcuts[50] = eng::Point(10.f, 300.f);
    auto* left = new CFlySkillSFX();
    ASSERT_TRUE(left->Initialize(5, eng::Point(100.f, 100.f)));
    // The button's place is read during Initialize, so clearing the map affects only the second
    // flight. Its target stays at (0, 0), which is also left of the start.
    world.shortcuts.clear();
    auto* nowhere = new CFlySkillSFX();
    ASSERT_TRUE(nowhere->Initialize(5, eng::Point(100.f, 100.f)));
    EXPECT_EQ(nowhere->GetTarget(), eng::Point());
    EXPECT_EQ(sceneUpdatesUntilEmpty(1), 1);
    // Both endings report, even for the same skill: repeats are not merged.
    EXPECT_EQ(world.learned.size(), 2u);
    EXPECT_EQ(world.landed, (std::vector<int>{5, 5}));
}

TEST_F(FlyTest, SkillFlightRefusesClass201AndUnknownSkills) {
    for (int skill : {6, 999}) {
        auto* fly = new CFlySkillSFX();
        EXPECT_FALSE(fly->Initialize(skill, eng::Point()));
        EXPECT_EQ(fly->GetAnimation(), nullptr);
    }
    // The refused flights end without teaching or announcing anything, unlike those that merely
    // have no way to fly.
    EXPECT_EQ(sceneUpdatesUntilEmpty(1), 1);
    EXPECT_TRUE(world.learned.empty());
    EXPECT_TRUE(world.landed.empty());
}

// A table the listeners of a landing read, like the guide's trigger table: a function-local
// static built after the scene instance, so destroyed before it at exit. The flag outlives it.
bool g_tableGone = false;
struct LateTable {
    std::map<std::string, int> rows{{"shortcut", 1}};
    ~LateTable() { g_tableGone = true; }
};
LateTable& lateTable() {
    static LateTable table;
    return table;
}

// The process ends while an icon still flies: the scene's destruction deletes the flight, whose
// ending must not reach the hero or the panels (gone by then); its widgets are still let go.
TEST_F(FlyTest, ExitWhileASkillIconFliesReachesNoDestroyedListener) {
    testsupport::useFreshChild();
    auto flyAndExit = [this] {
        // Called only to build the scene instance before the table. Statics are destroyed in
        // reverse order of construction, so at exit the table goes first and the scene, with the
        // flight in it, after it.
        scene();
        lateTable();
        // Each failure has its own exit code: 4 for a panel reached too late, 5 for the hero, 6
        // for a flight that didn't start. Only 0 passes, and _exit stops at once without running
        // the remaining destructors.
        listening.add(flySFXEvents().skillLanded, [](int) {
            if (g_tableGone) _exit(4);  // would walk the freed table
            (void)lateTable().rows.count("shortcut");
        });
        EffectHooks w = effect::hooks();
        w.addHeroSkill = [](int, int) {
            if (g_tableGone) _exit(5);
        };
        effect::setHooks(w);
        world.shortcuts[50] = eng::Point(400.f, 40.f);
        auto* fly = new CFlySkillSFX();
        if (!fly->Initialize(5, eng::Point(100.f, 100.f))) _exit(6);
        // One update of the 61 this flight needs, so the icon is well under way when the process
        // ends.
        scene().Update(kFrame);
        testsupport::exitAndWatch(fly->GetAnimation());
    };
    EXPECT_EXIT(flyAndExit(), testing::ExitedWithCode(0), "");
}

// ---- Prize flight ----

TEST_F(FlyTest, QuadrantsAndArrival) {
    using D = CFlyItemDestSFX;
    const eng::Point a(100.f, 100.f);
    // Y grows upward: 0 is lower left, 1 lower right, 2 upper left and 3 upper right. An equal x
    // with a higher target counts as right, and no distance at all as 0.
    EXPECT_EQ(D::Quadrant(a, {50.f, 50.f}), 0);
    EXPECT_EQ(D::Quadrant(a, {150.f, 50.f}), 1);
    EXPECT_EQ(D::Quadrant(a, {50.f, 150.f}), 2);
    EXPECT_EQ(D::Quadrant(a, {150.f, 150.f}), 3);
    EXPECT_EQ(D::Quadrant(a, {100.f, 300.f}), 3);  // straight up
    EXPECT_EQ(D::Quadrant(a, a), 0);
    // Arrival is judged per axis in the quadrant's direction, and both axes must have reached or
    // passed the target. For quadrant 1, (160, 40) is beyond (150, 50) both to the right and
    // downward, so overshooting counts.
    EXPECT_TRUE(D::Arrived(3, {100.f, 300.f}, {100.f, 300.f}));
    EXPECT_FALSE(D::Arrived(3, {100.f, 299.f}, {100.f, 300.f}));
    EXPECT_TRUE(D::Arrived(1, {160.f, 40.f}, {150.f, 50.f}));
}

TEST_F(FlyTest, StraightPrizeFlightSlowThenFast) {
    auto* prize = new CFlyItemDestSFX();
    ASSERT_TRUE(prize->Initialize(2000, eng::Point(100.f, 100.f), eng::Point(100.f, 300.f)));
    EXPECT_EQ(prize->GetQuadrant(), 3);
    // The prize flight has no root widget to offer here; its icon is reached through the cell.
    EXPECT_EQ(prize->GetAnimation(), nullptr);
    UI* cell = prize->GetCell();
    // Twenty updates are 0.5 s. A twelfth of 200 is about 16.7, so the icon is near 116.7, and the
    // other eleven twelfths take only about as long again.
    for (int i = 0; i < 20; ++i) scene().Update(kFrame);
    // One twelfth of the way in the first half second.
    EXPECT_NEAR(cell->getPosition().y, 100.f + 200.f / 12.f, 0.5f);
    const int n = sceneUpdatesUntilEmpty(100);
    EXPECT_GE(n, 21);
    EXPECT_LE(n, 24);
}

TEST_F(FlyTest, CurvedPrizeFlightSwingsAboutItsStartThenDescends) {
    auto* prize = new CFlyItemDestSFX();
    const eng::Point start(400.f, 100.f);
    // The points are start, middle and end. The icon first moves toward the middle, turns back
    // halfway onto a circle about the start, and goes to the end from there.
    ASSERT_TRUE(prize->Initialize(2000, start, eng::Point(500.f, 100.f), eng::Point(100.f, 400.f), true));
    UI* cell = prize->GetCell();
    for (int i = 0; i < 20; ++i) scene().Update(kFrame);
    EXPECT_NEAR(cell->getPosition().x, 450.f, 0.5f);  // half way to the middle
    // The swing keeps the icon on the circle about the start, turning counter-clockwise,
    // until the descent leaves it.
    eng::Point swung = cell->getPosition();
    float lastAngle = 0.f;
    int swing = 0;
    for (int i = 0; i < 40; ++i) {
        scene().Update(kFrame);
        const eng::Point p = cell->getPosition();
        // An unchanged angle marks the first update of the descent. Leaving before swung is set
        // keeps the last point that was still on the circle.
        if (prize->GetAngle() == lastAngle) break;  // descending: the angle stays
        EXPECT_NEAR(std::hypot(p.x - start.x, p.y - start.y), 50.f, 0.6f);
        EXPECT_GT(prize->GetAngle(), lastAngle);
        lastAngle = prize->GetAngle();
        swung = p;
        ++swing;
    }
    // About 28 updates reach 0.7, so the angle grows by roughly 0.025 per update, or 1 radian a
    // second.
    EXPECT_GE(swing, 27);
    EXPECT_LE(swing, 29);
    EXPECT_NEAR(lastAngle, 0.7f, 0.03f);
    // Ties the reported angle to the real position: at 0.7 radians and radius 50 the icon is near
    // (438, 132).
    EXPECT_NEAR(std::atan2(swung.y - start.y, swung.x - start.x), lastAngle, 0.03f);
    EXPECT_GT(sceneUpdatesUntilEmpty(200), 0);
}

}  // namespace

}  // namespace graphics_effects_skill_fly_test
