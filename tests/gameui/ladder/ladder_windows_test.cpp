// The ladder's side windows: the fight history lines, the daily gift's rank bands and cells,
// and the top ten with its selection.

#include <gtest/gtest.h>

#include "LadderEnv.h"
#include "UI/UI/UIScrollView.h"
#include "common/ItemCfg.h"
#include "common/base/StringUtil.h"
#include "game/Chat/Chat.h"

namespace {

// Both helpers keep a test down to the fields it cares about. entry builds one zeroed history
// record, so a field that isn't set reads as 0. gift writes the whole gift table, so a second call
// in the same test stands for a new table that the window still has to load.
class LadderWindowsTest : public laddertest::LadderTest {
protected:
    static pk::LaddersHistory entry(int kind, int rank, int time = 0) {
        pk::LaddersHistory h{};
        h.time = time;
        h.eventType = static_cast<int8_t>(kind);
        h.name = "Rival";
        h.rank = rank;
        return h;
    }
    // A row must hold 21 values to match the columns: five for the band (type, rank limit, money,
    // experience, honor), then four groups of item, count, bind and flash. The loop names the
    // groups item0 to flash3. The rows arrive as ready JSON arrays with commas between them.
    void gift(const std::string& rows) {
        std::string columns = R"("type", "rank", "money", "experience", "honor")";
        for (int d = 0; d < 4; ++d)
            for (const char* c : {"item", "count", "bind", "flash"})
                columns += ", \"" + std::string(c) + std::to_string(d) + "\"";
        writeGroup(R"({"group": "tiantipaihangGift", "tables": [{"name": "tiantipaihangGift", "columns": [)" +
                   columns + R"(], "rows": [)" + rows + "]}]}");
    }
};

TEST_F(LadderWindowsTest, HistoryLinesNumberEveryRecordAndStampInUtc) {
    // Kind 6 takes text 1972. A rank of 0 is printed as 2001, while the rank 15 below is printed
    // as it is.
    EXPECT_EQ(RankHistoryUI::lineOf(entry(6, 0), 1), "T1972 1 [1970]-[01]-[01] 00:00 Rival|2001");
    // 86400 + 18000 + 420 seconds is one day, five hours and seven minutes after the epoch, hence
    // 2 January 05:07. The stamp is in UTC, so the result doesn't depend on the time zone of the
    // machine running the test.
    EXPECT_EQ(RankHistoryUI::lineOf(entry(6, 15, 86400 + 3600 * 5 + 60 * 7), 3),
              "T1972 3 [1970]-[01]-[02] 05:07 Rival|15");
    // Kind 10 has no line of its own and gives an empty string.
    EXPECT_EQ(RankHistoryUI::lineOf(entry(10, 0), 1), "");
    pk::GS2U_LaddersHistoryResult m;
    // The kind 10 record comes first on purpose: it adds no line but still uses up number 1, so
    // the kind 5 record behind it is shown as number 2.
    m.entries = {entry(10, 0), entry(5, 0)};
    pk::OnGS2U_LaddersHistoryResult(&m);
    RankHistoryUI* history = RankHistoryUI::instance();
    EXPECT_TRUE(history->root()->isVisible());
    EXPECT_NE(history->text().find("T1973 2 "), std::string::npos);
    // Two records went in, but the list holds one child, whatever the number of lines.
    EXPECT_EQ(history->list()->getChildren().size(), 1u);
    // A later list replaces the text; an empty one leaves the list empty.
    m.entries = {entry(6, 4)};
    pk::OnGS2U_LaddersHistoryResult(&m);
    EXPECT_EQ(history->text().find("T1973"), std::string::npos);
    EXPECT_EQ(history->list()->getChildren().size(), 1u);
    m.entries.clear();
    pk::OnGS2U_LaddersHistoryResult(&m);
    EXPECT_TRUE(history->list()->getChildren().empty());
}

// The other player's chosen name is shown as typed in every kind of history line: markup in it
// is not taken as markup.
TEST_F(LadderWindowsTest, HistoryNamesAreShownAsTyped) {
    const std::string name = "<C=255,0,0>Ria";
    // The expected form comes from the escape function itself, so the test doesn't fix how markup
    // is escaped, just that the line contains the escaped name.
    const std::string shown = StringUtil::escapeRichText(name);
    // If escaping left the name unchanged, the checks below would contradict each other: one wants
    // the escaped form present, the other wants the typed form absent.
    ASSERT_NE(shown, name);
    const struct {
        int kind;
        // The text numbers don't rise with the kind: kind 3 uses 1975 while kind 5 uses 1973, so
        // the pairs are spelled out rather than computed.
        const char* line;
    } cases[] = {{1, "T1970 1 "}, {2, "T1971 1 "}, {3, "T1975 1 "}, {4, "T1976 1 "},
                 {5, "T1973 1 "}, {6, "T1972 1 "}, {8, "T2163 1 "}, {9, "T2164 1 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        pk::LaddersHistory h = entry(c.kind, 3);
        h.name = name;
        const std::string line = RankHistoryUI::lineOf(h, 1);
        // rfind with position 0 can match at the very start only, which makes this a check on the
        // prefix.
        EXPECT_EQ(line.rfind(c.line, 0), 0u) << line;
        // The record's time is 0, so the stamp ends in 00:00 and the escaped name has to follow
        // right after it.
        EXPECT_NE(line.find("00:00 " + shown), std::string::npos) << line;
        EXPECT_EQ(line.find(name), std::string::npos) << line;
    }
}

TEST_F(LadderWindowsTest, RankBandsAreTheFirstByTypeWhoseLimitReachesTheRank) {
    // Type 1 reaches rank 1, type 2 rank 3 and type 3 rank 10. The last row repeats type 3 with
    // money 5, to show which of two rows with the same type is kept.
    gift(
        "[1, 1, 0, 0, 0, 0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0],"
        "[2, 3, 0, 0, 0, 0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0],"
        "[3, 10, 0, 0, 0, 0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0],"
        "[3, 10, 5, 0, 0, 0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0]");
    CChampionRankGift* window = &CChampionRankGift::object();
    ASSERT_TRUE(window->InitFile("tiantipaihangGift"));
    // A limit belongs to its own band: rank 3 is still type 2, and rank 4 moves on to type 3. Rank
    // 11 lies past the last limit and has no band, written here as type 0.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {10, 3}, {11, 0}};
    for (const auto& [rank, type] : cases) {
        // The result is null when no band reaches the rank, so it has to be tested before its type
        // is read.
        const CChampionRankGift::RankGiftType* band = window->GetRankGiftType(rank);
        EXPECT_EQ(band ? band->type : 0, type) << rank;
    }
    // The later row of a type replaces the earlier.
    EXPECT_EQ(window->GetRankGiftType(5)->money, 5);
    // Typed against the rank order, the first type wins.
    gift(
        "[1, 10, 0, 0, 0, 0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0], [2, 1, 0, 0, 0, 0,0,0,0, 0,0,0,0, 0,0,0,0, "
        "0,0,0,0]");
    // Loading again replaces the earlier bands. Rank 1 fits both rows now, and type 1 with its
    // limit of 10 is met before type 2 with the closer limit of 1.
    ASSERT_TRUE(window->InitFile("tiantipaihangGift"));
    EXPECT_EQ(window->GetRankGiftType(1)->type, 1);
    // A null name fails and also drops the bands of the previous load, so no old band can be found
    // afterwards.
    EXPECT_FALSE(window->InitFile(nullptr));
    EXPECT_TRUE(window->bands().empty());
}

TEST_F(LadderWindowsTest, GiftCellsCountEveryItemSlot) {
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[500, "Feather", 3, 1, 0, 500, 0, 99], [501, "Blade", 15, 1, 0, 501, 0, 99]]}]})");
    // The item table is loaded before the gift window is asked for, because the window's cells
    // refer to items 500 and 501.
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    // Band 1: an empty slot, then item 500 bound; band 2: item 501 first.
    gift(
        "[1, 1, 0, 0, 0, 0,0,0,0, 500,3,1,0, 0,0,0,0, 0,0,0,0],"
        "[2, 5, 0, 0, 0, 501,2,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0]");
    CChampionRankGift* window = CChampionRankGift::Instance();
    ASSERT_NE(window->listContent(), nullptr);
    UI* cells = window->listContent();
    // Cells are numbered straight through the bands, four to a band, and an empty slot keeps its
    // number. Item 500 in the second slot of band 1 is therefore cell 2, and the first slot of
    // band 2 is cell 5. The tag carries the item id.
    EXPECT_EQ(cells->findUI("GridBase2")->getTag(), 500);
    // The lock's number is the cell's number plus 9: lock11 goes with cell 2, lock14 with cell 5.
    // It shows for bind 1 and stays hidden for bind 0.
    EXPECT_TRUE(cells->findUI("lock11")->isVisible());
    EXPECT_EQ(cells->findUI("GridBase5")->getTag(), 501);
    EXPECT_FALSE(cells->findUI("lock14")->isVisible());
    // Every cell holds its icon holder at its origin.
    for (const char* name : {"GridBase1", "GridBase2", "GridBase5"}) {
        // The holder is recognised by its size of 64 by 64 among the cell's children. Cell 1 is in
        // the list although its slot is empty, so a holder is expected there too.
        UI* holder = nullptr;
        for (eng::Node* node : cells->findUI(name)->getChildren())
            if (UI* w = UI::asUI(node); w && w->getWidth() == 64 && w->getHeight() == 64) holder = w;
        ASSERT_NE(holder, nullptr) << name;
        EXPECT_EQ(holder->getPosition(), eng::Point()) << name;
    }
    // ItemCfg is a shared instance that outlives this test, so the last step loads it under
    // another group name.
    ItemCfg::instance()->init("none");
}

