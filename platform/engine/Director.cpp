/*
 * Drives the engine's frame: a measured or given dt ticks the scheduler, a pending scene change is
 * carried out, the scene is drawn and the autorelease pool is emptied. Requests such as
 * replaceScene() and end() leave a pointer or a flag that mainLoop() acts on at a fixed point, so
 * callbacks can make them while the running scene is still in use. The projection is set up again
 * before drawing, and draws held by VertexSubmit are flushed before GL state changes.
 */
#include "engine/Director.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/ActionManager.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Clock.h"
#include "engine/FramePacer.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/GLView.h"
#include "engine/KeypadDispatcher.h"
#include "engine/MatrixStack.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/StatsDisplay.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/VertexSubmit.h"

namespace eng {

Director* Director::getInstance() {
    static Director* instance = new Director();
    return instance;
}

Director::Director() {
    m_scheduler = new Scheduler();
    m_actionManager = new ActionManager();
    m_scheduler->scheduleUpdateForTarget(m_actionManager, kPrioritySystem, false);
    m_touchDispatcher = new TouchDispatcher();
    m_keypadDispatcher = new KeypadDispatcher();
    m_purgeHandlers.reserve(8);
}

Director::~Director() {
    delete m_stats;
    delete m_keypadDispatcher;
    delete m_touchDispatcher;
    safeRelease(m_actionManager);
    safeRelease(m_scheduler);
}

// ---- view ----

void Director::setOpenGLView(GLView* view) {
    // A view without a frame size yet gets no projection here; drawScene() applies it once GL is
    // ready.
    if (view == m_view) return;
    m_view = view;
    if (m_view) {
        if (!m_view->getFrameSize().equals(Size())) applyProjection();
        m_view->setTouchDispatcher(m_touchDispatcher);
    }
}

Size Director::getWinSize() const {
    if (!m_view) return Size();
    return m_view->getDesignResolutionSize();
}

Size Director::getWinSizeInPixels() const {
    Size s = getWinSize();
    return Size(s.width * m_contentScaleFactor, s.height * m_contentScaleFactor);
}

Size Director::getVisibleSize() const {
    return m_view ? m_view->getVisibleSize() : Size();
}

Point Director::getVisibleOrigin() const {
    return m_view ? m_view->getVisibleOrigin() : Point();
}

void Director::setContentScaleFactor(float factor) {
    if (factor > 0.f) m_contentScaleFactor = factor;
}

Point Director::convertToGL(const Point& p) const {
    // Flips y about the design height: with a height of 320, y 20 becomes 300. The flip is its own
    // inverse, so convertToUI() uses the same formula.
    return Point(p.x, getWinSize().height - p.y);
}

Point Director::convertToUI(const Point& p) const {
    return Point(p.x, getWinSize().height - p.y);
}

// ---- scenes ----

void Director::runWithScene(Scene* scene) {
    // Starts a scene only when none is running; later changes go through replaceScene().
    if (!scene || m_runningScene) return;
    scene->retain();
    m_runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!m_runningScene) {
        runWithScene(scene);
        return;
    }
    if (scene == m_runningScene) return;
    scene->retain();
    // A second call before the swap replaces the pending scene, which is released without having
    // been entered.
    safeRelease(m_nextScene);
    m_nextScene = scene;
}

void Director::setNextScene() {
    Scene* next = m_nextScene;
    m_nextScene = nullptr;
    Scene* old = m_runningScene;
    // The reference retained by replaceScene() moves over with the pointer, so there is no further
    // retain. The new scene is already the running one while the old one gets its exit calls.
    m_runningScene = next;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->release();
    }
    if (m_runningScene) {
        m_runningScene->onEnter();
        m_runningScene->onEnterTransitionDidFinish();
    }
}

// ---- timing ----

void Director::setAnimationInterval(double interval) {
    if (interval > 0.0) m_animationInterval = interval;
}

void Director::pause() {
    if (m_paused) return;
    m_paused = true;
}

void Director::resume() {
    if (!m_paused) return;
    m_paused = false;
    m_nextDeltaTimeZero = true;
}

void Director::calculateDeltaTime() {
    double now = Clock::now();
    // A negative m_lastTime means no earlier frame to measure from, as at start-up and after a
    // purge.
    if (m_nextDeltaTimeZero || m_lastTime < 0.0) {
        m_deltaTime = 0.f;
        m_nextDeltaTimeZero = false;
    } else {
        // The lower bound of 0 covers a replaced clock source that steps backwards.
        m_deltaTime = static_cast<float>(std::max(0.0, now - m_lastTime));
    }
    m_lastTime = now;
}

