// The session: the hero's handle across a rebuilt hero, and the server clock's local time.
#include "common/Session/Session.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

class SessionTest : public ::testing::Test {
protected:
    void TearDown() override { Session::get().reset(); }
    Session& session = Session::get();
};

TEST_F(SessionTest, ANewHeroRaisesTheGenerationAndTheOldOnesEndLeavesItStanding) {
    int first = 0, second = 0;
    session.heroCreated(&first);
    session.setHeroId(&first, 42);
    const HeroHandle kept = session.hero();
    EXPECT_TRUE(kept.valid());
    EXPECT_EQ(kept.id, 42);

    // The server rebuilds the hero: a holder's handle no longer names the session's hero.
    session.heroCreated(&second);
    session.setHeroId(&first, 7);  // the old object's id no longer counts
    session.setHeroId(&second, 42);
    EXPECT_NE(session.hero(), kept);
    EXPECT_EQ(session.hero().id, 42);
    // The old hero going leaves the new one; the new one going leaves no hero.
    session.heroGone(&first);
    EXPECT_TRUE(session.hero().valid());
    session.heroGone(&second);
    EXPECT_FALSE(session.hero().valid());
}

TEST_F(SessionTest, TheServerClockGivesItsLocalTimeAndTheSecondsOfItsDay) {
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 5;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    noon.tm_min = 30;
    noon.tm_isdst = -1;
    session.setServerTime(static_cast<double>(std::mktime(&noon)));
    session.advanceServerTime(15.5);
    ASSERT_NE(session.serverLocalTime(), nullptr);
    EXPECT_EQ(session.serverLocalTime()->tm_hour, 12);
    EXPECT_EQ(session.serverTodaySeconds(), 12 * 3600 + 30 * 60 + 15);
    session.reset();
    EXPECT_EQ(session.serverTime(), 0.0);
    EXPECT_EQ(session.operationPlatformId(), 0);
}

}  // namespace
