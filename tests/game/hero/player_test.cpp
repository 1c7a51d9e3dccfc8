// Other players: the look record, the name label (escaped names, guild line, relation
// prefix, the camp-name setting), the master-title rows and the capability flags.
#include "protocol/player.h"

#include <algorithm>
#include <ctime>

#include "HeroFixture.h"
#include "UI/UI/UI.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/MountCfg.h"
#include "common/TalismanCfg.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorView.h"
#include "game/Actor/FootPrint.h"
#include "game/Actor/Pet.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/Settings/GameSettings.h"
#include "game/Team/TeamLogicCfg.h"
#include "graphics/SFXModule.h"
#include "protocol/team.h"

using namespace herotest;

namespace {
class Players : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        setActorViewRegistry(&registry);
        actorViewMakers().player = &makePlayerFromLook;
    }
    void TearDown() override {
        actorViewMakers() = ActorViewMakers{};
        setActorViewRegistry(nullptr);
        HeroFixture::TearDown();
    }
    static pk::LookInfoPlayer look(long long id) {
        pk::LookInfoPlayer r;
        r.playerId = id;
        r.name = "Ann";
        r.lifePercent = 50;
        r.x = 320;
        r.y = 160;
        r.level = 33;
        r.speed = 150;
        return r;
    }
    // The number of markup tags in a label text.
    static size_t tags(const std::string& s) {
        return static_cast<size_t>(std::count(s.begin(), s.end(), '<'));
    }
};
}  // namespace

TEST_F(Players, TheLookRecordBuildsAndRegistersThePlayer) {
    makeHero();
    pk::LookInfoPlayerList list;
    pk::LookInfoPlayer r = look(50);
    // faction 1, sex 1, camp 2, PK flag, minimum equipment level 3, key carrier
    r.lookFlags = 1 | (1 << 1) | (2 << 2) | (1 << 17) | (3 << 18) | (1 << 25);
    r.stateFlags = ActorState_PK1;
    r.masterTitles = {1, 2, 3};
    r.convoy = 1;
    r.headwearId = 4;
    r.headwearLevel = 2;
    // Headwear 4 at level 2 of camp 2 is model 31.
    ASSERT_TRUE(tw::writeGroup(dir.path(), tw::Group{"toushi",
                                                     {tw::Table{"toushi",
                                                                {"playerclass", "clotheid", "lv", "mod"},
                                                                {{2, 4, 2, 31}, {2, 4, 3, 32}}}}}));
    ASSERT_GT(CTouShiCfg::instance()->init("toushi"), 0);
    list.players = {r};
    pk::OnLookInfoPlayerList(&list);
    auto* p = dynamic_cast<CPlayer*>(registry.FindActor(50));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getFaction(), 1);
    EXPECT_EQ(p->getSex(), 1);
    EXPECT_EQ(p->getCamp(), 2);
    EXPECT_EQ(p->getpkFlags(), 1);
    EXPECT_EQ(p->getMinEquipLevel(), 3);
    EXPECT_TRUE(p->getIsHaveKey());
    EXPECT_EQ(p->getLevel(), 33);
    EXPECT_EQ(p->getSpeed(), 150);
    EXPECT_FLOAT_EQ(p->getperlife(), 0.5f);
    EXPECT_EQ(p->getPosition(), eng::Point(320, 160));
    EXPECT_EQ(p->getNameStyle(), 1);  // flagged 0x8000
    EXPECT_TRUE(p->isHaveTitle(2));
    EXPECT_FALSE(p->isHaveTitle(9));
    EXPECT_NE(p->getConvoyActorID(), 0);
    EXPECT_EQ(p->getHeadModID(), 31);
    EXPECT_FALSE(p->canMove() && p->isStateFlag(ActorState_Dead));
}

