// Special item buffs: storing by type, the time line, expiry on the engine's clock (never the
// device's wall clock), untimed buffs, the icon grid, the VIP buff and the HUD button.

#include <string>
#include <vector>

#include "PromptsEnv.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/ItemCfg.h"
#include "engine/Clock.h"
#include "engine/ResourceThread.h"
#include "protocol/player.h"

using promptstest::PromptTest;

namespace {

// Item 5003 is missing from the table.
const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "iconPath", "desc"],
    "rows": [[5045, "Growth charm", 1, 5045, "Free growth"],
             [5047, "Forge charm", 1, 5047, "One\\ntwo\\nthree\\nfour"],
             [5001, "Elixir", 1, 5001, "More health"],
             [5002, "Tonic", 1, 5002, "More mana"],
             [5004, "Balm", 1, 5004, "Faster"]]}]})";

// The value is the number of seconds left, and 0 reports the buff as ended. The type travels as an
// int8_t, so it must stay within 127.
pk::GS2U_PlayerSpeItemInfo buff(int item, int seconds, int type) {
    pk::GS2U_PlayerSpeItemInfo b;
    b.itemId = item;
    b.value = seconds;
    b.buffType = static_cast<int8_t>(type);
    return b;
}

// Drives CSpecialBuffList by packets and by a hand-moved clock. one() and all() pass through the
// two protocol handlers, tick() moves the time and lets the list drop what has run out, and the
// tests then read the stored buffs, the icons, the description and the HUD button. A report sent
// through one() or all() shows its expiry after a tick, not by waiting.
class SpecialBuffs : public PromptTest {
protected:
    void SetUp() override {
        m_texts[979] = "Left ";
        m_texts[115] = "h";
        m_texts[116] = "m";
        m_texts[1678] = "s";
        PromptTest::SetUp();
        writeGroup(kItems);
        // The item table is read on the next line, so the resource thread's callbacks are given
        // time to finish first.
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        // From here the time moves by tick() alone. Starting at 500 leaves room to set a buff's
        // arrival some seconds in the past without going below zero.
        eng::Clock::useManualTime(500.0);
        m_head = manager().loadUI("PlayerHead.ui", false, 0);
        ASSERT_NE(m_head, nullptr);
        // The button starts hidden, so finding it visible later proves that the list showed it.
        button()->setVisible(false);
    }
    void TearDown() override {
        // The clock's sources are shared by the whole program. The wall source set in one test
        // refers to a local variable of that test, so it must not stay in place for the next one.
        eng::Clock::setSource(nullptr);
        eng::Clock::setWallSource(nullptr);
        PromptTest::TearDown();
    }
    UI* button() const { return m_head->findUI("PlayerBufGrid0"); }
    static void one(const pk::GS2U_PlayerSpeItemInfo& b) {
        // The handler takes a pointer to non-const, while the tests pass temporaries, which bind
        // to a const reference. The objects themselves are not const, so the cast is legal.
        pk::OnGS2U_PlayerSpeItemInfo(const_cast<pk::GS2U_PlayerSpeItemInfo*>(&b));
    }
    static void all(std::vector<pk::GS2U_PlayerSpeItemInfo> list) {
        pk::GS2U_SpecItemInfo msg;
        msg.buffList = std::move(list);
        pk::OnGS2U_SpecItemInfo(&msg);
    }
    static CSpecialBuffList* list() { return CSpecialBuffList::instance(); }
    static void tick(double seconds) {
        // The clock moves before the update, so the update sees the new time. In the other order a
        // buff would outlive its end by one tick.
        eng::Clock::advance(seconds);
        list()->update(static_cast<float>(seconds));
    }
    // The text lines of the description view's rich text.
    static std::vector<std::string> descLines() {
        std::vector<std::string> out;
        UIScrollView* view = list()->getDescView();
        // No description view gives an empty result, the same as a view without text, so a closed
        // panel can be checked with empty().
        if (!view) return out;
        for (eng::Node* n : view->getChildren())
            if (auto* t = dynamic_cast<UIText*>(n)) out.push_back(t->getText());
        return out;
    }
    UI* m_head = nullptr;
};

