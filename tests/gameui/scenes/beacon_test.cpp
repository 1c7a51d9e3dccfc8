// The recommendation guide on the sample layouts: category pages built from the table in two
// columns, the selection, the detail page and its buttons, and the reset on leaving the game.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/BeaconCfg.h"
#include "engine/FileUtils.h"
#include "game/Actor/ActorManager.h"
#include "gameui/BeaconMainUI.h"
#include "support/ExitRelease.h"
#include "support/TestHero.h"

namespace {

// Drives the guide's main window, category page and detail panel through their own tap handlers,
// against a small table the fixture writes as JSON and loads into CBeaconConfig. Most tests start
// with openCategory, which leaves the page open with one cell for each row of the tapped category;
// on_choose_item then swaps the page for the detail. The panels are shared objects that outlive a
// test, so TearDown has to reset them. Cell indices count the rows of category 2 alone: cell 1 is
// id 3 and cell 3 is id 7.
struct Entry {
    int id, label, stars, carry;
    std::string name;
};

class BeaconTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(1400);
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(30, 1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        // Five rows carry label 2 and one carries label 3, placed second so that filtering must
        // step over it without disturbing the order. Stars 0 and 7 lie below and above what the
        // five flags can show. The carry value decides the fly button: id 4 with 0 hides it, id 10
        // with 1 shows it.
        writeEntries({{1, 2, 5, 1, "first"},
                      {2, 3, 1, 0, "third page"},
                      {3, 2, 0, 0, "second"},
                      {4, 2, 7, 0, "third"},
                      {7, 2, 3, 0, "fourth"},
                      {10, 2, 2, 1, "fifth"}});
    }
    void TearDown() override {
        // Resetting the main window also resets the page and the detail. It runs first, while the
        // base fixture's interface still exists.
        CBeaconMainUI::instance()->uninit();
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Replaces the whole table and reloads it. Names go into the JSON unescaped, so they must hold
    // no quotes or backslashes. An empty list still gives valid JSON, with "rows": [].
    void writeEntries(const std::vector<Entry>& rows) {
        std::string json = R"({"group": "Beacon_immortal", "tables": [{"name": "Sheet1", "columns": )"
                           R"(["ID", "label", "star_level", "carry", "name"], "rows": [)";
        for (size_t i = 0; i < rows.size(); ++i) {
            const Entry& e = rows[i];
            // Rows after the first bring their own leading comma: the first becomes [1, 2, 5, 1,
            // "first"] and the second starts with ", [2, 3".
            json += (i ? ", [" : "[") + std::to_string(e.id) + ", " + std::to_string(e.label) + ", " +
                    std::to_string(e.stars) + ", " + std::to_string(e.carry) + ", \"" + e.name + "\"]";
        }
        json += "]}]}";
        writeGroup(json);
        ASSERT_TRUE(CBeaconConfig::instance()->init("Beacon_immortal"));
    }
    static CBeaconSubUI* page() { return &CBeaconSubUI::object(); }
    static CBeaconDetailUI* detail() { return &CBeaconDetailUI::object(); }
    // Opens the guide window and taps its category button.
    static void openCategory(const char* button) {
        // A failed ASSERT here leaves just this helper and the calling test runs on, so tests that
        // depend on the page assert that it is open themselves. The handler gets null data, so the
        // category has to come from the button.
        CBeaconMainUI* main = CBeaconMainUI::instance();
        main->open();
        ASSERT_TRUE(main->isOpen());
        UI* b = main->getRoot()->findUI(button);
        ASSERT_NE(b, nullptr);
        on_open_sub_page(b, nullptr);
    }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (CBeaconSubUIItem* cell : page()->getItems()) out.push_back(cell->getData()->name);
        return out;
    }
    // Gives the widget the tests pass as sender when they choose a cell; at() throws on a bad
    // index instead of reading past the cells.
    static UI* frameOf(size_t cell) { return page()->getItems().at(cell)->getRoot()->findUI("FrameType1"); }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
};

}  // namespace