// The buffs of a look record count down from their arrival and keep their value.
TEST_F(Players, LookBuffsKeepTheirSecondsAndValue) {
    makeHero();
    pk::LookInfoPlayerList list;
    pk::LookInfoPlayer r = look(51);
    ASSERT_TRUE(
        tw::writeGroup(dir.path(), tw::Group{"buff", {tw::Table{"buff", {"Buff_id"}, {{301}, {302}}}}}));
    ASSERT_TRUE(BuffCfg::instance()->init("buff"));
    r.buffs = {pk::ObjectBuff{301, 45, 3}, pk::ObjectBuff{302, 0, 1}};
    list.players = {r};
    const int before = static_cast<int>(std::time(nullptr));
    pk::OnLookInfoPlayerList(&list);
    auto* p = dynamic_cast<CPlayer*>(registry.FindActor(51));
    ASSERT_NE(p, nullptr);
    const CharactorBuff* b = p->FindBuff(301);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->duration, 45);
    EXPECT_EQ(b->stack, 3);
    EXPECT_GE(b->arriveTime, before);
    ASSERT_NE(p->FindBuff(302), nullptr);
    EXPECT_EQ(p->FindBuff(302)->duration, 0);
    EXPECT_EQ(p->FindBuff(302)->stack, 1);
    BuffCfg::instance()->init("no buffs");
}

TEST_F(Players, ALookMessagesPartsTakeItsLookAndLaterLoadsWorkItOutAgain) {
    makeHero();
    pk::LookInfoPlayerList list;
    pk::LookInfoPlayer r = look(55);
    r.lookFlags = (1 << 1) | (2 << 2) | (2 << 23);  // sex 1, camp 2, sitting pose 2
    list.players = {r};
    pk::OnLookInfoPlayerList(&list);
    auto* p = dynamic_cast<CPlayer*>(registry.FindActor(55));
    ASSERT_NE(p, nullptr);
    const Animation& anim = *p->GetAnimation();
    // The parts were loaded with the look the record had set by then.
    EXPECT_EQ(anim.GetHostLook().type, ACTORTYPE_PLAYER);
    EXPECT_EQ(anim.GetHostLook().id, 55);
    EXPECT_TRUE(anim.GetHostLook().isPlayer);
    EXPECT_EQ(anim.GetHostLook().player.camp, 2);
    EXPECT_EQ(anim.GetHostLook().player.sex, 1);
    ASSERT_EQ(p->getSitDownSate(), 2);
    // The message is over: a later part's load works out the look as it stands.
    p->ChangeEquipment(EquipType_Coat, 0);
    EXPECT_EQ(anim.GetHostLook().player.sitState, 2);
    // So does one after a wedding look, which loads its two parts under one look.
    p->setPlayerAnimInfo(1, 0, 0);
    p->setCamp(3);
    p->ChangeEquipment(EquipType_Weapon, 0);
    EXPECT_EQ(anim.GetHostLook().player.camp, 3);
}

TEST_F(Players, PlayerSuppliedNamesCannotAddMarkup) {
    makeHero();
    CPlayer* p = makePlayer(60);
    p->SetName("<C=255,0,0>Red</C>\n<O=9>");
    p->setGuildID(4);
    p->setguildName("</O><O=2>Guild");
    p->setNameColor(3);
    const std::string& shown = p->GetShowName();
    // Only the markup of the label itself: the name line, the guild line and the wrap's close.
    EXPECT_EQ(tags(shown), 5u) << shown;
    EXPECT_EQ(shown.find('\n'), shown.find("</O>\n") + 4) << "one line break: the guild line's";
    EXPECT_NE(shown.find(StringUtil::escapeRichText("<C=255,0,0>Red")), std::string::npos);
    p->setNameColor(10, 20, 30);
    EXPECT_EQ(tags(p->GetShowName()), 5u) << p->GetShowName();
    // Over-long names and guild names are cut to the label's bound, on a character boundary.
    std::string longName;
    for (int i = 0; i < 400; ++i) longName += "\xC3\xA9";  // 800 bytes
    p->SetName(longName);
    p->setNameColor(3);
    EXPECT_LE(p->GetShowName().size(), CPlayer::kMaxNameText);
    EXPECT_EQ(StringUtil::cutUtf8(p->GetShowName(), CPlayer::kMaxNameText), p->GetShowName());
    // A name one byte longer than what composes into 511 bytes loses that byte.
    p->setGuildID(0);
    p->SetName(std::string(503, 'a'));
    p->setNameColor(3);
    EXPECT_EQ(p->GetShowName().size(), CPlayer::kMaxNameText);
}