void Director::mainLoop() {
    calculateDeltaTime();
    // With the default limit a 3 s stall plays as 0.5 s. A dt passed straight to mainLoop(float)
    // is not cut.
    if (m_deltaTime > m_maxDeltaTime) m_deltaTime = m_maxDeltaTime;
    mainLoop(m_deltaTime);
}

void Director::mainLoop(float dt) {
    if (m_inLoop) return;  // a frame from inside a frame
    m_inLoop = true;
    if (m_purgeRequested) {
        // The purge takes the place of the frame: nothing is ticked or drawn in this call.
        purgeDirector();
        m_inLoop = false;
        return;
    }
    // The clock-driven overload has consumed the switch already; a direct dt call honours it here.
    if (m_nextDeltaTimeZero) {
        dt = 0.f;
        m_nextDeltaTimeZero = false;
        // Moves the time base as well, so a following clock-driven frame does not count the
        // skipped time.
        m_lastTime = Clock::now();
    }
    // Comparisons with NaN are false, so the negated test catches it where dt < 0 would not.
    if (!(dt >= 0.f)) dt = 0.f;  // negative or NaN
    m_deltaTime = dt;
    if (!m_paused) m_scheduler->update(dt);
    // Runs after the tick, so a scene replaced from an update is swapped and its successor drawn
    // in the same frame. This also happens while paused.
    if (m_nextScene) setNextScene();
    drawScene();
    // Comes after drawing, so autoreleased objects made during the tick last through the frame
    // that draws them.
    PoolManager::getInstance()->getCurrentPool()->clear();
    ++m_totalFrames;
    m_inLoop = false;
}

void Director::end() {
    // Sets a flag only, so a caller inside a scene callback can return before that scene is torn
    // down.
    m_purgeRequested = true;
}

void Director::purgeDirector() {
    m_purgeRequested = false;
    m_scheduler->unscheduleAll();
    // The action manager's tick is the director's own; keep it.
    m_scheduler->scheduleUpdateForTarget(m_actionManager, kPrioritySystem, false);
    m_actionManager->removeAllActions();
    m_touchDispatcher->removeAllDelegates();
    safeRelease(m_nextScene);
    if (m_runningScene) {
        m_runningScene->onExitTransitionDidStart();
        m_runningScene->onExit();
        m_runningScene->cleanup();
        safeRelease(m_runningScene);
    }
    safeRelease(m_notificationNode);
    PoolManager::getInstance()->getCurrentPool()->clear();
    if (m_view) m_view->end();
    m_view = nullptr;
    m_paused = false;
    // Makes the next clock-driven frame start with dt 0.
    m_lastTime = -1.0;
    m_totalFrames = 0;
    MatrixStack::getInstance()->reset();
}

// ---- drawing ----

// The eye distance at which the 60-degree perspective shows the design area point for pixel.
float Director::getZEye() const {
    // Half the height over tan 30°: a height of 320 gives 160 / 0.577, about 277 points.
    return getWinSize().height * 0.5f / std::tan(degreesToRadians(30.f));
}

void Director::setProjection(Projection projection) {
    m_projection = projection;
    applyProjection();
}

void Director::applyProjection() {
    MatrixStack* ms = MatrixStack::getInstance();
    Size size = getWinSize();
    // The viewport needs a ready GL view; the matrices below are set either way.
    if (m_view && m_view->isOpenGLReady()) m_view->setViewPortInPoints(0, 0, size.width, size.height);
    switch (m_projection) {
        case kProjection2D:
            ms->loadIdentity(MatrixMode::Projection);
            ms->multiply(MatrixMode::Projection,
                         Mat4::orthographic(0, size.width, 0, size.height, -1024, 1024));
            ms->loadIdentity(MatrixMode::ModelView);
            break;
        case kProjection3D: {
            float zeye = getZEye();
            ms->loadIdentity(MatrixMode::Projection);
            // Without a view the size is zero, and the fallback avoids dividing by it.
            float aspect = size.height > 0.f ? size.width / size.height : 1.f;
            // The far plane lies at twice the eye distance, so with the eye at 277 points the
            // content can reach about 277 points behind the z = 0 plane before it is clipped.
            ms->multiply(MatrixMode::Projection, Mat4::perspective(60.f, aspect, 0.1f, zeye * 2.f));
            ms->loadIdentity(MatrixMode::ModelView);
            ms->multiply(MatrixMode::ModelView,
                         Mat4::lookAt(size.width / 2.f, size.height / 2.f, zeye, size.width / 2.f,
                                      size.height / 2.f, 0.f, 0.f, 1.f, 0.f));
            break;
        }
        case kProjectionCustom:
            if (m_projectionCallback) m_projectionCallback();
            break;
    }
    ms->setMatrixMode(MatrixMode::ModelView);
}

