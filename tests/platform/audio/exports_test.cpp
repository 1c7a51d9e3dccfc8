// The Java side's calls that pause and resume the game's sound, on the game's engine.

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdlib>
#include <string>

#include "PlatformInterface/JavaExports.h"
#include "engine/AudioEngine.h"
#include "support/SoundWriter.h"
#include "support/TempDir.h"

extern "C" {
// Both exports are declared by hand here, inside extern "C", so that the linker finds them by
// their unmangled JNI names.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnPause(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnResume(JNIEnv*, jclass);
}

namespace {

TEST(AudioExports, TheJavaSidesPauseAndResumeActOnTheGamesSound) {
    setenv("TOLVANE_AUDIO", "loopback", 1);
    testsupport::TempDir dir;
    const std::string track = dir.file("title.spd"), click = dir.file("click.spd");
    testsupport::writeFile(track, testsupport::toneSpd(440, 1.0, 0.5f));
    testsupport::writeFile(click, testsupport::toneSpd(880, 5.0, 0.5f));
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // Each row pairs a pause export with the resume export that must undo it, and the name is
    // streamed into every check so a failure shows which pair broke.
    const struct {
        const char* name;
        void (*pause)(JNIEnv*, jclass);
        void (*resume)(JNIEnv*, jclass);
    } pairs[] = {
        {"pauseAllGameSound", Java_com_brelmonto_tolvane_Java2C2_pauseAllGameSound,
         Java_com_brelmonto_tolvane_Java2C2_resumeAllGameSound},
        {"nativeOnPause", Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnPause,
         Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnResume},
    };
    for (const auto& p : pairs) {
        audio->playBackgroundMusic(track, true);
        // Each pass starts the music and a new effect, because the stopAll that closes a pass ends
        // both.
        const unsigned int id = audio->playEffect(click);
        ASSERT_NE(id, 0u) << p.name;
        // The exports get a null environment and a null class, so they have to do their work
        // without touching either.
        p.pause(nullptr, nullptr);
        EXPECT_TRUE(audio->isBackgroundMusicPaused()) << p.name;
        EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << p.name;
        EXPECT_TRUE(audio->isEffectPlaying(id)) << p.name;  // paused, not gone
        p.resume(nullptr, nullptr);
        EXPECT_FALSE(audio->isBackgroundMusicPaused()) << p.name;
        EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << p.name;
        EXPECT_TRUE(audio->isEffectPlaying(id)) << p.name;
        // After a real stop the same id reports false, which is what tells a paused effect from an
        // ended one.
        audio->stopAll();
        EXPECT_FALSE(audio->isEffectPlaying(id)) << p.name;
    }
    unsetenv("TOLVANE_AUDIO");
}

}  // namespace
