// The contest on its maps: the banner's minutes, the countdown, the arrow to the key carrier,
// the friend and foe names and who may pick the key up.

#include <gtest/gtest.h>

#include <cmath>

#include "ContestEnv.h"

namespace {

// Feeds hand-filled server messages straight to their handlers, steps the contest page with
// update() and reads back the banner, the arrows, the countdown and the players' names.
// keyHeldBy() announces a carrier with the seconds left, and holder 0 means that nobody carries
// the key. The base fixture starts each case on map 54 with a hero of guild 70 and rank 2; cases
// about being off the contest map switch the world's id to 60.
class ContestMapTest : public contesttest::ContestTest {
protected:
    void keyHeldBy(long long id, int seconds, const std::string& name = "Carrier") {
        pk::GS2U_KungFuMasterTime m;
        m.holderName = name;
        m.holderId = id;
        m.secondsLeft = seconds;
        pk::OnGS2U_KungFuMasterTime(&m);
    }
};

TEST_F(ContestMapTest, BannerShowsMinutesLeftOnlyWithACarrier) {
    ChampionUI* c = contestPage();
    c->setWuLinOpen(true);
    // The shown figure is the whole minutes plus one, so 60 s reads 2 min and 59.5 s, half a
    // second later, reads 1 min.
    keyHeldBy(9, 60);
    c->update(0.f);
    EXPECT_TRUE(c->banner()->isVisible());
    EXPECT_EQ(textOf(c->banner(), "null21"), "Carrier");
    EXPECT_EQ(textOf(c->banner(), "null23"), "2 min");
    c->update(0.5f);
    EXPECT_EQ(textOf(c->banner(), "null23"), "1 min");
    // Without a holder the 300 seconds do not count: the name falls back to pool text 1705 and the
    // minutes read 0.
    keyHeldBy(0, 300, "");
    c->update(0.f);
    EXPECT_EQ(textOf(c->banner(), "null21"), "T1705");
    EXPECT_EQ(textOf(c->banner(), "null23"), "0 min");
}

TEST_F(ContestMapTest, CountdownAtOrBelowATenthBecomesZero) {
    ChampionUI* c = contestPage();
    keyHeldBy(9, 1);
    // 1 - 0.95 leaves 0.05, which survives this update although it is below a tenth; the next
    // update turns it into exactly 0, and it does not go negative after that.
    c->update(0.95f);
    EXPECT_NEAR(c->keyCountdown(), 0.05f, 1e-4);
    c->update(0.016f);
    EXPECT_EQ(c->keyCountdown(), 0.f);
    c->update(0.016f);
    EXPECT_EQ(c->keyCountdown(), 0.f);
}

TEST_F(ContestMapTest, LeavingTheContestMapHidesBannerAndArrows) {
    ChampionUI* c = contestPage();
    c->setWuLinOpen(true);
    pk::GS2U_KungFuMasterFlagPos pos;
    pos.holderId = 9;
    // A carrier 100 units to the hero's left lights arrow1 alone. Actor 9 is not in the registry,
    // so the position has to come from the message.
    pos.x = static_cast<int>(hero->getPosition().x) - 100;
    pos.y = static_cast<int>(hero->getPosition().y);
    pk::OnGS2U_KungFuMasterFlagPos(&pos);
    c->update(0.f);
    ASSERT_TRUE(c->arrows()->isVisible());
    EXPECT_TRUE(shown(c->arrows(), "arrow1"));
    EXPECT_FALSE(shown(c->arrows(), "arrow2"));
    world->setId(60);
    c->update(0.f);
    EXPECT_FALSE(c->banner()->isVisible());
    EXPECT_FALSE(c->arrows()->isVisible());
}

TEST_F(ContestMapTest, ThePositionOfTheHeroHimselfHidesTheArrows) {
    ChampionUI* c = contestPage();
    pk::GS2U_KungFuMasterFlagPos pos;
    pos.holderId = 9;
    pk::OnGS2U_KungFuMasterFlagPos(&pos);
    ASSERT_TRUE(c->arrows()->isVisible());
    pos.holderId = hero->getActorID();
    pk::OnGS2U_KungFuMasterFlagPos(&pos);
    EXPECT_FALSE(c->arrows()->isVisible());
}

TEST_F(ContestMapTest, KeyPickUpNeedsTheMapTheOpenContestAGuildAndAnOfficersRank) {
    ChampionUI* c = contestPage();
    struct Case {
        int map;
        bool open;
        long long guild;
        int rank;
        bool allowed;
        const char* tip;
    };
    // Each refused row breaks one condition and keeps the others valid, so the order of the checks
    // is not covered. Being on another map refuses without a tip, and ranks 1 and 5 fall on either
    // side of the accepted 2 and 4.
    const Case cases[] = {{60, true, 70, 2, false, nullptr}, {54, false, 70, 2, false, "T2338"},
                          {54, true, 0, 2, false, "T2339"},  {54, true, 70, 1, false, "T2337"},
                          {54, true, 70, 5, false, "T2337"}, {54, true, 70, 2, true, nullptr},
                          {54, true, 70, 4, true, nullptr}};
    for (const Case& k : cases) {
        clearTips();
        world->setId(k.map);
        c->setWuLinOpen(k.open);
        hero->setGuildID(k.guild);
        hero->setguildRank(static_cast<signed char>(k.rank));
        EXPECT_EQ(c->canCollectKey(), k.allowed) << k.map << " " << k.rank;
        if (k.tip)
            EXPECT_EQ(tips(), std::vector<std::string>{k.tip});
        else
            EXPECT_TRUE(tips().empty());
    }
}

TEST_F(ContestMapTest, KeyNewsColoursGuildmatesAndAlliesAsFriends) {
    ChampionUI* c = contestPage();
    hero->setParnterID(80);
    CPlayer* mate = addPlayer(2, 70);
    CPlayer* ally = addPlayer(3, 80);
    CPlayer* foe = addPlayer(4, 90);
    c->setWuLinOpen(true);
    // The news itself recolours the players already in the registry, with no update() in between.
    // Guild 70 is the hero's own and 80 his partner's, so both get style 16, while guild 90 gets
    // 10.
    keyHeldBy(4, 120);
    EXPECT_EQ(mate->getNameStyle(), 16);
    EXPECT_EQ(ally->getNameStyle(), 16);
    EXPECT_EQ(foe->getNameStyle(), 10);
    // A closed contest leaves the names alone.
    foe->setNameColor(3);
    c->setWuLinOpen(false);
    keyHeldBy(4, 120);
    EXPECT_EQ(foe->getNameStyle(), 3);
}

}  // namespace
