// Taps on the chat rich text's links through the GL view, the manager's touch hub and a scroll
// view: the node callback runs at the next manager update, with the scroll offset applied.
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITextEx.h"
#include "UITestEnv.h"
#include "engine/BMFontConfiguration.h"
#include "engine/FileUtils.h"
#include "support/FontWriter.h"
#include "support/TempDir.h"

using namespace uitest;

namespace {

std::vector<std::string> g_links;
void onLink(TextLineEx::TextNode* node, void*) {
    g_links.push_back(std::to_string(node->mKind) + ":" + std::to_string(node->mLinkId) + ":" + node->mText);
}

class RichTextTouch : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        std::string chars;
        for (char c = 0x20; c < 0x7F; ++c) chars += c;
        testsupport::FontSpec spec = testsupport::gridFont(chars, 8, 12, 10, 20);
        spec.atlasFile = "ms_font.png";
        ASSERT_TRUE(testsupport::writeFont(dir.file("Font/ms_font.fnt"), spec));
        eng::FNTConfigRemoveCache();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        g_links.clear();
    }
    void TearDown() override {
        UITest::TearDown();
        eng::FNTConfigRemoveCache();
    }
    // View coordinates (y down) of a point of a node's box, the text at `origin` in the window.
    static eng::Point viewPointOf(const TextLineEx::TextNode& n, eng::Point origin) {
        return eng::Point(origin.x + n.mPos.x + n.mWidth / 2, kWinH - (origin.y + n.mPos.y + n.mHeight / 2));
    }
    testsupport::TempDir dir;
};

}  // namespace

TEST_F(RichTextTouch, ATapOnANameReachesTheCallbackAtTheNextUpdate) {
    UI* host = widget("ChatRoot", 0, 0, 600, 400);
    manager().addUI(host, true);
    UITextEx* t = UITextEx::initUITextWithString("[<N=7=9>Bob</N>] : <I=55>[Sword]</I>", 20.f,
                                                 eng::Size(500, 60), 33, 0, 0);
    t->setPosition(100, 200);
    t->setNodeFunc(onLink, nullptr);
    host->addChild(t);
    const auto& nodes = t->getLines().at(0).mNodes;
    ASSERT_EQ(nodes.size(), 4u);

    eng::Point p = viewPointOf(nodes[1], eng::Point(100, 200));
    tap(p.x, p.y);
    EXPECT_TRUE(g_links.empty());  // nothing runs inside the touch
    step();
    EXPECT_EQ(g_links, (std::vector<std::string>{"1:7:Bob"}));

    p = viewPointOf(nodes[3], eng::Point(100, 200));
    tap(p.x, p.y);
    step();
    EXPECT_EQ(g_links.back(), "3:55:[Sword]");
    // The plain text between them is no link.
    p = viewPointOf(nodes[2], eng::Point(100, 200));
    tap(p.x, p.y);
    step();
    EXPECT_EQ(g_links.size(), 2u);
}

TEST_F(RichTextTouch, InsideAScrollViewTheOffsetMovesTheLinks) {
    UI* host = widget("ChatList", 0, 0, 0, 0);
    manager().addUI(host, true);
    UIScrollView* view = UIScrollView::node();
    view->setSize(500, 200);
    view->SetScrollType(ScrollViewType_Vertical);
    view->SetEndSpace(0);
    host->addChild(view);
    // A 500 x 400 text reaching 200 below the view; its tenth line is out of view until the
    // list scrolls.
    UITextEx* t = UITextEx::initUITextWithString("x\nx\nx\nx\nx\nx\nx\nx\nx\n<P=4>pet</P>", 20.f,
                                                 eng::Size(500, 400), 17, 0, 0);
    t->setPosition(0, -200);
    t->setNodeFunc(onLink, nullptr);
    view->addChild(t);
    view->GetScrollMax();
    view->setInitPos(eng::Point(0, 120));
    ASSERT_EQ(view->getStartPos(), eng::Point(0, 120));

    const TextLineEx::TextNode& last = t->getLines().back().mNodes.at(0);
    ASSERT_EQ(last.mLinkId, 4);
    // Where the line is shown: 120 above its place in the text.
    // Unscrolled the line would sit below the view.
    ASSERT_LT(-200 + last.mPos.y, 0.f);
    const eng::Point p = viewPointOf(last, eng::Point(0, -200 + 120));
    ASSERT_GT(p.y, kWinH - 200);
    ASSERT_LT(p.y, kWinH);
    tap(p.x, p.y);
    step();
    EXPECT_EQ(g_links, (std::vector<std::string>{"4:4:pet"}));
}
