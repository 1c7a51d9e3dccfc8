// The root's wiring: once the scene has started, the hook entries whose owners exist answer
// through those owners.

#include <gtest/gtest.h>

#include "BaseModule/Navigation/NavigationEvents.h"
#include "BaseModule/Target/TargetState.h"
#include "GameHarness.h"
#include "PlatformInterface/PlatformEvents.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/FlySFX/FlySFXEvents.h"
#include "UI/UI/PanelFunctions.h"
#include "UI/UI/RichTextMarkup.h"
#include "UI/UI/UIEvents.h"
#include "common/GameScene.h"
#include "common/RebateCfg.h"
#include "common/Session/GuidNumber.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "common/base/Language.h"
#include "common/base/StringUtil.h"
#include "engine/EngineHooks.h"
#include "engine/Ref.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroHandlers.h"
#include "game/Item/ItemEvents.h"
#include "game/Map/Camera.h"
#include "game/Map/Map.h"
#include "game/Task/NpcDialogState.h"
#include "game/UpdateState/UpdateState.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "graphics/AspriteManager.h"
#include "graphics/DelayASpriteLoadManager.h"
#include "graphics/EffectWorld.h"
#include "graphics/ScreenShake.h"
#include "protocol/player.h"

namespace {

// Compares the free functions the actors call with the scene's own getters, so both routes must
// lead to the same map and the same registry.
TEST(GameWiring, TheActorsAskTheScenesMap) {
    ASSERT_NE(gametest::startGame(), nullptr);
    // The actors' map facts are the scene's map: its registry is current and holds it.
    ASSERT_NE(GameScene::GetCurMap(), nullptr);
    // The map node exists as soon as the scene does, but hasMap follows its map data, so a node
    // without data must answer false.
    EXPECT_EQ(world::hasMap(), GameScene::GetCurMap()->getMapData() != nullptr);
    EXPECT_EQ(world::mapId(), GameScene::GetCurMap()->getMapID());
    EXPECT_EQ(world::findActor(0), nullptr);  // the scene's registry answers, and knows no actor 0
    EXPECT_EQ(ActorManager::current(), GameScene::GetActorManager());
}

}  // namespace

