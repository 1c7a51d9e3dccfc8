// The personality page: its build under the companion window, the chart and bars, the odds,
// the heart talk's refusals and start, the cool-down clock, the trial groups with the
// passed-map list, the trial window and its request, and the buff tooltip's placement.

#include <gtest/gtest.h>

#include "LRCharacterEnv.h"
#include "UI/UI/UIData.h"
#include "common/ItemCfg.h"
#include "engine/Director.h"

namespace {

// Drives the page through widgets found by name under getPage(). A test first arranges the tables,
// purses and pet it needs and then calls shownPage(). After later changes of axes, money or
// variants it calls UpdateInfo() before reading labels, clips and visibility, whereas the
// passed-map message and the end of the clock refresh the page without that call.
class LRPageTest : public lrtest::LRTest {
protected:
    // Null for a missing widget as well as for one without a clip, so callers assert on it before
    // they read the rectangle.
    static const eng::Rect* clip(CLRCharacter* page, const char* name) {
        UI* w = page->getPage()->findUI(name);
        return w ? w->getClip() : nullptr;
    }
    // A missing widget counts as hidden: a true answer also proves that the name exists, a false
    // one does not.
    static bool visible(CLRCharacter* page, const char* name) {
        UI* w = page->getPage()->findUI(name);
        return w && w->isVisible();
    }
    // Answers -1 for a missing widget, so that it is not mistaken for a real width of 0.
    static float width(CLRCharacter* page, const char* name) {
        UI* w = page->getPage()->findUI(name);
        return w ? static_cast<float>(w->getWidth()) : -1.f;
    }
};

// Two waits are covered. Without the companion window the page stays unloaded and showing it does
// nothing. With the window but without the layout file, loading fails once and the failure is
// remembered; otherwise each frame's Update would go back to the disk.
TEST_F(LRPageTest, ThePageWaitsForTheCompanionWindowAndAMissingLayoutIsReadOnce) {
    CLRCharacter* page = CLRCharacter::instance();
    EXPECT_FALSE(page->isLoaded());
    page->ShowLRCharacterUI(true);  // nothing to show yet
    EXPECT_EQ(page->getPage(), nullptr);

    std::filesystem::remove(m_dir.file("UI/ZOR_LRHD1.ui"));
    companionWindow();
    // Drops the reads counted while the companion window was set up, so the count below belongs to
    // the forty updates, one second of frames at 0.025 s.
    UIDataGroup::resetFileReads();
    for (int i = 0; i < 40; ++i) CLRCharacter::instance()->Update(0.025f);
    EXPECT_FALSE(CLRCharacter::object().isLoaded());
    const auto& reads = UIDataGroup::fileReads();
    auto it = reads.find("ZOR_LRHD1.ui");
    ASSERT_NE(it, reads.end());
    EXPECT_EQ(it->second, 1);
}

// The marker's position names its corner, so centring takes half of the chart and subtracts half
// of the marker. The four bars are hidden, not clipped to nothing, while their numbers still read
// 0.
TEST_F(LRPageTest, AxesAtZeroCentreTheMarkerAndHideTheBars) {
    CLRCharacter* page = shownPage();
    UI* chart = page->getPage()->findUI("Shading1");
    UI* marker = chart ? chart->findUI("Map_PlayerIcon1") : nullptr;
    ASSERT_NE(marker, nullptr) << "the marker moves under the chart";
    EXPECT_FLOAT_EQ(marker->getPositionX(),
                    static_cast<float>(chart->getWidth() / 2 - marker->getWidth() / 2));
    EXPECT_FLOAT_EQ(marker->getPositionY(),
                    static_cast<float>(chart->getHeight() / 2 - marker->getHeight() / 2));
    for (const char* bar : {"Main_PlayerHP4", "Main_PlayerVit3", "Main_PlayerHP1", "Main_PlayerVit2"})
        EXPECT_FALSE(visible(page, bar)) << bar;
    for (const char* number : {"aaa3", "aaa4", "aaa5", "aaa6"})
        EXPECT_EQ(text(page->getPage(), number), "0") << number;
}

// The sign of an axis picks the bar and its size over 500 the filled part. Positive values fill
// from the left, negative ones from the right: -100 covers 100 / 500 = 0.2 of the bar and so
// begins at 0.8. 900 would give 1.8 and stops at 1, but its number stays 900. The numbers carry no
// sign.
TEST_F(LRPageTest, EachAxisFillsItsBarFromItsOwnEnd) {
    CLRCharacter* page = shownPage();
    struct Case {
        int axis1, axis2;
        const char* shown;
        float from, part;  // of the shown bar's width
        const char* number;
        const char* value;
    } cases[] = {
        {-250, 0, "Main_PlayerVit3", 0.5f, 0.5f, "aaa5", "250"},
        {250, 0, "Main_PlayerHP4", 0.f, 0.5f, "aaa6", "250"},
        {0, 900, "Main_PlayerHP1", 0.f, 1.f, "aaa3", "900"},  // clamped to the whole bar
        {0, -100, "Main_PlayerVit2", 0.8f, 0.2f, "aaa4", "100"},
    };
    for (const Case& c : cases) {
        page->setAxes(c.axis1, c.axis2);
        page->UpdateInfo();
        ASSERT_TRUE(visible(page, c.shown)) << c.shown;
        const eng::Rect* r = clip(page, c.shown);
        ASSERT_NE(r, nullptr) << c.shown;
        const float w = width(page, c.shown);
        EXPECT_NEAR(r->origin.x, w * c.from, 0.01f) << c.shown;
        EXPECT_NEAR(r->size.width, w * c.part, 0.01f) << c.shown;
        EXPECT_EQ(text(page->getPage(), c.number), c.value) << c.number;
    }
    // Axis 1 at +500 lies 112 pixels toward the lower right of the centre.
    page->setAxes(500, 0);
    page->UpdateInfo();
    UI* chart = page->getPage()->findUI("Shading1");
    UI* marker = chart->findUI("Map_PlayerIcon1");
    // The marker's position at axes of 0, so that the two checks below measure only the shift.
    const float cx = static_cast<float>(chart->getWidth() / 2 - marker->getWidth() / 2);
    const float cy = static_cast<float>(chart->getHeight() / 2 - marker->getHeight() / 2);
    // 112 pixels on the diagonal are 112 * 0.7071 = 79.2 on each coordinate; y grows upward, so a
    // move down is negative.
    EXPECT_NEAR(marker->getPositionX() - cx, 79.2f, 0.1f);
    EXPECT_NEAR(marker->getPositionY() - cy, -79.2f, 0.1f);
}

// The values fit a bar that is full at 250: 100 / 250 = 0.4, while 300 / 250 = 1.2 is held at 1.
// The label is not clamped and still reads 300.
TEST_F(LRPageTest, OddsFollowTheAffection) {
    struct Case {
        int love;
        float part;
    } cases[] = {{100, 0.4f}, {0, 0.f}, {300, 1.f}};  // the bar never grows past its frame
    for (const Case& c : cases) {
        // The pet is given before the page is built, so the first fill already reads its
        // affection.
        givePet(c.love);
        CLRCharacter* page = shownPage();
        EXPECT_EQ(page->getAffection(), c.love);
        EXPECT_EQ(text(page->getPage(), "null22"), std::to_string(c.love));
        for (const char* bar : {"Main_PlayerVit03", "Main_PlayerVit13"}) {
            const eng::Rect* r = clip(page, bar);
            ASSERT_NE(r, nullptr) << bar;
            EXPECT_NEAR(r->size.width, width(page, bar) * c.part, 0.01f) << bar << " at " << c.love;
        }
        // The next case starts from a new page; this one is dropped before the manager's widgets
        // are cleared.
        resetPage();
        manager().clear();
    }
}

// The count is green below the limit of 3 and red at it. The cost of 50 is green only when a
// single purse covers it, and the glow needs both. With 30 and 30 no purse reaches 50; raising the
// bound one to 60 is enough.
TEST_F(LRPageTest, TheTalkCountAndCostShowTheirColours) {
    Variant::instance()->setPlayerVariant(CLRCharacter::kTalksDoneVariant, 1);
    hero->setmoney(30);
    hero->setmoneyBinded(30);
    CLRCharacter* page = shownPage();
    EXPECT_EQ(text(page->getPage(), "null27"), "<C=0,255,0>1/3");
    EXPECT_EQ(text(page->getPage(), "null26"), "<C=255,0,0>50");
    UI* glow = UI::asUI(page->getPage()->findUI("button_11")->getChildByTag(1));
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glow->isVisible()) << "neither purse alone pays: the button is disabled";
    hero->setmoneyBinded(60);
    page->UpdateInfo();
    EXPECT_EQ(text(page->getPage(), "null26"), "<C=0,255,0>50");
    EXPECT_TRUE(glow->isVisible());
    // The 60 in the bound purse still covers the cost, so only the count can take the glow away
    // now.
    Variant::instance()->setPlayerVariant(CLRCharacter::kTalksDoneVariant, 3);
    page->UpdateInfo();
    EXPECT_EQ(text(page->getPage(), "null27"), "<C=255,0,0>3/3");
    EXPECT_FALSE(glow->isVisible());
}

