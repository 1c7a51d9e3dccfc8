// The in-game state: loading counter, heartbeat, latency, kick-out, enter-game result, leaving
// the world, the lost-connection countdown, the background heartbeat thread and the memory
// poll ending with the scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "BaseModule/Navigation/GatherState.h"
#include "GameHarness.h"
#include "PlatformInterface/MemoryMonitor.h"
#include "Statistics/Statistics.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "common/ActiVariant.h"
#include "common/AppDelegate.h"
#include "common/CText.h"
#include "common/GameState.h"
#include "common/HeartBeatThread.h"
#include "common/Net/Net.h"
#include "common/Variant.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/ResourceThread.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Battle/BattleState.h"
#include "game/Friend/Friend.h"
#include "game/Item/FightPointState.h"
#include "game/Login/LoadingState.h"
#include "game/Login/LoginState.h"
#include "game/Login/UnreadableFiles.h"
#include "gameui/Alchemy.h"
#include "gameui/BattleUI/BattleUI.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/FriendTeamAdditionUI.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/MutipMine/MutipMine.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/UpdateMessage/UpdateMessage.h"
#include "gameui/WaterPlantUI/WaterPlantUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"
#include "support/NetTestServer.h"
#include "support/StorageFaults.h"
#include "support/TempDir.h"
#include "support/UpdateFixtures.h"
#include "update/updateProcess.h"

using gametest::frames;
using gametest::startGame;

namespace {
// Puts the scene into the game state and returns its state object, which stays the scene's own:
// the pointer is good until the next state change. The cast gives null for a state of another
// type, so a caller that needs the pointer should check it first.
CGameState* enterWorld(GameScene* scene) {
    scene->ChangeState(GAME_STATE_GAME);
    return dynamic_cast<CGameState*>(scene->GetState());
}

// The boxes open, but for the login screen's own notice that its layout is missing (this
// harness has no layouts).
size_t boxesBesidesTheLoginNotice() {
    // The notice is known by its text and not by its place in the list, so it is left out wherever
    // it stands among the open boxes.
    const std::string notice = login::UnreadableText("LoginInSTART.ui");
    size_t n = 0;
    // A box without a content text cannot be the notice and is counted. One with a text counts
    // when the notice is not found in it. With the login notice and one other box open the result
    // is 1.
    for (MessageBoxUI* box : MessageBoxUI::getBoxs())
        if (!box->getContentText() || box->getContentText()->getText().find(notice) == std::string::npos) ++n;
    return n;
}
}  // namespace

// Follows the counter through the first loading: 1 while a draw is awaited, -1000 once it is
// drawn, 0 after the update that ends it. A frame from the harness leaves the 1 as it is, so the
// draw is made by hand with OnDraw().
TEST(InGame, FirstLoadingEndsOnTheUpdateAfterTheFirstDraw) {
    GameScene* scene = startGame();
    CGameState* game = enterWorld(scene);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isLoading());
    frames(1);
    EXPECT_EQ(game->getLoadingCount(), 1);  // nothing happens before a draw
    game->OnDraw();
    EXPECT_EQ(game->getLoadingCount(), -1000);
    frames(1);
    EXPECT_EQ(game->getLoadingCount(), 0);
    EXPECT_FALSE(game->isLoading());
}

// Checks a loading that comes after the first one. It differs in two ways: several requests add up
// to several draws, and its end blocks the calling thread for a second.
TEST(InGame, LaterLoadingHoldsTheScreenASecondOnTheMainThread) {
    GameScene* scene = startGame();
    CGameState* game = enterWorld(scene);
    // The entry's own loading has to be over before the part under test begins. Without this draw
    // and update the count would still belong to the first loading.
    game->OnDraw();
    frames(1);
    ASSERT_EQ(game->getLoadingCount(), 0);

    game->showInGameLoading();
    game->showInGameLoading();  // a second map change before the draw: one more draw
    EXPECT_EQ(game->getLoadingCount(), 2);
    // The count runs 2, 1, -1000 and not 2, 1, 0. Zero already means that no loading is up, so the
    // last draw needs a mark of its own for the update to find.
    game->OnDraw();
    EXPECT_EQ(game->getLoadingCount(), 1);
    game->OnDraw();
    EXPECT_EQ(game->getLoadingCount(), -1000);
    // The update that finds the end waits a second, then the world ticks again.
    const auto start = std::chrono::steady_clock::now();
    frames(1);
    // Just the lower bound is checked, so a slow machine cannot fail the test. The steady clock is
    // used because it follows real time whatever eng::Clock has been set to.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_EQ(game->getLoadingCount(), 0);
    // The second spent waiting must not reach the world as frame time. Either the director still
    // has its zero-time request pending, or it has used it and the current frame time is 0; both
    // are accepted.
    EXPECT_TRUE(eng::Director::getInstance()->isNextDeltaTimeZero() ||
                eng::Director::getInstance()->getDeltaTime() == 0.0f);
}

// The update reward is claimed at the first loading end after entering, only while it is owed
// (player variant 28 at 0) and the full resources are present; never at a later loading end.
TEST(InGame, OnlyTheFirstLoadingEndClaimsTheOwedUpdateRewardOnceTheFullResourcesArePresent) {
    // One row of the table: the resource version in the local file, the reward's player variable,
    // and whether the entry claims. The two refused rows break one condition each: 2.0 with the
    // variable at 0, and 3.0 with the variable at 1.
    struct Case {
        const char* baseVersion;
        int variant28;
        bool claimedAtEntry;
    };
    const Case cases[] = {{"3.0", 0, true}, {"Last", 0, true}, {"2.0", 0, false}, {"3.0", 1, false}};
    for (const Case& c : cases) {
        // Called once per case because it takes the shared scene back to the update state. The
        // entry below is then a new one with a first loading end of its own; without it the second
        // case would start inside the world of the first.
        GameScene* scene = startGame();
        testsupport::TempDir dir;
        testsupport::LocalVersion local;
        local.baseVersion = c.baseVersion;
        ASSERT_TRUE(testsupport::writeFile(dir.file("local.xml"), local.toXml()));
        // The updater must have read this case's version file before the world is entered, since
        // the claim depends on it. An answer other than 0 stops the test, as the case would then
        // say nothing about the version it names.
        ASSERT_EQ(scene->getUpdater()->getLocalResVersion(dir.file("local.xml")), 0);
        UpdateMessage& notice = UpdateMessage::object();
        notice.RequestUpdate();
        CGameState* game = enterWorld(scene);
        // Set after the entry and before the draw. The entry runs a Variant step of its own, and
        // the claim is decided when the loading ends, so the value has to be in place between the
        // two.
        Variant::instance()->setPlayerVariant(28, c.variant28);
        game->OnDraw();
        frames(1);
        ASSERT_EQ(game->getLoadingCount(), 0) << c.baseVersion;
        // A request that is still standing means that nothing was claimed. For 3.0 with the
        // variable at 0 it must be gone; for 2.0 with the same variable it must still be there.
        EXPECT_EQ(notice.IsRequestUpdate(), !c.claimedAtEntry) << c.baseVersion << " " << c.variant28;

        // Makes a new request for the second loading. In the cases that claimed at entry the first
        // one is used up, and without a new one the check below could not tell a wrong claim from
        // the earlier one.
        notice.RequestUpdate();
        game->showInGameLoading();
        game->OnDraw();
        frames(1);
        ASSERT_EQ(game->getLoadingCount(), 0);
        EXPECT_TRUE(notice.IsRequestUpdate()) << "a later loading end claims nothing";
        notice.UpdateRewardUse();
    }
}

// Entering the world writes each set-up step's line to the system log: the actor registry, the
// main screen, the scripted scenes, the scene-wide effects, the tutorial, and after the update
// notice the main screen's line once more.
TEST(InGame, EnteringTheWorldLogsEachSetUpStep) {
    GameScene* scene = startGame();
    // The catcher exists before the world is entered, so that the lines of the first set-up steps
    // are counted too.
    testsupport::SystemLogCatcher log;
    ASSERT_NE(enterWorld(scene), nullptr);
    for (const char* once :
         {"GameScene::GetActorManager()->onGameStateEnter()", "ScenarioModule::instance().Initialize()",
          "SceneInstance::instance().Initialize()", "GuideModule::instance().Initialize()"})
        EXPECT_EQ(log.count(once), 1) << once;
    EXPECT_EQ(log.count("CGameMainUI::instance()->Load()"), 2);
}

// Leaving the world ends with the texture cache's list on the system log.
TEST(InGame, LeavingTheWorldListsTheCachedTexturesOnTheSystemLog) {
    GameScene* scene = startGame();
    ASSERT_NE(enterWorld(scene), nullptr);
    // Made after the entry on purpose of the count: a list written while the world was being
    // entered would otherwise be added to the one expected from leaving it.
    testsupport::SystemLogCatcher log;
    scene->ChangeState(GAME_STATE_LOGIN);
    frames(1);  // the state changes on the scene's next frame
    EXPECT_EQ(log.count("cached textures: "), 1);
    MessageBoxUI::deleteAllBox();  // the login screen's box: no login server here
}

