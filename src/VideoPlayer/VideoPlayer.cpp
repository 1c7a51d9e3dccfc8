/*
 * Frame callbacks built around one buffer: lock always returns a null picture, which unlock and
 * display assert they get back.
 */
#include "VideoPlayer/VideoPlayer.h"

#include <cassert>

void* VideoPlayer::lock(void* player, void** planes) {
    if (planes) planes[0] = player ? static_cast<VideoPlayer*>(player)->m_frameBuffer : nullptr;
    return nullptr;
}

void VideoPlayer::unlock(void*, void* picture, void* const*) {
    assert(picture == nullptr && "id == NULL");
    (void)picture;
}

void VideoPlayer::display(void*, void* picture) {
    assert(picture == nullptr && "id == NULL");
    (void)picture;
}