// One obstacle to a talk. The arrange member is a plain function pointer, so its lambda captures
// nothing and works on the fixture and hero handed to it. The what member becomes part of a test
// name and must be unique and made of letters, digits and underscores; tip is the number of the
// text shown.
struct Refusal {
    const char* what;
    void (*arrange)(lrtest::LRTest&, CHero*);
    int tip;
};

// Each entry puts a single obstacle in the way of an otherwise possible talk, so the tip tells
// which check refused it. An entry that tripped two checks would depend on their order in LRTalk.
const Refusal kRefusals[] = {
    {"dead", [](lrtest::LRTest&, CHero* h) { h->setStateFlag(ActorState_Dead); }, 2302},
    {"limit", [](lrtest::LRTest&, CHero*) { Variant::instance()->setPlayerVariant(40, 3); }, 2036},
    {"bag_full",
     [](lrtest::LRTest&, CHero* h) {
         // The limit goes to 0 before the bag is released and set up again, so the new bag starts
         // without a usable cell.
         h->setmaxEnabledBagCells(0);
         ItemBag::instance()->release();
         ItemBag::instance()->onHeroCreated();
     },
     2037},
    {"no_question",
     [](lrtest::LRTest& t, CHero*) {
         // Requirements of 0 are reached by axes and affection of 0 or more, but the row's only
         // question column is 0, so the look-up finds a row and still no question.
         t.writeTable(R"({"group": "petmrtx", "tables": [{"name": "petmrtx",
             "columns": ["petcharacter1", "petcharacter2", "petlove", "problem1"], "rows": [[0, 0, 0, 0]]}]})");
         CLRCharacterMRTXCfg::instance()->Init("petmrtx");
     },
     2038},
    {"money",
     [](lrtest::LRTest&, CHero* h) {
         // 20 + 29 = 49, one below the cost of 50: LRTalk compares the sum of both purses, and
         // this is the closest refusal.
         h->setmoney(20);
         h->setmoneyBinded(29);
     },
     149},
};

