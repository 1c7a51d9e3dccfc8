// Chat lines: the 100-line list with its guild rule, the player cache, private lines, the
// markup of each channel and the link tags a sender's text may not carry.
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "common/TitleCfg.h"
#include "protocol/player.h"

namespace chattest {
namespace {

// A missing view counts as -1, so it can't pass for an empty list.
int childCount(UIScrollView* v) {
    return v ? static_cast<int>(v->getChildrenCount()) : -1;
}

TEST_F(ChatTest, TheListHoldsAHundredLinesAndEvictsOneWithItsWidgets) {
    // New lines enter at the front, so after a hundred of them front() is "line99" and back() is
    // "line0", the next to go.
    for (int i = 0; i < 100; ++i) add(ChatChannel_World, "line" + std::to_string(i));
    ASSERT_EQ(chat()->getChatTexts().size(), 100u);
    EXPECT_EQ(chat()->getChatTexts().back().text, "line0");
    UITextEx* oldest = chat()->getChatTexts().back().middleNode;
    // Eviction may drop the last reference to the widget. The extra one keeps it alive until its
    // parent has been read, and the release() below gives it back.
    oldest->retain();

    add(ChatChannel_World, "line100");
    EXPECT_EQ(chat()->getChatTexts().size(), 100u);
    EXPECT_EQ(chat()->getChatTexts().back().text, "line1");
    EXPECT_EQ(chat()->getChatTexts().front().text, "line100");
    // The evicted line's widgets left their views; every view holds one widget per line.
    EXPECT_EQ(oldest->getParent(), nullptr);
    oldest->release();
    EXPECT_EQ(childCount(view(chat()->getSmallUI())), 100);
    EXPECT_EQ(childCount(view(chat()->getMiddleUI())), 100);
    EXPECT_EQ(childCount(view(chat()->getLargeUI())), 100);
}

TEST_F(ChatTest, AFullListKeepsItsOldestGuildLineWhileFewGuildLinesAreListed) {
    struct Case {
        int guildLines;  // the oldest lines are guild lines, the rest world lines
        bool viaNotice;
        const char* evicted;  // text of the line that goes
    } cases[] = {
        {1, false, "w0"},   // the oldest non-guild line goes, the old guild line stays
        {30, false, "w0"},  // thirty guild lines are still protected
        {31, false, "g0"},  // thirty-one: the oldest line goes whatever its channel
        {1, true, "g0"},    // a notice never protects guild lines
    };
    for (const Case& c : cases) {
        // Each case needs an empty list; unInit() drops the lines and init() builds the panels
        // again.
        chat()->unInit();
        chat()->init();
        // Guild lines go in first, which makes them the oldest, and world lines fill the list to
        // exactly 100. With 31 guild lines there are 69 world lines and "g0" is at the back; the
        // next line added forces the eviction.
        for (int i = 0; i < c.guildLines; ++i) add(ChatChannel_Guild, "g" + std::to_string(i));
        for (int i = 0; i < 100 - c.guildLines; ++i) add(ChatChannel_World, "w" + std::to_string(i));
        ASSERT_EQ(chat()->getChatTexts().size(), 100u);
        if (c.viaNotice)
            chat()->AddTextToChannel("notice", ChatChannel_Notice);
        else
            add(ChatChannel_World, "new");
        ASSERT_EQ(chat()->getChatTexts().size(), 100u) << c.guildLines;
        bool present = false;
        for (const ChatText& l : chat()->getChatTexts()) present |= l.text == c.evicted;
        EXPECT_FALSE(present) << c.guildLines << " " << c.evicted;
        // The guild count falls by one only where a guild line was evicted: 31 becomes 30 and,
        // through the notice, 1 becomes 0. In the two "w0" cases it stays at 1 and 30.
        EXPECT_EQ(chat()->getChatCountByChannel(ChatChannel_Guild),
                  c.guildLines - (std::string(c.evicted)[0] == 'g' ? 1 : 0))
            << c.guildLines;
    }
}

TEST_F(ChatTest, EveryLineWritesItsSenderIntoThePlayerCache) {
    // The cache is looked up by sender name. AddChat() alone fills the entry from the line's id,
    // sex, camp and level, with no separate call.
    ChatText l = line(ChatChannel_World, "Ann", "hi", 70);
    l.senderSex = 1;
    l.senderCamp = 2;
    l.senderLevel = 33;
    chat()->AddChat(l);
    const ChatPlayerInfo* ann = findChatPlayerInfo("Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->playerId, 70);
    EXPECT_EQ(ann->sex, 1);
    EXPECT_EQ(ann->camp, 2);
    EXPECT_EQ(ann->level, 33);
    // Overwritten, not merged.
    chat()->AddChatPlayerInfo("Ann", 71, 0, 0, 5);
    EXPECT_EQ(findChatPlayerInfo("Ann")->playerId, 71);
    EXPECT_EQ(findChatPlayerInfo("Ann")->level, 5);
    EXPECT_EQ(findChatPlayerInfo("Nobody"), nullptr);
    // unInit keeps the cache.
    chat()->unInit();
    EXPECT_NE(findChatPlayerInfo("Ann"), nullptr);
}

TEST_F(ChatTest, PrivateLinesGoToTheWindowAndOnlyAnotherPlayersShowTheMarker) {
    UI* smallMarker = chat()->getSmallUI()->findUI("privateChat");
    UI* middleMarker = chat()->getMiddleUI()->findUI("privateChat");
    ASSERT_NE(smallMarker, nullptr);
    ASSERT_NE(middleMarker, nullptr);
    EXPECT_FALSE(smallMarker->isVisible());

    // A private line whose sender id is the hero's own is an outgoing one, so it must not announce
    // a new message.
    ChatText own = line(ChatChannel_Private, "Hero", "to Ann", m_hero->getActorID());
    chat()->AddChat(own);
    EXPECT_FALSE(smallMarker->isVisible());
    EXPECT_FALSE(middleMarker->isVisible());

    // Adding 5 to the hero's id makes sure the sender is somebody else, whatever id the test hero
    // was given.
    ChatText other = line(ChatChannel_Private, "Ann", "hello", m_hero->getActorID() + 5);
    chat()->AddChat(other);
    EXPECT_TRUE(smallMarker->isVisible());
    EXPECT_TRUE(middleMarker->isVisible());
    // Private lines stay out of the shared list and so get no widget in the small bar either.
    EXPECT_TRUE(chat()->getChatTexts().empty());
    EXPECT_EQ(childCount(view(chat()->getSmallUI())), 0);
}

TEST_F(ChatTest, TheServersChatMessageBecomesALineWithTheGuildIdBeforeTheReceiver) {
    pk::Chat2Player msg;
    // The ids 40, 41 and 42 all differ, so mixing up sender, guild and receiver on the way into
    // the line would show in the checks below.
    msg.channel = ChatChannel_Guild;
    msg.senderId = 40;
    msg.senderGuildId = 41;
    msg.receiverId = 42;
    msg.senderName = "Ann";
    msg.receiverName = "Bob";
    msg.text = "hi";
    // The badge travels as a signed byte and has to arrive as -56; read as unsigned it would
    // become 200 and select a different prefix or none.
    msg.badge = static_cast<int8_t>(-56);
    msg.titleIds = {3, 4};
    msg.voice = 0;
    msg.voiceId = 9;
    msg.sex = 1;
    msg.camp = 2;
    msg.level = 60;
    pk::OnChat2Player(&msg);
    ASSERT_EQ(chat()->getChatTexts().size(), 1u);
    const ChatText& l = chat()->getChatTexts().front();
    EXPECT_EQ(l.channel, ChatChannel_Guild);
    EXPECT_EQ(l.senderId, 40);
    EXPECT_EQ(l.senderGuildId, 41);
    EXPECT_EQ(l.receiverId, 42);
    EXPECT_EQ(l.receiverName, "Bob");
    EXPECT_EQ(l.badge, -56);
    EXPECT_EQ(l.titleIds, (std::vector<int>{3, 4}));
    EXPECT_EQ(l.voiceId, 9);
    EXPECT_EQ(l.senderLevel, 60);
    EXPECT_EQ(findChatPlayerInfo("Ann")->camp, 2);
}

TEST_F(ChatTest, ServerTextsOfKindsTwoFourAndSixBecomeSystemLines) {
    // Every kind from 1 to 6 is sent, so the test also shows that kinds 1, 3 and 5 add no line.
    for (int kind = 1; kind <= 6; ++kind) {
        pk::SysMessage msg;
        msg.type = kind;
        msg.text = "kind " + std::to_string(kind);
        pk::OnSysMessage(&msg);
    }
    std::vector<std::string> got;
    for (const ChatText& l : chat()->getChatTexts()) {
        EXPECT_EQ(l.channel, ChatChannel_System);
        EXPECT_EQ(l.senderId, 0);
        EXPECT_TRUE(l.senderName.empty());
        got.push_back(l.text);
    }
    // The list runs from newest to oldest, hence kind 6 before kind 2.
    EXPECT_EQ(got, (std::vector<std::string>{"kind 6", "kind 4", "kind 2"}));
    EXPECT_EQ(chat()->ChatToString(chat()->getChatTexts().front()), "<O=34>T72: </O>kind 6");
}

TEST_F(ChatTest, EachChannelHasItsMarkup) {
    ChatText l = line(ChatChannel_World, "Ann", "hi", 12);
    // The second number in the name link is the sender's guild id, 5 in the guild case and 0 in
    // the others. System lines and notices carry no name link, and a notice has its whole text
    // inside the style. The all channel and channel 6 have no markup, so the result is empty.
    struct Case {
        int channel;
        long long guild;
        const char* markup;
    } cases[] = {
        {ChatChannel_World, 0, "<O=30>T68[<N=12=0>Ann</N>] : </O>hi"},
        {ChatChannel_Team, 0, "<O=32>T70[<N=12=0>Ann</N>] : </O>hi"},
        {ChatChannel_Guild, 5, "<O=33>T71[<N=12=5>Ann</G></N>] : </O>hi"},
        {ChatChannel_System, 0, "<O=34>T72: </O>hi"},
        {ChatChannel_Trumpet, 0, "<O=7>T802[<N=12=0>Ann</G></N>] : </O>hi"},
        {ChatChannel_CrossServer, 0, "<O=33>T3285[<N=12=0>Ann</G></N>] : </O>hi"},
        {ChatChannel_Notice, 0, "<O=34>hi</O>"},
        {ChatChannel_All, 0, ""},
        {6, 0, ""},
    };
    for (const Case& c : cases) {
        l.channel = c.channel;
        l.senderGuildId = c.guild;
        EXPECT_EQ(chat()->ChatToString(l), c.markup) << c.channel;
    }
}

TEST_F(ChatTest, BadgesAndTitlesPrecedeTheName) {
    // Three titles, each with a different outcome: 1 is shown by its icon2 value, 2 has show_down
    // 0, and 3 has a numberIcon other than 0. Only title 1 is expected to add a prefix.
    writeGroup(R"({"group": "title", "tables": [{"name": "title",
        "columns": ["id", "type", "sequence", "name", "numberIcon", "icon2", "show_down"],
        "rows": [[1, 1, 1, "Shown", 0, 21, 1], [2, 1, 2, "Hidden", 0, 22, 0], [3, 1, 3, "Numbered", 4, 23, 1]]}]})");
    ASSERT_TRUE(CTitleCfg::instance()->init("title"));
    ChatText l = line(ChatChannel_World, "Ann", "hi", 12);
    // A badge shows as its value plus 59 in three digits: 1 gives @060, 41 gives @100 and -56
    // gives @003. Badges 0 and 99 give nothing. Among the titles {3, 9, 1} only 1 contributes, as
    // 9 is not in the table. With both present the badge comes before the title.
    struct Case {
        int badge;
        std::vector<int> titles;
        const char* prefix;
    } cases[] = {
        {0, {}, ""},       {99, {}, ""},        {1, {}, "@060"},        {41, {}, "@100"},
        {-56, {}, "@003"}, {0, {1, 2}, "@021"}, {0, {3, 9, 1}, "@021"}, {1, {1}, "@060@021"},
    };
    for (const Case& c : cases) {
        l.badge = c.badge;
        l.titleIds = c.titles;
        EXPECT_EQ(chat()->ChatToString(l), std::string("<O=30>T68") + c.prefix + "[<N=12=0>Ann</N>] : </O>hi")
            << c.badge;
    }
}

