#pragma once
// The application base class: the game derives from it and the engine calls its lifecycle
// callbacks. There is one application per process.

namespace eng {

class Application {
public:
    Application();
    virtual ~Application();

    // Called once by run(), before the launch callback; false stops the launch.
    virtual bool initInstance() { return true; }
    // The application has finished launching: set up the director and the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Calls initInstance and the launch callback, once per application; later calls do nothing.
    // Returns the launch callback's answer (the first time) or whether the launch succeeded.
    virtual int run();
    bool hasLaunched() const { return m_launched; }

    // The host tells the application it leaves and returns to the screen. Repeated calls in the
    // same direction are passed on only once.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_inBackground; }

    // Frame interval the host should use, in seconds.
    virtual void setAnimationInterval(double interval);

    // The application made last (null when none is alive).
    static Application* getInstance();
    static Application* sharedApplication() { return getInstance(); }

private:
    bool m_launched = false;
    bool m_launchResult = false;
    bool m_inBackground = false;
};

}  // namespace eng