// The parameter is an index into kRefusals, so a new entry becomes a new test without further
// code.
class LRRefusalTest : public lrtest::LRTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(LRRefusalTest, ARefusedTalkShowsItsTipAndKeepsTheTalkReady) {
    const Refusal& c = kRefusals[GetParam()];
    CLRCharacter* page = shownPage();
    // The obstacle arises after the page was shown, so LRTalk has to check the state at the moment
    // of the call and cannot rely on the last refresh.
    c.arrange(*this, hero);
    page->LRTalk();
    // Comparing the whole list also catches a second tip from a check that did not end the call.
    EXPECT_EQ(tips(), std::vector<std::string>{"T" + std::to_string(c.tip)});
    // A refusal must leave the clock alone, or the player would wait five minutes for a talk that
    // never took place.
    EXPECT_TRUE(page->isTalkReady());
}

// Range excludes its end, so the indexes run from 0 to size - 1. The last argument replaces the
// numeric suffix of the test names with the entry's own word.
INSTANTIATE_TEST_SUITE_P(Checks, LRRefusalTest, ::testing::Range<size_t>(0, std::size(kRefusals)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return kRefusals[info.param].what;
                         });

// LRTalk adds the purses, 30 + 30 = 60 against a cost of 50, whereas the button's glow wants one
// purse that holds the cost alone. The talk starts the clock at 300 seconds and raises no tip.
TEST_F(LRPageTest, TwoPursesTogetherPayForATalkThatStartsTheCoolDown) {
    hero->setmoney(30);
    hero->setmoneyBinded(30);
    CLRCharacter* page = shownPage();
    page->LRTalk();
    EXPECT_TRUE(tips().empty());
    EXPECT_FALSE(page->isTalkReady());
    EXPECT_FLOAT_EQ(page->getCountdown(), 300.f);
    // Neither purse alone holds the cost: the clock stands still.
    page->Update(50.f);
    // A running clock would stand at 250 here.
    EXPECT_FLOAT_EQ(page->getCountdown(), 300.f);
    page->LRTalk();  // while cooling: silence
    EXPECT_TRUE(tips().empty());
}

