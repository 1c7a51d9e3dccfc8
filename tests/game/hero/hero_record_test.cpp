// The hero's record: the base info, password flags, life bounds, meridians, the property,
// money, experience and variable messages, and what it sends to a real server while it
// supplies itself (blood pools, buff objects).
#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "HeroFixture.h"
#include "common/ItemFeatureCfg.h"
#include "common/Net/Net.h"
#include "common/PlayerClassCfg.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroHandlers.h"
#include "graphics/AspriteManager.h"
#include "graphics/SFXModule.h"
#include "protocol/guild.h"
#include "protocol/player.h"
#include "support/NetTestServer.h"
#include "support/SoundRequests.h"

using namespace herotest;

namespace {
class HeroRecord : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        s_current = this;
        listening.add(heroEvents().gained, [](int icon, int amount, int kind) {
            s_current->gains.push_back({icon, amount, kind});
        });
    }
    void TearDown() override {
        listening.clear();
        s_current = nullptr;
        Variant::instance()->Uninitialize();
        HeroFixture::TearDown();
    }
    struct Gain {
        int icon, amount, kind;
        bool operator==(const Gain& o) const {
            return icon == o.icon && amount == o.amount && kind == o.kind;
        }
    };
    std::vector<Gain> gains;
    ModelSubscriptions listening;
    static inline HeroRecord* s_current = nullptr;
};

// Message ids of the frames a server received, in order.
std::vector<int> idsOf(const testsupport::NetTestServer& server) {
    std::vector<int> ids;
    for (const auto& f : server.frames()) ids.push_back(f.id);
    return ids;
}
}  // namespace

TEST_F(HeroRecord, TheHeroStaysThroughAMapChange) {
    CHero* hero = CHero::node();
    pk::PlayerBaseInfo info;
    info.playerId = 1;
    info.name = "Hero";
    hero->onPlayerBaseInfo(info);
    ASSERT_EQ(registry.GetHero(), hero);
    registry.onChangeMap();
    EXPECT_EQ(registry.GetHero(), hero);
    EXPECT_EQ(registry.FindActor(1), hero);
}

TEST_F(HeroRecord, TheKillTimersEndIsHeldWithinAnIntForTheLargestRemainder) {
    CHero* hero = CHero::node();
    const struct {
        int remain;
        bool ends;
    } cases[] = {{0, false}, {-5, false}, {60, true}, {std::numeric_limits<int>::max(), true}};
    for (const auto& c : cases) {
        hero->setPK_Kill_RemainTime(c.remain);
        EXPECT_EQ(hero->getPK_Kill_RemainTime(), c.remain);
        if (c.ends)
            EXPECT_GE(hero->getPK_Kill_EndTime(), c.remain) << c.remain;
        else
            EXPECT_EQ(hero->getPK_Kill_EndTime(), 0) << c.remain;
    }
}

TEST_F(HeroRecord, BaseInfoKeepsOnlyWhetherThePasswordsAreSet) {
    CHero* hero = CHero::node();
    pk::PlayerBaseInfo info;
    info.playerId = 3;
    info.name = "Hero";
    info.storagePassWord = "s3cret-storage";
    info.goldPassWord = "";
    info.pkKillValue = 3;
    info.talismanId = 0;
    info.money = 50;
    info.moneyBinded = 60;
    info.life = 500;
    info.lifeMax = 400;
    hero->onPlayerBaseInfo(info);
    EXPECT_EQ(registry.GetHero(), hero);
    EXPECT_TRUE(hero->getstoragePasswordSet());
    EXPECT_FALSE(hero->getgoldPasswordSet());
    EXPECT_EQ(hero->GetShowName().find("s3cret"), std::string::npos);
    EXPECT_EQ(hero->getNameStyle(), 1);  // a PK kill value draws the name in style 1
    EXPECT_EQ(hero->getLife(), 400);
    hero->setLifeMax(300);
    EXPECT_EQ(hero->getLife(), 300);
    EXPECT_TRUE(hero->canUseBindedMoney(100));
    hero->setmoney(30);
    EXPECT_FALSE(hero->canUseBindedMoney(100));
    hero->setVisible(false);
    EXPECT_TRUE(hero->isVisible());
    EXPECT_EQ(hero->getTalismanId(), 0);
}

