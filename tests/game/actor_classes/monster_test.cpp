// Monsters from their look records: the fly-off away from the killer, the fade after it, the
// wild state's growth and aura, the label, and unknown data ids.
#include "game/Actor/Monster.h"

#include <array>
#include <ctime>
#include <utility>

#include "ClassFixture.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "UI/UI/UI.h"
#include "android/MemoryStatus.h"
#include "common/BuffCfg.h"
#include "common/SkillCfg.h"
#include "common/services/LogLines.h"
#include "game/Actor/ActorClasses.h"
#include "game/Actor/ActorView.h"
#include "game/Actor/PartyMonster.h"
#include "graphics/ASprite.h"
#include "graphics/AspriteManager.h"
#include "graphics/SFXModule.h"
#include "support/SoundRequests.h"
#include "support/SpriteWriter.h"

using namespace classtest;

namespace {

class Monsters : public ClassFixture {
protected:
    // Builds a monster the way an arriving record does, so the table row, the sounds and the wild
    // state are all applied by onLookInfoMonster(). The data id and the position are narrowed to
    // 16 bits and must fit. The check is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value.
    CMonster* spawn(long long id, int dataId, eng::Point p = eng::Point(100, 100), int wild = 0) {
        pk::LookInfoMonster r;
        r.monsterId = id;
        r.monsterDataId = static_cast<int16_t>(dataId);
        r.x = static_cast<int16_t>(p.x);
        r.y = static_cast<int16_t>(p.y);
        r.lifePercent = 100;
        r.wildState = static_cast<int8_t>(wild);
        CMonster* m = CMonster::node();
        EXPECT_TRUE(m->onLookInfoMonster(&r));
        return m;
    }
    // Counts the auras instead of asking whether there is one, so an aura added twice shows as 2.
    static int auras(CMonster* m) {
        int n = 0;
        for (ISFX* fx : m->GetSFXModule()->GetSFXContainer())
            if (fx->GetSFXIdentify() == CMonster::kWildEffectId) ++n;
        return n;
    }
    // Distances moved in each of `frames` frames of dt.
    static std::vector<float> steps(CMonster* m, float dt, int frames) {
        // Calls updateDeathFly() directly, so only the flight moves the monster, and records the
        // length of each move; the direction has to be checked separately.
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            const eng::Point before = m->getPosition();
            m->updateDeathFly(dt);
            const eng::Point d = m->getPosition() - before;
            out.push_back(std::sqrt(d.x * d.x + d.y * d.y));
        }
        return out;
    }
};

