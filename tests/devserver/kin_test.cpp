// The game server's crafting and ties over real connections: gems composed from placed gems
// and with one key, a failure kept by the protection item and the refusals; medicine made with
// and without a lock and the lock's gold; alliances formed for an absent chairman, asked of and
// answered by one on line, and broken; formation training for its row's items to its top; the
// mentor finder, requests both ways answered into ties and their refusals; and a proposal
// between two team mates answered into a marriage, with its refusals, found again on entering.

#include <memory>
#include <string>

#include "DevServerFixture.h"
#include "protocol/friend.h"
#include "protocol/guild.h"
#include "protocol/player.h"
#include "protocol/team.h"

namespace devtest {
namespace {

constexpr int kGem = 6101, kGem2 = 6102, kProtect = 6199, kHerb = 7450, kStone = 7011;
constexpr int64_t kPresetGuild = (int64_t{1} << 32) + 1;  // the first guild made: the server's

class Kin : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/item.json"), R"({"group": "item", "tables": [
  {"name": "item", "columns": ["id", "itemType", "maxAmount", "elixirValue"],
   "rows": [[6101, 5, 99, 0], [6102, 5, 99, 0], [6199, 3, 99, 0], [7011, 3, 99, 0], [7401, 3, 99, 0],
            [7403, 3, 99, 0], [7450, 3, 99, 39]]}]})"));
        // Four gems make a sure composition; two make a 50 % one.
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("tables/PointCompose.json"), R"({"group": "PointCompose",
  "tables": [{"name": "PointCompose", "columns": ["itemid", "targetid", "costmoney", "succ_rate", "perfect_item"],
              "rows": [[6101, 6102, 1000, 2500, 6199]]}]})"));
        // Line 1 of the formations costs four gems a level; line 2 has no rows.
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("tables/guild_zhenfa.json"), R"({"group": "guild_zhenfa",
  "tables": [{"name": "guild_zhenfa", "columns": ["type", "level", "atk", "matk", "needitem", "num"],
              "rows": [[1, 0, 0, 0, 6101, 4], [1, 1, 20, 0, 6101, 4]]}]})"));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "1", "serverId": "1", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "startCell": [32, 32], "level": 20, "startMoney": 2500, "startGold": 100,
            "startItems": {"0": [6101, 6101, 6101, 6101, 6101, 6101, 6199, 7450, 7450, 7450, 7450, 7450, 7450, 7011]}},
  "presetCharacters": [{"account": "kinhead", "name": "Faelan", "level": 40, "guild": "Thornwall"},
                       {"account": "kinhead2", "name": "Garet", "level": 40, "guild": "Ashford"},
                       {"account": "kinwait", "name": "Wynn", "level": 12, "atStart": true}],
  "presetGuilds": [{"name": "Oakshield", "level": 2, "proposesTo": "Thornwall", "leader": "Sera", "members": 12},
                   {"name": "Elmreach", "level": 1}]
})"));
        devserver::Options o = options();
        o.tables = m_dir.file("tables");
        ASSERT_TRUE(startServer(o));
    }

    struct Player {
        std::unique_ptr<FrameClient> gs;
        int64_t id = 0;
        pk::PlayerBagInit bag;
        FrameClient* operator->() { return gs.get(); }
        int64_t stackOf(int item) const {
            for (const pk::ItemInfo& i : bag.items)
                if (i.item_data_id == item && i.location == 0) return i.id;
            return 0;
        }
    };
    // Enters with the account's character, made first (of that sex) when it has none.
    Player join(const std::string& account, const std::string& name, int sex = 0) {
        Player p;
        std::string key;
        const auto chosen = loginRoad(account, key);
        p.gs = std::make_unique<FrameClient>(ports().game, key);
        std::vector<pk::UserPlayerData> list = gameLogin(*p.gs, chosen);
        if (list.empty()) {
            pk::U2GS_RequestCreatePlayer create;
            create.name = name;
            create.sex = static_cast<int8_t>(sex);
            p.gs->send(create);
            pk::GS2U_UserPlayerList made;
            EXPECT_TRUE(p.gs->receive(made));
            list = made.players;
        }
        EXPECT_EQ(list.size(), 1u);
        p.id = list.empty() ? 0 : list[0].playerId;
        p.gs->send(pk::U2GS_SelPlayerEnterGame{p.id});
        pk::PlayerBaseInfo base;
        EXPECT_TRUE(p.gs->receive(base));
        EXPECT_TRUE(p.gs->receive(p.bag));
        return p;
    }
    static int count(const std::vector<pk::ItemInfo>& items, int item) {
        int n = 0;
        for (const pk::ItemInfo& i : items)
            if (i.item_data_id == item && i.location == 0) n += i.amount;
        return n;
    }
    // The result of the next `R`, read past what comes before it.
    template <class R>
    static int answer(Player& p) {
        R r;
        return p->receive(r) ? r.result : -100;
    }
};

