/*
 * Starts the game once per process and gives every widget test the same clean state around that
 * one scene. SetUp resets window, fixtures, clock and touch globals; TearDown empties the manager,
 * the UI layer and the release pool. Touches enter through the GL view, and the time they are
 * filtered by comes from a member of the test, which moves only when pause is called. Callbacks
 * leave their trace in one shared list that both ends of a test clear.
 */
#include "UITestEnv.h"

#include <unistd.h>

#include <cstdlib>

#include "UI/UI/UIData.h"
#include "common/AppDelegate.h"
#include "common/GameScene.h"
#include "common/LibraryEntry.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "support/TempDir.h"

namespace uitest {

namespace {

void startGame() {
    // The scene outlives the single test, so later tests return here and reuse it.
    if (GameScene::GetScene()) return;
    const char* root = std::getenv("TOLVANE_TEST_TMP");
    // One storage folder per process: ctest runs the program's tests side by side, and each
    // start makes the run's log file afresh.
    std::string dir = std::string(root ? root : "/tmp") + "/ui-sd-" + std::to_string(getpid());
    testsupport::writeFile(dir + "/.keep", "");
    // Set before the start call, which already writes its log file into this folder.
    setAndroid_sdcardpath(dir);
    Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(nullptr, nullptr, kWinW, kWinH, nullptr);
    // Past the notice screen, and one more frame for its root's late removal.
    for (int i = 0; i < 200 && GameScene::GetScene()->GetCurState() == GAME_STATE_NOTICE; ++i)
        eng::Director::getInstance()->mainLoop(0.025f);
    eng::Director::getInstance()->mainLoop(0.025f);
}

}  // namespace

void UITest::SetUp() {
    startGame();
    // A failure here keeps the test body from running without a UI layer.
    ASSERT_NE(GameScene::GetUI(), nullptr);
    setWindow(kWinW, kWinH);
    useFixtures("plain");
    m_wall = 1000.0;
    double* wall = &m_wall;
    // The engine's clock now reads a member of this test object, so TearDown has to remove the
    // source before the object goes away.
    eng::Clock::setWallSource([wall] { return *wall; });
    // With the wall time at 1000 and the last touch at 0, the first touch of a test is well past
    // the 300 ms filter.
    gLastTouchesBeganTime = 0;
    gTouchesAccepted = true;
    g_DoTouch = true;
    gPinchStartDistance = 0.f;
    gCanTouchForZoom = true;  // the settings' pinch switch starts on
    gZoomSpringBack = false;
    gAntoScale = gCurZoomScale = 1.f;
    calls().clear();
}

void UITest::TearDown() {
    step();  // drains the queues of this test
    manager().clear();
    if (eng::Node* l = layer()) l->removeAllChildrenWithCleanup(true);
    // After the layer is emptied, so objects that only the pool still holds are freed within this
    // test.
    drain();
    eng::Clock::setWallSource(nullptr);
    UI::setClickSoundPlayer(nullptr);
    calls().clear();
}

void UITest::useCurrentContext() {
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    // The batch is one object for the whole program, so it must give up what it made for the old
    // context before it is set up again.
    batch->unintilize();
    batch->initilize();
}

void UITest::drain() {
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
}

void UITest::useFixtures(const std::string& folder) {
    eng::FileUtils::getInstance()->setResourceRoot(std::string(UI_FIXTURE_DIR) + "/" + folder);
    // The new root alone does not touch layouts already loaded; the flag asks for them to be read
    // again.
    need_to_reload_ui_tx = true;
}

void UITest::setWindow(float w, float h) {
    eng::GLView::sharedOpenGLView()->setDesignResolutionSize(w, h, eng::ResolutionPolicy::SHOW_ALL);
}

eng::Node* UITest::layer() {
    return GameScene::GetUI();
}

void UITest::down(float x, float y, int id) {
    int ids[1] = {id};
    float xs[1] = {x}, ys[1] = {y};
    eng::GLView::sharedOpenGLView()->handleTouchesBegin(1, ids, xs, ys);
}

void UITest::move(float x, float y, int id) {
    int ids[1] = {id};
    float xs[1] = {x}, ys[1] = {y};
    eng::GLView::sharedOpenGLView()->handleTouchesMove(1, ids, xs, ys);
}

void UITest::up(float x, float y, int id) {
    int ids[1] = {id};
    float xs[1] = {x}, ys[1] = {y};
    eng::GLView::sharedOpenGLView()->handleTouchesEnd(1, ids, xs, ys);
}

void UITest::tap(float x, float y) {
    down(x, y);
    up(x, y);
    // Moves the clock on by a second, so the next tap is not swallowed as too close to this one.
    pause();
}

void UITest::pause(double seconds) {
    m_wall += seconds;
}

UI* widget(const std::string& name, int x, int y, int w, int h) {
    UI* ui = UI::node();
    ui->setName(name);
    ui->setSize(w, h);
    ui->setPosition(x, y);
    return ui;
}

std::vector<std::string>& calls() {
    // Returned by reference and kept for the life of the process, so tests can both read and clear
    // it.
    static std::vector<std::string> list;
    return list;
}

void record(UI* ui, void* tag) {
    // The tag must be null or a C string that is still alive when the callback runs. A null tag on
    // a widget "ok" gives "ok:".
    calls().push_back(ui->getName() + ":" + std::string(tag ? static_cast<const char*>(tag) : ""));
}

}  // namespace uitest
