// The invitation panel: reward entries from the reward table, the code and claim states from
// the server's info, list and player variable 52, the requests of its buttons, the result
// tips and the share window.
#include <filesystem>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIEditNew.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/SocialCfg.h"
#include "common/Variant.h"
#include "common/base/StringUtil.h"
#include "engine/FileUtils.h"
#include "gameui/SpreaderUI.h"
#include "graphics/Animation.h"
#include "protocol/Codec.h"
#include "protocol/friend.h"
#include "protocol/player.h"
#include "support/TestHero.h"

using namespace paneltest;

namespace {

std::string server() {
    return "Blue Dragon";
}

// Fixture for the invitation panel. The text pool, reward table, item table, player variables and
// hero are prepared in SetUp(), while the panel is created by the first spreaderUI::Instance() in
// a test and so builds its entries from whatever tables are loaded by then. Server messages are
// handed directly to their pk::On... handlers.
class SpreaderPanel : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        std::string pool;
        // An entry's position in the pool is its text id, and "^" ends each entry. Most entries
        // spell out their own id, so a widget showing "T2978" proves that text 2978 was used.
        // Three entries carry placeholders to exercise the formatting.
        for (int i = 0; i < 3000; ++i) {
            if (i == 2594)
                pool += "Level %d^";
            else if (i == 2598)
                pool += "No.%d %s invited you^";
            else if (i == 2599)
                pool += "Play on %s with code %d %n^";
            else
                pool += "T" + std::to_string(i) + "^";
        }
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("Data/Config/gameUTF8.text"), pool));
        // The singleton may still hold the texts of an earlier test. Uninit() followed by Init()
        // makes it read the pool just written, so the file has to exist before this point.
        CText::Instance()->Uninit();
        CText::Instance()->Init();
        // Row 1 asks for two invited players of level 40, row 2 for one of level 60 and row 7 for
        // one of level 10. Only row 1 gives items: 5 of item 700 to the inviter and 1 to the
        // invitee. The jump to id 7 is deliberate: it shares its claim bit with row 1.
        writeGroup(R"({"group": "spreader", "tables": [{"name": "spreader",
            "columns": ["id", "personnum", "level", "item1", "num1", "item2", "num2", "itemself1", "numself1"],
            "rows": [[1, 2, 40, 700, 5, 0, 0, 700, 1], [2, 1, 60, 0, 0, 0, 0, 0, 0], [7, 1, 10, 0, 0, 0, 0, 0, 0]]}]})");
        writeGroup(
            R"({"group": "item", "tables": [{"name": "item", "columns": ["id", "name", "itemType", "iconPath"],
            "rows": [[700, "Potion", 1, 12]]}]})");
        ItemCfg::instance()->init("item");
        spreaderCfg::instance()->init();
        // Clears player variable 52 along with the rest; its bits record which rewards were
        // already taken.
        Variant::instance()->Uninitialize();
        MessageTips::instance()->unInit();
        m_hero = testsupport::enterTestHero(m_registry, 0);
        Session::get().setGameServerName(server());
    }
    void TearDown() override {
        // The panel goes first, while the hero, texts and variables it reads still exist. The next
        // test then builds its own from its own tables.
        spreaderUI::unInit();
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        Variant::instance()->Uninitialize();
        PanelTest::TearDown();
    }
    ActorManager m_registry;
    CHero* m_hero = nullptr;
    static std::vector<std::string> tips() {
        const auto& p = MessageTips::instance()->getPendingTexts();
        return std::vector<std::string>(p.begin(), p.end());
    }
    // Pending tips are stored with their white colour tag, so expected texts need the same
    // wrapping to compare equal.
    static std::string tipOf(const std::string& t) { return "<C=255,255,255>" + t + "</C>"; }
    // Delivers an invitation info without a connection. It does not set the inviter's id, so a
    // test that needs the id has to build the message itself.
    static void info(int code, int number, const char* inviter) {
        pk::GS2U_SpreaderInviteInfo m;
        m.ownCode = code;
        m.inviterNumber = number;
        m.inviterName = inviter;
        pk::OnGS2U_SpreaderInviteInfo(&m);
    }
    // Each listed level stands for one invited player; the other fields keep their defaults
    // because the rewards depend only on level and number.
    static void invited(std::vector<int> levels) {
        pk::GS2U_SpreaderInviteList m;
        for (int l : levels) {
            pk::inviteList p;
            p.level = l;
            m.invited.push_back(p);
        }
        pk::OnGS2U_SpreaderInviteList(&m);
    }
};

