// The rating panel: entries from the rating table, reward cells from the item table, the done
// state from player-variable bits, the share messages of the buttons and the release.
#include <chrono>
#include <string>
#include <vector>

#include "CustomerCenter/CustomerCenter.h"
#include "PanelEnv.h"
#include "common/CommentCfg.h"
#include "common/GameScene.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "gameui/CommentUI.h"
#include "gameui/IconRemindPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

using namespace paneltest;

namespace {

// The link opener is a plain function and cannot carry state, so the pauses it is given are kept
// here. The list is shared by all tests and cleared in SetUp.
std::vector<int>& pauses() {
    static std::vector<int> p;
    return p;
}
// Takes the place of the real wait: notes the pause it was asked for and opens the address at
// once, so a test of a link does not take two seconds.
void recordPause(int ms, const std::string& url) {
    pauses().push_back(ms);
    CustomerCenter::instance()->open_url(url.c_str());
}

const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "iconPath"],
    "rows": [[700, "Potion", 1, 12], [701, "Ring", 15, 3]]}]})";

// Runs the rating panel on tables written by each test. The panel, the player variables and the
// link opener are shared, so they are reset on both sides of a test.
class CommentPanel : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        pauses().clear();
        CCommentUI::setLinkOpener(&recordPause);
        Variant::instance()->Uninitialize();
        writeGroup(kItems);

        ItemCfg::instance()->init("item");
    }
    void TearDown() override {
        CCommentUI::unInit();
        // Null puts the built-in opener back, the one that really waits.
        CCommentUI::setLinkOpener(nullptr);
        Variant::instance()->Uninitialize();
        PanelTest::TearDown();
    }
    // Rating rows: id, description, item, count, variable, bit.
    struct Row {
        int id;
        const char* text;
        int item, count, variant, bit;
    };
    // Writes the rows in the order given, so a test can repeat or mix ids, and then loads them.
    // Icon and address are derived from the id: row 2 gets "ic2.png" and an address ending in 2.
    // The platform is 9 in every row.
    void writeRows(const std::vector<Row>& rows, const char* name = "pingjia") {
        std::string json =
            std::string("{\"group\": \"") + name + "\", \"tables\": [{\"name\": \"" + name +
            "\", \"columns\": [\"id\", \"miaoshu\", \"icon\", \"web\", \"itemID\", \"itemNum\", "
            "\"playerVariant\", \"playerVariantBit\", \"platID\"], \"rows\": [";
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            json += (i ? ", [" : "[") + std::to_string(r.id) + ", \"" + r.text + "\", \"ic" +
                    std::to_string(r.id) + ".png\", \"http://rate.test/" + std::to_string(r.id) + "\", " +
                    std::to_string(r.item) + ", " + std::to_string(r.count) + ", " +
                    std::to_string(r.variant) + ", " + std::to_string(r.bit) + ", 9]";
        }
        writeGroup(json + "]}]}");
        ASSERT_TRUE(CCommentCfg::instance()->init(name));
    }
    // Goes through instance(), so the first call builds the panel if none is there. The rows have
    // to be written before that.
    static UI* part(const std::string& name) { return CCommentUI::instance()->getRoot()->findUI(name); }
};

TEST_F(CommentPanel, TheTableKeepsTheLaterOfTwoRowsAndPrefixesTheIcon) {
    // Id 2 appears twice, so three rows make two entries.
    writeRows({{2, "two", 700, 3, 52, 1}, {1, "one", 0, 0, 52, 0}, {2, "again", 701, 1, 52, 2}});
    const CCommentCfg* cfg = CCommentCfg::instance();
    EXPECT_EQ(cfg->getCommentDataMap().size(), 2u);
    ASSERT_NE(cfg->getCommentData(2), nullptr);
    EXPECT_EQ(cfg->getCommentData(2)->miaoshu, "again");
    EXPECT_EQ(cfg->getCommentData(2)->icon, "UI/LRes/ic2.png");
    EXPECT_EQ(cfg->getCommentData(2)->web, "http://rate.test/2");
    EXPECT_EQ(cfg->getCommentData(2)->platID, 9);
    EXPECT_EQ(cfg->getCommentData(3), nullptr);
    // A group without its table keeps the rows.
    writeGroup(R"({"group": "pingjia", "tables": [{"name": "other", "columns": ["id"], "rows": [[1]]}]})");
    // A failed load returns false and leaves the entries of the last good one in place, which the
    // size check below confirms.
    EXPECT_FALSE(CCommentCfg::instance()->init("pingjia"));
    EXPECT_FALSE(CCommentCfg::instance()->init(nullptr));
    EXPECT_EQ(cfg->getCommentDataMap().size(), 2u);
}