void Director::setDepthTest(bool on) {
    // Pending draws go out first, under the depth state they were submitted with.
    VertexSubmit::flushPending();
    if (on) {
        glClearDepthf(1.f);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void Director::setAlphaBlending(bool on) {
    VertexSubmit::flushPending();
    if (on) {
        glEnable(GL_BLEND);
        // Blending for premultiplied alpha: the source colour is added as it is. Half-transparent
        // white, stored as 0.5 in all four channels, gives 0.5 grey over black.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

void Director::setNotificationNode(Node* node) {
    if (node == m_notificationNode) return;
    // Retains before releasing, since the old node may hold the last reference to the new one.
    safeRetain(node);
    safeRelease(m_notificationNode);
    m_notificationNode = node;
}

void Director::drawScene() {
    m_drewLastFrame = false;
    // Leaves the draw count of the last drawn frame in place.
    if (!m_view || !m_view->isOpenGLReady()) return;
    m_drawCalls = 0;
    // The projection follows the design size, which the game may change at any time.
    applyProjection();
    VertexSubmit::flushPending();
    glClearColor(m_clearColor.r, m_clearColor.g, m_clearColor.b, m_clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The submit counter runs on across frames, so the frame's share is a difference: 100 before
    // and 112 after, plus 3 from addDrawCalls(), gives 15.
    const unsigned submitted = VertexSubmit::submittedDraws();
    MatrixStack* ms = MatrixStack::getInstance();
    ms->push(MatrixMode::ModelView);
    if (m_runningScene) m_runningScene->visit();
    if (m_notificationNode) m_notificationNode->visit();
    ms->pop(MatrixMode::ModelView);
    // Must come before the count is taken, or draws still pending would be missing from it.
    VertexSubmit::flushPending();
    m_lastDrawCalls = m_drawCalls + (VertexSubmit::submittedDraws() - submitted);
    if (m_displayStats) {
        // Created on first use, after the count, so the statistics' own draws stay out of the
        // figure they show.
        if (!m_stats) m_stats = new StatsDisplay();
        m_stats->update(m_deltaTime, m_lastDrawCalls);
        m_stats->draw(getVisibleOrigin());
    }
    VertexSubmit::flushPending();
    FramePacer::frameSubmitted();
    m_drewLastFrame = true;
    m_view->swapBuffers();
}

void Director::setDisplayStats(bool display) {
    // Resets on the change from off to on; repeated calls with true keep the running figures.
    if (display && !m_displayStats && m_stats) m_stats->reset();
    m_displayStats = display;
}

void Director::onGLContextRecreated() {
    // Comes first, because the cached state describes the lost context and would mislead the
    // rebuilding below.
    GLStateCache::invalidateStateCache();
    // Nothing can be built without a current context; the objects stay as they are.
    if (glGetString(GL_VERSION) == nullptr) return;
    GLProgram::rebuildAll();
    TextureCache::getInstance()->reloadAllTextures();
    BMFontGlobal::reloadGlobalFontTexture();
}

// ---- memory ----

void Director::addPurgeHandler(const std::string& key, std::function<void()> handler) {
    for (auto& h : m_purgeHandlers) {
        if (h.first == key) {
            // Replaced in place, so the key keeps its position in the calling order.
            h.second = std::move(handler);
            return;
        }
    }
    m_purgeHandlers.emplace_back(key, std::move(handler));
}

void Director::removePurgeHandler(const std::string& key) {
    m_purgeHandlers.erase(std::remove_if(m_purgeHandlers.begin(), m_purgeHandlers.end(),
                                         [&](const auto& h) { return h.first == key; }),
                          m_purgeHandlers.end());
}

void Director::onMemoryWarning() {
    if (m_memoryWarning) m_memoryWarning();
    purgeCachedData();
}

void Director::purgeCachedData() {
    // Copy: a handler may add or remove handlers.
    auto handlers = m_purgeHandlers;
    // Since the copy is walked, a handler removed by an earlier one still runs in this pass, and
    // one added waits for the next.
    for (auto& h : handlers)
        if (h.second) h.second();
}

}  // namespace eng