TEST_F(SpreaderPanel, EachRewardRowGivesOneEntryPerPage85Apart) {
    spreaderUI* p = spreaderUI::Instance();
    ASSERT_EQ(p->inviterEntries().size(), 3u);
    ASSERT_EQ(p->inviteeEntries().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Entries stack downwards from 400, giving y = 315, 230 and 145.
        EXPECT_EQ(p->inviterEntries()[i]->getPosition(), eng::Point(5, 400 - 85 * static_cast<int>(i + 1)));
    }
    UI* first = p->inviterEntries()[0];
    // The tag holds the row's id from the table, not its index.
    EXPECT_EQ(first->getTag(), 1);
    EXPECT_EQ(first->findUI("null16")->getText(), "Level 40");
    EXPECT_EQ(first->findUI("GridBase1")->getText(), "5");
    // The table has no fourth item column, so this cell must stay without any child.
    EXPECT_EQ(first->findUI("GridBase4")->getChildrenCount(), 0);
    // The invitee's entry reads the "self" columns of the same row: 1 piece, where the inviter's
    // entry shows 5.
    EXPECT_EQ(p->inviteeEntries()[0]->findUI("GridBase1")->getText(), "1");
    EXPECT_EQ(p->inviteeEntries()[0]->findUI("null16")->getText(), "T2595");
    EXPECT_FALSE(p->shareWindow()->isVisible());
    EXPECT_TRUE(p->shareWindow()->isMonopolizeTouch());
}

