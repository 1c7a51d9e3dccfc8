// The host's input script reader, asked through the in-process JVM: every step form, and
// mistakes reported as "<file>:<line>: <message>"; the runner's wait for a widget at rest,
// played against a stand-in game; and the script's hold on the idle sit, played against the
// library's own native and sit-down logic with a standing hero.
#include <gtest/gtest.h>

#include <string>

#include "game/Actor/ActorManager.h"
#include "gameui/SitDown.h"
#include "support/Jvm.h"
#include "support/TempDir.h"
#include "support/TestHero.h"

TOLVANE_JVM_SANITIZER_DEFAULTS()

extern "C" {
void Java_com_brelmonto_tolvane_HostQueries_holdIdleSit(JNIEnv*, jclass);
}

namespace {

std::string javaString(JNIEnv* env, jstring s) {
    std::string result;
    if (!s) return result;
    const char* chars = env->GetStringUTFChars(s, nullptr);
    result = chars;
    env->ReleaseStringUTFChars(s, chars);
    env->DeleteLocalRef(s);
    return result;
}

// InputScript.describe: one described step a line, or "error: <message>".
std::string describe(const std::string& text) {
    JNIEnv* env = testsupport::jvmEnv();
    jclass c = env->FindClass("com/brelmonto/tolvane/InputScript");
    EXPECT_NE(c, nullptr);
    if (!c) return "no class";
    jmethodID m =
        env->GetStaticMethodID(c, "describe", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    jstring name = env->NewStringUTF("road.txt");
    jstring body = env->NewStringUTF(text.c_str());
    auto out = static_cast<jstring>(env->CallStaticObjectMethod(c, m, name, body));
    EXPECT_FALSE(env->ExceptionCheck());
    env->ExceptionClear();
    const std::string result = javaString(env, out);
    env->DeleteLocalRef(body);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(c);
    return result;
}

class InputScript : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError(); }
};

TEST_F(InputScript, EveryStepFormWithItsDefaults) {
    const struct {
        const char* line;
        const char* step;
    } good[] = {
        {"wait-state 4", "wait-state 4 30"},
        {"  wait-state 8 12.5  ", "wait-state 8 12.5"},
        {"wait-log \"LoginResult ok\" 5", "wait-log \"LoginResult ok\" 5"},
        {"wait-log \"say \\\"hi\\\" \\\\ there\"", "wait-log \"say \\\"hi\\\" \\\\ there\" 30"},
        {"wait-log \"# not a comment\"", "wait-log \"# not a comment\" 30"},
        {"tap 100 200", "tap 100 200"},
        {"tap-centred 748 530", "tap-centred 748 530"},
        {"tap-widget ToStart1", "tap-widget ToStart1 10"},
        {"tap-widget Login.ui/ToStart1 3", "tap-widget Login.ui/ToStart1 3"},
        {"tap-actor \"Wolf Chieftain\"", "tap-actor \"Wolf Chieftain\" 10"},
        {"tap-actor \"Elder Maren\" 4", "tap-actor \"Elder Maren\" 4"},
        {"wait-actor \"Elder Maren\"", "wait-actor \"Elder Maren\" 10"},
        {"type \"hero name\"", "type \"hero name\""},
        {"type \"\"", "type \"\""},
        {"back", "back"},
        {"menu # the menu key", "menu"},
        {"hold up 10", "hold up 10"},
        {"hold right 1", "hold right 1"},
        {"wait 40", "wait 40"},
        {"screenshot build/run/login.png", "screenshot build/run/login.png"},
        {"\twait\t3", "wait 3"},
        {"wait-state 6|7 20", "wait-state 6|7 20"},
        {"if-state 7|9\nback\nend", "if-state 7|9\nback\nend"},
        {"if-shown shitu_notify.ui/Close\nif-state 8\nback\nend\nend",
         "if-shown shitu_notify.ui/Close\nif-state 8\nback\nend\nend"},
        {"wait-file build/run/b-ready.png", "wait-file build/run/b-ready.png 30"},
        {"wait-file b.png 90", "wait-file b.png 90"},
        {"wait-line run/devserver.log \"stands up\"", "wait-line run/devserver.log \"stands up\" 30"},
        {"wait-line run/devserver.log \" dies\" 60", "wait-line run/devserver.log \" dies\" 60"},
        {"press 300 500\nwait 60\nrelease 300 420", "press 300 500\nwait 60\nrelease 300 420"},
        {"press-widget Chat_MainUI.ui/VoiceButton", "press-widget Chat_MainUI.ui/VoiceButton 10"},
        {"release-widget VoiceButton 2", "release-widget VoiceButton 2"},
        {"wait-still IconRemindPage.ui/shi.png", "wait-still IconRemindPage.ui/shi.png 10"},
        {"wait-still Rank_Battle.ui/CloseButton1 20", "wait-still Rank_Battle.ui/CloseButton1 20"},
        {"wait-hidden ZZJL_Back.ui", "wait-hidden ZZJL_Back.ui 10"},
        {"idle-sit off", "idle-sit off"},
        {"screenshot-when \"tip 3 shown: No.\" run/tip.png",
         "screenshot-when \"tip 3 shown: No.\" run/tip.png"},
        {"idle-sit on  # sits again", "idle-sit on"},
    };
    for (const auto& g : good) EXPECT_EQ(describe(g.line), std::string(g.step) + "\n") << g.line;
    EXPECT_EQ(describe("# a comment\n\n   \nback\r\nwait 2\n# end"), "back\nwait 2\n");
    EXPECT_EQ(describe(""), "");
}

