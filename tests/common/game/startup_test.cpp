// Start-up through the real director: the application object, the design resolution and
// the first game states.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "GameHarness.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "common/AppDelegate.h"
#include "common/ClientSetup.h"
#include "common/CutSceneState.h"
#include "common/LibraryEntry.h"
#include "common/Net/Net.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "game/Login/LoginState.h"
#include "game/UpdateState/UpdateState.h"
#include "graphics/SimpleRender.h"
#include "graphics/VisualEffect.h"
#include "graphics/WeatherSystem.h"
#include "update/updateGlobal.h"

using gametest::frames;
using gametest::logText;
using gametest::startGame;

namespace {
size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}
}  // namespace

TEST(Startup, WalksNoticeIntroUpdateWithItsLogLines) {
    // The first start-up of a process.
    gametest::inFreshProcess([] {
        GameScene* scene = startGame();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), scene);
        EXPECT_EQ(scene->GetCurState(), GAME_STATE_UPDATE);
        EXPECT_NE(dynamic_cast<CUpdateState*>(scene->GetState()), nullptr);
        frames(3);
        EXPECT_EQ(scene->GetCurState(), GAME_STATE_UPDATE);

        std::string log = logText();
        size_t banner = log.find("-------------------------started");
        size_t toNotice = log.find("ChangeState m_eGameState:0 eState:2\n");
        size_t toIntro = log.find("ChangeState m_eGameState:2 eState:3\n");
        size_t toUpdate = log.find("ChangeState m_eGameState:3 eState:1\n");
        ASSERT_NE(banner, std::string::npos) << log;
        ASSERT_NE(toNotice, std::string::npos) << log;
        ASSERT_NE(toIntro, std::string::npos) << log;
        ASSERT_NE(toUpdate, std::string::npos) << log;
        EXPECT_LT(banner, toNotice);
        EXPECT_LT(toNotice, toIntro);
        EXPECT_LT(toIntro, toUpdate);
        EXPECT_EQ(countOf(log, "ChangeState "), 3u);
        // Every line has the level, the local time and the text.
        EXPECT_NE(log.find("[I]\t["), std::string::npos);
    });
}

TEST(Startup, DesignResolutionFollowsTheAspectRatio) {
    struct Case {
        float w, h, designW, designH;
    } cases[] = {
        {1280, 720, 1137.78f, 640},
        {1024, 768, 1024, 768},
        {960, 640, 960, 640},
        {2048, 1536, 1024, 768},
        {1920, 1080, 1137.78f, 640},
        {720, 1280, 432, 768},
        // The smallest frames, one pixel past nothing.
        {1, 1, 768, 768},
        {3, 2, 960, 640},
        {1, 2, 384, 768},
    };
    for (const Case& c : cases) {
        eng::Size s = chooseDesignResolution(c.w, c.h);
        EXPECT_NEAR(s.width, c.designW, 0.01f) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.height, c.designH) << c.w << "x" << c.h;
    }
    // A frame of zero size has no aspect ratio: it gives no design size (no division by zero,
    // no infinite width), and the view keeps the one it has.
    const eng::Size zero[] = {{0, 0}, {1280, 0}, {0, 720}, {-1, 720}};
    for (const eng::Size& z : zero) {
        eng::Size s = chooseDesignResolution(z.width, z.height);
        EXPECT_TRUE(std::isfinite(s.width) && std::isfinite(s.height)) << z.width << "x" << z.height;
        eng::GLView view;
        view.setFrameSize(1024, 768);
        view.setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::SHOW_ALL);
        view.setDesignResolutionSize(s.width, s.height, eng::ResolutionPolicy::SHOW_ALL);
        EXPECT_EQ(view.getDesignResolutionSize(), eng::Size(1024, 768)) << z.width << "x" << z.height;
        EXPECT_FLOAT_EQ(view.getScaleX(), 1.f);
    }
}