TEST_F(CommentPanel, TheTableOfTheSceneOperationPlatform) {
    // The table reads the session's operation platform, which the scene's platform id sets;
    // 782 reads its own table.
    GameScene* scene = GameScene::GetScene();
    // The scene is shared with other tests, so its platform id is kept here and put back before
    // the last checks.
    const int before = scene->getPlatformID();
    scene->setPlatformID(338);
    EXPECT_EQ(Session::get().operationPlatformId(), 782);
    EXPECT_STREQ(CCommentCfg::tableName(Session::get().operationPlatformId()), "pingjia_cht2");
    scene->setPlatformID(0);
    EXPECT_STREQ(CCommentCfg::tableName(Session::get().operationPlatformId()), "pingjia");
    scene->setPlatformID(before);
    EXPECT_STREQ(CCommentCfg::tableName(782), "pingjia_cht2");
    EXPECT_STREQ(CCommentCfg::tableName(109), "pingjia");
    EXPECT_STREQ(CCommentCfg::tableName(0), "pingjia");
}

// Entries take the four positions in the order of their ids, not in the order of the table. In the
// last case row 9 is written first but comes fifth, and so gets no position.
TEST_F(CommentPanel, EntriesFillTheLowestFourPositionsAndHideTheRest) {
    struct Case {
        std::vector<Row> rows;
        int shown;
    } cases[] = {{{}, 0},
                 {{{3, "c", 700, 5, 52, 0}}, 1},
                 {{{1, "a", 700, 1, 52, 0}, {2, "b", 701, 2, 52, 1}, {3, "c", 0, 0, 52, 2}}, 3},
                 {{{9, "i", 700, 9, 52, 9},
                   {1, "a", 700, 1, 52, 0},
                   {2, "b", 0, 0, 52, 1},
                   {3, "c", 0, 0, 52, 2},
                   {4, "d", 0, 0, 52, 3}},
                  4}};
    for (const Case& c : cases) {
        // The panel takes its entries when it is built, so the old one has to go before each new
        // set of rows.
        CCommentUI::unInit();
        manager().clear();
        writeRows(c.rows);
        CCommentUI* panel = CCommentUI::instance();
        ASSERT_TRUE(panel->isInit());
        EXPECT_FALSE(panel->getRoot()->isVisible());
        int n = 0;
        for (const auto& [id, row] : CCommentCfg::instance()->getCommentDataMap()) {
            if (++n > 4) break;
            std::string k = std::to_string(n);
            // The row's id is stored as the tag of its widgets, which is how a widget leads back
            // to its row.
            EXPECT_EQ(part("tzbuttonz" + k)->getTag(), id);
            EXPECT_EQ(part("itembuttonz" + k)->getTag(), id);
            EXPECT_FALSE(part("itembuttonz" + k)->isVisible());
            EXPECT_EQ(part("title_lingqu" + k)->getTag(), id);
            EXPECT_TRUE(part("title_lingqu" + k)->isIgnoreTouch());
            EXPECT_EQ(part("null" + k)->getText(), row.miaoshu);
        }
        // Unused positions are hidden widget by widget, as all four are part of the layout.
        for (int k = c.shown + 1; k <= 4; ++k) {
            for (const char* f : {"title_lingqu", "tzbuttonz", "itembuttonz", "icon", "null", "GridBase"})
                EXPECT_FALSE(part(f + std::to_string(k))->isVisible()) << f << k;
        }
    }
    // Ids 1 to 4 hold the four positions; row 9 is never shown.
    EXPECT_EQ(part("tzbuttonz4")->getTag(), 4);
}