// The clock keeps fractions and its label cuts them off: 300 - 0.3 = 299.7 reads 04:59. Three
// steps of 100 leave about -0.3, yet the talk becomes ready only in the next Update, which finds
// the time used up, turns the label green at 00:00 and refreshes the page.
TEST_F(LRPageTest, TheCoolDownRunsThreeHundredSecondsThenTheTalkIsReady) {
    CLRCharacter* page = shownPage();
    page->LRTalk();
    ASSERT_FALSE(page->isTalkReady());
    page->Update(0.3f);
    EXPECT_EQ(page->timeLabel()->getText(), "<C=255,0,0>04:59</C>");
    for (int i = 0; i < 3; ++i) page->Update(100.f);  // passes below 0
    EXPECT_FALSE(page->isTalkReady());
    page->Update(1.f);
    EXPECT_TRUE(page->isTalkReady());
    EXPECT_EQ(page->timeLabel()->getText(), "<C=0,255,0>00:00</C>");
    UI* glow = UI::asUI(page->getPage()->findUI("button_11")->getChildByTag(1));
    EXPECT_TRUE(glow && glow->isVisible()) << "the shown page refreshes when the clock ends";
}

// The talk comes first, since with three talks done LRTalk would refuse and no clock would start.
// Once the count is at the limit, Update leaves the 300 seconds untouched.
TEST_F(LRPageTest, WithEveryTalkDoneTheClockStandsStill) {
    CLRCharacter* page = shownPage();
    page->LRTalk();
    Variant::instance()->setPlayerVariant(CLRCharacter::kTalksDoneVariant, 3);
    page->Update(10.f);
    EXPECT_FLOAT_EQ(page->getCountdown(), 300.f);
}

// The colour comes from the page's state and not from the seconds, hence green throughout on a
// ready page. Minutes wrap at the hour: 3700 s are 61 min 40 s and read 01:40.
TEST_F(LRPageTest, CountdownTexts) {
    CLRCharacter* page = shownPage();  // ready
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{300, "05:00"}, {59, "00:59"}, {600, "10:00"}, {3700, "01:40"}, {0, "00:00"}, {9, "00:09"}};
    for (const Case& c : cases)
        EXPECT_EQ(page->IntToTime(c.seconds), std::string("<C=0,255,0>") + c.text + "</C>") << c.seconds;
}

