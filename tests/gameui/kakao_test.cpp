// The Kakao friends panel and its requests: pages drawn from the friend store and the server
// lists, the page buttons, the requests its buttons send, the server replies and the two
// Kakao link callbacks.
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "PlatformInterface/KakaoBaseInfo.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/KaKaoCfg.h"
#include "common/Variant.h"
#include "common/base/StringUtil.h"
#include "common/services/LogLines.h"
#include "engine/Texture2D.h"
#include "gameui/KaKaoFriend.h"
#include "protocol/Codec.h"
#include "protocol/player.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"

using namespace paneltest;

namespace {

// Gives the text that SetUp stores under number n, so text(3470) is "T3470" and an expected string
// shows at once which numbered text the panel picked.
std::string text(int n) {
    return "T" + std::to_string(n);
}

// The defaults describe a row with no gift sent, class 1 and sex 0. The last three values are
// narrowed to int8_t, so callers must stay within -128 to 127; the bad-input test passes exactly
// those two limits.
pk::platRankInfo rank(const char* kakao, const char* name, long long id, int value, int sent = 0, int cls = 1,
                      int sex = 0) {
    pk::platRankInfo r;
    r.kakaoUserId = kakao;
    r.playerName = name;
    r.playerId = id;
    r.rankValue = value;
    r.giftSent = static_cast<int8_t>(sent);
    r.playerClass = static_cast<int8_t>(cls);
    r.playerSex = static_cast<int8_t>(sex);
    return r;
}

// Fixture that gives each test a known text table and friend store. The panel, friend store,
// texts, variants and tips are singletons that outlive a test, so they are reset here to keep one
// case from seeing the state of another.
class KakaoPanel : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        std::string pool;
        // Entry i holds its own number, with "^" between entries. The 3600 entries must reach past
        // the highest number the tests expect, which is 3491; a test that needs a higher one must
        // raise this limit.
        for (int i = 0; i < 3600; ++i) pool += text(i) + "^";
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("Data/Config/gameUTF8.text"), pool));
        // The text singleton may still hold an earlier table, so it is emptied and initialised
        // again after the new file has been written.
        CText::Instance()->Uninit();
        CText::Instance()->Init();
        Variant::instance()->Uninitialize();
        CKakaoBaseInfo* k = CKakaoBaseInfo::instance();
        k->UnInit();
        k->UpdateHeroData({"me", "", "Me", 0});
        // The player, two friends who play and three talk friends (one blocked, one on an
        // unsupported device).
        add("me", "me", "Me", 1);
        // Key and user id differ on purpose. Ranking and gift messages use the key ("k-ana") while
        // the invite buttons carry the user id ("u-ana"), so a mix-up of the two shows in the
        // expected values.
        add("k-ana", "u-ana", "Ana", 1);
        add("k-bo", "u-bo", "Bo", 1, true);
        add("t-cy", "u-cy", "Cy", 0);
        add("t-di", "u-di", "Di", 0, false, false);
        // Ed has no key. This covers the case where an invitation can be reported only by the user
        // id itself.
        add("", "u-ed", "Ed", 0);
        MessageTips::instance()->unInit();
    }
    // The panel goes first, while the friend store and texts it draws from still exist, and the
    // base environment goes last.
    void TearDown() override {
        CKaKaoFriend::release();
        CKakaoBaseInfo::instance()->UnInit();
        CText::Instance()->Uninit();
        Variant::instance()->Uninitialize();
        PanelTest::TearDown();
    }
    static void add(const char* key, const char* user, const char* nick, int game, bool blocked = false,
                    bool supported = true) {
        KakaoBaseData d;
        d.m_key = key;
        d.m_userId = user;
        d.m_nickName = nick;
        d.m_isGameUser = game;
        d.m_messageBlocked = blocked;
        d.m_supportedDevice = supported;
        CKakaoBaseInfo::instance()->AddData(d);
    }
    // Copies the pending tips so that a test can compare the whole list. Such a comparison also
    // fails on an extra, missing or reordered tip, which is why loops empty the queue before each
    // case.
    static std::vector<std::string> tips() {
        const auto& p = MessageTips::instance()->getPendingTexts();
        return std::vector<std::string>(p.begin(), p.end());
    }
    // Tips are queued inside a white colour tag, so the expected text has to be wrapped the same
    // way before comparing.
    static std::string tipOf(const std::string& t) { return "<C=255,255,255>" + t + "</C>"; }
    // Keeps child order, which the tests read as the order of the rows, and skips child nodes that
    // are not UI. The pointers belong to the list, so fetch them again after anything that redraws
    // it.
    static std::vector<UI*> rows(UI* list) {
        std::vector<UI*> out;
        for (eng::Node* n : list->getChildren())
            if (UI* ui = UI::asUI(n)) out.push_back(ui);
        return out;
    }
    // Reads a sent body back into its message type. It uses EXPECT because the ASSERT macros
    // cannot be used in a function that returns a value; after a failed read the caller therefore
    // goes on with a partly filled message.
    template <class R>
    static R decode(const testsupport::SentFrame& f) {
        R r;
        pk::Reader rd(f.body.data(), static_cast<int>(f.body.size()));
        EXPECT_TRUE(pk::read(rd, r));
        return r;
    }
};

