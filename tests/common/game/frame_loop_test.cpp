// The game scene's per-frame step: order, main-loop callbacks, slow motion, the change-account
// countdown, the server clock and the login values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "InputSystem/InputSystem.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "game/Actor/MotionModule.h"
#include "game/Login/LoginState.h"
#include "game/Map/Map.h"
#include "graphics/SceneInstance.h"
#include "graphics/VisualEffect.h"
#include "support/SoundWriter.h"
#include "support/TempDir.h"

using gametest::frames;
using gametest::startGame;

namespace {

std::vector<std::string> g_trace;
int g_frame = 0;

void callbackB(int arg) {
    g_trace.push_back("cb" + std::to_string(arg));
}
void callbackA(int arg) {
    g_trace.push_back("cb" + std::to_string(arg));
    // Queued while the queue runs: waits for the next frame.
    GameScene::GetScene()->addMainCallBack(&callbackB, 9);
}

// A state that records its updates and queues callbacks during frame 1.
class TraceState : public CRunState {
public:
    void OnUpdate(float dt) override {
        ++g_frame;
        g_trace.push_back("state" + std::to_string(g_frame));
        if (g_frame == 1) {
            GameScene::GetScene()->addMainCallBack(&callbackA, 1);
            GameScene::GetScene()->addMainCallBack(&callbackB, 2);
        }
    }
};

CRunState* traceFactory(GAME_STATE state) {
    return state == GAME_STATE_LOGIN ? new TraceState() : nullptr;
}

}  // namespace

TEST(FrameLoop, CallbacksRunNextFrameAfterTheStateUpdateInQueueOrder) {
    GameScene* scene = startGame();
    g_frame = 0;
    GameScene::setStateFactory(&traceFactory);
    scene->ChangeState(GAME_STATE_LOGIN);
    g_trace.clear();
    frames(3);
    // Queued by the state's update: the same frame, right after it; queued by a callback:
    // the next frame.
    std::vector<std::string> expected = {"state1", "cb1", "cb2", "state2", "cb9", "state3"};
    EXPECT_EQ(g_trace, expected);
    GameScene::setStateFactory(nullptr);
}

TEST(FrameLoop, CallbacksQueuedOutsideAFrameRunInTheNextFrame) {
    GameScene* scene = startGame();
    frames(1);  // the update state's first frame ends after asking Java about the cover image
    g_trace.clear();
    scene->addMainCallBack(&callbackB, 5);
    EXPECT_TRUE(g_trace.empty());
    frames(1);
    EXPECT_EQ(g_trace, std::vector<std::string>{"cb5"});
    frames(1);
    EXPECT_EQ(g_trace.size(), 1u);
}

TEST(FrameLoop, TheSceneFillsTheDirectionVectors) {
    // The scene fills the table when it is made, once a process: only a test that makes it can
    // see the table change.
    if (!GameScene::GetScene())
        for (eng::Point& p : DirectionModule::m_sDirVec) p = eng::Point(9.f, 9.f);
    startGame();
    struct {
        int direction;
        float x, y;
    } cases[] = {{0, 0, 0},
                 {1, -1, 0},
                 {2, 1, 0},
                 {3, 0, 0},
                 {4, 0, 1},
                 {5, -.7071f, .7071f},
                 {6, .7071f, .7071f},
                 {7, 0, 0},
                 {8, 0, -1},
                 {9, -.7071f, -.7071f},
                 {10, .7071f, -.7071f},
                 {11, 0, 0},
                 {12, 0, 0},
                 {13, 0, 0},
                 {14, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DirectionModule::m_sDirVec[c.direction].x, c.x) << c.direction;
        EXPECT_EQ(DirectionModule::m_sDirVec[c.direction].y, c.y) << c.direction;
    }
}

TEST(FrameLoop, DeltaTimeIsStoredEachFrame) {
    GameScene* scene = startGame();
    frames(1, 0.03f);
    EXPECT_FLOAT_EQ(scene->getDeltaTime(), 0.03f);
}

TEST(SlowMotion, ModesScaleTheSceneTimeWhileSecondsAreLeft) {
    GameScene* scene = startGame();
    struct Case {
        SLOW_SCENE_MODE mode;
        float scaled;
    } cases[] = {{SLOW_SCENE_HALF, 0.02f},
                 {SLOW_SCENE_FIFTH, 0.008f},
                 {SLOW_SCENE_PAUSE, 0.0f},
                 {SLOW_SCENE_NONE, 0.04f}};
    for (const Case& c : cases) {
        scene->EnterSlowScene(c.mode, 1.0f);
        EXPECT_FLOAT_EQ(scene->getSlowSceneDeltaTime(0.04f), c.scaled) << c.mode;
    }
    scene->ExitSlowScene();
    EXPECT_FALSE(scene->IsInSlowScene());
    EXPECT_FLOAT_EQ(scene->getSlowSceneDeltaTime(0.04f), 0.04f);
}

