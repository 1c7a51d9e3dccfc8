#pragma once
// A window test that draws: the fixture `Base` (a DialogTest with its scratch resource root
// m_dir) with a GL surface of the design size, the sample content's pictures and the LRes
// picture sheet loaded, and the frame read back as pixels.

#include <gtest/gtest.h>

#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "DrawnFrame.h"
#include "UITestEnv.h"
#include "support/GLTestContext.h"

namespace gameuitest {

template <class Base>
class DrawnPanelTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        Base::useCurrentContext();
        copyContentFolders(this->m_dir.path(), {"Origin", "Icon", "ImageCenter", "Font", "Res"});
        ASSERT_NE(ImageCenter::instance()->LoadResource("ImageCenter/LRes.bui"), nullptr);
    }
    void TearDown() override {
        Base::TearDown();
        ImageCenter::instance()->UnLoadResource("ImageCenter/LRes.bui");
    }
    std::vector<testsupport::RGBA> frame(const char* png) {
        return drawnPixels(gl, png, uitest::kWinW, uitest::kWinH);
    }
    // Pixels that changed between two frames inside a design box.
    static int changed(const std::vector<testsupport::RGBA>& a, const std::vector<testsupport::RGBA>& b,
                       int x0, int y0, int x1, int y1) {
        return changedPixels(a, b, uitest::kWinW, x0, y0, x1, y1);
    }
    testsupport::GLTestContext gl{uitest::kWinW, uitest::kWinH};
};

}  // namespace gameuitest
