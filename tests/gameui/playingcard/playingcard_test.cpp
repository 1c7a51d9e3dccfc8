// The card turning: a pick without turns, the activity lights, refusals, the flip in its two
// halves (one long frame folds every back) and the faces, and the reset.

#include <gtest/gtest.h>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/Variant.h"
#include "gameui/PlayingCard/PlayingCardUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

// Frame id of the turn request; turnsSent counts the frames that carry it.
constexpr int kTurn = 1109;

constexpr const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[5001, "Gem", 3, 1, 2, 5001, 0, 99], [5002, "Wing Feather", 3, 1, 3, 5002, 0, 99]]}]})";
// The server names a prize by the id of a row here, not by item: prize 2 leads to item 5002, the
// tag the flip test expects on the picked card.
constexpr const char* kCards = R"({"group": "cardplay", "tables": [{"name": "cardplay",
    "columns": ["id", "itemid", "itemnum", "weight", "needbroadcast"],
    "rows": [[1, 5001, 2, 10, 0], [2, 5002, 1, 5, 1]]}]})";

// Fixture that opens a fresh card panel against a connected test server. The panel, the card table
// and the player variants are singletons, so what one test changes there would reach the next
// without TearDown.
class PlayingCardTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(1200);
        useItems(kItems);
        writeGroup(kCards);
        // Reads the group written just above, so the two lines cannot change places.
        CPlayCardConfig::instance()->load();
        MessageTips::instance()->unInit();
        connect();
        cards = &CPlayingCardUI::object();
        // The panel may still be built from an earlier test; taking it down first makes open start
        // from face-down cards. The connection is already up because open sends requests of its
        // own.
        cards->unInit();
        cards->open();
        ASSERT_NE(cards->getRoot(), nullptr);
        ASSERT_EQ(cards->getState(), CPlayingCardUI::kFaceDown);
        // With a back width of 0 the flip test's check for a folded card would hold without any
        // folding.
        ASSERT_GT(cards->getBackWidth(), 0);
    }
    void TearDown() override {
        cards->unInit();
        Variant::instance()->setPlayerVariant(35, 0);
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    UI* find(const std::string& name) { return cards->getRoot()->findUI(name); }
    // The argument is the number of frames of all ids expected so far, not of turns. Open accounts
    // for two, so a test that then sends one turn passes 3 and gets 1 back.
    size_t turnsSent(size_t total) {
        size_t n = 0;
        for (const auto& f : frames(total)) n += f.id == kTurn;
        return n;
    }
    CPlayingCardUI* cards = nullptr;
};

// The card counts as picked even when the turn is refused for want of turns; only the request is
// held back. With 2 turns the same click sends it.
TEST_F(PlayingCardTest, APickWithoutTurnsSendsNothing) {
    cards->setRemainTimes(0);
    gameuitest::click(find("Card3"));
    EXPECT_EQ(gameuitest::uncolouredTips().back(), "T1129");
    EXPECT_EQ(cards->getPickedCard(), 3);
    // Open sent the two counts only.
    EXPECT_EQ(turnsSent(0), 0u);
    cards->setRemainTimes(2);
    gameuitest::click(find("Card3"));
    EXPECT_EQ(turnsSent(3), 1u);
}

// The rows pin the steps from both sides where they can: 29 lights none and 30 one, 99 three and
// 100 four, 129 four and 130 five. 999 shows that five is the limit.
TEST_F(PlayingCardTest, ActivityPointsLightUpToFiveLights) {
    const struct {
        int points, lights;
    } cases[] = {{0, 0}, {29, 0}, {30, 1}, {50, 2}, {99, 3}, {100, 4}, {129, 4}, {130, 5}, {999, 5}};
    for (const auto& c : cases) {
        Variant::instance()->setPlayerVariant(35, c.points);
        cards->setRemainTimes(4);
        // Counts how many lights are shown, not which ones.
        int lit = 0;
        for (int i = 1; i <= 5; ++i)
            lit += gameuitest::shownIn(cards->getRoot(), "active_light" + std::to_string(i));
        EXPECT_EQ(lit, c.lights) << c.points;
        EXPECT_EQ(gameuitest::textOf(cards->getRoot(), "Remain"), "4");
    }
}

// A refusal from the server must not start the flip. Code 1 gives the same text as the panel's own
// refusal without turns. Tips pile up across the rows, so only the last is compared.
TEST_F(PlayingCardTest, RefusalsLeaveTheCardsFaceDown) {
    const struct {
        int code;
        const char* tip;
    } cases[] = {{1, "T1129"}, {2, "T949"}, {3, "T948"}};
    for (const auto& c : cases) {
        pk::GS2U_TurnCard r;
        r.result = static_cast<int8_t>(c.code);
        pk::OnGS2U_TurnCard(&r);
        EXPECT_EQ(gameuitest::uncolouredTips().back(), c.tip);
        EXPECT_EQ(cards->getState(), CPlayingCardUI::kFaceDown);
    }
}

