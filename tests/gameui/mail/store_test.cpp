// The mail store: the list answer, the order the window shows, the attachment rule, the send
// answer and the take-attachment answer.

#include <gtest/gtest.h>

#include "MailEnv.h"
#include "UI/UI/UIScrollView.h"
#include "gameui/GameMainUI.h"
#include "gameui/Mail/MailReceiveUI.h"
#include "gameui/Mail/MailUI.h"
#include "gameui/Mail/MailWriteUI.h"

namespace {

using mailtest::mailInfo;

// Feeds server answers to the mail code and checks where they land: the records in gMailMgr.mails,
// the hero's list flag and unread count, and the widgets of the mail windows. A list answer goes
// through listMails, which fills the store and opens the window; the other answers are handed
// straight to their pk::On handlers. Windows, tips and message boxes outlive a single step, so the
// tests clear or hide them between cases. They also call settle after hiding a window, before the
// next press or check.
class MailStoreTest : public mailtest::MailTest {
protected:
    // Looked up afresh on each call, so no test holds a row list across a new answer. The result
    // is null when the layout is not loaded or the node is not a scroll view.
    UIScrollView* listView() {
        UI* root = UIManager::Instance()->findUI("Mail_Main.ui");
        return root ? dynamic_cast<UIScrollView*>(root->findUI("MailBoxSlip")) : nullptr;
    }
    static std::string rowText(UI* row, const char* name) {
        UI* w = row ? row->findUI(name) : nullptr;
        return w ? w->getText() : std::string("<none>");
    }
};

// The second argument of mailInfo is the read mark, 0 for unread, and the third is the item
// marker. Id -3 shows that the order compares signed ids: as an unsigned number it would stand
// before 9.
TEST_F(MailStoreTest, TheListAnswerStoresTheRecordsReversedAndTheWindowShowsUnreadFirstNewestFirst) {
    listMails({mailInfo(5, 1), mailInfo(9, 0, 1), mailInfo(-3, 0), mailInfo(7, 1), mailInfo(2, 0)});
    // Shown, therefore sorted: unread 9, 2, -3, then read 7, 5 (signed 64-bit ids).
    EXPECT_EQ(storeIds(), (std::vector<long long>{9, 2, -3, 7, 5}));
    // The flag marks the store as fresh. While it is set the mail button opens the window from the
    // store, and the notice of a new mail clears it.
    EXPECT_TRUE(hero->getMailListFlag());
    EXPECT_TRUE(CMailUI::instance()->isShow());
    UIScrollView* view = listView();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->getChildrenCount(), 5u);
    UI* first = UI::asUI(view->getChildren().at(0));
    EXPECT_EQ(first->findUI("MailInfoBase")->getParam64(), 9);
    EXPECT_EQ(rowText(first, "MailType"), "T110");  // items attached
    EXPECT_EQ(rowText(UI::asUI(view->getChildren().at(1)), "MailType"), "T109");
}

// Two mails are stored first, so the empty store is the work of the second answer and not the
// state the test began with.
TEST_F(MailStoreTest, AnEmptyListAnswerEmptiesTheStoreAndStillOpensTheWindow) {
    listMails({mailInfo(1, 0), mailInfo(2, 0)});
    listMails({});
    EXPECT_TRUE(gMailMgr.mails.empty());
    EXPECT_TRUE(CMailUI::instance()->isShow());
    EXPECT_EQ(listView()->getChildrenCount(), 0u);
}