// The cells' layout goes 145 below the list's foot: the list must open on the first band, with
// all four bands in the view and no empty band above them.
TEST_F(LadderWindowsTest, GiftListOpensOnItsFirstBand) {
    // One row is enough here: the cells are looked up as far as GridBase16, the last of four
    // bands, although the table fills just the first band.
    gift("[1, 1, 0, 0, 0, 0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0]");
    CChampionRankGift* window = CChampionRankGift::Instance();
    UI* cells = window->listContent();
    ASSERT_NE(cells, nullptr);
    // The scroll view has to be the direct parent of the cells, since their position is measured
    // inside it below.
    auto* view = dynamic_cast<UIScrollView*>(cells->getParent());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getStartPos(), eng::Point());
    EXPECT_EQ(cells->getPosition(), eng::Point(0.f, -145.f));
    const float base = cells->getPositionY();
    UI* first = cells->findUI("GridBase1");
    UI* last = cells->findUI("GridBase16");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // Positions run upwards from the foot of the view, so a cell's top edge is the content's
    // offset plus the cell's own y plus its height. With an offset of -145, a cell at y 145 has
    // its lower edge exactly on the view's foot.
    const float top = base + first->getPositionY() + first->getHeight();
    EXPECT_LE(top, float(view->getHeight()));
    // The first band may sit up to 10 below the view's top edge; a larger gap would look like an
    // empty band above it.
    EXPECT_GE(top, float(view->getHeight()) - 10.f);
    // The last cell's lower edge must not fall below the foot, which means its own y is at least
    // 145.
    EXPECT_GE(base + last->getPositionY(), 0.f);
}

