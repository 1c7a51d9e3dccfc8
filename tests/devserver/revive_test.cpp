// The game server's monsters that strike back, the character's death and the revive request.

#include "DevServerFixture.h"

namespace devtest {
// Own names: the folder's sources are compiled together.
namespace revive_test {
namespace {

constexpr int kCells = 40;
int px(int cell) {
    return cell * 32 + 16;
}
int pyFromTop(int cell) {  // world pixels count y from the bottom
    return (kCells - 1 - cell) * 32 + 16;
}

struct Frame {
    int id;
    std::string body;
    template <class R>
    R as() const {
        pk::Reader rd(body.data(), static_cast<int>(body.size()));
        R r{};
        EXPECT_TRUE(read(rd, r));
        return r;
    }
};

class DevServerRevive : public DevServerTest {
protected:
    // Map 1 with a meek wolf and a fierce one (a blow of 60 back) side by side.
    void SetUp() override {
        DevServerTest::SetUp();
        ASSERT_TRUE(testsupport::writeFile(
            m_dir.file("maps/map1.json"),
            mapSource(1, kCells, {{"monster", 7, 3, 36}, {"monster", 8, 4, 36, 0, 0, 0, 60}})));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("maps/start.json"), "{\"map\": 1}"));
        devserver::Options o = options();
        o.maps = m_dir.file("maps");
        o.respawnMs = 200;
        ASSERT_TRUE(startServer(o));
        std::string key;
        const auto chosen = loginRoad("fighter", key);
        gs = std::make_unique<FrameClient>(ports().game, key);
        gameLogin(*gs, chosen);
        pk::ChangeMap map;
        hero = enter(*gs, "Fighter", map);
        ASSERT_NE(hero, 0);
        pk::LookInfoMonsterList monsters;
        ASSERT_TRUE(gs->receive(monsters));
        ASSERT_EQ(monsters.monsters.size(), 2u);
        meek = monsters.monsters[0].monsterId;
        fierce = monsters.monsters[1].monsterId;
        fierceX = monsters.monsters[1].x;
        moveTo(px(3) + 40, pyFromTop(36));
    }
    void moveTo(int x, int y) {
        gs->send(pk::PlayerStopMove{static_cast<int16_t>(x), static_cast<int16_t>(y)});
        pk::PlayerStopMove_S2C stopped;
        ASSERT_TRUE(gs->receive(stopped));
    }
    void hit(int combatId, int64_t target) {
        pk::U2GS_UseSkillRequest use;
        use.skillId = 101;
        use.targetIds = {target};
        use.combatId = combatId;
        use.direction = 1;
        gs->send(use);
    }
    // Every frame that comes before the answer to a heartbeat sent now.
    std::vector<Frame> answers() {
        gs->send(pk::U2GS_HeartBeat{});
        std::vector<Frame> out;
        for (;;) {
            Frame f;
            f.id = gs->nextId(&f.body);
            if (f.id == pk::GS2U_HeartBeatAck::kId || f.id < 0) break;
            out.push_back(std::move(f));
        }
        return out;
    }
    static std::vector<Frame> only(const std::vector<Frame>& frames, int id) {
        std::vector<Frame> out;
        for (const Frame& f : frames)
            if (f.id == id) out.push_back(f);
        return out;
    }

