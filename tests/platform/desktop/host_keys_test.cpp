// The window's keys on their way to the game: X key symbol, the host's key code and typed
// character, the host's forwarder, the engine's key pad or the attached text field. The window
// itself needs a display; the steps around it are checked here.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "desktop/HostKeys.h"
#include "engine/Director.h"
#include "engine/IMEDispatcher.h"
#include "engine/KeypadDispatcher.h"
#include "engine/TextField.h"
#include "gl/EglContext.h"
#include "support/Jvm.h"

extern "C" {
jboolean Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyDown(JNIEnv*, jclass, jint);
jboolean Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyUp(JNIEnv*, jclass, jint);
jboolean Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInsertText(JNIEnv*, jclass, jstring);
jboolean Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeDeleteBackward(JNIEnv*, jclass);
}

namespace {

// Writes down what the key pad reports, in order and as text, so that a test can compare a whole
// sequence at once. A call that was not expected then fails the comparison just as a missing one
// does.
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
    // Directions are single bits: left is 1, right 2, up 4 and down 8. XK_Left, for example,
    // becomes code 21 and is heard as "press 1" and then "release 1". Back and menu are heard once
    // for the whole press and release. A code of 0 marks a key that has no place on the key pad.
    const std::vector<Case> cases = {
        {XK_Left, 21, {"press 1", "release 1"}},
        {XK_Right, 22, {"press 2", "release 2"}},
        {XK_Up, 19, {"press 4", "release 4"}},
        {XK_Down, 20, {"press 8", "release 8"}},
        {XK_Escape, 4, {"back"}},
        {XK_BackSpace, 67, {}},  // the forwarder makes it back without a field (below)
        {XK_F1, 82, {"menu"}},
        {XK_m, 82, {"menu"}},
        {XK_a, 0, {}},
        {XK_KP_Left, 0, {}},
    };
    Keys keys;
    eng::KeypadDispatcher* pad = eng::Director::getInstance()->getKeypadDispatcher();
    // The dispatcher belongs to the shared director and is given the address of a local object, so
    // the delegate has to be removed again before the test returns.
    pad->addDelegate(&keys);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keysym);
        gl::InputEvent e;
        e.type = gl::InputEvent::Type::KeyDown;
        e.keysym = c.keysym;
        // The event carries both the raw symbol and the key derived from it, because
        // androidKeyCode is handed the whole event.
        e.key = gl::EglContext::keyForKeysym(c.keysym);
        const int code = desktop::androidKeyCode(e);
        EXPECT_EQ(code, c.code);
        // Clearing here limits the comparison below to what this one case produced.
        keys.seen.clear();
        if (code != 0) {  // the host drops keys without a code
            Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyDown(nullptr, nullptr, code);
            Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyUp(nullptr, nullptr, code);
        }
        EXPECT_EQ(keys.seen, c.heard);
    }
    pad->removeDelegate(&keys);
}

TEST(HostKeys, ThePressedKeysTypeTheirCharacters) {
    // An expected character of 0 means that the key types nothing, as with Escape, the arrows or
    // Shift alone. Symbols from 0x01000000 upwards carry a Unicode code point in their low bits,
    // so 0x010003b1 gives U+03B1. The same rule would turn 0x0100d800 into U+D800, which is no
    // character by itself, so 0 is expected.
    const struct {
        unsigned long typedKeysym;  // after Shift and the locks
        char32_t ch;
    } cases[] = {
        {XK_a, U'a'},      {XK_A, U'A'},           {XK_m, U'm'},
        {XK_space, U' '},  {XK_at, U'@'},          {XK_slash, U'/'},
        {XK_5, U'5'},      {XK_eacute, U'\u00e9'}, {0x010003b1, U'\u03b1'},
        {XK_KP_7, U'7'},   {XK_Return, U'\n'},     {XK_KP_Enter, U'\n'},
        {XK_BackSpace, 0}, {XK_Escape, 0},         {XK_F1, 0},
        {XK_Left, 0},      {XK_Shift_L, 0},        {0, 0},
        {0x0100d800, 0},  // a lone surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typedKeysym);
        EXPECT_EQ(desktop::typedChar(c.typedKeysym), c.ch);
    }
}