TEST_F(Kin, GemsComposeWhenSureAndTheProtectionKeepsThemOnAFailure) {
    Player a = join("gemmer", "Ilse");
    const int64_t gems = a.stackOf(kGem);
    ASSERT_NE(gems, 0);
    EXPECT_EQ(count(a.bag.items, kGem), 6);

    // Four gems: 100 %, the clear gem comes and 1000 money go.
    a->send(pk::U2GS_DiamondCompose{{pk::itemUse{gems, 4}}, 0, 0});
    EXPECT_EQ(answer<pk::GS2U_DiamondCompose>(a), 1);
    // Two gems with protection: 50 %, which fails here; the gems stay, the protection goes.
    a->send(pk::U2GS_DiamondCompose{{pk::itemUse{gems, 2}}, 1, 0});
    EXPECT_EQ(answer<pk::GS2U_DiamondCompose>(a), -3);
    // More than the stack holds, and a stack that is not the hero's.
    a->send(pk::U2GS_DiamondCompose{{pk::itemUse{gems, 3}}, 0, 0});
    EXPECT_EQ(answer<pk::GS2U_DiamondCompose>(a), -2);
    a->send(pk::U2GS_DiamondCompose{{pk::itemUse{gems + 1000, 1}}, 0, 0});
    EXPECT_EQ(answer<pk::GS2U_DiamondCompose>(a), -2);
    // Two left: too few for one key. The last 500 money are short of a composition.
    a->send(pk::U2GS_DiamondFastCompose{gems});
    EXPECT_EQ(answer<pk::GS2U_FastDiamondComposeAck>(a), -2);
    a->send(pk::U2GS_DiamondCompose{{pk::itemUse{gems, 2}}, 0, 0});
    EXPECT_EQ(answer<pk::GS2U_DiamondCompose>(a), -1);

    // The bag as the next entry finds it.
    a.gs.reset();
    Player again = join("gemmer", "Ilse");
    EXPECT_EQ(count(again.bag.items, kGem), 2);
    EXPECT_EQ(count(again.bag.items, kGem2), 1);
    EXPECT_EQ(count(again.bag.items, kProtect), 0);
}

TEST_F(Kin, OneKeyComposesFourGemsAtATimeAndProtectionIsUsedUp) {
    Player a = join("onekey", "Jory");
    const int64_t gems = a.stackOf(kGem);
    a->send(pk::U2GS_DiamondCompose{{pk::itemUse{gems, 1}}, 1, 0});
    EXPECT_EQ(answer<pk::GS2U_DiamondCompose>(a), -3);
    a->send(pk::U2GS_DiamondCompose{{pk::itemUse{gems, 1}}, 1, 0});
    EXPECT_EQ(answer<pk::GS2U_DiamondCompose>(a), -4);
    // Six gems and 1500 money: one composition of four.
    a->send(pk::U2GS_DiamondFastCompose{gems});
    EXPECT_EQ(answer<pk::GS2U_FastDiamondComposeAck>(a), 1);
    a.gs.reset();
    Player again = join("onekey", "Jory");
    EXPECT_EQ(count(again.bag.items, kGem), 2);
    EXPECT_EQ(count(again.bag.items, kGem2), 1);
}

