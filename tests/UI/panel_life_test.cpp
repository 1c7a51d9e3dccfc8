// The panel life-cycle base's policies: a root test and release of the panel's own, a gone root
// dropped on ask, a panel made only by its build, and build and release steps of other names;
// and the steps a panel names for the world's life, run through the table's tokens: when each
// runs (only once built, on the object built or not, built first), the defaults of entry and
// leave, a second step of one phase under its own name, and a class off the base.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "UI/UI/PanelLife.h"
#include "gameui/WorldLife/WorldLife.h"
#include "support/ExitRelease.h"

namespace UI_panel_life_test {

// Stands in for the UI manager: whether the layout root a panel kept is still held.
bool g_rootHeld = true;

// What the panels' steps did, in order.
std::string& steps() {
    static std::string s;
    return s;
}

// Its own root test and, when the root went first, a release that only forgets.
class Tested : public panelroot::Life<Tested, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    int builds = 0;

private:
    Tested() = default;
    void init() {
        ++builds;
        steps() += "init ";
        m_initialised = true;
    }
    void unInit() {
        steps() += "unInit ";
        m_initialised = false;
    }
    bool rootGone() const { return !g_rootHeld; }
    void dropGoneRoot() {
        steps() += "forget ";
        m_initialised = false;
    }
};

// Steps under other names; a gone root is dropped on ask as well.
class Asked : public panelroot::Life<Asked, panelroot::Rebuild::WhenRootGoneOnAsk> {
    friend struct panelroot::LifeAccess;

public:
    void Load() {
        steps() += "Load ";
        m_initialised = true;
    }
    void UnLoad() {
        steps() += "UnLoad ";
        m_initialised = false;
    }

private:
    Asked() = default;
    static constexpr auto kBuildStep = &Asked::Load;
    static constexpr auto kReleaseStep = &Asked::UnLoad;
    bool rootGone() const { return !g_rootHeld; }
};

// Made only by its build: asking and the teardown before then construct nothing.
int g_made = 0;
class OnUse : public panelroot::Life<OnUse, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

private:
    OnUse() { ++g_made; }
    void init() { m_initialised = true; }
    void unInit() { m_initialised = false; }
};

class PanelLifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_rootHeld = true;
        Tested::releaseIfBuilt();
        Asked::releaseIfBuilt();
        steps().clear();
    }
};

TEST_F(PanelLifeTest, OwnRootTestRebuildsWithItsOwnDropStep) {
    EXPECT_EQ(Tested::existing(), nullptr);
    Tested* built = Tested::instance();
    ASSERT_EQ(Tested::existing(), built);
    const int builds = built->builds;
    // Held: asked again, it is not built again.
    EXPECT_EQ(Tested::instance(), built);
    EXPECT_EQ(built->builds, builds);
    // Gone: an ask keeps it (Rebuild::WhenRootGone checks on build only), the build forgets and
    // builds again.
    g_rootHeld = false;
    EXPECT_EQ(Tested::existing(), built);
    Tested::instance();
    EXPECT_EQ(steps(), "init forget init ");
    EXPECT_EQ(built->builds, builds + 1);
    Tested::releaseIfBuilt();
    EXPECT_EQ(Tested::existing(), nullptr);
    EXPECT_EQ(steps(), "init forget init unInit ");
}

TEST_F(PanelLifeTest, GoneRootOnAskAnswersNullAndReleasesWithTheNamedStep) {
    Asked* built = Asked::instance();
    EXPECT_EQ(Asked::existing(), built);
    g_rootHeld = false;
    EXPECT_EQ(Asked::existing(), nullptr);
    EXPECT_EQ(Asked::existing(), nullptr);  // released once, not again
    g_rootHeld = true;
    EXPECT_EQ(Asked::existing(), nullptr);  // asking never builds
    EXPECT_EQ(Asked::instance(), built);
    EXPECT_EQ(Asked::existing(), built);
    Asked::releaseIfBuilt();
    Asked::releaseIfBuilt();  // not built: nothing
    EXPECT_EQ(steps(), "Load UnLoad Load UnLoad ");
}

