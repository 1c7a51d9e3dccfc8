// The game server's guilds over real connections: founding with the founder as chairman and
// its refusals, the list pages, an application the chairman approves, ranks, the notice, a
// contribution of stones, leaving, the recruiting shout posted once to world chat, guild lines,
// and the guild kept over a restart with its ids beyond 32 bits.

#include "SocialFixture.h"

namespace devtest {
namespace {

// Adds no state of its own to the social fixture: each helper works on the players handed to it
// and reads the replies it causes. Ranks run through the tests as numbers: 0 is an ordinary
// member, 2 the vice chairman, 3 the chairman.
class Guilds : public SocialTest {
protected:
    // Returns the id from the server's reply, which later requests need. The checks are EXPECT
    // because ASSERT can only leave a function that returns void, so a refused founding is
    // reported here but the caller still goes on with whatever id came back. Payment 0 is paid in
    // money; 1 asks for a token item.
    int64_t found(Player& p, const std::string& name, int payment = 0) {
        pk::U2GS_RequestCreateGuild m;
        m.createType = static_cast<int8_t>(payment);
        m.guildName = name;
        p->send(m);
        pk::GS2U_CreateGuildResult r;
        EXPECT_TRUE(p->receive(r));
        EXPECT_EQ(r.result, 0);
        return r.guildId;
    }
    // Asks as the given player, so the answer shows the guild from that member's side. The same
    // message type also arrives unasked after an application or a change of members, as admit
    // shows, so its type alone does not tell a reply from a push.
    static pk::GS2U_GuildFullInfo info(Player& p) {
        p->send(pk::U2GS_GetMyGuildInfo{0});
        pk::GS2U_GuildFullInfo i;
        EXPECT_TRUE(p->receive(i));
        return i;
    }
    // Bert applies and Anna, the chairman, approves; Anna's page then hears the new count.
    void admit(Player& a, Player& b, int64_t guild, pk::GS2U_GuildFullInfo* after = nullptr) {
        // The application alone makes the server send the chairman a page. Exactly one applicant
        // is expected on it, so an earlier application must be approved or refused before this
        // helper is called again for the same guild.
        b->send(pk::U2GS_RequestJoinGuld{guild});
        pk::GS2U_GuildFullInfo seen;
        ASSERT_TRUE(a->receive(seen));
        ASSERT_EQ(seen.applicants.size(), 1u);
        EXPECT_EQ(seen.applicants[0].playerId, b.id);
        // The approval is followed through on both sides: the chairman gets the new member and the
        // completion, the applicant gets the success message. The ASSERTs leave only this helper,
        // which is why callers that go on to rely on the membership wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        a->send(pk::U2GS_RequestGuildApplicantAllow{b.id});
        pk::GS2U_GuildMemberAdd added;
        ASSERT_TRUE(a->receive(added));
        EXPECT_EQ(added.member.playerId, b.id);
        EXPECT_EQ(added.member.rank, 0);
        pk::GS2U_AllowOpComplete done;
        ASSERT_TRUE(a->receive(done));
        EXPECT_EQ(done.playerId, b.id);
        pk::GS2U_JoinGuildSuccess joined;
        ASSERT_TRUE(b->receive(joined));
        EXPECT_EQ(joined.guildId, guild);
        // Reading this second page matters even when the caller does not want it. Left unread, it
        // could be taken by the next admit as its applicant page, although its applicant has
        // already been approved. The count is compared with the list instead of a fixed number, so
        // the helper fits a second member as well as a third.
        pk::GS2U_GuildFullInfo told;
        ASSERT_TRUE(a->receive(told));
        EXPECT_EQ(told.baseData.memberCount, static_cast<int>(told.members.size()));
        if (after) *after = told;
    }
};

}  // namespace

TEST_F(Guilds, AnInspectedMemberShowsItsGuildAndLevel) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    // The founding runs as an argument, so the guild exists before admit sends Bert's application
    // to it.
    admit(a, b, found(a, "Wolves"));
    a->send(pk::RequestLookPlayer{b.id, 0});
    pk::RequestLookPlayer_Result r;
    ASSERT_TRUE(a->receive(r));
    EXPECT_EQ(r.baseInfo.guildName, "Wolves");
    // For this inspection panelValue carries the level. The check for more than 0 keeps two unset
    // zeros from passing as equal.
    EXPECT_EQ(r.baseInfo.panelValue, b.base.level);
    EXPECT_GT(r.baseInfo.panelValue, 0);
}