TEST_F(InputScript, AMistakeNamesTheFileAndTheLine) {
    const struct {
        const char* line;
        const char* message;
    } bad[] = {
        {"jump 3", "unknown step \"jump\""},
        {"idle-sit", "idle-sit takes: idle-sit off|on"},
        {"idle-sit no", "idle-sit needs on or off, not \"no\""},
        {"idle-sit \"off\"", "idle-sit needs on or off, not \"off\""},
        {"wait-state", "wait-state takes: wait-state N [timeout-s]"},
        {"wait-state four", "expected a game state, not \"four\""},
        {"wait-state 4 0", "a timeout must be above 0 and at most 3600 s"},
        {"wait-state 4 -1", "a timeout must be above 0 and at most 3600 s"},
        {"wait-state 4 NaN", "a timeout must be above 0 and at most 3600 s"},
        {"wait-state 4 soon", "expected a timeout in seconds, not \"soon\""},
        {"wait-state 4 5 6", "wait-state takes: wait-state N [timeout-s]"},
        {"wait-log LoginResult", "wait-log needs its text in double quotes"},
        {"wait-log \"\"", "wait-log needs a text that is not empty"},
        {"wait-log \"open", "a text is not closed with \""},
        {"wait-log \"a\"b", "a text must be followed by a space"},
        {"wait-log \"bad \\n escape\"", "unknown escape \\n in a text"},
        {"tap 10", "tap takes: tap X Y"},
        {"tap-centred 10", "tap-centred takes: tap-centred X Y"},
        {"tap -1 10", "x in surface pixels must be from 0 to 16383, not -1"},
        {"tap 10 1.5", "expected y in surface pixels, not \"1.5\""},
        {"tap-widget", "tap-widget takes: tap-widget NAME [timeout-s]"},
        {"tap-actor Wolf", "tap-actor needs its text in double quotes"},
        {"tap-actor \"\"", "tap-actor needs a name that is not empty"},
        {"wait-actor Wolf", "wait-actor needs its text in double quotes"},
        {"tap-widget Login.ui//Start",
         "tap-widget needs a widget name or a path A/B, not \"Login.ui//Start\""},
        {"type hello", "type needs its text in double quotes"},
        {"wait-file", "wait-file takes: wait-file FILE [timeout-s]"},
        {"wait-file b.png 0", "a timeout must be above 0 and at most 3600 s"},
        {"wait-line \"dies\"", "wait-line takes: wait-line FILE \"text\" [timeout-s]"},
        {"wait-line \"a.log\" \"dies\"", "wait-line needs a file name first"},
        {"wait-line a.log dies", "wait-line needs its text in double quotes"},
        {"wait-line a.log \"\"", "wait-line needs a text that is not empty"},
        {"press 10", "press takes: press X Y"},
        {"release 10 -2", "y in surface pixels must be from 0 to 16383, not -2"},
        {"press-widget /Voice", "press-widget needs a widget name or a path A/B, not \"/Voice\""},
        {"release-widget", "release-widget takes: release-widget NAME [timeout-s]"},
        {"wait-still", "wait-still takes: wait-still NAME [timeout-s]"},
        {"wait-still Icon.png 0", "a timeout must be above 0 and at most 3600 s"},
        {"back now", "back takes: back"},
        {"hold north 3", "hold needs up, down, left or right, not \"north\""},
        {"hold up 0", "a number of frames must be from 1 to 1000000, not 0"},
        {"hold up", "hold takes: hold up|down|left|right N"},
        {"wait", "wait takes: wait N (frames)"},
        {"wait 99999999999", "expected a number of frames, not \"99999999999\""},
        {"screenshot", "screenshot takes: screenshot FILE"},
        {"screenshot-when tip.png", "screenshot-when takes: screenshot-when \"text\" FILE"},
        {"screenshot-when shown tip.png", "screenshot-when needs its text in double quotes"},
        {"screenshot-when \"\" tip.png", "screenshot-when needs a text that is not empty"},
        {"screenshot-when \"shown\" \"tip.png\"", "screenshot-when needs a file name after its text"},
        {"\"back\"", "a step starts with its name, not with a text"},
        {"wait-state 6|", "expected a game state, not \"\""},
        {"if-state", "if-state takes: if-state N (steps up to the matching end)"},
        {"end", "end without an if-state or if-shown before it"},
        {"if-state 7", "if-state is not closed with end"},
        {"if-shown", "if-shown takes: if-shown NAME (steps up to the matching end)"},
        {"if-shown Box.ui/Close 5", "if-shown takes: if-shown NAME (steps up to the matching end)"},
        {"if-shown Box.ui//Close", "if-shown needs a widget name or a path A/B, not \"Box.ui//Close\""},
        {"if-state 8\nif-shown Box.ui/Close\nend", "if-state is not closed with end"},
        {"if-shown Box.ui/Close\nif-state 8\nend", "if-shown is not closed with end"},
        {"end now", "end takes: end"},
    };
    for (const auto& b : bad) {
        // The mistake is on line 3, after a good line and a comment.
        EXPECT_EQ(describe(std::string("wait 1\n# fine\n") + b.line + "\nback\n"),
                  std::string("error: road.txt:3: ") + b.message)
            << b.line;
    }
}

