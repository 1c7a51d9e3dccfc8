// The wedding-ring window: the bless bar and its text, the worn ring's mark, the ring material
// counted in the bag, the spouse's card as plain text, the unmarried hero's cover, and the
// couple-map question that closes the window whatever the answer.

#include <gtest/gtest.h>

#include "MarriageEnv.h"
#include "WidgetActions.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "protocol/player.h"

namespace {

using marriagetest::answer;
using marriagetest::boxText;
using marriagetest::click;

constexpr int kRingValue = 1454;
constexpr int kEnterMarryMap = 1457;

// Each row follows the order of the columns list. 5129 is the material counted in the bag, and
// 5132 to 5134 are the rings that marry() puts on.
constexpr const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[5129, "Ring Crystal", 3, 1, 2, 5129, 0, 99],
             [5132, "Crystal Ring", 3, 1, 2, 5132, 0, 1],
             [5133, "Oath Ring", 3, 1, 3, 5133, 0, 1],
             [5134, "Lifetime Ring", 3, 1, 4, 5134, 0, 1]]}]})";

class RingTest : public marriagetest::MarriageTest {
protected:
    // The item table is loaded and the bag emptied before the window is created. A failed ASSERT
    // here makes googletest skip the test body, which matters because find() uses the root without
    // checking it.
    void SetUp() override {
        MarriageTest::SetUp();
        writeGroup(kItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        gameuitest::freshBag(hero);
        ring = CRingSyestemUI::Instance();
        ASSERT_NE(ring->getRoot(), nullptr);
    }
    // The window, the item manager, the bag and the session outlive a single test, so each is
    // reset here, and the base fixture is taken down last.
    void TearDown() override {
        CRingSyestemUI::UnInit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        MarriageTest::TearDown();
    }
    UI* find(const char* name) { return ring->getRoot()->findUI(name); }
    // Sends the bag as one stack in cell 0. The cast goes to the amount field's own type, so the
    // helper keeps compiling if that type changes, but an amount must fit in it.
    void bag(int dataId, int amount) {
        pk::ItemInfo i;
        i.id = 900;
        i.item_data_id = dataId;
        i.amount = static_cast<decltype(i.amount)>(amount);
        i.location = 0;
        i.cell = 0;
        pk::PlayerBagInit m;
        m.items = {i};
        pk::OnPlayerBagInit(&m);
    }
    // Goes through the server's message, as in the game. marry(0, 0) stands for being unmarried
    // and serves as the divorce below.
    void marry(long long spouse, int ringId) {
        pk::GS2U_UpdateMarryInfo m;
        m.spouseId = spouse;
        m.ringId = ringId;
        pk::OnGS2U_UpdateMarryInfo(&m);
    }
    CRingSyestemUI* ring = nullptr;
};

// The bar keeps its width and only its clip shrinks: 250 of 500 shows half of it. At 0 the whole
// bar is hidden instead, so no clip is checked there.
TEST_F(RingTest, TheBlessBarIsClippedToTheValueOutOfFiveHundred) {
    UI* bar = find("slot_grow11");
    ASSERT_NE(bar, nullptr);
    ring->SetBlessValue(0);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(find("null5")->getText(), "0/500");
    ring->SetBlessValue(250);
    EXPECT_TRUE(bar->isVisible());
    ASSERT_NE(bar->getClip(), nullptr);
    EXPECT_FLOAT_EQ(bar->getClip()->size.width, bar->getWidth() / 2.f);
    EXPECT_FLOAT_EQ(bar->getClip()->size.height, static_cast<float>(bar->getHeight()));
    EXPECT_EQ(find("null5")->getText(), "250/500");
}

TEST_F(RingTest, TheMaterialCountIsRedWithoutAndGreenWithCrystals) {
    UI* icon = ring->getMaterialIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getParent(), find("skillgrid4"));
    ring->SetBlessValue(10);
    EXPECT_EQ(icon->getText(), "<C=255,0,0>0</C>");
    bag(5129, 3);
    // The value is 10 as before, but the call is needed to count the bag again. If an unchanged
    // value were skipped, the red 0 would stay.
    ring->SetBlessValue(10);
    EXPECT_EQ(icon->getText(), "<C=0,255,0>3</C>");
}

TEST_F(RingTest, OnlyTheWornRingLevelIsLit) {
    const char* marks[] = {"shuijingzhilian", "yongjietongxin", "sanshiqingyuan"};
    const struct {
        int ringId;
        // The lit mark moves from the second to the first to the third and then to none, so each
        // case also shows that the mark before it was put out.
        bool lit[3];
    } cases[] = {{5133, {false, true, false}},
                 {5132, {true, false, false}},
                 {5134, {false, false, true}},
                 {0, {false, false, false}}};
    for (const auto& c : cases) {
        // Having no ring goes together with having no spouse, so ring 0 is sent with spouse 0 and
        // the others with spouse 7.
        marry(c.ringId ? 7 : 0, c.ringId);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(find(marks[i])->isVisible(), c.lit[i]) << c.ringId << " " << marks[i];
            EXPECT_TRUE(find((std::string(marks[i]) + "1").c_str())->isVisible());
        }
    }
}

