// Reading a mail: the read notice, the attached items (previews outside the hero's items),
// taking, deleting here and from the list, answering and black-listing.

#include <gtest/gtest.h>

#include <limits>

#include "MailEnv.h"
#include "UI/UI/UIEditNew.h"
#include "gameui/Mail/MailReceiveUI.h"
#include "gameui/Mail/MailUI.h"
#include "gameui/Mail/MailWriteUI.h"

namespace {

using mailtest::itemInfo;
using mailtest::mailInfo;

// Opens mails from the store in the reading window, presses its buttons and the list's, and checks
// the requests, tips and question boxes that follow. listMails() fills the store, which the
// reading window looks up by mail id each time a button is pressed, so a mail that has left the
// store turns the buttons into no-ops. The hero holds the unread count, and the list window holds
// the id waiting for a delete answer. Requests are read back only in tests that call connect()
// first.
class MailReadTest : public mailtest::MailTest {
protected:
    static std::string text(const char* name) {
        UI* root = CMailReceiveUI::object().getRoot();
        UI* w = root ? root->findUI(name) : nullptr;
        return w ? w->getText() : std::string("<none>");
    }
    // The item-information answer for a mail, as the server gives it for a mail with items.
    static void itemAnswer(long long mailId, std::vector<pk::ItemInfo> items) {
        pk::RequestMailItemInfoAck ack;
        ack.mailId = mailId;
        ack.items = std::move(items);
        pk::OnRequestMailItemInfoAck(&ack);
    }
};

TEST_F(MailReadTest, OpeningAnUnreadMailSendsOneNoticeAndLowersTheCountOnce) {
    connect();
    hero->setUnReadCount(2);
    listMails({mailInfo(4, 0, 0, 30, 0, -5)});
    CMailReceiveUI::object().Load(4);
    // The second load finds the mail marked as read, so the count goes from 2 to 1 and no further,
    // and one notice is sent. The mark is set in the store at once, without waiting for an answer.
    CMailReceiveUI::object().Load(4);
    EXPECT_EQ(hero->getUnReadCount(), 1);
    EXPECT_EQ(gMailMgr.mails[0].readFlag, 1);
    EXPECT_EQ(text("RecTitle"), "Title4");
    EXPECT_EQ(text("MailAcceptGold"), "30");
    EXPECT_EQ(text("MailAcceptGold2"), "0");  // negative second gold shows 0
    const auto notices = sent(pk::MailReadNotice::kId, 1);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(decode(notices[0], &pk::ReadMailReadNotice).mailId, 4);
    EXPECT_EQ(frames(0).size(), 1u);
}

TEST_F(MailReadTest, ANewMailAddsOneToTheServersUnreadCountAndStopsAtTheLargest) {
    const struct {
        int fromServer, afterNewMail;
    } cases[] = {{0, 1}, {5, 6}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromServer);
        pk::RequestUnReadMailAck ack;
        ack.count = c.fromServer;
        // The server's count replaces the old one: the second case starts with 1 left from the
        // first and still ends at 5 + 1 = 6.
        pk::OnRequestUnReadMailAck(&ack);
        pk::InformNewMail inform;
        // At the largest int the count has to stay, because adding one would overflow.
        pk::OnInformNewMail(&inform);
        EXPECT_EQ(hero->getUnReadCount(), c.afterNewMail);
    }
}

TEST_F(MailReadTest, AMailsTextsFromTheServerAreShownAsPlainText) {
    pk::MailInfo m = mailInfo(4, 1);
    m.title = "<C=0,0,255>Free gold</C>";
    m.content = "Click <O=1>here</O>";
    // This tag is never closed, so removing only matched pairs of tags would leave it in the name.
    m.senderName = "<C=1,2,3>GM";
    listMails({m});
    CMailReceiveUI::object().Load(4);
    for (const char* name : {"RecTitle", "MailAcceptContent", "RecSenderName"}) {
        SCOPED_TRACE(name);
        const std::string shown = text(name);
        EXPECT_EQ(shown.find("<C="), std::string::npos) << shown;
        EXPECT_EQ(shown.find("<O="), std::string::npos) << shown;
    }
}

