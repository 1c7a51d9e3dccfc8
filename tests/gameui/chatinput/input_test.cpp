// The input model: typed text, inserted links, the private-target prefix, the limits, the
// re-reading after backward deletions, and typed markup that tries to forge links.
#include <gtest/gtest.h>

#include "ChatInputFixture.h"

using namespace chatinputtest;

namespace {

// Every tag the rich-text widget would read as a name, guild or voice link, tokenised as the
// widget does it: from a "<" to the next ">".
std::vector<std::string> linkTags(const std::string& markup) {
    std::vector<std::string> found;
    for (size_t i = markup.find('<'); i != std::string::npos; i = markup.find('<', i)) {
        const size_t gt = markup.find('>', i + 1);
        if (gt == std::string::npos) break;
        const std::string body = markup.substr(i + 1, gt - i - 1);
        if (!body.empty() && (body[0] == 'N' || body[0] == 'G' || body.find("voice") != std::string::npos))
            found.push_back(body);
        i = gt + 1;
    }
    return found;
}

}  // namespace

TEST_F(ChatInputTest, TypedMarkupCannotForgeNameGuildOrVoiceLinks) {
    const char* forged[] = {
        "<N=99=7>[Boss]</N>", "hi <G=5>guild</G> there", "<voice=123>9</voice>",          "<N<N=1>=5=0>x",
        "<<N=1>N=2=3>y",      "<Nx><Gy><a voice b>",     "<C=255,0,0><N=4=4>red</N></C>",
    };
    for (const char* text : forged) {
        const std::string clean = CChat::stripTypedLinkTags(text);
        EXPECT_TRUE(linkTags(clean).empty()) << text << " -> " << clean;
    }
    // What is not a link survives, and colours stay.
    EXPECT_EQ(CChat::stripTypedLinkTags("hi <N=99=7>[Boss]</N>!"), "hi [Boss]!");
    EXPECT_EQ(CChat::stripTypedLinkTags("<C=255,0,0>red</C> @012"), "<C=255,0,0>red</C> @012");
    EXPECT_EQ(CChat::stripTypedLinkTags("a < b"), "a < b");

    // Typed into the box, the forged link never reaches the sent text; an inserted item does.
    type("x <N=99=7>[Boss]</N> <voice=3>9</voice>");
    const ItemData sword = makeItem(10, "Sword");
    chat()->insertItem(&sword);
    const std::string markup = chat()->getRealString();
    EXPECT_TRUE(linkTags(markup).empty()) << markup;
    EXPECT_NE(markup.find("<I=10>[Sword]</I>"), std::string::npos) << markup;
    EXPECT_EQ(markup.find("<N="), std::string::npos) << markup;
}

TEST_F(ChatInputTest, TypedTextAndAnItemLinkMakeTheirMarkup) {
    type("ab ");
    const ItemData sword = makeItem(10, "Sword");
    chat()->insertItem(&sword);
    EXPECT_EQ(middleBox()->getText(), "ab [Sword]");
    type("!");
    EXPECT_EQ(chat()->getRealString(), "ab <C=255,255,255><I=10>[Sword]</I></C>!");
    const std::vector<ChatNode> p = pieces();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].text, "ab ");
    EXPECT_EQ(p[1].kind, ChatNode::Kind_Item);
    EXPECT_EQ(p[2].text, "!");
}

TEST_F(ChatInputTest, TheModelFollowsTheBox) {
    // A "]" typed in plain text is joined again by the re-read.
    type("a]b");
    EXPECT_EQ(chat()->getRealString(), "a]b");
    // Text put into the box without the filters still counts as typed text.
    chat()->setRealString(std::string());
    middleBox()->setText("pasted");
    EXPECT_EQ(chat()->getRealString(), "pasted");
    // Text typed after a link lands in one plain piece after it.
    chat()->setRealString(std::string());
    middleBox()->setText(std::string());
    const ItemData sword = makeItem(10, "Sword");
    chat()->insertItem(&sword);
    type("x]y z");
    const std::vector<ChatNode> p = pieces();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].kind, ChatNode::Kind_Item);
    EXPECT_EQ(chat()->getRealString(), "<C=255,255,255><I=10>[Sword]</I></C>x]y z");
}

TEST_F(ChatInputTest, BackwardDeletionIntoALinkDropsIt) {
    type("ab ");
    const ItemData sword = makeItem(10, "Sword");
    chat()->insertItem(&sword);
    backspace();  // the closing "]" goes
    EXPECT_EQ(middleBox()->getText(), "ab [Sword");
    ASSERT_EQ(pieces().size(), 2u);
    backspace();  // the link is gone from the box: the model drops it and the box is rewritten
    EXPECT_EQ(middleBox()->getText(), "ab ");
    ASSERT_EQ(pieces().size(), 1u);
    EXPECT_EQ(chat()->getRealString(), "ab ");
}