TEST_F(HeroRecord, MeridiansOnlyRise) {
    CHero* hero = makeHero();
    hero->addHeroNerve(5, 2, 4, 0, 0);
    hero->addHeroNerve(5, 2, 3, 0, 0);  // same layer, lower acupoint
    EXPECT_EQ(hero->getCurNeverAcupoin(5, 2), 4);
    hero->addHeroNerve(5, 1, 9, 0, 0);  // lower layer
    EXPECT_EQ(hero->getCurNeverNumber(5), 2);
    hero->addHeroNerve(5, 7, 7, 0, 0);  // not in the table
    EXPECT_EQ(hero->getCurNeverNumber(5), 2);
    hero->addHeroNerve(5, 3, 1, 0, 0);
    EXPECT_EQ(hero->getCurNeverNumber(5), 3);
    EXPECT_EQ(hero->getCurNeverAcupoin(5, 2), 0);
    struct Case {
        int number, acupoint;
        bool learned;
    };
    for (const Case& c : {Case{3, 1, true}, Case{3, 2, false}, Case{2, 9, true}, Case{4, 0, false}})
        EXPECT_EQ(hero->isLearnNerve(5, c.number, c.acupoint), c.learned) << c.number << "/" << c.acupoint;
    EXPECT_FALSE(hero->isLearnNerve(6, 1, 1));
}

TEST_F(HeroRecord, PropertyMoneyAndExperienceMessages) {
    CHero* hero = makeHero();
    hero->setLevel(10);
    pk::PlayerPropertyChanged props;
    props.changes = {{0, 13}, {0, 12}, {12, 900}, {23, 800}, {25, 1}, {99, 1}, {1, 5000}};
    auto timedBack = [&] {
        int n = 0;
        for (ISFX* fx : hero->GetSFXModule()->GetSFXContainer())
            n += fx->GetLifeStyle() == LifeStyle_Timed && fx->GetSFXLocation() == SFXLocation_Back;
        return n;
    };
    const int before = timedBack();
    pk::OnPlayerPropertyChanged(&props);
    EXPECT_EQ(timedBack(), before + 4);  // two bursts for each level entry, up or down
    EXPECT_EQ(hero->getLevel(), 12);
    EXPECT_EQ(hero::levelsGainedSinceExp(), 0);  // the last level entry went down
    EXPECT_EQ(hero->getmoney(), 900);
    EXPECT_EQ(hero->getAttackSpeed(), 800);
    EXPECT_EQ(hero->getLife(), 100);  // bounded by the maximum

    // Level n needs 100 * n experience.
    std::vector<std::vector<tw::Cell>> levels;
    for (int n = 1; n <= 20; ++n) levels.push_back({100 * n, 0});  // row n is level n
    ASSERT_TRUE(tw::writeGroup(
        dir.path(), tw::Group{"player_exp", {tw::Table{"PlayerClass", {"exp", "fabao_exp"}, levels}}}));
    ASSERT_TRUE(PlayerLevelEXPCfg::instance()->init("player_exp"));
    props.changes = {{0, 14}};
    pk::OnPlayerPropertyChanged(&props);
    EXPECT_EQ(hero::levelsGainedSinceExp(), 2);
    hero->setexp(10);
    pk::PlayerEXPChanged exp;
    exp.exp = 40;
    pk::OnPlayerEXPChanged(&exp);
    // The gain counts what levels 13 and 12 needed.
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0], (Gain{577, 40 - 10 + 1300 + 1200, 577}));
    EXPECT_EQ(hero::levelsGainedSinceExp(), 0);
    gains.clear();

    pk::PlayerMoneyChanged money;
    money.moneyType = 0;
    money.value = 500;  // lower: written, no notice
    pk::OnPlayerMoneyChanged(&money);
    EXPECT_EQ(hero->getmoney(), 500);
    money.moneyType = 3;
    money.value = 20;
    pk::OnPlayerMoneyChanged(&money);
    EXPECT_EQ(hero->getgoldBinded(), 20);
    EXPECT_EQ(gains, (std::vector<Gain>{{575, 20, 3}}));
}

// Every level entry plays the level-up sound; above level 10 the hero's voice follows, by sex.
TEST_F(HeroRecord, ALevelEntryPlaysTheLevelUpSoundAndAboveTenTheVoice) {
    CHero* hero = makeHero();
    struct Case {
        int sex, from, to;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {0, 9, 10, {"Music/Levelup.spd"}},
        {0, 10, 11, {"Music/Levelup.spd", "Music/zor_2.spd"}},
        {1, 10, 11, {"Music/Levelup.spd", "Music/zor_1.spd"}},
        {2, 30, 30, {"Music/Levelup.spd", "Music/zor_1.spd"}},  // the same level still plays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        hero->setSex(c.sex);
        hero->setLevel(c.from);
        pk::PlayerPropertyChanged props;
        props.changes = {{0, c.to}};
        EXPECT_EQ(testsupport::soundsAskedWhile([&] { pk::OnPlayerPropertyChanged(&props); }), c.sounds);
    }
}