// Follows one turn through all states: the answer starts the folding, update carries it through
// unfolding to the shown faces, and the button returns everything to face down.
TEST_F(PlayingCardTest, TheFlipShowsThePrizeOnThePickedCardAndResets) {
    cards->setRemainTimes(1);
    gameuitest::click(find("Card5"));
    pk::GS2U_TurnCard r;
    r.result = 0;
    r.remainTimes = 0;
    r.prizeId = 2;
    pk::OnGS2U_TurnCard(&r);
    ASSERT_EQ(cards->getState(), CPlayingCardUI::kFolding);
    // The count comes from the answer, which said 0, in place of the 1 set before.
    EXPECT_EQ(cards->getRemainTimes(), 0);
    // Taken before the card narrows, to prove that it unfolds around its old place.
    const float cardX = find("Card5")->getPosition().x;
    // A 0.2 s frame folds every back at once.
    cards->update(0.2f);
    ASSERT_EQ(cards->getState(), CPlayingCardUI::kUnfolding);
    EXPECT_EQ(find("Card5")->getWidth(), 0);
    // At most 20 steps of 0.025 s, half a second in all, so a flip that never finishes fails the
    // next check instead of hanging the test.
    for (int i = 0; i < 20 && cards->getState() == CPlayingCardUI::kUnfolding; ++i) cards->update(0.025f);
    ASSERT_EQ(cards->getState(), CPlayingCardUI::kFacesShown);
    EXPECT_EQ(find("Card5")->getWidth(), cards->getCardWidth());
    EXPECT_NEAR(find("Card5")->getPosition().x, cardX, 1.f);
    // The picked card carries the prize's item; every card has a face from the table.
    EXPECT_EQ(find("Card5")->getTag(), 5002);
    for (int i = 1; i <= 8; ++i) {
        UI* c = find("Card" + std::to_string(i));
        EXPECT_NE(c->getChildByTag(CPlayingCardUI::kFaceTag), nullptr) << i;
        EXPECT_TRUE(c->getTag() == 5001 || c->getTag() == 5002) << i;
    }
    EXPECT_TRUE(find("TargetLock1")->isVisible());
    EXPECT_EQ(gameuitest::textOf(cards->getRoot(), "Button1"), "T1127");
    // The same button changes its role with the state: T1127 while the faces show, when a click
    // resets, and T1128 once the cards are down.
    gameuitest::click(find("Button1"));
    EXPECT_EQ(cards->getState(), CPlayingCardUI::kFaceDown);
    EXPECT_FALSE(find("TargetLock1")->isVisible());
    EXPECT_EQ(find("Card5")->getChildByTag(CPlayingCardUI::kFaceTag), nullptr);
    // While face down a card's tag is its own number; the shown face had replaced it with item
    // 5002.
    EXPECT_EQ(find("Card5")->getTag(), 5);
    EXPECT_EQ(gameuitest::textOf(cards->getRoot(), "Button1"), "T1128");
}

}  // namespace

// Every write of the activity points asks for the turns left, the same value again included,
// whether the panel is built or not.
TEST_F(PlayingCardTest, EveryActivityPointsWriteAsksForTheTurnsLeft) {
    constexpr int kCountAsk = 1107;
    // Like turnsSent, takes the expected total of all frames but counts only the requests for the
    // turns left.
    auto asks = [&](size_t total) {
        size_t n = 0;
        for (const auto& f : frames(total)) n += f.id == kCountAsk;
        return n;
    };
    EXPECT_EQ(asks(2), 1u);  // the open's own request
    CPlayingCardUI::listenToModels();
    // The listener has to work without a built panel, so the panel goes before the first write.
    cards->unInit();
    pk::GS2U_VariantDataSet batch;
    batch.kind = 1;
    batch.variants = {{35, 40}};
    pk::OnGS2U_VariantDataSet(&batch);
    // The same value once more still has to ask again.
    pk::OnGS2U_VariantDataSet(&batch);
    batch.variants = {{34, 40}};
    pk::OnGS2U_VariantDataSet(&batch);
    // Two frames from open and one for each write of variant 35 make 4, of which 3 are count
    // requests; the write to variant 34 adds none.
    EXPECT_EQ(asks(4), 3u);
    // The listener list is shared, and a listener left in it would send requests during later
    // tests.
    worldlife::listening().clear();
}
