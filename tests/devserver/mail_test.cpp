// The game server's mail over real connections: a mail with a bag stack and money leaves the
// sender's bag at once, the receiver hears of it, lists, reads and takes it into its bag; the
// refusals keep the sender's bag; another's mail cannot be taken; mails are kept over a restart.

#include "SocialFixture.h"

namespace devtest {
namespace {

// Drives the mail requests of joined characters over their own connections and checks each step by
// the records the server sends back. A mail goes out through the sender's connection, the ack
// gives its result code, and the receiver's side is then read through its notice, its list and its
// own bag and money changes. Waiting for one type of record passes over others that came earlier,
// so the order of the reads matters. Listing a box is not neutral: it can raise the character's
// level, which sends further records.
class Mails : public SocialTest {
protected:
    // Attachment and money stay at their defaults, which the server accepts as a plain mail. A
    // test that wants them sets item1Id, item1Count and gold itself.
    static pk::RequestSendMail mail(const std::string& to, const std::string& title) {
        pk::RequestSendMail m;
        m.receiverName = to;
        m.title = title;
        m.content = "Five potions for the hunt.";
        return m;
    }
    // Returns -100 when no ack comes. The results expected here run from 0 down to -7, so a
    // missing answer can't pass for a refusal.
    static int sendResult(Player& p) {
        pk::RequestSendMailAck ack;
        return p->receive(ack) ? ack.result : -100;
    }
    pk::RequestMailListAck list(Player& p) {
        p->send(pk::RequestMailList{p.id});
        pk::RequestMailListAck l;
        EXPECT_TRUE(p->receive(l));
        return l;
    }
};

}  // namespace

TEST_F(Mails, AnAttachmentLeavesTheSenderAndEntersTheReceiversBag) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    pk::RequestSendMail m = mail("Bert", "Potions <C=255,0,0>for you</C>");
    m.item1Id = a.stackOf(kPotion);
    m.item1Count = 2;
    m.gold = 500;
    a->send(m);
    pk::PlayerItemAmountChanged left;
    ASSERT_TRUE(a->receive(left));
    EXPECT_EQ(left.id, m.item1Id);
    // The stack starts at five potions: 5 - 2 = 3. Part of a stack is reported as a new amount,
    // while a stack sent whole is reported as destroyed.
    EXPECT_EQ(left.amount, 3);
    pk::PlayerPropertyChanged money;
    ASSERT_TRUE(a->receive(money));
    ASSERT_EQ(money.changes.size(), 1u);
    EXPECT_EQ(money.changes[0].value, 30000 - 500);
    EXPECT_EQ(sendResult(a), 0);
    pk::InformNewMail notice;
    ASSERT_TRUE(b->receive(notice));

    b->send(pk::RequestUnReadMail{b.id});
    pk::RequestUnReadMailAck unread;
    ASSERT_TRUE(b->receive(unread));
    EXPECT_EQ(unread.count, 1);
    const pk::RequestMailListAck l = list(b);
    ASSERT_EQ(l.mails.size(), 1u);
    const pk::MailInfo& got = l.mails[0];
    EXPECT_EQ(got.senderId, a.id);
    EXPECT_EQ(got.senderName, "Anna");
    EXPECT_EQ(got.title, m.title);  // kept as written; the client shows it as plain text
    EXPECT_EQ(got.hasItems, 1);
    EXPECT_EQ(got.gold, 500);
    EXPECT_EQ(got.readState, 0);
    EXPECT_GT(got.expireTime, got.receiveTime);

    b->send(pk::RequestMailItemInfo{got.mailId});
    pk::RequestMailItemInfoAck items;
    ASSERT_TRUE(b->receive(items));
    ASSERT_EQ(items.items.size(), 1u);
    EXPECT_EQ(items.items[0].item_data_id, kPotion);
    EXPECT_EQ(items.items[0].amount, 2);