TEST_F(Kin, MedicineIsMadeAtFullRateAndTheLockChoosesItForGold) {
    Player a = join("brewer", "Kell");
    a->send(pk::U2GS_GetDoDrug{});
    // Two herbs of value 39: a rate of 50 %, which fails and takes them.
    a->send(pk::U2GS_CreateDrug{kHerb, 2});
    EXPECT_EQ(answer<pk::GS2U_CreateDrugReturn>(a), 0);
    // Four make 100 %; the lock to medicine 7403 costs 10 gold.
    a->send(pk::U2GS_lockDrug{7403, kHerb, 4});
    EXPECT_EQ(answer<pk::GS2U_CreateDrugReturn>(a), 2);
    a->send(pk::U2GS_CreateDrug{kHerb, 4});
    EXPECT_EQ(answer<pk::GS2U_CreateDrugReturn>(a), 1);
    // No herbs left; a stone is no material; a medicine outside the sixteen cannot be locked.
    a->send(pk::U2GS_CreateDrug{kHerb, 1});
    EXPECT_EQ(answer<pk::GS2U_CreateDrugReturn>(a), -1);
    a->send(pk::U2GS_CreateDrug{kStone, 1});
    EXPECT_EQ(answer<pk::GS2U_CreateDrugReturn>(a), -1);
    a.gs.reset();
    Player again = join("brewer", "Kell");
    EXPECT_EQ(count(again.bag.items, 7403), 1);
    EXPECT_EQ(count(again.bag.items, 7401), 0);
    EXPECT_EQ(count(again.bag.items, kHerb), 0);
}

TEST_F(Kin, TheLockNeedsGoldForItsRate) {
    // 100 gold pay ten locks of a full rate; the eleventh is refused.
    Player a = join("locker", "Lena");
    for (int i = 0; i < 10; ++i) {
        a->send(pk::U2GS_lockDrug{7401 + i % 16, kHerb, 4});
        ASSERT_EQ(answer<pk::GS2U_CreateDrugReturn>(a), 2) << i;
    }
    a->send(pk::U2GS_lockDrug{7402, kHerb, 4});
    EXPECT_EQ(answer<pk::GS2U_CreateDrugReturn>(a), -3);
    a->send(pk::U2GS_lockDrug{7500, kHerb, 1});
    EXPECT_EQ(answer<pk::GS2U_CreateDrugReturn>(a), -1);
}

TEST_F(Kin, AlliancesAreFormedAskedAnsweredAndBroken) {
    const int64_t elmreach = kPresetGuild + 1, thornwall = kPresetGuild + 2, ashford = kPresetGuild + 3;
    Player head = join("kinhead", "Faelan");
    // The kept guild Oakshield's proposal waits for Thornwall's chairman; he says yes.
    pk::GS2U_sendCoalitionsApp asked;
    ASSERT_TRUE(head->receive(asked));
    ASSERT_EQ(asked.requests.size(), 1u);
    EXPECT_EQ(asked.requests[0].requesterGuildId, kPresetGuild);
    EXPECT_EQ(asked.requests[0].targetGuildId, thornwall);
    EXPECT_EQ(asked.requests[0].requesterGuildName, "Oakshield");
    head->send(pk::U2GS_sendBuildCoalitions{2, kPresetGuild, thornwall});
    pk::GS2U_BuildCoalitionsInfo ally;
    ASSERT_TRUE(head->receive(ally));
    EXPECT_EQ(ally.allyGuildId, kPresetGuild);
    EXPECT_EQ(answer<pk::GS2U_replayBuildCoalitions>(head), 1);
    // Elmreach's chairman is nobody on line: the server says yes for it.
    head->send(pk::U2GS_sendBuildCoalitions{0, 0, elmreach});
    ASSERT_TRUE(head->receive(ally));
    EXPECT_EQ(ally.allyGuildId, elmreach);
    EXPECT_EQ(answer<pk::GS2U_replayBuildCoalitions>(head), 1);
    // Proposing again to the ally, and a member who is no chairman, are refused.
    head->send(pk::U2GS_sendBuildCoalitions{0, 0, elmreach});
    EXPECT_EQ(answer<pk::GS2U_replayBuildCoalitions>(head), -1);
    Player plain = join("kinplain", "Mara");
    plain->send(pk::U2GS_sendBuildCoalitions{0, 0, elmreach});
    EXPECT_EQ(answer<pk::GS2U_replayBuildCoalitions>(plain), -1);
    // Ashford's chairman is on line: he is asked and says yes, which replaces the ally.
    Player other = join("kinhead2", "Garet");
    head->send(pk::U2GS_sendBuildCoalitions{0, 0, ashford});
    ASSERT_TRUE(other->receive(asked));
    ASSERT_EQ(asked.requests.size(), 1u);
    EXPECT_EQ(asked.requests[0].requesterGuildId, thornwall);
    EXPECT_EQ(asked.requests[0].requesterGuildName, "Thornwall");
    EXPECT_EQ(answer<pk::GS2U_replayBuildCoalitions>(head), 0);
    other->send(pk::U2GS_sendBuildCoalitions{2, thornwall, ashford});
    ASSERT_TRUE(head->receive(ally));
    EXPECT_EQ(ally.allyGuildId, ashford);
    EXPECT_EQ(answer<pk::GS2U_replayBuildCoalitions>(other), 1);
    EXPECT_EQ(answer<pk::GS2U_replayBuildCoalitions>(head), 1);
    // An answer to no proposal; then Faelan ends the alliance and both hear it.
    other->send(pk::U2GS_sendBuildCoalitions{2, thornwall, ashford});
    EXPECT_EQ(answer<pk::GS2U_replayBuildCoalitions>(other), -1);
    head->send(pk::U2GS_sendBuildCoalitions{1, 0, ashford});
    ASSERT_TRUE(other->receive(ally));
    EXPECT_EQ(ally.allyGuildId, 0);
    EXPECT_EQ(answer<pk::GS2U_replayBuildCoalitions>(head), 2);
}