TEST_F(HeroRecord, PlayerVariablesReachTheHeroAndOutOfRangeIndexesAreDropped) {
    CHero* hero = makeHero();
    Variant::instance()->setPlayerVariant(2, 70);  // set before the batch
    pk::GS2U_VariantDataSet batch;
    batch.kind = 1;
    batch.variants = {{21, 33}, {300, 5}, {44, 9}};
    pk::OnGS2U_VariantDataSet(&batch);
    EXPECT_EQ(hero->getshengyuHonor(), 70);
    EXPECT_EQ(hero->getshengyugoldBinded(), 33);
    EXPECT_EQ(hero->getuseshengyuContribute(), 9);
    EXPECT_EQ(Variant::instance()->getPlayerVariant(300), 0);
    // The master title is variable 38 as a signed 8-bit value: 127 stays, 128 is -128.
    const struct {
        int value;
        signed char title;
    } titles[] = {{127, 127}, {128, -128}, {-128, -128}, {-129, 127}};
    for (const auto& t : titles) {
        batch.variants = {{38, t.value}};
        pk::OnGS2U_VariantDataSet(&batch);
        EXPECT_EQ(hero->getMasterTitle(), t.title) << t.value;
    }
    batch.kind = 2;
    batch.variants = {{0, 1}, {100, 2}, {99, 3}};
    pk::OnGS2U_VariantDataSet(&batch);
    EXPECT_EQ(Variant::instance()->getWorldVariant(99), 3);
    EXPECT_EQ(Variant::instance()->getWorldVariant(0), 0);
}

TEST_F(HeroRecord, BloodPoolsAreAskedForOnceInTheirCoolDownAndBuffObjectsOnEveryFrameOnThem) {
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    CHero* hero = makeHero(eng::Point(100, 100));
    hero->setHeroHpPercent(50);
    hero->setbloodpool(1000);
    hero->setperlife(0.3f, hero->GetGuidHp());
    auto* object = new CPlayer();
    object->setActorType(static_cast<ACTORTYPE>(21));
    object->setActorID(900);
    object->init();
    object->setPosition(eng::Point(105, 95));
    registry.AddActor(object);
    object->release();

    for (int i = 0; i < 50; ++i) hero->update(0.1f);  // 5 s on it: one blood pool, 50 buff requests
    ASSERT_TRUE(server.waitForFrames(51));
    hero->setPosition(eng::Point(300, 300));  // off the object: no request
    hero->update(0.1f);
    hero->setPosition(eng::Point(100, 100));          // and on it again
    for (int i = 0; i < 60; ++i) hero->update(0.1f);  // past the 10 s cool-down
    ASSERT_TRUE(server.waitForFrames(112));
    server.settle();
    std::vector<int> got = idsOf(server);
    got.erase(std::remove(got.begin(), got.end(), static_cast<int>(pk::U2GS_GetMyGuildInfo::kId)), got.end());
    ASSERT_EQ(got.size(), 112u);
    EXPECT_EQ(std::count(got.begin(), got.end(), static_cast<int>(pk::U2GS_GetObjBuff::kId)), 110);
    EXPECT_EQ(std::count(got.begin(), got.end(), static_cast<int>(pk::U2GS_BloodPoolAddLife::kId)), 2);
    EXPECT_EQ(got.front(), static_cast<int>(pk::U2GS_BloodPoolAddLife::kId));
    pk::U2GS_BloodPoolAddLife ask;
    const auto frames = server.frames();
    const auto last = std::find_if(frames.rbegin(), frames.rend(), [](const auto& f) {
        return f.id == static_cast<int>(pk::U2GS_BloodPoolAddLife::kId);
    });
    ASSERT_NE(last, frames.rend());
    ASSERT_TRUE(server.decode(*last, ask));
    EXPECT_EQ(ask.actorId, 1);
    g_Net.closeSocket();
}