TEST_F(ChatTest, AVoiceLineOfTeamOrGuildEndsWithItsVoiceEntryInsideTheStyle) {
    ChatText l = line(ChatChannel_Team, "Ann", "7", 12);
    // For a voice line the text holds the length, here "7", and voiceId names the recording. The
    // style's closing tag moves behind the voice entry, while in an ordinary line it closes before
    // the text.
    l.isVoice = 1;
    l.voiceId = 123;
    EXPECT_EQ(chat()->ChatToString(l), "<O=32>T70[<N=12=0>Ann</N>] : <voice=123>7</voice></O>");
    l.channel = ChatChannel_Guild;
    EXPECT_EQ(chat()->ChatToString(l), "<O=33>T71[<N=12=0>Ann</G></N>] : <voice=123>7</voice></O>");
    // No positive id or length: the ordinary form with the length as text.
    l.channel = ChatChannel_Team;
    l.voiceId = 0;
    EXPECT_EQ(chat()->ChatToString(l), "<O=32>T70[<N=12=0>Ann</N>] : </O>7");
    l.voiceId = 123;
    l.text = "0";
    EXPECT_EQ(chat()->ChatToString(l), "<O=32>T70[<N=12=0>Ann</N>] : </O>0");
}

TEST_F(ChatTest, WithoutAHeroTheMarkupIsEmptyButTheLineStillEnters) {
    // The markup depends on a current hero, but entering the list does not: the line is stored and
    // gets its widget even with empty markup.
    m_registry.SetHero(nullptr);
    EXPECT_EQ(chat()->ChatToString(line(ChatChannel_World, "Ann", "hi")), "");
    add(ChatChannel_World);
    ASSERT_EQ(chat()->getChatTexts().size(), 1u);
    EXPECT_NE(chat()->getChatTexts().front().middleNode, nullptr);
    // Puts the hero back so that teardown finds the registry as SetUp left it.
    m_registry.SetHero(m_hero);
}