// Covers a request that falls between the last draw and the update that would end the loading. At
// that moment the counter holds the mark -1000 and not a number of draws.
TEST(InGame, MapChangeWhileTheLoadingEndsStartsItOver) {
    GameScene* scene = startGame();
    CGameState* game = enterWorld(scene);
    game->OnDraw();
    frames(1);
    game->showInGameLoading();
    game->OnDraw();
    ASSERT_EQ(game->getLoadingCount(), -1000);  // drawn: the next update would end it
    game->showInGameLoading();
    // The request starts a new count at 1. Adding one to the mark would give -999, which is
    // neither a number of draws to wait for nor the mark that the update looks for.
    EXPECT_EQ(game->getLoadingCount(), 1);
    // The restarted loading needs its own draw and update. The draw made before the second request
    // no longer counts.
    game->OnDraw();
    frames(1);
    EXPECT_EQ(game->getLoadingCount(), 0);  // the world ticks again
}

// Walks the scene through its states on a clock set by hand and looks at whether the last
// heartbeat's second changes. No connection is opened: the recorded second is enough to see the
// decision.
TEST(Heartbeat, OnlyInLobbyCreationLoadingAndWorldAtMostEveryTenSeconds) {
    GameScene* scene = startGame();
    eng::Clock::useManualTime(1000.0);
    // The limit runs across state changes and includes its edge. After the beat at 1002, 1011.5 is
    // 9.5 s later and silent, while 1012 in character creation is exactly 10 s later and sends.
    // The login step at 1050 is silent although 18 s have passed since 1032, because of its state.
    struct Step {
        GAME_STATE state;
        double at;
        bool sends;
    } steps[] = {
        {GAME_STATE_LOGIN, 1000.0, false},       {GAME_STATE_SERVERLIST, 1001.0, false},
        {GAME_STATE_LOBBY, 1002.0, true},        {GAME_STATE_LOBBY, 1011.5, false},
        {GAME_STATE_CREATEPLAYER, 1012.0, true}, {GAME_STATE_LOADING, 1020.0, false},
        {GAME_STATE_LOADING, 1022.0, true},      {GAME_STATE_GAME, 1032.0, true},
        {GAME_STATE_GAME, 1040.0, false},        {GAME_STATE_LOGIN, 1050.0, false},
    };
    for (const Step& s : steps) {
        scene->ChangeState(s.state);
        eng::Clock::useManualTime(s.at);
        // Read right before the call, so that a change can come from this call alone. The steps
        // that send lie ten seconds apart (1002, 1012, 1022, 1032), so two beats cannot share a
        // second and look like none.
        int before = lastHeartBeatSeconds();
        ClientToGSOnHeart();
        EXPECT_EQ(lastHeartBeatSeconds() != before, s.sends) << s.state << " at " << s.at;
        if (s.sends) {
            EXPECT_EQ(lastHeartBeatSeconds(), static_cast<int>(s.at));
        }
    }
    // A clock that went backwards lets the next heartbeat through.
    scene->ChangeState(GAME_STATE_LOBBY);
    // The last beat was at 1032 and the clock now says 500. A plain test for ten seconds since the
    // last beat would stay silent until 1042, so a negative difference has to count as due.
    eng::Clock::useManualTime(500.0);
    ClientToGSOnHeart();
    EXPECT_EQ(lastHeartBeatSeconds(), 500);
    // Gives up the manual time. The clock source is shared by the whole process, and a later test
    // would otherwise run on a clock that stands still.
    eng::Clock::setSource(nullptr);
}

// Checks how answers turn into the number shown. The clock is moved by hand between sending and
// answer, which makes the round trips exact and needs no server.
TEST(Heartbeat, LatencyShowsTheFirstAnswerThenTheMeanOfThree) {
    GameScene* scene = startGame();
    eng::Clock::useManualTime(5000.0);
    CGameState* game = enterWorld(scene);
    ASSERT_NE(game, nullptr);
    // Half the round trip is shown. The first answer, 80 ms, appears at once as 40. The next two
    // change nothing; with the third the mean replaces it: (300 + 180 + 240) / 3 = 240 ms, shown
    // as 120. That is past 100, so the icon changes to 1.
    struct Answer {
        double roundTrip;
        int shown;
        int icon;
    } answers[] = {{0.080, 40, 0}, {0.300, 40, 0}, {0.180, 40, 0}, {0.240, 120, 1}};
    for (const Answer& a : answers) {
        // Writes the send time as if a heartbeat had just left. The acknowledgement takes no
        // argument, so it can measure the trip just from this stored time and the same manual
        // clock.
        game->setHeartBeatSendTime(static_cast<int>(eng::Clock::nowMilliseconds()));
        eng::Clock::advance(a.roundTrip);
        CGameState::onHeartBeatAck();
        EXPECT_EQ(game->getShownNetValue(), a.shown);
        EXPECT_EQ(CGameState::netStateIconFor(game->getShownNetValue()), a.icon);
    }
    eng::Clock::setSource(nullptr);
}

TEST(Heartbeat, LatencyIconBoundaries) {
    struct Case {
        // Up to 100 ms gives icon 0, 101 to 299 gives 1, and 300 or more gives 2. The pairs
        // 100/101 and 299/300 pin both edges. A negative time has no icon and gives -1.
        int ms, icon;
    } cases[] = {{0, 0}, {100, 0}, {101, 1}, {299, 1}, {300, 2}, {5000, 2}, {-1, -1}};
    for (const Case& c : cases) EXPECT_EQ(CGameState::netStateIconFor(c.ms), c.icon) << c.ms;
}

// Checks that a send time kept in 32 bits still gives the right latency when the clock's own
// millisecond count no longer fits.
TEST(Heartbeat, SendTimeIsStoredInTheWorldAndRoundTripsSurviveA32BitClock) {
    GameScene* scene = startGame();
    // Far beyond 2^31 ms: the stored send time is cut to 32 bits.
    eng::Clock::useManualTime(3.0e9);
    CGameState* game = enterWorld(scene);
    ClientToGSOnHeart();
    // The expected value is cut the same way: first to the low 32 bits, then read as an int. 3.0e9
    // s are 3.0e12 ms, whose low 32 bits are 2112827392.
    EXPECT_EQ(game->getHeartBeatSendTime(),
              static_cast<int>(static_cast<uint32_t>(eng::Clock::nowMilliseconds())));
    // A trip of 200 ms is shown as 100. Both times have to be cut to 32 bits before they are
    // subtracted: the full present time minus the cut send time would come out near 3.0e12 ms.
    eng::Clock::advance(0.2);
    CGameState::onHeartBeatAck();
    EXPECT_EQ(game->getShownNetValue(), 100);
    eng::Clock::setSource(nullptr);
}

namespace {
// One run of a world step as the observer saw it: the phase it belongs to, its module label, and
// the frame time it was given. The label is held as a string so that it can be compared with the
// expected lists.
struct Tick {
    WorldPhase phase;
    std::string module;
    float dt;
};
// The list that recordTick fills and the tests read. It is one object for the whole process and
// keeps its content between tests, so a test clears it before it installs the observer.
std::vector<Tick>& ticks() {
    static std::vector<Tick> recorded;
    return recorded;
}
// Appends in the order in which the steps run, and that order is what the tests compare. It does
// no filtering: the phases are told apart afterwards.
void recordTick(const WorldStep& step, float dt) {
    ticks().push_back({step.phase, step.module, dt});
}
}  // namespace