TEST_F(ChatInputTest, SlashNameAndBlankStartAPrivateTarget) {
    type("/Ann");
    type(" ");
    std::vector<ChatNode> p = pieces();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, ChatNode::Kind_Private);
    EXPECT_EQ(p[0].text, "/Ann ");
    EXPECT_EQ(chat()->getEditChannel(), ChatChannel_Private);
    EXPECT_EQ(chat()->getPrivateName(), "Ann");
    EXPECT_EQ(middleButton(), "Private");
    EXPECT_EQ(largeButton(), "Private");

    // Ann was never met: the box still shows the slash text, so the next re-read ends the
    // private target and the text goes out as plain text on the world channel.
    type("hi");
    EXPECT_EQ(chat()->getRealString(), "/Ann hi");
    EXPECT_EQ(chat()->getEditChannel(), ChatChannel_World);
    EXPECT_EQ(middleButton(), "World");
}

TEST_F(ChatInputTest, ABlankStartsNoPrivateTargetWithoutANameOrAfterALink) {
    type("/ x");
    EXPECT_EQ(chat()->getEditChannel(), ChatChannel_World);
    EXPECT_EQ(chat()->getRealString(), "/ x");
    chat()->setRealString(std::string());
    middleBox()->setText(std::string());

    const ItemData sword = makeItem(10, "Sword");
    type("/Ann");
    chat()->insertItem(&sword);
    type(" ");
    EXPECT_EQ(chat()->getEditChannel(), ChatChannel_World);
}

TEST_F(ChatInputTest, DeletingIntoThePrivatePrefixEndsIt) {
    chat()->setChatToPlayer("Ann");
    middleBox()->setText(std::string(kPrivateLabel) + "Ann:");
    largeBox()->setText("stale");
    ASSERT_EQ(chat()->getEditChannel(), ChatChannel_Private);
    backspace();  // nothing lost yet: the colon goes
    backspace();  // the prefix's readable form is gone
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(chat()->getEditChannel(), ChatChannel_World);
    EXPECT_EQ(middleButton(), "World");
    EXPECT_EQ(largeBox()->getText(), "");
}

TEST_F(ChatInputTest, InsertionsStopAtTheCharacterLimit) {
    struct Case {
        const char* what;
        int typed;         // characters in the box first
        std::string name;  // item name; empty: an emoticon
        bool inserted;
    } cases[] = {
        {"an emoticon with 61 characters", 61, "", true},
        {"an emoticon with 62 characters", 62, "", false},
        {"a six-byte item name counts two characters", 62, "\xe5\x89\x91\xe5\x89\x91", true},
        {"a nine-byte item name counts three", 62, "\xe5\x89\x91\xe5\x89\x91\xe5\x89\x91", false},
    };
    for (const Case& c : cases) {
        chat()->setRealString(std::string());
        middleBox()->setText(std::string());
        const std::string filler(static_cast<size_t>(c.typed), 'a');
        type(filler);
        ASSERT_EQ(middleBox()->getCharCount(), c.typed) << c.what;
        if (c.name.empty()) {
            chat()->insertExpression(7);
        } else {
            const ItemData row = makeItem(20, c.name);
            chat()->insertItem(&row);
        }
        const std::string added = c.name.empty() ? "@007" : "[" + c.name + "]";
        EXPECT_EQ(middleBox()->getText(), c.inserted ? filler + added : filler) << c.what;
        EXPECT_EQ(chat()->getRealString().size() > filler.size(), c.inserted) << c.what;
    }
}

TEST_F(ChatInputTest, TheReturnKeySendsAndNeverEntersTheText) {
    type("hello");
    type("\n");
    // Without a connection nothing goes out, but the newline is refused and the keyboard is down.
    EXPECT_EQ(middleBox()->getText().find('\n'), std::string::npos);
    EXPECT_EQ(eng::IMEDispatcher::getInstance()->getCurrent(), nullptr);
}

TEST_F(ChatInputTest, TheSmallBarHasNoInput) {
    type("hello");
    chat()->switchChatUI(ChatUIType_Small);
    EXPECT_EQ(chat()->getRealChat(), nullptr);
    EXPECT_EQ(chat()->getRealString(), "");
    chat()->switchChatUI(ChatUIType_Middle);
}
