// The chat rich text: markup into nodes with their ids, pictures, line breaks, placement by
// alignment code, measuring, link touches queued for the manager's update, recolouring and
// drawing. Fixture font: advance 10 (13 at the widget's scale 1.3), glyphs 8 x 12 on lines of 20.
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "TableWriter.h"
#include "TextFixture.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "UI/UI/UITextEx.h"
#include "common/ColorCfg.h"
#include "common/MapSettingCfg.h"
#include "common/Session/Session.h"
#include "engine/Touch.h"

using namespace texttest;
using testsupport::RGBA;
using Node = TextLineEx::TextNode;

namespace {

const eng::Color3B kWhite{255, 255, 255};

// Emoticons 1..80 exist (99 does not); each made one is recorded.
std::vector<UI*> g_made;
UI* makeEmoticon(int n) {
    if (n < 1 || n > 80) return nullptr;
    UI* w = UI::node();
    w->setSize(32, 32);
    g_made.push_back(w);
    return w;
}

class UITextExTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        loadedFont();
        namespace tw = tablewriter;
        tw::Group colors{
            "color",
            {tw::Table{"color", {"id", "red", "green", "blue"}, {{4, 40, 41, 42}, {8, 10, 20, 30}}}}};
        ASSERT_TRUE(tw::writeGroup(dir.path(), colors));
        ASSERT_TRUE(ColorCfg::instance()->init("color"));
        UITextExHooks hooks;
        hooks.makeEmoticon = makeEmoticon;
        UITextEx::setHooks(hooks);
        g_made.clear();
    }
    void TearDown() override {
        UITextEx::setHooks(UITextExHooks());
        UIManager::Instance()->update(0.f);
        ColorCfg::instance()->init(nullptr);
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        TextTest::TearDown();
    }

    static UITextEx* parse(const std::string& text, int w = 400, int h = 100, int align = 17,
                           int maxLines = 0, int span = 0) {
        return UITextEx::initUITextWithString(
            text, 20.f, eng::Size(static_cast<float>(w), static_cast<float>(h)), align, maxLines, span);
    }
};

std::vector<const Node*> nodesOf(const UITextEx* t) {
    std::vector<const Node*> out;
    for (const auto& l : t->getLines())
        for (const auto& n : l.mNodes) out.push_back(&n);
    return out;
}

size_t lineOf(const UITextEx* t, const Node* node) {
    for (size_t l = 0; l < t->getLines().size(); ++l)
        for (const auto& n : t->getLines()[l].mNodes)
            if (&n == node) return l;
    return SIZE_MAX;
}

}  // namespace

