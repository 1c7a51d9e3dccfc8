// The window's keys on their way to the game: X key symbol, the host's key code, the engine's
// key pad. The window itself needs a display; the steps around it are checked here.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "desktop/HostKeys.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "gl/EglContext.h"

extern "C" {
jboolean Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyDown(JNIEnv*, jclass, jint);
jboolean Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyUp(JNIEnv*, jclass, jint);
}

namespace {

class Keys : public eng::KeypadDelegate {
public:
    void keyBackClicked() override { seen.push_back("back"); }
    void keyMenuClicked() override { seen.push_back("menu"); }
    void keyDirectionPressed(int d) override { seen.push_back("press " + std::to_string(d)); }
    void keyDirectionReleased(int d) override { seen.push_back("release " + std::to_string(d)); }
    std::vector<std::string> seen;
};

}  // namespace

TEST(HostKeys, ArrowKeysArriveAsTheDirectionKeysOfTheKeyPad) {
    struct Case {
        unsigned long keysym;
        int code;
        std::vector<std::string> heard;  // a press and a release
    };
    const std::vector<Case> cases = {
        {XK_Left, 21, {"press 1", "release 1"}},
        {XK_Right, 22, {"press 2", "release 2"}},
        {XK_Up, 19, {"press 4", "release 4"}},
        {XK_Down, 20, {"press 8", "release 8"}},
        {XK_Escape, 4, {"back"}},
        {XK_BackSpace, 4, {"back"}},
        {XK_F1, 82, {"menu"}},
        {XK_m, 82, {"menu"}},
        {XK_a, 0, {}},
        {XK_KP_Left, 0, {}},
    };
    Keys keys;
    eng::KeypadDispatcher* pad = eng::Director::getInstance()->getKeypadDispatcher();
    pad->addDelegate(&keys);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keysym);
        const int code = desktop::androidKeyCode(gl::EglContext::keyForKeysym(c.keysym));
        EXPECT_EQ(code, c.code);
        keys.seen.clear();
        if (code != 0) {  // the host drops keys without a code
            Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyDown(nullptr, nullptr, code);
            Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyUp(nullptr, nullptr, code);
        }
        EXPECT_EQ(keys.seen, c.heard);
    }
    pad->removeDelegate(&keys);
}