TEST_F(Monsters, AKilledMonsterFliesAwayFromItsKillerAndBrakes) {
    figure(500, ACTORTYPE_PLAYER, eng::Point(100, 50));  // below the monster: thrown upwards
    CMonster* wolf = spawn(10, 1);
    // The killer must be set before the state changes: the direction is ready as soon as Dead is
    // entered, with no frame in between.
    wolf->setHostAtkObjID(500);
    wolf->setStateForce(CharactorState_Dead, 8);
    EXPECT_NEAR(wolf->getDeathDirection().y, 1.f, 1e-6);
    // From 33.125 on each step is 6.25 shorter than the one before. The next after 8.125 would be
    // 1.875, but by then the flight is over and the monster stays put. In all it moves 163.125.
    const std::vector<float> want = {30.f, 30.f, 33.125f, 26.875f, 20.625f, 14.375f, 8.125f, 0.f, 0.f};
    const std::vector<float> got = steps(wolf, 0.025f, static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << "frame " << i;
    EXPECT_NEAR(wolf->getPositionX(), 100.f, 1e-4);  // straight up, x untouched
}

TEST_F(Monsters, BossKindsHoldTheSkillSheet72AndSkillsTheirEffectSheetsOnce) {
    AspriteManager* cache = spriteCache();
    // Both sheets must be on disk before the monsters are made, since the boss takes hold of sheet
    // 72 while it is being created.
    for (int sheet : {72, 5}) {
        SpriteInfo info;
        info.type = ACTORTYPE_SKILL_SFX;
        info.id = sheet;
        // The path is asked of the cache itself, so the file lies where the cache will look for
        // it.
        writeSprite(dir.path(), cache->GetSpritePath(info.type) + cache->GetSpriteName(info, ResName_Data),
                    {eng::Rect(0, 0, 4, 4)}, {{{255, 0, 0}}}, 4, 4);
    }
    CMonster* wolf = spawn(10, 1);    // an ordinary kind
    CMonster* dragon = spawn(11, 2);  // kind 3
    EXPECT_EQ(wolf->cachedSkillSheetCount(), 0u);
    EXPECT_EQ(dragon->cachedSkillSheetCount(), 1u);
    // A skill's attack, fly and hit sheets: each held once, sheet 0 and a missing one not at all.
    SkillInfo skill;
    skill.attackEffectSprite = 5;
    skill.flyEffectSprite = 5;
    skill.hitEffectSprite = 0;
    // Three fields, one sheet: 5 is named twice but held once, and 0 means no sheet.
    wolf->CacheUsedSkillSFX(&skill);
    EXPECT_EQ(wolf->cachedSkillSheetCount(), 1u);
    skill.hitEffectSprite = 9;  // no such file
    // The repeated call neither holds sheet 5 a second time nor counts the missing sheet 9.
    wolf->CacheUsedSkillSFX(&skill);
    EXPECT_EQ(wolf->cachedSkillSheetCount(), 1u);
    dragon->CacheUsedSkillSFX(&skill);
    // Sheet 72 from its creation plus sheet 5 from the skill; 9 adds nothing here either.
    EXPECT_EQ(dragon->cachedSkillSheetCount(), 2u);
}

TEST_F(Monsters, KillerPlacesDecideTheThrow) {
    struct Case {
        const char* what;
        bool killerThere;
        eng::Point killer;
        eng::Point dir;
    } cases[] = {
        {"killer on the monster's spot", true, eng::Point(100, 100), eng::Point(0, 1)},
        {"killer to the right", true, eng::Point(160, 100), eng::Point(-1, 0)},
        {"killer already gone", false, eng::Point(0, 0), eng::Point(0, 0)},
    };
    // Each case has its own killer id, 920 to 922, so the last case cannot find a figure
    // registered by an earlier one.
    long long id = 20;
    for (const Case& c : cases) {
        if (c.killerThere) figure(900 + id, ACTORTYPE_PLAYER, c.killer);
        CMonster* m = spawn(id, 1);
        m->setHostAtkObjID(900 + id);
        m->setStateForce(CharactorState_Dead, 8);
        // The direction points from the killer to the monster at unit length: from (160, 100) to
        // (100, 100) is (-60, 0), which becomes (-1, 0). On the same spot there is no direction to
        // take, and straight up is used. A killer that is not registered gives (0, 0).
        EXPECT_NEAR(m->getDeathDirection().x, c.dir.x, 1e-6) << c.what;
        EXPECT_NEAR(m->getDeathDirection().y, c.dir.y, 1e-6) << c.what;
        steps(m, 0.025f, 10);
        if (!c.killerThere) {
            // With no direction the monster does not move in ten frames, yet it is still dead.
            EXPECT_EQ(m->getPosition(), eng::Point(100, 100)) << c.what;
        }
        EXPECT_TRUE(m->isDead()) << c.what;
        ++id;
    }
}

TEST_F(Monsters, BossKindsGlideUntilTheirHopLands) {
    figure(500, ACTORTYPE_PLAYER, eng::Point(40, 100));
    CMonster* dragon = spawn(11, 2);
    ASSERT_TRUE(dragon->isBoss());
    dragon->setHostAtkObjID(500);
    dragon->setStateForce(CharactorState_Dead, 8);
    // Three equal steps of 6 in 0.025 s, a steady 240 a second, where an ordinary monster starts
    // with steps of 30 and then brakes.
    for (float d : steps(dragon, 0.025f, 3)) EXPECT_NEAR(d, 6.f, 1e-3);
    // The killer stands at x 40, to the left, so the glide goes right.
    EXPECT_GT(dragon->getPositionX(), 100.f);
}

// The fade drops (int)(dt x 200) a frame, never below 0: a frame shorter than 5 ms drops none.
TEST_F(Monsters, TheFadeAfterDeathDropsWholeStepsAFrame) {
    struct Case {
        float dt;
        int frames;
        int opacity;
    } cases[] = {
        {0.025f, 51, 0},     // 40 frames a second: gone in 51 frames
        {0.025f, 25, 130},   // 25 x 5
        {0.0167f, 50, 105},  // 60 frames a second: 3 a frame
        {0.01f, 200, 0},     // 2 a frame, never below 0
        {0.004f, 100, 255},  // 0.8 a frame: no step
    };
    // All cases start from opacity 255. 51 frames of 5 take off exactly 255. At 0.0167 the product
    // 3.34 is cut to 3, so 50 frames take 150 and leave 105. 200 frames of 2 would take 400, which
    // is where the lower bound matters.
    long long id = 40;
    for (const Case& c : cases) {
        CMonster* m = spawn(id++, 1);
        m->setStateForce(CharactorState_Vanish, 8);
        // Despite its name updateDeathFly() also runs the fade once the monster is in Vanish.
        for (int i = 0; i < c.frames; ++i) m->updateDeathFly(c.dt);
        EXPECT_EQ(m->getOpacity(), c.opacity) << "dt " << c.dt << " frames " << c.frames;
    }
}

TEST_F(Monsters, TheWildStateGrowsCarriesOneAuraAndShrinksBack) {
    CMonster* wolf = spawn(12, 1);
    wolf->ChangeWildState(1);
    wolf->ChangeWildState(1);  // entered twice without leaving
    // Growth of 0.5 in 0.125 s is 0.1 a frame here, so five frames reach the full size.
    for (int i = 0; i < 5; ++i) wolf->update(0.025f);
    EXPECT_NEAR(wolf->getWildFactorNow(), 1.5f, 1e-3);  // 1.0 to 1.5 in 0.125 s
    // The change to Wild may come a frame or so after the size is reached; the limit of two keeps
    // the loop from hiding a state that never arrives.
    for (int i = 0; i < 2 && wolf->getWildAnimState() != CMonster::WildAnim_Wild; ++i) wolf->update(0.025f);
    EXPECT_EQ(wolf->getWildAnimState(), CMonster::WildAnim_Wild);
    EXPECT_EQ(auras(wolf), 1);
    EXPECT_NEAR(wolf->GetAnimation()->getScale(), 1.5f, 1e-3);
    // Asking for the wild state when it is already reached must not start the growth again or add
    // a second aura.
    wolf->ChangeWildState(1);
    for (int i = 0; i < 6; ++i) wolf->update(0.025f);
    EXPECT_EQ(auras(wolf), 1);
    wolf->ChangeWildState(0);
    EXPECT_EQ(auras(wolf), 1);  // the aura stays while it shrinks
    // Eight frames are 0.2 s, longer than the 0.125 s the growth took, so the shrinking is over
    // and the aura has been removed.
    for (int i = 0; i < 8; ++i) wolf->update(0.025f);
    EXPECT_EQ(wolf->getWildAnimState(), CMonster::WildAnim_Calm);
    EXPECT_EQ(auras(wolf), 0);
    EXPECT_NEAR(wolf->GetAnimation()->getScale(), 1.f, 1e-3);
    // A record that arrives wild starts enlarged with its aura.
    CMonster* fierce = spawn(13, 1, eng::Point(10, 10), 1);
    // No update() has run, so both the aura and the size come from the record alone, with no
    // growth phase.
    EXPECT_EQ(auras(fierce), 1);
    EXPECT_NEAR(fierce->GetAnimation()->getScale(), 1.5f, 1e-3);
}

TEST_F(Monsters, LabelsShowTheLevelRedForActiveOnesAndStayOnTheNameMaps) {
    CMonster* wolf = spawn(14, 1);
    EXPECT_EQ(wolf->getNameLabel(), nullptr);  // no label off the name maps
    // Being the target is what earns a label on this map, and draw() is what creates it.
    aimAt(14);
    wolf->draw();
    ASSERT_NE(wolf->getNameLabel(), nullptr);
    EXPECT_EQ(wolf->GetShowName(), "Wolf(LV7)");
    // While it is the target the label is made afresh each frame: a hidden one shows again.
    wolf->ShowName(false);
    wolf->draw();
    ASSERT_NE(wolf->getNameLabel(), nullptr);
    EXPECT_TRUE(wolf->getNameLabel()->isVisible());
    wolf->SetUnShowName();
    EXPECT_EQ(wolf->getNameLabel(), nullptr);
    // On a name map the label belongs to the monster whether or not it is the target, so
    // SetUnShowName(), which removed the wolf's label above, leaves the dragon's in place.
    world->setId(45);
    CMonster* dragon = spawn(15, 2);
    // Row 2 has Active 1, which wraps the name in red colour tags; the wolf's row has 0 and stays
    // plain.
    EXPECT_EQ(dragon->GetShowName(), "<C=255,0,0>Dragon(LV40)</C>");
    dragon->SetUnShowName();
    EXPECT_NE(dragon->getNameLabel(), nullptr);
    EXPECT_FALSE(spawn(16, 3)->isVisible());  // isShow 0
}

// A look record's buffs keep their remaining seconds (the countdown) and their value.
TEST_F(Monsters, LookBuffsKeepTheirSecondsAndValue) {
    pk::LookInfoMonster r;
    r.monsterId = 7;
    r.monsterDataId = 1;
    r.lifePercent = 100;
    ASSERT_TRUE(
        tw::writeGroup(dir.path(), tw::Group{"buff", {tw::Table{"buff", {"Buff_id"}, {{301}, {302}}}}}));
    // The buff rows have to be loaded before the record is read, as the record names them by id.
    ASSERT_TRUE(BuffCfg::instance()->init("buff"));
    // Different numbers for seconds and value, so mixing up the two fields fails. The second buff
    // has 0 seconds left and is kept all the same.
    r.buffs = {pk::ObjectBuff{301, 45, 3}, pk::ObjectBuff{302, 0, 1}};
    // Taken before the record is read, as a lower bound for the arrival time in whole seconds.
    const int before = static_cast<int>(std::time(nullptr));
    CMonster* m = CMonster::node();
    ASSERT_TRUE(m->onLookInfoMonster(&r));
    for (const pk::ObjectBuff& sent : r.buffs) {
        const CharactorBuff* kept = m->FindBuff(sent.buffDataId);
        ASSERT_NE(kept, nullptr) << sent.buffDataId;
        EXPECT_EQ(std::make_pair(kept->duration, kept->stack),
                  std::make_pair(static_cast<int>(sent.remainSeconds), static_cast<int>(sent.buffValue)));
        EXPECT_GE(kept->arriveTime, before);
    }
    // BuffCfg outlives the test, so it is not left pointing at the group written here.
    BuffCfg::instance()->init("no buffs");
}

TEST_F(Monsters, LookInfoListsMakeMonstersAndSkipUnknownRows) {
    // The list handler creates its actors through these makers and puts them into this registry,
    // so both must be installed before it runs.
    installActorClassMakers();
    setActorViewRegistry(&registry);
    pk::LookInfoMonsterList list;
    // The unknown row 99 stands in the middle, which shows that a failed record does not stop the
    // ones after it.
    for (int data : {1, 99, 2}) {
        pk::LookInfoMonster r;
        r.monsterId = 100 + data;
        r.monsterDataId = static_cast<int16_t>(data);
        r.x = 64;
        r.y = 96;
        // Only actor 102 gets a target away from x 0, and it is the one checked for a walk below.
        r.targetX = data == 2 ? 200 : 0;
        list.monsters.push_back(r);
    }
    const auto lines = logLinesOf([&] { pk::OnLookInfoMonsterList(&list); });
    // Two actors from three records: 101 and 102 are registered, 199 is not. The log line still
    // counts all 3, because it reports what arrived.
    EXPECT_EQ(registry.GetMapActors().size(), 2u);
    ASSERT_NE(dynamic_cast<CMonster*>(registry.FindActor(101)), nullptr);
    EXPECT_EQ(registry.FindActor(199), nullptr);
    // The unknown row's error, then the list's arrival, which scripts wait for.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("CMonster::onLookInfoMonster monster_data_id[99] can not find"),
              std::string::npos);
    EXPECT_NE(lines[1].find("look: 3 monster(s) arrived, the first 101"), std::string::npos);
    auto* walker = static_cast<CMonster*>(registry.FindActor(102));
    GameCMDSystem* cmds = walker->GetGameCMDSystem();
    // The walk may be waiting in the queue or already be the current command, so both places are
    // added up; exactly one is expected.
    EXPECT_EQ(cmds->queuedCount() + (cmds->GetCurGameCMD() ? 1u : 0u), 1u);  // walks to its target
    EXPECT_EQ(walker->getPosition(), eng::Point(64, 96));
    // Both settings are global, and the registry is a member of the fixture, so neither may stay
    // behind after the test.
    setActorViewRegistry(nullptr);
    actorViewMakers() = ActorViewMakers{};
}