TEST_F(HeroRecord, NoSuppliesOnExcludedMapsInLadderFightsOrForOtherPreferences) {
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    CHero* hero = makeHero();
    hero->setHeroHpPercent(50);
    hero->setbloodpool(1000);
    struct Case {
        int map;
        bool ladder;
        int prior;
        float hp;
        bool asks;
    };
    const Case cases[] = {
        {44, false, 0, 0.3f, false},  {250, false, 0, 0.3f, false}, {1, true, 0, 0.3f, false},
        {1, false, 2, 0.3f, false},   {1, false, 0, 0.f, false},    {1, false, 0, 1.f, false},
        {201, false, 0, 0.3f, false}, {200, false, 0, 0.3f, true},  {499, false, 0, 0.3f, false},
        {500, false, 0, 0.3f, true},  {43, false, 0, 0.3f, true},   {45, false, 0, 0.3f, true},
        {1, false, 0, 0.5f, false},  // at the 50 % threshold
        {1, false, 0, 0.49f, true},
    };
    size_t asked = 0;
    for (const Case& c : cases) {
        world->setId(c.map);
        hero->setTianTiFight(c.ladder);
        hero->setHeroDrugPrior(c.prior);
        hero->setperlife(c.hp, hero->GetGuidHp());
        hero->update(0.1f);
        if (c.asks) ++asked;
        ASSERT_TRUE(server.waitForFrames(asked)) << "map " << c.map << " life " << c.hp;
        server.settle();
        std::vector<int> got = idsOf(server);
        EXPECT_EQ(static_cast<size_t>(
                      std::count(got.begin(), got.end(), static_cast<int>(pk::U2GS_BloodPoolAddLife::kId))),
                  asked)
            << "map " << c.map << " life " << c.hp;
        // Full life while the pool's cool-down and the pause run out.
        hero->setperlife(1.f, hero->GetGuidHp());
        hero->update(10.f);
    }
    g_Net.closeSocket();
}

// The fight point: the first step only records the total; after that a rise shows once a
// second of steps has gathered, from level 5 on (a rise below it waits and shows whole), and a
// fall is recorded without showing.
TEST_F(HeroRecord, FightPointRisesShowOnceASecondFromLevelFive) {
    CHero* hero = makeHero();
    hero->setlastFightPoint(0);
    hero->settotalFightPoint(100);
    struct Step {
        const char* what;
        int level, total;
        float dt;
        int shown, last;
    };
    const Step steps[] = {
        {"the first step records", 4, 100, 0.75f, 0, 100},
        {"a rise within the second waits", 4, 150, 0.75f, 0, 100},
        {"a second at level 4 shows nothing", 4, 150, 0.25f, 0, 100},
        {"level 5, three quarters of a second", 5, 150, 0.75f, 0, 100},
        {"level 5, a whole second: the whole rise", 5, 150, 0.25f, 50, 150},
        {"a fall is recorded", 5, 120, 1.f, 0, 120},
        {"and a rise after it shows", 5, 130, 1.f, 10, 130},
    };
    for (const Step& s : steps) {
        hero->setLevel(s.level);
        hero->settotalFightPoint(s.total);
        hero->showChangeFight(s.dt);
        EXPECT_EQ(hero->takeShownFightRise(), s.shown) << s.what;
        EXPECT_EQ(hero->getlastFightPoint(), s.last) << s.what;
    }
}

// What the layers below the hero read of it: its own facts, as its setters change them (also
// through the player class), and nothing of a hero that another replaced or that is gone.
TEST_F(HeroRecord, TheSessionsHeroFactsFollowTheHeroAndGoWithIt) {
    CHero* hero = makeHero();
    const HeroFacts* facts = Session::get().heroFacts();
    ASSERT_NE(facts, nullptr);
    EXPECT_EQ(facts->name, "Hero");
    hero->setCurMap(12);
    hero->setRechargeAmmount(600);
    hero->setGuildID(4);
    hero->setVIPLevel(3);
    CPlayer* asPlayer = hero;
    asPlayer->setguildName("Oak");
    EXPECT_EQ(facts->map, 12);
    EXPECT_EQ(facts->rechargeAmount, 600);
    EXPECT_EQ(facts->guildId, 4);
    EXPECT_EQ(facts->guildName, "Oak");
    EXPECT_EQ(facts->vipLevel, 3);

    // A new hero object takes the session with fresh facts; the old one writes none of them.
    CHero* next = CHero::node();
    next->retain();
    ASSERT_NE(Session::get().heroFacts(), nullptr);
    EXPECT_EQ(Session::get().heroFacts()->name, "");
    hero->setCurMap(99);
    EXPECT_EQ(Session::get().heroFacts()->map, 0);
    next->setCurMap(7);
    EXPECT_EQ(Session::get().heroFacts()->map, 7);
    next->release();
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(Session::get().heroFacts(), nullptr);  // the current hero went
    hero->setCurMap(5);
    EXPECT_EQ(Session::get().heroFacts(), nullptr);
}