TEST_F(UITextExTest, MarkupTagsBecomeNodesWithTheirIds) {
    struct Want {
        size_t line;
        int kind;
        int64_t id, id2;
        const char* text;
        eng::Color3B color;
        int map[3];
    };
    struct Case {
        const char* text;
        std::vector<Want> nodes;
    } cases[] = {
        {"[<N=7=9>Bob</N>] : hi",
         {{0, 0, 0, 0, "[", kWhite, {}},
          {0, 1, 7, 9, "Bob", kWhite, {}},
          {0, 0, 0, 9, "] : hi", kWhite, {}}}},
        {"<N=123456789012345=-5>x</N>", {{0, 1, 123456789012345LL, -5, "x", kWhite, {}}}},
        {"<N=99999999999999999999999>x", {{0, 1, INT64_MAX, 0, "x", kWhite, {}}}},
        {"<N=7>a</G></N>b", {{0, 1, 7, 0, "a", kWhite, {}}, {0, 0, 0, 0, "b", kWhite, {}}}},
        {"<G=77>g</G>h", {{0, 2, 0, 77, "g", kWhite, {}}, {0, 0, 0, 0, "h", kWhite, {}}}},
        {"<C=1,2,3><I=1001>[Sword]</I></C>X2",
         {{0, 3, 1001, 0, "[Sword]", {1, 2, 3}, {}}, {0, 0, 0, 0, "X2", kWhite, {}}}},
        {"<C=4,5,6><P=12>[Tuft]</P></C>", {{0, 4, 12, 0, "[Tuft]", {4, 5, 6}, {}}}},
        {"<O=4><D=3,10,20>[Port]</D></O>", {{0, 7, 0, 0, "[Port]", {40, 41, 42}, {3, 10, 20}}}},
        {"<O=999>x</O>", {{0, 0, 0, 0, "x", kWhite, {}}}},
        {"<C=255,0,0>red</C>", {{0, 0, 0, 0, "red", {255, 0, 0}, {}}}},
        {"<C=0>x", {{0, 0, 0, 0, "x", {0, 255, 255}, {}}}},
        {"<C=256,511,300>x", {{0, 0, 0, 0, "x", {0, 255, 44}, {}}}},
        {"<C=99999999999999999999>x", {{0, 0, 0, 0, "x", {255, 255, 255}, {}}}},
        {"</C></O>x", {{0, 0, 0, 0, "x", kWhite, {}}}},
        {"<foo>x<>y", {{0, 0, 0, 0, "x", kWhite, {}}, {0, 0, 0, 0, "y", kWhite, {}}}},
        {"abc<C=255", {{0, 0, 0, 0, "abc", kWhite, {}}}},
        {"one<L>two\nthree",
         {{0, 0, 0, 0, "one", kWhite, {}},
          {1, 0, 0, 0, "two", kWhite, {}},
          {2, 0, 0, 0, "three", kWhite, {}}}},
        // A link broken by a line feed keeps its kind and ids on both lines.
        {"<N=5=6>ab\ncd</N>", {{0, 1, 5, 6, "ab", kWhite, {}}, {1, 1, 5, 6, "cd", kWhite, {}}}},
        {"<voice=12>5</voice>a", {{0, 8, 12, 0, "", kWhite, {}}, {0, 0, 0, 0, "a", kWhite, {}}}},
        {"<matename><factionname>x", {{0, 0, 0, 0, "x", kWhite, {}}}},
    };
    for (const Case& c : cases) {
        UITextEx* t = parse(c.text);
        std::vector<const Node*> got = nodesOf(t);
        ASSERT_EQ(got.size(), c.nodes.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            const Node& n = *got[i];
            const Want& w = c.nodes[i];
            EXPECT_EQ(lineOf(t, &n), w.line) << c.text << " node " << i;
            EXPECT_EQ(n.mKind, w.kind) << c.text << " node " << i;
            EXPECT_EQ(n.mLinkId, w.id) << c.text << " node " << i;
            EXPECT_EQ(n.mLinkId2, w.id2) << c.text << " node " << i;
            EXPECT_EQ(n.mText, w.text) << c.text << " node " << i;
            EXPECT_EQ(n.mColor, w.color) << c.text << " node " << i;
            EXPECT_EQ(n.mMapId, w.map[0]) << c.text << " node " << i;
            EXPECT_EQ(n.mMapX, w.map[1]) << c.text << " node " << i;
            EXPECT_EQ(n.mMapY, w.map[2]) << c.text << " node " << i;
            if (n.mKind != TextNodeKind_Voice) {
                EXPECT_EQ(n.mWidget, t) << c.text << " node " << i;
                EXPECT_FLOAT_EQ(n.mWidth, 13.f * static_cast<float>(n.mText.size()))
                    << c.text << " node " << i;
            }
        }
    }
}

TEST_F(UITextExTest, AVoiceMessageShowsItsIconAndLength) {
    UITextEx* t = parse("<voice=12>5</voice>a");
    const Node& v = t->getLines()[0].mNodes[0];
    EXPECT_EQ(v.mKind, TextNodeKind_Voice);
    EXPECT_FLOAT_EQ(v.mWidth, 102.f);
    EXPECT_FLOAT_EQ(v.mHeight, 35.1f);
    EXPECT_EQ(v.mQuads.size(), 8u);  // six spaces, "5" and "'"
    ASSERT_NE(v.mWidget, nullptr);
    EXPECT_EQ(v.mWidget->getParent(), t);
    EXPECT_TRUE(v.mWidget->isIgnoreTouch());
    EXPECT_FLOAT_EQ(t->getLines()[0].mWidth, 102.f + 13.f);
    // The text after it follows the icon's box.
    EXPECT_FLOAT_EQ(t->getLines()[0].mNodes[1].mPos.x, v.mPos.x + 102.f);
    // An empty message makes no node.
    EXPECT_TRUE(parse("<voice=3></voice>")->getLines()[0].mNodes.empty());
}

