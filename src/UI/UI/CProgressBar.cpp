/*
 * Wraps an engine progress timer as a UI widget and can step it towards full or empty. The
 * factories add the timer as a child; if the sprite cannot be created, the bar has no timer, reads
 * 0 and ignores setPercentage. startProgress sets the duration and first value, update steps an
 * autoRun bar, and completeProgress ends the run with the callback.
 */
#include "UI/UI/CProgressBar.h"

#include "UI/UI/UIData.h"
#include "UI/UI/UIWidgetImage.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"

CProgressBar* CProgressBar::initPB(const std::string& image, const eng::Size& size, int direction,
                                   bool autoRun) {
    CProgressBar* bar = new CProgressBar();
    bar->autorelease();
    bar->setSize(static_cast<int>(size.width), static_cast<int>(size.height));
    bar->m_nType = UIType_Plain;
    bar->setIgnoreTouch(true);
    bar->direction = direction;
    bar->autoRun = autoRun;
    eng::Sprite* sprite = eng::Sprite::create(image);
    if (sprite) {
        bar->timer = eng::ProgressTimer::create(sprite);
        const eng::Size& s = sprite->getContentSize();
        // A sprite 100 wide in a bar 200 wide gets scale 2; a side of 0 is skipped, as it would be
        // divided by.
        if (s.width > 0.f) bar->timer->setScaleX(size.width / s.width);
        if (s.height > 0.f) bar->timer->setScaleY(size.height / s.height);
        bar->timer->setPosition(eng::Point(size.width / 2.f, size.height / 2.f));
        bar->timer->setType(eng::kProgressTimerTypeBar);
        bar->addChild(bar->timer);
    }
    return bar;
}

CProgressBar* CProgressBar::initPBHasBaseFrame(const std::string& frameImage, const std::string& barImage,
                                               int direction, bool autoRun) {
    CProgressBar* bar = new CProgressBar();
    bar->autorelease();
    bar->m_nType = UIType_Plain;
    bar->setIgnoreTouch(true);
    bar->direction = direction;
    bar->autoRun = autoRun;
    uiSetImageByFullPath(bar, frameImage, true);
    eng::Sprite* sprite = eng::Sprite::create(barImage);
    if (sprite) {
        bar->timer = eng::ProgressTimer::create(sprite);
        bar->timer->setAnchorPoint(eng::Point(0.f, 1.f));
        bar->timer->setPosition(eng::Point(0.f, static_cast<float>(bar->m_nHeight)));
        bar->timer->setType(eng::kProgressTimerTypeBar);
        bar->addChild(bar->timer);
    }
    return bar;
}

void CProgressBar::setPercentage(float percent) {
    if (timer) timer->setPercentage(percent);
}

float CProgressBar::getPercentage() const {
    return timer ? timer->getPercentage() : 0.f;
}

void CProgressBar::setType(int type) {
    if (timer) timer->setType(type == 0 ? eng::kProgressTimerTypeRadial : eng::kProgressTimerTypeBar);
}

// Leaves autoRun alone. completeProgress clears it, so a bar that ran to its end needs
// setAutoRun(true) to keep running by itself again.
void CProgressBar::startProgress(float d, float startPercent) {
    setVisible(true);
    duration = d;
    setPercentage(startPercent);
}

void CProgressBar::updatePercentage(float dt, int dir) {
    if (!timer) return;
    float p = timer->getPercentage();
    // A bar without a duration is at its end at once (no division by zero).
    if (duration <= 0.f) {
        timer->setPercentage(dir == 0 ? 100.f : 0.f);
        return;
    }
    // With dt 0.025 and a duration of 2 the step is 1.25 percent, so the full range takes 80
    // steps.
    float step = dt * 100.f / duration;
    timer->setPercentage(dir == 0 ? p + step : p - step);
}

void CProgressBar::completeProgress(long long, int) {
    setVisible(false);
    duration = 0.f;
    autoRun = false;
    // Called last, so a callback that starts the bar again does not have its new settings
    // overwritten.
    if (barCompleteFun) barCompleteFun();
}

void CProgressBar::interruptProgress() {
    setVisible(false);
    duration = 0.f;
}

void CProgressBar::setDisplayText(const char* text) {
    UI::setText(std::string(text ? text : ""), 24, 34);
}

void CProgressBar::update(float dt) {
    if (!autoRun) return;
    float p = getPercentage();
    if ((direction == 0 && p >= 100.f) || (direction == 1 && p <= 0.f)) completeProgress();
    // Read again because the callback may have restarted the bar from another percentage; a bar
    // still at its end takes no step.
    p = getPercentage();
    if ((direction == 0 && p < 100.f) || (direction == 1 && p > 0.f)) updatePercentage(dt, direction);
}

// At 0 percent or without a timer the flush is skipped and the batch goes on.
void CProgressBar::draw() {
    // The timer is drawn by the engine: what is batched before it must be drawn first.
    if (getPercentage() > 0.f) UIBatchRenderer::instance()->flush();
    UI::draw();
}
