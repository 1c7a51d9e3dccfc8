// The new-wing popup and the trial-wing window, and the trial buff that opens the window.
#include <gtest/gtest.h>

#include "UI/UI/UIAnimation.h"
#include "WingGemEnv.h"
#include "game/Actor/HeroEvents.h"
#include "graphics/Animation.h"

using namespace winggemtest;

namespace {

// Counts how often the hero's trial-wing event reports the wing as held, and offers checks on the
// hero preview that both windows build inside a holder widget.
class WingTrialTest : public WingGemTest {
protected:
    void SetUp() override {
        WingGemTest::SetUp();
        // The counter is static and survives from one test to the next, so it starts from zero
        // here.
        s_trialOpened = 0;
        // The lambda captures nothing, which is why it writes to a static. Events that report the
        // wing as no longer held are not counted.
        listening.add(heroEvents().trialWingChanged, [](bool held, float) {
            if (held) ++s_trialOpened;
        });
    }
    void TearDown() override {
        // The listener goes before the base leaves the game state, so nothing done there can reach
        // it.
        listening.clear();
        WingGemTest::TearDown();
    }
    // Gives null for a missing holder as well as for a holder without a preview, so callers can
    // use either as "nothing drawn".
    static UI* preview(UI* holder) { return holder ? holder->findUI("playerAnimation") : nullptr; }
    // The preview draws its parts in the layer order of the hero's camp and sex: without them
    // only the body is drawn, and the wing the window is about never shows.
    void expectLayeredAsTheHero(UI* holder) {
        // The cast yields null both for a missing preview and for a widget of another type, and
        // one assertion catches both.
        auto* widget = dynamic_cast<UIAnimation*>(preview(holder));
        ASSERT_NE(widget, nullptr);
        Animation* a = widget->getAnimation();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetCamp(), hero->getCamp());
        EXPECT_EQ(a->GetSex(), hero->getSex());
    }
    ModelSubscriptions listening;
    static inline int s_trialOpened = 0;
    int& trialOpened = s_trialOpened;
};

TEST_F(WingTrialTest, ANewWingIsGreetedWithItsNameAndTheHeroWearingIt) {
    CWingGetUI* popup = CWingGetUI::instance();
    UI* root = popup->getRootUI();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->isVisible());
    popup->show(true, 1);
    EXPECT_EQ(text(root, "ZOR_Name"), "Azure Wing");
    expectLayeredAsTheHero(root->findUI("ZOR_pz1"));
    for (const char* fx : {"null3", "null4", "null5"}) EXPECT_TRUE(shown(root, fx)) << fx;
    click(root, "null11");
    // Closing removes the preview from its holder instead of just hiding it.
    EXPECT_EQ(preview(root->findUI("ZOR_pz1")), nullptr);
}

TEST_F(WingTrialTest, TheCampsArtifactWingAndUnknownWingsAreNotGreeted) {
    CWingGetUI* popup = CWingGetUI::instance();
    UI* root = popup->getRootUI();
    // Wing 101 has a row but is the artifact wing of the hero's camp 0; 77 has no row at all. Both
    // must leave the popup without name or preview.
    for (int wingId : {101, 77}) {
        popup->show(true, wingId);
        EXPECT_EQ(preview(root->findUI("ZOR_pz1")), nullptr) << wingId;
        EXPECT_EQ(text(root, "ZOR_Name"), "") << wingId;
        // Closes the popup so that the second id starts from the same state as the first.
        popup->show(false, 0);
    }
}

TEST_F(WingTrialTest, TheTrialWindowShowsTheHeroWithTheTrialWingUntilClosed) {
    CWingTrial* trial = CWingTrial::instance();
    UI* root = trial->getRootUI();
    ASSERT_NE(root, nullptr);
    trial->show(true);
    expectLayeredAsTheHero(root->findUI("null2"));
    click(root, "button_31");  // the VIP gifts leave the window open
    EXPECT_NE(preview(root->findUI("null2")), nullptr);
    click(root, "CloseButton1");
    // The same lookup found a preview before this click, so its absence now is the work of the
    // close button.
    EXPECT_EQ(preview(root->findUI("null2")), nullptr);
}

TEST_F(WingTrialTest, TheHerosTrialBuffOpensTheWindowOnlyWithTimeLeft) {
    // Buff 1 is the trial buff: with 0 seconds left it opens nothing, with 3600 it opens once.
    // Buff 2 has the same time left and must not count.
    const struct { int buff, seconds, opened; } kCases[] = {{1, 0, 0}, {1, 3600, 1}, {2, 3600, 0}};
    for (const auto& c : kCases) {
        trialOpened = 0;
        pk::ObjectBuff b;
        b.buffDataId = c.buff;
        // The table holds plain ints, so the value is cast to whatever type the message field has.
        b.remainSeconds = static_cast<decltype(b.remainSeconds)>(c.seconds);
        pk::HeroBuffList list;
        list.buffs = {b};
        pk::OnHeroBuffList(&list);
        EXPECT_EQ(trialOpened, c.opened) << c.buff << "/" << c.seconds;
    }
}

TEST_F(WingTrialTest, ATrialBuffOnAnotherPlayerLeavesTheHerosWindowShut) {
    CPlayer* other = CPlayer::node();
    other->setActorID(2);
    // Registering the player under id 2 gives the message a real actor, so the buff is not ignored
    // merely for lack of one.
    registry.AddActor(other);
    pk::AddBuff add;
    add.actorId = 2;
    add.buffDataId = 1;
    add.remainSeconds = 600;
    pk::OnAddBuff(&add);
    EXPECT_EQ(trialOpened, 0);
    // The same message aimed at the hero, actor 1, does count. This shows that the earlier silence
    // came from the actor and not from the buff or its time.
    add.actorId = 1;
    pk::OnAddBuff(&add);
    EXPECT_EQ(trialOpened, 1);
}

}  // namespace