// ScriptRunnerProbe.play: the runner against one widget whose rectangle is given frame by frame;
// each touch down takes stallMillis of real time before the stand-in has it.
std::string play(const std::string& script, const std::string& rects, int maxFrames = 1000,
                 int frameMillis = 25, int stallMillis = 0) {
    JNIEnv* env = testsupport::jvmEnv();
    jclass c = env->FindClass("com/brelmonto/tolvane/ScriptRunnerProbe");
    EXPECT_NE(c, nullptr);
    if (!c) {
        env->ExceptionClear();
        return "no class";
    }
    jmethodID m =
        env->GetStaticMethodID(c, "play", "(Ljava/lang/String;Ljava/lang/String;III)Ljava/lang/String;");
    jstring s = env->NewStringUTF(script.c_str());
    jstring r = env->NewStringUTF(rects.c_str());
    auto out = static_cast<jstring>(env->CallStaticObjectMethod(c, m, s, r, static_cast<jint>(maxFrames),
                                                                static_cast<jint>(frameMillis),
                                                                static_cast<jint>(stallMillis)));
    EXPECT_FALSE(env->ExceptionCheck());
    env->ExceptionClear();
    const std::string result = javaString(env, out);
    env->DeleteLocalRef(r);
    env->DeleteLocalRef(s);
    env->DeleteLocalRef(c);
    return result;
}

// ScriptRunnerProbe.playLogged: the same with a log file, lines "F text" written while frame F is
// drawn; the answer also names each picture and its frame.
std::string playLogged(const std::string& script, const std::string& logLines, const std::string& logFile) {
    JNIEnv* env = testsupport::jvmEnv();
    jclass c = env->FindClass("com/brelmonto/tolvane/ScriptRunnerProbe");
    EXPECT_NE(c, nullptr);
    if (!c) {
        env->ExceptionClear();
        return "no class";
    }
    jmethodID m = env->GetStaticMethodID(
        c, "playLogged",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)Ljava/lang/String;");
    jstring s = env->NewStringUTF(script.c_str());
    jstring r = env->NewStringUTF("-");
    jstring l = env->NewStringUTF(logLines.c_str());
    jstring f = env->NewStringUTF(logFile.c_str());
    auto out = static_cast<jstring>(env->CallStaticObjectMethod(c, m, s, r, l, f, static_cast<jint>(1000)));
    EXPECT_FALSE(env->ExceptionCheck());
    env->ExceptionClear();
    const std::string result = javaString(env, out);
    for (jstring x : {s, r, l, f}) env->DeleteLocalRef(x);
    env->DeleteLocalRef(c);
    return result;
}

