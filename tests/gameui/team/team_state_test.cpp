// The hero's team as the server reports it: the full info and its member records, additions in
// place, updates that redraw only on a change, members leaving and the hero leaving, the leader
// change, the result tips, the hero's own invitations and the answers to other players' requests.

#include <gtest/gtest.h>

#include "TeamEnv.h"
#include "game/Chat/Chat.h"
#include "gameui/IconRemindPage.h"

namespace {

using teamtest::kHero;
using teamtest::member;

// Each test feeds server messages to the pk handlers and then reads the outcome from the shared
// team state, the message tips, the icon strip or the frames sent to the test server. These
// singletons outlive a single step, so most tests clear the tips or the strip, or build the team
// anew, before a check that counts on starting empty.
class TeamStateTest : public teamtest::TeamTest {
protected:
    // The base set-up runs first and the icon strip is emptied after it, so a test starts without
    // icons. TearDown goes the other way round and empties the strip while the base environment is
    // still up.
    void SetUp() override {
        TeamTest::SetUp();
        CIconRemindPage::instance()->unInit();
    }
    void TearDown() override {
        CIconRemindPage::instance()->unInit();
        TeamTest::TearDown();
    }
    // A default member initializer runs while the fixture is constructed, before SetUp, so the
    // global pointer must already hold its final value by then.
    CTeam_logicCfg* state = gTeamLogicCfg;
    // Returns the player ids in list order, so comparing with it checks the order and the absence
    // of duplicates as well as who is there.
    std::vector<long long> ids() const {
        std::vector<long long> out;
        for (const TeamMemberData& m : state->getMemberDatas()) out.push_back(m.playerID);
        return out;
    }
};

TEST_F(TeamStateTest, AFullInfoReplacesTheTeamAndFillsEachRecordFromTheWire) {
    // This first team shares neither id nor member with the next one, so anything left over from
    // it, such as player 20, would show in the checks below.
    team(5, 20, {member(20, "Old", 50)});
    // Negative small fields widen with their sign; the leader mark follows the new leader.
    pk::teamMemberInfo odd = member(30, "Bea", 33, 0, 55, 2, 1);
    // A widening that dropped the sign would turn -12 into a large positive position.
    odd.x = -12;
    odd.mapDataId = 12;
    team(9, 30, {member(kHero, "Hero", 40), odd});
    EXPECT_EQ(state->GetTeamID(), 9);
    EXPECT_EQ(state->getLeaderID(), 30);
    ASSERT_EQ(ids(), (std::vector<long long>{kHero, 30}));
    const TeamMemberData* b = state->getMemberDataByPlayerID(30);
    EXPECT_EQ(b->name, "Bea");
    EXPECT_FALSE(b->getMemberLineMark());
    EXPECT_TRUE(b->leaderMark);
    // The mark is worked out against the leader id of the same message: 30 leads, so the hero's
    // record stays unmarked although he is listed first.
    EXPECT_FALSE(state->getMemberDataByPlayerID(kHero)->leaderMark);
    EXPECT_EQ(b->camp, 2);
    EXPECT_EQ(b->sex, 1);
    EXPECT_EQ(b->mapID, 12);
    EXPECT_EQ(b->posX, -12);
    // y is not set in this test; 200 comes from the member helper, whose position and map values
    // the update test below relies on too.
    EXPECT_EQ(b->posY, 200);
    EXPECT_EQ(b->hpPercent, 55);
    EXPECT_EQ(b->level, 33);
    EXPECT_EQ(b->reserved, 0);
    EXPECT_EQ(b->portraitNumber(), 6);
    EXPECT_FALSE(state->isPlayerInTeam(20));

    // An empty list keeps the ids and empties the members.
    team(11, 40, {});
    // Being in a team does not depend on having a member record: the hero counts as in team 11
    // although the list is empty.
    EXPECT_TRUE(state->ChickMySelfInTeam());
    EXPECT_EQ(state->getLeaderID(), 40);
    EXPECT_TRUE(state->getMemberDatas().empty());
}

// The repeated id sits in the middle of the list, so removing and appending it would give {kHero,
// 30, 20} and fail. An unknown id goes to the end, and neither addition touches the team id.
TEST_F(TeamStateTest, AKnownMemberAddedAgainIsReplacedInPlace) {
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann"), member(30, "Bob")});
    pk::addTeamMember add;
    add.member = member(20, "Ann2", 44);
    pk::OnaddTeamMember(&add);
    EXPECT_EQ(ids(), (std::vector<long long>{kHero, 20, 30}));
    EXPECT_EQ(state->getMemberDataByPlayerID(20)->name, "Ann2");
    EXPECT_EQ(state->getMemberDataByPlayerID(20)->level, 44);
    add.member = member(40, "Cid");
    pk::OnaddTeamMember(&add);
    EXPECT_EQ(ids(), (std::vector<long long>{kHero, 20, 30, 40}));
    EXPECT_EQ(state->GetTeamID(), 9);
}

TEST_F(TeamStateTest, UpdatesRedrawOnceWhenAnyMemberChangedAndNeverWhenNoneDid) {
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann", 30, 1, 80), member(30, "Bob", 30, 1, 90)});
    // Builds an update equal to what the member helper put in the team: level 30, position
    // 100/200, map 7, online. With the member's own hp it therefore changes nothing. The cast is
    // needed because the wire field is an int8_t.
    auto same = [](long long id, int hp) {
        pk::shortTeamMemberInfo s;
        s.playerId = id;
        s.level = 30;
        s.x = 100;
        s.y = 200;
        s.mapDataId = 7;
        s.online = 1;
        s.lifePercent = static_cast<int8_t>(hp);
        return s;
    };
    pk::updateTeamMemberInfo msg;
    // Player 99 is not in the team. His record must neither cause a redraw nor add him to the
    // list.
    msg.members = {same(20, 80), same(30, 90), same(99, 10)};
    int before = state->refreshCount();
    pk::OnupdateTeamMemberInfo(&msg);
    EXPECT_EQ(state->refreshCount(), before);

    // Each of the six values counts as a change on its own.
    for (int field = 0; field < 6; ++field) {
        // Start from the record that changes nothing and alter a single value, so a redraw can
        // come from that value alone.
        pk::shortTeamMemberInfo s = same(30, 90);
        switch (field) {
            case 0:
                s.level = 31;
                break;
            case 1:
                s.x = 101;
                break;
            case 2:
                s.y = 201;
                break;
            case 3:
                s.mapDataId = 8;
                break;
            case 4:
                s.online = 0;
                break;
            case 5:
                s.lifePercent = 89;
                break;
        }
        // The changed record stands between an unchanged one and an unknown one. A handler that
        // kept just the last record's outcome would miss the change.
        msg.members = {same(20, 80), s, same(99, 10)};
        // The count is read anew in each pass because the message that puts the member back
        // changes a value as well and may redraw.
        before = state->refreshCount();
        pk::OnupdateTeamMemberInfo(&msg);
        EXPECT_EQ(state->refreshCount(), before + 1) << "field " << field;
        // Put the member back for the next case.
        msg.members = {same(30, 90)};
        pk::OnupdateTeamMemberInfo(&msg);
    }
    // Two members change in one message, 80 to 10 and 90 to 20, yet the count may rise by one
    // only: the redraw belongs to the message, not to the member.
    msg.members = {same(20, 10), same(30, 20)};
    before = state->refreshCount();
    pk::OnupdateTeamMemberInfo(&msg);
    EXPECT_EQ(state->refreshCount(), before + 1);
    EXPECT_EQ(state->getMemberDataByPlayerID(30)->hpPercent, 20);
    EXPECT_FALSE(state->isPlayerInTeam(99));
}

TEST_F(TeamStateTest, LeavingNamesTheHeroOrAMemberOrNobody) {
    // The order matters for reading failures, since the label prints the number: Quit is 0, Kick
    // 1, Offline 2 and Disband 3.
    enum Kind { Quit, Kick, Offline, Disband };
    // Each row gives a message and the state expected after it. When the hero quits or is kicked,
    // the whole team is dropped, but only the kick shows a tip. An id outside the team changes
    // nothing and does not redraw. Going offline keeps the member listed but still redraws.
    // Disband has no use for the id, hence 0.
    const struct {
        Kind kind;
        long long id;
        bool stillInTeam;
        std::vector<long long> left;
        bool refresh;
        bool removedTip;
    } cases[] = {
        {Quit, kHero, false, {}, true, false},
        {Quit, 20, true, {kHero, 30}, true, false},
        {Quit, 99, true, {kHero, 20, 30}, false, false},
        {Kick, kHero, false, {}, true, true},
        {Kick, 30, true, {kHero, 20}, true, false},
        {Kick, 99, true, {kHero, 20, 30}, false, false},
        {Offline, 20, true, {kHero, 20, 30}, true, false},
        {Offline, 99, true, {kHero, 20, 30}, false, false},
        {Disband, 0, false, {}, true, false},
    };
    for (const auto& c : cases) {
        // Each case needs the full team again because the previous one may have emptied it. Player
        // 20 leads, so the row where 20 quits also shows that the hero stays in a team whose
        // leader has left.
        team(9, 20, {member(kHero, "Hero"), member(20, "Ann"), member(30, "Bob")});
        MessageTips::instance()->unInit();
        // Read after the team is set up, so a redraw caused by the full info is not counted for
        // the case.
        const int before = state->refreshCount();
        switch (c.kind) {
            case Quit: {
                pk::teamPlayerQuit m;
                m.playerId = c.id;
                pk::OnteamPlayerQuit(&m);
                break;
            }
            case Kick: {
                pk::teamPlayerKickOut m;
                m.playerId = c.id;
                pk::OnteamPlayerKickOut(&m);
                break;
            }
            case Offline: {
                pk::teamPlayerOffline m;
                m.playerId = c.id;
                pk::OnteamPlayerOffline(&m);
                break;
            }
            case Disband: {
                pk::teamDisbanded m;
                pk::OnteamDisbanded(&m);
                break;
            }
        }
        const std::string label = "kind " + std::to_string(c.kind) + " id " + std::to_string(c.id);
        EXPECT_EQ(state->ChickMySelfInTeam(), c.stillInTeam) << label;
        EXPECT_EQ(ids(), c.left) << label;
        EXPECT_EQ(state->refreshCount(), before + (c.refresh ? 1 : 0)) << label;
        // Once the hero is out, the leader id must fall back to 0 along with the list.
        if (!c.stillInTeam) {
            EXPECT_EQ(state->getLeaderID(), 0) << label;
        }
        EXPECT_EQ(tips(), c.removedTip ? std::vector<std::string>{"T1282"} : std::vector<std::string>{})
            << label;
    }
    // The offline member stays listed with its mark off.
    team(9, 20, {member(kHero, "Hero"), member(20, "Ann")});
    pk::teamPlayerOffline off;
    off.playerId = 20;
    pk::OnteamPlayerOffline(&off);
    EXPECT_FALSE(state->getMemberDataByPlayerID(20)->getMemberLineMark());
}

// The leader change moves the leader id but leaves the marks in the member records as the full
// info set them. Code that needs the present leader must ask isLeader or its relatives, not
// leaderMark, which still names player 20 here.
TEST_F(TeamStateTest, ANewLeaderAnswersTheLeaderTestsWhileTheOldMarkStays) {
    team(9, 20, {member(kHero, "Hero"), member(20, "Ann")});
    EXPECT_FALSE(state->isHeroTeamLeader());
    pk::teamChangeLeader m;
    m.playerId = kHero;
    pk::OnteamChangeLeader(&m);
    EXPECT_TRUE(state->isLeader(kHero));
    EXPECT_TRUE(state->isMemberTeamLeader(kHero));
    EXPECT_TRUE(state->isHeroTeamLeader());
    EXPECT_FALSE(state->isLeader(20));
    EXPECT_TRUE(state->getMemberDataByPlayerID(20)->leaderMark);
}

TEST_F(TeamStateTest, WithoutAHeroNobodyLeadsAsTheHero) {
    registry.SetHero(nullptr);
    // With no team the leader id is 0. A missing hero must not be taken for a match with that 0.
    EXPECT_EQ(state->getLeaderID(), 0);
    EXPECT_FALSE(state->isHeroTeamLeader());
    // With no hero the quit names another member.
    team(9, 20, {member(kHero, "Hero"), member(20, "Ann")});
    pk::teamPlayerQuit m;
    // The id equals kHero, but without a hero object there is nobody to compare it with, so just
    // this record goes and the team stays.
    m.playerId = kHero;
    pk::OnteamPlayerQuit(&m);
    EXPECT_TRUE(state->ChickMySelfInTeam());
    EXPECT_EQ(ids(), (std::vector<long long>{20}));
}

TEST_F(TeamStateTest, ResultCodesShowTheirTipsAndOthersNothing) {
    // A null tip means that nothing may be shown. The rows cover the gaps between the known codes
    // (-11, -18, -19), the values just outside them, zero, a positive code and one far out of
    // range, so a lookup that ran past its known codes would be noticed.
    const struct {
        int result;
        const char* tip;
    } cases[] = {{-1, "T646"},   {-7, "T652"},   {-8, "T653"},   {-9, "T654"},      {-10, "T671"},
                 {-12, "T1099"}, {-13, "T1100"}, {-14, "T1257"}, {-15, "T1258"},    {-16, "T1373"},
                 {-17, "T1374"}, {-20, "T2621"}, {0, nullptr},   {1, nullptr},      {-11, nullptr},
                 {-18, nullptr}, {-19, nullptr}, {-21, nullptr}, {-100000, nullptr}};
    for (const auto& c : cases) {
        MessageTips::instance()->unInit();
        pk::teamOPResult m;
        m.result = c.result;
        // The name is filled in, yet the expected tip is the bare text, so it must not show up
        // there.
        m.extra2 = "someone";
        pk::OnteamOPResult(&m);
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.result;
    }
}

// The three steps share one connection and run in order, because the last check counts the frames
// of the whole test.
TEST_F(TeamStateTest, TheHerosInvitationDependsOnItsPlaceInTheTeam) {
    connect();
    // Alone: a new team is asked for.
    state->inviteCreateJoinTeam(50);
    auto create = m_server->received<pk::inviteCreateTeam>(1);
    ASSERT_EQ(create.size(), 1u);
    EXPECT_EQ(create[0].playerId, 50);
    // As leader: the player is invited into the team.
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann")});
    state->inviteCreateJoinTeam(51);
    auto join = m_server->received<pk::inviteJoinTeam>(1);
    ASSERT_EQ(join.size(), 1u);
    EXPECT_EQ(join[0].playerId, 51);
    // As a plain member: refused here with a tip.
    team(9, 20, {member(kHero, "Hero"), member(20, "Ann")});
    MessageTips::instance()->unInit();
    state->inviteCreateJoinTeam(52);
    // The same tip as for result code -8, here shown without asking the server.
    EXPECT_EQ(tips(), std::vector<std::string>{"T653"});
    // The two frames are the invitations for 50 and 51. A third would mean that the plain member's
    // invitation for 52 was sent after all.
    EXPECT_EQ(frames(0).size(), 2u);
}

TEST_F(TeamStateTest, RequestsAreRefusedByTheSettingAcceptedByTheFlagOrLeftToAnIcon) {
    connect();
    enum Kind { Create, Join, Apply };
    // The setting is tested before the flag: with the setting off the answer is 0 even though
    // autoAccept is on. With the setting on, the flag decides between answering 1 at once and
    // leaving an icon. All three kinds of request follow the same rule.
    const struct {
        Kind kind;
        bool setting;
        bool autoAccept;
        int answer;  // -1: an icon waits instead
    } cases[] = {
        {Create, false, true, 0},  {Join, false, true, 0},  {Apply, false, true, 0},
        {Create, true, true, 1},   {Join, true, true, 1},   {Apply, true, true, 1},
        {Create, true, false, -1}, {Join, true, false, -1}, {Apply, true, false, -1},
    };
    // Counts the answers expected so far over all cases, since the server's frames pile up. The
    // icon cases do not raise it.
    size_t sent = 0;
    // Each case gets its own id and name, beginning with 101 and \"Asker101\", so an answer or
    // icon left from an earlier case cannot pass for the current one.
    long long asker = 100;
    for (const auto& c : cases) {
        ++asker;
        GameSettings::instance()->setSetValueByIndex(FunSet_TeamInvite, c.setting ? 1 : 0);
        // One switch serves invitations and applications alike; the Uninitialize test below reads
        // both flags after setting it.
        TeamUI::Instance()->switchAffirmInvite(c.autoAccept);
        // Emptying the strip makes front() below the icon of this case.
        CIconRemindPage::instance()->unInit();
        const std::string name = "Asker" + std::to_string(asker);
        Icon_Type icon = Icon_UnKnow;
        switch (c.kind) {
            case Create: {
                pk::beenInviteCreateTeam m;
                m.inviterId = asker;
                m.inviterName = name;
                pk::OnbeenInviteCreateTeam(&m);
                icon = Icon_TeamInviteCreate;
                break;
            }
            case Join: {
                pk::beenInviteJoinTeam m;
                m.inviterId = asker;
                m.inviterName = name;
                pk::OnbeenInviteJoinTeam(&m);
                icon = Icon_TeamInviteJoin;
                break;
            }
            case Apply: {
                pk::queryApplyJoinTeam m;
                m.applicantId = asker;
                m.applicantName = name;
                pk::OnqueryApplyJoinTeam(&m);
                icon = Icon_TeamJoinYour;
                break;
            }
        }
        const std::string label = name;
        CIconRemindPage* strip = CIconRemindPage::instance();
        if (c.answer < 0) {
            EXPECT_TRUE(strip->isHaveIcon(icon)) << label;
            ASSERT_FALSE(strip->icons().empty());
            // The static_cast checks nothing at run time. The test reads the data of all three
            // icon kinds as IconInviteCreateTeam, so a kind that carried another type would need
            // its own branch here.
            auto* data = static_cast<IconInviteCreateTeam*>(strip->icons().front()->data);
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->id, asker);
            EXPECT_EQ(data->name, name);
            continue;
        }
        EXPECT_FALSE(strip->isHaveIcon(icon)) << label;
        ++sent;
        // Each answered case must add exactly one frame. In the fourth case, for example, four
        // frames are expected and the last of them is the one to decode.
        const auto all = frames(sent);
        ASSERT_EQ(all.size(), sent) << label;
        const auto& f = all.back();
        int64_t id = 0;
        // Neither starting value can pass the final checks: no asker has id 0, and the expected
        // answers here are 0 or 1.
        int8_t accept = -1;
        // Each request has its own reply type, so decoding also proves that the answer matches the
        // kind of request. The id is read back because the reply must name the player who asked.
        switch (c.kind) {
            case Create: {
                pk::ackInviteCreateTeam r;
                ASSERT_TRUE(testsupport::NetTestServer::decode(f, r)) << label;
                id = r.inviterId;
                accept = r.accept;
                break;
            }
            case Join: {
                pk::ackInviteJointTeam r;
                ASSERT_TRUE(testsupport::NetTestServer::decode(f, r)) << label;
                id = r.inviterId;
                accept = r.accept;
                break;
            }
            case Apply: {
                pk::ackQueryApplyJoinTeam r;
                ASSERT_TRUE(testsupport::NetTestServer::decode(f, r)) << label;
                id = r.applicantId;
                accept = r.accept;
                break;
            }
        }
        EXPECT_EQ(id, asker) << label;
        EXPECT_EQ(accept, c.answer) << label;
    }
}

