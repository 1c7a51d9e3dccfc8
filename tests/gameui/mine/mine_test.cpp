// The mine counter: the mining rule and its tips on and off the mine map, the counts and
// experience of the server's reports, the experience text, the bonus rounding and the
// server's error codes.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "BaseModule/Navigation/GatherState.h"
#include "PanelEnv.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/MutipMine/MutipMine.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

using gameuitest::plainTips;
using gameuitest::textOf;

// The counter is a shared object, while the hero and registry belong to the test. TearDown
// therefore has to reset the counter, the tips and the text pool so that the next test starts from
// nothing.
class MineTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        // The pool has to reach past 2202, the highest text number these tests expect in a tip.
        useTextPool(2300);
        hero = testsupport::enterTestHero(registry, 30);
        mine = &CMutipMine::object();
        mine->init();
    }
    void TearDown() override {
        mine->uninit();
        mine->isMineTime(0);
        gameuitest::clearTips();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Feeds a report to the protocol handler. The count travels as int8_t, so 200 is stored as -56
    // and the panel has to read it back as unsigned to arrive at 200 again.
    static void report(int state, int count, int exp) {
        pk::GS2U_UpdateMineInfo m;
        m.state = static_cast<int8_t>(state);
        m.mineCount = static_cast<int8_t>(count);
        m.exp = exp;
        pk::OnGS2U_UpdateMineInfo(&m);
    }
    ActorManager registry;
    CHero* hero = nullptr;
    CMutipMine* mine = nullptr;
};

// The table also fixes the order of the checks. At level 29 with 15 mines only the level tip T2202
// appears, so level is judged before the count, and off map 59 mining is refused without a tip
// whatever the level.
TEST_F(MineTest, MiningNeedsTheMineMapLevelThirtyAndFewerThanFifteenMines) {
    struct Case {
        int map, level, mines;
        bool ok;
        const char* tip;
    } cases[] = {
        {59, 30, 14, true, nullptr},  {59, 30, 15, false, "T1948"}, {59, 29, 0, false, "T2202"},
        {59, 29, 15, false, "T2202"}, {7, 29, 0, false, nullptr},   {7, 40, 3, false, nullptr},
    };
    for (const Case& c : cases) {
        gameuitest::clearTips();
        hero->setCurMap(c.map);
        hero->setLevel(c.level);
        report(1, c.mines, 0);
        // The gather action asks the mining state the panel's report counted.
        EXPECT_EQ(MineState::get().canMine(), c.ok) << c.map << " " << c.level << " " << c.mines;
        // Read after canMine has been asked, so that a tip raised by the refusal is included.
        EXPECT_EQ(plainTips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
            << c.map << " " << c.level << " " << c.mines;
    }
}

TEST_F(MineTest, ReportsAddExperienceAndAnyOtherStateResetsAndHidesIt) {
    UI* root = mine->getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->isVisible());
    report(1, 2, 100);
    report(1, 3, 250);
    EXPECT_TRUE(root->isVisible());
    // Experience adds up over the reports, 100 + 250 = 350, while the mine count is replaced by
    // the latest one, 3.
    EXPECT_EQ(mine->getTaskExp(), 350);
    EXPECT_EQ(textOf(root, "null24"), " 350");
    EXPECT_EQ(textOf(root, "null21"), " 3/15");
    // With state 0 the other fields are ignored: the 500 is not added and the count stays 3 rather
    // than becoming 9.
    report(0, 9, 500);
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(mine->getTaskExp(), 0);
    EXPECT_EQ(mine->getMineNum(), 3);
    // A count above 127 is not read as negative.
    report(1, 200, 0);
    EXPECT_EQ(mine->getMineNum(), 200);
}

// Two reports whose gains pass the int range hold the sum at the limit, shown as such, never
// wrapped into a negative sum; the same for losses past the other end.
TEST_F(MineTest, ASumPastTheIntRangeStopsAtTheLimit) {
    // The true sum would be 4000000000, beyond the int limit of 2147483647.
    report(1, 1, 2000000000);
    report(1, 2, 2000000000);
    EXPECT_EQ(mine->getTaskExp(), std::numeric_limits<int>::max());
    // 2147483647 / 10000 is 214748.3647, which one decimal rounds up to 214748.4.
    EXPECT_EQ(textOf(mine->getRoot(), "null24"), " 214748.4W");
    // The loss is taken from the held limit, not from the true sum, so the overflowed part is
    // forgotten.
    report(1, 3, -5);
    EXPECT_EQ(mine->getTaskExp(), std::numeric_limits<int>::max() - 5);
    // State 0 sets the sum back to 0. Without it the lowest int would be added to the remaining
    // large sum and the lower limit would never be reached.
    report(0, 3, 0);
    report(1, 1, std::numeric_limits<int>::min());
    report(1, 2, -1);
    EXPECT_EQ(mine->getTaskExp(), std::numeric_limits<int>::min());
}

TEST_F(MineTest, ExperienceAboveNineThousandNineHundredNinetyNineIsShownInTenThousands) {
    struct Case {
        int exp;
        const char* text;
    } cases[] = {{9999, " 9999"}, {10000, " 1.0W"}, {123456, " 12.3W"}, {0, " 0"}};
    for (const Case& c : cases) EXPECT_EQ(CMutipMine::expText(c.exp), c.text) << c.exp;
    EXPECT_EQ(CMutipMine::countText(15), " 15/15");
    // The bonus adds half and drops the fraction: 101 becomes 151.5 and shows 151, and 1 becomes
    // 1.5 and stays 1.
    struct Grade {
        int value;
        bool bonus;
        int shown;
    } grades[] = {{101, true, 151}, {101, false, 101}, {1, true, 1}, {0, true, 0}};
    for (const Grade& g : grades) EXPECT_EQ(CMutipMine::gradeExp(g.value, g.bonus), g.shown) << g.value;
    // An open value of 1 turns the bonus on and 2 turns it off again; the flag stays on the shared
    // counter between messages.
    pk::GS2U_canCollectedMine open;
    open.open = 1;
    pk::OnGS2U_canCollectedMine(&open);
    EXPECT_TRUE(mine->isBonus());
    open.open = 2;
    pk::OnGS2U_canCollectedMine(&open);
    EXPECT_FALSE(mine->isBonus());
}

TEST_F(MineTest, ServerErrorCodesShowTheirTips) {
    // Codes -2 and -3 share the tip of a full mine count and -4 has that of a too low level, the
    // same texts canMine raises. Codes 0 and -5 must stay silent.
    struct Case {
        int code;
        const char* tip;
    } cases[] = {{-1, "T1947"}, {-2, "T1948"}, {-3, "T1948"}, {-4, "T2202"}, {0, nullptr}, {-5, nullptr}};
    for (const Case& c : cases) {
        gameuitest::clearTips();
        pk::GS2U_MineCollectedError m;
        m.error = static_cast<int8_t>(c.code);
        pk::OnGS2U_MineCollectedError(&m);
        EXPECT_EQ(plainTips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
            << c.code;
    }
}

}  // namespace
