// The contact lists: loads, notices and removals as the server sends them, the requests that
// leave through the model, the result and blessing tips, and the chat's black list.

#include <gtest/gtest.h>

#include "FriendEnv.h"
#include "common/base/StringUtil.h"
#include "game/Chat/Chat.h"
#include "gameui/IconRemindPage.h"

namespace {

using friendtest::contact;
using friendtest::ids;

// Feeds the contact model server messages and direct calls, then checks its lists, the requests
// that reach the test server, the tips, the chat and the redraw events. The model is a singleton
// that the base fixture empties before and after a test. Loading the friend list also gives the
// model the hero's own id, so tests that depend on that id load friends first. Requests need
// connect() before them, and most changes to the lists wait for the server's answer.
class ContactListsTest : public friendtest::FriendTest {};

TEST_F(ContactListsTest, AFriendListBeforeTheHeroExistsIsDropped) {
    // A registry without a hero becomes the current one, so the load finds nobody to belong to.
    // The fixture's registry has to be current again before the second load.
    ActorManager empty;
    empty.makeCurrent();
    loadFriends({contact(5, "Ann", 3)});
    EXPECT_FALSE(model()->IsInit(EFriend_Friend));
    EXPECT_TRUE(model()->GetVecData(EFriend_Friend).empty());
    registry.makeCurrent();
    loadFriends({contact(5, "Ann", 3)});
    EXPECT_TRUE(model()->IsInit(EFriend_Friend));
    EXPECT_EQ(model()->getOwnId(), 1);
}

// A list may come in several messages: each load appends; only the enemy list comes whole.
TEST_F(ContactListsTest, LoadsAppendToTheirListAndFriendsStayInFriendshipOrder) {
    // Higher friendship comes first and equal values keep their arrival order: 9, then Ann and Cy
    // with 5 each, then -2.
    loadFriends({contact(5, "Ann", 5), contact(6, "Bob", 9), contact(7, "Cy", 5), contact(8, "Di", -2)});
    EXPECT_EQ(ids(model()->GetVecData(EFriend_Friend)), (std::vector<long long>{6, 5, 7, 8}));
    // Ed also has 5, so he goes behind Ann and Cy but ahead of Di with -2.
    loadFriends({contact(9, "Ed", 5)});  // the rest of the list
    EXPECT_EQ(ids(model()->GetVecData(EFriend_Friend)), (std::vector<long long>{6, 5, 7, 9, 8}));

    // The lambdas capture nothing, so they convert to plain function pointers and one loop can
    // drive three different message types.
    struct Case {
        void (*load)(const std::vector<pk::FriendInfo>&);
        EFriend_Type type;
        std::vector<long long> after;
    } cases[] = {{[](const std::vector<pk::FriendInfo>& e) {
                      pk::GS2U_LoadBlack m;
                      m.entries = e;
                      pk::OnGS2U_LoadBlack(&m);
                  },
                  EFriend_Black,
                  {21, 22, 23}},
                 {[](const std::vector<pk::FriendInfo>& e) {
                      pk::GS2U_LoadTemp m;
                      m.entries = e;
                      pk::OnGS2U_LoadTemp(&m);
                  },
                  EFriend_Temp,
                  {21, 22, 23}},
                 {[](const std::vector<pk::FriendInfo>& e) {
                      pk::GS2U_LoadEnemy m;
                      m.entries = e;
                      pk::OnGS2U_LoadEnemy(&m);
                  },
                  EFriend_Enemy,
                  {23}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The values 7, 1 and 9 would give 23, 21, 22 if these lists were sorted like the friend
        // list. The second load then shows whether a list grows or is replaced.
        c.load({contact(21, "X", 7), contact(22, "Y", 1)});
        c.load({contact(23, "Z", 9)});
        EXPECT_EQ(ids(model()->GetVecData(c.type)), c.after);  // arrival order
        EXPECT_TRUE(model()->IsInit(c.type));
    }

    // Leaving the world empties the lists, so the next entry's loads do not double them.
    model()->unInit();
    loadFriends({contact(5, "Ann", 5)});
    EXPECT_EQ(ids(model()->GetVecData(EFriend_Friend)), (std::vector<long long>{5}));
    EXPECT_TRUE(model()->GetVecData(EFriend_Black).empty());
}

TEST_F(ContactListsTest, TheOwnIdCountsAsFriendAndBlack) {
    loadFriends({contact(5, "Ann")});
    // Id 1 is the hero's and stands in neither list; both checks answer true for it because it
    // equals the own id.
    EXPECT_TRUE(model()->IsFriend(1));
    EXPECT_TRUE(model()->IsBlack(1));
    EXPECT_TRUE(model()->IsFriend(5));
    EXPECT_FALSE(model()->IsBlack(5));
    // Unknown list numbers read the black list.
    EXPECT_EQ(&model()->GetVecData(static_cast<EFriend_Type>(0)), &model()->GetVecData(EFriend_Black));
    // Addresses are compared because two different empty lists would also be equal by content.
    EXPECT_EQ(&model()->GetVecData(static_cast<EFriend_Type>(7)), &model()->GetVecData(EFriend_Black));
}

TEST_F(ContactListsTest, AFriendNoticeAddsOrUpdatesAndAnnouncesOnlyAChangedOnlineState) {
    CChat* chat = CChat::instance();
    loadFriends({contact(5, "Ann", 4)});
    const size_t lines = chat->getChatTexts().size();
    notice(contact(6, "<C=255,0,0>Bo", 2, true));  // new, on line: no line for it
    EXPECT_EQ(chat->getChatTexts().size(), lines);
    // The online flag goes from on to off, which writes the line; the friendship value changes in
    // the same notice.
    notice(contact(6, "<C=255,0,0>Bo", 9, false));
    ASSERT_EQ(chat->getChatTexts().size(), lines + 1);
    // New lines are put at the front, so the front one is the line just written.
    const ChatText& line = chat->getChatTexts().front();
    EXPECT_EQ(line.channel, ChatChannel_System);
    EXPECT_EQ(line.senderId, 0);
    // The name stays text inside the rich line.
    EXPECT_EQ(line.text, "T825 " + StringUtil::escapeRichText("<C=255,0,0>Bo"));
    EXPECT_NE(line.text.find("<C=255"), 0u);
    notice(contact(6, "<C=255,0,0>Bo", 9, false));  // unchanged: quiet
    EXPECT_EQ(chat->getChatTexts().size(), lines + 1);
    // The name changes too, and the line uses the new one. Text 824 announces coming on line, 825
    // going off line.
    notice(contact(6, "Bo", 9, true));
    EXPECT_EQ(chat->getChatTexts().front().text, "T824 Bo");
    // The friendship value moved Bo ahead.
    EXPECT_EQ(ids(model()->GetVecData(EFriend_Friend)), (std::vector<long long>{6, 5}));
    EXPECT_FALSE(model()->GetFriendInfo(6, EFriend_Friend)->name.empty());
    // Temporary and black notices keep every field; other list numbers change nothing.
    notice(contact(30, "Tmp", 0, false, 2));
    notice(contact(31, "Blk", 0, true, 3));
    notice(contact(32, "Odd", 0, true, 6));
    ASSERT_NE(model()->GetFriendInfo(30, EFriend_Temp), nullptr);
    EXPECT_FALSE(model()->GetFriendInfo(30, EFriend_Temp)->online);
    EXPECT_EQ(model()->GetFriendInfo(31, EFriend_Black)->name, "Blk");
    // Unknown list numbers read the black list, so a wrongly stored type 6 contact would most
    // likely show up there.
    EXPECT_EQ(model()->GetFriendInfo(32, EFriend_Black), nullptr);
}

// Friends and enemies have their own confirmations; every other type, 2 included, is the black list's.
TEST_F(ContactListsTest, RemovalConfirmationsTakeTheEntryFromTheirList) {
    struct Case {
        int type;
        EFriend_Type list;
    } cases[] = {
        {1, EFriend_Friend}, {2, EFriend_Black}, {3, EFriend_Black}, {4, EFriend_Enemy}, {5, EFriend_Black}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        model()->unInit();
        loadFriends({contact(5, "Ann", 1), contact(6, "Bob", 2)});
        // Together with the friend and enemy entries this puts player 5 into all four lists, so a
        // removal from the wrong list is noticed.
        for (int t : {2, 3}) notice(contact(5, "Ann", 0, true, t));
        pk::GS2U_AddEnemy enemy;
        enemy.info = contact(5, "Ann", 0, true, 4);
        pk::OnGS2U_AddEnemy(&enemy);
        removed(c.type, 5);
        // Player 5 must be missing from the expected list and still present in the other three.
        for (EFriend_Type l : {EFriend_Friend, EFriend_Temp, EFriend_Black, EFriend_Enemy})
            EXPECT_EQ(model()->GetFriendInfo(5, l) == nullptr, l == c.list) << "list " << l;
    }
    removed(1, 404);  // no such entry: nothing changes
    EXPECT_EQ(ids(model()->GetVecData(EFriend_Friend)), (std::vector<long long>{6, 5}));
}

TEST_F(ContactListsTest, TheMentorListFollowsTheFriendListAndLosesRemovedFriends) {
    // The apprentice ids are set before the load because loading friends also builds the mentor
    // list. Ann is a friend but no apprentice and stays out.
    hero->setStudentIdList({8, 6});
    loadFriends({contact(5, "Ann", 1), contact(6, "Bob", 2), contact(8, "Cy", 3)});
    EXPECT_EQ(ids(model()->GetVecData(EFriend_ShiTu)), (std::vector<long long>{8, 6}));
    // The removal refreshes the mentor list by itself, whereas changing the hero's teacher below
    // needs an explicit updateshituList().
    removed(1, 8);
    EXPECT_EQ(ids(model()->GetVecData(EFriend_ShiTu)), (std::vector<long long>{6}));
    // With a mentor, apprentices are not listed; a mentor who is no friend is not either.
    hero->setTeacherId(5);
    model()->updateshituList();
    EXPECT_EQ(ids(model()->GetVecData(EFriend_ShiTu)), (std::vector<long long>{5}));
    // 77 is not among the friends. The list ends up empty and does not fall back to apprentice
    // Bob, who is still a friend.
    hero->setTeacherId(77);
    model()->updateshituList();
    EXPECT_TRUE(model()->GetVecData(EFriend_ShiTu).empty());
    hero->setTeacherId(0);
    hero->setStudentIdList({});
}

TEST_F(ContactListsTest, EnemiesArriveOneByOneAndTheSamePlayerTwiceIsTwoEntries) {
    pk::GS2U_AddEnemy m;
    m.info = contact(40, "Foe", 0, true, 4);
    pk::OnGS2U_AddEnemy(&m);
    // The same message is delivered twice on purpose: enemies are appended without looking for an
    // existing id.
    pk::OnGS2U_AddEnemy(&m);
    EXPECT_EQ(ids(model()->getEnemyList()), (std::vector<long long>{40, 40}));
    model()->unInit();
    EXPECT_TRUE(model()->getEnemyList().empty());
    EXPECT_FALSE(model()->IsInit(EFriend_Friend));
}

TEST_F(ContactListsTest, RequestsLeaveOnlyWhenTheyMeanSomething) {
    connect();
    // Before the friend list the own id is still 0: a name typed into the add box (id 0) is
    // nobody's own.
    clearTips();
    model()->AddFriend(0, "Early", EFriend_Friend);
    EXPECT_TRUE(tips().empty());
    ASSERT_EQ(m_server->received<pk::srv::U2GS_AddFriend>(1).size(), 1u);
    loadFriends({contact(5, "Ann", 1)});
    clearTips();
    // Of the six calls from here on, two are refused with a tip because they name the hero by id
    // or by name. The empty name and the temporary list send nothing, so only Bob and Cy leave.
    model()->AddFriend(1, "Someone", EFriend_Friend);  // the hero's id
    model()->AddFriend(0, "Hero", EFriend_Friend);     // the hero's name
    EXPECT_EQ(tips(), (std::vector<std::string>{"T418", "T418"}));
    model()->AddFriend(0, "", EFriend_Friend);
    model()->AddFriend(9, "Tmp", EFriend_Temp);
    model()->AddFriend(0, "Bob", EFriend_Friend);
    model()->AddFriend(7, "Cy", EFriend_Black);
    // The count covers the whole connection, so the request for Early from before the friend list
    // is still the first of the three.
    const auto adds = m_server->received<pk::srv::U2GS_AddFriend>(3);
    ASSERT_EQ(adds.size(), 3u);
    EXPECT_EQ(adds[0].name, "Early");
    EXPECT_EQ(adds[1].playerId, 0);
    EXPECT_EQ(adds[1].name, "Bob");
    EXPECT_EQ(adds[1].listType, 1);
    EXPECT_EQ(adds[2].playerId, 7);
    EXPECT_EQ(adds[2].listType, 3);

    // A temporary contact goes at once and locally; the others wait for the server.
    model()->AddTempFriend(12, "Tmp", 1, 20, 0, 2);
    model()->DelFriend(12, EFriend_Temp);
    EXPECT_EQ(model()->GetFriendInfo(12, EFriend_Temp), nullptr);
    // Only this request leaves; the next two are dropped for player id 0 and for type 6.
    model()->DelFriend(5, EFriend_Friend);
    model()->DelFriend(0, EFriend_Friend);
    model()->DelFriend(5, static_cast<EFriend_Type>(6));
    const auto dels = m_server->received<pk::srv::U2GS_DeleteFriend>(1);
    ASSERT_EQ(dels.size(), 1u);
    EXPECT_EQ(dels[0].playerId, 5);
    EXPECT_EQ(dels[0].listType, 1);
    // Asking does not remove anything: Ann stays until the server's removal message arrives.
    EXPECT_NE(model()->GetFriendInfo(5, EFriend_Friend), nullptr);

    // Queries at most once per half minute and list.
    model()->SendQuery(EFriend_Friend);
    model()->SendQuery(EFriend_Friend);
    model()->SendQuery(EFriend_Black);
    model()->SendQuery(EFriend_Enemy);
    EXPECT_EQ(m_server->received<pk::srv::U2GS_QueryFriend>(1).size(), 1u);
    EXPECT_EQ(m_server->received<pk::srv::U2GS_QueryBlack>(1).size(), 1u);
    // The query carries the hero's own id, not the id of a contact.
    EXPECT_EQ(m_server->received<pk::srv::U2GS_QueryFriend>(0).at(0).playerId, 1);
}

TEST_F(ContactListsTest, ResultAndBlessingTipsFollowTheirTables) {
    // A null text means that no tip may appear. The same code can differ by list: -2 gives T408
    // for list 1 and stays silent for list 3.
    struct Tip {
        int list, code;
        const char* text;
    } results[] = {{1, 0, "T3291"}, {3, 0, "T3315"},  {1, -2, "T408"}, {3, -2, nullptr},
                   {3, -4, "T417"}, {1, -7, "T2094"}, {2, 0, nullptr}, {1, -3, nullptr}};
    for (const Tip& t : results) {
        clearTips();
        pk::GS2U_FriendTips m;
        m.listType = static_cast<int8_t>(t.list);
        m.result = static_cast<int8_t>(t.code);
        pk::OnGS2U_FriendTips(&m);
        EXPECT_EQ(tips(), t.text ? std::vector<std::string>{t.text} : std::vector<std::string>{})
            << t.list << " " << t.code;
    }
    // Text 962 takes a number, which is 0 here. Codes 0 and 7, on either side of the listed ones,
    // give no tip.
    struct Error {
        int code;
        const char* text;
    } errors[] = {{1, "T954"}, {5, "T958"}, {6, "T962 0"}, {0, nullptr}, {7, nullptr}};
    for (const Error& e : errors) {
        clearTips();
        pk::U2GS_StartFriendBlessError m;
        m.errorCode = e.code;
        pk::OnU2GS_StartFriendBlessError(&m);
        EXPECT_EQ(tips(), e.text ? std::vector<std::string>{e.text} : std::vector<std::string>{}) << e.code;
    }
    // The success message carries only an id, so Ann has to be a friend for the tip to show her
    // name. Player 404 is unknown and adds no tip.
    loadFriends({contact(5, "Ann", 1)});
    clearTips();
    pk::U2GS_StartFriendBlessSucc done;
    done.playerId = 5;
    done.blessValue = 12;
    pk::OnU2GS_StartFriendBlessSucc(&done);
    done.playerId = 404;
    pk::OnU2GS_StartFriendBlessSucc(&done);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T959 Ann 12"}));
    pk::U2GS_FriendBlessCnt count;
    count.blessCount = 4;
    pk::OnU2GS_FriendBlessCnt(&count);
    EXPECT_EQ(model()->getBlessCnt(), 4);
}

TEST_F(ContactListsTest, AFriendRequestBecomesAReminderIcon) {
    CIconRemindPage* strip = CIconRemindPage::instance();
    const size_t before = strip->icons().size();
    pk::GS2U_AddAcceptResult m;
    m.playerId = 33;
    m.name = "Asker";
    pk::OnGS2U_AddAcceptResult(&m);
    ASSERT_EQ(strip->icons().size(), before + 1);
    const IconData* icon = strip->icons().back();
    EXPECT_EQ(icon->type, Icon_Friend);
    // The cast depends on the icon type checked just above, since the type tells which data the
    // icon carries.
    EXPECT_EQ(static_cast<const IconUserFriend*>(icon->data)->id, 33);
    // The icon strip is shared between tests and the fixture does not empty it, so that happens
    // here.
    strip->unInit();
}

TEST_F(ContactListsTest, TheChatDropsLinesOfBlackListedSendersOnly) {
    pk::GS2U_LoadBlack black;
    black.entries = {contact(9, "Pest", 0, true, 3)};
    pk::OnGS2U_LoadBlack(&black);
    CChat* chat = CChat::instance();
    // IsBlack also answers true for the own id, so senders 0 (the own id before a friend list
    // arrives) and 1 (the hero) check that such lines are still kept.
    struct Case {
        long long sender;
        bool kept;
    } cases[] = {{9, false}, {10, true}, {0, true}, {1, true}};
    for (const Case& c : cases) {
        // Kept lines pile up in the chat, so the size is taken anew for each sender.
        const size_t before = chat->getChatTexts().size();
        ChatText line;
        line.channel = ChatChannel_World;
        line.senderId = c.sender;
        line.senderName = "S" + std::to_string(c.sender);
        line.text = "hello";
        chat->AddChat(line);
        EXPECT_EQ(chat->getChatTexts().size(), before + (c.kept ? 1 : 0)) << c.sender;
    }
}

}  // namespace

namespace {

// The record lives outside the test because the subscribed callback is a plain function and cannot
// capture a local vector.
std::vector<int>& redrawn() {
    static std::vector<int> pages;
    return pages;
}
void noteRedraw(EFriend_Type page) {
    redrawn().push_back(page);
}

// A load, a notice of any list type and a removal redraw their own page and no other.
TEST_F(ContactListsTest, EachLoadNoticeAndRemovalRedrawsItsOwnPageOnly) {
    // Subscribing and unsubscribing use the same function address, which is how the handler is
    // found again at the end.
    friendEvents().listChanged.subscribe(&noteRedraw);
    struct Case {
        const char* what;
        void (*act)();
        std::vector<int> pages;
    };
    // The cases run in order and build on each other: Cy is new first and known afterwards, and
    // Ann is loaded before she is removed. A redraw does not need a change: list 6 stores nothing
    // and player 404 is in no list, yet pages 6 and 3 are announced.
    const Case cases[] = {
        {"friend load", [] { loadFriends({contact(5, "Ann", 1)}); }, {1}},
        {"new friend", [] { notice(contact(7, "Cy", 0, true, 1)); }, {1}},
        {"known friend", [] { notice(contact(7, "Cy", 3, true, 1)); }, {1}},
        {"temporary", [] { notice(contact(8, "Tmp", 0, true, 2)); }, {2}},
        {"black", [] { notice(contact(9, "Blk", 0, true, 3)); }, {3}},
        {"enemy", [] { notice(contact(10, "Foe", 0, true, 4)); }, {4}},
        {"mentor", [] { notice(contact(11, "Sage", 0, true, 5)); }, {5}},
        {"list 6", [] { notice(contact(12, "Odd", 0, true, 6)); }, {6}},
        {"friend removed", [] { removed(1, 5); }, {1}},
        {"black removed, no such entry", [] { removed(3, 404); }, {3}},
    };
    for (const Case& c : cases) {
        // Cleared before each act, so the comparison also catches a second redraw of the same
        // page.
        redrawn().clear();
        c.act();
        EXPECT_EQ(redrawn(), c.pages) << c.what;
    }
    // The event source outlives this test; a handler left behind would go on recording in later
    // ones.
    friendEvents().listChanged.unsubscribe(&noteRedraw);
}

// A removal request leaves for every type but 0 and those above 5, negative ones included.
TEST_F(ContactListsTest, ARemovalRequestIsDroppedOnlyForType0AndTypesAbove5) {
    connect();
    loadFriends({contact(5, "Ann", 1)});
    // 0, 6 and 7 are dropped, while -1, 5 and 1 leave in that order, which the indexes below rely
    // on. Type 5 is the highest one let through.
    for (int type : {0, -1, 6, 7, 5, 1}) model()->DelFriend(5, static_cast<EFriend_Type>(type));
    const auto dels = m_server->received<pk::srv::U2GS_DeleteFriend>(3);
    ASSERT_EQ(dels.size(), 3u);
    EXPECT_EQ(dels[0].listType, -1);
    EXPECT_EQ(dels[1].listType, 5);
    EXPECT_EQ(dels[2].listType, 1);
    for (const auto& d : dels) EXPECT_EQ(d.playerId, 5);
}

}  // namespace