// A cell is filled only if the item id is found in the item table. With item 0 or the unknown
// 99999 the cell stays empty with tag 0, and the row's count of 7 is not shown. A count of 1 is
// shown like any other.
TEST_F(CommentPanel, RewardCellsShowTheItemAndItsCountOrStayEmpty) {
    writeRows({{1, "a", 700, 25, 52, 0},
               {2, "b", 701, 1, 52, 1},
               {3, "c", 0, 7, 52, 2},
               {4, "d", 99999, 7, 52, 3}});
    CCommentUI* panel = CCommentUI::instance();
    struct Case {
        int n, tag;
        bool item;
        const char* count;
    } cases[] = {{1, 700, true, "25"}, {2, 701, true, "1"}, {3, 0, false, ""}, {4, 0, false, ""}};
    for (const Case& c : cases) {
        UI* cell = part("GridBase" + std::to_string(c.n));
        EXPECT_EQ(cell->getTag(), c.tag) << c.n;
        UI* item = cell->findUI("item");
        if (!c.item) {
            EXPECT_EQ(item, nullptr) << c.n;
            EXPECT_EQ(cell->getChildrenCount(), 0);
            continue;
        }
        ASSERT_NE(item, nullptr) << c.n;
        EXPECT_TRUE(item->isIgnoreTouch());
        EXPECT_EQ(cell->getText(), c.count);
    }
    // Refilling replaces the old item; the cell's tap records whether it held one.
    UI* old = part("GridBase1")->findUI("item");
    panel->setItem(1, 701, 3);
    // Counted by hand, because findUI() returns one match and would not reveal an old item left
    // beside the new one.
    int items = 0;
    for (eng::Node* child : part("GridBase1")->getChildren())
        if (UI* ui = UI::asUI(child); ui && ui->getName() == "item") ++items;
    EXPECT_EQ(items, 1);
    EXPECT_NE(part("GridBase1")->findUI("item"), old);
    EXPECT_EQ(part("GridBase1")->getText(), "3");
    CCommentUI::onShowTips(part("GridBase1"), nullptr);
    EXPECT_TRUE(panel->getIsShowInfo());
    CCommentUI::onShowTips(part("GridBase3"), nullptr);
    EXPECT_FALSE(panel->getIsShowInfo());
    // A cell number outside the panel and a tap without a widget are both ignored; the test passes
    // by getting through them.
    panel->setItem(7, 700, 1);  // no such cell
    CCommentUI::onShowTips(nullptr, nullptr);
}

TEST_F(CommentPanel, DoneEntriesFollowTheirVariableBitOnShowAndRefresh) {
    // The last two numbers of a row are the variable and the bit that mark it done. Rows 1 and 2
    // share variable 52 with bits 0 and 5, and row 3 uses the highest bit of variable 3.
    writeRows({{1, "a", 0, 0, 52, 0}, {2, "b", 0, 0, 52, 5}, {3, "c", 0, 0, 3, 31}, {4, "d", 0, 0, 200, 1}});
    CCommentUI* panel = CCommentUI::instance();
    struct Case {
        int v52, v3;
        // 1 << 5 marks only the second row. Bit 31 is the sign bit, so it is shifted as unsigned
        // and then cast. -1 has every bit set, yet the fourth row stays open.
        bool done[4];
    } cases[] = {{0, 0, {false, false, false, false}},
                 {1, 0, {true, false, false, false}},
                 {1 << 5, static_cast<int>(1u << 31), {false, true, true, false}},
                 {-1, -1, {true, true, true, false}}};  // variable 200 has no bits
    for (const Case& c : cases) {
        Variant::instance()->setPlayerVariant(52, c.v52);
        Variant::instance()->setPlayerVariant(3, c.v3);
        panel->show(true);
        EXPECT_TRUE(panel->getRoot()->isVisible());
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(part("title_lingqu" + std::to_string(n))->isVisible(), c.done[n - 1])
                << c.v52 << " " << n;
            // The link button and the done mark share a position, so exactly one of them is
            // visible.
            EXPECT_EQ(part("tzbuttonz" + std::to_string(n))->isVisible(), !c.done[n - 1])
                << c.v52 << " " << n;
        }
    }
    CCommentUI::onClose(nullptr, nullptr);
    EXPECT_FALSE(panel->getRoot()->isVisible());
}

