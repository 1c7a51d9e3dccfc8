// Plain shapes drawn straight to the frame.

#include <gtest/gtest.h>

#include <vector>

#include "engine/DrawPrimitives.h"
#include "support/GLTestContext.h"

// Own names: the folder's sources are compiled together.
namespace platform_render_draw_primitives_test {

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

constexpr int kW = 392, kH = 9;
constexpr RGBA kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255};

// A strip long enough to be drawn in three pieces: 130 points 3 pixels apart along the middle
// row, so that the pixel inside each segment is lit by that segment alone.
TEST(DrawPrimitives, ALongLineStripJoinsEveryConsecutivePairAcrossItsPieces) {
    GLTestContext gl{kW, kH};
    ASSERT_TRUE(gl.ok()) << gl.error();
    gl.clear(0.f, 0.f, 0.f, 1.f);
    std::vector<eng::Vec2> points;
    for (int i = 0; i < 130; ++i) points.emplace_back(3.f * i + 2.5f, 4.5f);
    eng::DrawPrimitives::drawLineStrip(points.data(), points.size(), eng::Color4F(1.f, 0.f, 0.f, 1.f));
    gl.read();
    const int row = kH - 1 - 4;
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i)
        EXPECT_EQ(gl.pixel(3 * i + 3, row), kRed) << "segment " << i << " to " << i + 1;
    // Nothing past the last point, nor off the line.
    EXPECT_EQ(gl.pixel(kW - 1, row), kBlack);
    EXPECT_EQ(gl.pixel(100, row - 2), kBlack);
}

}  // namespace

}  // namespace platform_render_draw_primitives_test