// Records a single frame at half speed and checks three things in it: the order of the frame
// steps, the place of the main screen's own steps, and the time handed to each step.
TEST(InGame, AFrameTicksTheMainScreenThenTheMapAndActorsOnSlowMotionThenTheFeatures) {
    GameScene* scene = startGame();
    CGameState* game = enterWorld(scene);
    // Ends the loading first. The world's frame steps are wanted here, and they run once the
    // loading is over.
    game->OnDraw();
    frames(1);
    ASSERT_EQ(game->getLoadingCount(), 0);
    // The alchemy panel is built by the world's first frame, not before.
    EXPECT_EQ(CAlchemy::existing(), nullptr);
    frames(1);  // the loading's end gave this frame no time
    EXPECT_NE(CAlchemy::existing(), nullptr);
    scene->EnterSlowScene(SLOW_SCENE_HALF, 10.f);
    ticks().clear();
    // The observer is installed for exactly one frame. A second frame would append the same
    // modules again, and the comparison of the whole list would fail.
    worldlife::setStepObserver(&recordTick);
    frames(1);
    worldlife::setStepObserver(nullptr);
    // The slow motion was entered for ten seconds, far longer than the frame needs. It is left by
    // hand before the checks, so the scene is back at normal speed whatever they find.
    scene->ExitSlowScene();

    std::vector<std::string> world;
    // Takes the frame steps alone. The main screen's own steps are recorded in the same list and
    // are looked at separately below.
    for (const Tick& t : ticks())
        if (t.phase == WorldPhase::Frame) world.push_back(t.module);
    const std::vector<std::string> expected = {"CGameMainUI",
                                               "Map",
                                               "ActorManager",
                                               "NavigationModule",
                                               "CombatModule",
                                               "ScenarioModule",
                                               "CNPCMissionUI",
                                               "GuideModule",
                                               "OpenFunctionUi",
                                               "CItemCD",
                                               "CDailyUI",
                                               "CChat",
                                               "CQuestionAndAnswerUI",
                                               "OnlineLotteryUI",
                                               "CPrayUI",
                                               "CChampionMainUI",
                                               "CGameHangUp",
                                               "ZORLevelPrompt",
                                               "EquipmentPropup",
                                               "CPlayerEquipAtrUI",
                                               "ShowKnigtIslandInfo",
                                               "ZORUI",
                                               "CHorseGrowUI",
                                               "COnlineAwardUI",
                                               "COpenServerActive",
                                               "EquipChangeUIZOR",
                                               "ItemBagNotifyUI",
                                               "CGrowUpUI",
                                               "CPushActiveUI",
                                               "WedingSystem",
                                               "VIPZORUI",
                                               "CGuildBossTimeUI",
                                               "CCheatsUI",
                                               "CAlchemy",
                                               "CTalismanBaseUI",
                                               "CCultureTalismanUI",
                                               "CBoundPhone"};
    EXPECT_EQ(world, expected);

    // The main screen's own steps run inside its tick, before the map; only the map and the
    // actors run on the slow-motion time.
    std::size_t map = 0;
    while (map < ticks().size() && ticks()[map].module != "Map") ++map;
    // The search stops at the end of the list when there is no Map step. Without this check the
    // comparisons below would measure against an index that marks nothing.
    ASSERT_LT(map, ticks().size());
    std::size_t screenSteps = 0;
    for (std::size_t i = 0; i < ticks().size(); ++i) {
        const Tick& t = ticks()[i];
        // In the order above CGameMainUI comes first and Map second. A screen step recorded before
        // Map therefore ran within the main screen's turn, and one recorded later would have
        // slipped in among the other modules.
        if (t.phase == WorldPhase::ScreenFrame) {
            ++screenSteps;
            EXPECT_LT(i, map) << t.module;
        }
        // Half speed turns the 0.025 s frame into 0.0125 s for these two. NavigationModule and
        // CombatModule, which follow directly, already get the full 0.025 s again.
        const bool slow = t.module == "Map" || t.module == "ActorManager";
        EXPECT_FLOAT_EQ(t.dt, slow ? 0.0125f : 0.025f) << t.module;
    }
    // Guards the loop above, which would also pass if no screen step had been recorded. A lower
    // bound is enough here; the exact list is compared in the test of the life table.
    EXPECT_GT(screenSteps, 40u);
}

