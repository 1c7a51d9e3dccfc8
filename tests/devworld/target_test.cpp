// The target frame in the development world: a tap on the village elder makes it the current
// target, and the frame (dark panel, portrait, name, life bar) appears at the top of the screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/Image.h"
#include "support/Command.h"
#include "support/TempDir.h"

namespace {

// Share of the pixels in [x0, x1) x [y0, y1) that are as dark as the frame's panel.
double darkShare(const std::string& png, int x0, int y0, int x1, int y1) {
    eng::Image image;
    if (!image.initWithImageFile(png)) return -1.0;
    const unsigned char* px = image.getData();
    int dark = 0;
    int all = 0;
    for (int y = y0; y < y1 && y < image.getHeight(); ++y)
        for (int x = x0; x < x1 && x < image.getWidth(); ++x) {
            const unsigned char* p = px + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
            ++all;
            if (p[0] < 70 && p[1] < 70 && p[2] < 90) ++dark;
        }
    return all ? static_cast<double>(dark) / all : -1.0;
}

TEST(DevWorldTarget, ATapOnTheElderShowsTheTargetFrame) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    const testsupport::CommandResult r = testsupport::runCommand(
        std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " + TOLVANE_TEST_BINARY_DIR +
        " --run " + run + " --input " + scripts + "road.input --input " + scripts + "target.input");
    ASSERT_EQ(r.status, 0) << r.output;
    // Below the frame's life bar, right of the portrait: the map before, the panel after.
    EXPECT_LT(darkShare(run + "/before-target.png", 690, 64, 850, 94), 0.2) << r.output;
    EXPECT_GT(darkShare(run + "/target.png", 690, 64, 850, 94), 0.8) << r.output;
}

}  // namespace
