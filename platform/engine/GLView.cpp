/*
 * Maps between a design area in points and the host's frame in pixels, and tracks the fingers that
 * are down. Both size setters end in updateDesignResolution(), which derives the scales and
 * viewport rectangle that the conversions read: pointsToPixels() on the way to GL, toDesign() for
 * incoming touches. A finger holds one slot of m_touches, with its id at the same index of
 * m_touchIds, from its begin until its end, its cancel or end(). The handlers bring the slots up
 * to date before they call the dispatcher, so delegates see the finished state.
 */
#include "engine/GLView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/GLStateCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/VertexSubmit.h"

namespace eng {

GLView* GLView::sharedOpenGLView() {
    static GLView view;
    return &view;
}

GLView::GLView() {}

// Touches still held are released without telling a dispatcher; end() is the call that cancels
// them.
GLView::~GLView() {
    for (Touch*& t : m_touches) safeRelease(t);
}

void GLView::setFrameSize(float width, float height) {
    // Written as !(width > 0) so that NaN is refused too; the isfinite tests then catch infinity.
    if (!(width > 0.f) || !(height > 0.f) || !std::isfinite(width) || !std::isfinite(height)) return;
    m_frameSize = Size(width, height);
    // Until a design size is set, the first frame size doubles as one, so the scale starts at 1.
    // Later frame sizes leave that design size alone.
    if (m_designSize.width <= 0.f || m_designSize.height <= 0.f) m_designSize = m_frameSize;
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0.f) || !(height > 0.f) || !std::isfinite(width) || !std::isfinite(height)) return;
    m_designSize = Size(width, height);
    m_policy = policy;
    updateDesignResolution();
}

// For a frame of 1920x1080 and a design of 960x640 the raw scales are 2 and 1.6875. SHOW_ALL takes
// 1.6875 and gives a 1620x1080 viewport at x 150; NO_BORDER takes 2 and gives 1920x1280 at y -100,
// so the top and bottom are cut.
void GLView::updateDesignResolution() {
    // The setters store only sizes whose two dimensions are positive, so testing the widths is
    // enough.
    if (m_frameSize.width <= 0.f || m_designSize.width <= 0.f) return;
    m_scaleX = m_frameSize.width / m_designSize.width;
    m_scaleY = m_frameSize.height / m_designSize.height;
    switch (m_policy) {
        case ResolutionPolicy::SHOW_ALL:
            m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
            break;
        case ResolutionPolicy::NO_BORDER:
            m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
            break;
        case ResolutionPolicy::EXACT_FIT:
        case ResolutionPolicy::UNKNOWN:
            break;
    }
    float vw = m_designSize.width * m_scaleX;
    float vh = m_designSize.height * m_scaleY;
    // Centres the scaled area; the origin goes negative where the area is larger than the frame.
    m_viewPortRect = Rect((m_frameSize.width - vw) * 0.5f, (m_frameSize.height - vh) * 0.5f, vw, vh);
}

// Only NO_BORDER cuts the design area. With the 1920x1080 frame, the 960x640 design and scale 2,
// 960x540 points stay visible, starting at (0, 50).
Size GLView::getVisibleSize() const {
    if (m_policy == ResolutionPolicy::NO_BORDER)
        return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    return m_designSize;
}

Point GLView::getVisibleOrigin() const {
    if (m_policy == ResolutionPolicy::NO_BORDER) {
        return Point((m_designSize.width - m_frameSize.width / m_scaleX) * 0.5f,
                     (m_designSize.height - m_frameSize.height / m_scaleY) * 0.5f);
    }
    return Point();
}

// The plain ratio before the policy is applied, so under SHOW_ALL or NO_BORDER it can differ from
// getScaleX(). It is 1 while no design size is set.
float GLView::getFrameToDesignRatioX() const {
    return m_designSize.width > 0.f ? m_frameSize.width / m_designSize.width : 1.f;
}

float GLView::getFrameToDesignRatioY() const {
    return m_designSize.height > 0.f ? m_frameSize.height / m_designSize.height : 1.f;
}