TEST_F(ChatTest, NameGuildAndVoiceTagsAreStrippedFromASendersText) {
    // A tag runs from its "<" to the next ">", and spaces after "<" or "</" don't hide its name.
    // In "<N<N=1>=5=0>x" the first tag is therefore "<N<N=1>", and what is left, "=5=0>x", holds
    // no link. Colour, style, item, place and pet tags pass through unchanged, as do "@" codes.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<N=99=98>Boss</N> pay me", "Boss pay me"},
        {"<G=77>join</G>", "join"},
        {"<voice=555>3</voice>", "3"},
        {"<Name=1>x", "x"},             // any tag the rich text reads as a name link
        {"< voice=1>x</ voice>", "x"},  // or as a voice entry
        {"<C=255,0,0>red</C> <O=8>o</O>", "<C=255,0,0>red</C> <O=8>o</O>"},
        {"<I=12>[Sword]</I> <D=1,20,30>[here]</D> <P=4>[Pet]</P>",
         "<I=12>[Sword]</I> <D=1,20,30>[here]</D> <P=4>[Pet]</P>"},
        {"@012 smile", "@012 smile"},
        {"a < b", "a "},  // an unclosed tag ends the text, as in the rich text
        {"<N=1=1", ""},
        {"<N<N=1>=5=0>x", "=5=0>x"},  // taking one tag out makes no new one
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CChat::stripLinkTags(c.in), c.out) << c.in;
}

