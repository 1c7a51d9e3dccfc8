// The server's free texts by presentation kind, and the answers to both kinds of reward code.

#include <string>
#include <vector>

#include "PromptsEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/WaitingUI.h"
#include "protocol/player.h"

using promptstest::PromptTest;

namespace {

// Sends server texts and reward code results through their protocol handlers and checks where they
// come out. A free text ends up as a tip, a message box or a marquee line, or nowhere, depending
// on its kind. A code result closes the waiting overlay and may add a tip. Tips, boxes, marquee
// and overlay are singletons that outlast a single case, so the loops clear what they count before
// they send the next message.
class SystemMessages : public PromptTest {};

TEST_F(SystemMessages, EachKindReachesItsPresentation) {
    struct Case {
        int kind;
        std::vector<std::string> tips;
        size_t boxes;
        std::vector<std::string> marquee;
    };
    // Kinds 1 and 5 both give a tip, but kind 1 wraps the text in an O tag. Kinds 4 and 6 share
    // the marquee. Kind 2 and the numbers outside 1 to 6 show nothing in these three places.
    const Case cases[] = {
        {1, {tipOf("<O=8>abc</O>")}, 0, {}},
        {2, {}, 0, {}},
        {3, {}, 1, {}},
        {4, {}, 0, {"abc"}},
        {5, {tipOf("abc")}, 0, {}},
        {6, {}, 0, {"abc"}},
        {0, {}, 0, {}},
        {7, {}, 0, {}},
        {-1, {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Without this reset a tip, box or line of the previous kind would be counted for this
        // one.
        forget();
        MessageBoxUI::deleteAllBox();
        pk::SysMessage msg;
        msg.type = c.kind;
        msg.text = "abc";
        pk::OnSysMessage(&msg);
        const auto& tips = MessageTips::instance()->getPendingTexts();
        EXPECT_EQ(std::vector<std::string>(tips.begin(), tips.end()), c.tips);
        EXPECT_EQ(MessageBoxUI::getBoxs().size(), c.boxes);
        const auto& lines = CSystemMessageUI::instance()->queuedLines();
        std::vector<std::string> queued(lines.begin(), lines.end());
        // The marquee may already have taken the line from its queue to show it. Putting it back
        // in front makes the result the same whether it is waiting or on screen. Its text is not
        // read, since each case sends abc.
        if (UI* shown = CSystemMessageUI::instance()->getCurLine()) {
            (void)shown;
            queued.insert(queued.begin(), "abc");
        }
        EXPECT_EQ(queued, c.marquee);
    }
}

TEST_F(SystemMessages, ABoxMessageShowsItsTextUnderTheNoticeTitle) {
    pk::SysMessage msg;
    msg.type = 3;
    msg.text = "The server restarts in five minutes.";
    pk::OnSysMessage(&msg);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    UI* root = MessageBoxUI::getBoxs().front()->getRoot();
    ASSERT_NE(root, nullptr);
    bool title = false;
    bool body = false;
    for (eng::Node* n : root->getChildren()) {
        if (UI* ui = UI::asUI(n)) {
            // The children come in no assumed order, so each flag keeps a hit once it is found.
            title = title || ui->getText() == "T36";
            body = body || ui->getText() == msg.text;
        }
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(body);
}

TEST_F(SystemMessages, NumericCodeResultsCloseTheOverlayAndTellTheirText) {
    // Results 0 to 4 run on from text 848, so 3 gives 851, but 5 breaks the run with 961. An
    // unknown result has no tip, yet the overlay must close all the same, or the player would stay
    // blocked.
    const std::pair<int, const char*> cases[] = {{0, "T848"}, {1, "T849"}, {2, "T850"},  {3, "T851"},
                                                 {4, "T852"}, {5, "T961"}, {6, nullptr}, {-1, nullptr}};
    for (const auto& [result, text] : cases) {
        SCOPED_TRACE(result);
        MessageTips::instance()->unInit();
        CWaitingUI::instance()->Open();
        // The overlay must be up first, or finding it hidden after the reply would prove nothing.
        ASSERT_TRUE(CWaitingUI::instance()->getRoot() && CWaitingUI::instance()->getRoot()->isVisible());
        pk::ActiveCodeResult msg;
        msg.result = result;
        pk::OnActiveCodeResult(&msg);
        EXPECT_FALSE(CWaitingUI::instance()->getRoot()->isVisible());
        if (text) {
            EXPECT_EQ(tipCount(), 1u);
            EXPECT_TRUE(pending(text));
        } else {
            EXPECT_EQ(tipCount(), 0u);
        }
    }
}

TEST_F(SystemMessages, PlatformCodesTellTheirTextAndAnUnknownOneTheGeneralFailure) {
    // Codes are compared exactly, so the lower-case p1111 does not match P1111. PC1001, PC1005 and
    // PC1008 run on from text 3091, so PC1008 gives 3098. PC1009 is past the run and falls back to
    // 3091, the general failure, which PC1001 shares.
    const std::pair<const char*, const char*> cases[] = {
        {"P1111", "T3089"},  {"P1001", "T3090"},  {"PC1001", "T3091"}, {"PC1005", "T3095"},
        {"PC1008", "T3098"}, {"PC1009", "T3091"}, {"p1111", "T3091"},  {"", "T3091"},
    };
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        MessageTips::instance()->unInit();
        CWaitingUI::instance()->Open();
        pk::GS2U_PlatActiveCodeResult msg;
        msg.resultCode = code;
        pk::OnGS2U_PlatActiveCodeResult(&msg);
        EXPECT_FALSE(CWaitingUI::instance()->getRoot()->isVisible());
        EXPECT_EQ(tipCount(), 1u);
        EXPECT_TRUE(pending(text));
    }
}

}  // namespace