namespace {

// Checks the hook pointers and the listener counts after a normal start. Most counts are compared
// exactly, so a module that joins twice fails just as one that never joins. A module that gains or
// loses a subscription to one of these events needs its row changed here.
TEST(GameWiring, EveryTableWhoseOwnerExistsIsFilled) {
    GameScene* scene = gametest::startGame();
    ASSERT_NE(scene, nullptr);
    const LanguageHooks pools = language::hooks();
    const eng::EngineHooks engine = eng::hooks();
    const EffectHooks& fx = effect::hooks();
    const struct {
        const char* entry;
        bool installed;
    } cases[] = {
        {"engine preDraw", engine.preDraw != nullptr},
        {"engine errorSink", engine.errorSink != nullptr},
        {"language uiStringsReload", pools.uiStringsReload != nullptr},
        {"language taskReload", pools.taskReload != nullptr},
        {"effect findActor", fx.findActor != nullptr},
        {"sprite cache heroLook", AspriteManager::hooks().heroLook != nullptr},
        {"delayed sprites", DelayASpriteLoadManager::hooks().actorSpriteLoaded != nullptr},
        // The panels that act on the hero's events whether or not they are built have joined.
        {"hero gained", heroEvents().gained.listeners() == 1},
        {"hero ringAndTalismanChanged (bar, ring)", heroEvents().ringAndTalismanChanged.listeners() == 2},
        {"hero frame (storage, shop, bonus, boss)", heroEvents().frame.listeners() == 4},
        {"hero cardGained", heroEvents().cardGained.listeners() == 1},
        {"hero baseInfoArrived (crafting, mentor)", heroEvents().baseInfoArrived.listeners() == 2},
        {"hero levelChanged (rating, mentor)", heroEvents().levelChanged.listeners() == 2},
        {"hero propertiesArrived (task shortcuts)", heroEvents().propertiesArrived.listeners() == 1},
        {"hero worldVariableChanged (cross-server, contest)",
         heroEvents().worldVariableChanged.listeners() == 2},
        // The windows that keep worn pieces: the fight points, hero, mount and companions.
        {"item worn", itemEvents().worn.listeners() == 4},
        {"item takenOff", itemEvents().takenOff.listeners() == 4},
        {"item amountChanged (companion page, bless)", itemEvents().amountChanged.listeners() == 2},
        // The modules that follow a moment whether or not their panel is built.
        {"ui touch (guide)", uiEvents().touch.listeners() == 1},
        {"ui widgetShown (guide)", uiEvents().widgetShown.listeners() == 1},
        {"navigation talkStarted (dialogue)", navigationEvents().talkStarted.listeners() == 1},
        {"target candidateAdded (pushed notice)", targetEvents().candidateAdded.listeners() == 1},
        {"fly skillLanded (bar, skill page)", flySFXEvents().skillLanded.listeners() == 1},
        {"hero revived (automatic play)", modelevents::heroRevived().listeners() >= 1},
    };
    // EXPECT lets the loop go on after a failure, so one run names each entry that is not
    // installed.
    for (const auto& c : cases) EXPECT_TRUE(c.installed) << c.entry;
}

// Follows two links: the shake hook must hand out the scene's camera, and changes to the scene's
// slow mode and frame time must show in the session.
TEST(GameWiring, TheShakeSeesTheScenesCameraAndTheSessionTheScenesClock) {
    GameScene* scene = gametest::startGame();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(GameScene::GetCamera(), nullptr);
    ASSERT_NE(CShake::hooks().camera, nullptr);
    EXPECT_EQ(CShake::hooks().camera(), static_cast<IShakeView*>(GameScene::GetCamera()));
    // The effects over the interface read the scene's pause and real frame time in the session.
    scene->EnterSlowScene(SLOW_SCENE_PAUSE, 1.f);
    EXPECT_TRUE(Session::get().scenePaused());
    // Half speed replaces the running pause without an exit in between, and the session must not
    // count slow motion as a pause.
    scene->EnterSlowScene(SLOW_SCENE_HALF, 1.f);
    EXPECT_FALSE(Session::get().scenePaused());
    // The pause is entered again so that ExitSlowScene has one to end; after the half-speed step
    // the flag was already false and the check would prove nothing.
    scene->EnterSlowScene(SLOW_SCENE_PAUSE, 1.f);
    scene->ExitSlowScene();
    EXPECT_FALSE(Session::get().scenePaused());
    // The slow mode has ended by now, so the scene's delta and the session's real frame time both
    // equal the 0.04 seconds passed in.
    scene->update(0.04f);
    EXPECT_FLOAT_EQ(Session::get().realFrameTime(), 0.04f);
    EXPECT_FLOAT_EQ(Session::get().realFrameTime(), scene->getDeltaTime());
}

// The session holds the scene through its SceneCommands interface. The test calls that interface
// and reads the results from the scene itself.
TEST(GameWiring, TheSessionsSceneIsTheRunningSceneAndActsOnIt) {
    GameScene* scene = gametest::startGame();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(Session::get().scene(), static_cast<SceneCommands*>(scene));
    SceneCommands* commands = Session::get().scene();
    // A killing blow's slow motion is the scene's half speed.
    commands->slowScene(2.f);
    EXPECT_EQ(scene->GetSlowSceneMode(), SLOW_SCENE_HALF);
    // No update runs between the call and this check, so the full 2 seconds are still left.
    EXPECT_FLOAT_EQ(scene->getSlowSceneSecondsLeft(), 2.f);
    scene->ExitSlowScene();
    // The login queue's return waits for the next frame's callbacks; the menu's is at once.
    scene->ChangeState(GAME_STATE_LOBBY);
    commands->returnToLoginNextFrame();
    // The request only queues the change. The state stays in the lobby until onMainLoopCallBack
    // runs, so code after the call still sees the old state.
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOBBY);
    scene->onMainLoopCallBack();
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOGIN);
    // Back to the lobby first, since the scene is already at login and the immediate return would
    // otherwise have nothing to change.
    scene->ChangeState(GAME_STATE_LOBBY);
    commands->returnToLogin();
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOGIN);
}

}  // namespace

// Feeds pay list text to the platform bridge as its callback would get it, then reads it through
// the rebate table's hook, which returns parsed entries in the order received.
TEST(GameWiring, TheRebateTableReadsThePayListTheBridgeReceived) {
    GameScene* scene = gametest::startGame();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(CRebateCfg::hooks().payList, nullptr);
    // The two adjacent literals join into one JSON array. Its numbers arrive as quoted strings, so
    // "30" has to be converted to the float 30 and "60" to the integer 60.
    CPlatformInterface::instance()->getPayListCallback(
        R"([{"item":"p1","price":"30","amount":"1","item_code":"MONTH_CARD"},)"
        R"({"item":"p2","price":"6","amount":"60","item_code":""}])");
    const std::vector<RebatePayEntry> list = CRebateCfg::hooks().payList();
    // ASSERT stops the test on a wrong size, because indexing past the end of the vector below
    // would be undefined.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].itemCode, "MONTH_CARD");
    EXPECT_FLOAT_EQ(list[0].price, 30.f);
    EXPECT_EQ(list[1].amount, 60);
    CPlatformInterface::instance()->getPayListCallback("");
}

// The recharge getter and the session must give the scene's own platform id and server time. No
// frame runs between the two time reads, so they can be compared exactly.
TEST(GameWiring, TheRechargeWindowsHearTheScenesPlatformAndTheBridgesPayList) {
    GameScene* scene = gametest::startGame();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(getRechargePlatformID(), scene->getOperationPlatformID());
    EXPECT_EQ(Session::get().serverTime(), scene->getServerTimeStamp());
    EXPECT_EQ(platformEvents().payListChanged.listeners(), 1u);
}