TEST_F(Guilds, MembersAndApplicantsCarryTheFightPointsInspectionShowsAndTheCountFollows) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    const int64_t id = found(a, "Wolves");
    // The chairman's page hears the new count without asking.
    pk::GS2U_GuildFullInfo told;
    ASSERT_NO_FATAL_FAILURE(admit(a, b, id, &told));
    EXPECT_EQ(told.baseData.memberCount, 2);
    ASSERT_EQ(told.members.size(), 2u);

    a->send(pk::RequestLookPlayer{b.id, 0});
    pk::RequestLookPlayer_Result look;
    ASSERT_TRUE(a->receive(look));
    ASSERT_GT(look.baseInfo.battlePoint, 0);
    // Members are listed in the order they joined: index 0 is the founder and index 1 is Bert.
    EXPECT_EQ(told.members[1].fightPower, look.baseInfo.battlePoint);
    // ... and the figure Bert's own player head sums from the fight points he was sent.
    const pk::GS2U_PlayerDetailedPonit& own = b.points;
    EXPECT_EQ(look.baseInfo.battlePoint, own.points0 + own.points1 + own.points2 + own.points12);
    EXPECT_GT(own.points0, 0);

    c->send(pk::U2GS_RequestJoinGuld{id});
    pk::GS2U_GuildFullInfo seen;
    ASSERT_TRUE(a->receive(seen));
    // One applicant, not two: Bert's application left the list when he was approved, so index 0 is
    // Cleo.
    ASSERT_EQ(seen.applicants.size(), 1u);
    a->send(pk::RequestLookPlayer{c.id, 0});
    ASSERT_TRUE(a->receive(look));
    EXPECT_EQ(seen.applicants[0].fightPower, look.baseInfo.battlePoint);

    // One leaves: the others' count goes down with it.
    b->send(pk::U2GS_RequestGuildQuit{0});
    ASSERT_TRUE(a->receive(told));
    EXPECT_EQ(told.baseData.memberCount, 1);
}

TEST_F(Guilds, TheFounderChairsAGuildWhoseIdGoesBeyond32Bits) {
    Player a = join("anna", "Anna");
    const int64_t id = found(a, "Wolves");
    // The bound is 4294967296. The shift is done on a 64-bit one because shifting a 32-bit int by
    // 32 is undefined. An id above the bound cannot survive being cut to 32 bits, so the later
    // equality checks would notice a narrow field in a message or in the stored record.
    EXPECT_GT(id, int64_t{1} << 32);
    const pk::GS2U_GuildFullInfo i = info(a);
    EXPECT_EQ(i.baseData.guildId, id);
    EXPECT_EQ(i.baseData.guildName, "Wolves");
    EXPECT_EQ(i.baseData.leaderId, a.id);
    EXPECT_EQ(i.baseData.leaderName, "Anna");
    ASSERT_EQ(i.members.size(), 1u);
    EXPECT_EQ(i.members[0].rank, 3);
    EXPECT_EQ(i.members[0].online, 1);

    // The list and its pages; the second page is empty.
    a->send(pk::U2GS_RequestGuildList{0});
    pk::GS2U_GuildInfoList page;
    ASSERT_TRUE(a->receive(page));
    ASSERT_EQ(page.guilds.size(), 1u);
    EXPECT_EQ(page.guilds[0].guildId, id);
    EXPECT_EQ(page.guilds[0].leaderName, "Anna");
    EXPECT_EQ(page.guilds[0].memberCount, 1);
    a->send(pk::U2GS_RequestGuildList{1});
    // The variable still holds the one guild of the first page, so the empty check also relies on
    // receive replacing the old list.
    ASSERT_TRUE(a->receive(page));
    EXPECT_TRUE(page.guilds.empty());

    // After a restart the hero's record names the guild and its rank.
    a.gs.reset();
    ASSERT_TRUE(restart());
    // Bert enters first so that he is already in the world when Anna arrives; the guild name he is
    // shown then comes from what was kept over the restart. Anna needs a new Player because the
    // connection of the old one was dropped before the restart.
    Player b = join("bert", "Bert");
    Player a2 = join("anna", "Anna");
    // Bert sees Anna arrive with her guild's name.
    pk::LookInfoPlayerList seen;
    ASSERT_TRUE(b->receive(seen));
    ASSERT_EQ(seen.players.size(), 1u);
    EXPECT_EQ(seen.players[0].guildId, id);
    EXPECT_EQ(seen.players[0].guildName, "Wolves");
    EXPECT_EQ(seen.players[0].guildRank, 3);
    EXPECT_EQ(a2.base.guildId, id);
    EXPECT_EQ(a2.base.guildName, "Wolves");
    EXPECT_EQ(a2.base.guildRank, 3);
    EXPECT_EQ(a2.base.money, 30000 - 20000);  // the founding price
    EXPECT_EQ(info(a2).baseData.guildId, id);
}

