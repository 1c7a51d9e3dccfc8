// The game server's teams over real connections: an invitation makes a team of two, the leader
// invites a third, an application goes to the leader, the refusals with their codes, a leader
// who quits hands over, removal down to one disbands, members see each other go off line, and
// team lines reach the team alone.

#include "SocialFixture.h"

namespace devtest {
namespace {

class Teams : public SocialTest {
protected:
    // Anna invites Bert and he accepts: both get the team of two.
    int64_t pair(Player& a, Player& b) {
        a->send(pk::inviteCreateTeam{b.id});
        pk::beenInviteCreateTeam invited;
        EXPECT_TRUE(b->receive(invited));
        EXPECT_EQ(invited.inviterId, a.id);
        EXPECT_EQ(invited.inviterName, a.name);
        b->send(pk::ackInviteCreateTeam{a.id, 1});
        pk::teamInfo ta, tb;
        EXPECT_TRUE(a->receive(ta));
        EXPECT_TRUE(b->receive(tb));
        EXPECT_EQ(ta.leaderId, a.id);
        EXPECT_EQ(tb.teamId, ta.teamId);
        EXPECT_EQ(tb.members.size(), 2u);
        return ta.teamId;
    }
    static int result(Player& p) {
        pk::teamOPResult r;
        return p->receive(r) ? r.result : -100;
    }
};

}  // namespace

TEST_F(Teams, InvitationsAndApplicationsBuildATeamEveryMemberSees) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    Player d = join("dora", "Dora");
    const int64_t team = pair(a, b);
    ASSERT_NE(team, 0);

    // The leader invites Cleo into the team.
    a->send(pk::inviteJoinTeam{c.id});
    pk::beenInviteJoinTeam invited;
    ASSERT_TRUE(c->receive(invited));
    EXPECT_EQ(invited.inviterId, a.id);
    c->send(pk::ackInviteJointTeam{a.id, 1});
    pk::addTeamMember added;
    ASSERT_TRUE(b->receive(added));
    EXPECT_EQ(added.member.playerId, c.id);
    EXPECT_EQ(added.member.name, "Cleo");
    EXPECT_EQ(added.member.online, 1);
    pk::teamInfo full;
    ASSERT_TRUE(c->receive(full));
    EXPECT_EQ(full.teamId, team);
    ASSERT_EQ(full.members.size(), 3u);
    EXPECT_EQ(full.members[2].playerId, c.id);

    // Dora applies through an ordinary member; the leader is asked and takes her.
    d->send(pk::applyJoinTeam{b.id});
    pk::queryApplyJoinTeam asked;
    ASSERT_TRUE(a->receive(asked));
    EXPECT_EQ(asked.applicantId, d.id);
    EXPECT_EQ(asked.applicantName, "Dora");
    a->send(pk::ackQueryApplyJoinTeam{d.id, 1});
    ASSERT_TRUE(d->receive(full));
    EXPECT_EQ(full.members.size(), 4u);
    ASSERT_TRUE(c->receive(added));
    EXPECT_EQ(added.member.playerId, d.id);

    // Cleo goes off line and stays a member.
    c.gs.reset();
    pk::teamPlayerOffline off;
    ASSERT_TRUE(a->receive(off));
    EXPECT_EQ(off.playerId, c.id);
}

TEST_F(Teams, RequestsOutsideTheRulesAreRefusedWithTheirCode) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    pair(a, b);
    // Inviting oneself or nobody, a team member inviting as if alone, a member who is not the
    // leader inviting, inviting a member of a team, answering no invitation.
    a->send(pk::inviteCreateTeam{a.id});
    EXPECT_EQ(result(a), -7);
    a->send(pk::inviteCreateTeam{999999});
    EXPECT_EQ(result(a), -7);
    a->send(pk::inviteCreateTeam{c.id});
    EXPECT_EQ(result(a), -8);
    b->send(pk::inviteJoinTeam{c.id});
    EXPECT_EQ(result(b), -8);
    c->send(pk::inviteCreateTeam{a.id});
    EXPECT_EQ(result(c), -2);
    c->send(pk::ackInviteJointTeam{a.id, 1});
    EXPECT_EQ(result(c), -5);
    // A refused invitation tells the inviter and makes no team.
    a->send(pk::inviteJoinTeam{c.id});
    EXPECT_EQ(result(a), 0);
    c->send(pk::ackInviteJointTeam{a.id, 0});
    EXPECT_EQ(result(a), -6);
    c->send(pk::ackInviteJointTeam{a.id, 1});
    EXPECT_EQ(result(c), -5);
    // Only the leader removes and hands over.
    b->send(pk::teamKickOutPlayer{a.id});
    EXPECT_EQ(result(b), -8);
    b->send(pk::teamChangeLeaderRequest{b.id});
    EXPECT_EQ(result(b), -8);
}

TEST_F(Teams, ALeaderWhoQuitsHandsOverAndATeamOfOneIsDisbanded) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    pair(a, b);
    a->send(pk::inviteJoinTeam{c.id});
    c->send(pk::ackInviteJointTeam{a.id, 1});
    pk::teamInfo full;
    ASSERT_TRUE(c->receive(full));

    a->send(pk::teamQuitRequest{0});
    for (Player* p : {&a, &b, &c}) {
        pk::teamPlayerQuit quit;
        ASSERT_TRUE((*p)->receive(quit));
        EXPECT_EQ(quit.playerId, a.id);
    }
    pk::teamChangeLeader lead;
    ASSERT_TRUE(b->receive(lead));
    EXPECT_EQ(lead.playerId, b.id);
    ASSERT_TRUE(c->receive(lead));
    EXPECT_EQ(lead.playerId, b.id);

    // The new leader removes Cleo: Bert is left alone and the team ends.
    b->send(pk::teamKickOutPlayer{c.id});
    pk::teamPlayerKickOut kicked;
    ASSERT_TRUE(c->receive(kicked));
    EXPECT_EQ(kicked.playerId, c.id);
    ASSERT_TRUE(b->receive(kicked));
    pk::teamDisbanded disbanded;
    ASSERT_TRUE(b->receive(disbanded));
    // Bert may make a new team at once.
    b->send(pk::inviteCreateTeam{a.id});
    EXPECT_EQ(result(b), 0);
}

TEST_F(Teams, TeamLinesReachTheTeamAlone) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    pair(a, b);
    pk::Chat2Server line;
    line.channel = 3;
    line.text = "team only";
    a->send(line);
    pk::Chat2Player got;
    ASSERT_TRUE(b->receive(got));
    EXPECT_EQ(got.text, "team only");
    ASSERT_TRUE(a->receive(got));
    EXPECT_TRUE(nothing<pk::Chat2Player>(*c));
}

TEST_F(Teams, AMemberWhoMovesIsShownToTheTeam) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    pair(a, b);
    b->send(pk::PlayerStopMove{1040, 1072});
    pk::updateTeamMemberInfo u;
    ASSERT_TRUE(a->receive(u));
    ASSERT_EQ(u.members.size(), 1u);
    EXPECT_EQ(u.members[0].playerId, b.id);
    EXPECT_EQ(u.members[0].x, 1040);
    EXPECT_EQ(u.members[0].y, 1072);
    EXPECT_EQ(u.members[0].online, 1);
}

}  // namespace devtest