// The world's entry and leave steps run in the world's order: the effects, the registry, the main
// screen and its companions, then the panels; a few are asked for or released twice.
TEST(InGame, EnteringAndLeavingTheWorldRunTheirStepsInTheWorldsOrder) {
    // Records one whole stay in the world, from the entry to the login screen, and splits it into
    // entry and leave steps afterwards.
    GameScene* scene = startGame();
    ticks().clear();
    // Installed before the world is entered. The entry steps run within the state change itself,
    // so an observer set after enterWorld() would miss them.
    worldlife::setStepObserver(&recordTick);
    CGameState* game = enterWorld(scene);
    ASSERT_NE(game, nullptr);
    scene->ChangeState(GAME_STATE_LOGIN);
    frames(1);  // the state changes on the scene's next frame
    // Taken off before the checks and before the boxes are deleted. The function would otherwise
    // stay installed and go on recording in the tests that follow.
    worldlife::setStepObserver(nullptr);
    MessageBoxUI::deleteAllBox();

    // The two phases are compared separately. Steps of other phases that ran in the meantime, such
    // as those of the one frame, are in the recorded list too and are passed over.
    std::vector<std::string> entered, left;
    for (const Tick& t : ticks()) {
        if (t.phase == WorldPhase::Enter) entered.push_back(t.module);
        if (t.phase == WorldPhase::Leave) left.push_back(t.module);
    }
    // The whole vector is compared, so a step that is added, dropped or moved fails the test, and
    // this list has to change together with the table. RankHistoryUI stands here twice: a repeated
    // name is part of the order and not to be tidied away.
    const std::vector<std::string> enterOrder = {"WeatherSystemManager",
                                                 "VisualEffect",
                                                 "ActorManager",
                                                 "CGameMainUI",
                                                 "ScenarioModule",
                                                 "SceneInstance",
                                                 "GuideModule",
                                                 "UpdateMessage",
                                                 "LYBattleUI",
                                                 "CUnbindEquipUI",
                                                 "CPlayingCardUI",
                                                 "MonsterCfg",
                                                 "ChanllengePanelUi",
                                                 "CShop",
                                                 "CNewZORZP",
                                                 "CZORGift",
                                                 "Variant",
                                                 "SmallBag",
                                                 "PetCombInfoGSDataYuLan",
                                                 "CZORTeam",
                                                 "NpcStore",
                                                 "CLuoYangShuiDao",
                                                 "TokenStore",
                                                 "CRechargeUI",
                                                 "CEverydayRecharge",
                                                 "FriendAudioTalkUI",
                                                 "GuildSettingUI",
                                                 "CTodayPanicBuying",
                                                 "CZORExpedition",
                                                 "CBinFengHuoDongUI",
                                                 "CNewShortcutPage",
                                                 "CHpAnim",
                                                 "ItemBag",
                                                 "CPetSkillTips",
                                                 "CZORCardLevelNumMaxUI",
                                                 "CActiveSkillUI",
                                                 "CSystemSetUI",
                                                 "CNpcItemStore",
                                                 "CIconRemindPage",
                                                 "CFindServerPerson",
                                                 "CChampionMainUI",
                                                 "CYueKaZhiZunKaBack",
                                                 "CChampionRankUI",
                                                 "CCopyFlop",
                                                 "CChampionRankGift",
                                                 "CSlaveSystemMainUI",
                                                 "CZhouHuanRenWuUI",
                                                 "RankHistoryUI",
                                                 "CPlayerRankUI",
                                                 "CConSalesBank",
                                                 "CGuildWorld",
                                                 "CChat",
                                                 "CBuffTips",
                                                 "ZORUI",
                                                 "CBazzarItem",
                                                 "CPlayerSkillTip",
                                                 "CPlayerSkillCheatsTips",
                                                 "CBoundPhone",
                                                 "CZORGiftPack",
                                                 "RankHistoryUI",
                                                 "CGameHangUp",
                                                 "CSkillPanel",
                                                 "CFriendUI",
                                                 "CGuildUI",
                                                 "ItemTipsUI",
                                                 "BuffListUI",
                                                 "CItemGetUI",
                                                 "ConvoyUI",
                                                 "CTopUi",
                                                 "CShenMiTianLaoUI",
                                                 "CTargetHeadMenu",
                                                 "Target",
                                                 "CZORCardLevelUpUI",
                                                 "CZORCardLevelFangRuCaiLiaoUI",
                                                 "CLRCharacterFB",
                                                 "TeamUI",
                                                 "CWipeoutUI",
                                                 "CMagicSystemUI",
                                                 "OnlineLotteryUI",
                                                 "CFriendTeamAdditionUI",
                                                 "CSpecialSkillUI",
                                                 "CGaoShouTopUi",
                                                 "CGaoShouDuiZhanBiaoUI",
                                                 "CBeaconMainUI",
                                                 "CShenMiTianLaoGaoShouZhuZhen",
                                                 "CJzfbUI",
                                                 "CHorseGrowUI",
                                                 "ZORShareWeiboUI",
                                                 "CPlayerListUI",
                                                 "CItemGetWayPanel",
                                                 "CCopyProgressUI",
                                                 "VIPZORUI",
                                                 "CBattleUI",
                                                 "CDirectHandleUI",
                                                 "CTaskTeamTabUI",
                                                 "CLevelGiftUI",
                                                 "CPrayUI",
                                                 "shouHuUI",
                                                 "CGrowUpUI",
                                                 "CFlowersUI",
                                                 "CLRCharacter",
                                                 "ZORLevelPrompt",
                                                 "CMasterTilTleTip",
                                                 "ZORLoginQueue",
                                                 "RealRoom"};
    // Leaving is not the entry in reverse. LYBattleUI comes first, ActorManager goes before Map,
    // and UpdateMessage is last. CHpAnim, NavigationModule and CChampionMainUI are among the names
    // that appear twice, so their release has to bear being run again after it has already been
    // done once.
    const std::vector<std::string> leaveOrder = {"LYBattleUI",
                                                 "CUnbindEquipUI",
                                                 "CExpActivity",
                                                 "ItemBagNotifyUI",
                                                 "CYueKaZhiZunKaBack",
                                                 "CHpAnim",
                                                 "CPetSkillTips",
                                                 "GuildZoneActivityUI",
                                                 "CCopyFlop",
                                                 "shituCfg",
                                                 "CRechargeUI",
                                                 "CFirstRechargeGiftUI",
                                                 "CRechargeGiftPerUI",
                                                 "CshituUI",
                                                 "SocialContactUI",
                                                 "CZhouHuanRenWuUI",
                                                 "CFindServerPerson",
                                                 "CZORCardLevelNumMaxUI",
                                                 "PetCombInfoGSDataYuLan",
                                                 "CHpAnim",
                                                 "CGuildWorld",
                                                 "CBinFengHuoDongUI",
                                                 "CRechargeMonthCard",
                                                 "CTodayPanicBuying",
                                                 "CZORGift",
                                                 "CNewZORZP",
                                                 "CZORGiftPack",
                                                 "CMutipMine",
                                                 "MineState",
                                                 "CExppool",
                                                 "Variant",
                                                 "CActiVariant",
                                                 "CLuoYangShuiDao",
                                                 "CZORCardLevelUpUI",
                                                 "CZORCardLevelFangRuCaiLiaoUI",
                                                 "LoadingModule",
                                                 "CZORExpedition",
                                                 "CSlaveSystemMainUI",
                                                 "NavigationModule",
                                                 "CRouting",
                                                 "ItemMgr",
                                                 "SmallBag",
                                                 "NpcStore",
                                                 "CGetItemAnim",
                                                 "TokenStore",
                                                 "CPlayerSkillTip",
                                                 "CPlayerSkillCheatsTips",
                                                 "CPlayerSkillTips",
                                                 "ItemBag",
                                                 "GuildSettingUI",
                                                 "CNpcItemStore",
                                                 "ActorManager",
                                                 "Map",
                                                 "ChanllengePanelUi",
                                                 "CNPCMissionUI",
                                                 "ScenarioModule",
                                                 "CGameMainUI",
                                                 "CChampionRankUI",
                                                 "CIconRemindPage",
                                                 "CChampionRankGift",
                                                 "CPlayerRankUI",
                                                 "RankHistoryUI",
                                                 "CChampionMainUI",
                                                 "CConSalesBank",
                                                 "CChat",
                                                 "CTaskMgr",
                                                 "CActiveSkillUI",
                                                 "ZORUI",
                                                 "CZORChengJiuUI",
                                                 "CPetCartCombinationUI",
                                                 "mainPlayGuild",
                                                 "mainActivity",
                                                 "CMissionUI",
                                                 "CShenMiTianLaoGaoShouZhuZhen",
                                                 "SkillTips",
                                                 "UICombo",
                                                 "MessageTips",
                                                 "CLRCharacter",
                                                 "CLRCharacterFB",
                                                 "CPlayerEquipAtrUI",
                                                 "FightPointState",
                                                 "NavigationModule",
                                                 "SceneInstance",
                                                 "CBazzarItem",
                                                 "CSkillPanel",
                                                 "CGameHangUp",
                                                 "CBuffTips",
                                                 "GuideModule",
                                                 "CGuideSelfSetting",
                                                 "CHeroMount",
                                                 "CMountSkill",
                                                 "CSystemSetUI",
                                                 "CFriendUI",
                                                 "CGuildUI",
                                                 "CGuildApplicantUI",
                                                 "CMAILMgr",
                                                 "SkillFilterModule",
                                                 "CItemCD",
                                                 "CNewShortcutPage",
                                                 "CPlayerShortcuts",
                                                 "CShenMiTianLaoUI",
                                                 "CHeroPet",
                                                 "CWaitingUI",
                                                 "CNumberInputBox",
                                                 "Guild",
                                                 "ItemTipsUI",
                                                 "BuffListUI",
                                                 "CombatModule",
                                                 "CWorldMiniMap",
                                                 "CSystemMessageUI",
                                                 "CPlayerTrade",
                                                 "EquipmentMainUI",
                                                 "EquipStrengthUIZOR",
                                                 "EquipBagForReslove",
                                                 "EquipBagForJBEquip",
                                                 "CFriend",
                                                 "CItemGetUI",
                                                 "TeamUI",
                                                 "CteamUI_MainPage",
                                                 "CWelfareUI",
                                                 "MemoryMonitor",
                                                 "CQuestionAndAnswerUI",
                                                 "ConvoyUI",
                                                 "CChooseZORTeam",
                                                 "CTopUi",
                                                 "gTeamLogicCfg",
                                                 "CZORTeam",
                                                 "CTargetHeadMenu",
                                                 "CCheckPlayerUI",
                                                 "CDiscoveryResult",
                                                 "EquipmentBagForRefine",
                                                 "EquipmentBagForQualityUp",
                                                 "CZORGiftBag",
                                                 "CZORDiscovery",
                                                 "CWipeoutUI",
                                                 "CZORShop",
                                                 "OnlineSurveyUI",
                                                 "CMagicSystemUI",
                                                 "OnlineLotteryUI",
                                                 "CFriendTeamAdditionUI",
                                                 "CSpecialSkillUI",
                                                 "CGaoShouTopUi",
                                                 "CGaoShouDuiZhanBiaoUI",
                                                 "CBeaconMainUI",
                                                 "CJzfbUI",
                                                 "CHorseGrowUI",
                                                 "ZORShareWeiboUI",
                                                 "CChampionSituation",
                                                 "CPlayerListUI",
                                                 "CItemGetWayPanel",
                                                 "CShop",
                                                 "GoldUI",
                                                 "StrengthGrowUp",
                                                 "CResolveEquipment",
                                                 "CSevenDaysGift",
                                                 "COnlineAwardUI",
                                                 "CVitalityConvert",
                                                 "COpenServerActive",
                                                 "CSpecialBuffList",
                                                 "CHotActiveTip",
                                                 "CActivePromptUI",
                                                 "CKillRank",
                                                 "CGetEquipWayUI",
                                                 "EquipItemGetUI",
                                                 "EquipmentTipsShowZOR",
                                                 "CRaidCopyMap",
                                                 "CKnightIsland",
                                                 "ShowKnigtIslandInfo",
                                                 "CCommentUI",
                                                 "CGameRuleUIForKaKao",
                                                 "CKaKaoFriend",
                                                 "CShowUI",
                                                 "CZORListUI",
                                                 "CZORCardTips",
                                                 "CZORCardGetUI",
                                                 "CSpecialCopyMap",
                                                 "CPushActiveUI",
                                                 "CSignCfg",
                                                 "EquipmentPropup",
                                                 "WedingSystem",
                                                 "CWingGetUI",
                                                 "CHolidayBoss",
                                                 "CWingTrial",
                                                 "CEverydayRecharge",
                                                 "CZORShopView",
                                                 "CZORConvertShopUI",
                                                 "CPresentFriendGoldUI",
                                                 "CGuildBossRankUI",
                                                 "CActivePushZOR",
                                                 "CCheatsUI",
                                                 "CAlchemy",
                                                 "CPetGiftUI",
                                                 "CWaterPlantUI",
                                                 "CGetSeedUI",
                                                 "PlantState",
                                                 "RealRoom",
                                                 "CGuildCopyMap",
                                                 "CGuildPointConvertUI",
                                                 "CCrossGuildUI",
                                                 "CCrossGuildScore",
                                                 "CCrossGuildResourse",
                                                 "GuildPointState",
                                                 "CCrossGuildKill",
                                                 "CCrossGuildEnd",
                                                 "CCopyProgressUI",
                                                 "CopyMapUI",
                                                 "CCrossServerBattleUI",
                                                 "CDailyUI",
                                                 "CCrossServerRankUI",
                                                 "VIPZORUI",
                                                 "CCrossServerResult",
                                                 "CCrossServerScore",
                                                 "CCrossServerTeam",
                                                 "CCrossServerKill",
                                                 "CCrossServerSystem",
                                                 "CCrossMeleeScore",
                                                 "CCrossMeleeRank",
                                                 "CCrossMeleeAward",
                                                 "CMeleeAwardResult",
                                                 "CBattleUI",
                                                 "BattleState",
                                                 "CDailyItemMap",
                                                 "CItemMapEnd",
                                                 "CDirectHandleUI",
                                                 "CTaskTeamTabUI",
                                                 "CChampionMainUI",
                                                 "ChampionUI",
                                                 "CLevelGiftUI",
                                                 "CBoundPhone",
                                                 "CPrayUI",
                                                 "CZhuXianTaUI",
                                                 "CPlayingCardUI",
                                                 "CGiftShortUI",
                                                 "CMasterTilTleTip",
                                                 "FieldBossUi",
                                                 "shouHuUI",
                                                 "CGrowUpUI",
                                                 "CFlowersUI",
                                                 "CWingLevelUpUI",
                                                 "ZORLevelPrompt",
                                                 "ZORLoginQueue",
                                                 "CSitDown",
                                                 "OpenFunctionUi",
                                                 "Target",
                                                 "CMainUIOpenCloseHandle",
                                                 "CBath",
                                                 "FriendAudioTalkUI",
                                                 "spreaderUI",
                                                 "CWingUI",
                                                 "CGemLevelUpUI",
                                                 "CGemTips",
                                                 "CGemSuitTips",
                                                 "CShopItemGetUI",
                                                 "CTalismanBaseUI",
                                                 "CAcupointUI",
                                                 "CCrossBossTime",
                                                 "CSkillAnQiWash",
                                                 "CSkillAnQiTips",
                                                 "CAnQiCopyMapUI",
                                                 "CHeadWearUI",
                                                 "UpdateMessage"};
    // Both comparisons are EXPECTs, so a change that touches the entry and the leave order shows
    // both differences in one run.
    EXPECT_EQ(entered, enterOrder);
    EXPECT_EQ(left, leaveOrder);
}