// Each axis is judged by itself and both must pass: it needs the requirement's sign and at least
// its size. So -200 meets -150, 100 fails 150 and -50 fails -100. Equality is enough, and a
// requirement of 0 accepts an axis of 200.
TEST(LRAxisTest, TrialsOpenByQuadrant) {
    struct Case {
        int a1, a2, r1, r2;
        bool open;
    } cases[] = {
        {200, 200, 100, 100, true},     {100, 200, 150, 100, false},
        {-200, 100, -150, 100, true},   {-200, 100, 150, 100, false},  // sign conflict
        {-200, -200, -200, -200, true}, {200, -50, 100, -100, false},
        {200, -150, 100, -100, true},   {0, 200, 0, 100, false},  // an axis at 0 never opens
        {200, 200, 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lrAxisTest(c.a1, c.a2, c.r1, c.r2), c.open)
            << c.a1 << "," << c.a2 << " vs " << c.r1 << "," << c.r2;
}

// The values fit (map - 2000) / 5 + 1 in integer arithmetic: 2019 gives 19 / 5 + 1 = 4. Division
// truncates toward zero, so 1996 gives -4 / 5 + 1 = 1, where rounding down would give 0.
TEST(LRDungeonGroup, MapIdsFallIntoGroupsOfFive) {
    struct Case {
        int map, group;
    } cases[] = {{2000, 1}, {2003, 1}, {2005, 2}, {2019, 4}, {2020, 5}, {1996, 1}};
    for (const Case& c : cases) EXPECT_EQ(lrDungeonGroup(c.map), c.group) << c.map;
}

// IsOpenFB answers 1 for a passed trial, 2 for one that is open but not passed and 0 for a closed
// one. isShowTong asks whether the id is in the list, so it also takes an id such as 889 that lies
// outside the trial groups.
TEST_F(LRPageTest, ThePassedMapListMarksTrialsAndAnswersFirstPasses) {
    CLRCharacter* page = shownPage();
    passed({889, 2001, 2002, 2020});
    EXPECT_TRUE(page->isShowTong(889));
    EXPECT_FALSE(page->isShowTong(40000));
    EXPECT_FALSE(page->isShowTong(2003));
    EXPECT_EQ(page->IsOpenFB(2001), 1);
    EXPECT_EQ(page->IsOpenFB(2002), 1);
    // Being in the list does not suffice: 2020 was sent as passed and still answers 0.
    EXPECT_EQ(page->IsOpenFB(2020), 0);
    EXPECT_EQ(page->IsOpenFB(2003), 0) << "both axes at 0: closed";
    // Axes at 0: each counter shows passed/passed.
    EXPECT_EQ(page->counter(0)->label()->getText(), "2/2");
    EXPECT_EQ(page->counter(1)->label()->getText(), "0/0");
    pk::OnGS2U_PlayerAcrossMapIds(nullptr);  // ignored
    EXPECT_TRUE(page->isShowTong(889));
}

// A counter reads passed/available. Axes of 400 and 400 satisfy all of group 1, but its closing
// trial 2000 also depends on sixteen passes, so 4 are available at first and 5 afterwards.
TEST_F(LRPageTest, TheClosingTrialWaitsForSixteenPassesInOneMessage) {
    CLRCharacter* page = shownPage();
    page->setAxes(400, 400);
    page->UpdateInfo();
    EXPECT_EQ(page->IsOpenFB(2001), 2);
    EXPECT_EQ(page->IsOpenFB(2000), 0) << "the closing trial of group 1";
    EXPECT_EQ(page->counter(0)->label()->getText(), "0/4") << "five pass the axes, the closing one waits";
    EXPECT_EQ(page->IsOpenFB(2006), 0) << "its requirement asks a negative axis 1";
    // Fifteen of the eighteen trials of the tables, then a sixteenth.
    const std::vector<int16_t> fifteen = {2001, 2002, 2003, 2004, 2006, 2007, 2011, 2012,
                                          2013, 2014, 2016, 2017, 2018, 2019, 2005};
    // 2005, itself a closing trial, is among the fifteen and counts like the others.
    passed(fifteen);
    EXPECT_FALSE(page->isAllPassed());
    // The whole list is sent again with one id more, as the count is taken from a single message
    // and not added up over several.
    std::vector<int16_t> sixteen = fifteen;
    sixteen.push_back(2015);
    passed(sixteen);
    EXPECT_TRUE(page->isAllPassed());
    EXPECT_EQ(page->IsOpenFB(2000), 2);
    // 2001 to 2004 are passed and 2000 is now open, hence 4/5. The message alone updated the
    // label.
    EXPECT_EQ(page->counter(0)->label()->getText(), "4/5");
}

// The button's tag holds its group number. Whether or not the group has a passed trial, a touch
// ends in the same tip and the trial window stays hidden.
TEST_F(LRPageTest, AGroupButtonOnlyShowsItsTip) {
    CLRCharacter* page = shownPage();
    UI* button = page->getPage()->findUI("button31");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 1);
    for (bool reachable : {false, true}) {
        if (reachable) passed({2003});
        // Without this the second round would also find the first round's tip and the exact
        // comparison would fail.
        gameuitest::clearTips();
        gLRCharacterFBShow(button, nullptr);
        EXPECT_EQ(tips(), std::vector<std::string>{"T1547"}) << reachable;
        EXPECT_FALSE(CLRCharacterFB::instance()->getRoot()->isVisible()) << reachable;
    }
}