// The guild list shows a kept guild's absent chairman and members where the config names them.
TEST_F(Kin, TheGuildListShowsAKeptGuildsLeaderAndMembers) {
    Player plain = join("kinplain", "Mara");
    plain->send(pk::U2GS_RequestGuildList{0});
    pk::GS2U_GuildInfoList page;
    ASSERT_TRUE(plain->receive(page));
    int seen = 0;
    for (const auto& g : page.guilds) {
        if (g.guildName == "Oakshield") {
            EXPECT_EQ(g.leaderName, "Sera");
            EXPECT_EQ(g.memberCount, 12);
            ++seen;
        } else if (g.guildName == "Elmreach") {
            EXPECT_EQ(g.leaderName, "");
            EXPECT_EQ(g.memberCount, 0);
            ++seen;
        }
    }
    EXPECT_EQ(seen, 2);
}

TEST_F(Kin, FormationsAreTrainedToTheirTopInAGuildForTheItemsOfTheirRow) {
    Player head = join("kinhead", "Faelan");
    EXPECT_EQ(count(head.bag.items, kGem), 6);
    head->send(pk::U2GS_RequestGuildZFaInfo{});
    pk::GS2U_ResponesZFa zfa;
    ASSERT_TRUE(head->receive(zfa));
    EXPECT_EQ(zfa.guildFormationA, 1);
    EXPECT_EQ(zfa.memberFormation1, 0);
    // Line 1 from level 0 takes four of the six gems; from level 1 four more, which are short.
    head->send(pk::U2GS_TrainZfa{1});
    pk::PlayerItemAmountChanged paid;
    ASSERT_TRUE(head->receive(paid));
    EXPECT_EQ(paid.id, head.stackOf(kGem));
    EXPECT_EQ(paid.amount, 2);
    ASSERT_EQ(answer<pk::GS2U_TrainResult>(head), 0);
    ASSERT_TRUE(head->receive(zfa));
    EXPECT_EQ(zfa.memberFormation1, 1);
    head->send(pk::U2GS_TrainZfa{1});
    EXPECT_EQ(answer<pk::GS2U_TrainResult>(head), -1);
    head->send(pk::U2GS_RequestGuildZFaInfo{});
    ASSERT_TRUE(head->receive(zfa));
    EXPECT_EQ(zfa.memberFormation1, 1);
    // Line 2 has no rows: its levels cost nothing, up to the top.
    for (int level = 1; level <= 10; ++level) {
        head->send(pk::U2GS_TrainZfa{2});
        ASSERT_EQ(answer<pk::GS2U_TrainResult>(head), 0);
        ASSERT_TRUE(head->receive(zfa));
        EXPECT_EQ(zfa.memberFormation2, level);
        EXPECT_EQ(zfa.memberFormation1, 1);
    }
    head->send(pk::U2GS_TrainZfa{2});
    EXPECT_EQ(answer<pk::GS2U_TrainResult>(head), -2);
    head->send(pk::U2GS_TrainZfa{3});
    EXPECT_EQ(answer<pk::GS2U_TrainResult>(head), -1);
    Player plain = join("kinplain", "Mara");
    plain->send(pk::U2GS_TrainZfa{2});
    EXPECT_EQ(answer<pk::GS2U_TrainResult>(plain), -1);
    // The bag as the next entry finds it.
    head.gs.reset();
    Player again = join("kinhead", "Faelan");
    EXPECT_EQ(count(again.bag.items, kGem), 2);
}

