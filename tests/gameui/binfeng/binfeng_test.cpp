// The colourful sale event: tabs and pages from the event state, rows drawn against the
// counters, the requests they send, the result tips, and a confirmation box that outlives its
// rows.
#include <gtest/gtest.h>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "engine/FileUtils.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "gameui/BinFengHuoDongUI/BinFengHuoDongUI.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "protocol/player.h"
#include "support/GLTestContext.h"
#include "support/LogLines.h"
#include "support/PackWriter.h"
#include "support/TempDir.h"
#include "support/TestHero.h"

namespace {

using gameuitest::answer;
using gameuitest::boxText;
using gameuitest::press;
using gameuitest::shownIn;
using gameuitest::textOf;

// The text pool gives each id its own number as text, so an expected "T2991" shows which entry was
// picked. The ids that the window fills with values get a format as well: 2995 with 3 and 5
// becomes "T2995 3.5".
std::string poolText(int n) {
    switch (n) {
        case 2993:
        case 2995:
            return "T" + std::to_string(n) + " %d.%d";
        case 2994:
            return "T2994 %s";
        case 2200:
        case 3003:
        case 3022:
            return "T" + std::to_string(n) + " %d";
        default:
            return "T" + std::to_string(n);
    }
}

// The braces zero the fields that are not set here. The count is always 2, which the icon count
// test relies on. The threshold is a 16-bit field, so 305 fits.
pk::Colorful_Free freeOffer(int item, int kind, int threshold) {
    pk::Colorful_Free f{};
    f.itemId = item;
    f.count = 2;
    f.needKind = static_cast<int8_t>(kind);
    f.needValue = static_cast<int16_t>(threshold);
    return f;
}

// Only the result item and the gold vary between cases. A result item of 0 makes the entry no
// offer at all, and gold of 0 leaves out the gold sign and the price in the question.
pk::Colorful_Exchange exchange(int result, int gold) {
    pk::Colorful_Exchange e{};
    e.firstItemId = result;
    e.firstCount = 1;
    e.secondItemId = 900;
    e.secondCount = 5;
    e.gold = static_cast<int16_t>(gold);
    return e;
}

// Each case builds a server state, passes it through state() and reads the tabs, pages and rows
// that the window made from it. Kinds index the pages from 0, and rows count from 0 within a page,
// but the requests sent to the server count both from 1. Cases that check requests must call
// connect() first.
class BinFengTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        // The texts are in place before the window is created and drawn. The size of 3600 covers
        // the highest id used here, 3022.
        useTextPool(3600, poolText);
        hero = testsupport::enterTestHero(registry, 40);
        MessageTips::instance()->unInit();
        CActiVariant::instance().Uninitialize();
        // The counters are a global that outlives a test, so the values of the last case would
        // otherwise decide which buttons the next one shows.
        gColorfulInfoData = pk::ColorfulInfo{};
        window = CBinFengHuoDongUI::instance();
        ASSERT_NE(window->getRoot(), nullptr);
    }
    void TearDown() override {
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        // The order is the reverse of SetUp: the window goes first, while the hero and the texts
        // it draws from still exist, then the hero, then the texts.
        window->UnInit();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The handler takes a pointer it could write through, so it gets a copy. That lets a case send
    // the same state again or derive the next one from it.
    void state(const pk::GS2U_Colorful& s) {
        pk::GS2U_Colorful copy = s;
        pk::OnGS2U_Colorful(&copy);
    }
    // The kinds whose tabs exist, top to bottom.
    std::vector<int> tabs() const {
        // The y axis points up, so the height is negated to make an ascending sort run from the
        // top tab to the bottom one. Kinds without a tab have a null pointer and are left out.
        std::vector<std::pair<float, int>> at;
        for (int k = 0; k < BinFengHuoDongType_Count; ++k)
            if (UI* tab = window->page(k)->tab) at.push_back({-tab->getPositionY(), k});
        std::sort(at.begin(), at.end());
        std::vector<int> out;
        for (const auto& a : at) out.push_back(a.second);
        return out;
    }
    // Null means that the kind has no row at that position. Look the widget up again after each
    // state(), since a new state may bring other rows.
    UI* rowWidget(int kind, int position) {
        const BinFengHuoDongUIPageData* row = window->findRow(kind, position);
        return row ? row->widget : nullptr;
    }
    ActorManager registry;
    CHero* hero = nullptr;
    CBinFengHuoDongUI* window = nullptr;
};

