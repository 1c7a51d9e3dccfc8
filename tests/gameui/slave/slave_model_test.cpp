// The coolie model on the wire: the lists and their ranking placeholders, the history cut to
// the newest events, the result codes and the please and pacify tips with their names.

#include <gtest/gtest.h>

#include "SlaveEnv.h"
#include "gameui/RechargeUI/RechargeUI.h"

namespace {

using namespace slavetest;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class SlaveModelTest : public slavetest::SlaveTest {};

TEST_F(SlaveModelTest, CandidatesAreFilledWithRankingPlaceholdersToWholePages) {
    struct Case {
        int players;
        size_t stored;
    };
    // The stored size is (players / 3 + 1) * 3 in whole numbers: 2 players give 3, 3 give 6, 5
    // give 6. A list that already fills its pages gets a further page of placeholders, so at least
    // one is present for each count here.
    const Case cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 6}, {4, 6}, {5, 6}, {6, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        std::vector<pk::SlaveSystemCharacterData> list;
        for (int i = 0; i < c.players; ++i) list.push_back(player(100 + i));
        slaves(SlaveSystemInfo_Candidates, list);
        const auto& stored = CSlaveSystemProtocol::instance()->GetSlaveData().players;
        ASSERT_EQ(stored.size(), c.stored);
        for (size_t i = static_cast<size_t>(c.players); i < stored.size(); ++i) {
            // A placeholder is told from a player by its id of 0. The real entries use ids from
            // 100 on.
            EXPECT_EQ(stored[i].playerId, 0);
            EXPECT_EQ(stored[i].level, 6);
        }
    }
    // Another kind is stored as it came.
    slaves(SlaveSystemInfo_Rescue, {player(7), player(8)});
    EXPECT_EQ(CSlaveSystemProtocol::instance()->GetSlaveData().players.size(), 2u);
}

TEST_F(SlaveModelTest, HistoryKeepsTheFifteenNewestNewestFirst) {
    // One count below the limit of 15, one at it and one above it.
    for (int count : {5, 15, 20}) {
        SCOPED_TRACE(count);
        pk::GS2U_SlaveSystemHistoryList m;
        // Times out of order: 1000 + (i * 7 mod count) * 10.
        for (int i = 0; i < count; ++i) {
            pk::SlaveSystemHistory e{};
            // 7 shares no factor with 5, 15 or 20, so each time occurs once and the strict
            // comparison below can hold. For 5 events the times run 1000, 1020, 1040, 1010, 1030.
            e.time = 1000 + (i * 7 % count) * 10;
            e.eventType = 39;
            m.events.push_back(e);
        }
        pk::OnGS2U_SlaveSystemHistoryList(&m);
        const auto& kept = CSlaveSystemProtocol::instance()->GetHistoryData();
        ASSERT_EQ(kept.size(), static_cast<size_t>(std::min(count, 15)));
        // The newest time of 20 events is 1000 + 19 * 10 = 1190, and it must come first wherever
        // it stood in the message.
        EXPECT_EQ(kept.front().time, 1000 + (count - 1) * 10);
        for (size_t i = 1; i < kept.size(); ++i) EXPECT_GT(kept[i - 1].time, kept[i].time);
    }
}

TEST_F(SlaveModelTest, RefusalsShowTheirTextsAndRestartTheInteractionCountdowns) {
    struct Case {
        int code;
        const char* tip;
        bool resets;
        int recharges;  // calls of the scene's recharge entry
    };
    const Case cases[] = {{-1, "T2355", true, 0},  {1, "T2357", true, 0},   {23, "T2379", true, 0},
                          {24, "T2380", true, 1},  {25, "T2364", false, 0}, {26, "T2428", false, 0},
                          {27, "T2429", false, 0}, {28, "T2430", false, 0}, {29, "T2431", false, 0},
                          {30, "T2464", false, 0}, {31, "T2470", false, 0}, {50, "T2406", true, 0}};
    int recharges = 0;
    // The hook captures a local counter by reference, so it is replaced with empty hooks below,
    // before the counter goes out of scope.
    RechargeUIHooks hooks;
    hooks.recharge = [&recharges] { ++recharges; };
    CRechargeUI::setHooks(hooks);
    // A new interaction row counts down from 100, and a refusal that restarts it sets it to 42.
    // The two differ so that the remaining time tells which happened.
    heroRecord(SlaveSystemHeroStatus_Master, 0, 5, 100, 42);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Sending the list again builds a new row, so a restart in one case does not carry over
        // into the next.
        slaves(SlaveSystemInfo_Interact, {player(9)});
        ASSERT_EQ(kinds(), std::vector<std::string>{"interact"});
        // The cast relies on the kind asserted just above. The row is taken from the back because
        // rows removed by the refresh can stay in the list until the next Update.
        auto* row = static_cast<CInteractUI*>(window->rows().back());
        clearTips();
        recharges = 0;
        pk::GS2U_HeroActiveResult m{};
        m.result = static_cast<int8_t>(c.code);
        pk::OnGS2U_HeroActiveResult(&m);
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        EXPECT_FLOAT_EQ(row->remainTime(), c.resets ? 42.f : 100.f);
        EXPECT_EQ(recharges, c.recharges);
    }
    CRechargeUI::setHooks(RechargeUIHooks{});
    clearTips();
    pk::GS2U_HeroActiveResult ok{};
    pk::OnGS2U_HeroActiveResult(&ok);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2399"});
}