TEST_F(Guilds, FoundingIsRefusedWithItsCode) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    found(a, "Wolves");
    // The order of set-up carries these cases. Anna already has Wolves, which gives both the
    // "already in a guild" case and the taken name. Bert has no guild, so his requests get as far
    // as the name and payment checks; were one of them granted, his later cases would meet the
    // guild check instead.
    struct Case {
        const char* what;
        Player* who;
        std::string name;
        int payment;
        int result;
    } cases[] = {
        {"already in a guild", &a, "Bears", 0, -1},
        {"an empty name", &b, "", 0, -2},
        {"an over-long name", &b, std::string(19, 'n'), 0, -2},
        {"a name of another guild", &b, "Wolves", 0, -3},
        {"markup in the name", &b, "<C=1>x", 0, -6},
        {"no token item", &b, "Bears", 1, -7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        pk::U2GS_RequestCreateGuild m;
        m.createType = static_cast<int8_t>(k.payment);
        m.guildName = k.name;
        (*k.who)->send(m);
        pk::GS2U_CreateGuildResult r;
        ASSERT_TRUE((*k.who)->receive(r));
        EXPECT_EQ(r.result, k.result);
        // A refusal carries guild id 0, so 0 can stand for "no guild".
        EXPECT_EQ(r.guildId, 0);
    }
}

TEST_F(Guilds, ACharacterBelowTheLevelOrWithoutTheMoneyFoundsNoGuild) {
    stopServer();
    // Each half misses one condition by one and meets the other. Level 19 with 30000 money can pay
    // the price of 20000 but is refused with -4 for the level; level 20 with 19999 money is high
    // enough but one short, and is refused with -5.
    ASSERT_TRUE(writeConfig(19, 30000));
    ASSERT_TRUE(start());
    Player low = join("lowe", "Lowe");
    pk::U2GS_RequestCreateGuild m;
    m.guildName = "Lows";
    low->send(m);
    pk::GS2U_CreateGuildResult r;
    ASSERT_TRUE(low->receive(r));
    EXPECT_EQ(r.result, -4);
    stopServer();
    ASSERT_TRUE(writeConfig(20, 19999));
    ASSERT_TRUE(start());
    Player poor = join("pore", "Pore");
    m.guildName = "Poors";
    poor->send(m);
    ASSERT_TRUE(poor->receive(r));
    EXPECT_EQ(r.result, -5);
}