TEST_F(Players, TheNameLabelTextIsComposedAfreshEachTime) {
    makeHero();
    CPlayer* p = makePlayer(70);
    const std::string word = CText::GetText(658);
    struct Case {
        std::string name;
        long long guild;
        int rank;
        int style;
        std::string rankWord;
    };
    // Longer texts before shorter ones: each naming leaves nothing of the one before.
    const Case cases[] = {
        {std::string(502, 'a'), 0, 0, 3, ""},  // composed into 511 bytes: kept whole
        {"Longer name of a player", 4, 4, 12, CText::GetText(2981)},
        {"Bo", 4, 0, 3, CText::GetText(254)},
        {"Cy", 4, 3, 1, CText::GetText(257)},
        {"Di", 0, 0, 2, ""},
    };
    for (const Case& c : cases) {
        p->SetName(c.name);
        p->setGuildID(c.guild);
        p->setguildName("Guild");
        p->setguildRank(static_cast<signed char>(c.rank));
        p->setNameColor(c.style);
        const std::string style = std::to_string(c.style);
        std::string expected = "<O=" + style + ">" + c.name;
        if (c.guild != 0) expected += "</O>\n<O=" + style + ">Guild " + word + " " + c.rankWord + "</O>";
        expected += "</O>";
        EXPECT_EQ(p->GetShowName(), expected);
        EXPECT_EQ(p->composeName(c.style), expected);
        EXPECT_EQ(p->getNameStyle(), c.style);
    }
}

TEST_F(Players, ALooksKillCountShowsTheNameAsComposedFromEverythingItCarries) {
    makeHero();
    struct Case {
        bool meleeMap;
        int kills;
        long long guild;
    } cases[] = {{false, 0, 0}, {false, 5, 3}, {true, 0, 3}, {true, 4, 0}, {true, 4, 3}};
    long long id = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        CrossServerState::get().setIsInCrossMeleeMap(c.meleeMap);
        pk::LookInfoPlayer r = look(id);
        r.killCount = c.kills;
        r.guildId = c.guild;
        r.guildName = "Guild";
        pk::LookInfoPlayerList list;
        list.players = {r};
        pk::OnLookInfoPlayerList(&list);
        auto* p = dynamic_cast<CPlayer*>(registry.FindActor(id++));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->meleeScore(), c.meleeMap ? c.kills : 0);
        EXPECT_EQ(p->GetShowName(), p->composeName(p->getNameStyle()));
        ASSERT_NE(p->getNameLabel(), nullptr);
        EXPECT_EQ(p->getNameLabel()->getText(), p->GetShowName());
        // The melee map's wording is the text pool's; off it the name and guild show as they are.
        if (!c.meleeMap) {
            EXPECT_EQ(p->GetShowName().find("Guild") != std::string::npos, c.guild != 0);
        }
        // Once the look is in, the same score names him again from what he carries then.
        p->SetName("Renamed");
        p->updateMeleeScore(p->inMelee(), p->meleeScore());
        if (!c.meleeMap) {
            EXPECT_NE(p->GetShowName().find("Renamed"), std::string::npos) << p->GetShowName();
        }
        EXPECT_EQ(p->GetShowName(), p->composeName(p->getNameStyle()));
        EXPECT_EQ(p->getNameLabel()->getText(), p->GetShowName());
    }
    CrossServerState::get().setIsInCrossMeleeMap(false);
}

