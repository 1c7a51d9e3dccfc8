#pragma once
// A director frame over a headless context for the UI batch tests: the scene's one node runs
// the test's body as its draw, so the frame's draw-call counter sees what the body drew.
// Pixel projection (origin bottom left), 64 x 64.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "support/GLTestContext.h"

namespace eng {
class Texture2D;
}

namespace batchtest {

constexpr int kSize = 64;

class BodyNode : public eng::Node {
public:
    std::function<void()> body;
    void draw() override {
        if (body) body();
    }
};

// A w x h texture of one colour; `premultiplied` only sets the flag.
eng::Texture2D* solidTexture(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool premultiplied);
// A texture whose rows are given top-down.
eng::Texture2D* rowsTexture(int w, int h, const uint8_t* rgba, bool premultiplied);

bool near(testsupport::RGBA a, testsupport::RGBA b, int tol);

class BatchTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // One director frame running `body` inside the scene's draw; the frame's draw calls.
    unsigned frame(std::function<void()> body);
    // Pixel at (x, y) with y counted upwards from the bottom, after the last frame.
    testsupport::RGBA at(int x, int y) { return gl.pixel(x, kSize - 1 - y); }

    testsupport::GLTestContext gl{kSize, kSize};
    BodyNode* node = nullptr;
};

}  // namespace batchtest