TEST_F(UITextExTest, PositionAndPetMacrosExpandForTheChat) {
    namespace tw = tablewriter;
    tw::Group maps{"mapsetting", {tw::Table{"mapsetting", {"id", "name"}, {{3, "Port"}}}}};
    ASSERT_TRUE(tw::writeGroup(dir.path(), maps));
    ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    Session::get().setFightingPetName("Tuft");
    UITextEx* t = parse("<petname><A=3,10,20><A=4,1,1>");
    Session::get().setFightingPetName("");
    std::vector<const Node*> n = nodesOf(t);
    // "Tuft" without brackets, then "[" "Port,10,20" "]" in colour row 4.
    ASSERT_EQ(n.size(), 4u);
    EXPECT_EQ(n[0]->mText, "Tuft");
    EXPECT_EQ(n[0]->mColor, eng::Color3B(255, 255, 255));
    EXPECT_EQ(n[1]->mText, "[");
    EXPECT_EQ(n[1]->mKind, TextNodeKind_Text);
    EXPECT_EQ(n[1]->mColor, eng::Color3B(40, 41, 42));
    EXPECT_EQ(n[2]->mText, "Port,10,20");
    EXPECT_EQ(n[2]->mKind, TextNodeKind_Position);
    EXPECT_EQ(n[2]->mMapId, 3);
    EXPECT_EQ(n[2]->mMapX, 10);
    EXPECT_EQ(n[2]->mMapY, 20);
    EXPECT_EQ(n[2]->mColor, eng::Color3B(40, 41, 42));
    EXPECT_EQ(n[3]->mText, "]");
    EXPECT_EQ(n[3]->mKind, TextNodeKind_Text);
    EXPECT_EQ(n[3]->mColor, eng::Color3B(40, 41, 42));
    MapSettingCfg::instance()->init("none");
}

TEST_F(UITextExTest, AtSignsBecomePicturesUpToTheLimit) {
    // Each expected node: 'p' picture (with its number) or the text itself.
    struct Case {
        const char* text;
        std::vector<std::string> nodes;
    } cases[] = {
        {"a@001b", {"a", "p1", "b"}},
        {"@045:", {"p45", ":"}},   // before the ':' a group is not counted
        {"hi:@045", {"hi:@045"}},  // after it the group counts, and 31..80 stay text
        {"a@045", {"a@045"}},      // no ':' at all: every group counts
        {"a@099b", {"a@099b"}},    // no such emoticon
        {"@12", {"@12"}},          // fewer than three characters follow
        {"@1x2", {"@1x2"}},
        {"@001@002@003@004@005@006x", {"p1", "p2", "p3", "p4", "p5", "x"}},
        {"@001@002@003@004@005ab@0", {"p1", "p2", "p3", "p4", "p5", "ab"}},
        {"@001@002@003@004@005@", {"p1", "p2", "p3", "p4", "p5"}},
        {"a@V1zq", {"a", "v1", "q"}},
        {"@Vx", {"@Vx"}},
    };
    for (const Case& c : cases) {
        g_made.clear();
        UITextEx* t = parse(c.text);
        std::vector<std::string> got;
        for (const Node* n : nodesOf(t)) {
            if (n->mKind == TextNodeKind_Picture) {
                const bool vip = n->mWidth == 28.f;
                got.push_back((vip ? "v" : "p") + std::to_string(n->mLinkId));
                ASSERT_NE(n->mWidget, nullptr) << c.text;
                EXPECT_EQ(n->mWidget->getParent(), t) << c.text;
                EXPECT_FLOAT_EQ(n->mWidget->getPositionX(), n->mPos.x) << c.text;
                if (!vip) {
                    EXPECT_TRUE(n->mWidget->isIgnoreTouch());
                    EXPECT_FLOAT_EQ(n->mHeight, 32.f);
                    EXPECT_FLOAT_EQ(n->mWidth, 34.f);
                } else {
                    EXPECT_FLOAT_EQ(n->mHeight, 24.f);
                    EXPECT_EQ(n->mWidget->getWidth(), 28);
                }
            } else {
                got.push_back(n->mText);
            }
        }
        EXPECT_EQ(got, c.nodes) << c.text;
    }
    // A line with an emoticon is 32 high; the VIP icon leaves it at the text height.
    EXPECT_FLOAT_EQ(parse("a@001")->getLines()[0].mHeight, 32.f);
    EXPECT_FLOAT_EQ(parse("a@001")->getLines()[0].mWidth, 13.f + 34.f);
    EXPECT_FLOAT_EQ(parse("@V1zq")->getLines()[0].mHeight, 27.f);
}