// The viewport offset moves the position only; width and height are just scaled.
Rect GLView::pointsToPixels(float x, float y, float w, float h) const {
    return Rect(x * m_scaleX + m_viewPortRect.origin.x, y * m_scaleY + m_viewPortRect.origin.y, w * m_scaleX,
                h * m_scaleY);
}

void GLView::setViewPortInPoints(float x, float y, float w, float h) {
    Rect r = pointsToPixels(x, y, w, h);
    // glViewport acts at once, so queued vertices must be drawn first or they would land in the
    // new viewport.
    VertexSubmit::flushPending();
    glViewport(static_cast<GLint>(r.origin.x), static_cast<GLint>(r.origin.y),
               static_cast<GLsizei>(r.size.width), static_cast<GLsizei>(r.size.height));
}

// No flush here, unlike setViewPortInPoints: the cache decides when a scissor change reaches GL
// and whether a queued draw must go out first. The casts drop fractions, so 100.9 becomes pixel
// 100.
void GLView::setScissorInPoints(float x, float y, float w, float h) {
    Rect r = pointsToPixels(x, y, w, h);
    GLStateCache::setScissorBox(static_cast<GLint>(r.origin.x), static_cast<GLint>(r.origin.y),
                                static_cast<GLsizei>(r.size.width), static_cast<GLsizei>(r.size.height));
}

bool GLView::isScissorEnabled() const {
    return GLStateCache::isScissorTestEnabled();
}

Rect GLView::getScissorRect() const {
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    return Rect((box[0] - m_viewPortRect.origin.x) / m_scaleX, (box[1] - m_viewPortRect.origin.y) / m_scaleY,
                box[2] / m_scaleX, box[3] / m_scaleY);
}

// end() clears only the flag and keeps the frame size, so setOpenGLReady(true) alone makes the
// view ready again.
bool GLView::isOpenGLReady() const {
    return m_contextReady && m_frameSize.width > 0.f && m_frameSize.height > 0.f;
}

void GLView::swapBuffers() {
    // A draw still queued would otherwise miss the frame being presented.
    VertexSubmit::flushPending();
    if (m_swapHandler) m_swapHandler();
}

void GLView::end() {
    m_contextReady = false;
    // Fingers still down are cancelled, so that delegates holding them let go.
    Touch* active[kMaxTouches];
    int count = 0;
    for (int i = 0; i < kMaxTouches; ++i) {
        if (m_touches[i]) active[count++] = m_touches[i];
        // The slots are emptied before the dispatch, so a delegate that calls back into the view
        // finds no touch down and nothing is released twice.
        m_touches[i] = nullptr;
    }
    if (count == 0) return;
    TouchSet set(active, active + count);
    Event event;
    if (TouchDispatcher* d = dispatcher()) d->touchesCancelled(set, &event);
    for (Touch* t : set) t->release();
}

// May return null when the director has no dispatcher either; the callers check for it.
TouchDispatcher* GLView::dispatcher() const {
    return m_dispatcher ? m_dispatcher : Director::getInstance()->getTouchDispatcher();
}

// Inverse of pointsToPixels for a position. The scales start at 1 and are later made from positive
// sizes.
Point GLView::toDesign(float x, float y) const {
    return Point((x - m_viewPortRect.origin.x) / m_scaleX, (y - m_viewPortRect.origin.y) / m_scaleY);
}

int GLView::activeTouchCount() const {
    int n = 0;
    for (Touch* t : m_touches) n += t ? 1 : 0;
    return n;
}

namespace {
bool validInput(int num, const int* ids, const float* xs, const float* ys) {
    return num > 0 && ids && xs && ys;
}
bool finite2(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}
}  // namespace