TEST_F(LRPageTest, TheBuffCellsOpenTheTooltip) {
    CLRCharacter* page = shownPage();
    UI* cell = page->getPage()->findUI("GridBase3");
    ASSERT_NE(cell, nullptr);
    UI* icon = UI::asUI(cell->getChildByTag(1));
    ASSERT_NE(icon, nullptr);
    EventFunData* touch = icon->getUIEvent(TEventType_TouchBegan);
    ASSERT_TRUE(touch && touch->fun);
    // The stored handler is called directly with the icon and the data registered for it, so the
    // test covers the registration and the tooltip but not the touch dispatch.
    touch->fun(icon, touch->data);
    UI* tips = manager().findUI("bufftips.ui");
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(text(tips, "null1"), "Vigour");
    EXPECT_EQ(text(tips, "null2"), "Life rises.");
}

// The item table is loaded before the rules and the page, since the cells look up 1001 and 2001 in
// it. The picture folder differs by item: the potion of type 1 lies under ItemIcon, the sword of
// type 15 under EquipmentIcon.
TEST_F(LRPageTest, RewardItemsShowTheirIconCountAndTip) {
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[1001, "Potion", 1, 1, 1, 1001, 0, 99], [2001, "Sword", 15, 0, 1, 2001, 1, 1]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    // A rule fits when its axes are at least the truncated ones of the page, so 500 and 500 serve
    // values up to there. The level band of 40 has to be that of the fixture's hero.
    writeGroup(R"({"group": "pettxjl", "tables": [{"name": "pettxjl",
        "columns": ["playerlevel", "petcharacter1", "petcharacter2", "max_talk_time", "Buy_Price",
                    "item1", "number1", "item2", "number2", "buff1", "buff2"],
        "rows": [[40, 500, 500, 3, 50, 1001, 7, 2001, 1, 1, 2]]}]})");
    CLRCharacterTXJLCfg::instance()->Init("pettxjl");
    CLRCharacter* page = shownPage();
    struct Case {
        const char* cell;
        const char* path;
        const char* count;
    } cases[] = {{"GridBase1", "Icon/ItemIcon/", "7"}, {"GridBase2", "Icon/EquipmentIcon/", "1"}};
    for (const Case& c : cases) {
        UI* cell = page->getPage()->findUI(c.cell);
        ASSERT_NE(cell, nullptr);
        UI* icon = UI::asUI(cell->getChildByTag(1));
        ASSERT_NE(icon, nullptr) << c.cell;
        // The icon is named after its picture, so nothing looks a made-up name up as a file.
        EXPECT_EQ(icon->getName().rfind(c.path, 0), 0u) << icon->getName();
        EventFunData* touch = icon->getUIEvent(TEventType_TouchBegan);
        ASSERT_TRUE(touch && touch->fun == &gShowLRItemTip) << c.cell;
        ASSERT_NE(touch->data, nullptr);
        std::string counts;
        for (eng::Node* child : icon->getChildren())
            if (UI* t = UI::asUI(child)) counts += t->getText();
        EXPECT_NE(counts.find(c.count), std::string::npos) << c.cell << ": " << counts;
    }
    // A second refresh replaces the count instead of stacking another.
    page->UpdateInfo();
    UI* icon = UI::asUI(page->getPage()->findUI("GridBase1")->getChildByTag(1));
    EXPECT_EQ(icon->getChildrenCount(), 1u);
    gShowLRItemTip(nullptr, nullptr);  // nothing for no item
}