TEST_F(Guilds, AnApprovedApplicantBecomesAMemberEveryoneSees) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    const int64_t id = found(a, "Wolves");
    ASSERT_NO_FATAL_FAILURE(admit(a, b, id));
    pk::GS2U_GuildFullInfo i = info(b);
    ASSERT_EQ(i.members.size(), 2u);
    EXPECT_EQ(i.members[1].playerId, b.id);
    EXPECT_TRUE(i.applicants.empty());

    // An ordinary member cannot approve; a refused applicant is gone from the list.
    c->send(pk::U2GS_RequestJoinGuld{id});
    // Waiting for the page proves that Cleo's application has arrived before Bert tries to approve
    // it. His attempt then fails because of his rank and not because there was nothing to approve.
    ASSERT_TRUE(a->receive(i));
    b->send(pk::U2GS_RequestGuildApplicantAllow{c.id});
    EXPECT_TRUE(nothing<pk::GS2U_AllowOpComplete>(*b));
    a->send(pk::U2GS_RequestGuildApplicantRefuse{c.id});
    pk::GS2U_AllowOpComplete done;
    // The same completion message answers a refusal and an approval. What tells them apart is that
    // Cleo gets no success message and is not listed afterwards.
    ASSERT_TRUE(a->receive(done));
    EXPECT_EQ(done.playerId, c.id);
    EXPECT_TRUE(info(a).applicants.empty());
    EXPECT_TRUE(nothing<pk::GS2U_JoinGuildSuccess>(*c));

    // Bert goes off line: Anna sees it.
    b.gs.reset();
    pk::GS2U_GuildMemberOnlineChanged off;
    ASSERT_TRUE(a->receive(off));
    EXPECT_EQ(off.playerId, b.id);
    EXPECT_EQ(off.online, 0);
}

TEST_F(Guilds, OfficersAppointChangeTheNoticeAndRemove) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    const int64_t id = found(a, "Wolves");
    ASSERT_NO_FATAL_FAILURE(admit(a, b, id));
    ASSERT_NO_FATAL_FAILURE(admit(a, c, id));

    // An ordinary member's notice is refused and shows the kept one again.
    b->send(pk::U2GS_RequestChangeGuildAffiche{"Bert rules"});
    pk::GS2U_GuildAfficheChanged notice;
    ASSERT_TRUE(b->receive(notice));
    // No notice has been set yet, so the kept one is empty.
    EXPECT_EQ(notice.notice, "");

    a->send(pk::U2GS_RequestGuildMemberRankChange{b.id, 2});
    // The change goes to the one who made it, the one it concerns and a bystander. Reading it from
    // all three also clears it away, so the next rank message Bert receives is the answer to his
    // own refused request.
    for (Player* p : {&a, &b, &c}) {
        pk::GS2U_GuildMemberRankChanged rank;
        ASSERT_TRUE((*p)->receive(rank));
        EXPECT_EQ(rank.playerId, b.id);
        EXPECT_EQ(rank.rank, 2);
    }
    // The vice chairman may change the notice, but not make himself chairman.
    b->send(pk::U2GS_RequestChangeGuildAffiche{"Hunt at dusk"});
    for (Player* p : {&a, &b, &c}) {
        ASSERT_TRUE((*p)->receive(notice));
        EXPECT_EQ(notice.notice, "Hunt at dusk");
    }
    // The request tries to put the chairman down to rank 0. It is refused by sending back the rank
    // she still holds, 3, so the asking client can correct what it shows.
    b->send(pk::U2GS_RequestGuildMemberRankChange{a.id, 0});
    pk::GS2U_GuildMemberRankChanged kept;
    ASSERT_TRUE(b->receive(kept));
    EXPECT_EQ(kept.playerId, a.id);
    EXPECT_EQ(kept.rank, 3);

    // The vice chairman removes Cleo; Cleo cannot come back by a removal of her own.
    b->send(pk::U2GS_RequestGuildKickOutMember{c.id});
    for (Player* p : {&a, &b, &c}) {
        // The removed player is told as well as those who stay. Type 1 marks a member put out by
        // someone else; type 0, further down, marks one who left by choice.
        pk::GS2U_GuildMemberQuit quit;
        ASSERT_TRUE((*p)->receive(quit));
        EXPECT_EQ(quit.playerId, c.id);
        EXPECT_EQ(quit.quitType, 1);
    }
    // Those who stay hear the count again.
    for (Player* p : {&a, &b}) {
        pk::GS2U_GuildFullInfo left;
        ASSERT_TRUE((*p)->receive(left));
        EXPECT_EQ(left.members.size(), 2u);
        EXPECT_EQ(left.baseData.memberCount, 2);
    }
    // Handing over the chair: Bert chairs, Anna is an ordinary member and may then quit.
    a->send(pk::U2GS_RequestGuildQuit{0});
    EXPECT_TRUE(nothing<pk::GS2U_GuildMemberQuit>(*a));
    // Giving rank 3 to another member makes two changes, told in a fixed order: first Bert rises
    // to 3, then Anna falls to 0. Her earlier request to quit went unanswered while she held the
    // chair; the same request succeeds once she is an ordinary member.
    a->send(pk::U2GS_RequestGuildMemberRankChange{b.id, 3});
    pk::GS2U_GuildMemberRankChanged r1, r2;
    ASSERT_TRUE(a->receive(r1));
    ASSERT_TRUE(a->receive(r2));
    EXPECT_EQ(r1.playerId, b.id);
    EXPECT_EQ(r1.rank, 3);
    EXPECT_EQ(r2.playerId, a.id);
    EXPECT_EQ(r2.rank, 0);
    EXPECT_EQ(info(b).baseData.leaderId, b.id);
    a->send(pk::U2GS_RequestGuildQuit{0});
    pk::GS2U_GuildMemberQuit quit;
    ASSERT_TRUE(b->receive(quit));
    EXPECT_EQ(quit.playerId, a.id);
    EXPECT_EQ(quit.quitType, 0);
}

