// The reconnect screen of the built content, as its state fills it: every progress line stands
// whole on one line inside the panel's text view, and the newest one is in view. The drawn
// frame is kept as reconnect.png beside the test's scratch files (TOLVANE_TEST_TMP) for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "ContentEngine.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/GameScene.h"
#include "common/Singleton.h"
#include "game/Login/DisconnectionLoginState.h"
#include "game/Login/LoginUtil.h"

namespace content_ui_reconnect_panel_test {

TEST(ReconnectPanel, EveryProgressLineStandsWholeOnOneLineInTheView) {
    testsupport::GLTestContext& gl = contentui::engineContext();
    ASSERT_TRUE(gl.ok()) << gl.error();
    UIManager::Instance()->clear();
    GameScene::GetUI()->removeAllChildrenWithCleanup(true);
    Singleton<ImageCenter, Tag_Singleton_Auto>::instance()->LoadResource("ImageCenter/LRes.bui");
    CDisconnectionLoginState state;
    state.EnterState();
    // The countdown's lines, one a second, down to the last one before the connect, then the
    // failure lines with the longest texts.
    for (int i = 0; i < 4; ++i) state.OnUpdate(1.0f);
    const int lines[] = {905, 906, 914};
    for (int text : lines) state.AddText(CText::GetText(text).c_str());
    gl.clear(0, 0, 0, 1);
    GameScene::GetScene()->visit();
    gl.read();
    if (const char* tmp = std::getenv("TOLVANE_TEST_TMP"))
        gl.context().writePng(std::string(tmp) + "/reconnect.png");
    UI* panel = UIManager::Instance()->findUI("DisconnectionLogin.ui");
    ASSERT_NE(panel, nullptr);
    auto* view = dynamic_cast<UIScrollView*>(panel->findUI("text"));
    ASSERT_NE(view, nullptr);
    UIText* text = view->getUIText();
    ASSERT_NE(text, nullptr);
    // Each line is preceded by a line break: the first line is empty.
    const size_t added = 5 + std::size(lines);
    ASSERT_EQ(text->getLines().size(), added + 1) << state.getProgressText();
    // Inside the view as drawn: its content offset, and the clip inset from its edges.
    const float inset = 3.f;
    const eng::Point& offset = view->getStartPos();
    for (size_t i = 1; i < text->getLines().size(); ++i) {
        const TextLine& line = text->getLines()[i];
        SCOPED_TRACE(i);
        ASSERT_FALSE(line.mNodes.empty());
        const float left = text->getPositionX() + offset.x + line.mNodes.front().mPos.x;
        EXPECT_GE(left, inset);
        EXPECT_LE(left + line.mWidth, view->getWidth() - inset);
    }
    // The newest line stands whole above the view's bottom.
    const float bottom = text->getPositionY() + offset.y + text->getLines().back().mNodes.front().mPos.y;
    EXPECT_GE(bottom, inset);
    EXPECT_LE(bottom + text->getTextSize(), view->getHeight() - inset);
    EXPECT_NE(state.getProgressText().find(login::TextF(904, 1, 1)), std::string::npos);
}

}  // namespace content_ui_reconnect_panel_test