// The table's other phases keep their order too: the main screen's frame, the menu buttons and
// the loading's end.
TEST(InGame, TheLifeTableKeepsTheScreenFrameMenuAndMapLoadedOrders) {
    // Reads the table itself and runs none of its steps. No scene is started here, and a step
    // shows up even if it would do nothing in the harness.
    std::size_t count = 0;
    const WorldStep* steps = worldlife::steps(&count);
    std::vector<std::string> screen, menu, loaded;
    for (std::size_t i = 0; i < count; ++i) {
        // Checked for the rows of all phases and not just the three collected below. A row without
        // a function would have nothing to call when its turn comes.
        ASSERT_NE(steps[i].run, nullptr) << steps[i].module;
        if (steps[i].phase == WorldPhase::ScreenFrame) screen.push_back(steps[i].module);
        if (steps[i].phase == WorldPhase::MenuButtons) menu.push_back(steps[i].module);
        if (steps[i].phase == WorldPhase::MapLoaded) loaded.push_back(steps[i].module);
    }
    // CGameMainUI appears several times because its frame work is spread between the other
    // modules' steps. The position of each entry matters, so the repeats cannot be drawn together.
    // CZORCardLevelUpUI also has two places, near the start and again before CNewZORZP.
    const std::vector<std::string> screenOrder = {"CGameMainUI",
                                                  "CZORCardLevelUpUI",
                                                  "Target",
                                                  "CSystemMessageUI",
                                                  "CZORCardLevelNumMaxUI",
                                                  "CItemGetUI",
                                                  "CSpecialSkillUI",
                                                  "UICombo",
                                                  "CSitDown",
                                                  "CSlaveSystemMainUI",
                                                  "CHpAnim",
                                                  "ZORUI",
                                                  "ItemTipsUI",
                                                  "EquipmentMainUI",
                                                  "CChampionSituation",
                                                  "ChampionUI",
                                                  "CActiveSkillUI",
                                                  "CBath",
                                                  "CLRCharacter",
                                                  "CZORGift",
                                                  "CPlayingCardUI",
                                                  "CGetItemAnim",
                                                  "CTodayPanicBuying",
                                                  "CCopyFlop",
                                                  "CZORExpedition",
                                                  "CNewShortcutPage",
                                                  "CGuildUI",
                                                  "CSpecialBuffList",
                                                  "CHorseGrowUI",
                                                  "CHeroMount",
                                                  "CZORCardLevelUpUI",
                                                  "CNewZORZP",
                                                  "CRaidCopyMap",
                                                  "CGameMainUI",
                                                  "mainPlayGuild",
                                                  "mainActivity",
                                                  "CGameMainUI",
                                                  "CGameMainUI",
                                                  "CGameMainUI",
                                                  "CGameMainUI",
                                                  "CShowUI",
                                                  "CZORCardGetUI",
                                                  "CWingGetUI",
                                                  "CHolidayBoss",
                                                  "CShopItemGetUI",
                                                  "CZORShop",
                                                  "CCrossServerKill",
                                                  "CCrossServerScore",
                                                  "CCrossServerBattleUI",
                                                  "CCrossServerResult",
                                                  "RealRoom",
                                                  "CWelfareUI",
                                                  "CCrossGuildScore",
                                                  "CCrossBossTime",
                                                  "CCrossMeleeScore",
                                                  "CMeleeAwardResult",
                                                  "CAnQiCopyMapUI",
                                                  "CGameMainUI",
                                                  "CGameMainUI"};
    const std::vector<std::string> menuOrder = {
        "CShop",        "CConSalesBank",   "CHorseGrowUI",      "CWingUI",     "ZORUI",
        "CGuildUI",     "ItemBag",         "CPlayerEquipAtrUI", "CMailUI",     "CSkillPanel",
        "CSystemSetUI", "CFriendUI",       "CMissionUI",        "TeamUI",      "CGameMainUI",
        "CompoundUI",   "EquipmentMainUI", "CAlchemy",          "CAcupointUI", "CMagicSystemUI",
        "CBeaconMainUI"};
    // The module text is a label and need not be a class name: "companion's map sound" is one
    // here, "items" and "quests" are others in the listen list. Renaming a label breaks these
    // comparisons even when the order is unchanged.
    const std::vector<std::string> loadedOrder = {"UpdateMessage", "CSpecialCopyMap", "companion's map sound",
                                                  "CCrossServerSystem", "CAnQiCopyMapUI"};
    EXPECT_EQ(screen, screenOrder);
    EXPECT_EQ(menu, menuOrder);
    EXPECT_EQ(loaded, loadedOrder);
}

// The listeners join the models' events in this order, which is the order they hear one event.
TEST(InGame, TheLifeTableKeepsTheListenOrder) {
    // The listen steps are taken from the same table without joining anything, so the test leaves
    // the models' listeners as they are.
    std::size_t count = 0;
    const WorldStep* steps = worldlife::steps(&count);
    std::vector<std::string> listen;
    for (std::size_t i = 0; i < count; ++i)
        if (steps[i].phase == WorldPhase::Listen) listen.push_back(steps[i].module);
    // The place in this list decides who reacts first. For an event that both hear, the "items"
    // entry has dealt with it before CItemGetUI does, and "modules" comes after the windows.
    // Moving a row changes what a later listener finds already done.
    const std::vector<std::string> listenOrder = {"items",
                                                  "CItemGetUI",
                                                  "CRechargeGiftUI",
                                                  "CNewShortcutPage",
                                                  "CRingSyestemUI",
                                                  "CWingTrial",
                                                  "ItemBag",
                                                  "CShop",
                                                  "MultyExpUI",
                                                  "ActiveWorldBossJoinUI",
                                                  "CCrossServerBattleUI",
                                                  "ChampionUI",
                                                  "CBattleUI",
                                                  "TeamUI",
                                                  "CFriendUI",
                                                  "CshituUI",
                                                  "CGiftShortUI",
                                                  "CFirstRechargeGiftUI",
                                                  "CompoundUI",
                                                  "CZORCardGetUI",
                                                  "CZORListUI",
                                                  "CBazzarItem",
                                                  "CZORShop",
                                                  "CCommentUI",
                                                  "CPlayingCardUI",
                                                  "CKaKaoFriend",
                                                  "ZORUI",
                                                  "CItemGetWayPanel",
                                                  "CNPCMissionUI",
                                                  "quests",
                                                  "modules"};
    EXPECT_EQ(listen, listenOrder);
}

// Calls the kick-out handler directly, without a server, for reasons on both sides of the known
// range. A known one closes the connection and asks the player; the state changes just with the
// answer.
TEST(InGame, KickOutAsksThenReturnsToLoginForKnownReasons) {
    GameScene* scene = startGame();
    // Each round enters the world again, because the YES answer at the end of the round before has
    // led to the login screen.
    for (int reason : {0, 3, 4}) {
        enterWorld(scene);
        ASSERT_EQ(scene->GetCurState(), GAME_STATE_GAME);
        CGameState::onPlayerKickOuted(reason);
        EXPECT_FALSE(g_Net.IsConnected());
        // Exactly one box must be open, since the lines below take the last one as the kick-out
        // box.
        ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u) << reason;
        MessageBoxUI* box = MessageBoxUI::getBoxs().back();
        // The handler's address tells which question is being asked. It does not depend on the
        // box's text, which differs from reason to reason.
        EXPECT_EQ(box->GetMSGFun(), &MessageBoxFunKickOut);
        // The world waits for the answer.
        frames(1);
        EXPECT_EQ(scene->GetCurState(), GAME_STATE_GAME) << reason;
        // OnBtnYes finds its box through the sender's user data. A bare node that carries the box
        // is therefore enough to press the button without any layout.
        UI* yes = UI::node();
        yes->setUserData(box);
        OnBtnYes(yes, nullptr);
        EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOGIN) << reason;
        // The kick-out box must have closed with its answer. The login screen entered just now may
        // have put up its own notice, so the boxes are counted without that one.
        EXPECT_EQ(boxesBesidesTheLoginNotice(), 0u) << reason;
        frames(1);
        MessageBoxUI::deleteAllBox();  // the login screen's box: no login server here
    }
    // The text is looked up by reason through a static function, so it can be checked without
    // opening a box. Reason 1 is covered here although the loop above does not use it.
    EXPECT_EQ(CGameState::kickOutTextId(1), 945);
    EXPECT_EQ(CGameState::kickOutTextId(3), 3113);
    // Another reason closes the connection and opens no box: the world stays.
    for (int reason : {5, -1}) {
        // Reasons 5 and -1 lie just above and just below the ones the box knows. The world is
        // entered anew for both, as each round ends on the login screen.
        enterWorld(scene);
        ASSERT_EQ(scene->GetCurState(), GAME_STATE_GAME);
        // Clears what the entry or an earlier round may have opened. The list must be empty
        // beforehand for its emptiness after the call to mean anything.
        MessageBoxUI::deleteAllBox();
        CGameState::onPlayerKickOuted(reason);
        EXPECT_FALSE(g_Net.IsConnected());
        EXPECT_TRUE(MessageBoxUI::getBoxs().empty()) << reason;
        frames(1);
        EXPECT_EQ(scene->GetCurState(), GAME_STATE_GAME) << reason;
        // The unknown reason left the world running, so the test itself goes to the login screen
        // and lets one frame pass before the next round.
        scene->ChangeState(GAME_STATE_LOGIN);
        frames(1);
        MessageBoxUI::deleteAllBox();
    }
}

