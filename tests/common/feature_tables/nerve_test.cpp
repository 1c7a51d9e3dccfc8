/*
 * Checks a three-level structure of meridian, stage and point, and the ways of stepping through
 * it. Lookups take the numbers of all three levels, and the walking methods move to the next point
 * or to a neighbouring stage. They report through a bool reference whether an end was reached,
 * which a null result alone cannot tell.
 */
#include "FeatureFixture.h"
#include "common/NerveCfg.h"

namespace {

using NerveTest = FeatureFixture;

TEST_F(NerveTest, PointsStagesAndMeridians) {
    loadFixture("nerve");
    CNerveCfg nerves;
    EXPECT_EQ(nerves.getCheatsCount(), 3);
    const NerveInfo* e = nerves.getNerveInfo(1, 2, 2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->acupoint_name, "e2");  // the later row replaces
    EXPECT_EQ(e->nerve_icon, "Icon/SkillIcon/i5");
    EXPECT_EQ(e->bottom_icon, "Origin/p2");
    // The getter returns a pointer, so an absent stage is null and not a count of 0. Point 2 of
    // this stage has more than one row, which must not raise the count above 3.
    EXPECT_EQ(*nerves.getNerverMax(1, 2), 3);  // distinct points only
    EXPECT_EQ(*nerves.getNerverMax(1, 1), 3);
    EXPECT_EQ(nerves.getNerverMax(1, 3), nullptr);
    EXPECT_EQ(nerves.getNerverMax(2, 1), nullptr);
    EXPECT_EQ(nerves.getNerveNumberGroup(1, 2)->bottomIcon, "Origin/p2");
    const NerveGroup* g = nerves.getNerveGroup(1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->bookName, "Last book");  // the meridian's last row decides
    EXPECT_EQ(g->skill, 901);
    EXPECT_EQ(nerves.getNerveFirstInfo(1)->acupoint_name, "a");
    EXPECT_EQ(nerves.getNerveFirstInfo(2), nullptr);
    EXPECT_EQ(nerves.getNerveInfo(1, 1, 4), nullptr);
}

TEST_F(NerveTest, WalkingPointByPoint) {
    loadFixture("nerve");
    CNerveCfg nerves;
    // Stage 1 ends with point 3, so the next step leads to "d" in stage 2. After stage 2 the walk
    // stops, because stage 3 is missing even though a stage 4 exists. A null with last set means
    // the end; a null with last false means that the starting point was not found.
    struct Case {
        const char* what;
        int stage, point;
        const char* next;  // acupoint name, null: none
        bool last;
    } cases[] = {
        {"within a stage", 1, 1, "b", false},
        {"into the next stage", 1, 3, "d", false},
        {"gap in the stages ends the walk", 2, 3, nullptr, true},
        {"absent point", 1, 9, nullptr, false},
        {"absent stage", 3, 1, nullptr, false},
    };
    for (const Case& c : cases) {
        // Starts as true so that the call has to write false itself; a flag left untouched would
        // fail most cases.
        bool last = true;
        const NerveInfo* n = nerves.getNextNerveInfo(1, c.stage, c.point, last);
        EXPECT_EQ(n ? n->acupoint_name : std::string("-"), c.next ? c.next : "-") << c.what;
        EXPECT_EQ(last, c.last) << c.what;
    }
    bool flag = true;
    EXPECT_EQ(nerves.getNextNerveInfo(nullptr, flag), nullptr);
    EXPECT_FALSE(flag);
    // This overload takes the entry itself and must step into stage 2 exactly as the call by
    // numbers did.
    NerveInfo* c = nerves.getNerveInfo(1, 1, 3);
    EXPECT_EQ(nerves.getNextNerveInfo(c, flag)->acupoint_name, "d");

    // getLastNerveGroup gives the stage before, not the final one. Stage numbers must be adjacent:
    // stage 4 has no stage 3 in front, so it counts as first and last at once. An absent point
    // yields null both ways and leaves both flags false.
    struct Stage {
        const char* what;
        int stage, point;
        int previous, next;  // stage numbers, -1: null
        bool first, last;
    } stages[] = {
        {"first stage", 1, 1, -1, 2, true, false},
        {"middle", 2, 1, 1, -1, false, true},
        {"after a gap", 4, 1, -1, -1, true, true},
        {"absent point", 2, 9, -1, -1, false, false},
    };
    for (const Stage& s : stages) {
        bool first = false, last = false;
        EXPECT_EQ(fieldOr(nerves.getLastNerveGroup(1, s.stage, s.point, first), &NerveNumberGroup::number),
                  s.previous)
            << s.what;
        EXPECT_EQ(fieldOr(nerves.getNextNerveGroup(1, s.stage, s.point, last), &NerveNumberGroup::number),
                  s.next)
            << s.what;
        EXPECT_EQ(first, s.first) << s.what;
        EXPECT_EQ(last, s.last) << s.what;
    }
    EXPECT_EQ(nerves.getNextAcupointIdInfo(1, 1, 2)->acupoint_name, "c");
    EXPECT_EQ(nerves.getNextAcupointIdInfo(1, 1, 3), nullptr);  // not into the next stage
    // Adding 1 to the largest int would overflow, so the method has to answer null before or
    // without that sum.
    EXPECT_EQ(nerves.getNextAcupointIdInfo(1, 1, 2147483647), nullptr);
}

TEST_F(NerveTest, NullNameAndMissingTable) {
    loadFixture("nerve");
    CNerveCfg nerves;
    EXPECT_FALSE(nerves.Init(nullptr));
    // A null name is refused before anything is cleared, whereas the wrong table below empties the
    // data and then reports failure.
    EXPECT_EQ(nerves.getCheatsCount(), 3);
    writeWrongTable("nerve");
    EXPECT_FALSE(nerves.Init("nerve"));
    EXPECT_EQ(nerves.getCheatsCount(), 0);
    EXPECT_EQ(nerves.getNerveFirstInfo(1), nullptr);
}

}  // namespace