TEST_F(SpreaderPanel, TheCodeShowsFromLevel30AndInviterRewardsCountInvitedLevels) {
    connect();
    spreaderUI* p = spreaderUI::Instance();
    p->Open();
    std::vector<testsupport::SentFrame> sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, pk::msgid::U2GS_SpreaderOpenInviteList);
    EXPECT_TRUE(p->root()->isVisible());
    EXPECT_TRUE(p->page(0)->isVisible());
    EXPECT_FALSE(p->page(1)->isVisible());
    // The code and button31 appear from level 30 on; below it, text 2978 and button41 take their
    // place. The last row drops back to level 0 to show that a code already displayed is withdrawn
    // again.
    struct Case {
        int level;
        const char* code;
        bool invite;
    } levels[] = {{29, "T2978", false}, {30, "4711", true}, {0, "T2978", false}};
    for (const Case& c : levels) {
        // The level is set before the info arrives because handling the message is what refreshes
        // the page.
        m_hero->setLevel(c.level);
        info(4711, 3, "");
        EXPECT_EQ(p->page(0)->findUI("null15")->getText(), c.code) << c.level;
        EXPECT_EQ(p->page(0)->findUI("button31")->isVisible(), c.invite);
        EXPECT_EQ(p->page(0)->findUI("button41")->isVisible(), !c.invite);
    }
    // `claim` and `taken` list the entries for rows 1, 2 and 7 in that order. With levels {40,
    // 39}, row 1 counts only the 40 and shows "1/2", row 2 finds no 60, and row 7 is already met.
    // With {60} and variable value 2, bit 1 marks row 2 as taken although its condition is met.
    struct Claim {
        std::vector<int> levels;
        int v52;
        bool claim[3];
        bool taken[3];
        const char* count;
    } claims[] = {{{40, 39}, 0, {false, false, true}, {false, false, false}, "1/2"},
                  {{40, 40}, 0, {true, false, true}, {false, false, false}, "2/2"},
                  {{60, 90}, 1, {false, true, false}, {true, false, true}, "2/2"},  // row 7 shares bit 0
                  {{60}, 2, {false, false, true}, {false, true, false}, "1/2"}};
    for (const Claim& c : claims) {
        // The variable has to be in place before the list arrives, since the entries are
        // recomputed while that message is handled.
        Variant::instance()->setPlayerVariant(52, c.v52);
        invited(c.levels);
        // The total counts all invited players whatever their level, unlike the progress text of
        // an entry, which counts only those at the row's level.
        EXPECT_EQ(p->page(0)->findUI("null12")->getText(), std::to_string(c.levels.size()));
        EXPECT_EQ(p->inviterEntries()[0]->findUI("null17")->getText(), c.count);
        for (int i = 0; i < 3; ++i) {
            UI* e = p->inviterEntries()[i];
            EXPECT_EQ(e->findUI("button32")->isVisible(), c.claim[i]) << c.v52 << " " << i;
            EXPECT_EQ(e->findUI("button42")->isVisible(), !c.claim[i]) << c.v52 << " " << i;
            EXPECT_EQ(e->findUI("title_lingqu1")->isVisible(), c.taken[i]) << c.v52 << " " << i;
            // The "taken" mark must stay the last child of its entry after each refresh; a widget
            // appended behind it would fail here.
            EXPECT_EQ(UI::asUI(e->getChildren().back()), e->findUI("title_lingqu1"));
        }
    }
    // The button's data pointer carries the row id itself, not an address. Frame 0 is still the
    // list request sent by Open(), so the claim is frame 1.
    OnSpreaderGetYaoQingBtnUP(nullptr, reinterpret_cast<void*>(intptr_t{7}));
    sent = frames(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].id, pk::msgid::U2GS_SpreaderInviteGetAward);
}

TEST_F(SpreaderPanel, InviteeRewardsNeedAnInviterAndTheLevel) {
    spreaderUI* p = spreaderUI::Instance();
    p->Open();
    p->SwitchPage(eSpeader_Invited);
    EXPECT_TRUE(p->page(1)->isVisible());
    // Here the hero's own level counts, and only once an inviter is known: level 99 without one
    // earns nothing. At level 40, rows 1 and 7 can be claimed but not row 2, which needs 60. The
    // invitee's claims use separate bits of variable 52, bit 6 for rows 1 and 7 and bit 7 for row
    // 2.
    struct Case {
        const char* inviter;
        int level, v52;
        bool claim[3];
    } cases[] = {{"", 99, 0, {false, false, false}},
                 {"Mira", 40, 0, {true, false, true}},
                 {"Mira", 60, 1 << 6, {false, true, false}},  // row 7 shares bit 6
                 {"Mira", 60, 1 << 7, {true, false, true}}};
    for (const Case& c : cases) {
        m_hero->setLevel(c.level);
        Variant::instance()->setPlayerVariant(52, c.v52);
        info(1, 12, c.inviter);
        // Without an inviter the page offers the code field null4 and its button; with one, the
        // line null1 replaces them. Both pages use the same widget names, so each lookup has to
        // start from its page.
        const bool has = *c.inviter != 0;
        EXPECT_EQ(p->page(1)->findUI("button31")->isVisible(), !has);
        EXPECT_EQ(p->page(1)->findUI("null4")->isVisible(), !has);
        EXPECT_EQ(p->page(1)->findUI("null1")->isVisible(), has);
        if (has) {
            EXPECT_EQ(p->page(1)->findUI("null1")->getText(), "No.12 Mira invited you");
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p->inviteeEntries()[i]->findUI("button32")->isVisible(), c.claim[i])
                << c.level << " " << i;
    }
}