// The tabs do not run in index order: the gift offer, kind 4, stands above the group buy, kind 3.
// Kinds without a valid offer get no tab and leave no gap.
TEST_F(BinFengTest, TabsFollowTheKindOrderAndLeaveOutEmptyOffers) {
    pk::GS2U_Colorful s{};
    s.frees = {freeOffer(0, 1, 1), freeOffer(501, 1, 35)};  // item 0 is no offer
    s.exchanges = {exchange(0, 0)};                         // result item 0: no offer
    s.tuanGou.itemId = 700;
    s.give.firstItemId = 800;
    state(s);
    EXPECT_EQ(tabs(), (std::vector<int>{BinFengHuoDongType_Free, BinFengHuoDongType_Give,
                                        BinFengHuoDongType_TuanGou}));
    UI* list = window->getRoot()->findUI("list1");
    // Each tab takes 94 units from the top of the list: the first sits at height - 94 and the
    // second at height - 188, although the second one belongs to kind 4.
    EXPECT_EQ(static_cast<int>(window->page(0)->tab->getPositionY()), list->getHeight() - 94);
    EXPECT_EQ(static_cast<int>(window->page(4)->tab->getPositionY()), list->getHeight() - 188);
    // The free page has one row, at position 0; it is the page shown, its tab marked.
    ASSERT_EQ(window->page(0)->rows.size(), 1u);
    // Positions count only the offers that are kept. Item 501 is second in the message but gets
    // position 0, because the entry before it is dropped.
    EXPECT_EQ(window->page(0)->rows[0].position, 0);
    EXPECT_TRUE(window->page(0)->pageUI->isVisible());
    EXPECT_TRUE(shownIn(window->page(0)->tab, "TargetLock1"));
    EXPECT_FALSE(window->page(4)->pageUI->isVisible());
    EXPECT_TRUE(window->page(1)->rows.empty());

    // A tab shows its page and moves the mark.
    press(window->page(4)->tab->findUI("button"));
    EXPECT_TRUE(window->page(4)->pageUI->isVisible());
    EXPECT_FALSE(window->page(0)->pageUI->isVisible());
    EXPECT_FALSE(shownIn(window->page(0)->tab, "TargetLock1"));

    // Only a group-buy and a gift offer: the gift offer comes first and is shown.
    pk::GS2U_Colorful two{};
    two.tuanGou.itemId = 700;
    two.give.firstItemId = 800;
    state(two);
    EXPECT_EQ(tabs(), (std::vector<int>{BinFengHuoDongType_Give, BinFengHuoDongType_TuanGou}));
    EXPECT_TRUE(window->page(4)->pageUI->isVisible());
    // A tab from the earlier state must not linger: once its offers are gone, the pointer is null
    // again.
    EXPECT_EQ(window->page(0)->tab, nullptr);
}