TEST(SlowMotion, SameModeOnlyResetsTheSecondsAndItEndsAfterRunningOut) {
    GameScene* scene = startGame();
    scene->EnterSlowScene(SLOW_SCENE_HALF, 2.0f);
    frames(60);  // 1.5 s
    EXPECT_NEAR(scene->getSlowSceneSecondsLeft(), 0.5f, 1e-3);
    scene->EnterSlowScene(SLOW_SCENE_HALF, 2.0f);
    EXPECT_FLOAT_EQ(scene->getSlowSceneSecondsLeft(), 2.0f);
    EXPECT_EQ(scene->GetSlowSceneMode(), SLOW_SCENE_HALF);
    int n = 0;
    while (scene->IsInSlowScene() && n < 100) {
        frames(1);
        ++n;
    }
    EXPECT_NEAR(n, 80, 1);
    EXPECT_EQ(scene->GetSlowSceneMode(), SLOW_SCENE_HALF);  // ran out on this frame
    frames(1);  // the first frame with none left leaves slow motion
    EXPECT_EQ(scene->GetSlowSceneMode(), SLOW_SCENE_NONE);
    // Another mode replaces the running one.
    scene->EnterSlowScene(SLOW_SCENE_HALF, 1.0f);
    scene->EnterSlowScene(SLOW_SCENE_PAUSE, 1.0f);
    EXPECT_EQ(scene->GetSlowSceneMode(), SLOW_SCENE_PAUSE);
    EXPECT_FLOAT_EQ(scene->getSlowSceneDeltaTime(0.025f), 0.0f);
}

TEST(FrameLoop, AccountChangeReturnsToLoginAfterItsFrames) {
    setenv("TOLVANE_AUDIO", "loopback", 1);
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("long.spd"), testsupport::toneSpd(440, 20.0, 0.2f));
    GameScene* scene = startGame();
    ASSERT_EQ(scene->GetCurState(), GAME_STATE_UPDATE);
    frames(1);
    const unsigned int effect = eng::AudioEngine::getInstance()->playEffect(dir.file("long.spd"));
    ASSERT_NE(effect, 0u);
    scene->setChangeAccountDT(50);
    frames(49);
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_UPDATE);
    EXPECT_EQ(scene->getChangeAccountDT(), 1);
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isEffectPlaying(effect));
    frames(1);
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOGIN);
    EXPECT_NE(dynamic_cast<CLoginState*>(scene->GetState()), nullptr);
    // The sound of the account that left stops with it.
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isEffectPlaying(effect));
    unsetenv("TOLVANE_AUDIO");
}

TEST(ServerClock, AdvancesWithFrameTimeAndBreaksDownInLocalTime) {
    GameScene* scene = startGame();
    const int stamp = 1420070400;  // 2015-01-01 00:00:00 UTC
    struct Zone {
        const char* tz;
        int todaySeconds;
    } zones[] = {{"UTC0", 1}, {"CST-8", 8 * 3600 + 1}};
    for (const Zone& z : zones) {
        setenv("TZ", z.tz, 1);
        tzset();
        scene->setServerTimeStamp(stamp);
        frames(40);
        EXPECT_NEAR(scene->getServerTimeStamp(), stamp + 1.0, 1e-4);
        EXPECT_EQ(scene->getServerTodaySeconds(), z.todaySeconds) << z.tz;
    }
    // One static buffer: a second call overwrites the first result.
    scene->setServerTimeStamp(stamp);
    std::tm* first = scene->getServerTime();
    int hour = first->tm_hour;
    scene->setServerTimeStamp(stamp + 3600);
    std::tm* second = scene->getServerTime();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->tm_hour, (hour + 1) % 24);
    unsetenv("TZ");
    tzset();
}

TEST(LoginValues, OperationPlatformIdAndVersionCaches) {
    GameScene* scene = startGame();
    EXPECT_EQ(scene->getOperationPlatformID(), 0);
    scene->setPlatformID(1);
    EXPECT_EQ(scene->getOperationPlatformID(), 109);
    scene->setPlatformID(999);
    EXPECT_EQ(scene->getOperationPlatformID(), 0);
    // The version caches come from the updater, never from the argument.
    std::string before = scene->getLocalResVersion();
    scene->setLocalResVersion("9.9.9");
    EXPECT_EQ(scene->getLocalResVersion(), before);
    scene->setLocalAppVersion("9.9.9");
    EXPECT_NE(scene->getLocalAppVersion(), "9.9.9");

    scene->setUserID(0x123456789LL);
    scene->setLoginServerID(65535);
    scene->setacessTokenAll("all");
    EXPECT_EQ(scene->getUserID(), 0x123456789LL);
    EXPECT_EQ(scene->getLoginServerID(), 65535);
    EXPECT_EQ(scene->getacessTokenAll(), "all");
}

namespace {
// A scene effect that records the time it was given and whether it was drawn.
struct SceneProbe : ISFX {
    float total = 0;
    int draws = 0;
    explicit SceneProbe(SFXLocation l) { SetSFXLocation(l); }
    void Update(float dt) override { total += dt; }
    void draw() override { ++draws; }
};
}  // namespace