TEST_F(Monsters, PartyMonstersTakeTheFirstRowAndALifeFraction) {
    writeTable("partymonster", {"id", "name", "level", "maxlife", "itemid"},
               {{7, "Log", 3, 1000, 55}, {7, "Second", 9, 10, 0}});
    SpecificMonsterCfg* cfg = SpecificMonsterCfg::instance();
    // Forgets rows loaded earlier, so that the list below reads the table just written.
    cfg->reset();
    pk::LookInfoWoodMonsterList list;
    pk::LookInfoWoodMonster r;
    r.actorId = 70;
    r.dataId = 7;
    // 500 of the row's maxlife of 1000 gives the 0.5 checked below; with the second row's maxlife
    // of 10 it would not.
    r.life = 500;
    r.x = 30;
    list.monsterList.push_back(r);
    r.actorId = 71;
    r.dataId = 8;  // not in the table
    list.monsterList.push_back(r);
    pk::OnLookInfoWoodMonsterList(&list);
    auto* log = dynamic_cast<SpecificMonster*>(registry.FindActor(70));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(registry.FindActor(71), nullptr);
    EXPECT_FLOAT_EQ(log->getperlife(), 0.5f);
    EXPECT_EQ(log->getRow()->itemId, 55);
    EXPECT_EQ(log->GetShowName(), "Log(LV3)");  // first row, never red
    // A second load reads nothing again, even with the table gone.
    writeTable("partymonster", {"id"}, {{1}});
    // Drops the cached table files, so a second read would find the new file with its single row.
    BinTable::Clear();
    cfg->init();
    // Both rows with id 7 are kept in the table; a lookup simply takes the first. A size of 1
    // would mean the file had been read again.
    EXPECT_EQ(cfg->size(), 2u);
    cfg->reset();
}

}  // namespace