TEST_F(Guilds, StonesGivenRaiseTheContributionAndLeaveTheBag) {
    Player a = join("anna", "Anna");
    found(a, "Wolves");
    a->send(pk::U2GS_RequestGuildContribute{0, 0, 2});
    pk::PlayerItemAmountChanged stones;
    ASSERT_TRUE(a->receive(stones));
    EXPECT_EQ(stones.id, a.stackOf(kStone));
    // Two stones are given and one is left, so the bag began with three. The gain of 20 makes each
    // stone worth 10, and the guild's experience rises by the same 20. The second gift asks for
    // two again with only one left.
    EXPECT_EQ(stones.amount, 1);
    pk::GS2U_GuildMemberContributeChanged c;
    ASSERT_TRUE(a->receive(c));
    EXPECT_EQ(c.playerId, a.id);
    EXPECT_EQ(c.contribution, 20);
    EXPECT_EQ(c.gained, 20);
    pk::GS2U_GuildLevelEXPChanged exp;
    ASSERT_TRUE(a->receive(exp));
    EXPECT_EQ(exp.exp, 20);
    // More stones than the bag holds: nothing changes.
    a->send(pk::U2GS_RequestGuildContribute{0, 0, 2});
    EXPECT_TRUE(nothing<pk::GS2U_GuildMemberContributeChanged>(*a));
}

TEST_F(Guilds, TheShoutGoesToWorldChatOnceAndGuildLinesToMembersAlone) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    const int64_t id = found(a, "Wolves");
    ASSERT_NO_FATAL_FAILURE(admit(a, b, id));
    // The client sends each switch twice.
    for (int i = 0; i < 2; ++i) a->send(pk::U2GS_WorldChatInfo{1, "Wolves recruit: <b>join</b>"});
    pk::GS2U_WorldChatInfoChanged changed;
    ASSERT_TRUE(b->receive(changed));
    EXPECT_EQ(changed.shoutText, "Wolves recruit: <b>join</b>");
    pk::Chat2Player line;
    ASSERT_TRUE(c->receive(line));
    EXPECT_EQ(line.channel, 1);
    EXPECT_EQ(line.senderId, a.id);
    EXPECT_EQ(line.text, "Wolves recruit: <b>join</b>");
    // Cleo has already read one line, so a second line here would mean that the repeated switch
    // had been posted too.
    EXPECT_TRUE(nothing<pk::Chat2Player>(*c));
    ASSERT_TRUE(a->receive(line));
    EXPECT_EQ(line.channel, 1);
    EXPECT_EQ(info(b).baseData.shoutOn, 1);
    // An ordinary member's shout is refused.
    b->send(pk::U2GS_WorldChatInfo{1, "Bert's shout"});
    EXPECT_TRUE(nothing<pk::Chat2Player>(*c));

    pk::Chat2Server guildLine;
    // Channel 4 is the guild's and channel 1 the world's. Bert's line reaches Anna and not Cleo.
    // The same line sent by Cleo, who has no guild, comes back to her as an error.
    guildLine.channel = 4;
    guildLine.text = "guild only";
    b->send(guildLine);
    ASSERT_TRUE(a->receive(line));
    EXPECT_EQ(line.text, "guild only");
    EXPECT_EQ(line.senderGuildId, id);
    EXPECT_TRUE(nothing<pk::Chat2Player>(*c));
    c->send(guildLine);
    pk::Chat_Error_Result refused;
    ASSERT_TRUE(c->receive(refused));
    EXPECT_EQ(refused.error, 4);
}

