// The pray panel: the checks before a request (already prayed, level, money with bound money),
// the press effect in every case, a table without the first row, the result tips, and the
// redraw of price and level.

#include <gtest/gtest.h>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/Variant.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/PrayUI/PrayUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

// Frame id of the pray request, used to pick it out of everything the server received.
constexpr int kPray = 1078;

// The row is chosen by the day's count in variant 26: at 0 the panel uses row 0 with its price of
// 100, at 1 row 1 and its text "Fortune waits".
constexpr const char* kTable = R"({"group": "fortunetelling", "tables": [{"name": "Sheet1",
    "columns": ["id", "money", "item", "num", "describe"],
    "rows": [[0, 100, 0, 0, "Fortune smiles"], [1, 300, 0, 0, "Fortune waits"]]}]})";
constexpr const char* kNoFirstRow = R"({"group": "fortunetelling", "tables": [{"name": "Sheet1",
    "columns": ["id", "money", "item", "num", "describe"], "rows": [[1, 300, 0, 0, "Fortune waits"]]}]})";

// Fixture with a hero, a price table and a connected server. Variant 26, which holds how often the
// hero has prayed, is shared by the process and therefore zeroed on both sides of a test.
class PrayTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(1200);
        writeGroup(kTable);
        CPrayConfig::instance()->load();
        hero = testsupport::enterTestHero(registry, 21);
        Variant::instance()->setPlayerVariant(26, 0);
        MessageTips::instance()->unInit();
        connect();
        // A panel left by an earlier test is taken down without building one just for that;
        // instance then sets it up against this test's table and hero.
        if (CPrayUI* built = CPrayUI::existing()) built->uninit();
        pray = CPrayUI::instance();
        ASSERT_NE(pray->getRoot(), nullptr);
    }
    void TearDown() override {
        if (CPrayUI* built = CPrayUI::existing()) built->uninit();
        Variant::instance()->setPlayerVariant(26, 0);
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Null when the button is missing or does not carry the effect yet, so callers check before
    // using it.
    UI* effect() {
        UI* b = pray->getRoot()->findUI("MxButton");
        return b ? UI::asUI(b->getChildByTag(CPrayUI::kEffectTag)) : nullptr;
    }
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    ActorManager registry;
    CHero* hero = nullptr;
    CPrayUI* pray = nullptr;
};

// The last row fails on every count and still shows T997, so the prayed check comes first. Level
// 20 is too low and 21 enough. Both kinds of money add up: 98 + 1 falls short of 100, 99 + 1 meets
// it, and 100 bound alone will do.
TEST_F(PrayTest, TheChecksComeBeforeTheRequestAndTheEffectAlwaysPlays) {
    const struct {
        int prayed, level, money, bound;
        const char* tip;  // null: the request goes out
    } cases[] = {{1, 40, 1000, 0, "T997"}, {0, 20, 1000, 0, "T948"}, {0, 21, 98, 1, "T149"},
                 {0, 21, 99, 1, nullptr},  {0, 60, 0, 100, nullptr}, {3, 10, 0, 0, "T997"}};
    size_t requests = 0;
    for (const auto& c : cases) {
        MessageTips::instance()->unInit();
        Variant::instance()->setPlayerVariant(26, c.prayed);
        hero->setLevel(c.level);
        hero->setmoney(c.money);
        hero->setmoneyBinded(c.bound);
        // Hidden before each click, so a visible effect afterwards belongs to this press. Before
        // the first press there may be none to hide.
        if (effect()) effect()->setVisible(false);
        gameuitest::click(pray->getRoot()->findUI("MxButton"));
        ASSERT_NE(effect(), nullptr);
        EXPECT_TRUE(effect()->isVisible());
        if (c.tip) {
            // Has to stop the test here, since back on an empty list is undefined.
            ASSERT_FALSE(tips().empty()) << c.tip;
            EXPECT_EQ(tips().back(), c.tip);
        } else {
            EXPECT_TRUE(tips().empty());
            ++requests;
        }
    }
    // Two of the six rows send. The count is compared after all of them, so a request from a
    // refused row would show as a surplus.
    const auto sent = frames(requests);
    size_t prays = 0;
    for (const auto& f : sent) prays += f.id == kPray;
    EXPECT_EQ(prays, requests);
}