TEST_F(CommentPanel, LinksSendTheShareTypeThenOpenThePageAndAwardsOnlySend) {
    writeRows({{1, "a", 0, 0, 52, 0}, {2, "b", 0, 0, 52, 1}, {4, "d", 0, 0, 52, 3}, {7, "g", 0, 0, 52, 7}});
    CCommentUI* panel = CCommentUI::instance();
    connect();
    // The share type depends on the row's id: 1 sends 4, 2 sends 5 and 4 sends 11, while 7 sends
    // 0.
    struct Case {
        int id, kind;
    } cases[] = {{1, 4}, {2, 5}, {4, 11}, {7, 0}};
    for (const Case& c : cases) {
        // Rows 1, 2, 4 and 7 fill positions 1 to 4, so the id is not the position. The link is
        // found by its tag.
        UI* link = nullptr;
        for (int n = 1; n <= 4; ++n)
            if (part("tzbuttonz" + std::to_string(n))->getTag() == c.id)
                link = part("tzbuttonz" + std::to_string(n));
        ASSERT_NE(link, nullptr);
        link->setVisible(true);
        // The row's id travels in the data pointer. The widget passed along is the one that gets
        // hidden, so it was made visible first.
        CCommentUI::onComment(link, reinterpret_cast<void*>(static_cast<intptr_t>(c.id)));
        EXPECT_FALSE(link->isVisible());
        CCommentUI::onAward(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(c.id)));
    }
    // Clicks are recorded under the id minus one: row 4 sits in the third position but sets 3, and
    // 2 stays false because there is no row 3.
    EXPECT_TRUE(panel->isClicked(0));
    EXPECT_TRUE(panel->isClicked(1));
    EXPECT_FALSE(panel->isClicked(2));
    EXPECT_TRUE(panel->isClicked(3));  // row 4
    EXPECT_EQ(pauses(), (std::vector<int>{2000, 2000, 2000, 2000}));
    // A row that is gone sends nothing and waits for nothing.
    CCommentUI::onComment(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(3)));
    EXPECT_EQ(pauses().size(), 4u);
    std::vector<testsupport::SentFrame> sent = frames(8);
    ASSERT_EQ(sent.size(), 8u);
    // Each case sent two messages, the link's and then the award's, so messages 0 and 1 belong to
    // case 0, 2 and 3 to case 1, and so on.
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].id, pk::msgid::U2GS_Share);
        ASSERT_EQ(sent[i].body.size(), 1u);
        EXPECT_EQ(static_cast<int>(static_cast<signed char>(sent[i].body[0])), cases[i / 2].kind) << i;
    }
}

TEST_F(CommentPanel, ReleaseMakesTheNextAccessBuildAgainAndAMissingLayoutBuildsNothing) {
    writeRows({{1, "a", 0, 0, 52, 0}});
    CCommentUI* panel = CCommentUI::instance();
    ASSERT_TRUE(panel->isInit());
    CCommentUI::unInit();
    EXPECT_FALSE(panel->isInit());
    EXPECT_EQ(panel->getRoot(), nullptr);
    // The object outlives its release, so calls through an old pointer must get along without a
    // root.
    panel->show(true);  // no root: refresh only
    panel->setCanAward(1, true);
    manager().clear();
    // With the layout file gone, instance() still returns an object, but one that is not
    // initialized.
    std::filesystem::remove(m_dir.path() + "/UI/pingjia.ui");
    EXPECT_FALSE(CCommentUI::instance()->isInit());
}

}  // namespace