TEST_F(LadderWindowsTest, GiftClaimResults) {
    gift("[1, 3, 0, 0, 0, 0,0,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0]");
    CChampionRankGift* window = CChampionRankGift::Instance();
    window->ShowChampionRankGiftUI(true);
    // Code 0 closes the window, and its tip appears when the rank has a band: rank 3 does, rank 9
    // lies past the limit of 3 and gives no tip. Codes 1 and 2 give a tip and leave the window
    // open. Code 5 does nothing visible.
    const std::tuple<int, int, std::vector<std::string>, bool> cases[] = {{3, 0, {"T1756"}, false},
                                                                          {9, 0, {}, false},
                                                                          {3, 1, {"T1736"}, true},
                                                                          {3, 2, {"T1737"}, true},
                                                                          {3, 5, {}, true}};
    for (const auto& [rank, code, shown, open] : cases) {
        // An earlier case may have closed the window and left a tip, so both are set afresh before
        // the next answer arrives.
        window->ShowChampionRankGiftUI(true);
        clearTips();
        pk::U2GS_LaddersEveryDayGiftResult m{};
        m.rank = rank;
        m.result = static_cast<int8_t>(code);
        pk::OnU2GS_LaddersEveryDayGiftResult(&m);
        EXPECT_EQ(tips(), shown) << code;
        EXPECT_EQ(window->root()->isVisible(), open) << code;
    }
}