TEST_F(BeaconTest, ACategoryListsItsEntriesInRowOrderInTwoColumns) {
    openCategory("Button2");  // category 2
    EXPECT_FALSE(CBeaconMainUI::instance()->isOpen());
    ASSERT_TRUE(page()->isOpen());
    EXPECT_EQ(page()->getCategory(), 2);
    EXPECT_EQ(page()->getTitle(), "T1388");
    EXPECT_EQ(page()->getRoot()->findUI("null4")->getText(), "T1388");
    ASSERT_EQ(names(), (std::vector<std::string>{"first", "second", "third", "fourth", "fifth"}));
    UI* list = page()->getRoot()->findUI("list");
    const int h = page()->getItems()[0]->getRoot()->getHeight();
    // With a height of 0 the rows would lie on top of each other and the positions below would
    // prove nothing.
    ASSERT_GT(h, 0);
    for (size_t n = 0; n < 5; ++n) {
        UI* root = page()->getItems()[n]->getRoot();
        EXPECT_EQ(root->getParent(), list);
        // Even cells form the left column and odd ones the right, half the list's width further
        // on. Integer division gives the row: cell 4 is in row 2, so its y is the list's height
        // less three cell heights and 15.
        EXPECT_FLOAT_EQ(root->getPositionX(), n % 2 == 0 ? 8.f : 8.f + list->getWidth() / 2) << n;
        EXPECT_FLOAT_EQ(root->getPositionY(), list->getHeight() - h * (static_cast<int>(n) / 2 + 1) - 15)
            << n;
        EXPECT_FALSE(root->findUI("ItemSelect1")->isVisible()) << n;
    }
}

TEST_F(BeaconTest, StarsLightUpToFive) {
    openCategory("Button2");
    struct Case {
        size_t cell;
        int lit;
    } cases[] = {{0, 5}, {1, 0}, {2, 5}, {3, 3}};  // stars 5, 0, 7, 3
    for (const Case& c : cases) {
        UI* root = page()->getItems()[c.cell]->getRoot();
        for (int i = 1; i <= 5; ++i) {
            // Stars light from the left: 3 stars show Flag1 to Flag3 and hide the other two, while
            // 7 stars are capped and show five.
            EXPECT_EQ(root->findUI("Flag" + std::to_string(i))->isVisible(), i <= c.lit)
                << "cell " << c.cell << " star " << i;
        }
        EXPECT_EQ(root->findUI("null1")->getText(), page()->getItems()[c.cell]->getData()->name);
    }
}

TEST_F(BeaconTest, ReopeningTheSameCategoryKeepsTheListAnotherRebuildsIt) {
    openCategory("Button2");
    const std::vector<CBeaconSubUIItem*> before = page()->getItems();
    // Choosing an entry also closes the page and opens the detail, which is why the detail is
    // closed before the category is tapped again.
    on_choose_item(frameOf(1), const_cast<SBeaconItem*>(before[1]->getData()));
    EXPECT_TRUE(before[1]->getRoot()->findUI("ItemSelect1")->isVisible());
    detail()->close();
    openCategory("Button2");
    // This compares pointers, so the cells must be the same objects, not equal new ones; the
    // selection mark survives with them.
    EXPECT_EQ(page()->getItems(), before);
    EXPECT_TRUE(before[1]->getRoot()->findUI("ItemSelect1")->isVisible());
    page()->close();
    openCategory("Button1");  // category 3
    EXPECT_EQ(page()->getTitle(), "T1387");
    EXPECT_EQ(names(), (std::vector<std::string>{"third page"}));
}

TEST_F(BeaconTest, ChoosingAnEntryOpensItsDetailAndBackReturnsToThePage) {
    openCategory("Button2");
    const SBeaconItem* third = page()->getItems()[2]->getData();  // id 4, no fly
    on_choose_item(frameOf(2), const_cast<SBeaconItem*>(third));
    EXPECT_FALSE(page()->isOpen());
    ASSERT_TRUE(detail()->isOpen());
    UI* root = detail()->getRoot();
    EXPECT_EQ(root->findUI("null4")->getText(), "T1388");
    EXPECT_EQ(root->findUI("sub_title")->getText(), "third");
    EXPECT_EQ(root->findUI("desc")->getText(), "T1304");
    EXPECT_EQ(root->findUI("go")->getText(), "T1317");
    EXPECT_FALSE(root->findUI("fly")->isVisible());
    // While it is open another entry changes nothing.
    detail()->open(page()->getItems()[0]->getData(), "other");
    EXPECT_EQ(detail()->getData(), third);
    // Back carries no entry. The page returns from what it kept: its category and the mark on cell
    // 2.
    on_btn_back(root->findUI("back"), nullptr);
    EXPECT_FALSE(detail()->isOpen());
    EXPECT_TRUE(page()->isOpen());
    EXPECT_EQ(page()->getCategory(), 2);
    EXPECT_TRUE(page()->getItems()[2]->getRoot()->findUI("ItemSelect1")->isVisible());
}