// Feeds the enter-game result straight to its handler. Zero leads on to the loading state, and the
// other results tried here lead back to the login screen, with or without a box.
TEST(InGame, EnterGameResultLeadsToLoadingOrLogin) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_LOBBY);
    // Starts from a value other than 0, so that the 0 found afterwards must have been written by
    // the handler.
    CLoadingState::setLoadType(5);
    CGameState::onSelPlayerResult(0);
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOADING);
    EXPECT_EQ(CLoadingState::getLoadType(), 0);
    // Success leaves its marks on the connection as well: it now waits for command 756 and has at
    // least one frame to skip. The skip count is checked as a lower bound, not as an exact number.
    EXPECT_EQ(g_Net.getWaitCmd(), 756);
    EXPECT_GE(g_Net.frameSkipCount(), 1);
    struct Case {
        int result;
        // Tells whether a box explains the failure. The results -1, -2 and -3 open one. The edge
        // lies between -3 and -4: -4, -7 and the positive 5 go back to the login screen without a
        // word.
        bool box;
    } cases[] = {{-1, true}, {-2, true}, {-3, true}, {5, false}, {-4, false}, {-7, false}};
    for (const Case& c : cases) {
        // A box left by the case before would be counted in this one, so the list is emptied
        // before each result is handled.
        MessageBoxUI::deleteAllBox();
        scene->ChangeState(GAME_STATE_LOBBY);
        CGameState::onSelPlayerResult(c.result);
        EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOGIN) << c.result;
        EXPECT_EQ(boxesBesidesTheLoginNotice(), c.box ? 1u : 0u) << c.result;
    }
    MessageBoxUI::deleteAllBox();
}

// Fills three stores kept for the server and adds a child to the UI, then leaves the world and
// looks for what is left of them.
TEST(InGame, LeavingTheWorldClearsTheServerKeptVariables) {
    GameScene* scene = startGame();
    enterWorld(scene);
    frames(1);
    // The values are set to something other than 0 after the entry. A 0 read later can then come
    // from leaving the world and not from a variable that was never written.
    Variant::instance()->setPlayerVariant(28, 3);
    Variant::instance()->setWorldVariant(1, 64);
    CActiVariant::instance().setActVariant(10, 7);
    eng::Node* child = eng::Node::create();
    // Takes a reference for the test. Leaving the world makes the UI let go of its children, and
    // without this reference the getParent() call below could read a freed node. The release() at
    // the end of the test gives it back.
    child->retain();
    GameScene::GetUI()->addChild(child);
    scene->ChangeState(GAME_STATE_LOGIN);
    EXPECT_EQ(Variant::instance()->getPlayerVariant(28), 0);
    EXPECT_EQ(Variant::instance()->getWorldVariant(1), 0);
    EXPECT_EQ(CActiVariant::instance().getActVariant(10), 0);
    // The world's UI is gone; the login screen has built its own since.
    EXPECT_EQ(child->getParent(), nullptr);
    child->release();
}

// Fills the models, releases the windows that show them, and then leaves the world. The first step
// must keep the data and the second must drop it, so neither may be left to the other.
TEST(InGame, TheModelsBelowTheWindowsLiveWithTheWorldNotWithAWindow) {
    GameScene* scene = startGame();
    enterWorld(scene);
    frames(1);
    // The reference is used again after the world has been left. Leaving therefore has to empty
    // this same object; putting another one in its place would leave the reference pointing at the
    // old data.
    FightPointState& fight = FightPointState::get();
    pk::PlayerEquipEnhanceInIt records;
    // The leading 2 is the type under which held() looks the record up again. The other numbers
    // are not read back by this test.
    records.enhanceInfos = {{2, 5, 0, 0}};
    fight.InitEnhanceData(records);
    fight.playerEquips()[3] = ClientItem{};
    fight.mountEquips()[1] = ClientItem{};
    BattleState::get().ChangeState(2);
    MineState::get().setMineNum(7);
    PlantState::get().setOwn(true);
    PlantState::get().setPlantInfoAndCollectType(9, 1);
    // Gathers the state of the models in one condition, so that the very same question is asked
    // before and after the windows are released.
    auto held = [&] {
        return fight.GetEquipEnhanceInfoByType(2) != nullptr && fight.playerEquips().count(3) == 1 &&
               fight.mountEquips().count(1) == 1 && BattleState::get().getState() == 2 &&
               MineState::get().getMineNum() == 7 && PlantState::get().getOwn() &&
               PlantState::get().collectPlantId() == 9;
    };
    // Shows that the set-up worked. Without it a failure after the release could also mean that a
    // value had never been stored.
    ASSERT_TRUE(held());
    // The windows that draw them are released while the world runs.
    CPlayerEquipAtrUI::object().clear();
    CHorseGrowUI::object().unInit();
    EquipStrengthUIZOR::object().Uninit();
    CBattleUI::object().unInit();
    CMutipMine::object().uninit();
    CWaterPlantUI::object().UnInit();
    EXPECT_TRUE(held());
    // Leaving the world empties them, whether or not a window was built.
    scene->ChangeState(GAME_STATE_LOGIN);
    // Checked one by one, since the empty state differs: the records and equipment lists are
    // empty, the battle state is BattleState::kNone, the mine number and plant id are 0. A failing
    // line names the model that was not cleared.
    EXPECT_EQ(fight.GetEquipEnhanceInfoByType(2), nullptr);
    EXPECT_TRUE(fight.playerEquips().empty());
    EXPECT_TRUE(fight.mountEquips().empty());
    EXPECT_TRUE(fight.enhanceRecords().empty());
    EXPECT_EQ(BattleState::get().getState(), BattleState::kNone);
    EXPECT_EQ(MineState::get().getMineNum(), 0);
    EXPECT_FALSE(PlantState::get().getOwn());
    EXPECT_EQ(PlantState::get().collectPlantId(), 0);
}

// The friend and team addition panel lives with the world; the contact lists are emptied when
// it is left, so the loads of the next login do not add to the last one's.
TEST(InGame, EnteringBuildsTheFriendTeamAdditionAndLeavingReleasesItAndEmptiesTheContacts) {
    GameScene* scene = startGame();
    // The panel may still be there from an earlier test in this process. It is released first, so
    // that isInit() below proves that this entry has built it.
    CFriendTeamAdditionUI::unInit();
    enterWorld(scene);
    frames(1);
    EXPECT_TRUE(CFriendTeamAdditionUI::object().isInit());
    // Added after the entry, so the contact belongs to this stay in the world. The size of exactly
    // 1 that follows also shows that no entry from before was in the list.
    CFriend::Instance()->AddTempFriend(7, "Tmp", 1, 20, 0, 2);
    ASSERT_EQ(CFriend::Instance()->GetVecData(EFriend_Temp).size(), 1u);
    scene->ChangeState(GAME_STATE_LOGIN);
    EXPECT_FALSE(CFriendTeamAdditionUI::object().isInit());
    EXPECT_TRUE(CFriend::Instance()->GetVecData(EFriend_Temp).empty());
}