    b->send(pk::RequestAcceptMailItem{got.mailId, 1});
    pk::PlayerItemAmountChanged more;
    ASSERT_TRUE(b->receive(more));
    // The two potions join Bert's own stack and make no new one: same id, 5 + 2 = 7.
    EXPECT_EQ(more.id, b.stackOf(kPotion));
    EXPECT_EQ(more.amount, 7);
    // Listing the box also sent a level change of this same record type. The waits for the item
    // records have already passed over it, so this read gets the money; read straight after the
    // listing, it would hold the level.
    ASSERT_TRUE(b->receive(money));
    EXPECT_EQ(money.changes[0].value, 30000 + 500);
    pk::RequestAcceptMailItemAck taken;
    ASSERT_TRUE(b->receive(taken));
    EXPECT_EQ(taken.result, 0);
    // Taken once: nothing is left to take, and the mail shows read and empty.
    b->send(pk::RequestAcceptMailItem{got.mailId, 1});
    ASSERT_TRUE(b->receive(taken));
    // An emptied mail of one's own gives 3, while a mail that belongs to someone else gives 1.
    EXPECT_EQ(taken.result, 3);
    const pk::RequestMailListAck after = list(b);
    ASSERT_EQ(after.mails.size(), 1u);
    EXPECT_EQ(after.mails[0].readState, 1);
    EXPECT_EQ(after.mails[0].hasItems, 0);
    EXPECT_EQ(after.mails[0].gold, 0);

    // No answer to the deletion is read. The list asked for next on the same connection shows its
    // effect.
    b->send(pk::RequestDeleteMail{got.mailId});
    EXPECT_TRUE(list(b).mails.empty());
}

TEST_F(Mails, RefusedMailsKeepTheSendersBagAndMoney) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    const int64_t potions = a.stackOf(kPotion);
    int64_t sword = 0;
    for (const pk::ItemInfo& i : a.bag.items)
        if (i.item_data_id == kSword && i.location == 6) sword = i.id;
    // Id 0 is what the rows without an attachment use, so a missing sword must end the test here
    // or the worn-piece row would test something else.
    ASSERT_NE(sword, 0);
    // Each row breaks one rule, so its code tells which check refused it. The amounts sit just
    // past what Anna has: 6 of 5 potions, 30001 of 30000 money.
    struct Case {
        const char* what;
        std::string to;
        std::string title;
        std::string body;
        int64_t item;
        int count;
        int gold;
        int result;
    } cases[] = {
        {"nobody of that name", "Nobody", "Hi", "", 0, 0, 0, -1},
        {"to oneself", "Anna", "Hi", "", 0, 0, 0, -2},
        {"no title", "Bert", "", "", 0, 0, 0, -3},
        {"an over-long title", "Bert", std::string(65, 't'), "", 0, 0, 0, -3},
        {"an over-long body", "Bert", "Hi", std::string(1025, 'b'), 0, 0, 0, -4},
        {"a control byte", "Bert", "Hi", "line\x01", 0, 0, 0, -7},
        {"an item not in the bag", "Bert", "Hi", "", 123456789, 1, 0, -5},
        {"more pieces than the stack", "Bert", "Hi", "", potions, 6, 0, -5},
        {"a worn piece", "Bert", "Hi", "", sword, 1, 0, -5},
        {"an item that cannot leave", "Bert", "Hi", "", a.stackOf(3002), 1, 0, -5},
        {"more money than there is", "Bert", "Hi", "", 0, 0, 30001, -6},
        {"negative money", "Bert", "Hi", "", 0, 0, -5, -6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        pk::RequestSendMail m = mail(k.to, k.title);
        m.content = k.body;
        m.item1Id = k.item;
        m.item1Count = k.count;
        m.gold = k.gold;
        a->send(m);
        // The ack is read in every round, so each result belongs to the mail just sent.
        EXPECT_EQ(sendResult(a), k.result);
    }
    EXPECT_TRUE(nothing<pk::InformNewMail>(*b));
    EXPECT_TRUE(list(b).mails.empty());
    // The potions and the money are all there: a mail of all five and all the money goes.
    pk::RequestSendMail all = mail("Bert", "All of it");
    all.item1Id = potions;
    all.item1Count = 5;
    all.gold = 30000;
    a->send(all);
    // All five pieces leave, so the stack's end comes as PlayerDestroyItem and not as an amount of
    // 0. Had a refused mail kept even one potion or coin, this mail would be refused with -5 or
    // -6.
    pk::PlayerDestroyItem gone;
    ASSERT_TRUE(a->receive(gone));
    EXPECT_EQ(gone.id, potions);
    EXPECT_EQ(sendResult(a), 0);
}