TEST_F(Players, TheCampNameSettingDropsOnlyTheGuildLineOfOtherPlayers) {
    CHero* hero = makeHero();
    hero->setGuildID(3);
    hero->setguildName("Mine");
    hero->setNameColor(33);
    CPlayer* p = makePlayer(61);
    p->setGuildID(4);
    p->setguildName("Theirs");
    p->setNameColor(3);
    EXPECT_NE(p->GetShowName().find("Theirs"), std::string::npos);
    p->showFactionName(false);
    EXPECT_EQ(p->GetShowName().find("Theirs"), std::string::npos);
    EXPECT_NE(p->GetShowName().find("P61"), std::string::npos);
    hero->showFactionName(false);
    EXPECT_NE(hero->GetShowName().find("Mine"), std::string::npos);
    // The hero's mentor is named as such before the name.
    hero->setTeacherId(61);
    p->showFactionName(true);
    p->setNameColor(3);
    EXPECT_LT(p->GetShowName().find(CText::GetText(2145)), p->GetShowName().find("P61"));
}

TEST_F(Players, MasterTitlesSplitIntoTwoRowsByPriority) {
    CPlayer* p = makePlayer(62);
    struct Case {
        std::vector<int> ids;
        std::vector<int> upper, lower;
        int upperIndex, lowerIndex;
    };
    const Case cases[] = {
        {{1, 2, 3}, {2}, {3, 1}, 0, 0},  // priorities 3, 1, 2
        {{4, 5, 6}, {4}, {5, 6}, 0, 0},  // all priority 2: the first lower one moves up
        {{1}, {}, {1}, -1, 0},           // one title: only the lower row
        {{1, 3}, {3}, {1}, 0, 0},        // two: the first after sorting goes up
        {{7, 99}, {}, {}, -1, -1},       // hidden and unknown titles show nothing
        {{2, 8, 3}, {2, 8}, {3}, 1, 0},  // the upper row starts on its second entry
        {{1, 9}, {}, {9}, -1, 0},        // a plain title hides those with numbers
    };
    for (const Case& c : cases) {
        p->SetMasterTitle(c.ids);
        std::vector<int> upper, lower;
        for (const MasterTitleData& t : p->upperTitles()) upper.push_back(t.id);
        for (const MasterTitleData& t : p->lowerTitles()) lower.push_back(t.id);
        EXPECT_EQ(upper, c.upper) << c.ids.size();
        EXPECT_EQ(lower, c.lower) << c.ids.size();
        EXPECT_EQ(p->upperTitleIndex(), c.upperIndex);
        EXPECT_EQ(p->lowerTitleIndex(), c.lowerIndex);
        EXPECT_EQ(p->titleEffect(0) != nullptr, !c.upper.empty());
        EXPECT_EQ(p->titleEffect(1) != nullptr, !c.lower.empty());
        EXPECT_EQ(p->titleEffect(3) != nullptr, !c.lower.empty() && c.lower[0] != 9);
    }
    // The lower row steps every 30 s.
    p->SetMasterTitle({4, 5, 6});
    p->UpdateMasterTiTle(29.f);
    EXPECT_EQ(p->lowerTitleIndex(), 0);
    p->UpdateMasterTiTle(2.f);
    EXPECT_EQ(p->lowerTitleIndex(), 1);
    // Exactly 30 s after that step is not yet above 30 s.
    p->UpdateMasterTiTle(30.f);
    EXPECT_EQ(p->lowerTitleIndex(), 1);
    p->UpdateMasterTiTle(1.f / 64.f);
    ASSERT_FALSE(p->lowerTitles().empty());
    EXPECT_EQ(p->lowerTitleIndex(), static_cast<int>(2 % p->lowerTitles().size()));
}

