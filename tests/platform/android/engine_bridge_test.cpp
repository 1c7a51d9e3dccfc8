/*
 * Calls the renderer class's native methods through a running JVM and checks what arrives on the
 * engine side: touches, keys, lifecycle calls and drawn pixels. The fixture registers the exported
 * functions once, attaches a view and a recorder to the shared director, and the tests then call
 * by name and signature and compare the recorded lists. The last test starts one step earlier,
 * with window records given to the host's Java forwarder. Director and view outlive a test, so
 * what a test attaches or changes there has to be undone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "gl/EglContext.h"
#include "support/Jvm.h"

extern "C" {
// Declared by hand: C linkage leaves the parameter types out of the symbol, so the linker won't
// notice a mismatch with the definitions. The second parameter is a jclass because these natives
// are static in Java.
void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeRender(JNIEnv*, jclass);
void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint, jfloat,
                                                                          jfloat);
void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint, jfloat,
                                                                        jfloat);
void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeTouchesMove(JNIEnv*, jclass, jintArray,
                                                                         jfloatArray, jfloatArray);
void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeTouchesCancel(JNIEnv*, jclass, jintArray,
                                                                           jfloatArray, jfloatArray);
jboolean Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyDown(JNIEnv*, jclass, jint);
jboolean Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyUp(JNIEnv*, jclass, jint);
void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnPause(JNIEnv*, jclass);
void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnResume(JNIEnv*, jclass);
}

namespace {

constexpr const char* kRenderer = "com/brelmonto/tolvane/engine/TolvaneRenderer";

// Uses the name twice, as the Java method's name and as the tail of the exported symbol, so the
// two cannot drift apart. The signature is not derived and must be kept in step by hand. The casts
// are there because JNINativeMethod holds plain char pointers.
#define NATIVE(name, sig)                                                                     \
    {                                                                                         \
        const_cast<char*>(#name), const_cast<char*>(sig),                                     \
            reinterpret_cast<void*>(Java_com_brelmonto_tolvane_engine_TolvaneRenderer_##name) \
    }

// The defaulted comparison tests the floats for exact equality. That works here because the
// expected points are halves of small whole numbers, which a float holds exactly.
struct Seen {
    std::string what;
    int id;
    float x, y;  // view location in design points
    bool operator==(const Seen&) const = default;
};
// Lets GoogleTest print a readable touch when a comparison fails, instead of the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << s.what << " " << s.id << " (" << s.x << ", " << s.y << ")";
}

// Listens to touches and keys at once but keeps them in separate lists, so the order between a
// touch and a key is not recorded.
class Recorder : public eng::TouchDelegate, public eng::KeypadDelegate {
public:
    // The comma operator records the touch first and then yields true as the result, the answer
    // under which the tests expect the same finger's later moves and its end.
    bool ccTouchBegan(eng::Touch* t, eng::Event*) override { return add("began", t), true; }
    void ccTouchMoved(eng::Touch* t, eng::Event*) override { add("moved", t); }
    void ccTouchEnded(eng::Touch* t, eng::Event*) override { add("ended", t); }
    void ccTouchCancelled(eng::Touch* t, eng::Event*) override { add("cancelled", t); }
    void keyBackClicked() override { keys.push_back("back"); }
    void keyMenuClicked() override { keys.push_back("menu"); }
    void keyDirectionPressed(int d) override { keys.push_back("press " + std::to_string(d)); }
    void keyDirectionReleased(int d) override { keys.push_back("release " + std::to_string(d)); }

    // Copies the id and position out during the callback, so the list does not depend on the Touch
    // object afterwards.
    void add(const char* what, eng::Touch* t) {
        eng::Point p = t->getLocationInView();
        touches.push_back({what, t->getID(), p.x, p.y});
    }
    std::vector<Seen> touches;
    std::vector<std::string> keys;
};

// Constructing one is enough to make it the application that the bridge tells about pauses; the
// pause test relies on this by calling the bridge once before it creates one.
class Lifecycle : public eng::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

// Drives the bridge through TolvaneRenderer's declared natives, as the Java side calls them.
class EngineBridge : public ::testing::Test {
protected:
    // A failed ASSERT here leaves SetUp early and skips the test body, but TearDown still runs,
    // possibly with cls still null.
    void SetUp() override {
        ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError();
        env = testsupport::jvmEnv();
        // The static initializer runs once per process, in the first test that gets here. Its
        // result is kept, so after a failed registration the later tests stop at the check below
        // too.
        static const bool registered = [this] {
            JNINativeMethod m[] = {
                NATIVE(nativeRender, "()V"),
                NATIVE(nativeTouchesBegin, "(IFF)V"),
                NATIVE(nativeTouchesEnd, "(IFF)V"),
                NATIVE(nativeTouchesMove, "([I[F[F)V"),
                NATIVE(nativeTouchesCancel, "([I[F[F)V"),
                NATIVE(nativeKeyDown, "(I)Z"),
                NATIVE(nativeKeyUp, "(I)Z"),
                NATIVE(nativeOnPause, "()V"),
                NATIVE(nativeOnResume, "()V"),
            };
            return testsupport::registerNatives(env, kRenderer, m, sizeof m / sizeof m[0]);
        }();
        ASSERT_TRUE(registered) << "TolvaneRenderer does not declare these natives";
        cls = env->FindClass(kRenderer);
        ASSERT_NE(cls, nullptr);

        // 200x100 pixels showing a 100x50 design area: view pixels are halved.
        view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(200, 100);
        // Width and height give the same scale, 200/100 and 100/50, so SHOW_ALL leaves no border
        // and no offset enters the expected points: a touch at (40, 20) becomes (20, 10).
        view->setDesignResolutionSize(100, 50, eng::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        director()->getTouchDispatcher()->addTargetedDelegate(&recorder, 0, true);
        director()->getKeypadDispatcher()->addDelegate(&recorder);
    }
    // The recorder is a member of the fixture and dies with it, so both dispatchers must let go of
    // it here. One test has already removed it from the keypad dispatcher and another has already
    // cleared the view, so these calls must also bear being repeated.
    void TearDown() override {
        eng::Director* d = director();
        d->getTouchDispatcher()->removeDelegate(&recorder);
        d->getKeypadDispatcher()->removeDelegate(&recorder);
        d->setOpenGLView(nullptr);
        if (cls) env->DeleteLocalRef(cls);
    }

    static eng::Director* director() { return eng::Director::getInstance(); }

    // The ASSERT returns from this helper only; the calling test goes on after a Java exception
    // and is marked as failed.
    void touchOne(const char* name, int id, float x, float y) {
        env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, name, "(IFF)V"), id, x, y);
        ASSERT_FALSE(env->ExceptionCheck());
    }
    // ids, xs and ys may differ in length; a negative length passes null.
    void touchMany(const char* name, std::vector<jint> ids, std::vector<jfloat> xs, std::vector<jfloat> ys,
                   bool nullIds = false) {
        // Only nullIds makes the ids array null. The position arrays are real Java arrays in each
        // call, though they may be empty.
        jintArray jids = nullIds ? nullptr : env->NewIntArray(static_cast<jsize>(ids.size()));
        jfloatArray jxs = env->NewFloatArray(static_cast<jsize>(xs.size()));
        jfloatArray jys = env->NewFloatArray(static_cast<jsize>(ys.size()));
        if (jids) env->SetIntArrayRegion(jids, 0, static_cast<jsize>(ids.size()), ids.data());
        env->SetFloatArrayRegion(jxs, 0, static_cast<jsize>(xs.size()), xs.data());
        env->SetFloatArrayRegion(jys, 0, static_cast<jsize>(ys.size()), ys.data());
        env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, name, "([I[F[F)V"), jids, jxs, jys);
        ASSERT_FALSE(env->ExceptionCheck());
        // No Java caller is waiting whose return would free local references, so they are released
        // by hand.
        if (jids) env->DeleteLocalRef(jids);
        env->DeleteLocalRef(jxs);
        env->DeleteLocalRef(jys);
    }
    // Uses EXPECT because an ASSERT returns without a value, which a function returning bool
    // cannot do.
    bool key(const char* method, int code) {
        bool taken = env->CallStaticBooleanMethod(cls, env->GetStaticMethodID(cls, method, "(I)Z"), code);
        EXPECT_FALSE(env->ExceptionCheck());
        return taken;
    }
    bool keyDown(int code) { return key("nativeKeyDown", code); }
    bool keyUp(int code) { return key("nativeKeyUp", code); }
    void callVoid(const char* name) {
        env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, name, "()V"));
        EXPECT_FALSE(env->ExceptionCheck()) << name;
    }

    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    eng::GLView* view = nullptr;
    Recorder recorder;
};

TEST_F(EngineBridge, TouchesReachTheDelegatesInDesignPoints) {
    touchOne("nativeTouchesBegin", 3, 40, 20);
    touchMany("nativeTouchesMove", {3}, {60}, {30});
    touchOne("nativeTouchesEnd", 3, 60, 30);
    touchOne("nativeTouchesBegin", 5, 10, 10);
    touchMany("nativeTouchesCancel", {5, 99}, {12, 0}, {12, 0});  // 99 is no finger that is down
    std::vector<Seen> expected = {
        {"began", 3, 20, 10}, {"moved", 3, 30, 15},   {"ended", 3, 30, 15},
        {"began", 5, 5, 5},   {"cancelled", 5, 6, 6},
    };
    EXPECT_EQ(recorder.touches, expected);
    // The id 99 leaves no entry and no slot behind: both fingers that went down are gone again,
    // one by its end and one by the cancel.
    EXPECT_EQ(view->activeTouchCount(), 0);
}

TEST_F(EngineBridge, MalformedTouchArraysAreCutOrDropped) {
    touchOne("nativeTouchesBegin", 1, 20, 20);
    touchOne("nativeTouchesBegin", 2, 40, 40);
    // Drops the two "began" entries so that the counts below see moves only.
    recorder.touches.clear();

    // Three ids but one position: only the first finger moves.
    touchMany("nativeTouchesMove", {1, 2, 7}, {80}, {80, 60});
    // The shortest array decides: three ids, one x and two y values leave one complete touch,
    // finger 1 at (80, 80), which is (40, 40) in design points.
    ASSERT_EQ(recorder.touches.size(), 1u);
    EXPECT_EQ(recorder.touches[0], (Seen{"moved", 1, 40, 40}));

    recorder.touches.clear();
    touchMany("nativeTouchesMove", {}, {}, {});
    // Has no check of its own right here; a move of finger 1 let through by this call would fail
    // the id check in the loop below.
    touchMany("nativeTouchesMove", {1}, {10}, {10}, /*nullIds=*/true);
    std::vector<jint> many(500, 2);
    std::vector<jfloat> pos(500, 100);
    touchMany("nativeTouchesMove", many, pos, pos);  // far more than the view keeps: no overrun
    // How many of the 500 moves get through is left open; only that none belongs to another finger
    // is checked.
    for (const Seen& s : recorder.touches) EXPECT_EQ(s.id, 2) << s;

    touchMany("nativeTouchesCancel", {1, 2}, {0, 0}, {0, 0});
    EXPECT_EQ(view->activeTouchCount(), 0);
}