TEST_F(CommentPanel, ARewardCellsTapOpensItsItemsTipsAndAnEmptyCellClosesThem) {
    writeRows({{1, "a", 700, 2, 52, 0}, {2, "b", 701, 1, 52, 1}, {3, "c", 0, 7, 52, 2}});
    CCommentUI* panel = CCommentUI::instance();
    ItemTipsUI* tips = ItemTipsUI::instance();
    ASSERT_NE(tips->getRoot(), nullptr);
    CCommentUI::onShowTips(part("GridBase1"), nullptr);
    EXPECT_TRUE(tips->getRoot()->isVisible());
    CCommentUI::onShowTips(part("GridBase3"), nullptr);
    EXPECT_FALSE(tips->getRoot()->isVisible());
    // Equipment opens the equipment tooltip instead, not the item tooltip.
    CCommentUI::onShowTips(part("GridBase2"), nullptr);
    // The tooltip was already closed by the empty cell, so this shows that the ring did not open
    // it. The next check shows that the tap did find an item.
    EXPECT_FALSE(tips->getRoot()->isVisible());
    EXPECT_TRUE(panel->getIsShowInfo());
}

// Player variables 3 and 52 refresh the done state as they arrive, shown or not.
TEST_F(CommentPanel, AVariableBatchRefreshesTheDoneStateWhetherShownOrNot) {
    writeRows({{1, "a", 0, 0, 52, 0}, {2, "b", 0, 0, 3, 2}});
    // The panel hears of new variables only after this call. The subscriptions are shared, so the
    // test clears them at its end.
    CCommentUI::listenToModels();
    CCommentUI* panel = CCommentUI::instance();
    EXPECT_FALSE(panel->getRoot()->isVisible());
    pk::GS2U_VariantDataSet batch;
    batch.kind = 1;
    batch.variants = {{52, 1}};
    pk::OnGS2U_VariantDataSet(&batch);
    EXPECT_TRUE(part("title_lingqu1")->isVisible());
    EXPECT_FALSE(part("title_lingqu2")->isVisible());
    // One batch can set and clear: bit 2 of variable 3 marks the second row, while 52 at 0 takes
    // the mark off the first.
    batch.variants = {{3, 1 << 2}, {52, 0}};
    pk::OnGS2U_VariantDataSet(&batch);
    EXPECT_FALSE(part("title_lingqu1")->isVisible());
    EXPECT_TRUE(part("title_lingqu2")->isVisible());
    EXPECT_FALSE(panel->getRoot()->isVisible());
    worldlife::listening().clear();
}

// Without a stand-in the link holds the calling thread for its pause before the browser opens.
TEST_F(CommentPanel, ALinkHoldsTheCallingThreadTwoSecondsBeforeOpening) {
    writeRows({{1, "a", 0, 0, 52, 0}});
    CCommentUI::setLinkOpener(nullptr);
    connect();
    // A steady clock, so a change of the system time cannot bend the measurement.
    const auto start = std::chrono::steady_clock::now();
    CCommentUI::onComment(part("tzbuttonz1"), reinterpret_cast<void*>(static_cast<intptr_t>(1)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    ASSERT_EQ(frames(1).size(), 1u);
}

// The rating reminder opens the panel and goes.
TEST_F(CommentPanel, TheRatingReminderOpensThePanelAndGoes) {
    writeRows({{1, "a", 0, 0, 52, 0}});
    // The strip is shared and may hold icons from earlier use, so the test starts with a new one.
    CIconRemindPage::instance()->unInit();
    CIconRemindPage* strip = CIconRemindPage::instance();
    ASSERT_NE(strip->getRoot(), nullptr);
    const int id = strip->addIcon(Icon_CommentPage, nullptr);
    ASSERT_NE(strip->findIcon(id), nullptr);
    EXPECT_FALSE(CCommentUI::instance()->getRoot()->isVisible());
    // The handler gets the icon's widget, as a tap would pass it. It opens the panel and removes
    // the reminder in the same call.
    CIconRemindPage::onIconDown(strip->findIcon(id)->widget, nullptr);
    EXPECT_TRUE(CCommentUI::instance()->getRoot()->isVisible());
    EXPECT_FALSE(strip->isHaveIcon(Icon_CommentPage));
    CIconRemindPage::instance()->unInit();
}