// The ids as sent are what the player wears, whatever their number, and a shorter list after a
// longer one replaces it whole.
TEST_F(Players, TheTitleListIsTheLastOneSent) {
    CPlayer* p = makePlayer(64);
    const std::vector<int> lists[] = {{}, {7}, {4, 5, 6, 1}, {1, 2, 3, 4, 5, 6}, {2, 9}, {}};
    for (const std::vector<int>& ids : lists) {
        p->SetMasterTitle(ids);
        std::vector<int> got{42};
        p->GetMasterTitleList(&got);
        EXPECT_EQ(got, ids);
        for (int id : {1, 2, 3, 4, 5, 6, 7, 9})
            EXPECT_EQ(p->isHaveTitle(id), std::find(ids.begin(), ids.end(), id) != ids.end())
                << id << " of " << ids.size();
    }
}

TEST_F(Players, StateFlagsStopMovingAttackingAndTeleporting) {
    CPlayer* p = makePlayer(63);
    struct Case {
        unsigned flags;
        bool move, attack;
    };
    for (const Case& c : {Case{0, true, true}, Case{256, false, true}, Case{128, true, false},
                          Case{512, false, false}, Case{131072, false, true}}) {
        p->setStateFlag(c.flags);
        EXPECT_EQ(p->canMove(), c.move) << c.flags;
        EXPECT_EQ(p->canTeleport(), c.move) << c.flags;
        EXPECT_EQ(p->canAttack(), c.attack) << c.flags;
    }
}

// The master mark is made again from the master-title value: only a value of 1 shows one, at a
// height above the name label that depends on the camp and the sex.
TEST_F(Players, TheMasterMarkFollowsTheMasterTitleValue) {
    makeHero();
    CPlayer* p = makePlayer(65);
    const size_t bare = p->GetSFXModule()->GetSFXContainer().size();
    p->setMasterTitle(1);
    p->updateTheTitleOfMaster();  // no name label yet: nothing made
    EXPECT_EQ(p->GetSFXModule()->GetSFXContainer().size(), bare);
    p->setNameColor(3);
    ASSERT_NE(p->getNameLabel(), nullptr);
    const float label = static_cast<float>(p->getNameLabel()->getHeight());
    struct Case {
        int camp, sex, title;
        float above;  // 0: no mark
    };
    const Case cases[] = {{3, 1, 1, 150.f}, {0, 1, 1, 90.f}, {0, 0, 1, 130.f}, {1, 1, 1, 130.f},
                          {0, 1, 2, 0.f},   {0, 1, 0, 0.f},  {3, 0, 1, 150.f}};
    p->setMasterTitle(0);
    p->updateTheTitleOfMaster();
    const size_t base = p->GetSFXModule()->GetSFXContainer().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camp * 100 + c.sex * 10 + c.title);
        p->setCamp(c.camp);
        p->setSex(c.sex);
        p->setMasterTitle(static_cast<signed char>(c.title));
        p->updateTheTitleOfMaster();
        const std::vector<ISFX*>& effects = p->GetSFXModule()->GetSFXContainer();
        ASSERT_EQ(effects.size(), base + (c.above > 0.f ? 1u : 0u));
        if (c.above > 0.f) {
            EXPECT_EQ(effects.back()->GetSFXPosition(), eng::Point(0.f, label + c.above));
        }
    }
}

TEST_F(Players, TheVipBadgeFollowsTheLevelAndTheHerosPeriod) {
    CHero* hero = makeHero();
    CPlayer* p = makePlayer(64);
    p->setVIPLevel(3);
    p->setNameColor(3);
    ASSERT_NE(p->getNameLabel(), nullptr);
    EXPECT_NE(p->getNameLabel()->getChildByTag(CPlayer::kTagVIPIcon), nullptr);
    p->setVIPLevel(0);
    p->updateVIPIcon();
    EXPECT_EQ(p->getNameLabel()->getChildByTag(CPlayer::kTagVIPIcon), nullptr);
    // The hero's badge also needs a running VIP period.
    hero->setVIPLevel(2);
    VIPInfo vip;
    vip.endTime = 1;  // long over
    hero->setVIPInfo(vip);
    hero->setNameColor(33);
    ASSERT_NE(hero->getNameLabel(), nullptr);
    EXPECT_EQ(hero->getNameLabel()->getChildByTag(CPlayer::kTagVIPIcon), nullptr);
    vip.endTime = 2000000000;
    hero->setVIPInfo(vip);
    hero->updateVIPIcon();
    EXPECT_NE(hero->getNameLabel()->getChildByTag(CPlayer::kTagVIPIcon), nullptr);
}