TEST_F(EngineBridge, TouchesBeforeTheGameHasAViewAreDropped) {
    director()->setOpenGLView(nullptr);
    touchOne("nativeTouchesBegin", 1, 20, 20);
    touchMany("nativeTouchesMove", {1}, {30}, {30});
    touchOne("nativeTouchesEnd", 1, 30, 30);
    EXPECT_TRUE(recorder.touches.empty());
}

TEST_F(EngineBridge, BackMenuAndTheDirectionsGoToTheKeypadOtherKeysAreNotTaken) {
    // The codes 0, -1 and 1 << 30 stand beside ordinary keys to show that values far outside the
    // handled ones are refused as well.
    struct Case {
        int code;
        bool taken;
    } cases[] = {{4, true},  {82, true},  {24, false}, {19, true},  {20, true},      {21, true},
                 {22, true}, {23, false}, {0, false},  {-1, false}, {1 << 30, false}};
    for (const Case& c : cases) EXPECT_EQ(keyDown(c.code), c.taken) << c.code;
    // Only the directions have a release.
    const Case releases[] = {{19, true}, {22, true}, {4, false}, {82, false}, {23, false}, {-1, false}};
    for (const Case& c : releases) EXPECT_EQ(keyUp(c.code), c.taken) << c.code;
    // The directions arrive as single bits: 19, 20, 21 and 22 become 4, 8, 1 and 2. Refused codes
    // leave no entry, so six of the eleven presses and two of the six releases are listed.
    EXPECT_EQ(recorder.keys, (std::vector<std::string>{"back", "menu", "press 4", "press 8", "press 1",
                                                       "press 2", "release 4", "release 2"}));

    // Nobody listening: the app keeps the key (on a device, back then leaves the activity).
    director()->getKeypadDispatcher()->removeDelegate(&recorder);
    EXPECT_FALSE(keyDown(4));
}