TEST_F(Mails, AnothersMailCanBeNeitherTakenNorDeleted) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    pk::RequestSendMail m = mail("Bert", "For Bert");
    m.item1Id = a.stackOf(kStone);
    m.item1Count = 1;
    a->send(m);
    ASSERT_EQ(sendResult(a), 0);
    // The id is copied out before the temporary list dies. On an empty box at() throws, which
    // fails the test instead of reading past the end.
    const int64_t id = list(b).mails.at(0).mailId;
    c->send(pk::RequestAcceptMailItem{id, 1});
    pk::RequestAcceptMailItemAck taken;
    ASSERT_TRUE(c->receive(taken));
    EXPECT_EQ(taken.result, 1);
    c->send(pk::RequestDeleteMail{id});
    c->send(pk::RequestDeleteReadMail{{id}});
    EXPECT_EQ(list(b).mails.size(), 1u);
}

TEST_F(Mails, AMailToAnOffLinePlayerWaitsOverARestart) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    // Closing the connection takes Bert off line, but his character still exists, so his name
    // remains a valid receiver.
    b.gs.reset();
    a->send(mail("Bert", "While you were away"));
    ASSERT_EQ(sendResult(a), 0);
    a.gs.reset();
    ASSERT_TRUE(restart());
    // The first Player belonged to the server that was stopped. Bert enters anew, so the unread
    // count of 1 can only come from what was kept.
    Player b2 = join("bert", "Bert");
    b2->send(pk::RequestUnReadMail{b2.id});
    pk::RequestUnReadMailAck unread;
    ASSERT_TRUE(b2->receive(unread));
    EXPECT_EQ(unread.count, 1);
    b2->send(pk::RequestMailList{b2.id});
    pk::RequestMailListAck l;
    ASSERT_TRUE(b2->receive(l));
    ASSERT_EQ(l.mails.size(), 1u);
    EXPECT_EQ(l.mails[0].title, "While you were away");
    // Listing the box raises a character below the world's mail-list level to it.
    pk::PlayerPropertyChanged up;
    ASSERT_TRUE(b2->receive(up));
    ASSERT_EQ(up.changes.size(), 1u);
    EXPECT_EQ(up.changes[0].kind, 0);
    EXPECT_EQ(up.changes[0].value, 25);
    // A read mail without attachments goes with the read ones.
    b2->send(pk::MailReadNotice{l.mails[0].mailId});
    b2->send(pk::RequestDeleteReadMail{{l.mails[0].mailId}});
    b2->send(pk::RequestMailList{b2.id});
    // Neither the read notice nor the deletion has its answer read; this second list shows the
    // result of both.
    ASSERT_TRUE(b2->receive(l));
    EXPECT_TRUE(l.mails.empty());
}

TEST_F(Mails, RisingToTheMailListLevelResendsTheFightPoints) {
    Player a = join("anna", "Anna");
    // Refers to the points held in the Player since joining. The later record is read into a
    // separate object, so these stay the old values to compare with.
    const pk::GS2U_PlayerDetailedPonit& was = a.points;
    // The level's share is 40 a level: 800 at level 20, and 1000 once the listing has raised her
    // to 25.
    EXPECT_EQ(was.points0, 40 * 20);
    list(a);
    pk::PlayerPropertyChanged up;
    ASSERT_TRUE(a->receive(up));
    ASSERT_EQ(up.changes.size(), 1u);
    EXPECT_EQ(up.changes[0].value, 25);
    // The player head sums these: the level's share rises, the worn sword's stays.
    pk::GS2U_PlayerDetailedPonit now;
    ASSERT_TRUE(a->receive(now));
    EXPECT_EQ(now.points0, 40 * 25);
    EXPECT_EQ(now.points1, was.points1);
    EXPECT_EQ(now.points12, was.points12);
    // ... and the figure others see of her is that same sum.
    a->send(pk::RequestLookPlayer{a.id, 0});
    pk::RequestLookPlayer_Result look;
    ASSERT_TRUE(a->receive(look));
    // The look is asked for after the rise, so it must carry the new level share. points6 is the
    // fighting companion's part and counts in the sum too.
    EXPECT_EQ(look.baseInfo.battlePoint,
              now.points0 + now.points1 + now.points2 + now.points12 + now.points6);
}

}  // namespace devtest