    std::unique_ptr<FrameClient> gs;
    int64_t hero = 0, meek = 0, fierce = 0;
    int fierceX = 0;
};

TEST_F(DevServerRevive, AFierceMonsterStrikesBackUntilTheCharacterDies) {
    // A meek monster takes its blow and gives none.
    hit(1, meek);
    auto d = only(answers(), pk::GS2U_AttackDamage::kId);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].as<pk::GS2U_AttackDamage>().targetId, meek);

    // 120 life, 60 a blow back: the second blow the fierce one survives kills.
    hit(2, fierce);
    const auto struck = answers();
    d = only(struck, pk::GS2U_AttackDamage::kId);
    ASSERT_EQ(d.size(), 2u);
    const auto back = d[1].as<pk::GS2U_AttackDamage>();
    EXPECT_EQ(back.targetId, hero);
    EXPECT_EQ(back.damage, 60);
    EXPECT_EQ(back.life, 60);
    EXPECT_EQ(back.lifeMax, 120);
    // The blow back is the monster's own attack under an id of its own, announced before its
    // damage: under the character's id the client would take the character for the attacker.
    const auto uses = only(struck, pk::GS2U_UseSkillToObject::kId);
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].as<pk::GS2U_UseSkillToObject>().attackerId, hero);
    const auto bite = uses[1].as<pk::GS2U_UseSkillToObject>();
    EXPECT_EQ(bite.attackerId, fierce);
    EXPECT_EQ(bite.targetIds, std::vector<int64_t>{hero});
    EXPECT_EQ(bite.skillId, 9001);
    EXPECT_EQ(bite.x, fierceX);
    EXPECT_EQ(bite.combatId, back.combatId);
    EXPECT_NE(back.combatId, 2);
    size_t biteAt = struck.size(), backAt = struck.size();
    for (size_t i = 0; i < struck.size(); ++i) {
        if (struck[i].id == pk::GS2U_UseSkillToObject::kId &&
            struck[i].as<pk::GS2U_UseSkillToObject>().attackerId == fierce)
            biteAt = i;
        if (struck[i].id == pk::GS2U_AttackDamage::kId &&
            struck[i].as<pk::GS2U_AttackDamage>().targetId == hero)
            backAt = i;
    }
    EXPECT_LT(biteAt, backAt);

    hit(3, fierce);
    const auto frames = answers();
    const auto dead = only(frames, pk::GS2U_CharactorDead::kId);
    ASSERT_EQ(dead.size(), 1u);
    EXPECT_EQ(dead[0].as<pk::GS2U_CharactorDead>().deadId, hero);
    EXPECT_EQ(dead[0].as<pk::GS2U_CharactorDead>().killerId, fierce);
    EXPECT_EQ(only(frames, pk::GS2U_AttackDamage::kId).back().as<pk::GS2U_AttackDamage>().life, 0);

    // The dead neither fight nor die again.
    hit(4, fierce);
    EXPECT_TRUE(answers().empty());
}

TEST_F(DevServerRevive, ARevivalRestoresLifeInPlaceOrInTown) {
    // Alive: nothing to revive.
    gs->send(pk::Reborn{1});
    EXPECT_TRUE(answers().empty());

    struct Case {
        int mode;
        bool town;
    };
    int combat = 0;
    bool standing = true;
    for (const Case& c : {Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.mode);
        // A fresh fierce monster each time: the one felled before stands up first.
        if (!standing) {
            pk::LookInfoMonsterList back;
            ASSERT_TRUE(gs->receive(back));
            ASSERT_EQ(back.monsters.size(), 1u);
            EXPECT_EQ(back.monsters[0].monsterId, fierce);
        }
        hit(++combat, fierce);
        hit(++combat, fierce);
        ASSERT_EQ(only(answers(), pk::GS2U_CharactorDead::kId).size(), 1u);
        gs->send(pk::Reborn{static_cast<int8_t>(c.mode)});
        const auto frames = answers();
        const auto revived = only(frames, pk::GS2U_CharactorRevived::kId);
        ASSERT_EQ(revived.size(), 1u);
        const auto r = revived[0].as<pk::GS2U_CharactorRevived>();
        EXPECT_EQ(r.actorId, hero);
        EXPECT_EQ(r.life, 120);
        EXPECT_EQ(r.lifeMax, 120);
        const auto moved = only(frames, pk::ChangeMap::kId);
        ASSERT_EQ(moved.size(), c.town ? 1u : 0u);
        if (c.town) {
            // The world's start: map 1, cell 32,32.
            const auto m = moved[0].as<pk::ChangeMap>();
            EXPECT_EQ(m.mapDataId, 1);
            EXPECT_EQ(m.x, 32 * 32 + 16);
        }
        // Standing again, the character fights: the fierce one falls and stands up anew.
        moveTo(px(3) + 40, pyFromTop(36));
        hit(++combat, fierce);
        const auto after = answers();
        EXPECT_EQ(only(after, pk::GS2U_AttackDamage::kId).size(), 1u);
        ASSERT_EQ(only(after, pk::GS2U_CharactorDead::kId).size(), 1u);
        EXPECT_EQ(only(after, pk::GS2U_CharactorDead::kId)[0].as<pk::GS2U_CharactorDead>().deadId, fierce);
        standing = !only(after, pk::LookInfoMonsterList::kId).empty();
    }
}

}  // namespace
}  // namespace revive_test
}  // namespace devtest