// The inviter's chosen name is shown as typed in the inviter line: markup in it is not taken as
// markup.
TEST_F(SpreaderPanel, TheInvitersNameIsShownAsTyped) {
    const std::string name = "<C=255,0,0>Ria";
    // Guards the test itself: if escaping left this name unchanged, the comparison below would
    // pass even for a panel that escapes nothing.
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    spreaderUI* p = spreaderUI::Instance();
    p->Open();
    p->SwitchPage(eSpeader_Invited);
    info(1, 12, name.c_str());
    EXPECT_EQ(p->page(1)->findUI("null1")->getText(),
              "No.12 " + StringUtil::escapeRichText(name) + " invited you");
}

TEST_F(SpreaderPanel, EnteringACodeSendsItAndResultsShowTheirTexts) {
    connect();
    spreaderUI* p = spreaderUI::Instance();
    // With the field still empty the panel answers with a tip and sends nothing, which is why the
    // code sent later is frame 0.
    p->OnAgreeYQ();
    EXPECT_EQ(tips(), (std::vector<std::string>{tipOf("T2924")}));
    dynamic_cast<UIEditNew*>(p->page(1)->findUI("null4"))->setText("123456");
    OnSpreaderAgreeYQBtnUP(nullptr, nullptr);
    std::vector<testsupport::SentFrame> sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, pk::msgid::U2GS_Spreader);
    pk::U2GS_Spreader code;
    pk::Reader rd(sent[0].body.data(), static_cast<int>(sent[0].body.size()));
    ASSERT_TRUE(pk::read(rd, code));
    EXPECT_EQ(code.inviteCode, "123456");
    // One result is fed to three replies: entering a code, the inviter's claim and the invitee's
    // claim. Their texts lie five ids apart, so -4 gives 2582, 2587 and 2592. Results 0, -5 and 2
    // lie outside the known range and must stay silent.
    struct Case {
        int result;
        const char *code, *inviter, *invitee;  // null: no tip
    } cases[] = {{1, "T2578", "T2583", "T2588"},  {-1, "T2579", "T2584", "T2589"},
                 {-4, "T2582", "T2587", "T2592"}, {0, nullptr, nullptr, nullptr},
                 {-5, nullptr, nullptr, nullptr}, {2, nullptr, nullptr, nullptr}};
    for (const Case& c : cases) {
        MessageTips::instance()->unInit();
        pk::GS2U_Spreader a;
        a.result = c.result;
        pk::OnGS2U_Spreader(&a);
        // The two claim replies carry their result in `extraValue`, while the reply to a code uses
        // `result`.
        pk::GS2U_SpreaderInviteGetAward b;
        b.extraValue = c.result;
        pk::OnGS2U_SpreaderInviteGetAward(&b);
        pk::GS2U_SpreaderInviteedGetAward d;
        d.extraValue = c.result;
        pk::OnGS2U_SpreaderInviteedGetAward(&d);
        std::vector<std::string> expect;
        // The tips are expected in the order in which the three handlers were called.
        if (c.code) expect = {tipOf(c.code), tipOf(c.inviter), tipOf(c.invitee)};
        EXPECT_EQ(tips(), expect) << c.result;
    }
    // Null messages must be ignored; getting past these two calls is the whole check.
    pk::OnGS2U_Spreader(nullptr);
    pk::OnGS2U_SpreaderInviteList(nullptr);
}