// The spouse's name is plain text; the server's further text is shown as it comes.
TEST_F(RingTest, TheSpousesCardShowsTheNamePlainAndGoesWithTheRing) {
    addPlayer(7, 1);
    marry(7, 5132);
    pk::GS2U_CompanionInfo card;
    // The tag is opened and not closed. Taken as markup it would vanish from the name and colour
    // what follows, so the label has to hold the escaped form, while card.text keeps its tags.
    card.name = "Eve<C=255,0,0>";
    card.kind = 2;
    card.number = 33;
    card.text = "<C=255,255,0>Guild</C>";
    pk::OnGS2U_CompanionInfo(&card);
    EXPECT_EQ(find("null12")->getText(), StringUtil::escapeRichText(card.name));
    EXPECT_EQ(find("null13")->getText(), "33");
    EXPECT_EQ(find("null14")->getText(), "T1545");
    EXPECT_EQ(find("null15")->getText(), card.text);
    // Kind 2 gave T1545. Kind 9 has no label, and the text must be emptied rather than keep the
    // previous kind's.
    card.kind = 9;
    pk::OnGS2U_CompanionInfo(&card);
    EXPECT_EQ(find("null14")->getText(), "");
    // A married hero sees the couple, not the cover.
    ring->SetBlessValue(5);
    ASSERT_NE(find("null1")->findUI("PlayerHusband"), nullptr);
    EXPECT_TRUE(find("null1")->findUI("PlayerHusband")->isVisible());
    EXPECT_FALSE(find("button_33")->isVisible());
    // The divorce: the card empties and the figures go.
    marry(0, 0);
    EXPECT_EQ(hero->getComponionId(), 0);
    for (const char* f : {"null12", "null13", "null14", "null15"}) EXPECT_EQ(find(f)->getText(), "") << f;
    EXPECT_FALSE(find("null1")->findUI("PlayerHusband")->isVisible());
    EXPECT_FALSE(find("null3")->findUI("PlayerWife")->isVisible());
}

// SetBlessValue also decides between the cover and the couple. The married test makes the same
// call and finds the cover hidden; here no marriage was sent, so it shows.
TEST_F(RingTest, AnUnmarriedHeroSeesTheCoverOverEverything) {
    ring->SetBlessValue(0);
    UI* cover = find("button_33");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible());
    EXPECT_TRUE(find("GuideCover11")->isVisible());
    // The cover was moved to the top of the window's children.
    EXPECT_EQ(cover->getParent(), ring->getRoot());
    EXPECT_EQ(ring->getRoot()->getChildren().back(), cover);
    EXPECT_EQ(cover->getLevel(), 1);
}

TEST_F(RingTest, OpeningAsksForTheBlessValueAndTheCoupleMapBoxClosesTheWindowEitherWay) {
    ring->ShowRingUI(true);
    frames(0);
    EXPECT_EQ(sent(kRingValue, 1).size(), 1u);
    EXPECT_TRUE(ring->getRoot()->isVisible());
    click(find("button_32"));
    EXPECT_EQ(boxText(), "T2734");
    answer(enMSG_No);
    // After No the window is given 40 frames to close before it is checked, and no request for the
    // map may have gone out.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_FALSE(ring->getRoot()->isVisible());
    EXPECT_TRUE(sent(kEnterMarryMap, 0).empty());
    // The window has to be opened again, as the first answer closed it. Only Yes sends the
    // request, so a single frame is expected over both rounds.
    ring->ShowRingUI(true);
    click(find("button_32"));
    answer(enMSG_Yes);
    EXPECT_EQ(sent(kEnterMarryMap, 3).size(), 1u);
}

}  // namespace

// The fixture is still reachable here, because names from an unnamed namespace can be used in the
// rest of the same source file.
TEST_F(RingTest, TheBlessAnswerFillsTheBarAndTipsItsOutcome) {
    const struct {
        int result;
        std::vector<std::string> tips;
    } cases[] = {{1, {"T2755"}}, {0, {}}, {-3, {"T2758"}}};
    // The bar takes the new value for all three results, the negative one included; only the tip
    // depends on the result. Tips are cleared per case so that one left over cannot satisfy the
    // next.
    for (const auto& c : cases) {
        clearTips();
        pk::GS2U_RingValue m;
        m.blessValue = 120;
        m.result = c.result;
        pk::OnGS2U_RingValue(&m);
        EXPECT_EQ(find("null5")->getText(), "120/500");
        EXPECT_EQ(tips(), c.tips) << c.result;
    }
}