TEST_F(BeaconTest, FlyOnlyServesTravellingEntriesAndGoClosesTheDetail) {
    openCategory("Button2");
    const SBeaconItem* bowl = page()->getItems()[3]->getData();  // id 7
    on_choose_item(frameOf(3), const_cast<SBeaconItem*>(bowl));
    UI* root = detail()->getRoot();
    // Id 7 has carry 0, so its fly button is hidden; calling the handler directly shows that the
    // handler refuses such an entry too.
    on_btn_fly_to(root->findUI("fly"), const_cast<SBeaconItem*>(bowl));
    EXPECT_TRUE(detail()->isOpen());
    // Without an entry go does nothing; the same tap with the entry closes the detail.
    on_btn_go(root->findUI("go"), nullptr);
    EXPECT_TRUE(detail()->isOpen());
    on_btn_go(root->findUI("go"), const_cast<SBeaconItem*>(bowl));
    EXPECT_FALSE(detail()->isOpen());
    // A travelling entry whose destination is unknown stays open after fly.
    const SBeaconItem* far = page()->getItems()[4]->getData();  // id 10
    // The page kept its cells while closed, so the entry taken just before is still valid after
    // this open.
    page()->open();
    on_choose_item(frameOf(4), const_cast<SBeaconItem*>(far));
    ASSERT_TRUE(detail()->isOpen());
    EXPECT_TRUE(detail()->getRoot()->findUI("fly")->isVisible());
    on_btn_fly_to(detail()->getRoot()->findUI("fly"), const_cast<SBeaconItem*>(far));
    EXPECT_TRUE(detail()->isOpen());
}

TEST_F(BeaconTest, LeavingTheGameResetsAllThreePanels) {
    openCategory("Button2");
    on_choose_item(frameOf(0), const_cast<SBeaconItem*>(page()->getItems()[0]->getData()));
    // One call on the main window must clear the other two panels, even with the detail open at
    // that moment.
    CBeaconMainUI::instance()->uninit();
    EXPECT_EQ(page()->getRoot(), nullptr);
    EXPECT_EQ(page()->getCategory(), 0);
    EXPECT_TRUE(page()->getItems().empty());
    EXPECT_EQ(detail()->getRoot(), nullptr);
    EXPECT_FALSE(detail()->isOpen());
    EXPECT_EQ(detail()->getData(), nullptr);
}

TEST_F(BeaconTest, AMissingLayoutOpensNothingAndIsTriedAgain) {
    // The layout is moved away before the detail is first opened, so its load fails while the page
    // still builds from its own layout.
    std::filesystem::rename(m_dir.file("UI/XianRenZhiLu2.ui"), m_dir.file("UI/kept.ui"));
    openCategory("Button2");
    on_choose_item(frameOf(0), const_cast<SBeaconItem*>(page()->getItems()[0]->getData()));
    EXPECT_FALSE(detail()->isOpen());
    EXPECT_EQ(detail()->getRoot(), nullptr);
    // No dead root is left to be found before the frame's sweep: the panel opens again at once.
    EXPECT_EQ(UIManager::Instance()->findUI("XianRenZhiLu2.ui"), nullptr);
    std::filesystem::rename(m_dir.file("UI/kept.ui"), m_dir.file("UI/XianRenZhiLu2.ui"));
    eng::FileUtils::noteFileWritten(m_dir.file("UI/XianRenZhiLu2.ui"));  // the layout arrives
    detail()->open(page()->getItems()[0]->getData(), "again");
    EXPECT_TRUE(detail()->isOpen());
    EXPECT_EQ(UIManager::Instance()->findUI("XianRenZhiLu2.ui"), detail()->getRoot());
    // An empty table gives an empty page.
    writeEntries({});
    page()->close();
    detail()->close();
    // A category other than 2 makes the page rebuild from the emptied table; the same category
    // would keep its old cells.
    openCategory("Button3");
    EXPECT_TRUE(page()->isOpen());
    EXPECT_TRUE(page()->getItems().empty());
}

// The page lives in a function-local static: its cells hold no widget of their own, so only
// the leak checker sees whether they go with it at exit.
TEST_F(BeaconTest, CellsGoWithThePageAtExit) {
    if (!testsupport::leakCheckAtExit()) GTEST_SKIP() << testsupport::kNoLeakCheck;
    testsupport::useFreshChild();
    // The block runs in a child process. Exit code 2 means the five cells were never built, so an
    // empty page cannot pass as free of leaks; the empty pattern accepts whatever the child
    // prints.
    EXPECT_EXIT(
        {
            openCategory("Button2");
            if (page()->getItems().size() != 5) _exit(2);
            testsupport::exitAndCheckLeaks();
        },
        testing::ExitedWithCode(0), "");
}