namespace {

TEST_F(Monsters, LifeBarsAreDrawnOncePerRuleThatHolds) {
    struct Case {
        const char* what;
        ACTORTYPE type;
        int dataId, map;
        bool target, slave, ladder;
        int bars;
    } cases[] = {
        {"plain monster", ACTORTYPE_MONSTER, 1, 5, false, false, false, 0},
        {"the target", ACTORTYPE_MONSTER, 1, 5, true, false, false, 1},
        {"the target caught as a slave", ACTORTYPE_MONSTER, 1, 5, true, true, false, 2},
        {"the always-shown monster, targeted on the melee map", ACTORTYPE_MONSTER, 6000, 888, true, false,
         false, 3},
        {"a ladder fighter", ACTORTYPE_PLAYER, 1, 5, false, false, true, 1},
        {"the hero on an arena map", ACTORTYPE_HERO, 1, 3600, false, false, false, 0},
        {"another player on an arena map", ACTORTYPE_PLAYER, 1, 3600, false, false, false, 1},
        {"a targeted plant", ACTORTYPE_PLANT, 1, 888, true, true, false, 0},
    };
    long long id = 600;
    for (const Case& c : cases) {
        // The map is set before the bars are counted, since some rules hold only on certain maps.
        world->setId(c.map);
        Figure* f = figure(id, c.type, eng::Point(0, 0));
        f->setDataID(c.dataId);
        f->setCatchSlave(c.slave);
        f->setTianTiFight(c.ladder);
        // For a case without a target this also clears the previous case's aim.
        aimAt(c.target ? id : 0);
        // The rules add up instead of excluding one another: a target counts 1 and a caught slave
        // one more, making 2. A plant gets no bar even when it is both.
        EXPECT_EQ(f->hpBarsWanted(), c.bars) << c.what;
        ++id;
    }
    // A candidate of the hero's fight shows its bar once hurt, unless it fights on the ladder.
    world->setId(5);
    // With no current target the target rule adds nothing, so the counts below come from the
    // candidate and ladder rules alone.
    aimAt(0);
    const struct {
        const char* what;
        float life;
        bool ladder;
        int bars;
    } candidates[] = {
        {"a candidate at full life", 1.f, false, 0},
        {"a hurt candidate", 0.5f, false, 1},
        {"a hurt candidate on the ladder", 0.5f, true, 1},  // the ladder's own rule
    };
    for (const auto& c : candidates) {
        Figure* f = figure(id, ACTORTYPE_MONSTER, eng::Point(0, 0));
        f->setDataID(1);
        f->setTianTiFight(c.ladder);
        f->setperlife(c.life, 1);
        // Adds the monster to the candidates without making it the current target, as the 0
        // expected at full life shows.
        TargetState::get().addMonsterTarget(id);
        EXPECT_EQ(f->hpBarsWanted(), c.bars) << c.what;
        ++id;
    }
}

}  // namespace

