/*
 * Passes the host's launch, background and foreground events to the derived application, each
 * change of state once, and remembers the newest application object for getInstance.
 */
#include "engine/Application.h"

#include "engine/Director.h"

namespace eng {

namespace {
Application* g_application = nullptr;
}

Application::Application() { g_application = this; }

Application::~Application() {
    // An older application that dies must not clear a newer one's registration.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

int Application::run() {
    if (m_launched) return m_launchResult ? 1 : 0;
    m_launched = true;
    m_launchResult = initInstance() && applicationDidFinishLaunching();
    return m_launchResult ? 1 : 0;
}

void Application::enterBackground() {
    if (m_inBackground) return;
    m_inBackground = true;
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    // Foreground counts only after a background, so the start of the program sends none.
    if (!m_inBackground) return;
    m_inBackground = false;
    applicationWillEnterForeground();
}

void Application::setAnimationInterval(double interval) { Director::getInstance()->setAnimationInterval(interval); }

}  // namespace eng