TEST_F(LadderWindowsTest, TopTenRowsFollowEachListAndSelectOnlyRealOtherPlayers) {
    auto list = [](int n) {
        pk::GS2U_LaddersTopTen m;
        for (int i = 0; i < n; ++i) {
            pk::LaddersTopTen r{};
            r.rank = i + 1;
            r.playerId = i == 0 ? 1 : i == 1 ? 2000 : 2001 + i;
            r.name = "P" + std::to_string(i);
            r.level = 200;
            m.rows.push_back(r);
        }
        return m;
    };
    CPlayerRankUI* top = CPlayerRankUI::instance();
    top->ShowPlayerRankUI(true);
    auto ten = list(10);
    pk::OnGS2U_LaddersTopTen(&ten);
    EXPECT_EQ(top->rows().size(), 10u);
    auto three = list(3);
    pk::OnGS2U_LaddersTopTen(&three);
    // Going from ten entries to three must drop the surplus rows, not just refill the first three.
    // It is an ASSERT because rows()[2] is read next.
    ASSERT_EQ(top->rows().size(), 3u);
    // The same widget names are used in each row, so a lookup has to start from that row's root.
    // PanelBase32 holds the level.
    EXPECT_EQ(text(top->rows()[2]->root(), "PanelBase32"), "200");
    // The hero's own row and a stand-in's do nothing; a player's row is selected alone.
    for (int i = 0; i < 3; ++i) press(top->rows()[static_cast<size_t>(i)]->root()->findUI("null1"));
    // lock() is the selection mark. All three rows were pressed in order, so the mark on the third
    // is not cleared by anything the first two did.
    EXPECT_FALSE(top->rows()[0]->lock()->isVisible());
    EXPECT_FALSE(top->rows()[1]->lock()->isVisible());
    EXPECT_TRUE(top->rows()[2]->lock()->isVisible());
    // A list of more than ten still gets one row per entry.
    auto twelve = list(12);
    pk::OnGS2U_LaddersTopTen(&twelve);
    ASSERT_EQ(top->rows().size(), 12u);
    EXPECT_EQ(text(top->rows()[11]->root(), "PanelBase32"), "200");
}

// A player's chosen name and guild name are shown as typed on a top-ten row: markup in them is
// not taken as markup.
TEST_F(LadderWindowsTest, TopTenNamesAreShownAsTyped) {
    pk::GS2U_LaddersTopTen m;
    pk::LaddersTopTen r{};
    r.rank = 1;
    r.playerId = 2001;
    r.name = "<C=255,0,0>Ash";
    r.guildName = "<C=0,0,255>Oaks";
    r.level = 200;
    m.rows.push_back(r);
    CPlayerRankUI* top = CPlayerRankUI::instance();
    top->ShowPlayerRankUI(true);
    pk::OnGS2U_LaddersTopTen(&m);
    ASSERT_EQ(top->rows().size(), 1u);
    // Guards the comparison below: with a name that escaping leaves alone, an unescaped row would
    // pass as well.
    ASSERT_NE(StringUtil::escapeRichText(r.name), r.name);
    // PanelBase31 holds the player's name and PanelBase33 the guild's. They carry different colour
    // tags, so one can't be mistaken for the other.
    EXPECT_EQ(text(top->rows()[0]->root(), "PanelBase31"), StringUtil::escapeRichText(r.name));
    EXPECT_EQ(text(top->rows()[0]->root(), "PanelBase33"), StringUtil::escapeRichText(r.guildName));
}

}  // namespace