TEST_F(KakaoPanel, InitAsksForTheRankingOfFriendsWhoPlayAndOpensOnTheInvitePage) {
    // The connection must be there before the first instance() call, because building the panel is
    // what sends the ranking request. Tests that connect after building it do not find this frame
    // among theirs.
    connect();
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    ASSERT_TRUE(panel->isInit());
    EXPECT_FALSE(panel->mainUI()->isVisible());
    EXPECT_TRUE(panel->mainUI()->isMonopolizeTouch());
    EXPECT_EQ(dynamic_cast<UIScrollView*>(panel->inviteList())->GetScrollType(), 4);
    std::vector<testsupport::SentFrame> sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, pk::msgid::U2GS_getKakaoRank);
    auto req = decode<pk::U2GS_getKakaoRank>(sent[0]);
    std::vector<std::string> ids;
    for (const auto& f : req.friends) ids.push_back(f.kakaoUserId);
    // The player's own key is asked for along with the two friends who play, and being blocked
    // does not leave Bo out. Cy, Di and Ed have the game flag 0 and are absent.
    EXPECT_EQ(ids, (std::vector<std::string>{"k-ana", "k-bo", "me"}));  // key order

    pk::KakaoUserID di;
    // Invited friends are matched by user id. This entry is what takes the invite button from Di's
    // row: in the later invitation test, without it, the same friend has a working button despite
    // the unsupported device.
    di.kakaoUserId = "u-di";
    std::vector<pk::KakaoUserID> invited{di};
    panel->SetInviteData(&invited);
    panel->Show(true);
    EXPECT_TRUE(panel->mainUI()->isVisible());
    EXPECT_TRUE(panel->inviteList()->isVisible());
    EXPECT_FALSE(panel->rankList()->isVisible());
    std::vector<UI*> r = rows(panel->inviteList());
    ASSERT_EQ(r.size(), 3u);  // Cy, Di, Ed: no players
    struct Case {
        const char* nick;
        bool button;
        // A button that can invite is renamed to the friend's user id, while Di's keeps its layout
        // name "button_31". The name is thus how a row's button is found here.
        const char* name;
    } cases[] = {{"Cy", true, "u-cy"}, {"Di", false, "button_31"}, {"Ed", true, "u-ed"}};
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i]->findUI("name")->getText(), cases[i].nick);
        // Rows are 113 apart going down from 500, so the three sit at y 387, 274 and 161.
        EXPECT_EQ(r[i]->getPosition(), eng::Point(100, 500 - 113 * static_cast<int>(i + 1)));
        UI* b = r[i]->findUI(cases[i].name);
        ASSERT_NE(b, nullptr) << cases[i].nick;
        EventFunData* ev = b->getUIEvent(TEventType_TouchEnded);
        // A button with no touch event at all counts as unable to invite, so a null event is a
        // valid result for Di.
        EXPECT_EQ(ev && ev->fun == &CKaKaoFriend::SendToInvite, cases[i].button) << cases[i].nick;
    }
    panel->Show(false);
    EXPECT_TRUE(rows(panel->inviteList()).empty());
}