TEST_F(SpecialBuffs, TheTimeLineTellsHoursAndMinutesOrSeconds) {
    struct Case {
        long long seconds;
        int type;
        std::string line;
    };
    // Hours appear only above 3600 s and minutes only above 60 s, so the exact limits stay in the
    // smaller unit: 3600 reads 60 m and 60 reads 60 s. 3700 s is one hour and 100 s over, which
    // rounds down to 1 m. Types 20 and 29, both ends of the untimed range tried here, give no
    // line, while 30 is timed again.
    const Case cases[] = {
        {3700, 1, "<C=255,135,0>Left <C=0,255,0>1</C>h<C=0,255,0>1</C>m</C>\n"},
        {3601, 1, "<C=255,135,0>Left <C=0,255,0>1</C>h<C=0,255,0>0</C>m</C>\n"},
        {3600, 1, "<C=255,135,0>Left <C=0,255,0>60</C>m</C>\n"},
        {61, 1, "<C=255,135,0>Left <C=0,255,0>1</C>m</C>\n"},
        {60, 1, "<C=255,135,0>Left <C=0,255,0>60</C>s</C>\n"},
        {0, 1, "<C=255,135,0>Left <C=0,255,0>0</C>s</C>\n"},
        {3700, 20, ""},
        {3700, 29, ""},
        {3700, 30, "<C=255,135,0>Left <C=0,255,0>1</C>h<C=0,255,0>1</C>m</C>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(CSpecialBuffList::timeLine(c.seconds, c.type), c.line);
    }
}

TEST_F(SpecialBuffs, ABuffEndsOnTheEngineClockWhateverTheWallClockDoes) {
    one(buff(5001, 5, 3));
    EXPECT_TRUE(button()->isVisible());
    EXPECT_TRUE(list()->findBuffById(5001));
    // The device's clock jumps a day ahead, then two days back: nothing changes.
    double wall = 1.7e9;
    eng::Clock::setWallSource([&] { return wall; });
    tick(1.0);
    wall += 86400;
    tick(1.0);
    wall -= 2 * 86400;
    // The engine clock has now run 1 + 1 + 2.9 = 4.9 s of the buff's 5 s. The next 0.2 s make it
    // 5.1 and end it.
    tick(2.9);
    EXPECT_TRUE(list()->isHaveBuff());
    EXPECT_TRUE(button()->isVisible());
    tick(0.2);
    EXPECT_FALSE(list()->isHaveBuff());
    EXPECT_FALSE(list()->findBuffById(5001));
    EXPECT_FALSE(button()->isVisible());
}

TEST_F(SpecialBuffs, AnUntimedBuffStaysUntilReportedWithZero) {
    // Type 25 is untimed, so its 7 is not a countdown: it outlasts the long tick that ends the 2 s
    // buff of type 3.
    one(buff(5002, 7, 25));
    one(buff(5001, 2, 3));
    tick(100000.0);
    ASSERT_NE(list()->getBuffInfoByType(25), nullptr);
    EXPECT_EQ(list()->getBuffInfoByType(3), nullptr);
    EXPECT_TRUE(button()->isVisible());
    // Zero is the one report that ends an untimed buff. The small tick after it gives the list an
    // update in which to drop the buff and hide the button.
    one(buff(5002, 0, 25));
    tick(0.02);
    EXPECT_FALSE(list()->isHaveBuff());
    EXPECT_FALSE(button()->isVisible());
}

TEST_F(SpecialBuffs, ABuffOfATypeReplacesTheOneHeldAndAFullListAddsToTheHeldOnes) {
    one(buff(5001, 100, 3));
    one(buff(5002, 200, 3));
    ASSERT_NE(list()->getBuffInfoByType(3), nullptr);
    EXPECT_EQ(list()->getBuffInfoByType(3)->itemId, 5002);
    EXPECT_FALSE(list()->findBuffById(5001));
    // A full list is merged by type, not swapped in: type 3 is kept and types 8 and 2 join it,
    // which makes three. For the same reason the empty list below removes nothing.
    all({buff(5045, 50, 8), buff(5047, 60, 2)});
    EXPECT_EQ(list()->getBuffs().size(), 3u);
    EXPECT_TRUE(list()->findBuffById(5045));
    EXPECT_TRUE(list()->findBuffById(5047));
    all({});
    EXPECT_EQ(list()->getBuffs().size(), 3u);
}

TEST_F(SpecialBuffs, TheVipBuffIsNotListed) {
    all({buff(9001, 3000, CSpecialBuffList::kVipBuffType)});
    EXPECT_FALSE(list()->isHaveBuff());
    EXPECT_FALSE(button()->isVisible());
    one(buff(9001, 3000, CSpecialBuffList::kVipBuffType));
    EXPECT_FALSE(list()->isHaveBuff());
    EXPECT_FALSE(button()->isVisible());
    // The VIP entry is passed over without ending the walk through the list, so the buff that
    // follows it is still stored.
    all({buff(9001, 3000, CSpecialBuffList::kVipBuffType), buff(5001, 30, 4)});
    EXPECT_EQ(list()->getBuffs().size(), 1u);
    EXPECT_NE(list()->getBuffInfoByType(4), nullptr);
    EXPECT_TRUE(button()->isVisible());
}

TEST_F(SpecialBuffs, IconsFillRowsOfFourAndAMissingItemKeepsItsPlaceEmpty) {
    // Types 1 to 6 in order; type 3's item is missing.
    all({buff(5001, 90, 1), buff(5002, 90, 2), buff(5003, 90, 3), buff(5004, 90, 4), buff(5045, 90, 5),
         buff(5047, 90, 6)});
    UIScrollView* view = list()->getIconList();
    ASSERT_NE(view, nullptr);
    const int w = view->getWidth();
    const int top = view->getHeight() - 10 - CSpecialBuffList::kIconSize;
    struct Cell {
        int type, x, y;
    };
    // The cell follows from the buff's position in type order, four to a row. Type 3 is third, so
    // its place at half the width stays empty and type 4 keeps the fourth. Type 5 is at index 4,
    // which starts the second row, one icon height lower.
    const Cell cells[] = {{1, 10, top},
                          {2, w / 4, top},
                          {4, 3 * w / 4, top},
                          {5, 10, top - CSpecialBuffList::kIconSize},
                          {6, w / 4, top - CSpecialBuffList::kIconSize}};
    const auto& icons = list()->getIcons();
    // The icons hold just those that were made, five for six buffs. The loop below indexes both
    // lists together, so a different size must stop the test here.
    ASSERT_EQ(icons.size(), std::size(cells));
    for (size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(cells[i].type);
        EXPECT_EQ(icons[i]->getTag(), cells[i].type);
        EXPECT_EQ(icons[i]->getPositionX(), cells[i].x);
        EXPECT_EQ(icons[i]->getPositionY(), cells[i].y);
        EXPECT_EQ(icons[i]->getWidth(), CSpecialBuffList::kIconSize);
        EXPECT_EQ(icons[i]->getParent(), view);
    }
    // An expired buff leaves the grid, which closes up.
    one(buff(5001, 0, 1));
    tick(0.02);
    // Five buffs are left and type 3 still has no icon, so four remain. Type 2 has moved up to the
    // first cell.
    ASSERT_EQ(list()->getIcons().size(), 4u);
    EXPECT_EQ(list()->getIcons()[0]->getTag(), 2);
    EXPECT_EQ(list()->getIcons()[0]->getPositionX(), 10);
}

TEST_F(SpecialBuffs, OpeningSelectsTheLowestTypeAndAnIconShowsItsOwnDescription) {
    // The higher type is sent first, so selecting type 2 on opening shows that the choice goes by
    // type and not by arrival.
    all({buff(5047, 3700, 6), buff(5001, 45, 2)});
    list()->isShowBuffUI(true);
    EXPECT_TRUE(list()->getisOpneBuffList());
    EXPECT_TRUE(list()->getisSelect());
    EXPECT_EQ(list()->getselectType(), 2);
    std::vector<std::string> lines = descLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("<C=0,255,0>45</C>s"), std::string::npos);
    EXPECT_NE(lines[0].find("More health"), std::string::npos);

    ASSERT_EQ(list()->getIcons().size(), 2u);
    // Icons are in type order, so index 1 is type 6. Its item text holds a backslash and an n as
    // two characters, because the raw string keeps both backslashes and JSON turns them into one.
    click(list()->getIcons()[1]);
    EXPECT_EQ(list()->getselectType(), 6);
    lines = descLines();
    ASSERT_EQ(lines.size(), 1u);
    // Two breaks are made of the first two pairs; the third pair stays as written.
    EXPECT_NE(lines[0].find("<C=255,255,255>One\ntwo\nthree\\nfour</C>"), std::string::npos);
    EXPECT_NE(lines[0].find("<C=0,255,0>1</C>h<C=0,255,0>1</C>m"), std::string::npos);

    // The close widget is sent a touch-began event, unlike the icon above, which gets the default
    // event of click().
    click(list()->getRoot()->findUI("TipsClose1"), TEventType_TouchBegan);
    EXPECT_FALSE(list()->getisOpneBuffList());
    EXPECT_TRUE(descLines().empty());
}

