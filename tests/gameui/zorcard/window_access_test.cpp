// The card windows' accessors: existing() gives a window only once it is built and never builds
// it, the builder builds it, and after a release existing() is null again until the next build.
#include "ZorCardEnv.h"

namespace zorcard_window_access {

using namespace zorcardtest;

// Holds four card windows to the same rules for their accessors. Each row of kWindows wraps the
// static calls of one window class in plain functions with untyped pointers, so that a single loop
// can treat unrelated classes alike. The loop releases, looks, builds, releases and builds again,
// and compares the addresses on the way.
struct Window {
    const char* name;
    void* (*existing)();
    void* (*build)();
    void (*release)();
    void* (*object)();
};

// The lambdas capture nothing, which lets them convert to the function pointers of Window. The
// release goes through object(), because instance() would first build the window.
const Window kWindows[] = {
    {"card list", [] { return static_cast<void*>(CZORListUI::existing()); },
     [] { return static_cast<void*>(CZORListUI::instance()); }, [] { CZORListUI::object().unInit(); },
     [] { return static_cast<void*>(&CZORListUI::object()); }},
    {"card info", [] { return static_cast<void*>(CZORCardTips::existing()); },
     [] { return static_cast<void*>(CZORCardTips::instance()); }, [] { CZORCardTips::object().unInit(); },
     [] { return static_cast<void*>(&CZORCardTips::object()); }},
    {"new card", [] { return static_cast<void*>(CZORCardGetUI::existing()); },
     [] { return static_cast<void*>(CZORCardGetUI::instance()); }, [] { CZORCardGetUI::object().unInit(); },
     [] { return static_cast<void*>(&CZORCardGetUI::object()); }},
    {"skill tips", [] { return static_cast<void*>(CPetSkillTips::existing()); },
     [] { return static_cast<void*>(CPetSkillTips::instance()); }, [] { CPetSkillTips::object().UnInit(); },
     [] { return static_cast<void*>(&CPetSkillTips::object()); }},
};

TEST_F(ZorCardTest, ACardWindowExistsOnlyFromItsBuildToItsRelease) {
    for (const Window& w : kWindows) {
        // An earlier test may have left the window built, so the loop starts from a release.
        w.release();
        EXPECT_EQ(w.existing(), nullptr) << w.name;
        EXPECT_EQ(w.existing(), nullptr) << w.name << ": asking again built it";
        void* built = w.build();
        ASSERT_NE(built, nullptr) << w.name;
        EXPECT_EQ(built, w.object()) << w.name;
        EXPECT_EQ(w.existing(), built) << w.name;
        w.release();
        EXPECT_EQ(w.existing(), nullptr) << w.name << ": still given after its release";
        EXPECT_EQ(w.build(), built) << w.name << ": the next build is the same object";
        EXPECT_EQ(w.existing(), built) << w.name;
    }
}

}  // namespace zorcard_window_access
