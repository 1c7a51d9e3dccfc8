#pragma once
// Starts the library the way the Java side does (without a JVM, so every Java call takes its
// missing-method path) and drives frames with exact frame times.

#include <string>

#include "common/GameScene.h"

namespace gametest {

// External storage for this process (under TOLVANE_TEST_TMP).
const std::string& storagePath();
// The start-up call with a frame of w x h pixels; later calls return the same scene.
GameScene* startGame(int w = 1280, int h = 720);
// `count` frames of `dt` seconds through the director.
void frames(int count, float dt = 0.025f);
// The log file's lines (the channel folder of platform id 123, used without a JVM).
std::string logText();

}  // namespace gametest