TEST(Startup, LaunchSetsTheViewAndFrameInterval) {
    // The first start-up of a process, with this frame size. A surface of zero size gives no
    // design size: the launch goes on all the same, and so do the frames.
    const struct {
        int w, h;
        float designW, designH;
    } cases[] = {{1024, 768, 1024, 768}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        gametest::inFreshProcess([&c] {
            GameScene* scene = startGame(c.w, c.h);
            ASSERT_NE(scene, nullptr);
            eng::GLView* view = eng::GLView::sharedOpenGLView();
            EXPECT_EQ(eng::Director::getInstance()->getOpenGLView(), view);
            EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, c.designW);
            EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, c.designH);
            if (c.designW > 0) {
                EXPECT_EQ(view->getResolutionPolicy(), eng::ResolutionPolicy::SHOW_ALL);
            }
            EXPECT_DOUBLE_EQ(eng::Director::getInstance()->getAnimationInterval(), 0.025);
            EXPECT_FALSE(eng::Director::getInstance()->isDisplayStats());
            // Without a Java side the platform id is 0 and the MAC address empty.
            EXPECT_EQ(updateGlobal::getInstance()->getPlatformId(), 0);
            EXPECT_EQ(updateGlobal::getInstance()->getMac(), "");
            EXPECT_TRUE(SimpleRender::HasInstance());
            frames(10);
            EXPECT_EQ(scene->GetCurState(), GAME_STATE_UPDATE);
        });
    }
}

// The application object's end releases the sprite quad batcher, the post-effect renderer and
// the weather renderer: the next use of each makes a fresh one.
TEST(Startup, TheApplicationsEndReleasesTheBatcherThePostEffectsAndTheWeather) {
    gametest::inFreshProcess([] {
        auto* app = new AppDelegate();
        SimpleRender::GetInstance();
        VisualEffect::GetInstance()->SetPostEffect(EPostEffect_Blur);
        WeatherSystemManager::GetInstance()->EnableEffect(true);
        ASSERT_TRUE(SimpleRender::HasInstance());
        delete app;
        EXPECT_FALSE(SimpleRender::HasInstance());
        EXPECT_EQ(VisualEffect::GetInstance()->GetPostEffect(), EPostEffect_None);
        EXPECT_FALSE(WeatherSystemManager::GetInstance()->IsEnabled());
        EXPECT_EQ(AppDelegate::instanceCount(), 0);
    });
}

TEST(Startup, ASecondStartUpCallMakesNoSecondApplication) {
    GameScene* scene = startGame();
    ASSERT_EQ(AppDelegate::instanceCount(), 1);
    Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(nullptr, nullptr, 800, 480, nullptr);
    Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(nullptr, nullptr, 800, 480, nullptr);
    EXPECT_EQ(AppDelegate::instanceCount(), 1);
    EXPECT_EQ(GameScene::GetScene(), scene);
    // The frame size of the first call stays.
    EXPECT_FLOAT_EQ(eng::GLView::sharedOpenGLView()->getFrameSize().width, 1280);
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_UPDATE);
}

TEST(GameStates, ChangingToTheCurrentStateOnlyDropsThePostEffect) {
    GameScene* scene = startGame();
    CRunState* before = scene->GetState();
    std::string logBefore = logText();
    VisualEffect* fx = VisualEffect::GetInstance();
    fx->SetPostEffect(EPostEffect_Gray);
    scene->ChangeState(GAME_STATE_UPDATE);
    EXPECT_EQ(fx->GetPostEffect(), EPostEffect_None);
    EXPECT_EQ(scene->GetState(), before);
    EXPECT_EQ(logText(), logBefore);
    frames(2);
    EXPECT_EQ(scene->GetState(), before);
}

TEST(GameStates, BackAtTheLoginScreenAPendingTextReloadIsDropped) {
    GameScene* scene = startGame();
    ASSERT_NE(scene->GetState(), nullptr);
    GameScene::setStateFactory([](GAME_STATE) -> CRunState* { return new CRunState(); });
    need_to_reload_ui_tx = true;
    scene->ChangeState(GAME_STATE_LOBBY);
    EXPECT_TRUE(need_to_reload_ui_tx);  // only the login screen drops it
    scene->ChangeState(GAME_STATE_LOGIN);
    EXPECT_FALSE(need_to_reload_ui_tx);
    frames(1);
    GameScene::setStateFactory(nullptr);
}

