#include "GameHarness.h"

#include <unistd.h>

#include <cstdlib>

#include "UI/UI/MessageBoxUI.h"
#include "common/AppDelegate.h"
#include "common/LibraryEntry.h"
#include "common/Net/Net.h"
#include "common/base/Log.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "support/TempDir.h"

namespace gametest {

const std::string& storagePath() {
    static const std::string path = [] {
        const char* root = std::getenv("TOLVANE_TEST_TMP");
        std::string dir = std::string(root ? root : "/tmp") + "/sd-" + std::to_string(getpid());
        testsupport::writeFile(dir + "/.keep", "");
        return dir;
    }();
    return path;
}

GameScene* startGame(int w, int h) {
    if (!GameScene::GetScene()) {
        setAndroid_sdcardpath(storagePath());
        Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(nullptr, nullptr, w, h, nullptr);
        // The notice screen fades in over its frames before the intro and the update state.
        for (int i = 0;
             i < 200 && GameScene::GetScene() && GameScene::GetScene()->GetCurState() == GAME_STATE_NOTICE;
             ++i) {
            frames(1);
        }
    } else {
        // The scene lives for the process: what a test left (another state, open boxes, the
        // connection to its server) does not decide where the next one starts.
        g_Net.closeSocket();
        MessageBoxUI::deleteAllBox();
        // The quit box closes the log; the process goes on, so the next test gets a new one.
        if (!Log::GetInstance()->isOpen()) Log::GetInstance()->createLogFile();
        // Slow motion a test entered would slow or stop the next one's frames.
        GameScene::GetScene()->ExitSlowScene();
        if (GameScene::GetScene()->GetCurState() != GAME_STATE_UPDATE)
            GameScene::GetScene()->ChangeState(GAME_STATE_UPDATE);
        // A state the last test made and left without a frame after it is still held by the
        // frame's pool: it goes now, as at a frame's end, and not inside this test's first frame,
        // where its teardown (a loading ended, the windows cleared) would hit this test's world.
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        // A resume or a world load a test made, or the end of a loading left above, zeroes the
        // next frame's time; tests drive exact times.
        eng::Director::getInstance()->setNextDeltaTimeZero(false);
    }
    return GameScene::GetScene();
}

void frames(int count, float dt) {
    for (int i = 0; i < count; ++i) eng::Director::getInstance()->mainLoop(dt);
}

std::string logText() {
    return testsupport::readFile(storagePath() + "/zorawen_tencent/zorawen_log.txt");
}

}  // namespace gametest