TEST_F(KakaoPanel, TheRankingIsSortedAndItsGiftButtonsFollowTheRow) {
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    pk::GS2U_platRank msg;
    // The values arrive as 30, 50, 40 and must be drawn as 50, 40, 30. Bo's last argument marks a
    // gift as already sent.
    msg.ranking = {rank("k-ana", "Ana", 11, 30), rank("me", "Me", 10, 50), rank("k-bo", "Bo", 12, 40, 1)};
    pk::OnGS2U_platRank(&msg);
    panel->SwitchPage(KaKaoFriendPage_Ranking);
    EXPECT_TRUE(panel->rankList()->isVisible());
    EXPECT_FALSE(panel->inviteList()->isVisible());
    std::vector<UI*> r = rows(panel->rankList());
    ASSERT_EQ(r.size(), 3u);
    struct Case {
        const char* name;
        const char* value;
        bool send, sent;
    } cases[] = {{"Me", "50", false, false}, {"Bo", "40", false, true}, {"Ana", "30", true, false}};
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i]->findUI("name")->getText(), cases[i].name);
        EXPECT_EQ(r[i]->findUI("ranknum")->getText(), std::to_string(i + 1));
        EXPECT_EQ(r[i]->findUI("zhiye")->getText(), cases[i].value);
        EXPECT_EQ(r[i]->findUI("button_31")->isVisible(), cases[i].send) << cases[i].name;
        EXPECT_EQ(r[i]->findUI("button_311")->isVisible(), cases[i].sent) << cases[i].name;
    }
    // The send button carries the player id of its row, 11 for Ana.
    EXPECT_EQ(r[2]->findUI("button_31")->getParam64(), 11);
    // A successful gift result marks the row; an unknown id redraws unchanged.
    pk::GS2U_sendkakaoGiftResult ok;
    ok.kakaoUserId = "k-ana";
    pk::OnGS2U_sendkakaoGiftResult(&ok);
    // The lookup has two overloads: a string is matched against the Kakao id and a number against
    // the player id. An id without a row gives null, so callers must check the result.
    EXPECT_EQ(panel->GetPlatRankInfoByPlayerId(std::string("k-ana"))->giftSent, 1);
    ok.kakaoUserId = "nobody";
    pk::OnGS2U_sendkakaoGiftResult(&ok);
    r = rows(panel->rankList());
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[2]->findUI("button_311")->isVisible());
    EXPECT_EQ(panel->GetPlatRankInfoByPlayerId(12LL)->playerName, "Bo");
    EXPECT_EQ(panel->GetPlatRankInfoByPlayerId(99LL), nullptr);
}

TEST_F(KakaoPanel, ADownloadedProfileImageIsTheHeadOfItsRankingRow) {
    // Creating a texture needs a current GL context, so this object must come before the panel
    // draws the row and must live until the test ends.
    testsupport::GLTestContext gl(16, 16);  // the picture becomes a texture
    ASSERT_TRUE(gl.ok()) << gl.error();
    // Ana's picture was downloaded under her icon name (no extension); Bo's was not.
    ASSERT_TRUE(
        testsupport::writeFile(m_dir.file(CKakaoBaseInfo::instance()->GetIconNameByKakaoId("k-ana")),
                               testsupport::encodePng(7, 5, testsupport::solidRgba(7, 5, 200, 30, 30))));
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    pk::GS2U_platRank msg;
    msg.ranking = {rank("k-ana", "Ana", 11, 30), rank("k-bo", "Bo", 12, 20)};
    pk::OnGS2U_platRank(&msg);
    panel->SwitchPage(KaKaoFriendPage_Ranking);
    std::vector<UI*> r = rows(panel->rankList());
    ASSERT_EQ(r.size(), 2u);
    eng::Texture2D* ana = r[0]->findUI("null1")->getIconTex();
    ASSERT_NE(ana, nullptr);
    // The picture is 7 by 5 so that its size alone tells it from another icon. Bo may have no icon
    // or a different one, as long as it is not 7 wide.
    EXPECT_EQ(ana->getContentSize().width, 7.f);
    EXPECT_EQ(ana->getContentSize().height, 5.f);
    eng::Texture2D* bo = r[1]->findUI("null1")->getIconTex();
    EXPECT_TRUE(bo == nullptr || bo->getContentSize().width != 7.f);
}