TEST_F(UITextExTest, LinesBreakBeforeTheCharacterThatReachesTheBox) {
    // Before the seventh character 27 + 6 x 13 = 105 >= 100.
    UITextEx* t = parse("abcdefghij", 100);
    ASSERT_EQ(t->getLines().size(), 2u);
    EXPECT_EQ(t->getLines()[0].mNodes.at(0).mText, "abcdef");
    EXPECT_EQ(t->getLines()[1].mNodes.at(0).mText, "ghij");
    // A link broken by the box: both pieces carry the link.
    t = parse("<N=7=9>abcdefghij</N>", 100);
    ASSERT_EQ(t->getLines().size(), 2u);
    for (const auto& l : t->getLines()) {
        EXPECT_EQ(l.mNodes.at(0).mKind, TextNodeKind_Name);
        EXPECT_EQ(l.mNodes.at(0).mLinkId, 7);
        EXPECT_EQ(l.mNodes.at(0).mLinkId2, 9);
    }
    // No box width: never a break, and the width fits the line.
    t = parse(std::string(100, 'x'), 0);
    ASSERT_EQ(t->getLines().size(), 1u);
    EXPECT_EQ(t->getWidth(), 1300);
    // Two-byte and three-byte characters measure as one character each.
    const std::string four = std::string(kCjk) + kCjk;  // before the fourth: 27 + 3 x 13 = 66
    EXPECT_EQ(parse(four, 67)->getLines().size(), 1u);
    EXPECT_EQ(parse(four, 66)->getLines().size(), 2u);
    // An emoticon that fills the line ends it: 39 + 34 >= 70.
    t = parse("abc@001d", 70);
    ASSERT_EQ(t->getLines().size(), 2u);
    EXPECT_EQ(t->getLines()[0].mNodes.size(), 2u);
    EXPECT_EQ(t->getLines()[0].mNodes[1].mKind, TextNodeKind_Picture);
    EXPECT_EQ(t->getLines()[1].mNodes.at(0).mText, "d");
    // The picture's width counts against the next characters of its line.
    t = parse("@001abcd", 100);  // before 'c': 27 + 34 + 26 = 87; before 'd': 100
    ASSERT_EQ(t->getLines().size(), 2u);
    EXPECT_EQ(t->getLines()[0].mNodes.at(1).mText, "abc");
}

TEST_F(UITextExTest, AlignmentCodesPlaceLinesAndNodes) {
    struct Case {
        int align, w, h, span;
        const char* text;
        float x, y;     // first node of the first line
        float secondY;  // first node of the second line (when there is one)
    } cases[] = {
        // Box 300 x 100, "ab" 26 wide; text nodes sit 5 above their line.
        {33, 300, 100, 0, "ab", 0, 50 - 13.5f + 27 - 27 + 5, 0},
        {17, 300, 100, 0, "ab", 0, 100 - 54 + 5, 0},
        {65, 300, 100, 0, "ab", 0, 0 + 5, 0},
        {34, 300, 100, 0, "ab", 150 - 13, 36.5f + 5, 0},
        {36, 300, 100, 0, "ab", 300 - 26, 36.5f + 5, 0},
        {0, 300, 100, 0, "ab", 150, 50 - 13.5f + 5, 0},
        {0, 300, 100, 0, "ab\nab", 150, 50 + 27 - 27 + 5, 50 - 27 + 5},
        {17, 300, 100, 5, "a\nb", 0, 46 + 5, 46 - 32 + 5},
        {65, 300, 101, 5, "a\nb", 0, 64 - 27 + 5, 64 - 27 - 32 + 5},
        // Fitted height: 27, start y = 13 - 13.5 + 27 - 27.
        {33, 300, 0, 0, "abcdefghi", 0, 4.5f, 0},
        // An empty line takes only the span.
        {17, 300, 100, 5, "a\n\nb", 0, 51, 46 - 32 - 5 + 5},
    };
    for (const Case& c : cases) {
        UITextEx* t = parse(c.text, c.w, c.h, c.align, 0, c.span);
        const auto& first = t->getLines()[0].mNodes.at(0);
        EXPECT_FLOAT_EQ(first.mPos.x, c.x) << c.align << " " << c.text;
        EXPECT_FLOAT_EQ(first.mPos.y, c.y) << c.align << " " << c.text;
        const auto& lines = t->getLines();
        if (lines.size() > 1) {
            const auto& second = lines.back().mNodes.at(0);
            EXPECT_FLOAT_EQ(second.mPos.y, c.secondY) << c.align << " " << c.text;
        }
    }
    // Empty lines are 0 high: "a\n\nb" with span 5 is 27 + 5 + 0 + 5 + 27 + 5 high.
    UITextEx* t = parse("a\n\nb", 300, 0, 17, 0, 5);
    EXPECT_FLOAT_EQ(t->getLines()[1].mHeight, 0.f);
    EXPECT_EQ(t->getHeight(), 69);
}

