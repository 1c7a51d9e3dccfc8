#pragma once
// A window of a known size for camera and map tests: the director's GL view with a design
// size (no GL context), and the frame's release pool drained afterwards.

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Ref.h"

class WorldTest : public ::testing::Test {
protected:
    void setWindow(float w, float h) {
        eng::GLView* view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(w, h);
        view->setDesignResolutionSize(w, h, eng::ResolutionPolicy::SHOW_ALL);
        view->setOpenGLReady(false);
        eng::Director::getInstance()->setOpenGLView(view);
    }
    void SetUp() override { setWindow(960, 640); }
    void TearDown() override { eng::PoolManager::getInstance()->getCurrentPool()->clear(); }
};