TEST_F(KakaoPanel, GiftButtonsOfBlockedFriendsShowATipInsteadOfTheQuestion) {
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    std::vector<pk::platRankInfo> list{rank("k-bo", "Bo", 12, 40), rank("k-ana", "Ana", 11, 30)};
    panel->SetRandData(&list);
    panel->SwitchPage(KaKaoFriendPage_Ranking);
    std::vector<UI*> r = rows(panel->rankList());
    // Row 0 is Bo, who leads with 40 against 30 and was added as blocked in SetUp. The block is
    // checked before the question, so no box opens for him, while Ana's button opens one.
    CKaKaoFriend::SendToFriendGift(r[0]->findUI("button_31"), nullptr);
    EXPECT_EQ(tips(), (std::vector<std::string>{tipOf(text(3470))}));
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    CKaKaoFriend::SendToFriendGift(r[1]->findUI("button_31"), nullptr);
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), 1u);
}

TEST_F(KakaoPanel, ReceivedGiftsAreClaimedAndLeaveTheListOnSuccess) {
    connect();
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    pk::GS2U_kakaoGift msg;
    pk::kakaoGift a, b;
    a.kakaoUserId = "k-ana", a.playerName = "Ana", a.playerClass = 2;
    b.kakaoUserId = "k-bo", b.playerName = "Bo", b.playerClass = 0;
    msg.gifts = {a, b};
    pk::OnGS2U_kakaoGift(&msg);
    panel->SwitchPage(KaKaoFriendPage_Receive);
    std::vector<UI*> r = rows(panel->receiveList());
    ASSERT_EQ(r.size(), 2u);
    // The class names expected here are numbered from 169: class 0 gives text 169 and class 2
    // gives 169 + 2 = 171.
    EXPECT_EQ(r[0]->findUI("zhiye")->getText(), text(171));
    EXPECT_EQ(r[1]->findUI("zhiye")->getText(), text(169));
    // The claim button is named after the giver's Kakao id, and the click handler stores that id
    // as the record id.
    UI* claim = r[1]->findUI("k-bo");
    ASSERT_NE(claim, nullptr);
    CKaKaoFriend::SendToGetGift(claim, nullptr);
    EXPECT_EQ(panel->recordId(), "k-bo");
    // Two frames are expected because the panel was built after connecting: frame 0 is its ranking
    // request and frame 1 is the claim.
    std::vector<testsupport::SentFrame> sent = frames(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].id, pk::msgid::U2GS_getKakaoGift);
    EXPECT_EQ(decode<pk::U2GS_getKakaoGift>(sent[1]).kakaoUserId, "k-bo");
    struct Case {
        int result;
        std::string tip;
        size_t left;
    } cases[] = {{-1, text(3465), 2}, {5, "MessageResult5", 2}, {0, text(3464), 1}, {0, text(3464), 1}};
    for (const Case& c : cases) {
        MessageTips::instance()->unInit();
        pk::GS2U_getKakaoGiftResult res;
        res.result = static_cast<int8_t>(c.result);
        pk::OnGS2U_getKakaoGiftResult(&res);
        EXPECT_EQ(tips(), (std::vector<std::string>{tipOf(c.tip)}));
        EXPECT_EQ(panel->giftData().size(), c.left) << c.result;
    }
    EXPECT_EQ(rows(panel->receiveList()).size(), 1u);
    EXPECT_EQ(panel->giftData()[0].kakaoUserId, "k-ana");
}