TEST_F(BinFengTest, TheWindowLoadsItsPacksAndEveryRebuildTheTabPictures) {
    // Loading the pictures creates textures, which needs a live GL context. It is declared first
    // and must outlast every picture loaded below.
    testsupport::GLTestContext gl{960, 640};
    ASSERT_TRUE(gl.ok()) << gl.error();
    const std::string root = eng::FileUtils::getInstance()->getResourceRoot();
    // The picture is 4 by 4 pixels at 4 bytes each, hence 64 bytes.
    const std::string pixels = testsupport::encodePvrCcz(4, 4, std::vector<uint8_t>(4 * 4 * 4, 200));
    for (const char* name : {"KFHD_QH", "KFHD_LRTP", "Hdbf1", "Hdbf2", "Hdbf3", "Hdbf4", "Hdbf5"})
        ASSERT_TRUE(testsupport::writeFile(root + "/Origin/" + name + ".pvr.ccz", pixels));
    // SetUp built the window before these files existed, so it is dropped and created again to
    // make it load them.
    window->UnInit();
    window = CBinFengHuoDongUI::instance();
    ImageCenter* images = ImageCenter::instance();
    EXPECT_NE(images->FindResource("KFHD_QH"), nullptr);
    EXPECT_NE(images->FindResource("KFHD_LRTP"), nullptr);
    // The Hdbf pictures are not loaded along with the window; they come in only when a state
    // builds the tabs.
    EXPECT_EQ(images->FindResource("Hdbf1"), nullptr);
    pk::GS2U_Colorful s{};
    s.frees = {freeOffer(501, 1, 35)};
    state(s);
    for (const char* name : {"Hdbf1", "Hdbf2", "Hdbf3", "Hdbf4", "Hdbf5"})
        EXPECT_NE(images->FindResource(name), nullptr) << name;
    images->UnLoadAllResource();  // while the context that holds their textures lives
}

TEST_F(BinFengTest, AFreeRewardShowsItsConditionAndClaimState) {
    pk::GS2U_Colorful s{};
    // The kind decides how the threshold splits: kind 1 divides 35 by 10 and kind 4 divides 305 by
    // 100, and both give 3 and 5. Two different thresholds with the same text show that each kind
    // uses its own divisor.
    s.frees = {freeOffer(501, 1, 35), freeOffer(502, 4, 305)};
    state(s);
    UI* mount = rowWidget(0, 0);
    UI* wing = rowWidget(0, 1);
    ASSERT_TRUE(mount && wing);
    // No mount: not reached, the level text in red with 3 and 5.
    EXPECT_EQ(textOf(mount, "null1"), "<C=255,0,0>T2995 3.5");
    EXPECT_EQ(textOf(mount, "null2"), "T2994 T2982");
    EXPECT_TRUE(shownIn(mount, "botton2"));
    EXPECT_FALSE(shownIn(mount, "botton1"));
    // A wing the hero does not own is never reached; its threshold splits by 100.
    EXPECT_EQ(textOf(wing, "null1"), "<C=255,0,0>T2995 3.5");
    EXPECT_TRUE(shownIn(wing, "botton2"));
    EXPECT_EQ(window->page(0)->rows[1].widget->getPositionX(), 245.f);
}

TEST_F(BinFengTest, AnOfferIconOpensTheSharedTooltipAndValueFiguresStartAtTheBaseDepth) {
    // The table has just item 501, the one offered below, and must be loaded before the state is
    // drawn so that the icon and the tooltip can find it.
    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[501, "Gem", 3, 1, 2, "i501", 0, 99]]}]})");
    pk::GS2U_Colorful s{};
    s.frees = {freeOffer(501, 1, 35)};
    pk::Colorful_Buy buy{};
    buy.itemId = 501;
    buy.count = 2;
    buy.needKind = 1;
    buy.needValue = 35;
    s.buys = {buy};
    state(s);
    UI* cell = rowWidget(0, 0) ? rowWidget(0, 0)->findUI("GridBase1") : nullptr;
    ASSERT_NE(cell, nullptr);
    // The icon is found by its tag, 1, within the cell.
    UI* icon = UI::asUI(cell->getChildByTag(1));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getName(), "item");
    EventFunData* tap = icon->getUIEvent(TEventType_TouchEnded);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->fun, &gShowShenMiTips);
    // The tap carries the pointer to the table's own entry, not a copy, so the two addresses must
    // be equal.
    EXPECT_EQ(static_cast<const ItemData*>(tap->data), ItemCfg::instance()->findItemDataByID(501));
    // The child's name is never looked up as a picture.
    EXPECT_EQ(testsupport::errorLinesWith("missing texture item"), 0);
    UI* value = rowWidget(1, 0);
    ASSERT_NE(value, nullptr);
    for (const char* name : {"null4", "null6"}) {
        UI* w = value->findUI(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->getLevel(), 0) << name;
    }
}