TEST(SceneEffects, PausedSceneFreezesAllButTheEffectsOverTheInterface) {
    GameScene* scene = startGame();
    SFXModule* list = SceneInstance::instance()->getSFXModule();
    auto* front = new SceneProbe(SFXLocation_UIFront);
    auto* ground = new SceneProbe(SFXLocation_Ground);
    front->SetOriginPosition(10, 20);
    list->AddSFX(front);
    list->AddSFX(ground);
    scene->EnterSlowScene(SLOW_SCENE_PAUSE, 10.0f);
    frames(1, 0.025f);
    const float before = front->total;
    frames(4, 0.025f);
    EXPECT_NEAR(front->total - before, 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(ground->total, 0.0f);
    SceneInstance::instance()->RenderFrontUI();
    EXPECT_EQ(front->draws, 1);
    EXPECT_EQ(front->GetSFXPosition().x, 10);  // moved to its origin first
    EXPECT_EQ(ground->draws, 0);
    scene->ExitSlowScene();
    frames(1, 0.025f);
    EXPECT_NEAR(ground->total, 0.025f, 1e-5);
    // A state change deletes the effects over the interface and keeps the others.
    scene->ChangeState(GAME_STATE_LOGIN);
    ASSERT_EQ(list->GetSFXContainer().size(), 1u);
    EXPECT_EQ(list->GetSFXContainer()[0], ground);
    list->UnInitialize();
}

TEST(FrameLoop, EachFrameStepsThePanelAnimationsAndStartsQueuedTips) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_LOGIN);
    UI* panel = UI::node();
    panel->setPosition(300, 300);
    panel->setVisible(false);
    GameScene::GetUI()->addChild(panel);
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    handle->AddHandleUI(panel, UIHandle_FromBottom, false);
    handle->OpenUI(panel);
    MessageTips* tips = MessageTips::instance();
    int counter = tips->getTipCounter();
    tips->showMessageTips("a");
    tips->showMessageTips("b");
    frames(1);
    EXPECT_EQ(tips->getTipCounter(), counter + 1);
    EXPECT_GT(panel->getPositionY(), 200.f);
    frames(13);
    EXPECT_EQ(tips->getTipCounter(), counter + 2);
    EXPECT_EQ(panel->getPosition(), eng::Point(300, 300));
    handle->DelHandleUI(panel);
    tips->unInit();
}

TEST(SlowMotion, ThePauseDimsTheWorldAndStateChangesClearTheEffect) {
    GameScene* scene = startGame();
    scene->EnterSlowScene(SLOW_SCENE_PAUSE, 1.0f);
    VisualEffect* fx = VisualEffect::Peek();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetPostEffect(), EPostEffect_Compose);
    EXPECT_TRUE(Map::isSimpleAlphaEnabled());
    scene->EnterSlowScene(SLOW_SCENE_HALF, 1.0f);  // leaving the pause
    EXPECT_EQ(fx->GetPostEffect(), EPostEffect_None);
    EXPECT_FALSE(Map::isSimpleAlphaEnabled());
    scene->ExitSlowScene();
    EXPECT_EQ(fx->GetPostEffect(), EPostEffect_None);

    // The pause entered again only takes the new seconds: the effect chosen since stays.
    scene->EnterSlowScene(SLOW_SCENE_PAUSE, 1.0f);
    fx->SetPostEffect(EPostEffect_None);
    scene->EnterSlowScene(SLOW_SCENE_PAUSE, 3.0f);
    EXPECT_EQ(fx->GetPostEffect(), EPostEffect_None);
    EXPECT_FLOAT_EQ(scene->getSlowSceneSecondsLeft(), 3.0f);
    EXPECT_TRUE(Map::isSimpleAlphaEnabled());
    scene->ExitSlowScene();
    EXPECT_FALSE(Map::isSimpleAlphaEnabled());

    // A state change (to a plain state object, so that no real state runs) drops the effect.
    fx->SetPostEffect(EPostEffect_Gray);
    GameScene::setStateFactory([](GAME_STATE) -> CRunState* { return new CRunState(); });
    scene->ChangeState(scene->GetCurState() == GAME_STATE_LOGIN ? GAME_STATE_LOBBY : GAME_STATE_LOGIN);
    EXPECT_EQ(fx->GetPostEffect(), EPostEffect_None);
    frames(1);
    GameScene::setStateFactory(nullptr);
}

TEST(FrameLoop, DirectionKeysReachTheInputSystemThroughTheSceneInEveryState) {
    // A fresh process: nothing has used the input system before the keys come.
    gametest::inFreshProcess([] {
        GameScene* scene = startGame();
        ASSERT_EQ(scene->GetCurState(), GAME_STATE_UPDATE);
        eng::KeypadDispatcher* keys = eng::Director::getInstance()->getKeypadDispatcher();
        keys->dispatchDirection(eng::kDirectionLeft | eng::kDirectionUp, true);
        EXPECT_EQ(InputSystem::instance()->getHeldBits(), eDirection_Left | eDirection_Up);
        keys->dispatchDirection(eng::kDirectionUp, false);
        EXPECT_EQ(InputSystem::instance()->getHeldBits(), eDirection_Left);
        keys->dispatchDirection(eng::kDirectionLeft, false);
        EXPECT_EQ(InputSystem::instance()->getHeldBits(), 0);
    });
}