// Show runs on a tooltip that could not be loaded: the calls must return without touching its
// widgets, and only one of them may look for the file.
TEST_F(LRPageTest, AMissingTooltipLayoutIsReadOnce) {
    std::filesystem::remove(m_dir.file("UI/bufftips.ui"));
    UIDataGroup::resetFileReads();
    for (int i = 0; i < 40; ++i)
        CBuffTips::instance()->Show(true, BuffCfg::instance()->getBuffCfgData(1), nullptr);
    EXPECT_FALSE(CBuffTips::object().isLoaded());
    EXPECT_EQ(UIDataGroup::fileReads().at("bufftips.ui"), 1);
}

class LRWindowTest : public lrtest::LRTest {};

// Rows count from 1 and hold the trials in order, so with group 1 shown row 4 is 2003. Group 2 has
// three trials and rewrites rows 1 to 3 only; group 1 is shown first to leave something behind in
// the rest.
TEST_F(LRWindowTest, AGroupFillsItsRowsAndLeavesTheRest) {
    connect();
    companionWindow();
    CLRCharacter::instance();
    CLRCharacterFB* window = CLRCharacterFB::instance();
    ASSERT_NE(window->getRoot(), nullptr);
    EXPECT_FALSE(window->getRoot()->isVisible());
    window->ShowMainUI(true, 1);
    EXPECT_EQ(window->row(5).name->getText(), "<C=255,0,0>T2065");
    window->ShowMainUI(true, 2);  // three rows
    EXPECT_TRUE(window->getRoot()->isVisible());
    EXPECT_EQ(window->row(1).name->getText(), "<C=255,0,0>T2065T2079") << "2005 closes its group";
    EXPECT_EQ(window->row(2).name->getText(), "<C=255,0,0>T2065");
    // 2006 asks -100 of axis 1, and the condition shows the size without the sign; red means that
    // it is not met.
    EXPECT_EQ(window->row(2).condition1->getText(), "T2069 <C=255,0,0>100");
    EXPECT_EQ(window->row(2).condition2->getText(), "T2067 <C=255,0,0>100");
    EXPECT_EQ(window->row(4).select->getTag(), 2003) << "row 4 keeps group 1's trial";
    EXPECT_EQ(window->row(3).select->getTag(), 2007);

    // SelectFB takes the trial from the tag of the button it is given, here 2006.
    CLRCharacterFB::SelectFB(window->row(2).select, nullptr);
    EXPECT_TRUE(window->getSelectFrame()->isVisible());
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1282);
    // Four bytes of map id and one byte more, without padding. The id is copied out with memcpy,
    // since a byte buffer promises no alignment for an int32_t.
    ASSERT_EQ(sent[0].body.size(), 5u);
    int32_t map = 0;
    std::memcpy(&map, sent[0].body.data(), 4);
    EXPECT_EQ(map, 2006);
    EXPECT_EQ(sent[0].body[4], 2);
    gLRCharacterFBClose(nullptr, nullptr);
    EXPECT_FALSE(window->getRoot()->isVisible());
}

// Row n of group 1 is map 2000 + n - 1: row 2 is the passed 2001, row 4 the open 2003. Both show
// the map's own name without the red mark, and only the passed one has the badge.
TEST_F(LRWindowTest, PassedAndOpenRowsShowTheirNames) {
    companionWindow();
    CLRCharacter* page = CLRCharacter::instance();
    page->setAxes(200, 200);
    passed({2001});
    CLRCharacterFB* window = CLRCharacterFB::instance();
    window->ShowMainUI(true, 1);
    EXPECT_EQ(window->row(2).name->getText(), "Grove");
    EXPECT_TRUE(window->row(2).badge->isVisible());
    EXPECT_EQ(window->row(4).name->getText(), "Stair");
    EXPECT_FALSE(window->row(4).badge->isVisible());
    EXPECT_EQ(window->row(4).condition1->getText(), "T2069 100");
}