TEST_F(Guilds, OnlyTheChairmanRenames) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    const int64_t id = found(a, "Wolves");
    ASSERT_NO_FATAL_FAILURE(admit(a, b, id));
    pk::GS2U_ChangeGuildNameResult r;
    b->send(pk::U2GS_RequestChangeGuildName{"Berts", 0});
    ASSERT_TRUE(b->receive(r));
    EXPECT_EQ(r.result, -1);
    // The space in the name is what gets it refused: the same name without it is accepted just
    // below. The code -2 is the one founding gives for an empty or over-long name.
    a->send(pk::U2GS_RequestChangeGuildName{"Wolf pack", 0});
    ASSERT_TRUE(a->receive(r));
    EXPECT_EQ(r.result, -2);
    a->send(pk::U2GS_RequestChangeGuildName{"Wolfpack", 0});
    ASSERT_TRUE(a->receive(r));
    EXPECT_EQ(r.result, 0);
    pk::GS2U_GuildNameChanged named;
    ASSERT_TRUE(b->receive(named));
    EXPECT_EQ(named.guildId, id);
    EXPECT_EQ(named.guildName, "Wolfpack");
}

TEST_F(Guilds, ADeletedChairmanHandsTheChairToTheLongestStandingMember) {
    std::string key;
    const auto chosen = loginRoad("anna", key);
    FrameClient lobby(ports().game, key);
    gameLogin(lobby, chosen);
    pk::U2GS_RequestCreatePlayer create;
    create.name = "Anna";
    lobby.send(create);
    pk::GS2U_UserPlayerList made;
    // Waiting for the list makes sure the character exists before join enters with the same
    // account. The lobby connection stays open beside the game connection, since the deletion is
    // sent over it later.
    ASSERT_TRUE(lobby.receive(made));
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    const int64_t id = found(a, "Wolves");
    ASSERT_NO_FATAL_FAILURE(admit(a, b, id));
    ASSERT_NO_FATAL_FAILURE(admit(a, c, id));
    a.gs.reset();
    // Anna's character is deleted from the lobby connection of her account.
    lobby.send(pk::U2GS_RequestDeletePlayer{a.id});
    pk::GS2U_DeletePlayerResult deleted;
    ASSERT_TRUE(lobby.receive(deleted));
    ASSERT_EQ(deleted.result, 0);
    pk::GS2U_GuildMemberQuit quit;
    // The departure is told before the new rank. Bert was admitted before Cleo, so the chair
    // passes to him, and two of the three members remain.
    ASSERT_TRUE(c->receive(quit));
    EXPECT_EQ(quit.playerId, a.id);
    pk::GS2U_GuildMemberRankChanged rank;
    ASSERT_TRUE(c->receive(rank));
    EXPECT_EQ(rank.playerId, b.id);
    EXPECT_EQ(rank.rank, 3);
    const pk::GS2U_GuildFullInfo i = info(c);
    EXPECT_EQ(i.baseData.leaderId, b.id);
    EXPECT_EQ(i.members.size(), 2u);
}