TEST_F(EngineBridge, PauseAndResumeReachTheApplicationOncePerChange) {
    callVoid("nativeOnPause");  // no application yet: nothing to tell
    Lifecycle app;
    callVoid("nativeOnResume");  // not in the background: nothing to do
    callVoid("nativeOnPause");
    callVoid("nativeOnPause");
    callVoid("nativeOnResume");
    // Five calls leave two entries. The pause made before the application existed is not
    // remembered, or the first resume would have added a "foreground", and the repeated pause adds
    // nothing.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(EngineBridge, RenderRunsOneEngineFrameAndDraws) {
    // Drawing and reading pixels need a current GL context; this one has the size of the view's
    // frame.
    gl::EglContext surface;
    ASSERT_TRUE(surface.create(200, 100)) << surface.error();
    int ticks = 0;
    // The callback refers to a local variable, whose address also serves as the key for
    // unscheduling, so it must be taken out before the test returns.
    director()->getScheduler()->schedule([&](float) { ++ticks; }, static_cast<void*>(&ticks), 0.f,
                                         eng::kRepeatForever, 0.f, false, "count");
    eng::Color4F oldClear = director()->getClearColor();
    director()->setClearColor({0.f, 1.f, 0.f, 1.f});
    // Cleared first, so that finding it set afterwards shows that rendering did it.
    view->setOpenGLReady(false);
    // The director's frame count runs on across tests, so only the difference is compared.
    unsigned int frames = director()->getTotalFrames();

    callVoid("nativeRender");
    callVoid("nativeRender");

    // Undone before the checks: the ASSERT below may leave the test early, and the shared director
    // would keep the callback and the green clear color.
    director()->getScheduler()->unschedule("count", &ticks);
    director()->setClearColor(oldClear);
    EXPECT_EQ(director()->getTotalFrames(), frames + 2);
    EXPECT_GE(ticks, 1);
    EXPECT_TRUE(view->isOpenGLReady());
    EXPECT_TRUE(director()->didDrawLastFrame());
    std::vector<uint8_t> px = surface.readPixels();
    // Four bytes per pixel, 80000 in all. It must hold before the first pixel is indexed; that
    // pixel shows the clear color's green of 1.0 as 255.
    ASSERT_EQ(px.size(), 200u * 100u * 4u);
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[1], 255);
    EXPECT_EQ(px[2], 0);
}

