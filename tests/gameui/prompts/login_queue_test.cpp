// The login queue panel: the place and the estimated wait by report, closing at place 0, the
// way back to the login screen, and the kick-out closing it.

#include <string>

#include "PromptsEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/WaitingUI.h"
#include "common/Events/ModelEvents.h"
#include "protocol/player.h"
#include "support/SceneCommandsRecord.h"

using promptstest::PromptTest;

namespace {

// Feeds queue reports and kick-outs to the login queue panel and checks what it then shows. A
// report goes in as a packet through pk::OnGS2U_LoginQueueResult, the way a server message would,
// and the results are read back from the ZORLoginQueue singleton, its labels and the open-close
// handle. A kick-out comes by packet in one test and straight from the model event in another. The
// panel keeps its state between reports, so the order of calls within a test matters.
class LoginQueue : public PromptTest {
protected:
    void SetUp() override {
        // These formats go in before PromptTest::SetUp runs, so they are in place for whatever it
        // builds. Texts not set here read as T and their number, such as T1328.
        m_texts[1329] = "Place %d";
        m_texts[1332] = "%d min";
        m_texts[1333] = "%d s";
        PromptTest::SetUp();
    }
    void TearDown() override { PromptTest::TearDown(); }
    static void report(int place) {
        pk::GS2U_LoginQueueResult msg;
        msg.position = place;
        pk::OnGS2U_LoginQueueResult(&msg);
    }
    static UI* label(const char* name) {
        // The root is fetched at each call, so the lookup follows a panel that was released and
        // built again, where a kept pointer would not.
        UI* root = ZORLoginQueue::instance()->getRoot();
        return root ? root->findUI(name) : nullptr;
    }
    static bool opened() {
        const UIHandleData* d =
            CMainUIOpenCloseHandle::instance()->getUIHandleData(ZORLoginQueue::instance()->getRoot());
        // A root the handle has no record of counts as closed.
        return d && d->m_bOpen;
    }
};

TEST_F(LoginQueue, TheWaitIsTenSecondsAPlaceShownInSecondsUpToFifty) {
    // Five places make 50 s, and six make 60 s, which is already told in minutes. Minutes round
    // down: 11 places are 110 s and give 1 min, 100 places are 1000 s and give 16 min.
    const std::pair<int, const char*> cases[] = {{1, "10 s"},   {5, "50 s"},   {6, "1 min"},
                                                 {11, "1 min"}, {12, "2 min"}, {100, "16 min"}};
    for (const auto& [place, text] : cases) {
        SCOPED_TRACE(place);
        EXPECT_EQ(ZORLoginQueue::waitText(place), text);
    }
}

TEST_F(LoginQueue, ReportsOpenAndRefreshThePanelAndPlaceZeroClosesIt) {
    ZORLoginQueue* queue = ZORLoginQueue::instance();
    ASSERT_NE(queue->getRoot(), nullptr);
    EXPECT_FALSE(queue->getRoot()->isVisible());
    EXPECT_EQ(label("null5")->getText(), "T1328");
    EXPECT_EQ(label("null3")->getText(), "T1330");
    EXPECT_EQ(label("NO")->getText(), "T1331");

    report(7);
    EXPECT_TRUE(queue->isShown());
    EXPECT_TRUE(opened());
    EXPECT_EQ(label("null1")->getText(), "Place 7");
    EXPECT_EQ(label("null2")->getText(), "1 min");
    report(3);
    EXPECT_TRUE(queue->isShown());
    EXPECT_EQ(label("null1")->getText(), "Place 3");
    EXPECT_EQ(label("null2")->getText(), "30 s");

    report(0);
    EXPECT_FALSE(queue->isShown());
    EXPECT_FALSE(opened());
    // The last place stays on the labels; a second 0 keeps the panel closed.
    report(0);
    EXPECT_FALSE(queue->isShown());
    EXPECT_EQ(queue->place(), 3);
}

TEST_F(LoginQueue, CancellingLeavesForTheLoginScreenBehindTheWaitingOverlay) {
    testsupport::SceneCommandsRecord scene;
    report(4);
    click(label("NO"));
    // The state change would tear the panel down inside its own click: it waits a frame.
    EXPECT_EQ(scene.acts, std::vector<std::string>{"returnToLoginNextFrame"});
    EXPECT_FALSE(ZORLoginQueue::instance()->isShown());
    ASSERT_NE(CWaitingUI::instance()->getRoot(), nullptr);
    EXPECT_TRUE(CWaitingUI::instance()->getRoot()->isVisible());
}

TEST_F(LoginQueue, AKickOutClosesThePanel) {
    report(9);
    ASSERT_TRUE(ZORLoginQueue::instance()->isShown());
    pk::PlayerKickOuted kick;
    pk::OnPlayerKickOuted(&kick);
    EXPECT_FALSE(ZORLoginQueue::instance()->isShown());
    EXPECT_FALSE(opened());
}

TEST_F(LoginQueue, TheBuiltPanelHearsAKickOutAndTheReleasedOneDoesNot) {
    // The event outlives the panel, so the reference stays good across both releases and can show
    // that the panel's listener is gone.
    ModelEvent<>& kicked = modelevents::kickedOut();
    report(5);
    ASSERT_TRUE(ZORLoginQueue::instance()->isShown());
    EXPECT_EQ(kicked.listeners(), 1u);
    kicked.emit();
    EXPECT_FALSE(ZORLoginQueue::instance()->isShown());
    // Built again, it joins once.
    ZORLoginQueue::release();
    EXPECT_EQ(kicked.listeners(), 0u);
    report(5);
    EXPECT_EQ(kicked.listeners(), 1u);
    ZORLoginQueue::release();
    EXPECT_EQ(kicked.listeners(), 0u);
}

TEST_F(LoginQueue, APanelStillLoadedAfterUnInitGivesItsLabelsAgain) {
    report(2);
    ZORLoginQueue::release();
    EXPECT_FALSE(ZORLoginQueue::instance()->isShown());
    report(8);
    EXPECT_EQ(label("null1")->getText(), "Place 8");
    EXPECT_EQ(label("null2")->getText(), "1 min");
}

}  // namespace