TEST(GameStates, UpdateStateIsKeptAcrossChanges) {
    GameScene* scene = startGame();
    CRunState* update = scene->GetState();
    ASSERT_NE(dynamic_cast<CUpdateState*>(update), nullptr);
    scene->ChangeState(GAME_STATE_LOGIN);
    frames(2);  // the pool is drained: only the scene's own reference is left
    EXPECT_NE(dynamic_cast<CLoginState*>(scene->GetState()), nullptr);
    EXPECT_EQ(update->getReferenceCount(), 1u);
    scene->ChangeState(GAME_STATE_UPDATE);
    frames(2);
    EXPECT_EQ(scene->GetState(), update);
    EXPECT_EQ(update->getReferenceCount(), 2u);  // the scene's and the parent's
    EXPECT_EQ(update->getParent(), scene);
}

namespace {
// The login screen's connect runs beside the frames; frames go on until it has ended (a port
// where nothing listens refuses at once, so only a stalled machine comes near the deadline).
bool framesUntilTheConnectEnds() {
    for (int i = 0; i < 5000 && g_Net.isConnecting(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frames(1);
    }
    return !g_Net.isConnecting();
}
}  // namespace

TEST(GameStates, ReconnectWithoutALoginAndReloginLandOnTheLoginScreen) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_RECONNECT);
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOGIN);
    EXPECT_NE(dynamic_cast<CLoginState*>(scene->GetState()), nullptr);
    frames(1);
    // The login screen's connect (to a port where nothing listens) ends before the log is read,
    // so none of its lines comes in between.
    ASSERT_TRUE(framesUntilTheConnectEnds());
    scene->ChangeState(GAME_STATE_RELOGIN);
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOGIN);
    CRunState* login = scene->GetState();
    EXPECT_NE(dynamic_cast<CLoginState*>(login), nullptr);
    std::string logBefore = logText();
    scene->ChangeState(GAME_STATE_LOGIN);  // a no-op after 11
    EXPECT_EQ(scene->GetState(), login);
    EXPECT_EQ(logText(), logBefore);
    EXPECT_NE(logBefore.find("ChangeState m_eGameState:4 eState:11\n"), std::string::npos);
}

TEST(GameStates, UnknownNumberLeavesNoStateObject) {
    GameScene* scene = startGame();
    scene->ChangeState(static_cast<GAME_STATE>(42));
    EXPECT_EQ(scene->GetState(), nullptr);
    frames(2);  // the loop runs without a state
    scene->ChangeState(GAME_STATE_LOGIN);
    EXPECT_NE(scene->GetState(), nullptr);
}

TEST(GameStates, UpdateStateWithoutTheJavaSideFlagsNoCoverImageAndLogsNoMissingMethod) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_LOGIN);
    const size_t from = logText().size();
    scene->ChangeState(GAME_STATE_UPDATE);
    ASSERT_EQ(scene->GetCurState(), GAME_STATE_UPDATE);
    // Nothing answers the entry's cover-image call: the screen stays empty and the scene's
    // frame has nothing to ask again; the screen's calls log no missing method.
    EXPECT_FALSE(updateGlobal::getInstance()->m_cover_image_pending);
    frames(2);
    EXPECT_FALSE(updateGlobal::getInstance()->m_cover_image_pending);
    // What the state change itself calls (the web view's close) comes before the entry.
    const std::string log = logText().substr(from);
    const size_t entry = log.find("CUpdateState::EnterState begin");
    ASSERT_NE(entry, std::string::npos) << log;
    EXPECT_EQ(log.find("error to get methodInfo", entry), std::string::npos) << log;
}

