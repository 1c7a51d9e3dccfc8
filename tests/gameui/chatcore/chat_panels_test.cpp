// The three presentations, their list layout, the sending channel, the full panel's pages, the
// display settings and the scroll lock, on the sample layouts.
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "common/GameWiring.h"
#include "gameui/FriendAudioTalkUI.h"

namespace chattest {
namespace {

// Null for a null root. Most callers use the result at once, so they rely on the panel being built
// and on the name being in its sample layout.
UI* child(UI* root, const char* name) {
    return root ? root->findUI(name) : nullptr;
}

TEST_F(ChatTest, InitBuildsTheSmallBarWithTheWorldChannel) {
    // SetUp has already called init(), so these checks see the state right after start-up: all
    // three panels exist, and only the small bar is visible.
    EXPECT_EQ(chat()->getChatUIType(), ChatUIType_Small);
    EXPECT_EQ(chat()->getEditChannel(), ChatChannel_World);
    ASSERT_NE(chat()->getSmallUI(), nullptr);
    ASSERT_NE(chat()->getMiddleUI(), nullptr);
    ASSERT_NE(chat()->getLargeUI(), nullptr);
    ASSERT_NE(chat()->getEditMiddle(), nullptr);
    ASSERT_NE(chat()->getEditLarge(), nullptr);
    EXPECT_TRUE(chat()->getSmallUI()->isVisible());
    EXPECT_FALSE(chat()->getMiddleUI()->isVisible());
    EXPECT_FALSE(chat()->getLargeUI()->isVisible());
    EXPECT_FALSE(chat()->isOpenChat());
    EXPECT_EQ(child(chat()->getMiddleUI(), "Chat_MainUI_Channel_Button1")->getText(), "T97");
    EXPECT_EQ(child(chat()->getLargeUI(), "ChatUI_Button1")->getText(), "T97");
    EXPECT_FALSE(chat()->getChannelMiddle()->isVisible());

    // The small bar's tap opens the middle panel, whose arrow closes it again.
    press(child(chat()->getSmallUI(), "Chat_MainUI_ScalingY1"));
    EXPECT_EQ(chat()->getChatUIType(), ChatUIType_Middle);
    EXPECT_TRUE(chat()->isOpenChat());
    EXPECT_FALSE(chat()->getSmallUI()->isVisible());
    press(child(chat()->getMiddleUI(), "Chat_MainUI_Fullscreen1"));
    EXPECT_EQ(chat()->getChatUIType(), ChatUIType_Large);
    EXPECT_TRUE(chat()->getLargeUI()->isVisible());
    press(child(chat()->getLargeUI(), "PlayerClose"));
    EXPECT_EQ(chat()->getChatUIType(), ChatUIType_Middle);
    press(child(chat()->getMiddleUI(), "Chat_MainUI_ScalingY1"));
    EXPECT_EQ(chat()->getChatUIType(), ChatUIType_Small);
    EXPECT_TRUE(chat()->getSmallUI()->isVisible());
}

TEST_F(ChatTest, BuildingTheChatAgainOverKeptPanelsKeepsOnePickerEach) {
    // This is a second init() with no unInit() between, so the panels from SetUp are still there
    // and their channel pickers must be reused or replaced, not added again.
    chat()->init();
    // Looks at direct children only and adds one for each widget of that name; nodes that are not
    // UI widgets are skipped.
    auto count = [](UI* root, const char* name) {
        int n = 0;
        for (eng::Node* c : root->getChildren()) {
            UI* w = UI::asUI(c);
            n += w && w->getName() == name;
        }
        return n;
    };
    EXPECT_EQ(count(chat()->getMiddleUI(), "Chat_MainUI_Channel.ui"), 1);
    EXPECT_EQ(count(chat()->getLargeUI(), "Chat_MainUI_Channel3.ui"), 1);
    // The stored pointer has to be the picker that is really in the tree, otherwise opening it
    // would act on a widget nobody sees.
    EXPECT_EQ(chat()->getChannelMiddle(), chat()->getMiddleUI()->findUI("Chat_MainUI_Channel.ui"));
}

TEST_F(ChatTest, TypedTextFollowsTheSwitchesBetweenPresentations) {
    chat()->switchChatUI(ChatUIType_Large);
    chat()->getEditLarge()->setText("from full");
    chat()->switchChatUI(ChatUIType_Middle);
    EXPECT_EQ(chat()->getEditMiddle()->getText(), "from full");
    chat()->getEditMiddle()->setText("from middle");
    // "from middle" has 11 characters. The count follows the box of the current presentation, so
    // it drops to 0 on the small bar, which has no box, although the text itself is kept.
    EXPECT_EQ(chat()->getCharCount(), 11);
    chat()->switchChatUI(ChatUIType_Small);
    EXPECT_EQ(chat()->getEditLarge()->getText(), "from middle");
    EXPECT_EQ(chat()->getCharCount(), 0);
    // Full-panel text does not survive a trip through the small bar.
    chat()->switchChatUI(ChatUIType_Large);
    // Going to the small bar fills the full panel's box from the middle one, so "lost" is
    // overwritten by the older "from middle".
    chat()->getEditLarge()->setText("lost");
    chat()->switchChatUI(ChatUIType_Small);
    EXPECT_EQ(chat()->getEditLarge()->getText(), "from middle");
}

TEST_F(ChatTest, TheMiddleListStacksNewestAtTheBottomAndScrollsToIt) {
    chat()->switchChatUI(ChatUIType_Middle);
    UIScrollView* v = view(chat()->getMiddleUI());
    ASSERT_NE(v, nullptr);
    for (int i = 0; i < 30; ++i) add(ChatChannel_World, "line " + std::to_string(i));
    const auto& lines = chat()->getChatTexts();
    float total = 0.f;
    for (const ChatText& l : lines) total += static_cast<float>(l.middleNode->getHeight());
    // The list has to be taller than the view; otherwise there is nothing to scroll and the
    // position checks below would prove nothing.
    ASSERT_GT(total, static_cast<float>(v->getHeight()));
    // Newest lowest, each older one right above it, the oldest reaching the top.
    float y = static_cast<float>(v->getHeight()) - total;
    for (const ChatText& l : lines) {
        EXPECT_FLOAT_EQ(l.middleNode->getPositionX(), 5.f);
        EXPECT_FLOAT_EQ(l.middleNode->getPositionY(), y);
        y += static_cast<float>(l.middleNode->getHeight());
    }
    EXPECT_GT(v->getStartPos().y, 0.f);
    // Resting at the scroll maximum brings the newest line, which lies below the view's edge, into
    // sight.
    EXPECT_FLOAT_EQ(v->getStartPos().y, v->getScrollMax().y);
    // The small bar starts at 5 and does not scroll.
    UIScrollView* s = view(chat()->getSmallUI());
    EXPECT_FLOAT_EQ(lines.front().smallNode->getPositionY(), 5.f);
    EXPECT_FLOAT_EQ(s->getStartPos().y, 0.f);
}

TEST_F(ChatTest, HiddenChannelsLeaveEveryPresentationButLoudspeakerAndNoticesStay) {
    chat()->switchChatUI(ChatUIType_Middle);
    for (int i = 0; i < 10; ++i) add(ChatChannel_World, "w");
    add(ChatChannel_System, "sys");
    add(ChatChannel_Trumpet, "horn");
    chat()->AddTextToChannel("notice", ChatChannel_Notice);
    UI* settings = UIManager::Instance()->findUI("ChatUI_Opi.ui");
    ASSERT_NE(settings, nullptr);
    UI* systemCheck = child(settings, "ChooseUI115");
    ASSERT_NE(systemCheck, nullptr);
    EXPECT_TRUE(systemCheck->isVisible());
    // On the all page the full panel filters nothing by page, so a line hidden there can only be
    // hidden by the display setting.
    chat()->switchChannelPage(ChatChannel_All);
    press(child(settings, "select4"));  // channel 5
    EXPECT_FALSE(chat()->isShowChannel(ChatChannel_System));
    EXPECT_FALSE(systemCheck->isVisible());
    // One setting governs all three presentations. Each is switched to before its own widgets are
    // checked; the loudspeaker line and the notice must stay visible alongside the world lines.
    for (ChatUIType type : {ChatUIType_Small, ChatUIType_Middle, ChatUIType_Large}) {
        chat()->switchChatUI(type);
        for (const ChatText& l : chat()->getChatTexts()) {
            EXPECT_EQ(widgetOf(l, type)->isVisible(), l.channel != ChatChannel_System)
                << type << " channel " << l.channel;
        }
    }
    // The middle list's start still counts the hidden line.
    chat()->switchChatUI(ChatUIType_Middle);
    UIScrollView* v = view(chat()->getMiddleUI());
    float total = 0.f;
    for (const ChatText& l : chat()->getChatTexts()) total += static_cast<float>(l.middleNode->getHeight());
    // The start position is below zero only if the lines overflow the view, so the formula is
    // checked only then. The hidden line's height is still in the total.
    if (total > static_cast<float>(v->getHeight())) {
        EXPECT_FLOAT_EQ(chat()->getChatTexts().front().middleNode->getPositionY(),
                        static_cast<float>(v->getHeight()) - total);
    }
    // Channels outside 1..5 cannot be switched off.
    chat()->changeChowChatChannel(7);
    chat()->changeChowChatChannel(0);
    EXPECT_TRUE(chat()->isShowChannel(ChatChannel_World));
    // The same button switches the channel back on, and the check mark follows.
    press(child(settings, "select4"));
    EXPECT_TRUE(chat()->isShowChannel(ChatChannel_System));
    EXPECT_TRUE(systemCheck->isVisible());
}

TEST_F(ChatTest, TheSendingChannelAcceptsOnlyWhatTheHeroMayUse) {
    // A guild id of 0 means no guild, which gives tip T232, while 8 lets the guild channel
    // through. A refused channel leaves the sending channel, page and labels as they were.
    // Private, system and notice are passed over without a tip, and all stands for world. An
    // accepted channel also moves the page to itself.
    struct Case {
        int channel;
        long long guild;
        int edit;  // the sending channel after the call
        int page;
        const char* label;
        const char* tip;
    } cases[] = {
        {ChatChannel_All, 0, ChatChannel_World, ChatChannel_All, "T97", nullptr},
        {ChatChannel_Team, 0, ChatChannel_World, ChatChannel_All, "T97", "T231"},  // no team
        {ChatChannel_Guild, 0, ChatChannel_World, ChatChannel_All, "T97", "T232"},
        {ChatChannel_Guild, 8, ChatChannel_Guild, ChatChannel_Guild, "T100", nullptr},
        {ChatChannel_Trumpet, 0, ChatChannel_Trumpet, ChatChannel_Trumpet, "T801", nullptr},
        {ChatChannel_CrossServer, 0, ChatChannel_CrossServer, ChatChannel_CrossServer, "T3283", nullptr},
        {ChatChannel_Private, 0, ChatChannel_World, ChatChannel_All, "T97", nullptr},  // ignored
        {ChatChannel_System, 0, ChatChannel_World, ChatChannel_All, "T97", nullptr},
        {ChatChannel_Notice, 0, ChatChannel_World, ChatChannel_All, "T97", nullptr},
    };
    for (const Case& c : cases) {
        // The order matters: choosing the sending channel also moves the page, so the page is put
        // back to all afterwards.
        chat()->setEditChannel(ChatChannel_World);
        chat()->switchChannelPage(ChatChannel_All);
        // Drops the tips of earlier cases, so the list read below holds only what this call
        // raised.
        MessageTips::instance()->unInit();
        m_hero->setGuildID(c.guild);
        chat()->setEditChannel(static_cast<ChatChannel>(c.channel));
        EXPECT_EQ(chat()->getEditChannel(), c.edit) << c.channel;
        EXPECT_EQ(chat()->getChannelPage(), c.page) << c.channel;
        EXPECT_EQ(child(chat()->getMiddleUI(), "Chat_MainUI_Channel_Button1")->getText(), c.label)
            << c.channel;
        EXPECT_EQ(child(chat()->getLargeUI(), "ChatUI_Button1")->getText(), c.label) << c.channel;
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.channel;
    }
}

TEST_F(ChatTest, ThePickersOpenModallyAndCloseOnAChoice) {
    chat()->switchChatUI(ChatUIType_Middle);
    press(child(chat()->getMiddleUI(), "Chat_MainUI_Channel_Button1"));
    UI* picker = chat()->getChannelMiddle();
    EXPECT_TRUE(picker->isVisible());
    // While open, the picker is the only widget that gets messages. A choice must clear this
    // again, or the panel behind it would stay dead to touches.
    EXPECT_EQ(UIManager::Instance()->getOnlyMessage(), picker);
    // Needed before the guild button is pressed, since a hero without a guild would be refused the
    // channel.
    m_hero->setGuildID(3);
    press(child(picker, "Chat_MainUI_SelectChannel_Button1"));  // guild
    EXPECT_EQ(chat()->getEditChannel(), ChatChannel_Guild);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(UIManager::Instance()->getOnlyMessage(), nullptr);

    chat()->switchChatUI(ChatUIType_Large);
    press(child(chat()->getLargeUI(), "ChatUI_Button1"));
    EXPECT_TRUE(chat()->getChannelLarge()->isVisible());
    press(child(chat()->getChannelLarge(), "ChatUI_SelectChannel_Button2"));  // all: world
    EXPECT_EQ(chat()->getEditChannel(), ChatChannel_World);
    EXPECT_FALSE(chat()->getChannelLarge()->isVisible());
}

TEST_F(ChatTest, AFullPanelPageListsItsChannelAndTheNotices) {
    add(ChatChannel_World, "w");
    add(ChatChannel_Team, "t");
    add(ChatChannel_Trumpet, "horn");
    add(ChatChannel_System, "s");
    chat()->AddTextToChannel("n", ChatChannel_Notice);
    chat()->switchChatUI(ChatUIType_Large);
    // Choosing the world channel at start-up left the world page on.
    EXPECT_EQ(chat()->getChannelPage(), ChatChannel_World);
    press(child(chat()->getLargeUI(), "ChatUI_PageButton1"));
    // Gives the first letters of the visible lines from oldest to newest by walking the list
    // backwards. "wthsn" is world, team, loudspeaker, system and notice, in the order they were
    // added.
    auto shown = [] {
        std::string out;
        for (auto it = chat()->getChatTexts().rbegin(); it != chat()->getChatTexts().rend(); ++it)
            if (it->largeNode->isVisible()) out += it->text.substr(0, 1);
        return out;
    };
    EXPECT_EQ(shown(), "wths" + std::string("n"));
    // Tab buttons count from 1 and pages from 0, so button 1 is the all page and button 4 is page
    // 3.
    UI* tab4 = child(chat()->getLargeUI(), "ChatUI_PageButton4");  // page 3, team
    press(tab4);
    EXPECT_EQ(chat()->getChannelPage(), ChatChannel_Team);
    // Only the page's own channel and the notice remain; notices are listed on each page.
    EXPECT_EQ(shown(), "tn");
    EXPECT_TRUE(tab4->isDown());
    EXPECT_FALSE(child(chat()->getLargeUI(), "ChatUI_PageButton1")->isDown());
    // Choosing the loudspeaker channel moves the page to 7, where no tab is selected.
    chat()->setEditChannel(ChatChannel_Trumpet);
    EXPECT_EQ(chat()->getChannelPage(), ChatChannel_Trumpet);
    EXPECT_EQ(shown(), "hn");
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "ChatUI_PageButton" + std::to_string(i);
        EXPECT_FALSE(chat()->getLargeUI()->findUI(name)->isDown()) << name;
    }
    press(child(chat()->getLargeUI(), "ChatUI_PageButton1"));
    EXPECT_EQ(shown(), "wthsn");
    // Going back to the all page also takes the sending channel from the loudspeaker back to
    // world.
    EXPECT_EQ(chat()->getEditChannel(), ChatChannel_World);
}

TEST_F(ChatTest, ThePrivatePageStaysUntilTheWindowClosesAndIsNeverSelected) {
    // A conversation to show: without one the window refuses to open and the page goes back.
    TalkMsg hello;
    hello.text = "hi";
    hello.senderName = "Ann";
    FriendAudioTalkUI::instance()->setTalkNode("Ann", hello);
    chat()->switchChatUI(ChatUIType_Large);
    UI* privateTab = child(chat()->getLargeUI(), "ChatUI_PageButton3");
    press(privateTab);
    EXPECT_EQ(chat()->getChannelPage(), ChatChannel_Private);
    EXPECT_FALSE(privateTab->isDown());
    // While the private window is open, a tap on another tab is ignored: the page stays private
    // and the tapped tab doesn't light up.
    press(child(chat()->getLargeUI(), "ChatUI_PageButton2"));
    EXPECT_EQ(chat()->getChannelPage(), ChatChannel_Private);
    EXPECT_FALSE(child(chat()->getLargeUI(), "ChatUI_PageButton2")->isDown());
    // Closing the window puts the page back.
    FriendAudioTalkUI::instance()->show(false);
    EXPECT_EQ(chat()->getChannelPage(), ChatChannel_All);
    EXPECT_EQ(chat()->getEditChannel(), ChatChannel_World);
}

TEST_F(ChatTest, TheLockKeepsTheFullListWhereItIs) {
    chat()->switchChatUI(ChatUIType_Large);
    UIScrollView* v = view(chat()->getLargeUI());
    // Forty lines overflow the view, so that following the newest line is visible as a start
    // position above 0.
    for (int i = 0; i < 40; ++i) add(ChatChannel_World, "line " + std::to_string(i));
    EXPECT_GT(v->getStartPos().y, 0.f);
    // Scrolls away from the end by hand. If the lock failed, the next line would move the list
    // back to its maximum.
    v->setInitPos(eng::Point(0.f, 0.f));
    UI* lock = child(chat()->getLargeUI(), "Button23");
    UI* unlock = child(chat()->getLargeUI(), "Button24");
    EXPECT_TRUE(lock->isVisible());
    EXPECT_FALSE(unlock->isVisible());
    press(lock);
    EXPECT_TRUE(chat()->getChatLock());
    EXPECT_FALSE(lock->isVisible());
    EXPECT_TRUE(unlock->isVisible());
    add(ChatChannel_World, "while locked");
    EXPECT_FLOAT_EQ(v->getStartPos().y, 0.f);
    press(unlock);
    EXPECT_FALSE(chat()->getChatLock());
    // Unlocking by itself is not expected to scroll; the first line added afterwards brings the
    // list to its end.
    add(ChatChannel_World, "after");
    EXPECT_FLOAT_EQ(v->getStartPos().y, v->getScrollMax().y);
    EXPECT_GT(v->getStartPos().y, 0.f);
}

TEST_F(ChatTest, WithOnlyOneLockButtonTheLockStaysButUnlockingStillShowsTheLockButton) {
    chat()->switchChatUI(ChatUIType_Large);
    UI* lock = child(chat()->getLargeUI(), "Button23");
    UI* unlock = child(chat()->getLargeUI(), "Button24");
    unlock->removeFromParentAndCleanup(true);
    // Hidden beforehand, so that the check after unlocking can tell whether the button was really
    // shown again.
    lock->setVisible(false);
    // Locking needs both buttons. With one missing it changes nothing, neither the lock nor the
    // button's visibility.
    LockChatUI(nullptr, nullptr);
    EXPECT_FALSE(chat()->getChatLock());
    EXPECT_FALSE(lock->isVisible());
    // Sets the lock directly, as LockChatUI() can't do so here. Unlocking does not depend on the
    // missing button and shows the one that remains.
    chat()->setChatLock(true);
    UnLockChatUI(nullptr, nullptr);
    EXPECT_FALSE(chat()->getChatLock());
    EXPECT_TRUE(lock->isVisible());
}

TEST_F(ChatTest, ThePrivateMarkerOpensThePrivatePage) {
    // A sender id other than the hero's is what raises the marker. The line also gives the private
    // window a conversation to show, without which the page would not stay on private.
    ChatText l = line(ChatChannel_Private, "Ann", "psst", m_hero->getActorID() + 1);
    chat()->AddChat(l);
    UI* marker = child(chat()->getSmallUI(), "privateChat");
    ASSERT_TRUE(marker->isVisible());
    press(marker);
    EXPECT_EQ(chat()->getChannelPage(), ChatChannel_Private);
    // Opening the page counts as having seen the message, so the markers on both the small bar and
    // the middle panel go out together.
    EXPECT_FALSE(marker->isVisible());
    EXPECT_FALSE(child(chat()->getMiddleUI(), "privateChat")->isVisible());
}

TEST_F(ChatTest, UnInitDropsTheLinesAndResetsTheDisplaySettings) {
    add(ChatChannel_World);
    // Switches the world channel off, so that its being shown after unInit() proves a reset and
    // not an untouched default.
    chat()->changeChowChatChannel(ChatChannel_World);
    chat()->unInit();
    EXPECT_TRUE(chat()->getChatTexts().empty());
    EXPECT_TRUE(chat()->isShowChannel(ChatChannel_World));
    EXPECT_EQ(chat()->getSmallUI(), nullptr);
    EXPECT_FALSE(chat()->isOpenChat());
    // Brings the panels back, so teardown runs on a chat in its usual started state.
    chat()->init();
}

}  // namespace
}  // namespace chattest

