// The game server's skill rules: a character enters with its class's starting skills, a study
// is granted and answered with the skill's id, and the studied skill comes back with the list
// on the next entry; a study before entering is refused, the one-key request teaches nothing;
// with the skill table a study costs its row's money, and a purse short of it keeps the skill
// unlearned.
#include "DevServerFixture.h"

namespace devtest {
namespace {

class SkillRules : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "7", "serverId": "70", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "mapId": 11, "startCell": [32, 32],
            "startSkills": {"0": [101, 1011], "2": [301]}}
})"));
        ASSERT_TRUE(startServer());
    }
    // Creates a character of the class and enters with it; the skill list it gets.
    std::vector<int> enter(FrameClient& gs, const std::string& name, int camp) {
        pk::U2GS_RequestCreatePlayer create;
        create.name = name;
        create.camp = static_cast<int8_t>(camp);
        gs.send(create);
        pk::GS2U_UserPlayerList list;
        EXPECT_TRUE(gs.receive(list));
        for (const auto& p : list.players)
            if (p.name == name) return enterWith(gs, p.playerId);
        return {};
    }
    static std::vector<int> enterWith(FrameClient& gs, int64_t playerId) {
        gs.send(pk::U2GS_SelPlayerEnterGame{playerId});
        pk::ChangeMap map;
        EXPECT_TRUE(gs.receive(map));
        pk::PlayerSkillInitInfo skills;
        EXPECT_TRUE(gs.receive(skills));  // after the map change, when the hero stands on it
        std::vector<int> ids;
        for (const auto& s : skills.skills) ids.push_back(s.skillId);
        return ids;
    }
    // A second connection of the account enters its one character; the skill list it gets.
    std::vector<int> enterAgain(const std::string& account) {
        std::string key;
        const auto chosen = loginRoad(account, key);
        FrameClient gs(ports().game, key);
        const auto players = gameLogin(gs, chosen);
        EXPECT_EQ(players.size(), 1u);
        return players.empty() ? std::vector<int>{} : enterWith(gs, players[0].playerId);
    }
};

// The skill table prices 1021 at 100 and 1022 at 400; 1031 is not in it.
class SkillCosts : public SkillRules {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/skill.json"), R"({"group": "skill", "tables": [
  {"name": "skill", "columns": ["SkillID", "SkillGroup", "ExtendLevel", "CastMoney", "Need_Experience"],
   "rows": [[1021, 12, 1, 100, 20], [1022, 12, 2, 400, 80]]}]})"));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/item.json"), R"({"group": "item", "tables": [
  {"name": "item", "columns": ["id", "itemType", "maxAmount", "name"], "rows": [[1001, 3, 99, "Potion"]]}]})"));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "7", "serverId": "70", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "mapId": 11, "startCell": [32, 32], "startMoney": 150,
            "startSkills": {"0": [101]}}
})"));
        devserver::Options o = options();
        o.tables = m_dir.file("tables");
        ASSERT_TRUE(startServer(o));
    }
    // The money the last property change of the character reported, -1 when none did.
    static int lastMoney(FrameClient& gs) {
        int money = -1;
        pk::PlayerPropertyChanged p;
        while (gs.receive(p, 300))
            for (const auto& c : p.changes)
                if (c.kind == 12) money = static_cast<int>(c.value);
        return money;
    }
};

}  // namespace

TEST_F(SkillCosts, AStudyPaysItsRowsMoneyAndAShortPurseLeavesTheSkillUnlearned) {
    std::string key;
    const auto chosen = loginRoad("payer", key);
    FrameClient gs(ports().game, key);
    gs.keep(pk::PlayerPropertyChanged::kId);
    gameLogin(gs, chosen);
    ASSERT_EQ(enter(gs, "Payer", 0), (std::vector<int>{101}));
    EXPECT_EQ(lastMoney(gs), 150);
    struct Case {
        int skill, result, money;  // money -1: no change reported
    } const cases[] = {{1021, 0, 50}, {1022, -3, -1}, {1031, 0, -1}};
    for (const Case& k : cases) {
        gs.send(pk::U2GS_StudySkill{k.skill});
        pk::GS2U_StudySkillResult r;
        ASSERT_TRUE(gs.receive(r)) << k.skill;
        EXPECT_EQ(r.skillId, k.skill);
        EXPECT_EQ(r.result, k.result) << k.skill;
        EXPECT_EQ(lastMoney(gs), k.money) << k.skill;
    }
    EXPECT_EQ(enterAgain("payer"), (std::vector<int>{101, 1021, 1031}));
}

TEST_F(SkillRules, AStudiedSkillIsGrantedAndComesBackOnTheNextEntry) {
    std::string key;
    const auto chosen = loginRoad("student", key);
    FrameClient gs(ports().game, key);
    gameLogin(gs, chosen);
    EXPECT_EQ(enter(gs, "Pupil", 0), (std::vector<int>{101, 1011}));
    gs.send(pk::U2GS_StudySkill{1021});
    pk::GS2U_StudySkillResult r;
    ASSERT_TRUE(gs.receive(r));
    EXPECT_EQ(r.skillId, 1021);
    EXPECT_EQ(r.result, 0);
    gs.send(pk::U2GS_StudySkill{0});
    pk::GS2U_OneKeyStudySkillResult all;
    ASSERT_TRUE(gs.receive(all));
    EXPECT_EQ(all.result, -1);
    EXPECT_TRUE(all.skillList.empty());

    // A second connection of the same account enters the same character.
    EXPECT_EQ(enterAgain("student"), (std::vector<int>{101, 1011, 1021}));
}

TEST_F(SkillRules, AClassWithoutStartingSkillsEntersWithAnEmptyListAndStudiesNeedTheWorld) {
    std::string key;
    const auto chosen = loginRoad("novice", key);
    FrameClient gs(ports().game, key);
    gameLogin(gs, chosen);
    // Before entering, a study gets no answer.
    gs.send(pk::U2GS_StudySkill{3021});
    EXPECT_TRUE(enter(gs, "Novice", 1).empty());
    gs.send(pk::U2GS_HeartBeat{});
    for (int id = gs.nextId(); id != 1058; id = gs.nextId()) {
        ASSERT_GE(id, 0) << "no heartbeat answer";
        EXPECT_NE(id, 768) << "a study answered outside the world";
    }
}

}  // namespace devtest