TEST_F(Players, TheRegistryHandsNewPlayersTheCampNameSetting) {
    makeHero();
    GameSettings* settings = GameSettings::instance();
    settings->setShieldValueByIndex(ShieldSet_CampName, 1);
    CPlayer* hidden = makePlayer(65);
    EXPECT_FALSE(hidden->getShowFactionName());
    settings->setShieldValueByIndex(ShieldSet_CampName, 0);
    CPlayer* named = makePlayer(66);
    EXPECT_TRUE(named->getShowFactionName());
    settings->Uninitialize();
}

// Sending the settings applies the faction-name shield to the players already registered.
TEST_F(Players, ASentCampNameShieldReachesEveryRegisteredPlayer) {
    makeHero();
    CPlayer* a = makePlayer(67);
    CPlayer* b = makePlayer(68);
    a->setGuildID(3);
    a->setguildName("Oak");
    a->setNameColor(3);
    const std::string full = a->GetShowName();
    GameSettings* settings = GameSettings::instance();
    for (const bool hide : {true, false}) {
        settings->setShieldValueByIndex(ShieldSet_CampName, hide ? 1 : 0);
        settings->sendSetting();  // no connection: the send is dropped, the values apply
        EXPECT_EQ(a->getShowFactionName(), !hide);
        EXPECT_EQ(b->getShowFactionName(), !hide);
        // Hidden, the label loses its second line; shown again, it is whole.
        EXPECT_EQ(a->GetShowName() == full, !hide);
    }
    settings->Uninitialize();
}

// Before the hero is in, a commit leaves the registered players' faction names alone.
TEST_F(Players, ACampNameShieldWaitsForTheHero) {
    CPlayer* p = makePlayer(69);
    ASSERT_TRUE(p->getShowFactionName());
    GameSettings* settings = GameSettings::instance();
    settings->setShieldValueByIndex(ShieldSet_CampName, 1);
    settings->sendSetting();
    EXPECT_TRUE(p->getShowFactionName());
    makeHero();
    settings->sendSetting();
    EXPECT_FALSE(p->getShowFactionName());
    settings->Uninitialize();
}

TEST_F(Players, TheStateAnimationFollowsTheSaddle) {
    CPlayer* p = makePlayer(64);
    // state, its parameter, mounted before, the action played and mounted after
    struct Case {
        int state, param;
        bool mounted;
        int action;
        bool mountedAfter;
    };
    for (const Case& c :
         {Case{CharactorState_Idle, 0, false, 21, false}, Case{CharactorState_Idle, 0, true, 27, true},
          Case{CharactorState_Move, 8, false, 24, false}, Case{CharactorState_Move, 4, true, 30, true},
          Case{CharactorState_Attack, 2, true, 6, false}, Case{CharactorState_Dead, 0, true, 18, false}}) {
        p->setStateForce(CharactorState_Idle, 0);
        p->setInMount(c.mounted);
        p->setStateForce(c.state, c.param);
        EXPECT_EQ(p->getanimID(), c.action) << c.state << " " << c.mounted;
        EXPECT_EQ(p->IsInMount(), c.mountedAfter) << c.state << " " << c.mounted;
    }
    // Getting on or off the mount plays the current state's animation again.
    p->setStateForce(CharactorState_Move, 8);
    p->setInMount(true);
    EXPECT_EQ(p->getanimID(), 30);
    p->setInMount(false);
    EXPECT_EQ(p->getanimID(), 24);
}

