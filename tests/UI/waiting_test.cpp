// The waiting overlay: load on first use (and retries without the layout), open and close,
// the touch barrier, the 10 s self-close, and the row of dots.
#include <string>

#include "DialogEnv.h"
#include "common/CText.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"

using namespace uitest;

class Waiting : public DialogTest {
protected:
    static std::string textWith(int dots) {
        return CText::GetText(CWaitingUI::kText) + std::string(dots, '.');
    }
};

TEST_F(Waiting, WithoutItsLayoutTheOverlayStaysUnbuiltAndTriesAgainLater) {
    testsupport::TempDir empty;
    eng::FileUtils::getInstance()->setResourceRoot(empty.path());
    CWaitingUI* w = CWaitingUI::instance();
    EXPECT_FALSE(w->isInit());
    EXPECT_EQ(w->getRoot(), nullptr);
    EXPECT_EQ(manager().findUI("WaitUI.ui"), nullptr);  // no empty root registered
    w->Open();
    w->Close();
    useFixtures("plain");
    w = CWaitingUI::instance();
    ASSERT_TRUE(w->isInit());
    EXPECT_EQ(w->getRoot(), manager().findUI("WaitUI.ui"));
    EXPECT_TRUE(w->getRoot()->isMonopolizeTouch());
    EXPECT_EQ(w->getRoot()->findUI("Text")->getText(), CText::GetText(CWaitingUI::kText));
}

TEST_F(Waiting, WhileShownItTakesEveryTouch) {
    UI* back = manager().loadUI("Back.ui", true, 0);  // "btn" 400 x 400 at the top-left
    UI* btn = back->findUI("btn");
    btn->setEvent(TEventType_TouchEnded, record, nullptr);
    CWaitingUI* w = CWaitingUI::instance();
    w->Close();
    w->Open();
    EXPECT_TRUE(w->getRoot()->isVisible());
    tap(100, 100);
    frame();
    EXPECT_TRUE(calls().empty());
    w->Close();
    EXPECT_FALSE(w->getRoot()->isVisible());
    tap(100, 100);
    frame();
    EXPECT_EQ(calls().size(), 1u);
    w->Close();  // closing a hidden overlay does nothing
    EXPECT_FALSE(w->getRoot()->isVisible());
}

TEST_F(Waiting, OpensAreNotCountedOneCloseHidesIt) {
    CWaitingUI* w = CWaitingUI::instance();
    struct Case {
        int opens, closes;
        bool shown;
    } cases[] = {{1, 0, true}, {2, 1, false}, {3, 1, false}, {1, 2, false}, {0, 1, false}};
    for (const Case& c : cases) {
        w->Close();
        for (int i = 0; i < c.opens; ++i) w->Open();
        for (int i = 0; i < c.closes; ++i) w->Close();
        EXPECT_EQ(w->getRoot()->isVisible(), c.shown) << c.opens << "/" << c.closes;
    }
}

TEST_F(Waiting, ItClosesItselfTenSecondsAfterTheLastOpen) {
    struct Case {
        int reopenAfterFrames;  // 0: opened once
        int hiddenOnFrame;
    } cases[] = {{0, 20}, {12, 32}};  // frames of 0.5 s: 10 s, and 6 s + 10 s
    for (const Case& c : cases) {
        CWaitingUI* w = CWaitingUI::instance();
        w->Close();
        w->Open();
        int hiddenAt = 0;
        for (int f = 1; f <= 40 && !hiddenAt; ++f) {
            frame(0.5f);
            if (f == c.reopenAfterFrames) w->Open();
            if (!w->getRoot()->isVisible()) hiddenAt = f;
        }
        EXPECT_EQ(hiddenAt, c.hiddenOnFrame) << c.reopenAfterFrames;
    }
}

TEST_F(Waiting, TheDotsGrowEveryHalfSecondUpToSevenAndStartAgain) {
    CWaitingUI* w = CWaitingUI::instance();
    UI* text = w->getRoot()->findUI("Text");
    // A self-close sets the dots back to one.
    w->Close();
    w->Open();
    frames(20, 0.5f);
    ASSERT_FALSE(w->getRoot()->isVisible());
    EXPECT_EQ(CWaitingUI::getDotCount(), 1);
    w->Open();
    // Eight shows for one frame, then the row starts again at one (shown as two after a step).
    const int shown[] = {2, 3, 4, 5, 6, 7, 8, 2, 3};
    for (int dots : shown) {
        frame(0.5f);
        EXPECT_EQ(text->getText(), textWith(dots));
    }
    // Half steps: a dot every other frame; closing and opening leave the dots alone.
    frame(0.25f);
    EXPECT_EQ(text->getText(), textWith(3));
    w->Close();
    w->Open();
    frame(0.25f);
    EXPECT_EQ(text->getText(), textWith(4));
}

TEST_F(Waiting, UnInitBuildsTheOverlayAnewOnTheNextUse) {
    CWaitingUI* w = CWaitingUI::instance();
    UI* first = w->getRoot();
    ASSERT_NE(first, nullptr);
    // The in-game teardown: the dialog forgets, then the layer is emptied.
    CWaitingUI::unInit();
    manager().clear();
    layer()->removeAllChildrenWithCleanup(true);
    EXPECT_FALSE(w->isInit());
    w = CWaitingUI::instance();
    EXPECT_TRUE(w->isInit());
    EXPECT_NE(w->getRoot(), nullptr);
    EXPECT_EQ(w->getRoot(), manager().findUI("WaitUI.ui"));
}