TEST_F(HeroRecord, TheBaseInfoHoldsTheClassWeaponAndSkillEffectSheets) {
    AspriteManager* cache = spriteCache();
    // Camp 0: sheet 1 of each kind; sheet 2 of each kind is the next class's.
    for (ACTORTYPE kind : {ACTORTYPE_WEAPON_SFX, ACTORTYPE_SKILL_SFX})
        for (int sheet : {1, 2}) ASSERT_TRUE(writeSprite(kind, sheet));
    CHero* hero = makeHero();
    EXPECT_EQ(hero->cachedSkillSheetCount(), 2u);
    SpriteInfo weapon;
    weapon.type = ACTORTYPE_WEAPON_SFX;
    weapon.id = 1;
    EXPECT_NE(cache->GetSprite(cache->GetSpriteName(weapon, ResName_Data)), nullptr);
}

// A worn level takes the front (up) or back (down) effect of its equipment-level row off the
// hero: level 9 and 10 both use row 9, every higher level the row below it, 8 and below none.
// Only the first effect of that identity goes.
TEST_F(HeroRecord, EquipmentLevelEffectsComeOffByTheRowOfTheLevel) {
    ASSERT_TRUE(tw::writeGroup(
        dir.path(), tw::Group{"equiplevel",
                              {tw::Table{"equiplevel",
                                         {"equipAllLevel", "effectID", "effectIDDown"},
                                         {{8, 81, 82}, {9, 91, 92}, {10, 101, 102}, {11, 111, 112}}}}}));
    eng::ResourceThread::getInstance()->waitCallbackIdle();
    ASSERT_TRUE(EquipLevelCfg::instance()->init("equiplevel"));
    CHero* hero = makeHero();
    SFXModule* list = hero->GetSFXModule();
    const struct {
        bool up;
        int level;
        std::vector<int> left;  // the identities still on the hero
    } cases[] = {
        {true, 8, {81, 82, 91, 91, 92, 101, 102, 111}},  // at the bound: nothing
        {false, 8, {81, 82, 91, 91, 92, 101, 102, 111}},
        {true, 9, {81, 82, 91, 92, 101, 102, 111}},  // one step past it: row 9
        {false, 9, {81, 82, 91, 91, 101, 102, 111}},
        {true, 10, {81, 82, 91, 92, 101, 102, 111}},       // row 9 as well
        {false, 11, {81, 82, 91, 91, 92, 101, 111}},       // row 10
        {true, 12, {81, 82, 91, 91, 92, 101, 102}},        // row 11
        {false, 12, {81, 82, 91, 91, 92, 101, 102, 111}},  // row 11's back effect is not worn
        {true, 13, {81, 82, 91, 91, 92, 101, 102, 111}},   // no row 12
    };
    for (const auto& c : cases) {
        list->UnInitialize();
        for (int id : {81, 82, 91, 91, 92, 101, 102, 111}) {
            auto* fx = new ISFX();
            fx->SetSFXIdentify(id);
            list->AddSFX(fx);
        }
        if (c.up)
            hero->RemovePlayerUpAnima(c.level);
        else
            hero->RemovePlayerDownAnima(c.level);
        std::vector<int> left;
        for (ISFX* fx : list->GetSFXContainer()) left.push_back(fx->GetSFXIdentify());
        EXPECT_EQ(left, c.left) << (c.up ? "up " : "down ") << c.level;
    }

    // The back effect the minimum level put on is the one the down removal takes, and the
    // player lets go of it.
    list->UnInitialize();
    hero->m_pEquipEffect[0] = hero->m_pEquipEffect[1] = nullptr;
    hero->setMinEquipLevel(10);
    ASSERT_NE(hero->m_pEquipEffect[1], nullptr);
    EXPECT_EQ(hero->m_pEquipEffect[1]->GetSFXIdentify(), 102);
    hero->RemovePlayerDownAnima(11);
    EXPECT_EQ(hero->m_pEquipEffect[1], nullptr);
    EXPECT_TRUE(list->GetSFXContainer().empty());
    hero->ShowEquipAnim(true);
}
