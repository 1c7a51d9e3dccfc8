#pragma once
// Puts the engine in a known state for each test: manual clock, a fresh director state, a
// GL view with a frame and a design size but no context.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/MatrixStack.h"
#include "engine/Ref.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Clock::useManualTime(100.0);
        eng::GLView* view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(960, 640);
        view->setDesignResolutionSize(960, 640, eng::ResolutionPolicy::SHOW_ALL);
        view->setOpenGLReady(false);
        eng::Director::getInstance()->setOpenGLView(view);
    }
    void TearDown() override {
        for (eng::Ref* r : m_kept) r->release();
        m_kept.clear();
        eng::Director* d = eng::Director::getInstance();
        d->end();
        d->mainLoop(0.f);  // the purge
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        eng::Clock::setSource(nullptr);
    }
    // Holds one reference until the end of the test (created objects die at the frame's drain).
    template <typename T>
    T* keep(T* r) {
        r->retain();
        m_kept.push_back(r);
        return r;
    }
    std::vector<eng::Ref*> m_kept;
    // n frames of dt each.
    static void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop(dt);
    }
};

// Counts live instances, so tests can see exactly when objects die.
struct Tracked : eng::Ref {
    static int alive;
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
};
