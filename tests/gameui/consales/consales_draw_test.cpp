// The market window drawn with the sample content's own pictures: a result page's rows stand at
// the top of the result list, not below it or at its bottom.
#include <gtest/gtest.h>

#include <vector>

#include "ConSalesEnv.h"
#include "DrawnPanel.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/WaitingUI.h"

namespace {

using consalestest::order;

class ConSalesDrawTest : public gameuitest::DrawnPanelTest<consalestest::ConSalesTest> {
protected:
    void SetUp() override {
        DrawnPanelTest::SetUp();
        if (HasFatalFailure()) return;
        // Built again now that the pictures are there: the layout too, or the manager hands back
        // the root built without them (and a second run would draw what the first did not).
        bank->unInit();
        manager().removeUI("AHMainUI.ui");
        manager().dropRemovedRoot("AHMainUI.ui");
        drain();
        bank = CConSalesBank::instance();
        ASSERT_NE(bank->GetMainUI(), nullptr);
    }
};

TEST_F(ConSalesDrawTest, ResultRowsStandAtTheTopOfTheList) {
    bank->Open();
    for (int f = 0; f < 30; ++f) CMainUIOpenCloseHandle::instance()->Update(0.05f);
    // The opening search's waiting box stands over the list until the reply; it is not what
    // the two frames compare.
    UI* waiting = CWaitingUI::instance()->getRoot();
    ASSERT_TRUE(waiting && waiting->isVisible());
    CWaitingUI::instance()->Close();
    const auto before = frame("market_empty");
    page(2, 1, {order(1, 500, 10, 1000, 0), order(2, 502, 20, 1000, 1, 1)});
    const auto after = frame("market_page");
    // The list box is 250..922 x 132..544: two rows of 68 fill its top, the rest stays.
    EXPECT_GT(changed(before, after, 250, 132, 922, 280), 2000) << "rows at the top of the list";
    EXPECT_EQ(changed(before, after, 250, 330, 922, 544), 0) << "nothing lower in the list";
    EXPECT_EQ(changed(before, after, 0, 560, 240, 640), 0) << "nothing below the window";
}

}  // namespace
