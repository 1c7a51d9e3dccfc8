// The gem compound page and the wing result messages: placing and taking out pieces, the
// recipe check, the compound request on the wire, the result tips, and other players' wing
// looks.

#include <gtest/gtest.h>

#include "WingUIEnv.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Monster.h"
#include "game/Actor/Player.h"
#include "graphics/Animation.h"
#include "graphics/GLLibPlayer.h"

namespace {

using wingtest::item;
using wingtest::wing;

// Starts with the compound page open and three pieces in the bag: three of 801, two of 805 and one
// of 806. The amounts matter, because the page compares their sum with the NeedNum of the recipe
// that is the current key.
class WingCombineTest : public wingtest::WingUITest {
protected:
    // The bag is filled before Show so that the list is already drawn with the pieces when a test
    // looks at it.
    void SetUp() override {
        WingUITest::SetUp();
        bag({item(900, 801, 3, 0), item(901, 805, 2, 1), item(902, 806, 1, 2)});
        window->Show(true, WingPanelType_Combine);
    }
    // Finds the list by content, not by name: it is the child of PanelBase22 that holds a
    // GridBase1. The search is kept to that panel because cells on other pages use the same names.
    // Returns null when the panel, the list or the cell is not there.
    UI* listCell(int n) {
        UI* view = page(WingPanelType_Combine)->findUI("PanelBase22");
        UI* list = nullptr;
        if (view)
            for (eng::Node* child : view->getChildren())
                if (UI* ui = dynamic_cast<UI*>(child); ui && ui->findUI("GridBase1")) list = ui;
        return list ? list->findUI(SafeFormat("GridBase%d", n)) : nullptr;
    }
};

TEST_F(WingCombineTest, TheListShowsHeldPiecesAndASecondClickTakesOneOut) {
    ASSERT_NE(listCell(1), nullptr);
    // The list panel stands at (0, 0) of its view.
    UI* list = dynamic_cast<UI*>(listCell(1)->getParent());
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(list->getPositionY(), 0.f);
    EXPECT_EQ(listCell(1)->findUI("icon")->getText(), "<C=0,255,0>3</C>");
    // Three kinds of piece are held, so the third cell is the last with an icon.
    EXPECT_NE(listCell(3)->findUI("icon"), nullptr);
    EXPECT_EQ(listCell(4)->findUI("icon"), nullptr);
    press(listCell(1));
    EXPECT_EQ(window->getCombineSlot(0), 801);
    // Recipe 801 needs 5 and the bag holds 3, hence the red text.
    EXPECT_EQ(text(page(WingPanelType_Combine), "null2"), "<C=255,0,0>3/5</C>");
    press(listCell(1));
    EXPECT_EQ(window->getCombineSlot(0), -1);
    EXPECT_EQ(window->getCombineID(), -1);
}

TEST_F(WingCombineTest, ALargerFittingPieceBecomesTheKeyAndPiecesOutsideTheRecipeAreRefused) {
    window->selectCombineItem(801);
    window->selectCombineItem(805);  // listed by 801's recipe, larger: the new key
    EXPECT_EQ(window->getCombineID(), 805);
    // The count adds up the held amounts of the placed pieces: 3 of 801 plus 2 of 805 make 5,
    // against the 4 that recipe 805 needs.
    EXPECT_EQ(text(page(WingPanelType_Combine), "null2"), "<C=0,255,0>5/4</C>");
    window->selectCombineItem(806);  // fits 805's recipe
    EXPECT_EQ(window->getCombineSlot(2), 806);
    EXPECT_EQ(window->getCombineID(), 806);
    clearTips();
    // An id of -1 empties a slot. Taking out 806 and then 801 leaves 805 in slot 1, so the key
    // falls back from 806 to 805 and slot 0 is free for the refused piece to be tried in.
    window->itemToCombine(2, -1);
    window->itemToCombine(0, -1);
    // Key 805 alone; 700 is in no recipe.
    window->selectCombineItem(700);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2839"});
    EXPECT_EQ(window->getCombineSlot(0), -1);
    // The lock marks the pieces that do not fit the key (none here: 801 and 806 both fit 805).
    EXPECT_EQ(listCell(1)->findUI("shadow"), nullptr);
}

TEST_F(WingCombineTest, TheRequestListsTheFilledSlotsInOrderAndTheAnswerEmptiesThem) {
    connect();
    clearTips();
    // With no piece placed the call ends in a tip, and no frame may reach the server.
    window->combineGem(false);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2884"});
    EXPECT_TRUE(settledOf(1476).empty());
    window->selectCombineItem(801);
    window->selectCombineItem(805);
    window->selectCombineItem(806);
    window->itemToCombine(1, -1);  // a gap
    window->combineGem(true);
    const auto frames = settledOf(1476, 1);
    ASSERT_EQ(frames.size(), 1u);
    const std::string& body = frames[0].body;
    // A 16-bit count, one 32-bit id per filled slot, then the flag as 32 bits: 2 + 2 x 4 + 4 = 14
    // bytes. The emptied middle slot is skipped, not sent as -1, so 806 follows 801 directly at
    // offset 6.
    ASSERT_EQ(body.size(), 2u + 2u * 4u + 4u);
    EXPECT_EQ(wingtest::readLE<uint16_t>(body, 0), 2);
    EXPECT_EQ(wingtest::readLE<int32_t>(body, 2), 801);
    EXPECT_EQ(wingtest::readLE<int32_t>(body, 6), 806);
    EXPECT_EQ(wingtest::readLE<int32_t>(body, 10), 1);

    // The last code, 5, has no text of its own: it shows no tip, yet the slots must still be
    // emptied.
    const struct {
        int result;
        std::vector<std::string> tips;
    } cases[] = {{1, {"T2837"}}, {0, {"T2843"}}, {-2, {"T2839"}}, {-4, {"T2841"}}, {5, {}}};
    for (const auto& c : cases) {
        // An answer clears the key, so a piece is selected again before the next one; otherwise
        // the check for -1 would hold without the handler doing anything.
        window->selectCombineItem(801);
        clearTips();
        pk::GS2U_StoneCompoundTips answer{};
        answer.result = c.result;
        pk::OnGS2U_StoneCompoundTips(&answer);
        EXPECT_EQ(tips(), c.tips) << c.result;
        EXPECT_EQ(window->getCombineID(), -1) << c.result;
    }
}

class WingResultTest : public wingtest::WingUITest {};

TEST_F(WingResultTest, ActivationResultsShowTheirTips) {
    const struct {
        int result;
        std::vector<std::string> tips;
    } cases[] = {{0, {"T2813"}}, {-1, {"T2814"}}, {-2, {"T2815"}}, {-3, {"T2816"}}, {-4, {"T2817"}}, {5, {}}};
    window->Show(true, WingPanelType_All);
    for (const auto& c : cases) {
        clearTips();
        // The page is redrawn whatever the code: a wing gained meanwhile shows in the grid.
        pk::Wings gained = wing(71, 2, 101);
        pk::OnWings(&gained);
        pk::GS2U_ActiveWingResult answer{};
        answer.result = static_cast<int8_t>(c.result);
        pk::OnGS2U_ActiveWingResult(&answer);
        EXPECT_EQ(tips(), c.tips) << c.result;
        EXPECT_EQ(page(WingPanelType_All)->findUI("GridBase2")->findUI("shadow"), nullptr) << c.result;
        // The window is taken down and opened anew so that the next code starts from a freshly
        // built page, and the pointer is fetched again because the old one must not be used after
        // unInit.
        window->unInit();
        window = CWingUI::Instace();
        window->Show(true, WingPanelType_All);
    }
}

// A look record's wing is drawn at its level's scale, as the player's record keeps it.
TEST_F(WingResultTest, ALookRecordsWingIsDrawnAtItsLevelsScale) {
    CPlayer* other = CPlayer::node();
    other->setActorID(6);
    other->setCamp(1);
    registry.AddActor(other);
    const struct {
        int wingId, level;
        float scale;
    } cases[] = {{1, 305, 1.2f}, {3, 200, 1.0f}, {1, 305, 1.2f}};
    // Wing 1 comes back after wing 3 to show that the scale follows the newest record in both
    // directions: 1.2, then 1.0 for want of a level row, then 1.2 again.
    for (const auto& c : cases) {
        pk::LookInfoPlayer r;
        r.playerId = 6;
        r.name = "Wren";
        r.lookFlags = 1 << 2;  // camp 1
        r.wingType = static_cast<int8_t>(c.wingId);
        r.wingLevel = static_cast<int16_t>(c.level);
        other->onLookInfoPlayer(r);
        EXPECT_FLOAT_EQ(other->getWingScale(), c.scale) << c.wingId;
        // The stored scale alone is not enough; the animation player that draws the wing must have
        // received it as well.
        const GLLibPlayer* drawn = other->GetAnimation()->GetWingPlayer();
        ASSERT_NE(drawn, nullptr);
        EXPECT_FLOAT_EQ(drawn->GetScale(), c.scale) << c.wingId;
    }
}

TEST_F(WingResultTest, AnotherPlayersWingBroadcastSetsItsLook) {
    CPlayer* other = CPlayer::node();
    other->setActorID(5);
    other->setCamp(1);
    registry.AddActor(other);
    // The gem look needs both the wing's ambit_max and its baoshitest_max. Wing 1 asks for 305 and
    // 3, so gem value 2 falls back to look 11. Wing 3 asks for level 900, so at 200 it keeps look
    // 31 even with gem value 9.
    const struct {
        int wingId, level, gem;
        int look;
        float scale;
    } cases[] = {
        {1, 305, 3, 12, 1.2f},  // complete: the gem look
        {1, 305, 2, 11, 1.2f},  // gems below the top: the plain look
        {3, 200, 9, 31, 1.0f},  // no level row: scale 1
    };
    for (const auto& c : cases) {
        pk::BroadCast_Wings b{};
        b.actorId = 5;
        b.wingDataId = static_cast<int8_t>(c.wingId);
        b.level = static_cast<int16_t>(c.level);
        b.gemLevel = static_cast<int8_t>(c.gem);
        pk::OnBroadCast_Wings(&b);
        EXPECT_EQ(other->getWingModID(), c.look) << c.wingId << " " << c.gem;
        EXPECT_FLOAT_EQ(other->getWingScale(), c.scale) << c.wingId;
    }
    // The artifact changes no wing look; an unknown wing and a non-player change nothing.
    for (int wingId : {102, 9}) {
        pk::BroadCast_Wings b{};
        b.actorId = 5;
        b.wingDataId = static_cast<int8_t>(wingId);
        b.level = 800;
        pk::OnBroadCast_Wings(&b);
        // 31 is the look left by the last case above, so this check depends on the order of that
        // table. Wing 102 has a row in the wing table and 9 has none.
        EXPECT_EQ(other->getWingModID(), 31) << wingId;
    }
    // No actor has id 77. Nothing is compared afterwards; the test only needs the handler to
    // return normally.
    pk::BroadCast_Wings missing{};
    missing.actorId = 77;
    missing.wingDataId = 1;
    pk::OnBroadCast_Wings(&missing);
}

TEST_F(WingResultTest, ABlueDiamondBroadcastSetsTheLevelOfThatPlayerOnly) {
    CPlayer* other = CPlayer::node();
    other->setActorID(6);
    registry.AddActor(other);
    pk::GS2U_BroadCastBlueInfo b{};
    b.playerId = 6;
    b.blueFlag = 1;
    b.blueLevel = 4;
    pk::OnGS2U_BroadCastBlueInfo(&b);
    EXPECT_EQ(other->getBlueLevel(), 4);
    // No player has id 99, so level 7 must be dropped and the first player keeps the 4 set before.
    b.playerId = 99;
    b.blueLevel = 7;
    pk::OnGS2U_BroadCastBlueInfo(&b);
    EXPECT_EQ(other->getBlueLevel(), 4);
}

}  // namespace
