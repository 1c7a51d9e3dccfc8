// The market window drawn with the sample content's own pictures: a result page's rows stand at
// the top of the result list, not below it or at its bottom.
#include <gtest/gtest.h>

#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "ConSalesEnv.h"
#include "DrawnFrame.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "support/GLTestContext.h"

namespace {

using consalestest::order;

class ConSalesDrawTest : public consalestest::ConSalesTest {
protected:
    void SetUp() override {
        ConSalesTest::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        useCurrentContext();
        gameuitest::copyContentFolders(m_dir.path(), {"Origin", "Icon", "ImageCenter", "Font", "Res"});
        ASSERT_NE(ImageCenter::instance()->LoadResource("ImageCenter/LRes.bui"), nullptr);
        bank->unInit();
        bank = CConSalesBank::instance();
        ASSERT_NE(bank->GetMainUI(), nullptr);
    }
    void TearDown() override {
        ConSalesTest::TearDown();
        ImageCenter::instance()->UnLoadResource("ImageCenter/LRes.bui");
    }
    std::vector<testsupport::RGBA> frame(const char* png) {
        return gameuitest::drawnPixels(gl, png, uitest::kWinW, uitest::kWinH);
    }
    // Pixels that changed between two frames inside a design box.
    static int changed(const std::vector<testsupport::RGBA>& a, const std::vector<testsupport::RGBA>& b,
                       int x0, int y0, int x1, int y1) {
        return gameuitest::changedPixels(a, b, uitest::kWinW, x0, y0, x1, y1);
    }
    testsupport::GLTestContext gl{uitest::kWinW, uitest::kWinH};
};

TEST_F(ConSalesDrawTest, ResultRowsStandAtTheTopOfTheList) {
    bank->Open();
    for (int f = 0; f < 30; ++f) CMainUIOpenCloseHandle::instance()->Update(0.05f);
    const auto before = frame("market_empty");
    page(2, 1, {order(1, 500, 10, 1000, 0), order(2, 502, 20, 1000, 1, 1)});
    const auto after = frame("market_page");
    // The list box is 250..922 x 132..544: two rows of 68 fill its top, the rest stays.
    EXPECT_GT(changed(before, after, 250, 132, 922, 280), 2000) << "rows at the top of the list";
    EXPECT_EQ(changed(before, after, 250, 330, 922, 544), 0) << "nothing lower in the list";
    EXPECT_EQ(changed(before, after, 0, 560, 240, 640), 0) << "nothing below the window";
}

}  // namespace