TEST_F(Kin, TheFinderListsTheOthersAndARequestAnsweredMakesATie) {
    Player mentor = join("kinhead", "Faelan");
    Player pupil = join("kinpupil", "Nell");
    // List 1: those who want a mentor (below level 30); list 2 those who would be one.
    mentor->send(pk::U2GS_RequestTeacherStudentInfo{1});
    pk::GS2U_ResponseTeacherStudentInfo list;
    ASSERT_TRUE(mentor->receive(list));
    // Wynn was made when the server started; her account never played.
    ASSERT_EQ(list.rowList.size(), 2u);
    EXPECT_EQ(list.rowList[0].name, "Wynn");
    EXPECT_EQ(list.rowList[0].level, 12);
    EXPECT_EQ(list.rowList[1].name, "Nell");
    EXPECT_EQ(list.rowList[1].level, 20);
    const int64_t wynn = list.rowList[0].playerId;
    pupil->send(pk::U2GS_RequestTeacherStudentInfo{2});
    ASSERT_TRUE(pupil->receive(list));
    ASSERT_EQ(list.rowList.size(), 1u);
    EXPECT_EQ(list.rowList[0].name, "Faelan");

    // Faelan offers to be Nell's mentor; she says yes and both hear the tie.
    mentor->send(pk::U2GS_JustMasterApprentice{pupil.id, 2});
    pk::GS2U_JustMasterApprentice asked;
    ASSERT_TRUE(pupil->receive(asked));
    EXPECT_EQ(asked.inviterId, mentor.id);
    EXPECT_EQ(asked.inviterName, "Faelan");
    EXPECT_EQ(asked.relation, 2);
    pupil->send(pk::U2GS_agreeMasterApprentice{mentor.id, 2});
    EXPECT_EQ(answer<pk::GS2U_MasterApprenticeResult>(pupil), 1);
    pk::GS2U_UpdateTeacher teacher;
    ASSERT_TRUE(pupil->receive(teacher));
    EXPECT_EQ(teacher.teacherId, mentor.id);
    EXPECT_EQ(answer<pk::GS2U_MasterApprenticeResult>(mentor), 1);
    pk::GS2U_UpdateStudentList students;
    ASSERT_TRUE(mentor->receive(students));
    EXPECT_EQ(students.studentIds, (std::vector<int64_t>{pupil.id}));

    // Refusals: a second mentor for Nell, a mentor below level 30, a player not on line, a
    // second answer.
    Player low = join("kinlow", "Orla");
    low->send(pk::U2GS_JustMasterApprentice{pupil.id, 2});
    EXPECT_EQ(answer<pk::GS2U_MasterApprenticeResult>(low), -4);
    pupil->send(pk::U2GS_JustMasterApprentice{low.id, 1});
    EXPECT_EQ(answer<pk::GS2U_MasterApprenticeResult>(pupil), -4);
    mentor->send(pk::U2GS_JustMasterApprentice{pupil.id, 2});
    EXPECT_EQ(answer<pk::GS2U_MasterApprenticeResult>(mentor), -6);
    mentor->send(pk::U2GS_JustMasterApprentice{wynn, 2});
    EXPECT_EQ(answer<pk::GS2U_MasterApprenticeResult>(mentor), -1);
    pupil->send(pk::U2GS_agreeMasterApprentice{mentor.id, 2});
    EXPECT_EQ(answer<pk::GS2U_MasterApprenticeResult>(pupil), -2);

    // Orla asks Faelan to be her mentor; his yes makes him her mentor too.
    low->send(pk::U2GS_JustMasterApprentice{mentor.id, 1});
    ASSERT_TRUE(mentor->receive(asked));
    EXPECT_EQ(asked.inviterId, low.id);
    EXPECT_EQ(asked.relation, 1);
    mentor->send(pk::U2GS_agreeMasterApprentice{low.id, 1});
    EXPECT_EQ(answer<pk::GS2U_MasterApprenticeResult>(mentor), 1);
    ASSERT_TRUE(mentor->receive(students));
    EXPECT_EQ(students.studentIds, (std::vector<int64_t>{pupil.id, low.id}));
    ASSERT_TRUE(low->receive(teacher));
    EXPECT_EQ(teacher.teacherId, mentor.id);

    // The next entry finds the mentor again.
    pupil.gs.reset();
    Player back = join("kinpupil", "Nell");
    ASSERT_TRUE(back->receive(teacher));
    EXPECT_EQ(teacher.teacherId, mentor.id);
}