TEST_F(PanelLifeTest, MadeOnUseOnlyByItsBuild) {
    // The only test that touches OnUse; once made it is kept until exit, so the counts start
    // from nothing made only in a fresh program (the tests may run more than once).
    testsupport::useFreshChild();
    EXPECT_EXIT(
        {
            EXPECT_EQ(OnUse::existing(), nullptr);
            OnUse::releaseIfBuilt();
            EXPECT_EQ(g_made, 0);
            OnUse* built = OnUse::instance();
            EXPECT_EQ(g_made, 1);
            EXPECT_EQ(OnUse::existing(), built);
            OnUse::releaseIfBuilt();
            EXPECT_EQ(OnUse::existing(), nullptr);
            EXPECT_EQ(OnUse::instance(), built);
            EXPECT_EQ(g_made, 1);
            OnUse::releaseIfBuilt();
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace UI_panel_life_test

namespace UI_panel_life_test_steps {

std::string& ran() {
    static std::string s;
    return s;
}

class Steps : public panelroot::Life<Steps> {
    friend struct panelroot::LifeAccess;

public:
    void update(float dt) { ran() += "update" + std::to_string(static_cast<int>(dt)) + " "; }
    void update() { ran() += "update "; }
    void blink() { ran() += "blink "; }
    void forget() { ran() += "forget "; }
    static void addMenuButtons() { ran() += "menu "; }

    using FrameStep = panelroot::Step<panelroot::frameMethod(&Steps::update)>;
    using ScreenFrameStep = panelroot::Step<&Steps::blink, panelroot::When::BuildFirst>;
    using BlinkAgainStep = panelroot::Step<&Steps::blink, panelroot::When::Always>;
    using MapLoadedStep = panelroot::Step<&Steps::forget, panelroot::When::Always>;

private:
    Steps() = default;
    void init() {
        ran() += "init ";
        m_initialised = true;
    }
    void unInit() {
        ran() += "unInit ";
        m_initialised = false;
    }
};

// Names none: entered by instance(), left by releaseIfBuilt().
class Plain : public panelroot::Life<Plain> {
    friend struct panelroot::LifeAccess;

private:
    Plain() = default;
    void init() {
        ran() += "plain-init ";
        m_initialised = true;
    }
    void unInit() {
        ran() += "plain-unInit ";
        m_initialised = false;
    }
};

// A manager off the base: its own instance() is its object.
class Manager {
public:
    static Manager& instance() {
        static Manager m;
        return m;
    }
    void clear() { ran() += "manager-clear "; }
    static void reset() { ran() += "manager-reset "; }
    using LeaveStep = panelroot::Step<&Manager::clear, panelroot::When::Always>;
    using MapLoadedStep = panelroot::Step<&Manager::reset>;
};

// A module the scene owns: there may be none (current() answers null).
class SceneModule {
public:
    static SceneModule* current() { return s_current; }
    void update(float dt) { ran() += "scene-update" + std::to_string(static_cast<int>(dt)) + " "; }
    void leave() { ran() += "scene-leave "; }
    using FrameStep = panelroot::Step<&SceneModule::update>;
    using LeaveStep = panelroot::Step<&SceneModule::leave>;
    static SceneModule* s_current;
};
SceneModule* SceneModule::s_current = nullptr;

// A state reached through get(), and listeners: one through listenToModels(), one through a
// static function of another name.
class State {
public:
    static State& get() {
        static State s;
        return s;
    }
    void clear() { ran() += "state-clear "; }
    static void listenToModels() { ran() += "state-listen "; }
    using LeaveStep = panelroot::Step<&State::clear, panelroot::When::Always>;
};
class Listener {
public:
    static void join() { ran() += "listener-join "; }
    using ListenStep = panelroot::Step<&Listener::join>;
};
void freeListeners() {
    ran() += "free-listen ";
}

using worldlife::call;
using worldlife::step;
constexpr WorldStep kModules[] = {
    step<SceneModule>(WorldPhase::Frame, WorldClock::SlowMotion),
    step<SceneModule>(WorldPhase::Leave),
    step<State>(WorldPhase::Leave, "gState"),
    step<State>(WorldPhase::Listen),
    step<Listener>(WorldPhase::Listen),
    call<&freeListeners>(WorldPhase::Listen, "free"),
};
static_assert(!step<Listener>(WorldPhase::Leave).takesPart);

constexpr WorldStep kTable[] = {
    step<Steps>(WorldPhase::Frame),
    step<Steps>(WorldPhase::ScreenFrame),
    step<Steps::BlinkAgainStep>(WorldPhase::ScreenFrame),
    step<Steps>(WorldPhase::MapLoaded),
    step<Steps>(WorldPhase::Enter),
    step<Steps>(WorldPhase::Leave),
    step<Steps>(WorldPhase::MenuButtons),
    step<Plain>(WorldPhase::Enter),
    step<Plain>(WorldPhase::Leave),
    step<Manager>(WorldPhase::Leave),
    step<Manager>(WorldPhase::MapLoaded),
};
// A phase a class names no step for gives a line that runs nothing (the table refuses it).
static_assert(!step<Plain>(WorldPhase::Frame).takesPart);
static_assert(!step<Manager>(WorldPhase::Frame).takesPart);

std::string runLine(int i, float dt = 0.f) {
    ran().clear();
    kTable[i].run(dt);
    return ran();
}

TEST(LifeSteps, TheLinesNameTheirClassAndPhase) {
    EXPECT_STREQ(kTable[0].module, "UI_panel_life_test_steps::Steps");
    EXPECT_STREQ(kTable[2].module, "UI_panel_life_test_steps::Steps");
    EXPECT_STREQ(kTable[9].module, "UI_panel_life_test_steps::Manager");
    EXPECT_EQ(kTable[3].phase, WorldPhase::MapLoaded);
}

TEST(LifeSteps, EachStepRunsAsItsWhenSays) {
    Steps::releaseIfBuilt();
    // Before the build: the frame step (once built) does nothing, the object's step runs without
    // building, and the screen step builds first.
    EXPECT_EQ(runLine(0, 3.f), "");
    EXPECT_EQ(runLine(2), "blink ");
    EXPECT_EQ(runLine(3), "forget ");
    EXPECT_EQ(Steps::existing(), nullptr);
    EXPECT_EQ(runLine(1), "init blink ");
    // Built: the overloaded name's frame-time method gets the time.
    EXPECT_EQ(runLine(0, 3.f), "update3 ");
    EXPECT_EQ(runLine(1), "blink ");
    // The default entry builds only what is not built; the default leave releases only what is.
    EXPECT_EQ(runLine(4), "");
    EXPECT_EQ(runLine(5), "unInit ");
    EXPECT_EQ(runLine(5), "");
    EXPECT_EQ(runLine(4), "init ");
    EXPECT_EQ(runLine(6), "menu ");
    Steps::releaseIfBuilt();
}

TEST(LifeSteps, APanelWithoutStepsIsEnteredByItsBuildAndLeftByItsRelease) {
    EXPECT_EQ(runLine(8), "");
    EXPECT_EQ(runLine(7), "plain-init ");
    EXPECT_EQ(runLine(7), "");
    EXPECT_EQ(runLine(8), "plain-unInit ");
}

TEST(LifeSteps, AClassOffTheBaseIsReachedThroughItsOwnInstance) {
    EXPECT_EQ(runLine(9), "manager-clear ");
    EXPECT_EQ(runLine(10), "manager-reset ");
}

TEST(LifeSteps, AModuleTheSceneOwnsRunsOnlyWhileThereIsOne) {
    ran().clear();
    kModules[0].run(2.f);
    kModules[1].run(0.f);
    EXPECT_EQ(ran(), "");
    SceneModule module;
    SceneModule::s_current = &module;
    kModules[0].run(2.f);
    kModules[1].run(0.f);
    SceneModule::s_current = nullptr;
    EXPECT_EQ(ran(), "scene-update2 scene-leave ");
    EXPECT_EQ(kModules[0].clock, WorldClock::SlowMotion);
    EXPECT_STREQ(kModules[0].module, "UI_panel_life_test_steps::SceneModule");
}

TEST(LifeSteps, ModulesAndListenersOfNoOneClassRunUnderTheirLinesNames) {
    ran().clear();
    for (const WorldStep& line : kModules)
        if (line.phase == WorldPhase::Listen || line.module == std::string("gState")) line.run(0.f);
    EXPECT_EQ(ran(), "state-clear state-listen listener-join free-listen ");
    EXPECT_STREQ(kModules[2].module, "gState");
    EXPECT_STREQ(kModules[4].module, "UI_panel_life_test_steps::Listener");
    EXPECT_STREQ(kModules[5].module, "free");
}

}  // namespace UI_panel_life_test_steps