// A reward's count ends at its icon's right edge, at the icon's foot.
TEST_F(BinFengTest, ARewardCountEndsAtItsIconsEdge) {
    // The font has to be written before the state draws the count, or the count would be set in
    // other digits and end at another place.
    gameuitest::writeNarrowDigitGameFont(m_dir.path());
    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[501, "Gem", 3, 1, 2, "i501", 0, 99]]}]})");
    pk::GS2U_Colorful s{};
    s.frees = {freeOffer(501, 1, 35)};  // two of the gem
    state(s);
    UI* cell = rowWidget(0, 0) ? rowWidget(0, 0)->findUI("GridBase1") : nullptr;
    ASSERT_NE(cell, nullptr);
    UI* icon = UI::asUI(cell->getChildByTag(1));
    ASSERT_NE(icon, nullptr);
    gameuitest::expectCountAtIconsEdge(icon, "2");
    // Fonts are cached beyond the test, so the narrow one is dropped here to keep it out of later
    // cases.
    eng::FNTConfigRemoveCache();
}

TEST_F(BinFengTest, ExchangeRowsReadTheirCountersAndAskBeforeSending) {
    connect();
    pk::GS2U_Colorful s{};
    // There are four rows but only three counters, matched by position. With 2 left, the first row
    // shows button1 and the number; with 0 left, the second shows button2 instead.
    s.exchanges = {exchange(601, 0), exchange(602, 50), exchange(603, 0), exchange(604, 0)};
    s.info.exchangeLeft1 = 2;
    s.info.exchangeLeft2 = 0;
    s.info.exchangeLeft3 = 1;
    state(s);
    EXPECT_TRUE(shownIn(rowWidget(2, 0), "button1"));
    EXPECT_FALSE(shownIn(rowWidget(2, 0), "button2"));
    EXPECT_EQ(textOf(rowWidget(2, 0), "null3"), "2");
    EXPECT_FALSE(shownIn(rowWidget(2, 0), "GameGold11"));
    EXPECT_TRUE(shownIn(rowWidget(2, 1), "button2"));
    EXPECT_TRUE(shownIn(rowWidget(2, 1), "GameGold11"));
    EXPECT_EQ(textOf(rowWidget(2, 1), "null2"), "50");
    // The fourth row has no counter: its buttons stay as laid out.
    EXPECT_TRUE(shownIn(rowWidget(2, 3), "button1"));
    EXPECT_TRUE(shownIn(rowWidget(2, 3), "button2"));

    // A row with a gold price asks with the price in the text, one without gets the plain
    // question. The first is answered No and the second Yes, so the single frame below also proves
    // that No sends nothing.
    press(rowWidget(2, 1)->findUI("button1"), TEventType_TouchBegan);
    EXPECT_EQ(boxText(), "T3022 50");
    answer(enMSG_No);
    press(rowWidget(2, 2)->findUI("button1"), TEventType_TouchBegan);
    EXPECT_EQ(boxText(), "T3004");
    answer(enMSG_Yes);
    const auto ops = gameuitest::framesWithId(*m_server, 1530);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].body, std::string("\x03\x03", 2));  // exchange, third row
}

