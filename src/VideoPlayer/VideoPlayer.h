#pragma once
// A sprite that would play a video. This platform has no video decoder: every operation is
// empty and the player never shows anything.

#include "engine/Sprite.h"

class VideoPlayer : public eng::Sprite {
public:
    VideoPlayer() = default;
    ~VideoPlayer() override { destory(); }

    bool init() override { return true; }
    void draw() override {}
    void play(char*) {}
    void stop() {}
    void pause() {}
    void destory() {}
    // Nothing ever plays, so a video is always over.
    bool isEnd() const { return true; }

    // The decoder-facing frame callbacks of a single-buffer scheme (nothing registers them):
    // lock hands out the player's frame buffer, unlock and display accept only a null picture.
    static void* lock(void* player, void** planes);
    static void unlock(void* player, void* picture, void* const* planes);
    static void display(void* player, void* picture);

private:
    void* m_frameBuffer = nullptr;  // no decoder fills one
};