// With the count at 0 the panel looks for row 0, which this table lacks. Level and money would
// suffice, so the missing row alone holds back both the tip and the request.
TEST_F(PrayTest, ATableWithoutTheFirstRowOnlyPlaysTheEffect) {
    writeGroup(kNoFirstRow);
    CPrayConfig::instance()->load();
    hero->setmoney(100000);
    gameuitest::click(pray->getRoot()->findUI("MxButton"));
    EXPECT_TRUE(tips().empty());
    ASSERT_NE(effect(), nullptr);
    EXPECT_TRUE(effect()->isVisible());
    EXPECT_TRUE(frames(0).empty());
    CPrayConfig::instance()->load();
}

// Known refusals have texts of their own, partly the same as the panel's checks before sending;
// codes outside them, such as 7 and -99, share T426.
TEST_F(PrayTest, ResultsShowTheirTips) {
    const struct {
        int code;
        const char* tip;
    } cases[] = {{-1, "T149"}, {-2, "T948"}, {-3, "T949"}, {-4, "T997"}, {7, "T426"}, {-99, "T426"}};
    for (const auto& c : cases) {
        MessageTips::instance()->unInit();
        pk::GS2U_StartPrayResult r;
        r.result = c.code;
        pk::OnGS2U_StartPrayResult(&r);
        ASSERT_FALSE(tips().empty());
        EXPECT_EQ(tips().back(), c.tip) << c.code;
    }
    // Success shows the fortune of the row the server's count now names.
    MessageTips::instance()->unInit();
    // Written before the result arrives because the handler reads the count at that moment: 1 now
    // names row 1.
    Variant::instance()->setPlayerVariant(26, 1);
    pk::GS2U_StartPrayResult ok;
    pk::OnGS2U_StartPrayResult(&ok);
    EXPECT_EQ(tips().back(), "Fortune waits");
    // A success whose row is missing shows nothing.
    MessageTips::instance()->unInit();
    Variant::instance()->setPlayerVariant(26, 9);
    pk::OnGS2U_StartPrayResult(&ok);
    EXPECT_TRUE(tips().empty());
    // A null message must simply be ignored; reaching the end of the test is the check.
    pk::OnGS2U_StartPrayResult(nullptr);
}

// The colour comes from the same sums as the checks: 60 + 39 is 99 and turns the price of 100 red,
// while one more bound coin makes it white. The level shown is the required 21, not the hero's
// own.
TEST_F(PrayTest, ThePriceAndLevelTurnRedWhenShort) {
    hero->setLevel(20);
    hero->setmoney(60);
    hero->setmoneyBinded(39);
    pray->updateUI();
    EXPECT_EQ(gameuitest::textOf(pray->getRoot(), "NumGridBase1"), "<C=255,0,0>100</C>");
    EXPECT_EQ(gameuitest::textOf(pray->getRoot(), "GoldLevel"), "<C=255,0,0>21</C>");
    EXPECT_EQ(gameuitest::textOf(pray->getRoot(), "Info"), "Fortune smiles");
    hero->setLevel(21);
    hero->setmoneyBinded(40);
    // The new values are drawn by this call, so the labels are read only after it.
    pray->updateUI();
    EXPECT_EQ(gameuitest::textOf(pray->getRoot(), "NumGridBase1"), "<C=255,255,255>100</C>");
    EXPECT_EQ(gameuitest::textOf(pray->getRoot(), "GoldLevel"), "<C=255,255,255>21</C>");
}

}  // namespace