void GLView::handleTouchesBegin(int num, int ids[], float xs[], float ys[]) {
    if (!validInput(num, ids, xs, ys)) return;
    // The local arrays hold kMaxTouches entries, so this clamp keeps them from overflowing.
    num = std::min(num, kMaxTouches);
    Touch* began[kMaxTouches];
    int count = 0;
    for (int i = 0; i < num; ++i) {
        if (!finite2(xs[i], ys[i])) continue;
        int id = ids[i];
        bool known = false;
        int freeSlot = -1;
        for (int s = 0; s < kMaxTouches; ++s) {
            if (m_touches[s] && m_touchIds[s] == id) known = true;
            if (!m_touches[s] && freeSlot < 0) freeSlot = s;
        }
        // A begin for a finger that is already down, or more fingers than slots: ignored.
        if (known || freeSlot < 0) continue;
        Touch* t = new Touch();
        Point p = toDesign(xs[i], ys[i]);
        t->setTouchInfo(id, p.x, p.y);
        // The slot takes over the reference that came with new. Filling it inside the loop also
        // makes a repeated id in the same call count as known.
        m_touches[freeSlot] = t;
        m_touchIds[freeSlot] = id;
        began[count++] = t;
    }
    if (count == 0) return;
    TouchSet set(began, began + count);
    Event event;
    // Keep the touches alive through the dispatch even if the view is ended inside it.
    for (Touch* t : set) t->retain();
    if (TouchDispatcher* d = dispatcher()) d->touchesBegan(set, &event);
    for (Touch* t : set) t->release();
}

void GLView::handleTouchesMove(int num, int ids[], float xs[], float ys[]) {
    if (!validInput(num, ids, xs, ys)) return;
    num = std::min(num, kMaxTouches);
    Touch* moved[kMaxTouches];
    int count = 0;
    for (int i = 0; i < num; ++i) {
        // A position that is not finite is skipped, and the touch keeps its last one.
        if (!finite2(xs[i], ys[i])) continue;
        for (int s = 0; s < kMaxTouches; ++s) {
            if (m_touches[s] && m_touchIds[s] == ids[i]) {
                Point p = toDesign(xs[i], ys[i]);
                m_touches[s]->setTouchInfo(ids[i], p.x, p.y);
                moved[count++] = m_touches[s];
                break;
            }
        }
    }
    if (count == 0) return;
    TouchSet set(moved, moved + count);
    Event event;
    for (Touch* t : set) t->retain();
    if (TouchDispatcher* d = dispatcher()) d->touchesMoved(set, &event);
    for (Touch* t : set) t->release();
}

void GLView::handleTouchesEnd(int num, int ids[], float xs[], float ys[]) {
    handleTouchesEndOrCancel(false, num, ids, xs, ys);
}

void GLView::handleTouchesCancel(int num, int ids[], float xs[], float ys[]) {
    handleTouchesEndOrCancel(true, num, ids, xs, ys);
}

void GLView::handleTouchesEndOrCancel(bool cancel, int num, int ids[], float xs[], float ys[]) {
    if (!validInput(num, ids, xs, ys)) return;
    num = std::min(num, kMaxTouches);
    Touch* ended[kMaxTouches];
    int count = 0;
    for (int i = 0; i < num; ++i) {
        for (int s = 0; s < kMaxTouches; ++s) {
            if (m_touches[s] && m_touchIds[s] == ids[i]) {
                // A bad last position keeps the previous one; the finger still goes up.
                if (finite2(xs[i], ys[i])) {
                    Point p = toDesign(xs[i], ys[i]);
                    m_touches[s]->setTouchInfo(ids[i], p.x, p.y);
                }
                // The slot's reference passes to the list and is dropped after the dispatch.
                ended[count++] = m_touches[s];
                // Emptied before the dispatch, so activeTouchCount() no longer counts this finger
                // inside the callback and a nested end() cannot cancel it again.
                m_touches[s] = nullptr;
                break;
            }
        }
    }
    if (count == 0) return;
    TouchSet set(ended, ended + count);
    Event event;
    if (TouchDispatcher* d = dispatcher()) {
        if (cancel)
            d->touchesCancelled(set, &event);
        else
            d->touchesEnded(set, &event);
    }
    // Runs even without a dispatcher, since the slots have already given up these references.
    for (Touch* t : set) t->release();
}

}  // namespace eng