TEST_F(KakaoPanel, TheAwardPageShowsFourRowsAndTheirClaimedBits) {
    // Six rows are written although the page has four places, and row 2 has item 0 to cover a
    // reward without an item. The tables must be written before the two configs are initialised
    // from them.
    writeGroup(R"({"group": "kakaoInvite", "tables": [{"name": "kakaoInvite",
        "columns": ["id", "num", "item", "itemnum"],
        "rows": [[1, 5, 700, 2], [2, 10, 0, 1], [3, 20, 700, 3], [4, 30, 700, 4], [5, 40, 700, 5], [6, 50, 700, 6]]}]})");
    writeGroup(
        R"({"group": "item", "tables": [{"name": "item", "columns": ["id", "name", "itemType", "iconPath"],
        "rows": [[700, "Potion", 1, 12]]}]})");
    ItemCfg::instance()->init("item");
    CKaKaoCfg::instance()->Init();
    ASSERT_EQ(CKaKaoCfg::instance()->GetList().size(), 6u);
    // The number is looked up in the "num" column: 20 belongs to id 3. A number above all the
    // rows, such as 999, gives the last id, 6.
    EXPECT_EQ(CKaKaoCfg::instance()->GetType(20), 3);
    EXPECT_EQ(CKaKaoCfg::instance()->GetType(999), 6);
    Variant::instance()->setPlayerVariant(60, 12);
    // The claimed flag of award i is bit 24 + i, so bits 25 and 28 mark awards 1 and 4. Variant 60
    // holds the 12 shown in "12/40".
    Variant::instance()->setPlayerVariant(52, (1 << 25) | (1 << 28));
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    panel->SwitchPage(KaKaoFriendPage_Award);
    UI* page = panel->awardPage();
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->findUI("num")->getText(), "12/40");
    const bool claimed[4] = {true, false, false, true};
    for (int i = 1; i <= 4; ++i) {
        std::string k = std::to_string(i);
        // The tag holds the award id, which the claim request sends: the click on "button_3" below
        // must produce awardId 3.
        EXPECT_EQ(page->findUI("button_" + k)->getTag(), i);
        EXPECT_EQ(page->findUI("button_" + k)->isVisible(), !claimed[i - 1]) << i;
        // The claimed mark has the button's name plus a "1", so "button_31" belongs to award 3
        // here and is not the list rows' button of the same name.
        EXPECT_EQ(page->findUI("button_" + k + "1")->isVisible(), claimed[i - 1]) << i;
    }
    // The reward cells: the item's icon with its count; a row without an item leaves its cell.
    UI* potion = UI::asUI(page->findUI("GridBase1")->getChildByTag(1));
    ASSERT_NE(potion, nullptr);
    bool count = false;
    // The count label is found by its text, the 2 from the "itemnum" column of row 1.
    for (eng::Node* n : potion->getChildren())
        if (UI* label = UI::asUI(n); label && label->getText() == "2") count = true;
    EXPECT_TRUE(count);
    EXPECT_EQ(page->findUI("GridBase2")->getChildByTag(1), nullptr);

    connect();
    CKaKaoFriend::SendToRewards(page->findUI("button_3"), nullptr);
    std::vector<testsupport::SentFrame> sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, pk::msgid::U2GS_getKakaoInviteAward);
    EXPECT_EQ(decode<pk::U2GS_getKakaoInviteAward>(sent[0]).awardId, 3);
    struct Case {
        int result;
        std::string tip;
        bool redraw;
    } cases[] = {{-3, text(3462), false},
                 {-4, text(3463), false},
                 {-5, "MessageResult-5", false},
                 {0, text(3459), true}};
    for (const Case& c : cases) {
        MessageTips::instance()->unInit();
        // Bit 27 marks award 3 as claimed before each reply, but the page shows it only once it is
        // redrawn. The mark staying hidden after -3, -4 and -5 proves that failures do not redraw.
        // The successful case must stay last, since its redraw would show the mark in any case
        // after it.
        Variant::instance()->setPlayerVariant(52, 1 << 27);
        pk::U2GS_getKakaoInviteAwardResult res;
        res.result = static_cast<int8_t>(c.result);
        pk::OnU2GS_getKakaoInviteAwardResult(&res);
        EXPECT_EQ(tips(), (std::vector<std::string>{tipOf(c.tip)}));
        EXPECT_EQ(page->findUI("button_31")->isVisible(), c.redraw) << c.result;
    }
}

