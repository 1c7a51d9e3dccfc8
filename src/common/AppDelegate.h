#pragma once
// The application object: the engine calls its launch, background and foreground callbacks.
// Beside it live the process-wide platform queries of the start-up.

#include <atomic>
#include <string>

#include "engine/Application.h"
#include "engine/Geometry.h"

class CHeartBeatThread;

// True from the enter-background callback until the enter-foreground callback.
extern std::atomic<bool> isBackground;

class AppDelegate : public eng::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    bool initInstance() override { return true; }

    // The background heartbeat thread (null before the first background entry).
    CHeartBeatThread* heartBeatThread() const { return m_pHeartBeat; }

    // How many application objects exist (one at most).
    static int instanceCount();

private:
    CHeartBeatThread* m_pHeartBeat = nullptr;
};

// The design size for a frame in pixels: height 640 when width / height >= 1.5, else 768,
// with the width following the frame's aspect ratio.
eng::Size chooseDesignResolution(float frameWidth, float frameHeight);

// Gives the external storage path to the process-wide values and the file utility.
void setAndroid_sdcardpath(const std::string& path);
// The build's platform id from the Java side; 0 when it cannot be asked.
int getPlatformID();
// The device's MAC address from the Java side; empty when it cannot be asked.
std::string getMacAddress();
void setPlayerAccount(const std::string& account);
std::string getPlayerAccount();
// The heartbeat thread's body; the argument is the CHeartBeatThread.
void updateMsg(void* thread);