// A tip lives by the wall clock: the picture is the frame the game drew as it wrote the line,
// while the steps after the arming go on, however late a wait for the same line sees it.
TEST_F(InputScript, ScreenshotWhenPicturesTheFrameThatWroteTheLine) {
    const struct {
        const char* script;
        const char* log;
        const char* answer;
    } cases[] = {
        // Written while the tap's release is drawn: that frame is pictured; the wait for the line
        // ends a frame later, and its plain picture is of the frame after.
        {"screenshot-when \"tip 1 shown: No.\" tip.png\ntap 5 5\nwait-log \"tip 1 shown: No.\"\nscreenshot "
         "after.png\n",
         "1 tip 1 shown: No.",
         "down 5,5 at 0\nup 5,5 at 1\nshot tip.png at 1\nshot after.png at 2\ndone at 2"},
        // A line written before the arming is not the one: the picture waits for the next.
        {"wait-log \"Yes.\"\nscreenshot-when \"Yes.\" tip.png\nwait-log \"Yes.\"\n",
         "0 tip 1 shown: Yes.\n3 tip 2 shown: Yes.", "shot tip.png at 3\ndone at 4"},
        // Two armed at once, taken in the frames of their own lines.
        {"screenshot-when \"A\" a.png\nscreenshot-when \"B\" b.png\nwait-log \"A\"\nwait-log \"B\"\n",
         "2 B\n4 A\n6 B", "shot b.png at 2\nshot a.png at 4\ndone at 7"},
        // A line that never comes fails the run at the script's end.
        {"screenshot-when \"Gone.\" tip.png\nwait 2 # timed\n", "",
         "failed at 2: probe.txt:1: screenshot-when \"Gone.\" tip.png timed out: no log line with \"Gone.\" "
         "before the script's end"},
    };
    for (const auto& c : cases) {
        testsupport::TempDir tmp;
        EXPECT_EQ(playLogged(c.script, c.log, tmp.file("log.txt")), c.answer) << c.script;
    }
}

