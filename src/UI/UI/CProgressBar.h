#pragma once
// A bar or radial timer over the engine's progress timer (engine/ProgressTimer.h): the main
// screen's gathering and item-use bar, cool-down masks and gauges. It can also count up
// (direction 0) or down (direction 1) by itself and call a completion callback.

#include <string>

#include "UI/UI/UI.h"

namespace eng {
class ProgressTimer;
}

class CProgressBar : public UI {
public:
    using CompleteFun = void (*)();

    CProgressBar() = default;
    ~CProgressBar() override = default;

    // New autoreleased bar of the given size; the timer's sprite is stretched to it.
    static CProgressBar* initPB(const std::string& image, const eng::Size& size, int direction, bool autoRun);
    // The widget shows the frame image; the timer keeps its sprite's size, hung from the top left.
    static CProgressBar* initPBHasBaseFrame(const std::string& frameImage, const std::string& barImage,
                                            int direction, bool autoRun);

    void update(float dt) override;
    void draw() override;

    void setPercentage(float percent);
    float getPercentage() const;
    // 0 radial, 1 bar.
    void setType(int type);
    void startProgress(float duration, float startPercent);
    // Adds (dir 0) or subtracts (dir 1) dt x 100 / duration percent.
    void updatePercentage(float dt, int dir);
    // Hides the bar, stops it and calls the completion callback.
    void completeProgress(long long unused = 0, int unused2 = 0);
    // Hides the bar and stops it without the callback.
    void interruptProgress();
    void setBarCompleteFun(CompleteFun fn, void* unused = nullptr) {
        (void)unused;
        barCompleteFun = fn;
    }
    void setDisplayText(const char* text);

    eng::ProgressTimer* getTimer() const { return timer; }
    float getDuration() const { return duration; }
    bool isAutoRun() const { return autoRun; }
    void setAutoRun(bool on) { autoRun = on; }
    int getDirection() const { return direction; }

private:
    eng::ProgressTimer* timer = nullptr;  // a child
    bool autoRun = false;
    float duration = 0.f;
    int direction = 0;
    CompleteFun barCompleteFun = nullptr;
};
