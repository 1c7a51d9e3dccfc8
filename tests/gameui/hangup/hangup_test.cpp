// The hang-up maps: the time-type buttons with and without the server's lock, the flight's
// landing point by level and its refusal, the in-map panel's minutes, experience and leave
// reasons, and the table's factors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/KnightIsland/KnightIsland.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

using gameuitest::plainTips;
using gameuitest::textOf;

// Texts 1877 and 1878 are formats that the panel fills with a number, so they need a real
// placeholder. Any other text comes back as its own number, which lets a test name the exact text
// it expects.
std::string pool(int n) {
    if (n == 1877) return "x%.1f";
    if (n == 1878) return "%d min";
    return "T" + std::to_string(n);
}

class HangUpTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(2000, pool);
        // Rows 2, 3 and 4 serve the time types 1, 2 and 3. The last column holds the factor in
        // ten-thousandths, so 15000 is shown as 1.5.
        writeGroup(R"({"group": "cehuashuziCfg", "tables": [{"name": "attackFactor",
            "columns": ["active", "param1", "param2", "param3", "param4"],
            "rows": [[2, 60, 100, 0, 15000], [3, 120, 200, 0, 20000], [4, 240, 300, 0, 30000]]}]})");
        ASSERT_TRUE(CKnightIslandCfg::instance()->init("cehuashuziCfg"));
        // The level matters to the flight test: a hero of level 50 lands at 826, 1306.
        hero = testsupport::enterTestHero(registry, 50);
        connect();
    }
    void TearDown() override {
        CKnightIsland::releaseIfBuilt();
        // existing() can give null, so a test that never entered a hang-up map has nothing to undo
        // here.
        if (ShowKnigtIslandInfo* info = ShowKnigtIslandInfo::existing()) info->UnInit();
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        gameuitest::clearTips();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The type is narrowed to 8 bits, so -128 and 127 are the furthest values a test can offer.
    static void offer(int remaining, int locked, int type) {
        pk::GS2U_OnHookMapInfo m;
        m.remaining = remaining;
        m.timeTypeFixed = static_cast<int8_t>(locked);
        m.timeType = static_cast<int8_t>(type);
        pk::OnGS2U_OnHookMapInfo(&m);
    }
    static void entered(int type, int minutes) {
        pk::GS2U_InHookMapInfo m;
        m.typeIndex = static_cast<int8_t>(type);
        m.minutesLeft = minutes;
        pk::OnGS2U_InHookMapInfo(&m);
    }
    // The button numbers run against the time types: button n stands for type 4 - n. Counting down
    // from 3 puts type 1 first in the result and type 3 last.
    std::vector<bool> shown(const char* prefix) {
        UI* root = CKnightIsland::instance()->getRoot();
        std::vector<bool> out;
        for (int n = 3; n >= 1; --n) out.push_back(gameuitest::shownIn(root, prefix + std::to_string(n)));
        return out;
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

TEST_F(HangUpTest, TheServersTypeIsSelectedAndALockShowsOnlyItsButton) {
    offer(5, 0, 2);
    CKnightIsland* panel = CKnightIsland::instance();
    EXPECT_TRUE(panel->getRoot()->isVisible());
    EXPECT_EQ(textOf(panel->getRoot(), "null22"), "5");
    EXPECT_EQ(panel->GetNowType(), 2);
    EXPECT_EQ(shown("dot1"), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(shown("dot2"), (std::vector<bool>{false, true, false}));
    // Button 1 of the row stands for type 4 - 1 = 3, so the mark moves to the last place.
    gameuitest::press(panel->getRoot()->findUI("dot11"), TEventType_TouchBegan);
    EXPECT_EQ(panel->GetNowType(), 3);
    EXPECT_EQ(shown("dot2"), (std::vector<bool>{false, false, true}));
    // The lock hides the buttons of the other two types, and the selection moves from the player's
    // 3 to the server's 1.
    offer(5, 1, 1);
    EXPECT_EQ(shown("dot1"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(shown("dot2"), (std::vector<bool>{true, false, false}));
}

// A time type outside 1 to 3 selects nothing and leaves the buttons as they were.
TEST_F(HangUpTest, ATimeTypeOutsideTheThreeSelectsNothing) {
    // A valid type comes first so that there is a mark to keep. The later offers set the selected
    // type to 0 but leave that mark on type 2.
    offer(5, 0, 2);
    // 0 and 4 lie just outside the valid range, and 127 and -128 are the ends of the 8-bit field.
    for (int type : {0, 4, -1, 127, -128}) {
        offer(5, 0, type);
        EXPECT_EQ(CKnightIsland::instance()->GetNowType(), 0) << type;
        EXPECT_EQ(shown("dot2"), (std::vector<bool>{false, true, false})) << type;
    }
}

TEST_F(HangUpTest, TheFlightLandsByTheHerosLevelBand) {
    struct Case {
        int level, x, y;
    } cases[] = {{50, 826, 1306},  {51, 1000, 3483}, {29, 0, 0},       {36, 4250, 3407}, {88, 865, 1295},
                 {100, 4195, 620}, {105, 4178, 932}, {120, 826, 1306}, {121, 0, 0}};
    for (const Case& c : cases) {
        // Starting from -1 shows that the function writes both values even for a level outside the
        // bands, where 29 and 121 give 0, 0.
        int x = -1, y = -1;
        CKnightIsland::landingPoint(c.level, &x, &y);
        EXPECT_EQ(x, c.x) << c.level;
        EXPECT_EQ(y, c.y) << c.level;
    }
    GuaJiMapInfo target{300, 1, 2};
    CKnightIsland::instance()->SetMapInfo(target);
    offer(3, 0, 2);
    gameuitest::press(CKnightIsland::instance()->getRoot()->findUI("button31"), TEventType_TouchBegan);
    auto sent = gameuitest::framesWithId(*m_server, 1233, 1);
    // The request is one byte with the time type, followed by the map id and the landing point as
    // 32-bit values.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body[0], 2);
    EXPECT_EQ(gameuitest::ints(sent[0].body, 1), (std::vector<int32_t>{300, 826, 1306}));
    EXPECT_FALSE(CKnightIsland::instance()->getRoot()->isVisible());
    // The flight also clears the selection, so the type has to be offered again the next time.
    EXPECT_EQ(CKnightIsland::instance()->GetNowType(), 0);
}

TEST_F(HangUpTest, NoRemainingAmountRefusesTheFlight) {
    // The type is valid here, so the remaining amount of 0 is the one reason for the refusal. The
    // tip replaces the request, and no frame goes out.
    offer(0, 0, 1);
    gameuitest::press(CKnightIsland::instance()->getRoot()->findUI("button31"), TEventType_TouchBegan);
    EXPECT_EQ(plainTips(), std::vector<std::string>{"T1875"});
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, 1233).empty());
}

TEST_F(HangUpTest, TheInMapPanelCountsMinutesAndAddsExperience) {
    entered(1, 30);
    ShowKnigtIslandInfo* info = ShowKnigtIslandInfo::Instance();
    UI* root = info->getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(info->IsMainUIShow());
    // Type 1 reads the row of active value 2: its value and its factor.
    EXPECT_EQ(textOf(root, "null22"), "100");
    EXPECT_EQ(textOf(root, "null21"), "1.5");
    EXPECT_EQ(textOf(root, "null23"), "30");
    // The minutes come from the row's first parameter, 60, and the line below shows 3.0, twice the
    // factor of 1.5.
    EXPECT_EQ(textOf(root, "null50"), "60 min");
    EXPECT_EQ(textOf(root, "null71"), "x3.0");
    // The minute drops when 60 seconds have added up: after 59 steps it is still 30, and the next
    // step makes it 29.
    for (int i = 0; i < 59; ++i) info->Update(1.f);
    EXPECT_EQ(info->getMinutesLeft(), 30);
    info->Update(1.f);
    EXPECT_EQ(textOf(root, "null23"), "29");
    // Experience adds up and a negative amount is skipped: 400 + 600 = 1000, where counting the
    // -50 would give 950.
    info->SetExp(400);
    info->SetExp(-50);
    info->SetExp(600);
    EXPECT_EQ(textOf(root, "null24"), "1000");
    pk::GS2U_SysTime other{};
    other.seconds = 5;
    // Only kind 1 sets the panel's time, so the 5 of this message must not replace the 29.
    other.kind = 2;
    pk::OnGS2U_SysTime(&other);
    EXPECT_EQ(info->getMinutesLeft(), 29);
    pk::GS2U_SysTime reset{};
    // The value is taken as minutes just as it stands, whatever the field is called: 12 is shown
    // as 12.
    reset.seconds = 12;
    reset.kind = 1;
    pk::OnGS2U_SysTime(&reset);
    EXPECT_EQ(textOf(root, "null23"), "12");
    // A negative count is shown as 0.
    info->SetLeftTime(-3);
    EXPECT_EQ(textOf(root, "null23"), "0");
}

TEST_F(HangUpTest, LeavingReasonsTipOrAskAndOnlyMinusOneKeepsThePanel) {
    struct Case {
        int reason;
        const char* tip;
        bool box, kept;
    } cases[] = {{-1, "T447", false, true},
                 {0, nullptr, true, false},
                 {2, nullptr, true, false},
                 {3, "T1874", false, false},
                 {9, nullptr, false, false}};
    for (const Case& c : cases) {
        // Most reasons close the panel, so the map is entered again for each case, with the tips
        // and boxes of the case before removed.
        entered(2, 10);
        gameuitest::clearTips();
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        pk::GS2U_LevelHookMap m;
        m.reason = c.reason;
        pk::OnGS2U_LevelHookMap(&m);
        EXPECT_EQ(plainTips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
            << c.reason;
        EXPECT_EQ(!MessageBoxUI::getBoxs().empty(), c.box) << c.reason;
        if (c.box) {
            // The question's text number is 1870 plus the reason, so reason 0 asks T1870 and
            // reason 2 asks T1872.
            EXPECT_EQ(gameuitest::boxText(), "T" + std::to_string(1870 + c.reason));
        }
        // Reason 9 has neither a tip nor a question, yet it closes the panel like the other
        // reasons except -1.
        EXPECT_EQ(ShowKnigtIslandInfo::Instance()->IsMainUIShow(), c.kept) << c.reason;
    }
    // The panel's close button asks to leave.
    entered(2, 10);
    gameuitest::press(ShowKnigtIslandInfo::Instance()->getRoot()->findUI("closebtn"), TEventType_TouchBegan);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1237, 1).size(), 1u);
}

}  // namespace
