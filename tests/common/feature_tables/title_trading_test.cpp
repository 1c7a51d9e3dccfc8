/*
 * Checks the title and trading tables against the "title_trading" fixture. Titles are one set of
 * rows reached by id, by type and sequence, by map or by chat icon, and their colour text is split
 * into numbers while loading. The trading classes group rows under a type or a sequence and report
 * counts per group. The last test uses the shared title object instead of a local one, to show
 * that it loads once.
 */
#include "FeatureFixture.h"
#include "common/TitleCfg.h"
#include "common/TradingCfg.h"

namespace {

using TitleTradingTest = FeatureFixture;

TEST_F(TitleTradingTest, TitlesByIdTypeMapAndIcon) {
    loadFixture("title_trading");
    CTitleCfg titles;
    const TitleData* low = titles.getTitleDataById(11);
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->name, "Low type");  // the lower type is walked first

    // The pointers refer to rows held by the titles object, so they are compared before the init
    // call at the end of the test. Comparing ids is enough to tell which row each kind of lookup
    // reached.
    struct Case {
        const char* what;
        const TitleData* got;
        int expectId;  // -1: null
    } cases[] = {
        {"type and sequence", titles.getTitleDataByType(2, 2), 12},
        {"sequence absent", titles.getTitleDataByType(2, 9), -1},
        {"type absent", titles.getTitleDataByType(7, 1), -1},
        {"map", titles.getTitleDataByMapId(600), 11},
        {"map 0 never matches", titles.getTitleDataByMapId(0), -1},
        {"chat icon", titles.getTitleDataByIconId(504), 14},
        {"chat icon absent", titles.getTitleDataByIconId(1), -1},
        {"id absent", titles.getTitleDataById(99), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(fieldOr(c.got, &TitleData::id), c.expectId) << c.what;

    // In mode 2, red is the first number, blue the last, and green the one just before the last
    // comma. With two numbers, 10 and 20, nothing is left for green and it stays 0. Rows shown in
    // mode 1 keep white, 255 in each part.
    struct Colour {
        int id;
        int showMode, red, green, blue;
    } colours[] = {
        {12, 1, 255, 255, 255},  // one number: shown plainly
        {13, 2, 10, 0, 20},      // two numbers set only red and blue
        {14, 1, 255, 255, 255},  // not mode 2: the column is ignored
        {15, 2, 1, 4, 5},        // the last number before the last comma is green
    };
    // The plain case of three numbers, 255, 128 and 0, where each colour gets its own.
    const TitleData* warden = titles.getTitleDataByType(2, 1);
    ASSERT_NE(warden, nullptr);
    EXPECT_EQ(warden->show_down, 2);
    EXPECT_EQ(warden->red, 255);
    EXPECT_EQ(warden->green, 128);
    EXPECT_EQ(warden->blue, 0);
    EXPECT_EQ(warden->Speed, 7);
    EXPECT_EQ(warden->BaseCritical_hurt, 8);
    EXPECT_EQ(warden->Speed_rate, 9);
    for (const Colour& c : colours) {
        const TitleData* t = titles.getTitleDataById(c.id);
        ASSERT_NE(t, nullptr) << c.id;
        EXPECT_EQ(t->show_down, c.showMode) << c.id;
        EXPECT_EQ(t->red, c.red) << c.id;
        EXPECT_EQ(t->green, c.green) << c.id;
        EXPECT_EQ(t->blue, c.blue) << c.id;
    }

    // A group without the table leaves the rows as they were.
    writeWrongTable("title");
    EXPECT_FALSE(titles.init("title"));
    EXPECT_NE(titles.getTitleDataById(11), nullptr);
}

TEST_F(TitleTradingTest, MenusAndCategories) {
    loadFixture("title_trading");
    CTradingMenuCfg menus;
    EXPECT_EQ(menus.GetTradingMenuCount(), 2);
    EXPECT_EQ(menus.GetTradingMenuList()->at(1).name, "Levels");  // the type's last row names it
    ASSERT_NE(menus.getTradinglItem(1), nullptr);
    EXPECT_EQ(menus.getTradinglItem(1)->at(1).largeLevel, 59);
    // An unknown type gives a count of 0 and a null list, not an empty one, so callers need the
    // null check before using the list.
    struct Case {
        int type, count;
        bool list;
    } cases[] = {{1, 2, true}, {2, 1, true}, {3, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(menus.GetTradingMenuListCount(c.type), c.count) << c.type;
        EXPECT_EQ(menus.getTradinglItem(c.type) != nullptr, c.list) << c.type;
    }

    CTradingCfg lists;
    // Counts the merged entries, not the big types: 10 and 14 share one sequence and make one
    // entry.
    EXPECT_EQ(lists.getBigTypeCount(), 2);
    const TradingList& merged = lists.getTradingList()->at(1);  // one sequence, two big types
    EXPECT_EQ(merged.bigType, 14);
    EXPECT_EQ(merged.bigTypeName, "Stones");
    EXPECT_EQ(merged.items.size(), 2u);
    EXPECT_EQ(lists.getTradingList()->begin()->first, 1);  // key order is the sequence
    // The merged entry stores 14 as its big type, yet asking for 10 must also find its two items.
    // Types without items give 0.
    struct Small {
        int bigType, count;
    } smalls[] = {{10, 2}, {14, 2}, {13, 0}, {99, 0}};
    for (const Small& s : smalls) EXPECT_EQ(lists.getBigTypeSmallCount(s.bigType), s.count) << s.bigType;

    EXPECT_EQ(lists.Init(nullptr), 0);
    EXPECT_EQ(lists.getBigTypeCount(), 2);  // a null name changes nothing
    // Comes after the null-name check because a missing table clears the lists, whereas a null
    // name leaves them alone.
    writeWrongTable("tradinglist");
    EXPECT_EQ(lists.Init("tradinglist"), 0);
    EXPECT_EQ(lists.getBigTypeCount(), 0);
}

}  // namespace

namespace {

TEST_F(TitleTradingTest, AccessorBuildsAndLoadsOnce) {
    loadFixture("title_trading");
    CTitleCfg* first = CTitleCfg::instance();
    // This lookup also makes sure the rows are loaded before the file is replaced below. Row 12
    // found afterwards must then come from memory, since the new file has no title table.
    ASSERT_NE(first->getTitleDataById(12), nullptr);
    writeWrongTable("title");  // a changed file is not read again
    EXPECT_EQ(CTitleCfg::instance(), first);
    EXPECT_NE(CTitleCfg::instance()->getTitleDataById(12), nullptr);
}

}  // namespace
