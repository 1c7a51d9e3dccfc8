#pragma once
// Starts the library the way the Java side does (without a JVM, so every Java call takes its
// missing-method path) and drives frames with exact frame times.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/GameScene.h"

namespace gametest {

// External storage for this process (under TOLVANE_TEST_TMP).
const std::string& storagePath();
// The start-up call with a frame of w x h pixels; later calls return the same scene, back in the
// update state the start-up leaves it in, without boxes or a connection.
GameScene* startGame(int w = 1280, int h = 720);
// `count` frames of `dt` seconds through the director.
void frames(int count, float dt = 0.025f);
// The log file's lines (the channel folder of platform id 123, used without a JVM).
std::string logText();

// Runs `body` in a fresh process of this program (a death test of the thread-safe style), for
// checks that need the first start-up or that end the run: the child exits 0 when all held.
template <typename Body>
void inFreshProcess(Body body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            body();
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace gametest
