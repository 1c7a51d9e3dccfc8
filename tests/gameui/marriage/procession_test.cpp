// The wedding procession: walking point by point behind the spouse, the horizontal arrival test,
// the end of the road told on every frame at the last point, an empty route table and route
// indexes from the server that lie outside the table; the three-stage ceremony of each partner.

#include <gtest/gtest.h>

#include <limits>

#include "MarriageEnv.h"
#include "protocol/player.h"

namespace {

using marriagetest::readLE;

// Ids of frames the client sends. The body of kMyWeddingPos begins with the route index as a
// 32-bit integer, which indexes() below reads back.
constexpr int kMyWeddingPos = 1432;
constexpr int kWeddingOver = 1435;
constexpr int kRoadOver = 1461;

class ProcessionTest : public marriagetest::MarriageTest {
protected:
    // Enters the wedding through the server's own message, so the handler is tested along the way.
    // The check is an EXPECT because the ASSERT macros return without a value and do not compile
    // in a function that returns one.
    WedingSystem* start() {
        WedingSystem* w = WedingSystem::Instance();
        pk::GS2U_MarryState dress;
        dress.state = 1;
        pk::OnGS2U_MarryState(&dress);
        EXPECT_TRUE(WedingSystem::isInWedding());
        return w;
    }
    void standAt(float x, float y) { hero->setPosition(eng::Point(x, y)); }
    // Makes n separate updates rather than one long one, since several tests count what is sent
    // per frame.
    void run(WedingSystem* w, int n, float dt) {
        for (int i = 0; i < n; ++i) w->update(dt);
    }
    static std::vector<int> indexes(const std::vector<testsupport::SentFrame>& frames) {
        std::vector<int> out;
        for (const auto& f : frames) out.push_back(readLE<int32_t>(f.body, 0));
        return out;
    }
};

// Both indexes begin at -1. Standing at row 0's point, the first update raises the hero's index to
// 0 and sends it. With 0 against -1 the hero is ahead, so only the spouse's message lets it go on
// to 1.
TEST_F(ProcessionTest, TheFirstStepWalksToRowZeroThenWaitsForTheSpouse) {
    writeRoutes({{1, 100, 50, 140, 50}, {1, 300, 50, 340, 50}, {1, 500, 80, 540, 80}});
    WedingSystem* w = start();
    standAt(100, 50);
    w->update(0.1f);
    EXPECT_EQ(indexes(sent(kMyWeddingPos, 1)), std::vector<int>{0});
    EXPECT_EQ(w->ownIndex(), 0);
    // Ahead of the spouse (still at -1): no further step however long it stands there.
    run(w, 5, 0.1f);
    // Frames already looked at stay in the list, so the count is still 1 from the first step, not
    // 0.
    EXPECT_EQ(sent(kMyWeddingPos, 0).size(), 1u);
    pk::GS2U_CompanionPos spouse;
    spouse.routeIndex = 0;
    pk::OnGS2U_CompanionPos(&spouse);
    EXPECT_EQ(w->otherIndex(), 0);
    w->update(0.1f);
    EXPECT_EQ(indexes(sent(kMyWeddingPos, 2)), (std::vector<int>{0, 1}));
}

// The target is row 1, x 300. A hero at (300, 900) has arrived although y is 850 off. The bound is
// strict: 9.9 away counts as arrived, exactly 10 on either side does not.
TEST_F(ProcessionTest, OnlyTheHorizontalDistanceDecidesArrival) {
    writeRoutes({{1, 100, 50, 140, 50}, {1, 300, 50, 340, 50}, {1, 500, 80, 540, 80}});
    WedingSystem* w = start();
    w->ResetRouteIndex(1, 1);
    const struct {
        float x, y;
        bool reached;
    } cases[] = {{300, 900, true}, {309, 50, true},     {309.9f, 50, true}, {310, 50, false},
                 {290, 50, false}, {310.5f, 50, false}, {280, 50, false}};
    for (const auto& c : cases) {
        standAt(c.x, c.y);
        EXPECT_EQ(w->isEndDes(), c.reached) << c.x << "," << c.y;
    }
}

TEST_F(ProcessionTest, AHeroAheadOfTheSpouseWaitsUntilTheSpouseCatchesUp) {
    writeRoutes(
        {{1, 100, 0, 0, 0}, {1, 200, 0, 0, 0}, {1, 300, 0, 0, 0}, {1, 400, 0, 0, 0}, {1, 500, 0, 0, 0}});
    WedingSystem* w = start();
    // The hero's index comes first, the spouse's second. The hero then stands exactly on row 3's
    // point, so only the spouse's lag can hold it back.
    w->ResetRouteIndex(3, 2);
    standAt(400, 0);
    run(w, 3, 0.1f);
    EXPECT_TRUE(sent(kMyWeddingPos, 0).empty());
    EXPECT_EQ(w->ownIndex(), 3);
    pk::GS2U_CompanionPos spouse;
    spouse.routeIndex = 3;
    pk::OnGS2U_CompanionPos(&spouse);
    w->update(0.1f);
    EXPECT_EQ(indexes(sent(kMyWeddingPos, 1)), std::vector<int>{4});
}

TEST_F(ProcessionTest, AnIndexFromTheServerPastTheRoadStaysOnePastItsEnd) {
    writeRoutes({{1, 100, 0, 0, 0}, {1, 300, 0, 0, 0}});
    WedingSystem* w = start();
    // Two rows mean a row count of 2, and restarting steps on by one, which gives 3. 40 has to be
    // cut down before that step to give the same result, and the largest int would overflow if it
    // were raised first.
    for (int index : {2, 40, std::numeric_limits<int>::max()}) {
        w->ResetRouteIndex(index, index);
        w->reSatrtWedding();
        EXPECT_EQ(w->ownIndex(), 3) << index;
    }
}

TEST_F(ProcessionTest, TheEndOfTheRoadIsToldOnEveryFrameTheHeroStandsThere) {
    writeRoutes({{1, 100, 0, 0, 0}, {1, 300, 0, 0, 0}});
    WedingSystem* w = start();
    // Row 1 is the last of the two, so there is no further index to send, and the closing check on
    // kMyWeddingPos expects none.
    w->ResetRouteIndex(1, 1);
    standAt(300, 0);
    run(w, 20, 0.1f);
    EXPECT_EQ(sent(kRoadOver, 20).size(), 20u);
    // Away from the last point: nothing more.
    standAt(200, 0);
    run(w, 5, 0.1f);
    // The total remains at 20 while the hero is 100 away. At 305 it is within reach again, and
    // three more updates make 23, so the message is not limited to a single sending.
    EXPECT_EQ(sent(kRoadOver, 0).size(), 20u);
    // Back on it: every frame again.
    standAt(305, 0);
    run(w, 3, 0.1f);
    EXPECT_EQ(sent(kRoadOver, 23).size(), 23u);
    EXPECT_TRUE(sent(kMyWeddingPos, 0).empty());
}

// No routes are written here. makeDesPoint reports false, so its output point must not be used,
// and even a resume message with indexes 2 and 4 sends nothing.
TEST_F(ProcessionTest, AnEmptyRouteTableNeitherWalksNorTells) {
    WedingSystem* w = start();
    ASSERT_TRUE(w->getRoutes().empty());
    eng::Point p;
    EXPECT_FALSE(w->makeDesPoint(p));
    run(w, 5, 0.1f);
    EXPECT_EQ(w->ownIndex(), -1);
    pk::GS2U_OnlineWedPos resume;
    resume.indexSex0 = 2;
    resume.indexSex1 = 4;
    pk::OnGS2U_OnlineWedPos(&resume);
    EXPECT_TRUE(frames(0).empty());
}

TEST_F(ProcessionTest, ARouteIndexBelowTheTableResumesAtRowZero) {
    writeRoutes({{1, 100, 0, 0, 0}, {1, 300, 0, 0, 0}});
    WedingSystem::Instance();
    pk::GS2U_OnlineWedPos resume;
    // An index of -5 must not be used to reach into the table. The resume step lands on row 0, and
    // that is the index sent.
    resume.indexSex0 = -5;  // the hero's own (sex 0)
    resume.indexSex1 = 1;
    pk::OnGS2U_OnlineWedPos(&resume);
    EXPECT_EQ(indexes(sent(kMyWeddingPos, 1)), std::vector<int>{0});
    EXPECT_EQ(WedingSystem::Instance()->ownIndex(), 0);
}

// The fields are not matched to the sex in their names. The hero of sex 1 takes indexSex0, 0, and
// steps on to 1, while the spouse in slot 0 gets indexSex1, 1. Matching by name would leave slot 0
// at 0.
TEST_F(ProcessionTest, AHeroOfSexOneTakesTheFirstResumeValueAsItsOwn) {
    hero->setSex(1);
    writeRoutes({{1, 100, 0, 0, 0}, {1, 300, 0, 0, 0}, {1, 500, 0, 0, 0}});
    WedingSystem* w = WedingSystem::Instance();
    pk::GS2U_OnlineWedPos resume;
    resume.indexSex0 = 0;
    resume.indexSex1 = 1;
    pk::OnGS2U_OnlineWedPos(&resume);
    EXPECT_EQ(w->getRouteIndex(1), 1);
    EXPECT_EQ(w->getRouteIndex(0), 1);
    EXPECT_EQ(indexes(sent(kMyWeddingPos, 1)), std::vector<int>{1});
}

class CeremonyTest : public ProcessionTest {};

TEST_F(CeremonyTest, ThePartnerOfTheHerosSexEndsTheWeddingAfterElevenSeconds) {
    WedingSystem* w = start();
    addPlayer(2, 0);
    pk::GS2U_WeddingCeremony c;
    c.playerId = 2;
    c.role = 0;
    pk::OnGS2U_WeddingCeremony(&c);
    EXPECT_EQ(w->getCeremonyStage(0), 1);
    const struct {
        float dt;
        int stage;
    } steps[] = {{2.9f, 1}, {0.2f, 2}, {3.0f, 3}, {4.9f, 3}};
    // The stages last about 3, 3 and 5 seconds, and the timer starts afresh with each. 2.9 stays
    // in stage 1, 0.2 more passes 3, another 3.0 ends stage 2, and 4.9 is just short of ending
    // stage 3.
    for (const auto& s : steps) {
        w->update(s.dt);
        EXPECT_EQ(w->getCeremonyStage(0), s.stage);
    }
    EXPECT_TRUE(sent(kWeddingOver, 0).empty());
    w->update(0.2f);
    EXPECT_EQ(w->getCeremonyStage(0), 0);
    EXPECT_EQ(w->getCeremonyActor(0), 0);
    EXPECT_EQ(sent(kWeddingOver, 1).size(), 1u);
    EXPECT_FALSE(WedingSystem::isInWedding());
}

TEST_F(CeremonyTest, ThePartnerOfTheOtherSexEndsOnlyItsAnimation) {
    WedingSystem* w = start();
    addPlayer(3, 1);
    w->setWeddingPlayerAnim(1, 3);
    w->startweding(1);
    // Twelve seconds outlast the eleven of the ceremony, so the slot is back at 0, yet the wedding
    // goes on and the server is told nothing.
    run(w, 12, 1.0f);
    EXPECT_EQ(w->getCeremonyStage(1), 0);
    EXPECT_TRUE(WedingSystem::isInWedding());
    EXPECT_TRUE(frames(0).empty());
}

// Three starts that must be ignored: a slot with no actor, an id nobody has, and a slot number out
// of range. The updates afterwards show that nothing begins late and that an idle slot's timer
// does not run.
TEST_F(CeremonyTest, ASlotWithoutAKnownActorNeverStarts) {
    WedingSystem* w = start();
    w->startweding(0);  // no actor id
    w->setWeddingPlayerAnim(1, 999);
    w->startweding(1);  // not in the registry
    w->startweding(5);  // no such slot
    run(w, 12, 1.0f);
    EXPECT_EQ(w->getCeremonyStage(0), 0);
    EXPECT_EQ(w->getCeremonyStage(1), 0);
    EXPECT_EQ(w->getStageTimer(1), 0.f);
}

}  // namespace