TEST_F(KakaoPanel, LinkCallbacksShowTheStatusTextOrReportTheMessageToTheServer) {
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    std::vector<pk::platRankInfo> list{rank("k-ana", "Ana", 11, 30, 0, 3, 1)};
    panel->SetRandData(&list);
    // Connecting after the panel exists keeps its ranking request out of the frames counted below.
    connect();
    CPlatformInterface* sdk = CPlatformInterface::instance();
    struct Status {
        int status;
        bool gift;
        std::string tip;
    } statuses[] = {{8, true, text(3472)},    {-500, true, text(3491)}, {-500, false, "ErrorCode:-500"},
                    {-10, false, text(3486)}, {7, true, "ErrorCode:7"}, {-9798, false, text(3474)}};
    for (const Status& s : statuses) {
        MessageTips::instance()->unInit();
        if (s.gift)
            sdk->sendLinkGameMessageCallBack(s.status, "x");
        else
            sdk->sendInviteLinkGameMessageCallBack(s.status, nullptr);
        EXPECT_EQ(tips(), (std::vector<std::string>{tipOf(s.tip)})) << s.status;
    }
    // A status other than 0 gives a tip and sends nothing to the server.
    EXPECT_TRUE(frames(0).empty());
    // The callbacks do not say which friend was meant; they take it from the record id, so it must
    // still be the right one when they arrive. A gift also needs that friend's ranking row for the
    // player details, an invitation does not. Hence four calls give three frames.
    panel->setRecordId("u-ana");  // a user id: reported by its key
    sdk->sendLinkGameMessageCallBack(0, "ok");
    sdk->sendInviteLinkGameMessageCallBack(0, "ok");
    panel->setRecordId("u-ed");  // no key: the id itself
    sdk->sendInviteLinkGameMessageCallBack(0, "ok");
    sdk->sendLinkGameMessageCallBack(0, "ok");  // no ranking row: nothing
    std::vector<testsupport::SentFrame> sent = frames(3);
    ASSERT_EQ(sent.size(), 3u);
    ASSERT_EQ(sent[0].id, pk::msgid::U2GS_sendKakaoGift);
    auto gift = decode<pk::U2GS_sendKakaoGift>(sent[0]);
    // The last two fields are sex and then class, the reverse of the order in rank(): the row was
    // made with class 3 and sex 1 and is sent as 1, 3.
    EXPECT_EQ(gift, (pk::U2GS_sendKakaoGift{"k-ana", 11, "Ana", 1, 3}));
    EXPECT_EQ(decode<pk::U2GS_kakaoInvit>(sent[1]).kakaoUserId, "k-ana");
    EXPECT_EQ(decode<pk::U2GS_kakaoInvit>(sent[2]).kakaoUserId, "u-ed");
}

TEST_F(KakaoPanel, InvitingAFriendOnAnUnsupportedDeviceShowsItsText) {
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    panel->SwitchPage(KaKaoFriendPage_Invite);
    std::vector<UI*> r = rows(panel->inviteList());
    ASSERT_EQ(r.size(), 3u);
    struct Case {
        size_t row;
        const char* id;
        enMSG answer;
        std::vector<std::string> tips;
    } cases[] = {{1, "u-di", enMSG_Yes, {tipOf(text(3469))}},
                 {1, "u-di", enMSG_No, {}},
                 {0, "u-cy", enMSG_Yes, {}},
                 {2, "u-ed", enMSG_Yes, {}}};  // no key
    for (const Case& c : cases) {
        MessageTips::instance()->unInit();
        MessageBoxUI::deleteAllBox();
        // The click stores the friend's id and opens the box whatever the device. The device is
        // checked only when the answer is Yes, so No gives no tip even for Di.
        CKaKaoFriend::SendToInvite(r[c.row]->findUI(c.id), nullptr);
        EXPECT_EQ(panel->recordId(), c.id);
        EXPECT_EQ(MessageBoxUI::getBoxs().size(), 1u);
        // The answer is passed in directly, with no button: the handler finds the friend through
        // the record id set by the click.
        gSendToInvite(c.answer, nullptr, nullptr);
        EXPECT_EQ(tips(), c.tips) << c.id;
    }
    panel->setRecordId("u-new");
    // Appends the record id to the invited friends and redraws the list. This redraw shows all six
    // entries added in SetUp, players included, where switching to the page drew three.
    panel->UpdateInviteData();
    EXPECT_EQ(panel->invitedList().back().kakaoUserId, "u-new");
    EXPECT_EQ(rows(panel->inviteList()).size(), 6u);  // every entry
}