TEST_F(Guilds, AnAcceptedInvitationJoinsAtOnceAndAnApplicationThroughAPlayerWaits) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    const int64_t id = found(a, "Wolves");
    // Results seen here: 0 for accepted, 2 for an inviter who is no officer, 5 for an application
    // that is already waiting. In the request the first field is 0 to invite and 1 to apply, the
    // second names the other player and the third is the guild, which may be left at 0.
    pk::GS2U_GuildInviteAndApplyResult result;
    // Only an officer invites.
    b->send(pk::U2GS_GuildInviteAndApply{0, c.id, 0});
    ASSERT_TRUE(b->receive(result));
    EXPECT_EQ(result.result, 2);
    a->send(pk::U2GS_GuildInviteAndApply{0, b.id, 0});
    ASSERT_TRUE(a->receive(result));
    EXPECT_EQ(result.result, 0);
    pk::GS2U_GuildInviteAndApplyTip tip;
    ASSERT_TRUE(b->receive(tip));
    EXPECT_EQ(tip.kind, 0);
    EXPECT_EQ(tip.playerId, a.id);
    // Anna sent 0 as the guild, so this id was filled in by the server. Bert sends it back when he
    // accepts.
    EXPECT_EQ(tip.guildId, id);
    EXPECT_EQ(tip.playerName, "Anna");
    EXPECT_EQ(tip.guildName, "Wolves");
    // Bert accepts the way the client does: applying through the inviter.
    b->send(pk::U2GS_GuildInviteAndApply{1, a.id, id});
    ASSERT_TRUE(b->receive(result));
    EXPECT_EQ(result.result, 0);
    pk::GS2U_JoinGuildSuccess joined;
    ASSERT_TRUE(b->receive(joined));
    EXPECT_EQ(joined.guildId, id);
    pk::GS2U_GuildMemberAdd added;
    ASSERT_TRUE(a->receive(added));
    EXPECT_EQ(added.member.playerId, b.id);

    // Cleo was not invited: her application through Bert waits for the chairman.
    c->send(pk::U2GS_GuildInviteAndApply{1, b.id, 0});
    ASSERT_TRUE(c->receive(result));
    EXPECT_EQ(result.result, 0);
    // The application names Bert, an ordinary member, yet the tip goes to Anna, who can decide on
    // it.
    ASSERT_TRUE(a->receive(tip));
    EXPECT_EQ(tip.kind, 1);
    EXPECT_EQ(tip.playerId, c.id);
    EXPECT_TRUE(nothing<pk::GS2U_JoinGuildSuccess>(*c));
    const pk::GS2U_GuildFullInfo i = info(a);
    ASSERT_EQ(i.applicants.size(), 1u);
    EXPECT_EQ(i.applicants[0].playerId, c.id);
    c->send(pk::U2GS_GuildInviteAndApply{1, b.id, 0});
    ASSERT_TRUE(c->receive(result));
    EXPECT_EQ(result.result, 5);
}

TEST_F(Guilds, AutomaticApprovalTakesApplicantsOfTheLevelAtOnce) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    const int64_t id = found(a, "Wolves");
    pk::GS2U_ResponseChangeGuildApproveInfo r;
    pk::U2GS_RequestChangeGuildApproveInfo set;
    set.approveSwitch = 1;
    set.conditionList = {pk::guildApproveInfo{1, 30}};
    a->send(set);
    ASSERT_TRUE(a->receive(r));
    EXPECT_EQ(r.result, 0);
    // Level 20 is below the setting: the application waits.
    b->send(pk::U2GS_RequestJoinGuld{id});
    pk::GS2U_GuildFullInfo seen;
    ASSERT_TRUE(a->receive(seen));
    EXPECT_EQ(seen.applicants.size(), 1u);
    a->send(pk::U2GS_GetMyGuildApplicantShortInfo{0});
    pk::GS2U_GuildApproveInfo shown;
    ASSERT_TRUE(a->receive(shown));
    EXPECT_EQ(shown.approveSwitch, 1);
    ASSERT_EQ(shown.conditionList.size(), 1u);
    EXPECT_EQ(shown.conditionList[0].value, 30);
    // The waiting application is cleared before the level is lowered, so Bert applies afresh under
    // the new setting. The limit is inclusive: at level 20 he waits under 30 and joins at once
    // under 20.
    a->send(pk::U2GS_RequestGuildApplicantRefuse{b.id});
    set.conditionList = {pk::guildApproveInfo{1, 20}};
    a->send(set);
    ASSERT_TRUE(a->receive(r));
    EXPECT_EQ(r.result, 0);
    a->send(pk::U2GS_RequestGuildList{0});
    pk::GS2U_GuildInfoList page;
    ASSERT_TRUE(a->receive(page));
    ASSERT_EQ(page.guilds.size(), 1u);
    EXPECT_EQ(page.guilds[0].autoAccept, 1);
    EXPECT_EQ(page.guilds[0].minJoinLevel, 20);
    b->send(pk::U2GS_RequestJoinGuld{id});
    pk::GS2U_JoinGuildSuccess joined;
    ASSERT_TRUE(b->receive(joined));
    EXPECT_EQ(joined.guildId, id);
    // A member who is no officer cannot change the setting.
    b->send(set);
    ASSERT_TRUE(b->receive(r));
    // The settings sent are the ones accepted from Anna a moment ago, so the refusal can only come
    // from Bert's rank.
    EXPECT_EQ(r.result, -1);
}