TEST_F(MailStoreTest, AtMostFiftyRowsAreDrawnTheUnreadNewestOnes) {
    std::vector<pk::MailInfo> records;
    // Odd ids are read and even ones unread, 30 of each. The unread fill 30 rows and leave 20 for
    // the read, so the last row is 59 - 2 * 19 = 21.
    for (int i = 1; i <= 60; ++i) records.push_back(mailInfo(i, i % 2));
    listMails(records);
    UIScrollView* view = listView();
    ASSERT_EQ(view->getChildrenCount(), 50u);
    // 30 unread (even ids 60..2), then the read ones from 59 down: the fiftieth row is 21.
    EXPECT_EQ(UI::asUI(view->getChildren().at(0))->findUI("MailInfoBase")->getParam64(), 60);
    EXPECT_EQ(UI::asUI(view->getChildren().at(49))->findUI("MailInfoBase")->getParam64(), 21);
    // Rows stand 83 apart from the top.
    EXPECT_EQ(UI::asUI(view->getChildren().at(0))->getPositionY(), view->getHeight() - 88);
    // Positions grow upwards, so a lower row has the smaller value: the second one stands at the
    // view's height less 171.
    EXPECT_EQ(UI::asUI(view->getChildren().at(1))->getPositionY(), view->getHeight() - 88 - 83);
}

TEST_F(MailStoreTest, ServerNamesAndTitlesAreShownAsPlainText) {
    pk::MailInfo m = mailInfo(4, 0);
    m.senderName = "<C=0,255,0>Admin</C>";
    m.mailType = 1;
    listMails({m});
    UI* row = UI::asUI(listView()->getChildren().at(0));
    const std::string shown = rowText(row, "MailDay");
    // rfind with position 0 is a test for the start of the text: the row's own colour tag has to
    // come first, and the tag inside the sender's name must not survive.
    EXPECT_EQ(shown.rfind("<C=255,0,0>", 0), 0u) << shown;
    EXPECT_EQ(shown.find("<C=0,255,0>"), std::string::npos) << shown;
}

TEST_F(MailStoreTest, TheAttachmentRuleCountsItemsGoldAndSecondGold) {
    struct Case {
        int marker, gold, extra, gold2;
        bool has;
    } cases[] = {{0, 0, 0, 0, false},  {1, 0, 0, 0, true},  {-1, 0, 0, 0, false}, {0, 5, 0, 0, true},
                 {0, -5, 0, 0, false}, {0, 0, 3, 0, false}, {0, 0, 0, 2, true}};
    // Only amounts above zero count: a marker of -1 or a gold of -5 is no attachment. The extra
    // value of 3 does not count at all, while a second gold of 2 does.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.marker << " " << c.gold << " " << c.extra << " " << c.gold2);
        gMailMgr.mails.clear();
        listMails({mailInfo(1, 0, c.marker, c.gold, c.extra, c.gold2)});
        EXPECT_EQ(gMailMgr.getMailHasAttach(1), c.has);
        EXPECT_EQ(gMailMgr.mails[0].itemId1, c.marker);
        EXPECT_EQ(gMailMgr.mails[0].itemId2, c.marker);
    }
    // An id that is not in the store answers false.
    EXPECT_FALSE(gMailMgr.getMailHasAttach(99));
}

TEST_F(MailStoreTest, TheRemainingTimeCountsAgainstTheServerClock) {
    // The device clock is years away from this server clock.
    serverNow = 1000000;
    struct Case {
        int left;
        const char* text;
    } cases[] = {{-10, ""},
                 {59, ""},
                 {60, "T1131T116"},
                 {3599, "T11359T116"},
                 {3600, "T1131T115"},
                 {86399, "T11323T115"},
                 {86400, "T1131T114"},
                 {200000, "T1132T114"}};
    // The texts join a prefix, a number and a unit, with the number cut to whole units: 3599 / 60
    // gives 59 with T116, 86399 / 3600 gives 23 with T115, and 200000 / 86400 gives 2 with T114.
    // Below 60 seconds, and for a time already past, the text is empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(CMailUI::getMailRemainTimeDesc(static_cast<int>(serverNow) + c.left), c.text);
    }
}

