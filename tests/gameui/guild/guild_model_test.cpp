// The guild model and its messages: member order, rank counts, members leaving, the guild
// list and its name queries, alliance proposals, results of founding, and the war flag.

#include <gtest/gtest.h>

#include "GuildEnv.h"
#include "UI/UI/UI.h"
#include "common/MonsterCfg.h"
#include "game/Actor/WorldObject.h"

namespace {

using guildtest::member;

// The fixture adds nothing of its own; it gives these tests their own suite name, while the hero,
// the sent frames, the shown tips and helpers such as fullInfo and memberIds come from GuildTest.
class GuildModelTest : public guildtest::GuildTest {};

TEST_F(GuildModelTest, MembersSortByOnlineThenRankWithTheHeroFirst) {
    struct Case {
        const char* what;
        std::vector<pk::GS2U_GuildMemberData> members;
        std::vector<long long> order;
    };
    // The member arguments are id, name, rank and online state. A higher state sorts first, so 1
    // stands before 0, and 0 before -1 and -3; between equal states the higher rank number wins,
    // which puts rank 4 before rank 3. The hero's own entry is exempt from both keys.
    const std::vector<Case> cases = {
        {"an online YuZuo, an online chairman, an offline vice chairman",
         {member(12, "vice", 2, 0), member(10, "chair", 3, 1), member(11, "yuzuo", 4, 1)},
         {11, 10, 12}},
        {"offline spans fall after offline, shorter first",
         {member(20, "a", 0, -3), member(21, "b", 0, -1), member(22, "c", 0, 0), member(23, "d", 1, 1)},
         {23, 22, 21, 20}},
        {"equal rank and state keep the server's order",
         {member(30, "a", 0, 1), member(31, "b", 0, 1), member(32, "c", 0, 1)},
         {30, 31, 32}},
        {"the offline ordinary hero still stands first",
         {member(40, "chair", 3, 1), member(kHero, "Hero", 0, 0), member(41, "elder", 1, 1)},
         {kHero, 40, 41}},
    };
    for (const Case& c : cases) {
        // The second argument, 99, is the id of none of the listed members, so no entry in these
        // cases can gain its place by matching it.
        fullInfo(c.members, 99);
        EXPECT_EQ(memberIds(), c.order) << c.what;
    }
}

TEST_F(GuildModelTest, ASecondFullInfoCountsTheRanksAfresh) {
    // Seven members are sent but the counts below add up to six: rank 9 belongs to no counter, yet
    // its member still has to appear in the list.
    const std::vector<pk::GS2U_GuildMemberData> members = {
        member(kHero, "Hero", 3, 1), member(2, "v", 2, 1), member(3, "e", 1, 1),  member(4, "e2", 1, 0),
        member(5, "n", 0, 1),        member(6, "y", 4, 1), member(7, "odd", 9, 1)};
    // The same message is handled twice. Counters that were not reset would double in the second
    // round, for example elder would read 4 instead of 2.
    for (int round = 0; round < 2; ++round) {
        fullInfo(members);
        const GuildRankMemberCount& c = Guild::object().getGuildRankMemberCount();
        EXPECT_EQ(c.chairman, 1) << round;
        EXPECT_EQ(c.viceChairman, 1) << round;
        EXPECT_EQ(c.yuZuo, 1) << round;
        EXPECT_EQ(c.elder, 2) << round;
        EXPECT_EQ(c.normal, 1) << round;
    }
    EXPECT_EQ(Guild::object().getMemberList().size(), members.size());
}

TEST_F(GuildModelTest, RankChangesMoveTheCountsAndTheLeader) {
    fullInfo({member(kHero, "Hero", 3, 1), member(2, "Vee", 2, 1), member(3, "Elle", 1, 1)});
    // This is a reference into the model, not a copy, so the later expectations read the counters
    // as each handler leaves them.
    GuildRankMemberCount& c = Guild::object().getGuildRankMemberCount();
    pk::GS2U_GuildMemberRankChanged msg;
    // Vee becomes chairman: the vice count drops, the base info names Vee, no counter rises.
    msg.playerId = 2;
    msg.rank = 3;
    pk::OnGS2U_GuildMemberRankChanged(&msg);
    // The chairman counter was already 1 from the hero's entry with rank 3. The promotion takes
    // Vee out of the vice count, 1 to 0, and leaves the chairman count at 1.
    EXPECT_EQ(c.viceChairman, 0);
    EXPECT_EQ(c.chairman, 1);
    EXPECT_EQ(Guild::object().getGuildBaseInfo().leaderId, 2);
    EXPECT_EQ(Guild::object().getGuildBaseInfo().leaderName, "Vee");
    // The same rank again changes no counter; an unknown player nothing at all.
    msg.playerId = 3;
    msg.rank = 1;
    pk::OnGS2U_GuildMemberRankChanged(&msg);
    EXPECT_EQ(c.elder, 1);
    // Rank 0 is chosen for the unknown player because the normal counter is still 0 here, so a
    // change counted without finding the member would show as 1.
    msg.playerId = 999;
    msg.rank = 0;
    pk::OnGS2U_GuildMemberRankChanged(&msg);
    EXPECT_EQ(c.normal, 0);
    // Elle to elder-to-vice: counts follow, the order follows the rank.
    msg.playerId = 3;
    msg.rank = 2;
    pk::OnGS2U_GuildMemberRankChanged(&msg);
    EXPECT_EQ(c.elder, 0);
    EXPECT_EQ(c.viceChairman, 1);
    // All three are online, so rank decides after the hero: Vee with 3 stands before Elle with 2.
    EXPECT_EQ(memberIds(), (std::vector<long long>{kHero, 2, 3}));
    EXPECT_TRUE(Guild::object().isFuBangZhu(3));
    // An id that is not in the member list simply answers false, so callers need no lookup
    // beforehand.
    EXPECT_FALSE(Guild::object().isFuBangZhu(12345));
    EXPECT_FALSE(Guild::object().isYuZuo(3));
}

TEST_F(GuildModelTest, AnotherMemberLeavingIsRemovedWhicheverPageIsShown) {
    hero->setGuildID(kGuild);
    for (int kind : {0, 1}) {
        // Each round sends the full list again, because the round before has removed member 2.
        fullInfo({member(kHero, "Hero", 3, 1), member(2, "a", 0, 1), member(3, "b", 0, 1)});
        pk::GS2U_GuildMemberQuit msg;
        msg.playerId = 2;
        msg.quitType = static_cast<int8_t>(kind);
        pk::OnGS2U_GuildMemberQuit(&msg);  // the window is not shown
        EXPECT_EQ(memberIds(), (std::vector<long long>{kHero, 3})) << "kind " << kind;
        // The hero's guild id is cleared only when the leaving player is the hero; here it must
        // survive both kinds.
        EXPECT_EQ(hero->getGuildID(), kGuild);
    }
}

TEST_F(GuildModelTest, TheHeroLeavingClearsItsGuildAndKindZeroKeepsTheList) {
    hero->setGuildID(kGuild);
    fullInfo({member(kHero, "Hero", 0, 1), member(2, "a", 3, 1)}, 2);
    pk::GS2U_GuildMemberQuit msg;
    msg.playerId = kHero;
    msg.quitType = 0;
    pk::OnGS2U_GuildMemberQuit(&msg);
    EXPECT_EQ(hero->getGuildID(), 0);
    // With kind 0 the hero's guild id goes to 0 but both entries stay, the hero's own included.
    EXPECT_EQ(memberIds().size(), 2u);
    // The first message has already cleared the id, so it is set again; otherwise the second check
    // for 0 would pass without the handler doing anything.
    hero->setGuildID(kGuild);
    msg.quitType = 1;
    pk::OnGS2U_GuildMemberQuit(&msg);
    EXPECT_EQ(hero->getGuildID(), 0);
    // Kind 1 also removes the hero's entry, which leaves member 2 alone in the list.
    EXPECT_EQ(memberIds(), (std::vector<long long>{2}));
}

TEST_F(GuildModelTest, IdsAreComparedOnAllSixtyFourBits) {
    const long long low = 5;
    // The value is 4294967301. Cut to 32 bits it becomes 5, the id of the other member, so a
    // narrowed comparison would mix the two up in the lookup or in the removal.
    const long long high = (1LL << 32) + 5;  // the same low 32 bits
    fullInfo({member(kHero, "Hero", 3, 1), member(low, "low", 0, 1), member(high, "high", 1, 1)});
    // The assertion ends the test on a null result, so the next line can follow the pointer.
    ASSERT_NE(Guild::object().isHaveMemberByPlayerID(high), nullptr);
    EXPECT_EQ(Guild::object().isHaveMemberByPlayerID(high)->name, "high");
    pk::GS2U_GuildMemberQuit msg;
    msg.playerId = high;
    msg.quitType = 1;
    pk::OnGS2U_GuildMemberQuit(&msg);
    EXPECT_EQ(memberIds(), (std::vector<long long>{kHero, low}));
}

TEST_F(GuildModelTest, ContributionGainsOfTheHeroAreStoredEvenWithoutAGain) {
    fullInfo({member(kHero, "Hero", 3, 1)});
    pk::GS2U_GuildMemberContributeChanged msg;
    msg.playerId = kHero;
    msg.contribution = 450;
    // The message carries the new total beside the gain. A gain of 0 must not make the handler
    // skip the total, so 450 has to reach the hero's entry.
    msg.gained = 0;
    pk::OnGS2U_GuildMemberContributeChanged(&msg);
    EXPECT_EQ(Guild::object().getMenberInfo(kHero)->contribution, 450);
}

TEST_F(GuildModelTest, UninitializeEmptiesTheGuildButKeepsProposalsAndTheShout) {
    fullInfo({member(kHero, "Hero", 3, 1), member(2, "a", 2, 1)});
    Guild::object().SetWorldHH("join us");
    pk::GS2U_sendCoalitionsApp app;
    // The proposal holds the asking guild's id, the id of the guild asked and the asking guild's
    // name. It sits in a queue apart from the guild's own data, which is why it outlives
    // Uninitialize.
    app.requests.push_back({9, kGuild, "Nine"});
    pk::OnGS2U_sendCoalitionsApp(&app);
    Guild::object().Uninitialize();
    EXPECT_EQ(Guild::object().getGuildID(), 0);
    EXPECT_TRUE(Guild::object().getMemberList().empty());
    EXPECT_TRUE(Guild::object().getApllicatList().empty());
    EXPECT_TRUE(Guild::object().getGuildShortInfo().empty());
    EXPECT_EQ(Guild::object().getGuildRankMemberCount().viceChairman, 0);
    EXPECT_FALSE(Guild::object().isRequestEmpty());
    // The shout text lives in the base info, whose guild id is reset, so clearing that record as a
    // whole would lose the text.
    EXPECT_EQ(Guild::object().getGuildBaseInfo().worldShout, "join us");
}

TEST_F(GuildModelTest, ProposalsQueueOnePerGuildAndPopInGuildOrder) {
    UI* hint = UIManager::Instance()->loadUI("jiemengTishi.ui", false, -1);
    ASSERT_NE(hint, nullptr);
    // The hint is loaded and hidden first, so that its visibility afterwards can only come from
    // the handler.
    hint->setVisible(false);
    pk::GS2U_sendCoalitionsApp app;
    // Guild 9 asks twice. The later request replaces the earlier one, so two entries remain, and
    // they come out by guild id: 4 first, then 9 with other guild 3 and the name \"Nine again\".
    app.requests.push_back({9, 1, "Nine"});
    app.requests.push_back({4, 2, "Four"});
    app.requests.push_back({9, 3, "Nine again"});
    pk::OnGS2U_sendCoalitionsApp(&app);
    EXPECT_TRUE(hint->isVisible());
    parterRequestNode n;
    // getRequestNode only looks at the front entry; the pop that follows must still return the
    // same guild 4.
    ASSERT_TRUE(Guild::object().getRequestNode(n));
    EXPECT_EQ(n.guildId, 4);
    ASSERT_TRUE(Guild::object().popRequestNode(n));
    EXPECT_EQ(n.guildId, 4);
    EXPECT_EQ(n.otherGuildId, 2);
    ASSERT_TRUE(Guild::object().popRequestNode(n));
    EXPECT_EQ(n.guildId, 9);
    EXPECT_EQ(n.otherGuildId, 3);
    EXPECT_EQ(n.guildName, "Nine again");
    EXPECT_TRUE(hint->isVisible());  // popping leaves the hint as it is
    // The node is reset so that a failed pop can be seen to leave it alone. It is this pop on the
    // empty queue, not the one that took the last entry, that hides the hint.
    n = parterRequestNode{};
    EXPECT_FALSE(Guild::object().popRequestNode(n));
    EXPECT_EQ(n.guildId, 0);
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(GuildModelTest, AnEmptyGuildListChangesNothing) {
    pk::GS2U_GuildInfoList page;
    page.page = 3;
    page.guilds = {guildtest::guildEntry(5, "Five"), guildtest::guildEntry(6, "Six")};
    pk::OnGS2U_GuildInfoList(&page);
    EXPECT_EQ(Guild::object().getCurGuildListPage(), 3);
    pk::GS2U_GuildInfoList empty;
    // The empty message names page 4. Both the page number and the two stored guilds must stay, so
    // an answer past the end does not wipe the list on view.
    empty.page = 4;
    pk::OnGS2U_GuildInfoList(&empty);
    EXPECT_EQ(Guild::object().getCurGuildListPage(), 3);
    EXPECT_EQ(Guild::object().getGuildShortInfo().size(), 2u);
    ASSERT_NE(Guild::object().isHaveGuildByID(6), nullptr);
    EXPECT_EQ(Guild::object().isHaveGuildByID(6)->guildName, "Six");
}

TEST_F(GuildModelTest, AnUnknownGuildInTheSmallListIsQueriedAndNamedLater) {
    connect();
    pk::GS2U_GuildInfoList page;
    page.guilds = {guildtest::guildEntry(5, "Five")};
    pk::OnGS2U_GuildInfoList(&page);
    pk::GS2U_GuildInfoSmallList small;
    // Guild 5 is already known, so its entry is updated in place: the last value, 9, becomes its
    // member count.
    small.guilds.push_back({5, 50, 2, 9});
    pk::OnGS2U_GuildInfoSmallList(&small);  // all known: no query
    EXPECT_EQ(Guild::object().isHaveGuildByID(5)->memberCount, 9);
    // The id needs more than 32 bits, so the check of the request body also proves that it is sent
    // in full width.
    const long long big = (1LL << 40) + 7;
    small.guilds.push_back({big, 70, 1, 3});
    // The message now holds guilds 5 and big, but the query may name only the one whose name is
    // unknown.
    pk::OnGS2U_GuildInfoSmallList(&small);
    const auto queries = sent(pk::msgid::U2GS_QueryGuildShortInfoEx, 1);
    ASSERT_EQ(queries.size(), 1u);
    // The body starts with a two-byte count, so the first id begins at offset 2.
    EXPECT_EQ(guildtest::readLE<int16_t>(queries[0].body, 0), 1);  // one id
    EXPECT_EQ(guildtest::readLE<int64_t>(queries[0].body, 2), big);
    ASSERT_NE(Guild::object().isHaveGuildByID(big), nullptr);
    // The entry exists before its name does. Until the answer arrives the name is empty, and code
    // that reads the list has to cope with that.
    EXPECT_TRUE(Guild::object().isHaveGuildByID(big)->guildName.empty());
    pk::GS2U_GuildShortInfoExList names;
    names.guilds.push_back({big, 2, "Far", "Farleader"});
    pk::OnGS2U_GuildShortInfoExList(&names);
    EXPECT_EQ(Guild::object().isHaveGuildByID(big)->guildName, "Far");
    EXPECT_EQ(Guild::object().isHaveGuildByID(big)->leaderName, "Farleader");
    EXPECT_EQ(Guild::object().isHaveGuildByID(big)->camp, 2);
}

TEST_F(GuildModelTest, FoundingResultsShowTheirTextAndOnlySuccessAsksForTheGuild) {
    connect();
    pk::GS2U_CreateGuildResult msg;
    msg.result = -3;
    msg.guildId = 0;
    pk::OnGS2U_CreateGuildResult(&msg);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T261"}));
    // A refused founding shows its text and sends no request at all.
    EXPECT_TRUE(frames(0).empty());
    clearTips();
    msg.result = 0;
    msg.guildId = kGuild;
    pk::OnGS2U_CreateGuildResult(&msg);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T258"}));
    EXPECT_EQ(hero->getGuildID(), kGuild);
    // The window opens on the guild (one request) and the handler asks once more.
    EXPECT_EQ(sent(pk::msgid::U2GS_GetMyGuildInfo, 2).size(), 2u);
}

TEST_F(GuildModelTest, JoiningNamesTheGuildAsPlainTextAndAsksForItsDetails) {
    connect();
    pk::GS2U_JoinGuildSuccess msg;
    msg.guildId = kGuild;
    msg.guildName = "<C=255,0,0>Reds";
    pk::OnGS2U_JoinGuildSuccess(&msg);
    EXPECT_EQ(hero->getGuildID(), kGuild);
    ASSERT_EQ(tips().size(), 1u);
    // rfind with position 0 tries only the start of the string, so a result of 0 means that the
    // text begins with this prefix.
    EXPECT_EQ(tips()[0].rfind("T268 ", 0), 0u) << tips()[0];
    EXPECT_EQ(tips()[0].find("<C=255,0,0>"), std::string::npos) << tips()[0];
    EXPECT_EQ(sentOf(pk::msgid::U2GS_GetMyGuildInfo, 1).size(), 1u);
}

TEST_F(GuildModelTest, ResultCodesPickTheirTexts) {
    struct Case {
        // The lambdas below capture nothing, so they convert to plain function pointers and share
        // one table although their message types differ.
        void (*handle)(int);
        int result;
        std::vector<std::string> shown;
    };
    auto rename = [](int r) {
        pk::GS2U_ChangeGuildNameResult m;
        m.result = r;
        pk::OnGS2U_ChangeGuildNameResult(&m);
    };
    auto ally = [](int r) {
        pk::GS2U_replayBuildCoalitions m;
        m.result = r;
        pk::OnGS2U_replayBuildCoalitions(&m);
    };
    auto train = [](int r) {
        pk::GS2U_TrainResult m;
        m.result = static_cast<int8_t>(r);
        pk::OnGS2U_TrainResult(&m);
    };
    auto approve = [](int r) {
        pk::GS2U_ResponseChangeGuildApproveInfo m;
        m.result = r;
        pk::OnGS2U_ResponseChangeGuildApproveInfo(&m);
    };
    // An empty list means that the code shows no text, as with 9 for ally and 1 for train. Code 55
    // for rename gives T1043, and 4 for approve still shows one text, T0.
    const std::vector<Case> cases = {
        {rename, 0, {"T1038"}}, {rename, -7, {"T3402"}}, {rename, 55, {"T1043"}}, {ally, 22, {"T1699"}},
        {ally, 9, {}},          {train, -2, {"T3534"}},  {train, 1, {}},          {approve, -3, {"T2299"}},
        {approve, 4, {"T0"}},
    };
    for (const Case& c : cases) {
        // The tips are cleared before each case, since the comparison takes the whole list and
        // would otherwise include texts from the cases before.
        clearTips();
        c.handle(c.result);
        EXPECT_EQ(tips(), c.shown) << c.result;
    }
}

TEST_F(GuildModelTest, AWarFlagShowsItsOwnerEscaped) {
    // The object table gets a single row, id 200, so 201 further down is sure to be missing.
    writeGroup(R"({"group": "object", "tables": [{"name": "object",
        "columns": ["id", "name", "type", "animation", "icon", "param1", "param2", "param3", "param4", "minimapshow"],
        "rows": [[200, "Flag", 17, 1, 0, 0, 0, 0, 0, 0]]}]})");
    ASSERT_TRUE(ObjectCfg::instance()->init("object"));
    CObject* flag = CObject::node();
    flag->setActorID(500);
    flag->setActorType(ACTORTYPE_WAR_FLAG);
    registry.AddActor(flag);
    CObject* other = CObject::node();
    other->setActorID(501);
    registry.AddActor(other);
    // One message is sent three times with one obstacle at a time: first an actor of another type,
    // then an id the table lacks, then a valid pair. In the first two the owner 9 must not reach
    // the actor, so its parameter stays 0.
    pk::GS2U_LookInfoWarFlag msg;
    msg.objectId = 501;  // not a war flag
    msg.objectDataId = 200;
    msg.ownerGuildId = 9;
    msg.ownerGuildName = "x";
    pk::OnGS2U_LookInfoWarFlag(&msg);
    EXPECT_EQ(other->getActorParam(), 0);
    msg.objectId = 500;
    msg.objectDataId = 201;  // not in the table
    pk::OnGS2U_LookInfoWarFlag(&msg);
    EXPECT_EQ(flag->getActorParam(), 0);
    msg.objectDataId = 200;
    msg.ownerGuildId = -1;
    msg.ownerGuildName = "<C=1,2,3>Evil";
    pk::OnGS2U_LookInfoWarFlag(&msg);
    // The owner id is stored as it came, even when it is negative.
    EXPECT_EQ(flag->getActorParam(), -1);
    // The flag keeps the raw owner name. Only the shown name is escaped, and it opens with its own
    // colour tag, so the owner's tag cannot take effect.
    EXPECT_EQ(flag->getBelongName(), "<C=1,2,3>Evil");
    EXPECT_EQ(flag->GetShowName().find("<C=1,2,3>"), std::string::npos);
    EXPECT_EQ(flag->GetShowName().rfind("<C=255,255,0>", 0), 0u);
}

}  // namespace
