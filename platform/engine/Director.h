#pragma once
// The director runs the frame: it owns the scheduler, the touch and key-pad dispatchers and the
// action manager, holds the running scene and the GL view, and steps one frame per mainLoop().

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

class ActionManager;
class GLView;
class KeypadDispatcher;
class Node;
class Scene;
class Scheduler;
class StatsDisplay;
class TouchDispatcher;

enum Projection {
    // Orthographic over the design area.
    kProjection2D = 0,
    // Perspective, 60 degrees, the eye at getZEye() above the centre of the design area.
    kProjection3D = 1,
    // The projection callback does it.
    kProjectionCustom = 2,
    kProjectionDefault = kProjection3D,
};

class Director {
public:
    static Director* getInstance();
    static Director* sharedDirector() { return getInstance(); }

    // ---- view ----
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view; }
    // The design size in points (the frame size when no design resolution is set).
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    // Pixels per point of the engine's own resources; 1 by default.
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return m_contentScaleFactor; }
    // Top-left view points to bottom-left GL points and back.
    Point convertToGL(const Point& viewPoint) const;
    Point convertToUI(const Point& glPoint) const;

    // ---- scenes ----
    // Starts the first scene (the scene is retained and entered).
    void runWithScene(Scene* scene);
    // Swaps the running scene at the start of the next frame: the old one exits and is cleaned up.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene; }

    // ---- timing ----
    // Seconds per frame (0.025 s gives 40 frames a second).
    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return m_animationInterval; }
    // While paused the scheduler does not tick (scenes still draw); the first frame after resume
    // gets dt 0.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // The next frame's dt is 0 (time spent loading is not played out).
    void setNextDeltaTimeZero(bool zero) { m_nextDeltaTimeZero = zero; }
    bool isNextDeltaTimeZero() const { return m_nextDeltaTimeZero; }
    float getDeltaTime() const { return m_deltaTime; }
    unsigned int getTotalFrames() const { return m_totalFrames; }
    // Frame dt above this is cut to it (a debugger stop or a long stall); 0.5 s by default.
    void setMaxDeltaTime(float seconds) { m_maxDeltaTime = seconds; }

    // One frame: dt from the engine clock, the scheduler, the scene drawn when the view is ready,
    // the release pool drained.
    void mainLoop();
    // One frame with a given dt (tests, fixed-step hosts).
    void mainLoop(float dt);

    // Stops: at the next frame the running scene exits and is released, the scheduler is cleared.
    void end();
    bool isEnding() const { return m_purgeRequested; }

    // ---- drawing ----
    void setProjection(Projection projection);
    void setProjection(int projection) { setProjection(static_cast<Projection>(projection)); }
    Projection getProjection() const { return m_projection; }
    void setProjectionCallback(std::function<void()> callback) { m_projectionCallback = std::move(callback); }
    // Distance of the 3D projection's eye above the design area.
    float getZEye() const;
    void setDepthTest(bool on);
    void setAlphaBlending(bool on);
    void setClearColor(const Color4F& color) { m_clearColor = color; }
    const Color4F& getClearColor() const { return m_clearColor; }
    // On: every drawn frame ends with the statistics (StatsDisplay.h) in the bottom-left
    // corner of the visible area, fresh from the first frame after switching on.
    void setDisplayStats(bool display);
    bool isDisplayStats() const { return m_displayStats; }
    // What the statistics show; null until they were first drawn.
    const StatsDisplay* getStatsDisplay() const { return m_stats; }
    // Draw calls of the last drawn frame (the scene and the notification node, not the
    // statistics): every draw through VertexSubmit counts; code that draws with GL directly
    // adds its own.
    unsigned int getDrawCalls() const { return m_lastDrawCalls; }
    void addDrawCalls(unsigned int n) { m_drawCalls += n; }
    // Whether the last mainLoop drew the scene.
    bool didDrawLastFrame() const { return m_drewLastFrame; }
    // Drawn over the scene every frame (statistics, debug layers); retained.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return m_notificationNode; }

    // After the platform made a new GL context (the renderer's start-up call made again):
    // every GL object of the old one is gone. Forgets the cached GL state and builds every
    // program, the textures read from files and the global font texture again, in place, so
    // whoever holds them keeps working objects. Other GL objects are their owners' to rebuild.
    void onGLContextRecreated();

    // ---- memory ----
    // The game's hook for a memory warning from the system.
    using MemoryWarningCallback = void (*)();
    void setMemoryWarningCallback(MemoryWarningCallback callback) { m_memoryWarning = callback; }
    // Engine caches (textures, fonts) that can be dropped on a warning; a key replaces its handler.
    void addPurgeHandler(const std::string& key, std::function<void()> handler);
    void removePurgeHandler(const std::string& key);
    // The system reports low memory: the game's hook, then the caches.
    void onMemoryWarning();
    void purgeCachedData();
    // Asks the game whether it is loading (the host holds memory reports meanwhile).
    using IsLoadingCallback = bool (*)();
    void setIsLoadingCallback(IsLoadingCallback callback) { m_isLoading = callback; }
    bool isLoading() const { return m_isLoading ? m_isLoading() : false; }

    // ---- services ----
    Scheduler* getScheduler() const { return m_scheduler; }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher; }
    KeypadDispatcher* getKeypadDispatcher() const { return m_keypadDispatcher; }
    ActionManager* getActionManager() const { return m_actionManager; }

private:
    Director();
    ~Director();
    void calculateDeltaTime();
    void drawScene();
    void setNextScene();
    void purgeDirector();
    void applyProjection();

    GLView* m_view = nullptr;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    Node* m_notificationNode = nullptr;
    StatsDisplay* m_stats = nullptr;
    Scheduler* m_scheduler = nullptr;
    TouchDispatcher* m_touchDispatcher = nullptr;
    KeypadDispatcher* m_keypadDispatcher = nullptr;
    ActionManager* m_actionManager = nullptr;
    double m_animationInterval = 1.0 / 60.0;
    double m_lastTime = -1.0;
    float m_deltaTime = 0.f;
    float m_maxDeltaTime = 0.5f;
    float m_contentScaleFactor = 1.f;
    unsigned int m_totalFrames = 0;
    unsigned int m_drawCalls = 0;
    unsigned int m_lastDrawCalls = 0;
    bool m_paused = false;
    bool m_nextDeltaTimeZero = false;
    bool m_purgeRequested = false;
    bool m_displayStats = false;
    bool m_drewLastFrame = false;
    bool m_inLoop = false;
    Projection m_projection = kProjectionDefault;
    std::function<void()> m_projectionCallback;
    Color4F m_clearColor{0.f, 0.f, 0.f, 1.f};
    MemoryWarningCallback m_memoryWarning = nullptr;
    IsLoadingCallback m_isLoading = nullptr;
    std::vector<std::pair<std::string, std::function<void()>>> m_purgeHandlers;
};

}  // namespace eng