TEST_F(Guilds, TheSalaryIsDrawnOnceADay) {
    Player a = join("anna", "Anna");
    found(a, "Wolves");
    a->send(pk::U2GS_RequestGuildCashInfo{});
    pk::GS2U_ResponseGuildCashInfo cash;
    ASSERT_TRUE(a->receive(cash));
    EXPECT_EQ(cash.flag, 1);
    EXPECT_EQ(cash.wageNumber2, 100);
    EXPECT_EQ(cash.wageItemId, kPotion);
    a->send(pk::U2GS_RequestGetGuildCash{});
    pk::PlayerPropertyChanged money;
    ASSERT_TRUE(a->receive(money));
    // The founding left 10000 and the wage of 100 makes it 10100. Using at() turns an empty change
    // list into a failed test instead of a read past the end.
    EXPECT_EQ(money.changes.at(0).value, 30000 - 20000 + 100);
    pk::PlayerItemAmountChanged potions;
    ASSERT_TRUE(a->receive(potions));
    EXPECT_EQ(potions.amount, 6);
    pk::GS2U_ResponseGetGuildCash got;
    ASSERT_TRUE(a->receive(got));
    EXPECT_EQ(got.result, 0);
    a->send(pk::U2GS_RequestGetGuildCash{});
    ASSERT_TRUE(a->receive(got));
    // The second draw is refused with -1, and the flag, 1 while the salary could be drawn, is then
    // 0.
    EXPECT_EQ(got.result, -1);
    a->send(pk::U2GS_RequestGuildCashInfo{});
    ASSERT_TRUE(a->receive(cash));
    EXPECT_EQ(cash.flag, 0);
}

TEST_F(Guilds, OnlyTheChairmanDissolvesAndTheMembersAreTold) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    const int64_t id = found(a, "Wolves");
    ASSERT_NO_FATAL_FAILURE(admit(a, b, id));
    pk::GS2U_DissolveGuildResult r;
    b->send(pk::U2GS_RequestDissolveGuild{id});
    ASSERT_TRUE(b->receive(r));
    EXPECT_EQ(r.result, -1);
    a->send(pk::U2GS_RequestDissolveGuild{id});
    pk::GS2U_GuildMemberQuit gone;
    ASSERT_TRUE(b->receive(gone));
    // Each member is told of the end as a removal of that member, with type 1, so Bert receives
    // his own id here and not the chairman's. Afterwards his request for guild information gets no
    // page, and he is free to found a guild himself.
    EXPECT_EQ(gone.playerId, b.id);
    EXPECT_EQ(gone.quitType, 1);
    ASSERT_TRUE(a->receive(r));
    EXPECT_EQ(r.result, 0);
    b->send(pk::U2GS_GetMyGuildInfo{0});
    EXPECT_TRUE(nothing<pk::GS2U_GuildFullInfo>(*b));
    a->send(pk::U2GS_RequestGuildList{0});
    pk::GS2U_GuildInfoList page;
    ASSERT_TRUE(a->receive(page));
    EXPECT_TRUE(page.guilds.empty());
    // The name is free again.
    EXPECT_NE(found(b, "Wolves"), 0);
}

}  // namespace devtest