// A player variable message has a second effect for index 22: the value is stored like the others
// and also becomes the scene's server time.
TEST(GameWiring, PlayerVariable22SetsTheServerClock) {
    GameScene* scene = gametest::startGame();
    ASSERT_NE(scene, nullptr);
    pk::GS2U_VariantDataSet msg;
    msg.kind = 1;
    msg.variants = {{21, 5}, {22, 1420070400}};
    pk::OnGS2U_VariantDataSet(&msg);
    EXPECT_DOUBLE_EQ(scene->getServerTimeStamp(), 1420070400.0);
    EXPECT_EQ(Variant::instance()->getPlayerVariant(22), 1420070400);
    // A world variable 22 is no clock.
    msg.kind = 2;
    msg.variants = {{22, 7}};
    pk::OnGS2U_VariantDataSet(&msg);
    // The clock still holds the earlier value and not 7, so the kind has to be checked as well as
    // the index before the time is set.
    EXPECT_DOUBLE_EQ(scene->getServerTimeStamp(), 1420070400.0);
    Variant::instance()->Uninitialize();
}

namespace {

// Takes a hero from arrival to release and checks at each stage what the rich text and the session
// can see of it.
TEST(GameWiring, TheHerosFactsReachRichTextThroughTheSessionWithNamesEscaped) {
    ASSERT_NE(gametest::startGame(), nullptr);
    ActorManager* registry = GameScene::GetActorManager();
    ASSERT_NE(registry, nullptr);
    std::string text;
    richtext::expandMarkup("<playername>|<guildname>", text, richtext::ExpandOptions{});
    EXPECT_EQ(text, "|");  // no hero yet
    CHero* hero = CHero::node();
    pk::PlayerBaseInfo info;
    info.playerId = 77;
    // The name carries markup of its own. Expanded unescaped, it would be read as a colour tag and
    // not shown as text. The line break in the guild name below must come out as a space.
    info.name = "<C=255,0,0>Red";
    info.sex = 1;
    info.level = 31;
    info.guildId = 5;
    info.guildName = "a\nb";
    hero->onPlayerBaseInfo(info);
    richtext::expandMarkup("<playername>|<guildname>", text, richtext::ExpandOptions{});
    // The expected text is built with escapeRichText, so the test depends on the name being
    // escaped and not on how the escape is written.
    EXPECT_EQ(text, StringUtil::escapeRichText("<C=255,0,0>Red") + "|a b");
    ASSERT_NE(Session::get().heroFacts(), nullptr);
    EXPECT_EQ(Session::get().heroFacts()->sex, 1);
    EXPECT_TRUE(Session::get().hero().valid());
    EXPECT_EQ(session::nextGuidNumber(), 1);
    // The frame's pool lets go of the new hero; the registry's release then ends it.
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    // The registry holds the hero both as the hero and as actor 77, the player id from the info
    // above, so both are dropped. The session's hero must then turn invalid, which shows that the
    // session does not keep it alive.
    registry->SetHero(nullptr);
    registry->DelActor(77);
    EXPECT_FALSE(Session::get().hero().valid());
}

}  // namespace

namespace {

// Pairs NPC function numbers with the panel that takes them. Several functions may share one
// panel, as 140 and 293 do, so the mapping can't be read backwards.
TEST(GameWiring, TheNpcFunctionsAndTheDialoguesStepsHaveTheirPanels) {
    ASSERT_NE(gametest::startGame(), nullptr);
    const struct {
        int function;
        const char* panel;
    } cases[] = {
        {140, "CExpActivity"},
        {293, "CExpActivity"},
        {211, "CZORConvertShopUI"},
        {129, "GuildZoneActivityUI"},
        {130, "GuildZoneActivityUI"},
        {59, "WedingSystem"},
        {255, "CGuildBossRankUI"},
        {panelfunctions::kCompanionInteraction, "ZORUI"},
        {panelfunctions::kGuildWindow, "CGuildUI"},
        {panelfunctions::kStaminaPurchase, "CPlayerEquipAtrUI"},
    };
    for (const auto& c : cases) {
        const char* panel = panelfunctions::panelOf(c.function);
        // A function with no panel ends the test here, and the streamed number tells which row it
        // was.
        ASSERT_NE(panel, nullptr) << c.function;
        EXPECT_STREQ(panel, c.panel) << c.function;
    }
    // A plain NPC opens its quest dialogue: no panel takes its talk.
    EXPECT_FALSE(panelfunctions::has(11));
    // The dialogue answers the quest manager's steps for the whole run, once each.
    NpcDialogEvents& dialog = npcDialogEvents();
    // Exactly one listener is expected for each step: none would leave the quest manager's call
    // unanswered, and two would handle the same step twice.
    EXPECT_EQ(dialog.loadDialog.listeners(), 1u);
    EXPECT_EQ(dialog.processTaskDialogAck.listeners(), 1u);
    EXPECT_EQ(dialog.dealTaskAutoRun.listeners(), 1u);
    EXPECT_EQ(dialog.dealAcceptTaskAim.listeners(), 1u);
    EXPECT_EQ(dialog.goAction.listeners(), 1u);
}

}  // namespace
