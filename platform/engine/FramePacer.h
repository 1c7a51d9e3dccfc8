#pragma once
// Bounds the frames the GL driver holds queued. A software rasteriser on a loaded machine can
// fall frames behind the main thread, and every queued frame keeps its vertex and texture
// copies: without a bound the process grows by the frame. Once a frame's draws are all
// submitted, frameSubmitted() puts a fence behind them and waits for the fence of the frame
// before, so at most two frames are ever in flight. Main (GL) thread only.

namespace eng {
namespace FramePacer {

// The end of a frame's drawing (the director calls it before the swap).
void frameSubmitted();
// The context is gone: its fences are forgotten (GLStateCache::invalidateStateCache).
void forgetContext();

}  // namespace FramePacer
}  // namespace eng