// The desktop host's window input, as TolvaneSurface records, through the host's forwarder.
TEST_F(EngineBridge, HostWindowInputBecomesTouchesKeysAndLifecycle) {
    // Each record is four ints led by one of these kinds. Pointer records go on with x, y and the
    // button, key records with the key code.
    enum { kDown = 1, kMove = 2, kUp = 3, kKey = 4, kFocusIn = 6, kFocusOut = 7, kClose = 8 };
    Lifecycle app;
    jclass fwdClass = env->FindClass("com/brelmonto/tolvane/InputForwarder");
    ASSERT_NE(fwdClass, nullptr);
    // The same object serves all the sends below, because the held button, the held key and the
    // paused state carry over from one call to the next.
    jobject fwd = env->NewObject(fwdClass, env->GetMethodID(fwdClass, "<init>", "()V"));
    jmethodID forward = env->GetMethodID(fwdClass, "forward", "([I)Z");
    jmethodID isPaused = env->GetMethodID(fwdClass, "isPaused", "()Z");
    // Returns the forwarder's answer, which is true once the records ask for the window to close.
    auto send = [&](std::vector<jint> records) {
        jintArray a = env->NewIntArray(static_cast<jsize>(records.size()));
        env->SetIntArrayRegion(a, 0, static_cast<jsize>(records.size()), records.data());
        bool close = env->CallBooleanMethod(fwd, forward, a);
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(a);
        return close;
    };
    auto paused = [&] {
        bool p = env->CallBooleanMethod(fwd, isPaused);
        EXPECT_FALSE(env->ExceptionCheck());
        return p;
    };

    EXPECT_FALSE(send({kMove,     10, 10, 0,                         // no button held: no touch
                       kDown,     40, 20, 1,                         // left button: touch 0 begins
                       kDown,     50, 20, 3,                         // right button: ignored
                       kMove,     60, 30, 1,                         //
                       kUp,       60, 30, 1,                         //
                       kKey,      4,  0,  0,                         // back
                       kKey,      82, 0,  0,                         // menu
                       kKey,      21, 0,  0,                         // left, pressed
                       kKey,      21, 0,  0,                         // the window's repeat: not pressed again
                       kFocusOut, 0,  0,  0, kFocusOut, 0, 0, 0}));  // the held key is let go
    EXPECT_TRUE(paused());
    // Nine ints make two whole records and one left over. The touch begun here stays down until
    // the next send ends it.
    EXPECT_FALSE(send({kFocusIn, 0, 0, 0, kDown, 20, 20, 1, 9}));  // a cut-off record at the end is dropped
    EXPECT_FALSE(paused());
    EXPECT_TRUE(send({kUp, 20, 20, 1, kClose, 0, 0, 0}));

    std::vector<Seen> expected = {
        {"began", 0, 20, 10}, {"moved", 0, 30, 15}, {"ended", 0, 30, 15},
        {"began", 0, 10, 10}, {"ended", 0, 10, 10},
    };
    EXPECT_EQ(recorder.touches, expected);
    // The two presses of 21 give one "press 1", and its release comes from the lost focus, as no
    // key-up record was sent.
    EXPECT_EQ(recorder.keys, (std::vector<std::string>{"back", "menu", "press 1", "release 1"}));
    // Two focus losses in a row give a single "background".
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
    env->DeleteLocalRef(fwd);
    env->DeleteLocalRef(fwdClass);
}

}  // namespace