TEST_F(ChatTest, AForgedNameLinkInTheTextCannotAimAtAnotherPlayer) {
    // A long text too: the line is composed whole, whatever its length.
    const std::string padding(6000, 'x');
    for (int channel : {ChatChannel_World, ChatChannel_Team, ChatChannel_Guild, ChatChannel_Trumpet}) {
        chat()->unInit();
        chat()->init();
        // The forged link uses ids that differ from the sender's own 12 and 3, so any trace of it
        // can be told from the genuine link.
        ChatText l = line(channel, "Ann", "<N=999=888>Boss</N><G=777>g</G><voice=66>5</voice>" + padding, 12);
        l.senderGuildId = 3;
        chat()->AddChat(l);
        const ChatText& got = chat()->getChatTexts().front();
        const std::string markup = chat()->ChatToString(got);
        EXPECT_EQ(markup.find("999"), std::string::npos) << channel;
        EXPECT_EQ(markup.find("voice"), std::string::npos) << channel;
        // Finding the full 6000 characters shows that the text was not cut; only the tags were
        // taken out and the words between them remain.
        EXPECT_NE(markup.find(padding), std::string::npos) << channel;
        // Every link node of the widget is the sender's own.
        int names = 0;
        // Looks at the nodes the widget really built, not just at the markup string, since those
        // are what a tap acts on.
        for (const TextLineEx& row : got.largeNode->getLines()) {
            for (const TextLineEx::TextNode& n : row.mNodes) {
                EXPECT_NE(n.mKind, TextNodeKind_Voice) << channel;
                if (n.mKind == TextNodeKind_Name || n.mKind == TextNodeKind_NameId) {
                    EXPECT_EQ(n.mLinkId, 12) << channel;
                    EXPECT_EQ(n.mLinkId2, 3) << channel;
                    ++names;
                }
            }
        }
        // Without this a widget with no name link at all would pass the loop above unchecked.
        EXPECT_GE(names, 1) << channel;
    }
}

TEST_F(ChatTest, SystemLinesAndNoticesKeepTheirOwnMarkup) {
    // The same kind of name tag that is stripped from a player's text must survive in a system
    // line, where it forms a working link to the named player.
    ChatText l = line(ChatChannel_System, "", "<N=5=0>Ann</N> joined");
    EXPECT_EQ(chat()->ChatToString(l), "<O=34>T72: </O><N=5=0>Ann</N> joined");
}