TEST_F(UITextExTest, TheLineLimitStopsPlacementButNotTheFit) {
    UITextEx* t = parse("a@001\nb@V1xx\nc@002<voice=4>2</voice>", 0, 0, 17, 1);
    ASSERT_EQ(t->getLines().size(), 3u);
    EXPECT_EQ(t->getPlacedLineCount(), 1u);
    EXPECT_EQ(t->getHeight(), 32 + 27 + 32);
    // Lines past the limit keep (0, 0) and their pictures are not attached (nor kept).
    for (size_t l = 1; l < 3; ++l) {
        for (const auto& n : t->getLines()[l].mNodes) {
            EXPECT_EQ(n.mPos, eng::Point(0, 0));
            if (n.mKind == TextNodeKind_Picture || n.mKind == TextNodeKind_Voice) {
                EXPECT_EQ(n.mWidget, nullptr);
            }
        }
    }
    EXPECT_EQ(t->getChildrenCount(), 1u);  // the first line's emoticon
    // A fitted box is kept for the next text.
    UITextEx* fit = parse("abc", 0, 0, 17);
    EXPECT_EQ(fit->getWidth(), 39);
    fit->setText("abcdefgh");
    EXPECT_EQ(fit->getWidth(), 39);
    EXPECT_EQ(fit->getLines().size(), 8u);  // 39 <= 27 + 13: one character a line
}

TEST_F(UITextExTest, WidthsComeFromTheFontsAdvances) {
    UITextEx* t = parse("");
    EXPECT_FLOAT_EQ(t->getTextWidth("abc"), 39.f);
    EXPECT_FLOAT_EQ(t->getTextWidth(kCjk), 26.f);
    EXPECT_FLOAT_EQ(t->getTextWidth(""), 0.f);
    // A character the font lacks measures as the replacement "*".
    EXPECT_FLOAT_EQ(t->getTextWidth("a\xC3\xA9"), 26.f);
    // Without a replacement it measures 0 and ends the node's glyphs.
    eng::BMFontGlobal::setUnknownCharString("");
    EXPECT_FLOAT_EQ(t->getTextWidth("a\xC3\xA9"
                                    "b"),
                    26.f);
    UITextEx* cut = parse(
        "a\xC3\xA9"
        "b");
    ASSERT_EQ(cut->getLines()[0].mNodes.size(), 1u);
    EXPECT_EQ(cut->getLines()[0].mNodes[0].mQuads.size(), 1u);
    EXPECT_FLOAT_EQ(cut->getLines()[0].mNodes[0].mWidth, 26.f);
    eng::BMFontGlobal::setUnknownCharString("*");
    // Glyph quads advance by 13 and carry the node's colour.
    UITextEx* q = parse("<C=1,2,3>ab</C>");
    const auto& quads = q->getLines()[0].mNodes[0].mQuads;
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].advance, 13.f);
    EXPECT_EQ(quads[0].quad.tl.colors, eng::Color4B(1, 2, 3, 255));
    // A font that cannot be loaded: widths 0 and no quads, text still in nodes.
    UITextEx* none =
        UITextEx::initUITextWithString("abcdef", 20.f, eng::Size(60, 0), 17, 0, 0, "Font/none.fnt");
    EXPECT_FLOAT_EQ(none->getTextWidth("abc"), 0.f);
    ASSERT_EQ(none->getLines().size(), 1u);  // the break test sees only 27 < 60
    EXPECT_TRUE(none->getLines()[0].mNodes[0].mQuads.empty());
    EXPECT_FLOAT_EQ(none->getLines()[0].mNodes[0].mWidth, 0.f);
    none->setSize(27, 0);
    none->setText("abc");  // 27 <= 27 before every character: an empty first line
    ASSERT_EQ(none->getLines().size(), 4u);
    EXPECT_TRUE(none->getLines()[0].mNodes.empty());
    EXPECT_EQ(none->getFontName(), "Font/none.fnt");
}