// An icon that flies in takes no touch on its way: the tap after wait-still goes where the
// icon came to rest, two frames after it last moved; one shown late is waited for too.
TEST_F(InputScript, WaitStillEndsOnceTheWidgetStopsMoving) {
    const struct {
        const char* rects;
        const char* taps;
    } cases[] = {
        // Moves before frames 1, 2 and 3, then rests: the reads before frames 3, 4 and 5 agree.
        {"0,0,10,10 40,0,10,10 80,0,10,10 120,0,10,10", "down 125,5 at 5\nup 125,5 at 6\ndone at 7"},
        // Shown before frame 2, at rest from there.
        {"- - 60,20,10,10", "down 65,25 at 4\nup 65,25 at 5\ndone at 6"},
        // At rest from the start.
        {"8,8,4,4", "down 10,10 at 2\nup 10,10 at 3\ndone at 4"},
        // A stop of one frame is no rest: it moves again before frame 2.
        {"0,0,10,10 0,0,10,10 30,0,10,10 30,0,10,10", "down 35,5 at 4\nup 35,5 at 5\ndone at 6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(play("wait-still Icon.png\ntap-widget Icon.png\n", c.rects), c.taps) << c.rects;
}

// A closed window that fades out still takes the touches: the tap after wait-hidden goes down
// only once no widget of that name is shown; one that stays shown times the step out.
TEST_F(InputScript, WaitHiddenEndsOnceTheWidgetIsGone) {
    EXPECT_EQ(play("wait-hidden Box.ui\ntap 5 5\n", "0,0,10,10 0,0,10,10 -"),
              "down 5,5 at 2\nup 5,5 at 3\ndone at 4");
    EXPECT_EQ(play("wait-hidden Box.ui\ntap 5 5\n", "-"), "down 5,5 at 0\nup 5,5 at 1\ndone at 2");
    EXPECT_EQ(play("wait-hidden Box.ui 1\n", "0,0,10,10"),
              "failed at 40: probe.txt:1: wait-hidden Box.ui 1 timed out: widget Box.ui still shown");
}

TEST_F(InputScript, TapCentredTouchesWhereThisSurfaceShowsTheWideScreensPlace) {
    // The stand-in is 1024 x 768: the 1280 x 720 centre stays the centre, and a place 108 by 171
    // pixels off it there is 96 by 152 design units off, the same units as pixels here. The second
    // touch goes down 0.32 s after the first (frame 13 at 25 ms a frame), as the game's touch hub
    // drops one that begins within 0.3 s of the last.
    EXPECT_EQ(play("tap-centred 640 360\ntap-centred 748 531\n", "-"),
              "down 512,384 at 0\nup 512,384 at 1\ndown 608,536 at 13\nup 608,536 at 14\ndone at 15");
}

// Touches close together on a quick machine wait for the hub's gap; frames already waited count.
TEST_F(InputScript, ATouchGoesDownNoSoonerThanTheHubsGapAfterTheLast) {
    EXPECT_EQ(play("tap 1 1\nwait 5\npress 2 2\nrelease 2 2\n", "-"),
              "down 1,1 at 0\nup 1,1 at 1\ndown 2,2 at 13\nup 2,2 at 14\ndone at 15");
    EXPECT_EQ(play("tap 1 1\nwait 20\ntap 2 2\n", "-"),
              "down 1,1 at 0\nup 1,1 at 1\ndown 2,2 at 22\nup 2,2 at 23\ndone at 24");
}

// The game reads its clock when it gets the touch: a first touch held up 42 ms after its frame
// began (a loaded machine) moves the gap on with it, so the second waits until frame 15 (375 ms,
// 333 ms after the first went down) rather than going down in frame 13, 283 ms after it, where
// the hub would drop it.
TEST_F(InputScript, TheHubsGapCountsFromWhenTheTouchWentDown) {
    EXPECT_EQ(play("tap 1 1\ntap 2 2\n", "-", 1000, 25, 42),
              "down 1,1 at 0\nup 1,1 at 1\ndown 2,2 at 15\nup 2,2 at 16\ndone at 17");
}

// The actor is looked for until it is in view (the stand-in shows "Wolf" from the third frame),
// then tapped where it stands; one never in view times the step out.
TEST_F(InputScript, TapActorTouchesTheActorWhereTheCameraShowsIt) {
    EXPECT_EQ(play("tap-actor \"Wolf\"\n", "-"), "down 600,300 at 2\nup 600,300 at 3\ndone at 4");
    EXPECT_EQ(play("tap-actor \"Bear\" 1\n", "-"),
              "failed at 40: probe.txt:1: tap-actor \"Bear\" 1 timed out: no actor \"Bear\" in view");
}

// A map's look comes a few frames after the change: the wait ends once the actor is in view and
// touches nothing.
TEST_F(InputScript, WaitActorEndsOnceTheActorIsInView) {
    EXPECT_EQ(play("wait-actor \"Wolf\"\ntap 5 5\n", "-"), "down 5,5 at 2\nup 5,5 at 3\ndone at 4");
    EXPECT_EQ(play("wait-actor \"Bear\" 1\n", "-"),
              "failed at 40: probe.txt:1: wait-actor \"Bear\" 1 timed out: no actor \"Bear\" in view");
}

TEST_F(InputScript, WaitStillTimesOutOnAWidgetThatKeepsMovingOrIsNotShown) {
    // 25 ms a frame: a one-second wait ends in frame 40.
    std::string moving;
    for (int i = 0; i < 60; ++i) moving += std::to_string(i * 5) + ",0,10,10 ";
    EXPECT_EQ(
        play("wait-still Icon.png 1\n", moving),
        "failed at 40: probe.txt:1: wait-still Icon.png 1 timed out: widget Icon.png still moves (at 200,0)");
    EXPECT_EQ(play("wait-still Icon.png 1\n", "-"),
              "failed at 40: probe.txt:1: wait-still Icon.png 1 timed out: widget Icon.png not shown");
}

// A client a crowded machine starves of frames still gets ten frames per second of a time-out:
// at a frame a second, a two-second wait ends in frame 20, not 2, and a widget shown in frame 6
// is still tapped.
TEST_F(InputScript, ADeadlineAlsoWaitsForFramesOnAStarvedClient) {
    EXPECT_EQ(play("wait-still Icon.png 2\n", "-", 1000, 1000),
              "failed at 20: probe.txt:1: wait-still Icon.png 2 timed out: widget Icon.png not shown");
    EXPECT_EQ(play("tap-widget Icon.png 2\n", "- - - - - - 8,8,4,4", 1000, 1000),
              "down 10,10 at 6\nup 10,10 at 7\ndone at 8");
}

// The game's frame between the runner's calls: the sit's update at 25 ms; the first frame on
// which the minute is full is kept, and no frame after it runs (the sit request needs a server).
int g_frames = 0;
int g_fullAt = -1;

void gameFrame(JNIEnv*, jclass) {
    if (g_fullAt >= 0) return;
    CSitDown::instance()->update(0.025f);
    ++g_frames;
    if (CSitDown::idleTimer() >= 60.f) g_fullAt = g_frames;
}

class IdleSitHold : public InputScript {
protected:
    void SetUp() override {
        InputScript::SetUp();
        JNIEnv* env = testsupport::jvmEnv();
        const JNINativeMethod hold[] = {
            {const_cast<char*>("holdIdleSit"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_brelmonto_tolvane_HostQueries_holdIdleSit)}};
        const JNINativeMethod frame[] = {
            {const_cast<char*>("gameFrame"), const_cast<char*>("()V"), reinterpret_cast<void*>(&gameFrame)}};
        ASSERT_TRUE(testsupport::registerNatives(env, "com/brelmonto/tolvane/HostQueries", hold, 1));
        ASSERT_TRUE(testsupport::registerNatives(env, "com/brelmonto/tolvane/ScriptRunnerProbe", frame, 1));
        testsupport::enterTestHero(registry, 40);
        CSitDown::instance()->unInit();
        CSitDown::resetIdleTimer();
        g_frames = 0;
        g_fullAt = -1;
    }
    void TearDown() override {
        CSitDown::instance()->unInit();
        CSitDown::resetIdleTimer();
        registry.onGameStateLeave();
    }
    static std::string playNative(const std::string& script, int frames) {
        JNIEnv* env = testsupport::jvmEnv();
        jclass c = env->FindClass("com/brelmonto/tolvane/ScriptRunnerProbe");
        if (!c) {
            env->ExceptionClear();
            return "no class";
        }
        jmethodID m = env->GetStaticMethodID(c, "playNative", "(Ljava/lang/String;I)Ljava/lang/String;");
        jstring s = env->NewStringUTF(script.c_str());
        auto out = static_cast<jstring>(env->CallStaticObjectMethod(c, m, s, static_cast<jint>(frames)));
        EXPECT_FALSE(env->ExceptionCheck());
        env->ExceptionClear();
        const std::string result = javaString(env, out);
        env->DeleteLocalRef(s);
        env->DeleteLocalRef(c);
        return result;
    }
    ActorManager registry;
};

// A minute of standing seats the hero (2400 frames of 25 ms, and the one that starts at 0.01 s);
// a script that holds the timer keeps it standing for two minutes of frames, and once it lets
// go the hero sits after a full minute from there, as in a run without the step.
TEST_F(IdleSitHold, AScriptHoldingTheIdleSitStandsPastAMinuteAndTheSitComesBackAfterIt) {
    EXPECT_EQ(playNative("wait 3000\n", 3000), "still running at 3000");
    EXPECT_EQ(g_fullAt, 2400);

    CSitDown::resetIdleTimer();
    g_frames = 0;
    g_fullAt = -1;
    EXPECT_EQ(playNative("idle-sit off\nwait 4800\nidle-sit on\nwait 3000\n", 8000), "done at 8000");
    // Held on the wait's 4800 frames (its last runs idle-sit on before the game's frame), the
    // last hold counting as the minute's first frame.
    EXPECT_EQ(g_fullAt, 4800 + 2399);
}

// A finished script leaves the game alone: the hold ends with the last step.
TEST_F(IdleSitHold, TheHoldEndsWithTheScript) {
    EXPECT_EQ(playNative("idle-sit off\nwait 10\n", 3000), "done at 3000");
    EXPECT_EQ(g_fullAt, 10 + 2399);
}

}  // namespace