namespace chattest {

// The back key on the full panel hides it and opens the middle one, as its close button does;
// the quit box is not reached.
TEST_F(ChatTest, TheBackKeyOnTheFullPanelReturnsToTheMiddleOne) {
    // The hooks are shared by the whole process. They are saved before the game's wiring replaces
    // them and put back at the end, so later tests run with the hooks they expect.
    const UIManagerHooks saved = UIManager::hooks();
    installGameWiring();
    chat()->switchChatUI(ChatUIType_Large);
    // Thirty steps of 0.05 make 1.5 seconds of opening and closing time, enough for the panel's
    // opening to finish before the back key is tried.
    for (int i = 0; i < 30; ++i) CMainUIOpenCloseHandle::instance()->Update(0.05f);
    ASSERT_TRUE(chat()->getLargeUI()->isVisible());
    // A true result means that a panel took the key, so the caller has no reason to go on to the
    // quit box.
    EXPECT_TRUE(UIManager::Instance()->hideTopUI());
    EXPECT_FALSE(chat()->getLargeUI()->isVisible());
    EXPECT_EQ(chat()->getChatUIType(), ChatUIType_Middle);
    EXPECT_TRUE(chat()->getMiddleUI()->isVisible());
    UIManager::setHooks(saved);
}

}  // namespace chattest