TEST_F(UITextExTest, GarbledMarkupNeverReadsPastTheText) {
    const char* fixed[] = {"<",
                           "<<<>>>",
                           "<N=",
                           "<N==",
                           "<D=1",
                           "<voice",
                           "<voice=>",
                           "@",
                           "@0",
                           "@00",
                           "@V",
                           "@V1",
                           "\xE4\xB8",
                           "\xE4<C>\xB8",
                           "\xF0\x9F\x98\x80x",
                           "\x80\x80",
                           "<I=-99999999999999999999>x</I>",
                           "a:b:@001@",
                           "@001@001@001@001@001@001@001@",
                           ":::@V9"};
    for (const char* s : fixed) {
        UITextEx* t = parse(s, 60, 40);
        EXPECT_FALSE(t->getLines().empty()) << s;
    }
    const char alphabet[] = {'<', '>', '=',  ',', '@', 'V', ':', 'C', 'N',    'G',    'I',    'P',    'D',
                             'O', '/', '\n', '0', '1', '5', 'a', ' ', '\xE4', '\xB8', '\xAD', '\x80', '\xF0'};
    const char* words[] = {"voice", "/voice", "</N>", "<N=1=2>", "@001", "@V1", "<L>", "<A=1,2,3>"};
    std::mt19937 rng(11);
    for (int i = 0; i < 1500; ++i) {
        std::string s;
        const int len = static_cast<int>(rng() % 48);
        for (int k = 0; k < len; ++k) {
            if (rng() % 6 == 0)
                s += words[rng() % (sizeof words / sizeof words[0])];
            else
                s += alphabet[rng() % sizeof alphabet];
        }
        UITextEx* t = parse(s, static_cast<int>(rng() % 120), 0, static_cast<int>(rng() % 128),
                            static_cast<int>(rng() % 3));
        ASSERT_EQ(t->getLines().empty(), s.empty()) << s;
        for (const auto& l : t->getLines())
            for (const auto& n : l.mNodes) {
                // A voice node's glyphs: six spaces, the message and an apostrophe.
                const size_t most = n.mKind == TextNodeKind_Voice ? s.size() + 7 : n.mText.size();
                EXPECT_LE(n.mQuads.size(), most) << s;
            }
        if (i % 100 == 0) eng::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

// ---- touches ----

namespace {

struct Heard {
    int kind = -1;
    int64_t id = 0, id2 = 0;
    std::string text;
    int mapId = 0;
    void* data = nullptr;
    int count = 0;
};
Heard g_heard;
void onNode(TextLineEx::TextNode* node, void* data) {
    g_heard.kind = node->mKind;
    g_heard.id = node->mLinkId;
    g_heard.id2 = node->mLinkId2;
    g_heard.text = node->mText;
    g_heard.mapId = node->mMapId;
    g_heard.data = data;
    ++g_heard.count;
}

}  // namespace

class UITextExTouch : public UITextExTest {
protected:
    void SetUp() override {
        UITextExTest::SetUp();
        g_heard = Heard();
        root = UI::node();
        root->retain();
        root->setLevel(0);
        root->setPosition(10, 20);
    }
    void TearDown() override {
        root->release();
        UITextExTest::TearDown();
    }
    // A click at a point in the window's GL coordinates (y up).
    void click(UITextEx* t, float x, float y, TEventType type = TEventType_TouchEnded) {
        eng::Touch touch;
        touch.setTouchInfo(1, x, static_cast<float>(kH) - y);
        t->OnEvent(type, &touch);
    }
    // The middle of a node's box in the window.
    eng::Point middle(const Node& n) const {
        return eng::Point(10 + n.mPos.x + n.mWidth / 2, 20 + n.mPos.y + n.mHeight / 2);
    }
    UI* root = nullptr;
    char tag[1] = {0};
};

TEST_F(UITextExTouch, AClickOnALinkQueuesTheCallbackForTheNextUpdate) {
    UITextEx* t = parse("[<N=7=9>Bob</N>] : <D=3,4,5>x</D>", 400, 60, 17);
    root->addChild(t);
    t->setNodeFunc(onNode, tag);
    const auto& nodes = t->getLines()[0].mNodes;
    ASSERT_EQ(nodes.size(), 4u);
    const eng::Point bob = middle(nodes[1]);
    click(t, bob.x, bob.y);
    EXPECT_EQ(g_heard.count, 0);  // nothing runs inside the touch
    UIManager::Instance()->update(0.f);
    EXPECT_EQ(g_heard.count, 1);
    EXPECT_EQ(g_heard.kind, TextNodeKind_Name);
    EXPECT_EQ(g_heard.id, 7);
    EXPECT_EQ(g_heard.id2, 9);
    EXPECT_EQ(g_heard.text, "Bob");
    EXPECT_EQ(g_heard.data, tag);

    // Began and moved never report; plain text nodes are not links; outside nothing.
    click(t, bob.x, bob.y, TEventType_TouchBegan);
    click(t, bob.x, bob.y, TEventType_TouchMoved);
    const eng::Point plain = middle(nodes[0]);
    click(t, plain.x, plain.y);
    click(t, 390, 5);
    UIManager::Instance()->update(0.f);
    EXPECT_EQ(g_heard.count, 1);

    const eng::Point pos = middle(nodes[3]);
    click(t, pos.x, pos.y);
    UIManager::Instance()->update(0.f);
    EXPECT_EQ(g_heard.count, 2);
    EXPECT_EQ(g_heard.kind, TextNodeKind_Position);
    EXPECT_EQ(g_heard.mapId, 3);
}

TEST_F(UITextExTouch, EitherPieceOfABrokenLinkReportsIt) {
    UITextEx* t = parse("<N=7=9>abcdefghij</N>", 100, 60, 17);
    root->addChild(t);
    t->setNodeFunc(onNode, nullptr);
    ASSERT_EQ(t->getLines().size(), 2u);
    for (const auto& line : t->getLines()) {
        g_heard = Heard();
        const eng::Point p = middle(line.mNodes.at(0));
        click(t, p.x, p.y);
        UIManager::Instance()->update(0.f);
        EXPECT_EQ(g_heard.count, 1);
        EXPECT_EQ(g_heard.id, 7);
        EXPECT_EQ(g_heard.id2, 9);
    }
}

TEST_F(UITextExTouch, ANewTextOrNoCallbackDropsTheClick) {
    UITextEx* t = parse("<I=5>item</I>", 400, 60, 17);
    root->addChild(t);
    const eng::Point p = middle(t->getLines()[0].mNodes[0]);
    click(t, p.x, p.y);  // no callback yet
    UIManager::Instance()->update(0.f);
    t->setNodeFunc(onNode, nullptr);
    click(t, p.x, p.y);
    t->setText("<I=6>item</I>");  // the touched node is gone before the update
    UIManager::Instance()->update(0.f);
    EXPECT_EQ(g_heard.count, 0);
    click(t, p.x, p.y);
    UIManager::Instance()->update(0.f);
    EXPECT_EQ(g_heard.count, 1);
    EXPECT_EQ(g_heard.id, 6);
    // A widget destroyed before the update takes its queued click with it.
    click(t, p.x, p.y);
    root->removeAllChildrenWithCleanup(true);
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    UIManager::Instance()->update(0.f);
    EXPECT_EQ(g_heard.count, 1);
}

TEST_F(UITextExTouch, PicturesAndVoiceMessagesAreLinksToo) {
    UITextEx* t = parse("<voice=44>3</voice>@007", 400, 60, 17);
    root->addChild(t);
    t->setNodeFunc(onNode, nullptr);
    const auto& nodes = t->getLines()[0].mNodes;
    ASSERT_EQ(nodes.size(), 2u);
    eng::Point p = middle(nodes[0]);
    click(t, p.x, p.y);
    UIManager::Instance()->update(0.f);
    EXPECT_EQ(g_heard.kind, TextNodeKind_Voice);
    EXPECT_EQ(g_heard.id, 44);
    p = middle(nodes[1]);
    click(t, p.x, p.y);
    UIManager::Instance()->update(0.f);
    EXPECT_EQ(g_heard.kind, TextNodeKind_Picture);
    EXPECT_EQ(g_heard.id, 7);
}

// ---- colour and drawing ----

TEST_F(UITextExTest, RecolouringReachesNodesAndChildren) {
    UITextEx* t = parse("<C=1,2,3>a</C>@001<voice=2>1</voice>", 400, 60, 17);
    ASSERT_EQ(g_made.size(), 1u);
    UI* emoticon = g_made[0];
    emoticon->setVisible(false);
    t->setColor(eng::Color4B(9, 8, 7, 100), false);
    EXPECT_EQ(t->getColor4B(), eng::Color4B(9, 8, 7, 100));
    for (const Node* n : nodesOf(t)) EXPECT_EQ(n->mColor, eng::Color3B(9, 8, 7));
    EXPECT_EQ(emoticon->getColor4B(), eng::Color4B(9, 8, 7, 100));  // hidden, but an emoticon
    const Node& voice = t->getLines()[0].mNodes.back();
    ASSERT_EQ(voice.mKind, TextNodeKind_Voice);
    EXPECT_EQ(voice.mWidget->getColor4B(), eng::Color4B(9, 8, 7, 100));
    // A hidden child of another kind keeps its colour.
    UI* other = UI::node();
    other->setVisible(false);
    t->addChild(other);
    t->setColor(eng::Color4B(1, 1, 1, 1), true);
    EXPECT_EQ(other->getColor4B(), eng::Color4B(255, 255, 255, 255));
}

TEST_F(UITextExTest, GlyphsAreDrawnInTheBaseWidgetsLayer) {
    UI* root = UI::node();
    root->setLevel(0);
    root->setPosition(10, 20);
    UITextEx* t = parse("<C=0,255,0>AB</C>", 200, 40, 17);
    root->addChild(t);
    gl.clear(0.f, 0.f, 1.f, 1.f);
    t->draw();
    BitmapFont* f = BitmapFont::GetInstance();
    ASSERT_EQ(f->GetLayerQuadCount(0), 4);  // two glyphs over their shadows
    f->DrawAll(0);
    gl.read();
    auto at = [&](int x, int y) { return gl.pixel(x, kH - 1 - y); };
    // Line base y = 40 - 54 = -14, the node 5 above: pen (0, -9). The glyph 8 x 12 at (0, 8) of
    // its 20-high line, scaled 1.3 about its centre (4, 6), covers x -1.2..9.2 and y -10.8..4.8
    // of the pen's line box... in the window: x 8.8..19.2, y 20 - 9 - 1.8 + (0..15.6).
    EXPECT_EQ(at(14, 20), (RGBA{0, 255, 0, 255})) << testsupport::toString(at(14, 20));
    EXPECT_EQ(at(27, 20), (RGBA{0, 255, 0, 255})) << testsupport::toString(at(27, 20));
    EXPECT_EQ(at(60, 20), (RGBA{0, 0, 255, 255}));
    // Without a base widget nothing is queued.
    UITextEx* loose = parse("AB", 200, 40, 17);
    loose->draw();
    EXPECT_EQ(f->GetLayerQuadCount(0), 0);
}

TEST_F(UITextExTest, AClippingParentCutsTheGlyphs) {
    UI* root = UI::node();
    root->setLevel(0);
    UI* panel = UI::node();
    panel->setPosition(10, 20);
    panel->setSize(30, 40);
    panel->SetClip(eng::Rect(0, 0, 30, 40));
    root->addChild(panel);
    UITextEx* t = parse("ABCDEFGH", 200, 40, 17);
    panel->addChild(t);
    t->draw();
    BitmapFont* f = BitmapFont::GetInstance();
    // Glyphs start at x 10, 23, 36 (13 apart): the fourth lies past x 40.
    ASSERT_EQ(f->GetLayerQuadCount(0), 6);
    for (int i = 0; i < 6; ++i) EXPECT_LE(f->GetLayerQuads(0)[i].br.vertices.x, 40.f) << i;
    f->DrawAll(0);
}

TEST_F(UITextExTest, AScrolledListMovesAndClipsTheGlyphs) {
    UI* root = UI::node();
    root->setLevel(0);
    UIScrollView* view = UIScrollView::node();
    view->setSize(200, 60);
    view->SetScrollType(ScrollViewType_Vertical);
    view->SetEndSpace(0);
    root->addChild(view);
    // Line base 120 - 54 = 66 in a text reaching 60 below the view: pen y 71 - 60 = 11.
    UITextEx* t = parse("AB", 200, 120, 17);
    t->setPosition(0, -60);
    view->addChild(t);
    view->GetScrollMax();
    view->setInitPos(eng::Point(0, 40));
    ASSERT_EQ(view->getStartPos(), eng::Point(0, 40));
    t->draw();
    BitmapFont* f = BitmapFont::GetInstance();
    ASSERT_EQ(f->GetLayerQuadCount(0), 4);
    // Scrolled by 40: the glyph (y -3..12.6 about the pen) spans 48..63.6, cut at the view's
    // top edge 60.
    const eng::V3F_C4B_T2F_Quad& glyph = f->GetLayerQuads(0)[1];
    EXPECT_FLOAT_EQ(glyph.bl.vertices.y, 48.f);
    EXPECT_FLOAT_EQ(glyph.tl.vertices.y, 60.f);
    EXPECT_FLOAT_EQ(glyph.bl.vertices.x, 0.f);  // at the pen, the view's left edge
    f->DrawAll(0);
}

TEST(UITextExDigits, IsDigitTakesOnlyDecimalDigits) {
    struct Case {
        const char* s;
        bool want;
    } cases[] = {{nullptr, false}, {"", true}, {"007", true}, {"12a", false}, {"-1", false}, {" 1", false}};
    for (const Case& c : cases) EXPECT_EQ(isDigit(c.s), c.want) << (c.s ? c.s : "null");
}