TEST_F(Kin, TeamMatesOfEitherSexMarryAndTheRefusalsSayWhy) {
    Player a = join("kinbride", "Pia", 1);
    Player b = join("kingroom", "Quin", 0);
    // Not a team of two.
    b->send(pk::U2GS_MarryOperate{a.id, 1});
    pk::GS2U_MarryTips tip;
    ASSERT_TRUE(b->receive(tip));
    EXPECT_EQ(tip.tipsCode, -14);
    a->send(pk::inviteCreateTeam{b.id});
    pk::beenInviteCreateTeam invited;
    ASSERT_TRUE(b->receive(invited));
    b->send(pk::ackInviteCreateTeam{a.id, 1});
    pk::teamInfo team;
    ASSERT_TRUE(a->receive(team));
    ASSERT_TRUE(b->receive(team));

    // Quin proposes, Pia first says no, then yes to a second proposal.
    b->send(pk::U2GS_MarryOperate{a.id, 1});
    pk::GS2U_MarryAgree proposal;
    ASSERT_TRUE(a->receive(proposal));
    EXPECT_EQ(proposal.proposerId, b.id);
    EXPECT_EQ(proposal.proposerName, "Quin");
    ASSERT_TRUE(b->receive(tip));
    EXPECT_EQ(tip.tipsCode, 1);
    b->send(pk::U2GS_MarryOperate{a.id, 1});
    ASSERT_TRUE(b->receive(tip));
    EXPECT_EQ(tip.tipsCode, -9);  // the first still waits
    a->send(pk::U2GS_MarryOperate{b.id, 3});
    ASSERT_TRUE(b->receive(tip));
    EXPECT_EQ(tip.tipsCode, -8);
    b->send(pk::U2GS_MarryOperate{a.id, 1});
    ASSERT_TRUE(a->receive(proposal));
    a->send(pk::U2GS_MarryOperate{b.id, 2});
    pk::GS2U_UpdateMarryInfo married;
    ASSERT_TRUE(a->receive(married));
    EXPECT_EQ(married.spouseId, b.id);
    EXPECT_EQ(married.ringId, 5132);  // the level-1 ring item, whose icon the shortcut bar shows
    ASSERT_TRUE(b->receive(married));
    EXPECT_EQ(married.spouseId, a.id);
    // A second answer, and a proposal of the married.
    a->send(pk::U2GS_MarryOperate{b.id, 2});
    ASSERT_TRUE(a->receive(tip));
    EXPECT_EQ(tip.tipsCode, 0);
    b->send(pk::U2GS_MarryOperate{a.id, 1});
    ASSERT_TRUE(b->receive(tip));
    EXPECT_EQ(tip.tipsCode, -2);

    // The spouse is found again on entering; a divorce ends it for both.
    a.gs.reset();
    Player back = join("kinbride", "Pia", 1);
    ASSERT_TRUE(back->receive(married));
    EXPECT_EQ(married.spouseId, b.id);
    back->send(pk::U2GS_RemoveMarry{1});
    ASSERT_TRUE(b->receive(married));
    EXPECT_EQ(married.spouseId, 0);
}

}  // namespace
}  // namespace devtest
