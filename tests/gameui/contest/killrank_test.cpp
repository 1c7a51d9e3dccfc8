// The kill ranking: rows rebuilt from each list, the hero's own count, the requests of each
// showing and the leave box's request by map type.

#include <gtest/gtest.h>

#include "ContestEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "common/base/StringUtil.h"

namespace {

using contesttest::readLE;

// Hands ready-made server messages straight to their handlers and reads the ranking window back
// through its widgets. The first test follows the rows and the hero's own count through several
// lists; the other two connect first, because they judge the frames the client sends. The tests
// share the CKillRank singleton, and inside a test a step starts from the rows and text the step
// before left behind.
pk::kungFuMasterKillInfo kills(long long id, const std::string& name, int count) {
    pk::kungFuMasterKillInfo k;
    k.playerId = id;
    k.playerName = name;
    k.guildName = "G" + name;
    k.killCount = count;
    return k;
}

class KillRankTest : public contesttest::ContestTest {};

TEST_F(KillRankTest, ListRebuildsRowsTopDownAndPicksTheHerosCount) {
    CKillRank* rank = CKillRank::instance();
    ASSERT_NE(rank->root(), nullptr);
    pk::GS2U_KungFuMasterKillInfoResult msg;
    // The hero is the entry with id 1, so the own-count label has to take 4 from the middle entry,
    // not 9 from the top one.
    msg.killList = {kills(5, "Ash", 9), kills(1, "Me", 4), kills(6, "<C=1,2,3>Birch", 2)};
    pk::OnGS2U_KungFuMasterKillInfoResult(&msg);
    ASSERT_EQ(rank->rowCount(), 3u);
    EXPECT_EQ(textOf(rank->rowWidget(0), "PlayerRank"), "1");
    // A name from the server shows as written: its markup is escaped.
    EXPECT_EQ(textOf(rank->rowWidget(2), "PlayerName"), StringUtil::escapeRichText("<C=1,2,3>Birch"));
    EXPECT_EQ(textOf(rank->rowWidget(2), "PlayerName").find('<'), std::string::npos);
    EXPECT_EQ(textOf(rank->rowWidget(1), "PlayerGuild"), "GMe");
    EXPECT_EQ(textOf(rank->root(), "Killnumer"), "4");
    UI* list = rank->root()->findUI("null13");
    const int h = rank->rowWidget(0)->getHeight();
    EXPECT_EQ(h, 36);
    // Rows hang from the top edge with y growing upward: at height 36 row 0 lies at list height -
    // 36 and row 1 at list height - 74, which leaves a gap of 2.
    EXPECT_EQ(static_cast<int>(rank->rowWidget(0)->getPosition().y), list->getHeight() - h);
    EXPECT_EQ(static_cast<int>(rank->rowWidget(1)->getPosition().y), list->getHeight() - (h + 2) - h);
    EXPECT_EQ(list->getChildrenCount(), 3);

    // A list without the hero and an empty list keep the count; the rows go.
    msg.killList = {kills(5, "Ash", 10)};
    pk::OnGS2U_KungFuMasterKillInfoResult(&msg);
    EXPECT_EQ(rank->rowCount(), 1u);
    EXPECT_EQ(textOf(rank->root(), "Killnumer"), "4");
    msg.killList.clear();
    pk::OnGS2U_KungFuMasterKillInfoResult(&msg);
    EXPECT_EQ(rank->rowCount(), 0u);
    EXPECT_EQ(list->getChildrenCount(), 0);
    EXPECT_EQ(textOf(rank->root(), "Killnumer"), "4");
    pk::GS2U_MyKillNum mine;
    mine.killNum = 12;
    // The count's own message changes the label even with no rows: 4 becomes 12.
    pk::OnGS2U_MyKillNum(&mine);
    EXPECT_EQ(textOf(rank->root(), "Killnumer"), "12");
}

TEST_F(KillRankTest, EachShowingAsksAndResetsTheCountHidingSendsNothing) {
    connect();
    CKillRank* rank = CKillRank::instance();
    pk::GS2U_MyKillNum mine;
    mine.killNum = 7;
    pk::OnGS2U_MyKillNum(&mine);
    rank->Show(true, -1);
    // Showing the window puts 0 over the 7 stored above.
    EXPECT_EQ(textOf(rank->root(), "Killnumer"), "0");
    EXPECT_TRUE(CKillRank::isShow());
    rank->Show(true, -1);
    rank->Show(false, -1);
    EXPECT_FALSE(CKillRank::isShow());
    // Two showings in a row ask twice, although the window was already open the second time.
    const auto asked = sentOf(1265, 2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(readLE<int32_t>(asked[0].body, 0), -1);
    EXPECT_EQ(sentOf(1265).size(), 2u);
}

TEST_F(KillRankTest, LeavingAsksForTheWarMapOrTheInstanceByMapType) {
    connect();
    CKillRank::instance();
    world->setId(8001);
    // Answering No on map 8001 sends nothing, so the one 359 frame comes from the Yes that
    // follows.
    MsgExitMap(enMSG_No, nullptr, nullptr);
    MsgExitMap(enMSG_Yes, nullptr, nullptr);
    world->setId(54);
    MsgExitMap(enMSG_Yes, nullptr, nullptr);
    world->setId(9999);  // no map settings: nothing
    MsgExitMap(enMSG_Yes, nullptr, nullptr);
    EXPECT_EQ(sentOf(359, 1).size(), 1u);
    const auto leave = sentOf(951, 1);
    ASSERT_EQ(leave.size(), 1u);
    EXPECT_EQ(readLE<int8_t>(leave[0].body, 0), 0);
    // Three Yes answers still make one 359: map 54 went to 951 instead.
    EXPECT_EQ(sentOf(359).size(), 1u);
}

}  // namespace