// The description empties only once the whole seconds left are below zero: a buff just past its
// end (-0.5 s, 0 whole seconds) still shows its lines, one a second later shows none; an untimed
// buff keeps its description whatever its time.
TEST_F(SpecialBuffs, TheDescriptionEmptiesOnlyBelowZeroWholeSeconds) {
    list()->isShowBuffUI(true);
    ASSERT_NE(list()->getDescView(), nullptr);
    struct Case {
        double left;
        int type;
        bool shown;
    };
    // Whole seconds are cut towards zero: -0.5 becomes 0 and still shows, where rounding down
    // would give -1 and hide it. -1.0 is the first value that hides.
    for (const Case& c : {Case{0.5, 3, true}, Case{-0.5, 3, true}, Case{-1.0, 3, false}, Case{-1.5, 3, false},
                          Case{-5.0, 20, true}}) {
        SCOPED_TRACE(c.left * 100 + c.type);
        playerSpeItemData b;
        b.itemId = 5001;
        b.buffType = c.type;
        b.secondsLeft = 10;
        // The time left is secondsLeft minus the time since arrival, so this makes it exactly
        // c.left. With -1.0 and the clock at 500 the arrival is 489, an exact double, so the limit
        // case does not hang on rounding.
        b.receivedAt = eng::Clock::now() - 10.0 + c.left;
        list()->setBuffDesc(b);
        const std::vector<std::string> lines = descLines();
        const bool shown = !lines.empty() && lines[0].find("More health") != std::string::npos;
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