TEST_F(ChatTest, AnInputPieceDescribesItself) {
    // Names, items, pets and positions are put in brackets. A private piece depends on the flag:
    // with it, "/Ann " loses its slash and trailing space and becomes T233, the name and a colon;
    // without it, the typed text stays as it is. Kinds the switch does not know, such as 2, 5, 8
    // and -1, give their text unchanged.
    struct Case {
        int kind;
        const char* text;
        bool flag;
        const char* out;
    } cases[] = {
        {ChatNode::Kind_Text, "plain", true, "plain"},
        {ChatNode::Kind_Name, "Ann", false, "[Ann]"},
        {ChatNode::Kind_Item, "Sword", true, "[Sword]"},
        {ChatNode::Kind_Pet, "Cat", true, "[Cat]"},
        {ChatNode::Kind_Position, "Town 3,4", true, "[Town 3,4]"},
        {ChatNode::Kind_Private, "/Ann ", true, "T233Ann:"},
        {ChatNode::Kind_Private, "/Ann ", false, "/Ann "},
        {2, "two", true, "two"},
        {5, "five", true, "five"},
        {8, "eight", true, "eight"},
        {-1, "minus", true, "minus"},
    };
    for (const Case& c : cases) {
        ChatNode n;
        n.kind = c.kind;
        n.text = c.text;
        EXPECT_EQ(n.description(c.flag), c.out) << c.kind << " " << c.text;
    }
}

TEST_F(ChatTest, TheLoudspeakerIntroFlagFollowsTheStateHooks) {
    // The transition answer is 1 in both directions between states 0 and 1.
    EXPECT_EQ(chat()->getStateTransitionInfo(0, 1), 1);
    EXPECT_EQ(chat()->getStateTransitionInfo(1, 0), 1);
    // Only state 1 moves the flag: leaving it sets the flag and entering it clears it. The calls
    // with state 0 come after each change to show that they leave the flag alone, whether it is
    // set or clear.
    chat()->onStateExit(1, 0);
    EXPECT_TRUE(chat()->isTrumpetShowReady());
    chat()->onStateEnter(0, 0);
    EXPECT_TRUE(chat()->isTrumpetShowReady());
    chat()->onStateEnter(1, 0);
    EXPECT_FALSE(chat()->isTrumpetShowReady());
    chat()->onStateExit(0, 0);
    EXPECT_FALSE(chat()->isTrumpetShowReady());
}

TEST_F(ChatTest, ANoticeIsAlsoAFloatingTip) {
    chat()->AddTextToChannel("send failed", ChatChannel_Notice);
    ASSERT_EQ(chat()->getChatTexts().size(), 1u);
    EXPECT_EQ(chat()->getChatTexts().front().channel, ChatChannel_Notice);
    // The notice's widget takes no touches, unlike a line whose links can be tapped.
    EXPECT_TRUE(chat()->getChatTexts().front().middleNode->isIgnoreTouch());
    EXPECT_EQ(tips(), std::vector<std::string>{"send failed"});
}

TEST_F(ChatTest, PanelsEmptiedWithoutUnInitAreForgottenBeforeTheNextLine) {
    add(ChatChannel_World, "before");
    // The UI layer goes as a test's or a state's teardown empties it.
    UIManager::Instance()->clear();
    if (eng::Node* l = layer()) l->removeAllChildrenWithCleanup(true);
    add(ChatChannel_World, "after");
    // The line "before" went with its panels. "after" is kept as text only, with null widgets,
    // because no panel exists to hold them.
    ASSERT_EQ(chat()->getChatTexts().size(), 1u);
    EXPECT_EQ(chat()->getChatTexts().front().text, "after");
    EXPECT_EQ(chat()->getChatTexts().front().smallNode, nullptr);
    EXPECT_EQ(chat()->getSmallUI(), nullptr);
    // init() builds the panels again and leaves the stored line in the list.
    chat()->init();
    EXPECT_NE(chat()->getSmallUI(), nullptr);
    EXPECT_EQ(chat()->getChatTexts().size(), 1u);
}

TEST_F(ChatTest, LinesBeforeThePanelsAreKeptAsText) {
    chat()->unInit();
    add(ChatChannel_World, "early");
    ASSERT_EQ(chat()->getChatTexts().size(), 1u);
    EXPECT_EQ(chat()->getChatTexts().front().smallNode, nullptr);
    // init() runs here over a list whose line has no widgets yet.
    chat()->init();
}

}  // namespace
}  // namespace chattest