TEST_F(Players, FootprintsFollowARiddenWalkOnAMountThatLeavesThem) {
    // Mount level 1 rides model 10, level 2 model 5; level 9 has no row.
    ASSERT_TRUE(tw::writeGroup(
        dir.path(),
        tw::Group{"mount", {tw::Table{"mount", {"mount_level", "MountModelID"}, {{1, 10}, {2, 5}}}}}));
    ASSERT_TRUE(MountCfg::instance()->init("mount"));
    CPlayer* p = makePlayer(70);
    struct Case {
        int level;
        bool mounted;
        int state;
        bool prints;
    };
    for (const Case& c :
         {Case{1, true, CharactorState_Move, true}, Case{1, false, CharactorState_Move, false},
          Case{1, true, CharactorState_Idle, false}, Case{2, true, CharactorState_Move, false},
          Case{9, true, CharactorState_Move, true}}) {
        SCOPED_TRACE(::testing::Message() << c.level << " " << c.mounted << " " << c.state);
        p->setStateForce(CharactorState_Idle, 0);
        p->setMountModLevel(c.level);
        p->setInMount(c.mounted);
        p->setStateForce(c.state, 4);
        EXPECT_EQ(p->isShowFootPrint(), c.prints);
        // A print every 0.2 s while they show; the trail waits otherwise.
        FootPrint trail(p);
        trail.Update(0.15f);
        EXPECT_FLOAT_EQ(trail.timer(), c.prints ? 0.15f : 0.f);
        trail.Update(0.1f);
        EXPECT_FLOAT_EQ(trail.timer(), 0.f);
    }
}

TEST_F(Players, TheFightingCompanionSitsAndRidesWithItsPlayer) {
    makeHero();
    CPet* pet = CPet::node();
    pet->setActorID(3002);
    registry.AddActor(pet);
    pk::LookInfoPlayerList list;
    pk::LookInfoPlayer r = look(71);
    r.petId = 3002;
    r.mountModelLevel = 2;
    r.lookFlags = (3 << 23);  // sitting pose 3, not mounted
    list.players = {r};
    pk::OnLookInfoPlayerList(&list);
    auto* p = dynamic_cast<CPlayer*>(registry.FindActor(71));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getSitDownSate(), 3);
    EXPECT_EQ(pet->getSitDownSate(), 3);
    EXPECT_TRUE(pet->IsInMount());
}

TEST_F(Players, AKillerStyleGoesToEveryPlayerOutsideTheHerosTeam) {
    makeHero();
    CPlayer* mate = makePlayer(80);
    CPlayer* other = makePlayer(81);
    mate->setNameColor(3);
    other->setNameColor(3);
    pk::addTeamMember join;
    join.member.playerId = 80;
    join.member.name = "P80";
    CTeam_logicCfg::Instance()->OnaddTeamMember(join);
    CPlayer::drawPkKillOtherName(2);
    EXPECT_EQ(mate->getNameStyle(), 3);
    EXPECT_EQ(other->getNameStyle(), 2);
    CTeam_logicCfg::Instance()->Uninitialize();
}