namespace {

// The window's key records through the host's InputForwarder, as its main loop hands them over.
class KeysThroughTheHost : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp early and skips the test body, but TearDown still runs. The
    // members therefore start as null and TearDown checks them before use.
    void SetUp() override {
        ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError();
        env = testsupport::jvmEnv();
        // Natives are bound once per process. The static keeps the result, so later tests skip the
        // work but still fail on the ASSERT below if the binding failed.
        static const bool registered = [this] {
            JNINativeMethod m[] = {
                {const_cast<char*>("nativeKeyDown"), const_cast<char*>("(I)Z"),
                 reinterpret_cast<void*>(Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyDown)},
                {const_cast<char*>("nativeKeyUp"), const_cast<char*>("(I)Z"),
                 reinterpret_cast<void*>(Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyUp)},
                {const_cast<char*>("nativeInsertText"), const_cast<char*>("(Ljava/lang/String;)Z"),
                 reinterpret_cast<void*>(Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInsertText)},
                {const_cast<char*>("nativeDeleteBackward"), const_cast<char*>("()Z"),
                 reinterpret_cast<void*>(
                     Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeDeleteBackward)},
            };
            return testsupport::registerNatives(env, "com/brelmonto/tolvane/engine/TolvaneRenderer", m,
                                                sizeof m / sizeof m[0]);
        }();
        ASSERT_TRUE(registered);
        jclass k = env->FindClass("com/brelmonto/tolvane/InputForwarder");
        ASSERT_NE(k, nullptr);
        forwarder = env->NewObject(k, env->GetMethodID(k, "<init>", "()V"));
        forward = env->GetMethodID(k, "forward", "([I)Z");
        env->DeleteLocalRef(k);
        pad = eng::Director::getInstance()->getKeypadDispatcher();
        pad->addDelegate(&keys);
        field = eng::TextField::create("", eng::Size(200.f, 20.f), eng::TextAlignment::Left, "", 20.f);
        // The test's own reference keeps the field alive until TearDown, whatever happens to the
        // one that create made.
        field->retain();
    }
    void TearDown() override {
        if (field) {
            // Detaching comes before the release, while the field is certainly still alive, so
            // that the next test starts with no field attached.
            field->detachWithIME();
            field->release();
        }
        if (pad) pad->removeDelegate(&keys);
        if (forwarder) env->DeleteLocalRef(forwarder);
    }
    // A press and a release of each key as the window reports them (typed is the symbol with
    // Shift applied), through HostSurface's translation.
    void press(const std::vector<std::pair<unsigned long, unsigned long>>& keysAndTyped) {
        std::vector<jint> rec;
        for (const auto& [keysym, typed] : keysAndTyped) {
            gl::InputEvent e;
            e.type = gl::InputEvent::Type::KeyDown;
            e.keysym = keysym;
            e.key = gl::EglContext::keyForKeysym(keysym);
            e.typedKeysym = typed;
            const jint code = desktop::androidKeyCode(e);
            const jint ch = static_cast<jint>(desktop::typedChar(typed));
            // Every key adds two records of four ints: 4, code, character, 0 for the press and 5,
            // code, 0, 0 for the release. XK_m typed as itself gives 4, 82, 109, 0, 5, 82, 0, 0.
            // The release carries no character, so a key types only once.
            rec.insert(rec.end(), {4, code, ch, 0, 5, code, 0, 0});
        }
        jintArray arr = env->NewIntArray(static_cast<jsize>(rec.size()));
        env->SetIntArrayRegion(arr, 0, static_cast<jsize>(rec.size()), rec.data());
        // All the keys of one call travel in a single array, eight ints for each key, so six keys
        // make 48. Their order in the array is the order in which they were pressed.
        env->CallBooleanMethod(forwarder, forward, arr);
        EXPECT_FALSE(env->ExceptionCheck());
        // ExceptionDescribe prints the Java exception and also clears it, so that it is not still
        // pending at the next JNI call.
        if (env->ExceptionCheck()) env->ExceptionDescribe();
        env->DeleteLocalRef(arr);
    }

    JNIEnv* env = nullptr;
    jobject forwarder = nullptr;
    jmethodID forward = nullptr;
    eng::KeypadDispatcher* pad = nullptr;
    Keys keys;
    eng::TextField* field = nullptr;
};

}  // namespace

TEST_F(KeysThroughTheHost, AnAttachedFieldTakesTheTypedTextAndBackspace) {
    ASSERT_TRUE(field->attachWithIME());
    // "Hi m8" with Shift on the H; M and Backspace are the field's, not the menu and back.
    press({{XK_h, XK_H}, {XK_i, XK_i}, {XK_space, XK_space}, {XK_m, XK_m}, {XK_8, XK_8}, {XK_x, XK_x}});
    // This takes away the x that ended the first batch, which leaves "Hi m8". The empty key list
    // shows that Backspace did not also count as back.
    press({{XK_BackSpace, XK_BackSpace}});
    EXPECT_EQ(field->getString(), "Hi m8");
    EXPECT_TRUE(keys.seen.empty());
    // The arrows still steer, a key with Control types nothing, and return ends the input.
    press({{XK_Left, XK_Left}, {XK_c, 0}});
    // Only the arrow is heard. The c was sent with a typed symbol of 0, so its record holds no
    // character and the text stays as it was.
    EXPECT_EQ(keys.seen, (std::vector<std::string>{"press 1", "release 1"}));
    press({{XK_Return, XK_Return}});
    // Return arrives as a newline character, which detaches the field instead of being added to
    // its text. The dispatcher then has no current field.
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(eng::IMEDispatcher::getInstance()->getCurrent(), nullptr);
    EXPECT_EQ(field->getString(), "Hi m8");
}

TEST_F(KeysThroughTheHost, WithoutAFieldTheKeysAreTheKeyPads) {
    ASSERT_EQ(eng::IMEDispatcher::getInstance()->getCurrent(), nullptr);
    keys.seen.clear();
    press({{XK_m, XK_m}, {XK_BackSpace, XK_BackSpace}, {XK_Escape, XK_Escape}, {XK_a, XK_a}});
    // Backspace becomes back only on the way through the Java forwarder; sent straight to
    // nativeKeyDown, its code 67 reaches no delegate. The a has no key code and there is no field
    // to take its character, so it leaves no trace.
    EXPECT_EQ(keys.seen, (std::vector<std::string>{"menu", "back", "back"}));
    EXPECT_EQ(field->getString(), "");
}