// The box outlives the rows it was opened from, so its answer has to look the row up again by kind
// and position. Holding on to the old row would touch a widget that the new state may have
// removed.
TEST_F(BinFengTest, AnOpenBoxAfterANewStateReachesOnlyARowThatStillExists) {
    connect();
    pk::GS2U_Colorful s{};
    s.exchanges = {exchange(601, 0), exchange(602, 0), exchange(603, 0)};
    s.info.exchangeLeft1 = s.info.exchangeLeft2 = s.info.exchangeLeft3 = 1;
    state(s);
    press(rowWidget(2, 2)->findUI("button1"), TEventType_TouchBegan);
    // The server sends a new state with one exchange left; the box is still open.
    pk::GS2U_Colorful fewer = s;
    fewer.exchanges = {exchange(601, 0)};
    // The box was opened for position 2, and only position 0 is left after this.
    state(fewer);
    ASSERT_EQ(window->page(2)->rows.size(), 1u);
    answer(enMSG_Yes);
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, 1530).empty());
    // A box for the row that is still there sends its request.
    press(rowWidget(2, 0)->findUI("button1"), TEventType_TouchBegan);
    // Sending the state again with the box open shows that a rebuild alone does not cancel the
    // question. The row at position 0 goes out as 1, after 3 for the exchange kind.
    state(fewer);
    answer(enMSG_Yes);
    const auto ops = gameuitest::framesWithId(*m_server, 1530);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].body, std::string("\x03\x01", 2));
}

TEST_F(BinFengTest, AFreeRewardIsClaimedOnTouchDownWithoutABox) {
    connect();
    pk::GS2U_Colorful s{};
    s.frees = {freeOffer(501, 7, 1), freeOffer(502, 7, 1)};
    state(s);
    // Unlike an exchange, a claim is sent straight from the touch. The body is 1 for the free kind
    // and 2 for the row at position 1.
    press(rowWidget(0, 1)->findUI("botton1"), TEventType_TouchBegan);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    const auto ops = gameuitest::framesWithId(*m_server, 1530);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].body, std::string("\x01\x02", 2));
}

// On success the tip follows the operation, and on the failures listed it follows the result. An
// operation without a tip of its own, such as 9, falls back to text 0, and an unlisted result such
// as 3 is printed with its raw numbers.
TEST_F(BinFengTest, ResultsShowTheirTipAndRedrawFromTheNewCounters) {
    pk::GS2U_Colorful s{};
    s.tuanGou.itemId = 700;
    s.tuanGou.number = 88;
    s.give.firstItemId = 800;
    state(s);
    UI* group = window->page(3)->pageUI;
    // No counters are set in this state, so the page starts in its first form. The checks after
    // the loop expect the opposite of each of these.
    EXPECT_TRUE(shownIn(group, "null8"));
    EXPECT_FALSE(shownIn(group, "null3"));
    EXPECT_EQ(textOf(group, "null7"), "88");
    struct Case {
        int result, op;
        const char* tip;
    } cases[] = {{0, 1, "T2990"}, {0, 2, "T2992"},  {0, 3, "T2991"},  {0, 5, "T2992"},
                 {0, 9, "T0"},    {-1, 1, "T2985"}, {-6, 2, "T2547"}, {3, 1, "result:3,opType:1"}};
    for (const Case& c : cases) {
        gameuitest::clearTips();
        pk::GS2U_ColorfulReslut r{};
        r.result = static_cast<int8_t>(c.result);
        r.opType = static_cast<int8_t>(c.op);
        // Each result also brings fresh counters, whether it reports success or failure, and the
        // window redraws from them.
        r.info.groupBuyCount = 4;
        r.info.groupBuyState = 1;
        pk::OnGS2U_ColorfulReslut(&r);
        EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{c.tip}) << c.result << "/" << c.op;
    }
    // The redraw keeps the rows and reads the new counters.
    EXPECT_EQ(window->page(3)->pageUI, group);
    EXPECT_TRUE(shownIn(group, "null3"));
    EXPECT_EQ(textOf(group, "null3"), "T2200 4");
    EXPECT_FALSE(shownIn(group, "null8"));
    EXPECT_TRUE(shownIn(group, "button_311"));
    EXPECT_FALSE(shownIn(group, "button_11"));
}

}  // namespace