TEST_F(MailStoreTest, TheSendAnswerClosesTheWritingWindowWhateverTheResult) {
    struct Case {
        int result;
        std::string box;
        int tip;
        bool closed;
    } cases[] = {{0, "T220", 0, true},  {-3, "T223", 0, true}, {5, "T215", 0, true},
                 {-7, "T515", 0, true}, {-8, "", 3347, true},  {-9, "", 3385, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Each round opens the window again, because the answer of the round before has closed it.
        CMailWriteUI::object().Load();
        CMailWriteUI::object().initWithIDAndName(0, "Eve");
        settle();
        ASSERT_TRUE(CMailWriteUI::object().isShow());
        // Old tips go first, or tipped could be met by one from an earlier round.
        MessageTips::instance()->unInit();
        pk::RequestSendMailAck ack;
        ack.result = static_cast<int8_t>(c.result);
        pk::OnRequestSendMailAck(&ack);
        EXPECT_EQ(boxText(), c.box);
        // A tip of 0 means the case expects a message box instead, and no tip is looked for.
        if (c.tip) {
            EXPECT_TRUE(tipped(c.tip));
        }
        settle();
        EXPECT_EQ(!CMailWriteUI::object().isShow(), c.closed);
        MessageBoxUI::deleteAllBox();
        CMailWriteUI::object().Show(false);
        settle();
    }
}

TEST_F(MailStoreTest, UnreadCountAndTheNewMailButton) {
    pk::RequestUnReadMailAck ack;
    ack.count = 3;
    pk::OnRequestUnReadMailAck(&ack);
    EXPECT_EQ(hero->getUnReadCount(), 3);
    // Set by hand so that the notice has something to clear; the same notice raises the count from
    // 3 to 4.
    hero->setMailListFlag(true);
    pk::InformNewMail news;
    pk::OnInformNewMail(&news);
    EXPECT_EQ(hero->getUnReadCount(), 4);
    EXPECT_FALSE(hero->getMailListFlag());
}

TEST_F(MailStoreTest, ATakeAnswerForAMailNoLongerStoredOrARefusalChangesNothing) {
    listMails({mailInfo(3, 1, 1, 10)});
    // The receive window's current id says which mail the answer is for. Id 77 is not stored, so
    // even a success has nothing to empty.
    CMailReceiveUI::object().setThisMailID(77);
    pk::RequestAcceptMailItemAck ack;
    ack.result = 0;
    pk::OnRequestAcceptMailItemAck(&ack);
    CMailReceiveUI::object().setThisMailID(3);
    ack.result = 5;
    pk::OnRequestAcceptMailItemAck(&ack);
    EXPECT_EQ(gMailMgr.mails[0].gold, 10);
    EXPECT_EQ(gMailMgr.mails[0].itemId1, 1);
    EXPECT_EQ(tipCount(), 0u);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    // Result 3 is a refusal with a tip of its own. It comes last because the checks above need a
    // tip count of zero.
    ack.result = 3;
    pk::OnRequestAcceptMailItemAck(&ack);
    EXPECT_TRUE(tipped(229));
}

TEST_F(MailStoreTest, TheMainScreenAsksForTheListOnlyWhileTheStoreIsStale) {
    connect();
    auto mailButton = [] {
        // The button's code travels in the handler's user data pointer, hence the cast through
        // intptr_t.
        CGameMainUI::OnMainShortBtnUP(nullptr,
                                      reinterpret_cast<void*>(intptr_t{CGameMainUI::eMainShortBtn_Mail}));
    };
    mailButton();
    // The second way to the mail window. Both presses find the store stale, so each sends a
    // request and neither opens the window.
    gMainUI.OnBtnMenuButton(11);
    const auto asks = sent(pk::RequestMailList::kId, 2);
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(decode(asks[0], &pk::ReadRequestMailList).playerId, 1);
    EXPECT_FALSE(CMailUI::instance()->isShow());
    listMails({mailInfo(1, 0)});
    CMailUI::instance()->Show(false, 0);
    settle();
    mailButton();
    EXPECT_TRUE(CMailUI::instance()->isShow());
    CMailUI::instance()->Show(false, 0);
    settle();
    gMainUI.OnBtnMenuButton(11);
    EXPECT_TRUE(CMailUI::instance()->isShow());
    // Still the two frames from the start: the later presses opened the window without asking the
    // server.
    EXPECT_EQ(frames(0).size(), 2u);
}

}  // namespace