// Starts the countdown by calling the receive error handler directly, then drives its tick by
// hand. The number shown, the moment of the answer and the start of the next count are checked; no
// frame of the director takes part.
TEST(LostConnection, CountsDownTenSecondsThenAnswersItself) {
    GameScene* scene = startGame();
    enterWorld(scene);
    CallBackSocketRecvError();
    EXPECT_EQ(SocketErrorSecondsLeft(), 10);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_EQ(MessageBoxUI::getBoxs().back()->GetMSGFun(), &onMsgBoxSocketRecvError);
    std::vector<int> shown;
    bool answered = false;
    int framesRun = 0;
    // The limit of 1000 ticks is far above the 400 expected. It turns a countdown that never
    // answers into a failed check instead of a test that hangs.
    while (!answered && framesRun < 1000) {
        answered = SocketErrorTick(0.025f);
        // The tick that answers also sets the count back to ten. Its value is left out, or the
        // last number in the list would be 10 and not the 0 the player sees.
        if (!answered) shown.push_back(SocketErrorSecondsLeft());
        ++framesRun;
    }
    EXPECT_TRUE(answered);
    // Ten seconds in steps of 0.025 s are 400 ticks. One tick more or less is allowed, because
    // adding up the float steps need not land exactly on ten.
    EXPECT_NEAR(framesRun, 400, 1);
    EXPECT_EQ(shown.front(), 9);  // 9.975 s left cut towards zero
    EXPECT_EQ(shown.back(), 0);
    // At ten seconds exactly the box answers itself, a moment before it does not; each answer
    // starts the next count from ten.
    const struct {
        // The ticks of one case in order; the checks look at the last one. 9.75 and 0.25 add up to
        // ten without rounding and answer, while 9.999 shows 0 seconds but does not answer yet.
        // The excess of 12.5 is dropped: the next count starts at 10 and not at 7.5.
        std::vector<float> ticks;
        bool answered;
        int left;
    } edges[] = {
        {{9.75f}, false, 0}, {{9.75f, 0.25f}, true, 10}, {{9.999f}, false, 0},
        {{10.f}, true, 10},  {{12.5f}, true, 10},
    };
    for (const auto& e : edges) {
        // Labels a failure with the case's total time. The cases have one tick or two, which is
        // why the sum reads no further than the second.
        SCOPED_TRACE(e.ticks.size() == 1 ? e.ticks[0] : e.ticks[0] + e.ticks[1]);
        bool last = false;
        for (float dt : e.ticks) last = SocketErrorTick(dt);
        EXPECT_EQ(last, e.answered);
        EXPECT_EQ(SocketErrorSecondsLeft(), e.left);
        // An unanswered case leaves the count partly run down. Ten more seconds finish it whatever
        // was left, so the next case begins at ten again.
        if (!last) {
            EXPECT_TRUE(SocketErrorTick(10.f));
        }
    }
    // Answers the box through its handler, with null for the two arguments that the button would
    // fill in.
    onMsgBoxSocketRecvError(enMSG_Yes, nullptr, nullptr);
    // No complete login yet: the reconnect falls back to the login screen.
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOGIN);
    // The box was answered by hand here, not through its button.
    MessageBoxUI::deleteAllBox();
}