TEST_F(SpreaderPanel, TheShareWindowIsReusedAndItsTextRebuilt) {
    spreaderUI* p = spreaderUI::Instance();
    info(4711, 0, "");
    OnSpreaderYQBtnUP(nullptr, nullptr);
    UI* share = p->shareWindow();
    EXPECT_TRUE(share->isVisible());
    // The pool's text is not a format: "%n" stays text.
    EXPECT_EQ(spreaderUI::shareText(), "Play on Blue Dragon with code 4711 %n");
    EXPECT_EQ(share->findUI("null1")->getAlign(), 17);
    const bool shown[7] = {true, true, true, false, false, false, false};
    const char* names[7] = {"SinaWeiBo1",  "QQWeiBo1",    "QQZone1", "FaceBook1",
                            "chongzhigg1", "chongzhijj1", "hanguo"};
    // Hidden buttons are bound as well, each with its index as event data. Index 0 becomes a null
    // pointer, so the null data passed to OnShareToUrlBtnUp() below means the first button, not a
    // missing value.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(share->findUI(names[i])->isVisible(), shown[i]) << names[i];
        EventFunData* ev = share->findUI(names[i])->getUIEvent(TEventType_TouchEnded);
        ASSERT_NE(ev, nullptr);
        EXPECT_EQ(ev->data, reinterpret_cast<void*>(intptr_t{i}));
    }
    OnShareToUrlBtnUp(nullptr, nullptr);  // no Java side here: logged, nothing else
    OnSpreaderFriendCloseBtnUP(nullptr, nullptr);
    EXPECT_FALSE(share->isVisible());
    // A new code arrives while the window is closed. Reopening must keep the same window object
    // yet show 99 instead of the earlier 4711.
    info(99, 0, "");
    p->OpenFriendUI();
    EXPECT_EQ(p->shareWindow(), share);
    EXPECT_EQ(spreaderUI::shareText(), "Play on Blue Dragon with code 99 %n");
    // Closing the panel also closes the share window that was opened from it.
    OnSpreaderCloseBtnUP(nullptr, nullptr);
    EXPECT_FALSE(share->isVisible());
    EXPECT_FALSE(p->root()->isVisible());
}

}  // namespace

TEST_F(SpreaderPanel, AddingTheInviterAsksForThemAsAFriend) {
    connect();
    // Built by hand because the friend request needs the inviter's id as well as the name; both
    // must come back unchanged in the frame.
    pk::GS2U_SpreaderInviteInfo m;
    m.inviterId = 4242;
    m.inviterName = "Ann";
    pk::OnGS2U_SpreaderInviteInfo(&m);
    spreaderUI::Instance()->OnAddYQFriend();
    std::vector<testsupport::SentFrame> sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, pk::msgid::U2GS_AddFriend);
    pk::U2GS_AddFriend ask;
    pk::Reader rd(sent[0].body.data(), static_cast<int>(sent[0].body.size()));
    ASSERT_TRUE(pk::read(rd, ask));
    EXPECT_EQ(ask.playerId, 4242);
    EXPECT_EQ(ask.name, "Ann");
    EXPECT_EQ(ask.listType, 1);
}

