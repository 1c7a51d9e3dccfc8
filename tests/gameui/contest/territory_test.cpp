// The territory war page and the war on its maps: the slots from the tables, the owner list,
// the enter checks in order, the award replies, the flag results with their countdown, the
// flag collection rule and the name colours at the war's start and end.

#include <gtest/gtest.h>

#include "ContestEnv.h"

namespace {

using contesttest::readLE;

// Drives the territory war page by handing server results to their handlers and reading back
// widgets, tips, name styles and sent frames. The message flag() builds carries the war itself:
// state 1 names a holder and starts the countdown, -1 drops the holder while the war goes on, and
// 0 ends the war. Every test takes the page from warPage() first, and those that judge requests
// connect before that. The war state and the selected map stay in force from one step to the next,
// so the order of cases matters.
pk::GS2U_OccupiedFlagResult flag(int state, long long guild, const std::string& name, int minutes) {
    pk::GS2U_OccupiedFlagResult r;
    r.state = state;
    r.guildId = guild;
    r.guildName = name;
    r.minutesLeft = minutes;
    return r;
}

class TerritoryTest : public contesttest::ContestTest {};

TEST_F(TerritoryTest, SlotsSkipMapsWithoutSettingsAndStartWithoutOwners) {
    CChampionSituation* war = warPage();
    UI* page = war->page();
    EXPECT_EQ(war->GetMapID(0), 8001);
    EXPECT_EQ(war->GetMapID(1), 8002);
    // A slot without a usable map answers 0, which is also what getSelectMap() gives when nothing
    // is selected.
    EXPECT_EQ(war->GetMapID(2), 0);
    EXPECT_EQ(war->GetMapID(7), 0);
    EXPECT_EQ(textOf(page, "mapName1"), "North Keep");
    EXPECT_EQ(textOf(page, "level2"), "60");
    EXPECT_EQ(textOf(page, "guildName1"), "T1705");
    EXPECT_EQ(textOf(page, "itemName2"), "<C=189,84,255>Seal</C>");
    war->SetSelectMapInfo(8001);
    // T1705 is the text for a missing owner; the detail part uses it for both names, as the slot
    // does for its guild.
    EXPECT_EQ(textOf(page, "null27"), "T1705");
    EXPECT_EQ(textOf(page, "null29"), "T1705");
    EXPECT_EQ(textOf(page, "null25"), "Lv40");
    EXPECT_EQ(textOf(page, "null32"), "3");
    EXPECT_FALSE(shown(page, "button33"));
    // Selecting again leaves one icon (and its quality ring) in the award cell.
    UI* cell = page->findUI("GridBase6");
    const int once = cell->getChildrenCount();
    EXPECT_GE(once, 1);
    war->SetSelectMapInfo(8001);
    // Switching to another map replaces the icon too, instead of adding a second one.
    war->SetSelectMapInfo(8002);
    EXPECT_EQ(cell->getChildrenCount(), once);
    EXPECT_NE(cell->findUI("awardIcon"), nullptr);
}

TEST_F(TerritoryTest, OwnerListReadsFiveRecordsEscapesNamesAndSelectsTheHerosMapWhileShown) {
    CChampionSituation* war = warPage();
    UI* page = war->page();
    pk::GS2U_MapOwnerInfoList list;
    list.warStartTime = 1798327800;
    // Six records go in and five are read. Maps 1 to 3 fill places three to five, so the sixth,
    // which gives 8002 to guild 70, must be ignored and 8002 stays with guild 90.
    list.owners = {{8001, 70, "Our<C=1,1,1>", "Second"},
                   {8002, 90, "", ""},
                   {1, 0, "", ""},
                   {2, 0, "", ""},
                   {3, 0, "", ""},
                   {8002, 70, "Late", ""}};
    // A list that arrives while the page is hidden is stored and drawn but selects no map. The
    // same list sent again with the page visible selects 8001, held by guild 70.
    page->setVisible(false);
    pk::OnGS2U_MapOwnerInfoList(&list);
    EXPECT_EQ(war->getSelectMap(), 0);
    EXPECT_EQ(textOf(page, "null22"), "12/26 23:30-0:30 T1715");
    // An empty guild name falls back to the text for no owner, although guild 90 is recorded for
    // the map.
    EXPECT_EQ(textOf(page, "guildName2"), "T1705");
    EXPECT_EQ(textOf(page, "guildName1").find("<C=1,1,1>"), std::string::npos);
    EXPECT_EQ(war->owners().count(8002), 1u);
    EXPECT_EQ(war->owners().at(8002).guildId, 90);
    page->setVisible(true);
    pk::OnGS2U_MapOwnerInfoList(&list);
    EXPECT_EQ(war->getSelectMap(), 8001);
    EXPECT_TRUE(shown(page, "button33"));
}

// The owners outlive the world's end: the page built after the next entry names them until the
// server sends a new list.
TEST_F(TerritoryTest, LeavingTheWorldKeepsTheOwners) {
    CChampionSituation* war = warPage();
    pk::GS2U_MapOwnerInfoList list;
    list.owners = {{8001, 70, "Ours", "Second"}};
    pk::OnGS2U_MapOwnerInfoList(&list);
    ASSERT_EQ(war->owners().size(), 1u);
    EXPECT_EQ(testsupport::runWorldStep(WorldPhase::Leave, "CChampionSituation"), 1);
    EXPECT_EQ(war->owners().size(), 1u);
    // The page is fetched again and no new list is sent in between, so the name below can come
    // from the kept owners alone.
    war = warPage();
    war->SetSelectMapInfo(8001);
    EXPECT_EQ(textOf(war->page(), "null27"), "<C=0,201,87>Ours</C>");
}

TEST_F(TerritoryTest, EnterChecksRunInOrderAndOnlyThenAsk) {
    connect();
    CChampionSituation* war = warPage();
    struct Case {
        int select;
        bool open;
        int map;
        int level;
        long long guild;
        const char* tip;
    };
    // Each refused row passes the checks before its own, which fixes their order: a map selected,
    // the war open, not on that map already, level, guild. Row three would also fail on level and
    // guild, and row four on guild, yet one tip appears. Level 50 is too low for 8002 (60) but
    // enough for 8001 (40), and the last row passes with exactly 40.
    const Case cases[] = {{0, true, 60, 80, 70, "T1717"},    {8001, false, 60, 80, 70, "T1716"},
                          {8001, true, 8001, 1, 0, "T1718"}, {8002, true, 60, 50, 0, "T1719"},
                          {8001, true, 60, 50, 0, "T806"},   {8001, true, 60, 40, 70, nullptr}};
    for (const Case& c : cases) {
        clearTips();
        // A 0 leaves the selection alone, so the case without a map has to come first: later cases
        // would still see the map chosen before them.
        if (c.select) war->SetSelectMapInfo(c.select);
        war->setTerriorWarOpen(c.open);
        world->setId(c.map);
        hero->setLevel(c.level);
        hero->setGuildID(c.guild);
        OnEnterSituationMap(nullptr, nullptr);
        if (c.tip)
            EXPECT_EQ(tips(), std::vector<std::string>{c.tip}) << c.select << " " << c.map;
        else
            EXPECT_TRUE(tips().empty());
    }
    const auto asked = sentOf(350, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(readLE<int32_t>(asked[0].body, 0), 8001);
}

TEST_F(TerritoryTest, AwardAsksForTheSelectedMapAndRepliesTip) {
    connect();
    CChampionSituation* war = warPage();
    clearTips();
    // Nothing is selected yet, so the tip is the one the enter check uses and no request goes out.
    OnReceiveAward(nullptr, nullptr);
    EXPECT_EQ(tips(), std::vector<std::string>{"T1717"});
    war->SetSelectMapInfo(8002);
    OnReceiveAward(nullptr, nullptr);
    const auto asked = sentOf(351, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(readLE<int32_t>(asked[0].body, 0), 8002);
    // A code without a text, here 5, is passed over without a tip.
    const std::pair<int, const char*> replies[] = {{1, "T1706"}, {0, "T1708"}, {-1, "T1707"}, {5, nullptr}};
    for (const auto& [code, tip] : replies) {
        clearTips();
        pk::GS2U_TerritoryWarAward r;
        r.result = code;
        pk::OnGS2U_TerritoryWarAward(&r);
        if (tip)
            EXPECT_EQ(tips(), std::vector<std::string>{tip});
        else
            EXPECT_TRUE(tips().empty());
    }
}

TEST_F(TerritoryTest, FlagCountdownShowsMinutesThenHoldsAtOneUntilTheWarEnds) {
    CChampionSituation* war = warPage();
    UI* panel = war->countdownPanel();
    ASSERT_NE(panel, nullptr);
    auto held = flag(1, 90, "Raiders", 3);
    pk::OnGS2U_OccupiedFlagResult(&held);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(CChampionSituation::isInTerriorWarState());
    EXPECT_EQ(textOf(panel, "guild"), "<C=0,201,87>Raiders</C>");
    // 180 s: the first frame leaves 179.5 (3), then 120.5 (3), 119.5 (2), 59.5 (1), run out (1).
    const std::pair<float, const char*> steps[] = {
        {0.5f, "<C=255,0,0>3T116</C>"}, {59.f, "<C=255,0,0>3T116</C>"},  {1.f, "<C=255,0,0>2T116</C>"},
        {60.f, "<C=255,0,0>1T116</C>"}, {100.f, "<C=255,0,0>1T116</C>"}, {5.f, "<C=255,0,0>1T116</C>"}};
    // The steps add up, and the remaining seconds are rounded up to minutes: 120.5 shows 3 and
    // 119.5 shows 2. After the time has run out the text holds at 1, because the war ends by a
    // message and not by the clock.
    for (const auto& [dt, text] : steps) {
        war->update(dt);
        EXPECT_EQ(textOf(panel, "time"), text) << war->countdown();
    }
    auto failed = flag(-1, 0, "", 0);
    clearTips();
    pk::OnGS2U_OccupiedFlagResult(&failed);
    EXPECT_EQ(tips(), std::vector<std::string>{"T1789"});
    EXPECT_EQ(war->holderGuild(), 0);
    EXPECT_TRUE(CChampionSituation::isInTerriorWarState());
    // With no holder the next update leaves the time empty rather than at the one-minute floor.
    war->update(0.1f);
    EXPECT_EQ(textOf(panel, "time"), "");
    auto ended = flag(0, 0, "", 0);
    pk::OnGS2U_OccupiedFlagResult(&ended);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(CChampionSituation::isInTerriorWarState());
}

TEST_F(TerritoryTest, AHolderWithoutANameRunsNoCountdown) {
    CChampionSituation* war = warPage();
    auto held = flag(1, 90, "", 5);
    pk::OnGS2U_OccupiedFlagResult(&held);
    // The 5 minutes are dropped along with the missing name, so the time starts at its floor of 1.
    EXPECT_EQ(war->countdown(), 0.f);
    EXPECT_EQ(textOf(war->countdownPanel(), "guild"), "T1705");
    war->update(0.1f);
    EXPECT_EQ(textOf(war->countdownPanel(), "time"), "<C=255,0,0>1T116</C>");
}

TEST_F(TerritoryTest, FlagCollectionNeedsTheWarAGuildAnOfficerAndAnotherHolder) {
    CChampionSituation* war = warPage();
    struct Case {
        bool inWar;
        long long guild;
        int rank;
        long long holder;
        bool allowed;
        const char* tip;
    };
    // Each refusal has its own tip. Ranks 1 and 5 are both turned away while 4 passes, so the
    // accepted ranks are bounded at both ends. In the fifth row the hero's own guild 70 already
    // holds the flag.
    const Case cases[] = {{false, 70, 2, 90, false, "T2338"}, {true, 0, 2, 90, false, "T2339"},
                          {true, 70, 1, 90, false, "T2337"},  {true, 70, 5, 90, false, "T2337"},
                          {true, 70, 3, 70, false, "T2340"},  {true, 70, 4, 90, true, nullptr}};
    for (const Case& c : cases) {
        // The war state and the holder come in by message, so each case overwrites what the case
        // before it left.
        auto state = flag(c.inWar ? 1 : 0, c.holder, "H", 1);
        pk::OnGS2U_OccupiedFlagResult(&state);
        hero->setGuildID(c.guild);
        hero->setguildRank(static_cast<signed char>(c.rank));
        clearTips();
        EXPECT_EQ(war->canCollectFlag(), c.allowed) << c.rank;
        if (c.tip)
            EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        else
            EXPECT_TRUE(tips().empty());
    }
}

TEST_F(TerritoryTest, WarColoursAlliesAsFriendsAndItsEndRestoresTheOrdinaryColours) {
    warPage();
    hero->setParnterID(80);
    CPlayer* mate = addPlayer(2, 70);
    CPlayer* ally = addPlayer(3, 80, 0x4000);
    CPlayer* foe = addPlayer(4, 90, 0x8000);
    CPlayer* plain = addPlayer(5, 91);
    auto start = flag(1, 90, "Raiders", 2);
    pk::OnGS2U_OccupiedFlagResult(&start);
    // During the war there are two looks: 16 for the hero's guild 70 and its partner 80, and 10
    // for everyone else here, the holder's guild 90 and the uninvolved 91 alike.
    EXPECT_EQ(mate->getNameStyle(), 16);
    EXPECT_EQ(ally->getNameStyle(), 16);
    EXPECT_EQ(foe->getNameStyle(), 10);
    EXPECT_EQ(plain->getNameStyle(), 10);
    // The hero's own name takes neither of the two war styles.
    EXPECT_EQ(hero->getNameStyle() == 16 || hero->getNameStyle() == 10, false);
    auto end = flag(0, 0, "", 0);
    pk::OnGS2U_OccupiedFlagResult(&end);
    // The three players outside the hero's guild get different styles again, so the end of the war
    // has to work them out per player.
    EXPECT_EQ(ally->getNameStyle(), 2);
    EXPECT_EQ(foe->getNameStyle(), 1);
    EXPECT_EQ(plain->getNameStyle(), 3);
}

}  // namespace