namespace {

TEST_F(Monsters, TheLifeBarIsFilledToTheLifeFraction) {
    eng::reportFreeMemory(4096.0);
    // The bar: frame 0 the filled (red) bar, frame 1 the empty (blue) one, 40 × 4 px.
    writeSprite(dir.path(), "Sprite/object/PlayerHP", {eng::Rect(-20, 0, 40, 4), eng::Rect(-20, 0, 40, 4)},
                {{{255, 0, 0}}, {{0, 0, 255}}}, 40, 4);
    writeSprite(dir.path(), "body", {eng::Rect(-4, -16, 8, 16)}, {{{0, 255, 0}}}, 8, 16);
    auto* body = new ASprite();
    ASSERT_TRUE(body->Load("body", "body", ACTORTYPE_MONSTER, true, true));
    SpriteInfo barInfo;  // the bar is in the sprite cache
    barInfo.type = ACTORTYPE_OBJECT;
    barInfo.id = 6;
    ASprite* bar = spriteCache()->LoadSprite(barInfo, false, true, true);
    ASSERT_TRUE(bar && bar->IsDataLoaded());
    // The bar covers 40 x 4 = 160 pixels. Life 0.5 fills 20 columns of 4, so 80 are red, and the
    // blue part is whatever remains of the 160.
    struct Case {
        float life;
        int red;
    } cases[] = {{1.f, 160}, {0.5f, 80}, {0.25f, 40}, {0.f, 0}};
    long long id = 1;
    for (const Case& c : cases) {
        Figure& f = *figure(id, ACTORTYPE_MONSTER, eng::Point(32, 8));
        // One body sprite serves all four figures, so a reference is added for each; the test's
        // own is released at the end.
        body->retain();
        f.GetAnimation()->AddASprite(body, ACTORTYPE_MONSTER);
        f.ChangeAnimation(0, 8, true, 0);
        // The bar must be added first, because the id returned by GetGuidHp() goes into
        // setperlife().
        f.AddGuidHp();
        f.setperlife(c.life, f.GetGuidHp());
        aimAt(id++);  // the target's bar
        gl.clear(0.f, 0.f, 0.f, 1.f);
        f.visit();
        // The picture may be read only after DrawAll() has run, or the bar would be missing from
        // it.
        SimpleRender::GetInstance()->DrawAll();
        gl.read();
        // The start values lie outside the 64 columns, so the first red or blue pixel found
        // replaces them.
        int red = 0, blue = 0, lastRed = -1, firstBlue = 64;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const testsupport::RGBA p = gl.pixel(x, y);
                // The thresholds leave out the green body and the black background, so only bar
                // pixels are counted.
                if (p.r > 200 && p.g < 50 && p.b < 50) ++red, lastRed = std::max(lastRed, x);
                if (p.b > 200 && p.r < 50 && p.g < 50) ++blue, firstBlue = std::min(firstBlue, x);
            }
        // A tolerance of 8 pixels is two columns of the bar.
        EXPECT_NEAR(red, c.red, 8) << "life " << c.life;
        EXPECT_NEAR(blue, 160 - c.red, 8) << "life " << c.life;
        // At full and at zero life one of the colours is absent and there is no border to compare.
        if (red > 0 && blue > 0) {
            EXPECT_LT(lastRed, firstBlue) << "life " << c.life;  // filled from the left
        }
    }
    bar->release();
    body->release();
}

TEST_F(Monsters, TheRowsBornAndDeathSoundsPlayAndEmptyCellsPlayNone) {
    struct Case {
        int dataId;
        std::vector<std::string> born, death;
    } cases[] = {
        {1, {"Music/wolf_in.spd"}, {"Music/wolf_out.spd"}},
        {2, {}, {"Music/dragon_out.spd"}},
        {3, {}, {}},
    };
    long long id = 700;
    for (const Case& c : cases) {
        CMonster* m = nullptr;
        // The monster is created inside the recorded call, because the born sound is asked for
        // while its record is being read.
        EXPECT_EQ(testsupport::soundsAskedWhile([&] { m = spawn(++id, c.dataId); }), c.born) << c.dataId;
        // The next check uses the pointer, so the test stops here if none was made.
        ASSERT_NE(m, nullptr);
        // Entering Dead is enough to ask for the death sound; no frame has to pass. An empty cell
        // asks for nothing at all, not for a bare "Music/" path.
        EXPECT_EQ(testsupport::soundsAskedWhile([&] { m->setStateForce(CharactorState_Dead, 8); }), c.death)
            << c.dataId;
    }
}

}  // namespace