// A reward cell carries the quality frame, from this panel's own table of frames; quality 0 hides
// it.
TEST_F(SpreaderPanel, RewardCellsPlayTheirQualityFrame) {
    // Replaces the item table from SetUp() with seven items of quality 0 to 5 and 7. The reward
    // rows below spread them over three entries, with the quality 7 item alone in the last one.
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "iconPath", "quality"],
        "rows": [[700, "a", 1, 12, 0], [701, "b", 1, 12, 1], [702, "c", 1, 12, 2], [703, "d", 1, 12, 3],
                 [704, "e", 1, 12, 4], [705, "f", 1, 12, 5], [706, "g", 1, 12, 7]]}]})");
    ItemCfg::instance()->init("item");
    writeGroup(R"({"group": "spreader", "tables": [{"name": "spreader",
        "columns": ["id", "personnum", "level", "item1", "num1", "item2", "num2", "item3", "num3"],
        "rows": [[1, 1, 10, 700, 1, 701, 1, 702, 1], [2, 1, 20, 703, 1, 704, 1, 705, 1],
                 [3, 1, 30, 706, 1, 0, 0, 0, 0]]}]})");
    spreaderCfg::instance()->init();
    // The frames' sheet: 13 animations of the effect sprite that the frames play.
    ASprite* sheet = cacheEffectSheet(ACTORTYPE_OTHER_SFX1, 13);
    ASSERT_NE(sheet, nullptr);
    // The entries are built with the panel, so any existing instance has to go before the new
    // tables can show.
    spreaderUI::unInit();
    spreaderUI* p = spreaderUI::Instance();
    ASSERT_EQ(p->inviterEntries().size(), 3u);
    // Read along the item ids: qualities 1 to 5 give frames 9, 8, 11, 12 and 10, so the order is
    // not that of the qualities, and quality 7 uses frame 8 just as quality 2 does.
    const int frames[3][3] = {{0, 9, 8}, {11, 12, 10}, {8, -1, -1}};  // 0 hidden, -1 no item
    for (int e = 0; e < 3; ++e) {
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(e * 10 + n);
            UI* cell = p->inviterEntries()[e]->findUI("GridBase" + std::to_string(n));
            ASSERT_NE(cell, nullptr);
            auto* frame = dynamic_cast<UIAnimation*>(cell->findUI("ItemQualityIcon"));
            const int want = frames[e][n - 1];
            // A cell without an item has no frame widget at all, whereas quality 0 has one that is
            // merely invisible.
            if (want < 0) {
                EXPECT_EQ(frame, nullptr);
                continue;
            }
            ASSERT_NE(frame, nullptr);
            EXPECT_TRUE(frame->isIgnoreTouch());
            EXPECT_EQ(frame->getPosition(), eng::Point(3, 3));
            EXPECT_EQ(frame->getWidth(), 64);
            EXPECT_EQ(frame->isVisible(), want != 0);
            if (want != 0) {
                ASSERT_NE(frame->getAnimation(), nullptr);
                EXPECT_EQ(frame->getAnimation()->getAnim(), want);
            }
        }
    }
    // The panel's frames play the sheet, so the panel is destroyed before the test gives up its
    // reference.
    spreaderUI::unInit();
    sheet->release();
}

namespace {

// One refresh covers both pages: what arrives while page 0 is shown is on page 1 when it is opened.
TEST_F(SpreaderPanel, ARefreshFillsTheHiddenPageToo) {
    spreaderUI* p = spreaderUI::Instance();
    m_hero->setLevel(40);
    p->Open();
    // The message arrives with page 0 in front. Page 1 is then checked without ever being switched
    // to, so a refresh limited to the visible page would fail. Level 40 just meets row 1.
    info(4711, 12, "Mira");
    EXPECT_FALSE(p->page(1)->isVisible());
    EXPECT_EQ(p->page(1)->findUI("null1")->getText(), "No.12 Mira invited you");
    EXPECT_TRUE(p->inviteeEntries()[0]->findUI("button32")->isVisible());
}

// A share window that only the share button loads still closes with its own button.
TEST_F(SpreaderPanel, AShareWindowLoadedOnOpeningClosesWithItsButton) {
    const std::string layout = m_dir.path() + "/UI/YQM_Massage.ui";
    const std::string aside = layout + ".aside";
    // With the layout moved aside, the panel must still be built, only without a share window. The
    // file is put back afterwards so that the share button has to load it.
    std::filesystem::rename(layout, aside);
    spreaderUI* p = spreaderUI::Instance();
    ASSERT_NE(p->root(), nullptr);
    EXPECT_EQ(p->shareWindow(), nullptr);
    std::filesystem::rename(aside, layout);
    // The rename bypasses the engine's file layer, so FileUtils is told that the layout is there
    // again before the button looks for it.
    eng::FileUtils::noteFileWritten(layout);
    OnSpreaderYQBtnUP(nullptr, nullptr);
    UI* share = p->shareWindow();
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->isVisible());
    EXPECT_TRUE(share->isMonopolizeTouch());
    // The handler is taken from the widget and called with its own data instead of being called by
    // name, so the binding made on this late loading path is what gets tested.
    EventFunData* ev = share->findUI("CloseButton1")->getUIEvent(TEventType_TouchEnded);
    ASSERT_NE(ev, nullptr);
    ev->fun(share->findUI("CloseButton1"), ev->data);
    EXPECT_FALSE(share->isVisible());
}

}  // namespace