// Under a speed buff 94005 to 94007 with a positive 16-bit value (its seconds left) the mount layer
// is sprite 10 whatever the row's model; such a buff at 0, or a neighbouring id, keeps the model.
TEST_F(Players, ASpeedBuffWithAValueRidesMountSprite10) {
    ASSERT_TRUE(tw::writeGroup(
        dir.path(), tw::Group{"mount", {tw::Table{"mount", {"mount_level", "MountModelID"}, {{2, 7}}}}}));
    ASSERT_TRUE(MountCfg::instance()->init("mount"));
    ASSERT_TRUE(tw::writeGroup(
        dir.path(),
        tw::Group{"buff", {tw::Table{"buff", {"Buff_id"}, {{94004}, {94005}, {94006}, {94007}, {94008}}}}}));
    ASSERT_TRUE(BuffCfg::instance()->init("buff"));
    AspriteManager* cache = spriteCache();
    auto mountName = [&](int model) {
        SpriteInfo info;
        info.type = ACTORTYPE_MOUNT;
        info.id = model;
        return cache->GetSpriteName(info, ResName_Data);
    };
    for (int model : {7, 10}) ASSERT_TRUE(writeSprite(ACTORTYPE_MOUNT, model));
    const struct {
        int buff;  // 0: none
        int value;
        int sprite;
    } cases[] = {{0, 0, 7},     {94005, 1, 10}, {94006, 3, 10}, {94007, 1, 10},
                 {94005, 0, 7}, {94004, 1, 7},  {94008, 1, 7}};
    long long id = 90;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.buff << " value " << c.value);
        CPlayer* p = makePlayer(id++);
        if (c.buff != 0) {
            CharactorBuff b;
            b.id = c.buff;
            b.duration = c.value;  // the record's 16-bit value: its remaining seconds
            p->AddBuff(b);
        }
        p->ChangeMount(2, -1);
        ASprite* layer = p->GetAnimation()->GetSprite(AnimPart_Mount);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getSpriteName(), mountName(c.sprite));
    }
    BuffCfg::instance()->init("no buffs");
    MountCfg::instance()->init("no_mount_table");
}

// On the bath map a coat or weapon change leaves the player as it is; elsewhere it is taken.
TEST_F(Players, EquipmentChangesAreIgnoredOnTheBathMap) {
    for (int map : {CPlayer::kBathMapId, 1}) {
        SCOPED_TRACE(map);
        world.reset();
        world = std::make_unique<testsupport::TestMap>(registry, map);
        CPlayer* p = makePlayer(map == 1 ? 97 : 96);
        p->setEquipCoatID(11);
        p->setEquipWeaponID(12);
        p->ChangeEquipment(EquipType_Coat, 21);
        p->ChangeEquipment(EquipType_Weapon, 22);
        const bool taken = map != CPlayer::kBathMapId;
        EXPECT_EQ(p->getEquipCoatID(), taken ? 21 : 11);
        EXPECT_EQ(p->getEquipWeaponID(), taken ? 22 : 12);
    }
}

// The key carrier's mark rides at the lower titles' height, on top of the name label.
TEST_F(Players, TheKeyCarriersMarkStandsWithTheLowerTitles) {
    CPlayer* p = makePlayer(98);
    ASSERT_TRUE(writeSprite(ACTORTYPE_PLAYER, 0));
    p->addAnimationSprite(0, ACTORTYPE_PLAYER, 0, 1, true, -1);
    ASSERT_NE(p->GetSprite(), nullptr);
    // The body is read on the resource thread: its height is known once that is done.
    eng::ResourceThread::getInstance()->waitIdle();
    eng::ResourceThread::getInstance()->drain();
    ASSERT_TRUE(p->GetSprite()->IsDataLoaded());
    p->setNameColor(3);
    ASSERT_NE(p->getNameLabel(), nullptr);
    p->SetMasterTitle({1});
    ISFX* lower = p->titleEffect(1);
    ASSERT_NE(lower, nullptr);
    const std::vector<ISFX*> before = p->GetSFXModule()->GetSFXContainer();
    p->showKeySFX(true);
    ISFX* key = nullptr;
    for (ISFX* fx : p->GetSFXModule()->GetSFXContainer())
        if (std::find(before.begin(), before.end(), fx) == before.end()) key = fx;
    ASSERT_NE(key, nullptr);
    p->update(0.f);
    EXPECT_FLOAT_EQ(key->GetSFXPosition().y, lower->GetSFXPosition().y);
    EXPECT_FLOAT_EQ(key->GetSFXPosition().x, 0.f);
}