TEST(GameStates, SkipIntroFlagGoesStraightToTheUpdateState) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_LOGIN);
    // The log lives for the process: only what this test writes counts.
    const size_t from = logText().size();
    g_ClientSetup.setSkipCG(1);
    scene->ChangeState(GAME_STATE_CUTSCENE);
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_UPDATE);
    EXPECT_NE(logText().find("ChangeState m_eGameState:4 eState:1\n", from), std::string::npos);
    EXPECT_EQ(logText().find("ChangeState m_eGameState:4 eState:3\n", from), std::string::npos);

    g_ClientSetup.setSkipCG(0);
    scene->ChangeState(GAME_STATE_LOGIN);
    scene->ChangeState(GAME_STATE_CUTSCENE);
    // The intro moves on inside its own entering; it lives until the frame's pool drain.
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_UPDATE);
    EXPECT_NE(logText().find("ChangeState m_eGameState:4 eState:3\n"), std::string::npos);
    frames(1);
    EXPECT_NE(dynamic_cast<CUpdateState*>(scene->GetState()), nullptr);
}

TEST(GameStates, TaskTableLoadsWithTheLoginScreenButNotWithRelogin) {
    // Before any login screen of the process has loaded the table.
    gametest::inFreshProcess([] {
        GameScene* scene = startGame();
        ASSERT_FALSE(IsTaskLoaded());
        scene->ChangeState(GAME_STATE_RELOGIN);
        EXPECT_FALSE(IsTaskLoaded());
        scene->ChangeState(GAME_STATE_UPDATE);
        scene->ChangeState(GAME_STATE_LOGIN);
        EXPECT_TRUE(IsTaskLoaded());
    });
}

TEST(QuitBox, YesClosesTheLogWithItsBannerNoDoesNothing) {
    startGame();
    QuitGame(enMSG_No, nullptr, nullptr);
    std::string log = logText();
    EXPECT_EQ(log.find("--------------------------closed"), std::string::npos);
    QuitGame(enMSG_Yes, nullptr, nullptr);
    log = logText();
    size_t closed = log.rfind("[I]\t[");
    ASSERT_NE(closed, std::string::npos);
    EXPECT_EQ(log.substr(log.find('\t', closed + 4) + 1),
              "--------------------------closed---------------------------------\n");
    EXPECT_FALSE(g_Net.IsConnected());
    // Without a Java side the process goes on; later lines are dropped.
    Log::GetInstance()->info_out("after");
    EXPECT_EQ(logText(), log);
}

namespace {
bool g_introAlive = false;
class TracedIntro : public CCutSceneState {
public:
    TracedIntro() { g_introAlive = true; }
    ~TracedIntro() override { g_introAlive = false; }
};
CRunState* introFactory(GAME_STATE state) {
    return state == GAME_STATE_CUTSCENE ? new TracedIntro() : nullptr;
}
}  // namespace

TEST(QuitBox, TheBackKeyAsksWhenNoPanelIsOnTopAndHidesTheQuestionNext) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_LOGIN);
    frames(1);  // the login screen's first frame starts its connect
    // Its connection-failure box comes when the connect ends; it goes before the question.
    ASSERT_TRUE(framesUntilTheConnectEnds());
    frames(1);
    MessageBoxUI::deleteAllBox();
    scene->keyBackClicked();
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    EXPECT_EQ(box->GetMSGFun(), &QuitGame);
    frames(8);
    ASSERT_TRUE(box->getRoot()->isVisible());
    // The next press hides the question like any panel on top.
    scene->keyBackClicked();
    EXPECT_FALSE(box->getRoot()->isVisible());
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    MessageBoxUI::deleteAllBox();
}

TEST(GameStates, IntroChangingStateWhileEnteringLivesUntilTheFrameEnds) {
    GameScene* scene = startGame();
    g_ClientSetup.setSkipCG(0);
    scene->ChangeState(GAME_STATE_LOGIN);
    frames(1);
    GameScene::setStateFactory(&introFactory);
    scene->ChangeState(GAME_STATE_CUTSCENE);
    GameScene::setStateFactory(nullptr);
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_UPDATE);
    EXPECT_TRUE(g_introAlive);  // removed from the scene, still held by the pool
    frames(1);
    EXPECT_FALSE(g_introAlive);
    // A state made in an earlier frame goes at once when replaced.
    scene->ChangeState(GAME_STATE_LOGIN);
    frames(1);
    CRunState* login = scene->GetState();
    login->retain();
    scene->ChangeState(GAME_STATE_SERVERLIST);
    EXPECT_EQ(login->getReferenceCount(), 1u);
    login->release();
}