// A confirmed box starts the Kakao message (here no Java side answers, so the call's error line
// shows it was made); its callback then reports the friend of that box to the server.
TEST_F(KakaoPanel, ConfirmedBoxesSendTheKakaoMessageWhoseCallbackReportsThatFriend) {
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    std::vector<pk::platRankInfo> list{rank("k-bo", "Bo", 12, 40), rank("k-ana", "Ana", 11, 30, 0, 3, 1)};
    panel->SetRandData(&list);
    panel->SwitchPage(KaKaoFriendPage_Ranking);
    connect();
    // Whether the body asked the Java side for a Kakao link message.
    auto asksJava = [](auto body) {
        bool asked = false;
        for (const std::string& l : logLinesOf(body))
            if (l.find("KakaoLink.cpp") != std::string::npos &&
                l.find("error to get methodInfo") != std::string::npos)
                asked = true;
        return asked;
    };
    CPlatformInterface* sdk = CPlatformInterface::instance();

    UI* giftButton = rows(panel->rankList())[1]->findUI("button_31");
    // A stale id shows who sets the record: No must leave "u-cy" in place, while Yes must replace
    // it with the friend of the button's row. Otherwise the gift would be reported for the wrong
    // friend.
    panel->setRecordId("u-cy");  // left over from an earlier invitation
    EXPECT_FALSE(asksJava([&] { gSendToFriendGift(enMSG_No, giftButton, nullptr); }));
    EXPECT_EQ(panel->recordId(), "u-cy");
    EXPECT_TRUE(asksJava([&] { gSendToFriendGift(enMSG_Yes, giftButton, nullptr); }));
    EXPECT_EQ(panel->recordId(), "k-ana");
    // The gift callback has to run before the invitations below, because each click on an invite
    // button overwrites the record id.
    sdk->sendLinkGameMessageCallBack(0, "ok");

    panel->SwitchPage(KaKaoFriendPage_Invite);
    std::vector<UI*> r = rows(panel->inviteList());
    ASSERT_EQ(r.size(), 3u);
    CKaKaoFriend::SendToInvite(r[1]->findUI("u-di"), nullptr);  // unsupported device
    // Di's device is unsupported, so even a Yes stops before the Kakao call. Only Cy's invitation
    // goes out, and it is reported by the key "t-cy" although the button carried "u-cy".
    EXPECT_FALSE(asksJava([] { gSendToInvite(enMSG_Yes, nullptr, nullptr); }));
    CKaKaoFriend::SendToInvite(r[0]->findUI("u-cy"), nullptr);
    EXPECT_TRUE(asksJava([] { gSendToInvite(enMSG_Yes, nullptr, nullptr); }));
    sdk->sendInviteLinkGameMessageCallBack(0, "ok");

    std::vector<testsupport::SentFrame> sent = frames(2);
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[0].id, pk::msgid::U2GS_sendKakaoGift);
    EXPECT_EQ(decode<pk::U2GS_sendKakaoGift>(sent[0]), (pk::U2GS_sendKakaoGift{"k-ana", 11, "Ana", 1, 3}));
    ASSERT_EQ(sent[1].id, pk::msgid::U2GS_kakaoInvit);
    EXPECT_EQ(decode<pk::U2GS_kakaoInvit>(sent[1]).kakaoUserId, "t-cy");
}

TEST_F(KakaoPanel, BadInputNeverCrashesAndUnknownPagesDrawNothing) {
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    panel->SwitchPage(5);
    EXPECT_FALSE(panel->inviteList()->isVisible());
    EXPECT_FALSE(panel->rankList()->isVisible());
    EXPECT_FALSE(panel->awardPage()->isVisible());
    EXPECT_FALSE(panel->receiveList()->isVisible());
    for (int page : {-1, 0, 7, 1 << 30}) panel->SwitchPage(page);
    // A huge ranking and gift list with odd classes and sexes.
    std::vector<pk::platRankInfo> big;
    // The values run from 0 to 6, so the sorted list must start with a 6. The Kakao ids are empty
    // and match no friend, and class and sex are the int8_t limits.
    for (int i = 0; i < 2000; ++i) big.push_back(rank("", "", i, i % 7, 0, -128, 127));
    panel->SetRandData(&big);
    // A null list is ignored and does not clear the old one, which is why 2000 rows are still
    // drawn below.
    panel->SetRandData(nullptr);
    panel->SetGitfData(nullptr);
    panel->SetInviteData(nullptr);
    panel->SwitchPage(KaKaoFriendPage_Ranking);
    EXPECT_EQ(rows(panel->rankList()).size(), 2000u);
    EXPECT_EQ(panel->rankData().front().rankValue, 6);
    pk::OnGS2U_platRank(nullptr);
    pk::OnGS2U_kakaoGift(nullptr);
    pk::OnGS2U_kakaoInvitResult(nullptr);
    pk::OnGS2U_sendkakaoGiftResult(nullptr);
    pk::OnU2GS_getKakaoInviteAwardResult(nullptr);
    pk::OnGS2U_getKakaoGiftResult(nullptr);
    // The loop works because the five button handlers share one signature. Each must accept a null
    // button.
    for (auto* cb : {&CKaKaoFriend::SendToInvite, &CKaKaoFriend::SendToFriendGift,
                     &CKaKaoFriend::SendToGetGift, &CKaKaoFriend::SendToRewards, &CKaKaoFriend::KaKaoPageBtn})
        cb(nullptr, nullptr);
    panel->UpdateReceiveData();  // nothing to remove
    CPlatformInterface::instance()->sendLinkGameMessageCallBack(0, nullptr);
    // Released: the next access builds again; before the layout exists Show says so.
    CKaKaoFriend::release();
    manager().clear();
    // Without its layout file the rebuilt panel exists but reports isInit() as false. Callers
    // still get an object from instance(), and Show answers with a tip.
    std::filesystem::remove(m_dir.path() + "/UI/kakao_main.ui");
    CKaKaoFriend* again = CKaKaoFriend::instance();
    EXPECT_FALSE(again->isInit());
    MessageTips::instance()->unInit();
    again->Show(true);
    EXPECT_EQ(tips(), (std::vector<std::string>{tipOf("Not Init")}));
}