TEST_F(TeamStateTest, UninitializeForgetsTheTeamAndBothFlags) {
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann")});
    TeamUI::Instance()->switchAffirmInvite(true);
    EXPECT_TRUE(state->GetInivtState());
    EXPECT_TRUE(state->GetRqustState());
    // Everything is set beforehand, both flags included, so the zeros and false values below come
    // from this call and not from a fresh state.
    state->Uninitialize();
    EXPECT_EQ(state->GetTeamID(), 0);
    EXPECT_EQ(state->getLeaderID(), 0);
    EXPECT_TRUE(state->getMemberDatas().empty());
    EXPECT_FALSE(state->GetInivtState());
    EXPECT_FALSE(state->GetRqustState());
}

TEST_F(TeamStateTest, TheChatsTeamChannelOpensOnlyWithATeam) {
    CChat* chat = CChat::instance();
    chat->setEditChannel(ChatChannel_World);
    MessageTips::instance()->unInit();
    // A refused switch shows its tip and leaves the channel as it was, which is why the test first
    // sets a known channel.
    chat->setEditChannel(ChatChannel_Team);
    EXPECT_EQ(chat->getEditChannel(), ChatChannel_World);
    EXPECT_EQ(tips(), std::vector<std::string>{"T231"});
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann")});
    MessageTips::instance()->unInit();
    chat->setEditChannel(ChatChannel_Team);
    EXPECT_EQ(chat->getEditChannel(), ChatChannel_Team);
    EXPECT_TRUE(tips().empty());
    // The chat is a shared instance, so the channel is put back for whatever runs next.
    chat->setEditChannel(ChatChannel_World);
}

}  // namespace
