#pragma once
// The view the engine draws into. It holds no GL context (the host makes one and flags the view
// ready); it knows the frame size in pixels, the design resolution and how one maps to the other,
// and turns the host's touches (view pixels) into design points for the touch dispatcher.

#include <functional>

#include "engine/Geometry.h"
#include "engine/Touch.h"

namespace eng {

class TouchDispatcher;

enum class ResolutionPolicy {
    // Stretch to fill; x and y scale differ.
    EXACT_FIT,
    // Fill the frame with one scale; parts of the design area may be cut.
    NO_BORDER,
    // The whole design area with one scale; bars where the aspect ratios differ.
    SHOW_ALL,
    UNKNOWN,
};

class GLView {
public:
    static GLView* sharedOpenGLView();
    static GLView* getInstance() { return sharedOpenGLView(); }

    // Frame size in pixels; re-applies the design resolution.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    // Non-positive sizes are refused.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    // The part of the design area on screen, and where it starts.
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    // Frame pixels per design point.
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Where the design area lies in the frame, in pixels.
    const Rect& getViewPortRect() const { return m_viewPortRect; }
    // Design points to frame pixels, applied with glViewport / glScissor.
    void setViewPortInPoints(float x, float y, float w, float h);
    void setScissorInPoints(float x, float y, float w, float h);
    // The rectangle setScissorInPoints would give for these points, in pixels.
    Rect pointsToPixels(float x, float y, float w, float h) const;
    bool isScissorEnabled() const;
    // The current GL scissor box in design points.
    Rect getScissorRect() const;

    // True once a frame size is set and the host says its context is current.
    bool isOpenGLReady() const;
    void setOpenGLReady(bool ready) { m_contextReady = ready; }
    // The host swaps; the director calls this after drawing a frame.
    void swapBuffers();
    void setSwapBuffersHandler(std::function<void()> handler) { m_swapHandler = std::move(handler); }
    // The view is gone: no longer ready, touches dropped.
    void end();

    // Where touches go; the director's dispatcher when none is set.
    void setTouchDispatcher(TouchDispatcher* dispatcher) { m_dispatcher = dispatcher; }
    // Touches from the host, in view pixels (top-left origin). Ids are the host's pointer ids;
    // bad counts, null arrays and unknown ids are ignored.
    void handleTouchesBegin(int num, int ids[], float xs[], float ys[]);
    void handleTouchesMove(int num, int ids[], float xs[], float ys[]);
    void handleTouchesEnd(int num, int ids[], float xs[], float ys[]);
    void handleTouchesCancel(int num, int ids[], float xs[], float ys[]);
    // Touches now down.
    int activeTouchCount() const;

    static constexpr int kMaxTouches = 10;

    GLView();
    ~GLView();

private:
    void updateDesignResolution();
    void handleTouchesEndOrCancel(bool cancel, int num, int ids[], float xs[], float ys[]);
    TouchDispatcher* dispatcher() const;
    Point toDesign(float x, float y) const;

    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::UNKNOWN;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    Rect m_viewPortRect;
    bool m_contextReady = false;
    std::function<void()> m_swapHandler;
    TouchDispatcher* m_dispatcher = nullptr;
    Touch* m_touches[kMaxTouches] = {};
    int m_touchIds[kMaxTouches] = {};
};

}  // namespace eng