// The hero's word (text 144) replaces the hero's letter, then the stored name the other letter:
// the name is never searched, the hero's word is. A missing letter is skipped.
TEST_F(SlaveModelTest, PleaseAndPacifyTipsPutTheHerosWordInThenTheName) {
    struct Case {
        bool please;
        // The kind picks the text 2314 + kind: a plea of kind 3 reads T2317, a pacifying of kind
        // 11 reads T2325.
        int kind;
        std::string target;
        std::string text;  // the interaction's text, "" for the pool's "T<n> Z serves N"
        std::string hero;  // the hero's word, "" for the pool's "T144"
        const char* tip;
    };
    // In a plea the hero stands for N, in a pacifying for Z, and one occurrence of each letter is
    // replaced. With the word "Nan", kind 15 goes from "T2329 Z serves N" to "T2329 Nan serves N";
    // the first N is now inside "Nan", so "Nora" lands there and gives "T2329 Noraan serves N".
    const Case cases[] = {
        {true, 1, "Ann", "", "", "T2315 Ann serves T144"},
        {false, 11, "Ann", "", "", "T2325 T144 serves Ann"},
        {true, 2, "ZNZ", "", "", "T2316 ZNZ serves T144"},
        {false, 12, "Nora", "", "", "T2326 T144 serves Nora"},
        {true, 3, "<C=255,0,0>Red", "", "", "T2317 ‹C=255,0,0›Red serves T144"},
        {true, 4, "Ann", "Z is pleased", "", "Ann is pleased"},
        {false, 14, "Ann", "Z calms N, N", "", "T144 calms Ann, N"},
        {false, 15, "Nora", "", "Nan", "T2329 Noraan serves N"},
        {true, 5, "Ann", "", "Zed", "T2319 Ann serves Zed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        if (!c.text.empty() || !c.hero.empty())
            useTextPool(3600, [&c](int n) {
                if (n == 144 && !c.hero.empty()) return c.hero;
                if (n == 2314 + c.kind && !c.text.empty()) return c.text;
                return slavetest::poolText(n);
            });
        // The message sets just the interaction's kind, so the name in the tip has to come from
        // this global.
        gSlaveTargetName = c.target;
        clearTips();
        if (c.please) {
            pk::GS2U_PleaseMasterResult m{};
            m.interaction = static_cast<int8_t>(c.kind);
            pk::OnGS2U_PleaseMasterResult(&m);
        } else {
            pk::GS2U_PacifySlaveResult m{};
            m.interaction = static_cast<int8_t>(c.kind);
            pk::OnGS2U_PacifySlaveResult(&m);
        }
        EXPECT_EQ(uncolouredTips(), std::vector<std::string>{c.tip});
        // Put back for each case, because the pool above refers to this case's strings.
        useTextPool(3600, slavetest::poolText);
    }
    EXPECT_EQ(slaveNamesInText("no marks", "a", "b"), "no marks");
    EXPECT_EQ(slaveNamesInText("only Z here", "a", "b"), "only a here");
    // The second argument replaces Z and the third N, wherever they stand in the text.
    EXPECT_EQ(slaveNamesInText("N before Z", "m", "c"), "c before m");
}

TEST_F(SlaveModelTest, MasterListsRedrawOnlyForTheInteractionKind) {
    heroRecord(SlaveSystemHeroStatus_Coolie);
    masters(SlaveSystemInfo_Rescue, {player(77)});
    EXPECT_TRUE(kinds().empty());
    // The list is stored although it drew no row: the kind decides about the redraw, not about
    // keeping the data.
    EXPECT_EQ(CSlaveSystemProtocol::instance()->GetMasterData().players.size(), 1u);
    masters(SlaveSystemInfo_Interact, {player(78)});
    EXPECT_EQ(kinds(), std::vector<std::string>{"interact"});
    EXPECT_EQ(ids(), std::vector<long long>{78});
    // The rows now come from the master list, and the window has to remember that source.
    EXPECT_FALSE(window->listFromSlaveData());
}

TEST_F(SlaveModelTest, ABoughtCatchCountsUpAndShowsItsTip) {
    heroRecord(SlaveSystemHeroStatus_Free);
    pk::GS2U_AddSlaveSystemTimesResult m{};
    pk::OnGS2U_AddSlaveSystemTimesResult(&m);
    // The message is left zeroed, so the 4 must come from adding to the stored record and not from
    // the answer.
    EXPECT_EQ(CSlaveSystemProtocol::instance()->GetHeroData().catchesLeft, 4);
    EXPECT_EQ(textOf(window->mainPanel(), "null6"), "4");
    EXPECT_EQ(tips(), std::vector<std::string>{"T2417"});
}

}  // namespace
