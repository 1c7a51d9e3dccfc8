// The shared help popup: the help button's tag picks the text, backslash-n pairs break it into
// white lines, a second panel's button replaces the text, and the popup keeps every touch.

#include <string>

#include "PromptsEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "gameui/HelpDesc.h"

using promptstest::PromptTest;

namespace {

// Fixture for the help popup. Each test presses a help button by way of press() and then looks the
// popup up by its layout name.
class HelpPopup : public PromptTest {
protected:
    void SetUp() override {
        // The texts go in before the base SetUp, which writes the pool from them. The doubled
        // backslash leaves a backslash and an n in the text, two characters and no line break.
        m_texts[1893] = "First\\nSecond\\nThird";
        m_texts[3515] = "Bag help";
        PromptTest::SetUp();
    }
    static UI* popup() { return UIManager::Instance()->findUIByName("helpshuoming.ui"); }
    static UIScrollView* view() { return dynamic_cast<UIScrollView*>(popup()->findUI("null1")); }
    static void press(int textId) {
        UI* button = uitest::widget("help1", 0, 0, 40, 40);
        button->setTag(textId);
        SetHelpDesc(button, nullptr);
    }
    // A closed popup may still be found by name, so the open flag of its handle is what counts;
    // having no handle means not open.
    static bool opened() {
        const UIHandleData* d = CMainUIOpenCloseHandle::instance()->getUIHandleData(popup());
        return d && d->m_bOpen;
    }
};

TEST_F(HelpPopup, TheTaggedTextShowsAsWhiteLinesAndASecondButtonReplacesIt) {
    press(1893);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(opened());
    EXPECT_TRUE(popup()->isMonopolizeTouch());
    ASSERT_NE(view(), nullptr);
    ASSERT_EQ(view()->getChildren().size(), 1u);
    auto* text = dynamic_cast<UIText*>(view()->getChildren().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(),
              "<C=255,255,255>First</C>\n<C=255,255,255>Second</C>\n<C=255,255,255>Third</C>");
    EXPECT_EQ(text->getPositionX(), 5);
    // The position depends on the text's own height, so that its top stays 15 below the view's top
    // however many lines it has.
    EXPECT_EQ(text->getPositionY(), view()->getHeight() - text->getHeight() - 15);

    // Pressed while the popup is still open. One child afterwards means the old text was taken
    // out, so the pointer is fetched again.
    press(3515);
    ASSERT_EQ(view()->getChildren().size(), 1u);
    text = dynamic_cast<UIText*>(view()->getChildren().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "<C=255,255,255>Bag help</C>");
}

TEST_F(HelpPopup, TheCloseButtonClosesOnTouchBegan) {
    press(3515);
    ASSERT_TRUE(opened());
    // The event type is given because click() uses TouchEnded otherwise.
    click(popup()->findUI("CloseButton1"), TEventType_TouchBegan);
    EXPECT_FALSE(opened());
}

}  // namespace