// Checks the function that puts the seconds into a translated text. The text is data and can hold
// other percent signs, so it is not to be treated as a general format.
TEST(LostConnection, TheSecondsGoIntoTheTextsOwnPlaceholderOnly) {
    struct Case {
        // The first %d takes the number, %% becomes a single percent sign, and the rest stays as
        // written. "%d%% %d" with 10 gives "10% %d". The %s, %n and %x of the third case remain
        // plain text: as real conversions they would ask for arguments that nobody passed.
        const char* format;
        int seconds;
        const char* shown;
    } cases[] = {
        {"Reconnecting in %d s", 7, "Reconnecting in 7 s"},
        {"%d%% %d", 10, "10% %d"},
        {"%s %n %x %d", 3, "%s %n %x 3"},
        {"no number", 5, "no number"},
        {"trailing %", 1, "trailing %"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatSecondsLeft(c.format, c.seconds), c.shown) << c.format;
}

TEST(Background, HeartbeatThreadRunsOnlyWhileInTheBackground) {
    startGame();
    // The application is reached through the engine's base class. The cast is needed for the
    // heartbeat thread, which belongs to AppDelegate.
    auto* app = dynamic_cast<AppDelegate*>(eng::Application::getInstance());
    ASSERT_NE(app, nullptr);
    GameScene::GetScene()->ChangeState(GAME_STATE_LOGIN);
    const int before = lastHeartBeatSeconds();  // what earlier tests sent
    // Three rounds, because a thread that starts once may still fail to start again after it has
    // been stopped.
    for (int period = 0; period < 3; ++period) {
        app->applicationDidEnterBackground();
        EXPECT_TRUE(isBackground.load());
        EXPECT_TRUE(eng::Director::getInstance()->isPaused());
        // Checked before running() is called on it. After the return the same accessor is used
        // once more: the thread object stays, and just its running state changes.
        ASSERT_NE(app->heartBeatThread(), nullptr);
        EXPECT_TRUE(app->heartBeatThread()->running());
        app->applicationWillEnterForeground();
        EXPECT_FALSE(isBackground.load());
        EXPECT_FALSE(eng::Director::getInstance()->isPaused());
        EXPECT_FALSE(app->heartBeatThread()->running());
    }
    // The login screen sends no heartbeat, whatever the thread does.
    EXPECT_EQ(lastHeartBeatSeconds(), before);
}

TEST(Background, HeartbeatThreadSendsAtOnceInTheWorld) {
    GameScene* scene = startGame();
    // The manual time is set before the world is entered. A last beat at 777 can then come from
    // this test's clock alone and not from a beat sent earlier.
    eng::Clock::useManualTime(777.0);
    enterWorld(scene);
    auto* app = dynamic_cast<AppDelegate*>(eng::Application::getInstance());
    app->applicationDidEnterBackground();
    // The deadline is measured on the steady clock. The engine's clock stands still at 777 here,
    // and a limit based on it would never be reached.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The beat is sent by another thread, so the test has to wait for it to show. It gives up
    // after five seconds, and the check that follows reports the missing beat.
    while (lastHeartBeatSeconds() != 777 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(lastHeartBeatSeconds(), 777);
    // Stops the thread before the manual clock is taken away below, so no beat can fall into the
    // change.
    app->applicationWillEnterForeground();
    EXPECT_FALSE(app->heartBeatThread()->running());
    eng::Clock::setSource(nullptr);
}

// The clock the heartbeat thread reads while the test moves it on.
std::atomic<double> g_heartBeatTestClock{0.0};

// Lets a real heartbeat thread send over a real connection while the main thread keeps changing
// the hero's speed. The hero is not read by the thread: its speed travels through
// publishHeartBeatFacts().
TEST(Background, HeartbeatThreadSendsThePublishedSpeedWhileTheHeroChangesIt) {
    GameScene* scene = startGame();
    enterWorld(scene);
    ActorManager* registry = GameScene::GetActorManager();
    ASSERT_NE(registry, nullptr);
    CHero* hero = CHero::node();
    pk::PlayerBaseInfo info;
    // The same id is used at the end to take the hero out of the registry again.
    info.playerId = 78;
    hero->onPlayerBaseInfo(info);
    ASSERT_EQ(currentHero(), hero);
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());

    g_heartBeatTestClock = 1.0e6;
    // The source is called from the heartbeat thread while the test moves the time on, so it reads
    // an atomic and captures nothing.
    eng::Clock::setSource([] { return g_heartBeatTestClock.load(); });
    // The thread wakes each millisecond, far more often than a beat may go out. What sets the pace
    // is the ten-second rule on the test clock, so the test decides when a beat is due.
    CHeartBeatThread beats(&ClientToGSOnHeartFromThread, std::chrono::milliseconds(1));
    beats.start();
    // The hero's speed changes on the main thread while the thread sends: each step lets one
    // heartbeat through, then changes the speed before the thread has read it.
    for (int step = 1; step <= 40; ++step) {
        // Eleven seconds are more than the ten that must lie between two beats, so one step makes
        // exactly one beat due.
        g_heartBeatTestClock = g_heartBeatTestClock.load() + 11.0;
        hero->setSpeed(100 + step);
        publishHeartBeatFacts();  // the frame's publication
        const int due = static_cast<int>(g_heartBeatTestClock.load());
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Waits until the beat of this step has been recorded. Moving the clock on earlier would
        // let two steps fall into one beat, and the number of frames at the end would be too
        // small.
        while (lastHeartBeatSeconds() != due && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ASSERT_EQ(lastHeartBeatSeconds(), due) << step;
    }
    // With the speed published before the heartbeat is due, the thread sends that speed.
    hero->setSpeed(345);
    // Here the publication comes before the clock moves. In the loop a beat could still pick up
    // the speed of the step before; in this order the beat that becomes due must carry 345.
    publishHeartBeatFacts();
    g_heartBeatTestClock = g_heartBeatTestClock.load() + 11.0;
    const int last = static_cast<int>(g_heartBeatTestClock.load());
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (lastHeartBeatSeconds() != last && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    ASSERT_EQ(lastHeartBeatSeconds(), last);
    // The thread marks the beat before it sends it: joining it lets that send finish, and the
    // settle below then has every frame in.
    beats.stop();
    // The clock source goes back after the thread has been joined, so the thread does not see the
    // time jump to the real clock and send once more.
    eng::Clock::setSource(nullptr);
    server.settle();
    const auto sent = server.frames();
    // Forty steps and the last beat make 41. There can be one more, since the thread may already
    // send at the starting time of 1.0e6, before the first step.
    ASSERT_GE(sent.size(), 41u);
    EXPECT_EQ(sent.back().id, pk::U2GS_HeartBeat::kId);
    // 345 is 0x159, in four bytes with the lowest first: 59 01 00 00. The length is given because
    // the string would otherwise end at the first zero byte.
    const std::string speed345("\x59\x01\0\0", 4);
    EXPECT_EQ(sent.back().body, speed345);

    g_Net.closeSocket();
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    // The registry lives on with the scene, so the hero is taken out of it: first as the current
    // hero, then as the actor with id 78. The check after it makes sure that later tests do not
    // find a hero they did not make.
    registry->SetHero(nullptr);
    registry->DelActor(78);
    EXPECT_EQ(currentHero(), nullptr);
}

// The time in the foreground is a statistics point: the launch and every return start it, a
// stay in the background ends it.
TEST(Background, TheForegroundTimeIsAStatisticsPoint) {
    // The start-up itself must have begun the point, which is why it is checked before the
    // application is sent to the background.
    startGame();
    auto* app = dynamic_cast<AppDelegate*>(eng::Application::getInstance());
    ASSERT_NE(app, nullptr);
    CStatistics* stats = CStatistics::instance();
    EXPECT_GT(stats->pointCopy(10, 101).start, 0);
    stats->setValue(10, 101, "");
    app->applicationDidEnterBackground();
    // Keeps a copy of the point as it stood in the background. The return starts the point again,
    // and the copy still has the end time that the new start is compared with.
    const CStatisticsParam away = stats->pointCopy(10, 101);
    EXPECT_GT(away.end, 0);
    EXPECT_FALSE(away.value.empty());
    app->applicationWillEnterForeground();
    // Equal times are accepted: leaving and returning follow each other directly and can fall into
    // the same unit of time.
    EXPECT_GE(stats->pointCopy(10, 101).start, away.end);
}

// Back in the foreground on an island event map (501 to 504) the client asks for the map's
// countdown again; on any other map it sends nothing.
TEST(Background, BackOnAnIslandMapAsksForItsCountdown) {
    GameScene* scene = startGame();
    auto* app = dynamic_cast<AppDelegate*>(eng::Application::getInstance());
    ASSERT_NE(app, nullptr);
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    // The map id is changed below on the scene's own map, which later tests share. The old id is
    // kept and written back at the end.
    const int before = scene->GetCurMap()->getMapID();
    // 500 and 505 lie just outside the range, 501 and 504 are its edges, and 502 is inside. Five
    // trips to the background therefore make three requests.
    for (const int map : {500, 501, 502, 504, 505}) {
        // Changes the id alone and loads no map. The return to the foreground decides by this
        // number.
        scene->GetCurMap()->setMapID(map);
        app->applicationDidEnterBackground();
        app->applicationWillEnterForeground();
    }
    const auto asked = server.received<pk::U2GS_SysTime>(0);
    ASSERT_EQ(asked.size(), 3u);
    for (const auto& a : asked) EXPECT_EQ(a.kind, 1);
    scene->GetCurMap()->setMapID(before);
    g_Net.closeSocket();
}

TEST(Background, ExitInTheBackgroundStopsTheHeartbeatThread) {
    // A fresh process: a forked copy of a program whose game already runs has none of its threads.
    gametest::inFreshProcess([] {
        startGame();
        auto* app = dynamic_cast<AppDelegate*>(eng::Application::getInstance());
        // The body ends the process itself, so the failure check of inFreshProcess() is not
        // reached. The exit codes 3 and 4 fail the test instead and tell which step went wrong.
        if (!app) _exit(3);
        app->applicationDidEnterBackground();
        if (!app->heartBeatThread()->running()) _exit(4);
        // std::exit runs the destructors of static objects, which is the point here: destroying a
        // thread that is still joinable would abort the process. _exit skips them and would prove
        // nothing.
        std::exit(0);  // the thread is joined on the way out
    });
}

// Ending the director ends the run for good: nothing starts the game again in that process.
TEST(InGame, EndingTheDirectorTearsTheWorldDown) {
    gametest::inFreshProcess([] {
        GameScene* scene = startGame();
        enterWorld(scene);
        frames(2);
        // A value other than 0, so that the 0 read after the end shows that it was cleared.
        CActiVariant::instance().setActVariant(3, 3);
        // Makes sure that there is a loader to end. Without it the null found at the end could
        // simply mean that none had been made.
        ASSERT_NE(eng::ResourceThread::getInstance(), nullptr);
        eng::Director::getInstance()->end();
        frames(1);
        // The scene is gone from here on, and the pointer taken at the start must not be used any
        // more. The checks below ask static functions and the log instead.
        EXPECT_EQ(GameScene::GetScene(), nullptr);
        EXPECT_EQ(CActiVariant::instance().getActVariant(3), 0);  // the world's teardown ran
        EXPECT_NE(gametest::logText().find("CGameState::OnDestroy end"), std::string::npos);
        // The loader's workers ended with the scene.
        EXPECT_EQ(eng::ResourceThread::peekInstance(), nullptr);
    });
}

namespace {
// What stood when the scene's end deleted the registry, seen by an actor the registry held.
bool g_registryActorGone = false;
// These are globals because the probe that fills them no longer exists when the test reads them.
// They start at values that count as nothing seen.
size_t g_boxesWhenTheRegistryWent = 0;
bool g_loaderWhenTheRegistryWent = false;

// An actor whose destructor is the measuring point. It runs when the last reference goes and notes
// how many boxes are open and whether the loader is still there at that moment.
struct RegistryProbe : Actor {
    ~RegistryProbe() override {
        g_registryActorGone = true;
        g_boxesWhenTheRegistryWent = MessageBoxUI::getBoxs().size();
        g_loaderWhenTheRegistryWent = eng::ResourceThread::peekInstance() != nullptr;
    }
};
}  // namespace

// The scene's end deletes the actor registry first, while the boxes are still open, and stops
// the resource loader only after the boxes and the UI are gone.
TEST(InGame, TheScenesEndDeletesTheRegistryFirstAndStopsTheLoaderLater) {
    gametest::inFreshProcess([] {
        startGame();
        auto* probe = new RegistryProbe();
        // Hands the test's own reference to the pool. After the next frame has emptied that pool,
        // the registry's reference is what keeps the probe alive, so its destructor marks the
        // registry's end.
        probe->autorelease();
        probe->setActorID(987654321);
        GameScene::GetActorManager()->AddActor(probe);
        MessageBoxUI::UIMessageBox("title", "text", MessageBoxUI::kYesOnly);
        // Counted instead of assumed to be 1, since the start-up may have opened a box as well.
        // The destructor's number has to match this one.
        const size_t boxes = MessageBoxUI::getBoxs().size();
        ASSERT_GE(boxes, 1u);
        ASSERT_NE(eng::ResourceThread::getInstance(), nullptr);
        // Lets the pool drop its reference while the scene still stands. The check after it shows
        // that the registry holds the probe; otherwise the destructor would have run too early and
        // measured the wrong moment.
        frames(1);
        ASSERT_FALSE(g_registryActorGone);
        eng::Director::getInstance()->end();
        frames(1);
        EXPECT_EQ(GameScene::GetScene(), nullptr);
        // Has to hold before the two recorded values are read. If the probe had not been
        // destroyed, they would still have their starting values.
        ASSERT_TRUE(g_registryActorGone);
        // The same number as before the end means that no box had been closed when the registry
        // went. The list is empty a few lines later, so the boxes were closed after it.
        EXPECT_EQ(g_boxesWhenTheRegistryWent, boxes);
        EXPECT_TRUE(g_loaderWhenTheRegistryWent);
        EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        EXPECT_EQ(eng::ResourceThread::peekInstance(), nullptr);
    });
}

TEST(InGame, TheSceneGoingStopsTheMemoryPollAndWaitsForItsThread) {
    gametest::inFreshProcess([] {
        GameScene* scene = startGame();
        ASSERT_NE(scene, nullptr);
        MemoryMonitor* monitor = MemoryMonitor::sharedMemoryMonitor();
        monitor->initilize();
        // The poll starts on a thread of its own, so the test waits for it, for ten seconds at
        // most. A time-out is caught by the check after the loop.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!monitor->isPolling() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(monitor->isPolling());
        eng::Director::getInstance()->end();
        frames(1);
        ASSERT_EQ(GameScene::GetScene(), nullptr);
        // There is no waiting here, unlike at the start. The scene's end must have waited for the
        // thread itself, so both answers have to be right at once.
        EXPECT_TRUE(monitor->isStopped());
        EXPECT_FALSE(monitor->isPolling());  // the thread ended with the scene, not later
    });
}