// Runs without the fixture, so the numbered text table is not prepared here. For codes that have
// such a text, the test can check only that the result is not the literal form.
TEST(KakaoTexts, ReplyCodesMapToTheirTextsOrTheLiteralTip) {
    struct Case {
        KakaoReply reply;
        int code;
        const char* literal;  // null: a numbered text
    } cases[] = {{KakaoReply::Invite, -3, "MessageResult-3"},
                 {KakaoReply::Gift, 1, "MessageResult1"},
                 {KakaoReply::Award, -5, "MessageResult-5"},
                 {KakaoReply::GetGift, 127, "MessageResult127"},
                 {KakaoReply::Award, -4, nullptr},
                 {KakaoReply::Gift, -2, nullptr}};
    for (const Case& c : cases) {
        if (c.literal) {
            EXPECT_EQ(kakaoReplyText(c.reply, c.code), c.literal);
        } else {
            // rfind with position 0 looks only at the start of the string, so npos means that the
            // text does not begin with "MessageResult".
            EXPECT_EQ(kakaoReplyText(c.reply, c.code).rfind("MessageResult", 0), std::string::npos);
        }
    }
    // Status 0 is success and has no text. The lowest int is written as a subtraction because
    // 2147483648 does not fit in an int before the minus sign is applied.
    EXPECT_EQ(kakaoLinkStatusText(0, true), "");
    EXPECT_EQ(kakaoLinkStatusText(-2147483647 - 1, false), "ErrorCode:-2147483648");
}

}  // namespace

namespace {

// Player names of the ranking and of the received gifts are plain text in their rows.
TEST_F(KakaoPanel, RankingAndGiftNamesArePlainText) {
    // An opening colour tag without its end: if the name were read as rich text, the tag would
    // colour the label and vanish from it.
    const std::string name = "<C=255,0,0>Ana";
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    pk::GS2U_platRank ranking;
    ranking.ranking = {rank("k-ana", name.c_str(), 11, 30)};
    pk::OnGS2U_platRank(&ranking);
    pk::GS2U_kakaoGift gifts;
    pk::kakaoGift g;
    g.kakaoUserId = "k-ana", g.playerName = name, g.playerClass = 1;
    gifts.gifts = {g};
    pk::OnGS2U_kakaoGift(&gifts);
    struct Case {
        int page;
        // Lambdas without captures convert to this plain function pointer, which lets one loop
        // check both lists.
        UI* (*list)(CKaKaoFriend*);
    };
    const Case cases[] = {{KaKaoFriendPage_Ranking, [](CKaKaoFriend* p) { return p->rankList(); }},
                          {KaKaoFriendPage_Receive, [](CKaKaoFriend* p) { return p->receiveList(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        panel->SwitchPage(c.page);
        std::vector<UI*> r = rows(c.list(panel));
        ASSERT_EQ(r.size(), 1u);
        // The label holds the escaped form of the name, so the expected value must go through the
        // same escaping instead of being compared raw.
        EXPECT_EQ(r[0]->findUI("name")->getText(), StringUtil::escapeRichText(name));
    }
}

}  // namespace