// Handed to printf with one argument, this text would make %s and %d read arguments that do not
// exist and %n write through one. The result has to begin with the requirement, 100, where the
// first %s stands; a text without conversions gets the number behind it.
TEST_F(LRWindowTest, PoolTextsWithStrayConversionsAreFormattedSafely) {
    useTextPool(3600, [](int n) { return n == 2069 ? std::string("%s%s%n%d%p") : "T" + std::to_string(n); });
    companionWindow();
    CLRCharacter::instance()->setAxes(200, 200);
    CLRCharacterFB* window = CLRCharacterFB::instance();
    window->ShowMainUI(true, 1);
    EXPECT_EQ(window->row(4).condition1->getText().rfind("100", 0), 0u);
}

// Without its layout the window keeps a null root, and the forty calls must neither use it nor
// look for the file again.
TEST_F(LRWindowTest, AMissingWindowLayoutIsReadOnce) {
    std::filesystem::remove(m_dir.file("UI/ZOR_LRHDFB.ui"));
    UIDataGroup::resetFileReads();
    for (int i = 0; i < 40; ++i) CLRCharacterFB::instance()->ShowMainUI(true, 1);
    EXPECT_EQ(CLRCharacterFB::instance()->getRoot(), nullptr);
    EXPECT_EQ(UIDataGroup::fileReads().at("ZOR_LRHDFB.ui"), 1);
}

class LRBuffTipsTest : public lrtest::LRTest {};

TEST_F(LRBuffTipsTest, TheTooltipStandsBesideItsAnchor) {
    CBuffTips* tips = CBuffTips::instance();
    ASSERT_TRUE(tips->isLoaded());
    UI* root = manager().findUI("bufftips.ui");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->isVisible());
    const float w = static_cast<float>(root->getWidth()), h = static_cast<float>(root->getHeight());
    // The first case needs a tooltip wider than the 100 pixels left of the anchor; a narrower one
    // would fit there and change the expected side.
    ASSERT_GT(w, 100.f);
    const float screenH = eng::Director::getInstance()->getWinSize().height;
    UI* holder = UI::node();
    // Keeps the holder alive up to the release at the end of the test, after it was taken off the
    // layer.
    holder->retain();
    layer()->addChild(holder);
    UI* anchor = uitest::widget("anchor", 0, 0, 40, 40);
    holder->addChild(anchor);
    struct Case {
        float ax, ay;
        float x, y;
    } cases[] = {
        {100, 100, 100 + 40, 100},                       // no room on the left: at the anchor's right edge
        {500, 100, 500 - w, 100},                        // its right edge at the anchor
        {500, screenH - 10, 500 - w, screenH - 10 - h},  // it would leave the top
    };
    const BuffData* buff = BuffCfg::instance()->getBuffCfgData(2);
    // The tooltip prefers the anchor's left side and its y. At x 500 it ends at the anchor, 500 -
    // w; at x 100 it does not fit and moves to 100 + 40. Near the top, screenH - 10 + h would pass
    // the edge, so it hangs down from the anchor's y instead.
    for (const Case& c : cases) {
        // Show works out the placement, so the anchor has to move first.
        anchor->setPosition(c.ax, c.ay);
        tips->Show(true, buff, anchor);
        EXPECT_TRUE(root->isVisible());
        EXPECT_FLOAT_EQ(root->getPositionX(), c.x) << c.ax << "," << c.ay;
        EXPECT_FLOAT_EQ(root->getPositionY(), c.y) << c.ax << "," << c.ay;
    }
    EXPECT_EQ(text(root, "null1"), "Calm");
    // Without an anchor it fills without moving; false only hides.
    root->setPosition(12.f, 34.f);
    tips->Show(true, BuffCfg::instance()->getBuffCfgData(1), nullptr);
    EXPECT_FLOAT_EQ(root->getPositionX(), 12.f);
    EXPECT_EQ(text(root, "null1"), "Vigour");
    // The call still passes the other buff and an anchor, and neither may change the text or the
    // position.
    tips->Show(false, buff, anchor);
    EXPECT_FALSE(root->isVisible());
    EXPECT_FLOAT_EQ(root->getPositionX(), 12.f);
    EXPECT_EQ(text(root, "null1"), "Vigour");
    gCloseBuffTip(nullptr, nullptr);
    layer()->removeChild(holder, true);
    holder->release();
}

}  // namespace