TEST_F(MailReadTest, AttachedItemsArePreviewsThatNeverEnterTheHerosItems) {
    // The mail has to be in the store, marked as holding items, before the item answer arrives.
    // The answer itself then opens the window; no Load() is needed.
    listMails({mailInfo(6, 1, 1)});
    ClientItem* own = bagItem(900, 9001, 1);
    // The server's record of the attachment may carry the id of an item of the hero.
    itemAnswer(6, {itemInfo(900, 9002, 4), itemInfo(901, 9005, 1), itemInfo(902, 9003, 1)});
    EXPECT_TRUE(CMailReceiveUI::object().isShow());
    EXPECT_EQ(CMailReceiveUI::object().getThisMailID(), 6);
    // Attached items are counted from 1, so number 2 is the second record, item 9005.
    ASSERT_TRUE(CMailReceiveUI::object().getAttachItem(1));
    ASSERT_TRUE(CMailReceiveUI::object().getAttachItem(2));
    EXPECT_EQ(CMailReceiveUI::object().getAttachItem(2)->getItemData()->id, 9005);
    // The preview with id 900 must not replace the hero's item of that id: the lookup still
    // returns the same object, and the hero's list still has one entry.
    EXPECT_EQ(ItemMgr::instance()->findClientItemByDBID(900), own);
    EXPECT_EQ(ItemMgr::instance()->findClientItemByDBID(901), nullptr);
    EXPECT_EQ(ItemMgr::instance()->getClientItemListByIdentifier().size(), 1u);
    UI* cell = CMailReceiveUI::object().getRoot()->findUI("MailAcceptItem1");
    EXPECT_EQ(static_cast<const ItemData*>(cell->getUserData())->id, 9002);
    EXPECT_EQ(text("MailAcceptItem1_num"), "4");
    // An answer without items opens nothing and forgets nothing.
    CMailReceiveUI::object().Show(false);
    // Lets the closing animation end, so that a window seen afterwards could only have been opened
    // by the empty answer.
    settle();
    itemAnswer(6, {});
    EXPECT_FALSE(CMailReceiveUI::object().isShow());
    EXPECT_TRUE(CMailReceiveUI::object().getAttachItem(1));
}

TEST_F(MailReadTest, WhatTheTakeButtonSendsByContent) {
    connect();
    // Gold or second gold above zero makes the button send; the further value alone or negative
    // gold does not. The tip 3305 appears in just the cases that send nothing.
    struct Case {
        int marker, gold, extra, gold2;
        bool sends;
    } cases[] = {{0, 0, 0, 0, false},
                 {0, 9, 0, 0, true},
                 {0, 0, 0, 7, true},
                 {0, 0, 5, 0, false},
                 {0, -3, 0, 0, false}};
    size_t expected = 0;
    long long id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        // Drops the tips of the case before, which would otherwise be found again by tipped().
        MessageTips::instance()->unInit();
        listMails({mailInfo(id, 1, c.marker, c.gold, c.extra, c.gold2)});
        CMailReceiveUI::object().Load(id);
        OnBtnAcceptAttach(nullptr, nullptr);
        EXPECT_EQ(tipped(3305), !c.sends);
        if (c.sends) ++expected;
        ++id;
    }
    const auto takes = sent(pk::RequestAcceptMailItem::kId, expected);
    ASSERT_EQ(takes.size(), expected);
    const pk::RequestAcceptMailItem first = decode(takes[0], &pk::ReadRequestAcceptMailItem);
    // Ids start at 10 and that mail is empty, so the first request is for 11. A take from the
    // reading window has takeAll 0, unlike the button for all mails.
    EXPECT_EQ(first.mailId, 11);
    EXPECT_EQ(first.takeAll, 0);
}

TEST_F(MailReadTest, AMailHoldingOnlyTheFurtherValueIsNeitherTakenNorDeletedHere) {
    connect();
    listMails({mailInfo(20, 1, 0, 0, 8, 0)});
    CMailReceiveUI::object().Load(20);
    settle();
    OnBtnAcceptAttach(nullptr, nullptr);
    EXPECT_TRUE(tipped(3305));
    OnBtnToDeleteMail(nullptr, nullptr);
    // Here the delete is refused with a tip and no question, while the list below does ask for the
    // same mail.
    EXPECT_TRUE(tipped(3029));
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    EXPECT_EQ(gMailMgr.mails.size(), 1u);
    EXPECT_EQ(gMailMgr.mails[0].extraAttach, 8);
    EXPECT_TRUE(sent(pk::RequestAcceptMailItem::kId, 0).empty());
    EXPECT_TRUE(sent(pk::RequestDeleteReadMail::kId, 0).empty());
    // From the list it goes with the question for a mail without attachments.
    UI* button = UI::node();
    // The list's delete button carries the mail id in its 64-bit parameter, so a bare node is
    // enough to play it.
    button->setParam64(20);
    _onDeleteAMail(button, nullptr);
    EXPECT_EQ(boxText(), "T216");
}

