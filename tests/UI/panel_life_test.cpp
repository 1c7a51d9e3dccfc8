// The panel life-cycle base's policies: a root test and release of the panel's own, a gone root
// dropped on ask, a panel made only by its build, and build and release steps of other names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "UI/UI/PanelLife.h"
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