TEST_F(MailReadTest, AnEmptyMailIsDeletedHereAfterTheQuestion) {
    connect();
    listMails({mailInfo(30, 1), mailInfo(31, 1)});
    CMailReceiveUI::object().Load(30);
    OnBtnToDeleteMail(nullptr, nullptr);
    EXPECT_EQ(boxText(), "T216");
    answerBox(enMSG_No);
    EXPECT_EQ(gMailMgr.mails.size(), 2u);
    OnBtnToDeleteMail(nullptr, nullptr);
    answerBox(enMSG_Yes);
    // The mail leaves the store on YES, before any answer from the server.
    EXPECT_EQ(storeIds(), (std::vector<long long>{31}));
    // Deleting from the reading window uses another message than deleting from the list, which
    // sends RequestDeleteMail.
    EXPECT_EQ(sent(pk::RequestDeleteReadMail::kId, 1).size(), 1u);
}

TEST_F(MailReadTest, DeletingFromTheList) {
    connect();
    hero->setUnReadCount(1);
    // One mail for each path: 40 is unread and empty, 41 is marked as holding items, 42 holds 9
    // second gold.
    listMails({mailInfo(40, 0), mailInfo(41, 1, 1), mailInfo(42, 1, 0, 0, 0, 9)});
    // Second gold: refused at once.
    UI* button = UI::node();
    button->setParam64(42);
    _onDeleteAMail(button, nullptr);
    EXPECT_TRUE(tipped(1385));
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    // With items the question warns; NO keeps the mail and forgets the pending id.
    button->setParam64(41);
    _onDeleteAMail(button, nullptr);
    EXPECT_EQ(boxText(), "T217");
    answerBox(enMSG_No);
    EXPECT_EQ(CMailUI::instance()->getDeleteMailID(), 0);
    EXPECT_EQ(gMailMgr.mails.size(), 3u);
    // An unread mail deleted lowers the count.
    button->setParam64(40);
    _onDeleteAMail(button, nullptr);
    EXPECT_EQ(boxText(), "T216");
    answerBox(enMSG_Yes);
    EXPECT_EQ(hero->getUnReadCount(), 0);
    // The store lists 42 before 41, the reverse of the order in the message.
    EXPECT_EQ(storeIds(), (std::vector<long long>{42, 41}));
    const auto deletes = sent(pk::RequestDeleteMail::kId, 1);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(decode(deletes[0], &pk::ReadRequestDeleteMail).mailId, 40);
}

TEST_F(MailReadTest, TakeAllAsksForEveryMailWithItemsGoldOrSecondGold) {
    connect();
    // 53 holds only the further value, 55 a negative marker: neither is asked for.
    listMails({mailInfo(50, 1), mailInfo(51, 1, 1), mailInfo(52, 1, 0, 3), mailInfo(53, 1, 0, 0, 4),
               mailInfo(54, 1, 0, 0, 0, 6), mailInfo(55, 1, -1)});
    onBtnGetAllAttachment(nullptr, nullptr);
    std::vector<long long> ids;
    for (const auto& f : sent(pk::RequestAcceptMailItem::kId, 3)) {
        const pk::RequestAcceptMailItem r = decode(f, &pk::ReadRequestAcceptMailItem);
        EXPECT_EQ(r.takeAll, 1);
        ids.push_back(r.mailId);
    }
    // Sorted because the order of the requests is not part of what is checked, only which mails
    // are asked for, one request each.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<long long>{51, 52, 54}));
}

TEST_F(MailReadTest, ReplyingOpensAnEmptyWindowToTheSender) {
    listMails({mailInfo(60, 1)});
    CMailWriteUI::object().Load();
    // Leaves an older recipient in the write window, which the reply must replace. Afterwards the
    // name is the sender's and the id is 0, neither the old 3 nor the sender's 560.
    CMailWriteUI::object().initWithIDAndName(3, "Old");
    CMailReceiveUI::object().Load(60);
    OnBtnReplyMail(nullptr, nullptr);
    auto* to = dynamic_cast<UIEditNew*>(CMailWriteUI::object().getRoot()->findUI("MailRecNameInput"));
    ASSERT_TRUE(to);
    EXPECT_EQ(to->getText(), "Sender60");
    EXPECT_EQ(CMailWriteUI::object().getRecieveID(), 0);
    // A mail gone from the store makes the buttons do nothing.
    gMailMgr.mails.clear();
    to->setText("");
    OnBtnReplyMail(nullptr, nullptr);
    OnBtnAcceptAttach(nullptr, nullptr);
    OnBtnToDeleteMail(nullptr, nullptr);
    EXPECT_EQ(to->getText(), "");
    EXPECT_EQ(tipCount(), 0u);
}

}  // namespace
