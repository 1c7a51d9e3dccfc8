// The marriage messages and the buttons of the marriage windows: result texts, proposing in a
// party of two, the proposal and divorce answers, choosing a wedding, the stored invitation and
// its answer, the dress state that starts and ends the procession.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "MarriageEnv.h"
#include "common/Session/Session.h"
#include "game/Actor/HeroPet.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/GameMainUI.h"
#include "protocol/player.h"

namespace {

using marriagetest::answer;
using marriagetest::boxText;
using marriagetest::click;
using marriagetest::readLE;

// Bodies are read at fixed little-endian offsets. 1419 carries an int64 player id at 0 and an
// int16 operation at 8, where 1 proposes and 3 is the answer sent from the proposal window. 1425
// carries an int32 kind and 1427 an int32 wedding type.
constexpr int kMarryOperate = 1419;
constexpr int kRemoveMarry = 1425;
constexpr int kStartWedding = 1427;
constexpr int kReplyInvite = 1430;

// The team model keeps its members to itself; the tests stand in for the team messages.
struct TeamAccess : CTeam_logicCfg {
    // Replaces the whole party. A non-empty list also gets a non-zero team id, and an empty one
    // gets 0, so the member list and the id always agree on whether there is a party.
    static void set(const std::vector<int64_t>& ids) {
        auto* team = static_cast<TeamAccess*>(CTeam_logicCfg::Instance());
        team->members.clear();
        for (int64_t id : ids) {
            TeamMemberData m;
            m.playerID = id;
            team->members.push_back(m);
        }
        team->teamID = ids.empty() ? 0 : 77;
    }
};

class MessagesTest : public marriagetest::MarriageTest {
protected:
    // The team model outlives a test, so the party is emptied here; otherwise the next test would
    // start with its members.
    void TearDown() override {
        TeamAccess::set({});
        MarriageTest::TearDown();
    }
};

// Many texts are a base number minus the code: for the marriage tips 0 gives 2709 and -3 gives
// 2709 + 3 = 2712. Not all follow one run: 4 gives 2726, and for the ring help -5 gives 3099 but
// -6 gives 3321.
TEST_F(MessagesTest, ResultCodesPickTheirTexts) {
    const struct {
        std::function<void()> send;
        const char* text;
    } cases[] = {
        {[] {
             pk::GS2U_MarryTips m;
             m.tipsCode = 0;
             pk::OnGS2U_MarryTips(&m);
         },
         "T2709"},
        {[] {
             pk::GS2U_MarryTips m;
             m.tipsCode = -3;
             pk::OnGS2U_MarryTips(&m);
         },
         "T2712"},
        {[] {
             pk::GS2U_MarryTips m;
             m.tipsCode = 4;
             pk::OnGS2U_MarryTips(&m);
         },
         "T2726"},
        {[] {
             pk::GS2U_WeddingTips m;
             m.tipsCode = -9;
             // The value fills the %d of text 2885, giving "T2885 20". The other codes in the
             // table use texts without a number.
             m.value = 20;
             pk::OnGS2U_WeddingTips(&m);
         },
         "T2885 20"},
        {[] {
             pk::GS2U_WeddingTips m;
             m.tipsCode = -11;
             pk::OnGS2U_WeddingTips(&m);
         },
         "T2876"},
        {[] {
             pk::GS2U_WeddingTips m;
             m.tipsCode = -2;
             pk::OnGS2U_WeddingTips(&m);
         },
         "T2737"},
        {[] {
             pk::GS2U_HelpRingTips m;
             m.code = -5;
             pk::OnGS2U_HelpRingTips(&m);
         },
         "T3099"},
        {[] {
             pk::GS2U_HelpRingTips m;
             m.code = -6;
             pk::OnGS2U_HelpRingTips(&m);
         },
         "T3321"},
        {[] {
             pk::GS2U_HelpRingTips m;
             m.code = -2;
             pk::OnGS2U_HelpRingTips(&m);
         },
         "T2797"},
        {[] {
             pk::GS2U_RemoveMarryTips m;
             m.result = 1;
             pk::OnGS2U_RemoveMarryTips(&m);
         },
         "T2746"},
        {[] {
             pk::GS2U_RemoveMarryTips m;
             m.result = -2;
             pk::OnGS2U_RemoveMarryTips(&m);
         },
         "T2749"},
        {[] {
             pk::GS2U_MarryMapTips m;
             m.code = -3;
             pk::OnGS2U_MarryMapTips(&m);
         },
         "T2761"},
        {[] {
             pk::GS2U_UpdateMySex m;
             m.result = -1;
             pk::OnGS2U_UpdateMySex(&m);
         },
         "T2753"},
    };
    for (const auto& c : cases) {
        // Tips pile up until cleared, and each case compares the whole list with one entry.
        clearTips();
        c.send();
        EXPECT_EQ(tips(), std::vector<std::string>{c.text});
    }
}

// A code whose text number would pass the int range shows nothing, and nothing overflows; any
// other code shows its text, a blank one where the pool has none.
TEST_F(MessagesTest, CodesPastTheIntRangeShowNothingAndOthersTheirText) {
    // The text number is a base minus the code, so INT32_MIN would need 2147483648 plus the base,
    // past the int range. -100000 gives a valid number far beyond the 3600 entries of the pool, so
    // a blank tip still appears and counts as one.
    const struct {
        int32_t code;
        bool shown;
    } cases[] = {{INT32_MIN, false}, {INT32_MIN + 1, false}, {-100000, true}};
    for (const auto& c : cases) {
        const int32_t code = c.code;
        const std::function<void()> sends[] = {
            [code] {
                pk::GS2U_HelpRingTips m;
                m.code = code;
                pk::OnGS2U_HelpRingTips(&m);
            },
            [code] {
                pk::GS2U_RemoveMarryTips m;
                m.result = code;
                pk::OnGS2U_RemoveMarryTips(&m);
            },
            [code] {
                pk::GS2U_MarryMapTips m;
                m.code = code;
                pk::OnGS2U_MarryMapTips(&m);
            },
            [code] {
                pk::GS2U_UpdateMySex m;
                m.result = code;
                pk::OnGS2U_UpdateMySex(&m);
            },
        };
        for (const auto& send : sends) {
            clearTips();
            send();
            EXPECT_EQ(tips().size(), c.shown ? 1u : 0u) << code;
        }
    }
    // The couple-map notice (text 2758 minus the code) at the last code whose text number is an
    // int, and one past it.
    for (const int32_t code : {2758 - INT32_MAX, 2757 - INT32_MAX}) {
        clearTips();
        pk::GS2U_MarryMapTips m;
        m.code = code;
        pk::OnGS2U_MarryMapTips(&m);
        // 2758 - INT32_MAX is -2147480889, and 2758 minus that is exactly INT32_MAX, so the tip is
        // shown. With a code one lower the result would be 2147483648, and nothing may appear.
        EXPECT_EQ(tips().size(), code == 2758 - INT32_MAX ? 1u : 0u) << code;
    }
}

// Code -5 leaves the path of the other divorce results: it opens a message box with text 2731 and
// must not add a tip as well.
TEST_F(MessagesTest, ADivorceRefusedForAnAbsentSpouseIsABoxNotATip) {
    pk::GS2U_RemoveMarryTips m;
    m.result = -5;
    pk::OnGS2U_RemoveMarryTips(&m);
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(boxText(), "T2731");
}

TEST_F(MessagesTest, ProposingNeedsAPartyOfExactlyTwo) {
    WedingSystem* w = WedingSystem::Instance();
    UI* propose = w->getMainButton(0);
    ASSERT_NE(propose, nullptr);
    // The hero has id 1. The rows cover no party, a party of the hero alone and one of three; each
    // gives the same tip.
    for (const auto& party : std::vector<std::vector<int64_t>>{{}, {1}, {1, 5, 6}}) {
        TeamAccess::set(party);
        clearTips();
        click(propose);
        EXPECT_EQ(tips(), std::vector<std::string>{"T2723"}) << party.size();
    }
    // Checked before the valid proposal, so a request from one of the refused clicks cannot be
    // mistaken for it.
    EXPECT_TRUE(frames(0).empty());
    TeamAccess::set({5, 1});
    click(propose);
    const auto out = sent(kMarryOperate, 1);
    ASSERT_EQ(out.size(), 1u);
    // The request names the other member, 5, and not the hero, 1.
    EXPECT_EQ(readLE<int64_t>(out[0].body, 0), 5);
    EXPECT_EQ(readLE<int16_t>(out[0].body, 8), 1);
}

TEST_F(MessagesTest, TheProposalWindowShowsTheNameAsTextAndAnswersTheProposer) {
    WedingSystem* w = WedingSystem::Instance();
    pk::GS2U_MarryAgree m;
    m.proposerId = 42;
    // A name with markup in it shows whether the window escapes what another player typed.
    // Unescaped, it would colour the text.
    m.proposerName = "<C=255,0,0>Bob</C>";
    pk::OnGS2U_MarryAgree(&m);
    UI* root = w->getAgreeUI();
    ASSERT_NE(root, nullptr);
    frames(0);
    EXPECT_TRUE(root->isVisible());
    const std::string shown = root->findUI("null1")->getText();
    EXPECT_EQ(shown, "T2735 " + StringUtil::escapeRichText(m.proposerName));
    EXPECT_EQ(shown.find("<C="), std::string::npos);
    click(root->findUI("button_kedianji2"));
    const auto out = sent(kMarryOperate, 1);
    ASSERT_EQ(out.size(), 1u);
    // The answer carries the proposer's id from the message, so the window has to remember it
    // between opening and the click.
    EXPECT_EQ(readLE<int64_t>(out[0].body, 0), 42);
    EXPECT_EQ(readLE<int16_t>(out[0].body, 8), 3);
}

TEST_F(MessagesTest, TheDivorceWindowAgreesWithTwoAndRefusesWithFive) {
    WedingSystem* w = WedingSystem::Instance();
    pk::GS2U_RemoveMarry ask;
    // The message needs no fields: the window shows a fixed text, and the answers carry just a
    // kind.
    pk::OnGS2U_RemoveMarry(&ask);
    UI* root = w->getDivorceUI();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->findUI("null1")->getText(), "T2730");
    // Both buttons are pressed on the same window, agreeing first, and the requests are read in
    // that order: 2, then 5.
    click(root->findUI("button_kedianji1"));
    click(root->findUI("button_kedianji2"));
    const auto out = sent(kRemoveMarry, 2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(readLE<int32_t>(out[0].body, 0), 2);
    EXPECT_EQ(readLE<int32_t>(out[1].body, 0), 5);
}

// A button only opens a question with the price; the request waits for Yes. The wedding type
// follows the button, so the third one asks about 5000 and sends 3.
TEST_F(MessagesTest, AWeddingTypeShowsItsPriceAndStartsOnYesOnly) {
    WedingSystem* w = WedingSystem::Instance();
    UI* chooser = w->getTypeUI();
    ASSERT_NE(chooser, nullptr);
    const struct {
        const char* button;
        const char* text;
        int type;
    } cases[] = {{"tittle_line1", "T2708 500", 1},
                 {"tittle_line2", "T2708 1000", 2},
                 {"tittle_line3", "T2708 5000", 3}};
    for (const auto& c : cases) {
        click(chooser->findUI(c.button));
        EXPECT_EQ(boxText(), c.text);
        answer(enMSG_No);
    }
    // All three questions were answered No, so nothing may have been sent before the Yes below.
    EXPECT_TRUE(frames(0).empty());
    click(chooser->findUI("tittle_line3"));
    answer(enMSG_Yes);
    const auto out = sent(kStartWedding, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(readLE<int32_t>(out[0].body, 0), 3);
}

// The kind sent is not the button's index: index 2 sends 1, index 6 sends 4 and index 3 sends 3.
// Only the forced divorce asks first. Its button is pressed twice, once with No, so exactly three
// requests show that No sends nothing.
TEST_F(MessagesTest, TheMainButtonsSendTheirDivorceKinds) {
    WedingSystem* w = WedingSystem::Instance();
    click(w->getMainButton(2));  // agreed divorce
    click(w->getMainButton(6));  // the seventh button
    click(w->getMainButton(3));  // forced divorce: asked first
    EXPECT_EQ(boxText(), "T2846");
    answer(enMSG_No);
    click(w->getMainButton(3));
    answer(enMSG_Yes);
    const auto out = sent(kRemoveMarry, 3);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(readLE<int32_t>(out[0].body, 0), 1);
    EXPECT_EQ(readLE<int32_t>(out[1].body, 0), 4);
    EXPECT_EQ(readLE<int32_t>(out[2].body, 0), 3);
}

TEST_F(MessagesTest, ASecondInvitationWaitsUntilTheFirstIconIsTouched) {
    CIconRemindPage* strip = CIconRemindPage::instance();
    // The invitation needs a strip that is already built, since it is kept only together with its
    // icon.
    ASSERT_NE(strip->getRoot(), nullptr);
    WedingSystem* w = WedingSystem::Instance();
    pk::GS2U_InviteOperate first;
    first.inviterName = "Ann<C=1,2,3>";
    pk::OnGS2U_InviteOperate(&first);
    pk::GS2U_InviteOperate second;
    second.inviterName = "Cid";
    pk::OnGS2U_InviteOperate(&second);
    // The invitation is stored as received, markup included, and is escaped when the question is
    // built. Escaping at both points would show the escape characters to the player.
    EXPECT_EQ(w->getInviteText(), first.inviterName);
    EXPECT_EQ(strip->icons().size(), 1u);
    EXPECT_TRUE(strip->isHaveIcon(Icon_InviteWedding));
    // Touching the icon asks; its text is the invitation as plain text.
    w->answerInvite();
    // The stored invitation is given up as soon as the question opens, before any answer. That is
    // what lets the second one in further down, whether the player says yes or no.
    EXPECT_FALSE(w->hasStoredInvite());
    EXPECT_EQ(boxText(), "T2877 " + StringUtil::escapeRichText(first.inviterName));
    answer(enMSG_Yes);
    EXPECT_EQ(sent(kReplyInvite, 1).size(), 1u);
    pk::OnGS2U_InviteOperate(&second);
    EXPECT_EQ(w->getInviteText(), "Cid");
}

TEST_F(MessagesTest, AnInvitationWithoutItsIconIsNotKept) {
    CIconRemindPage* strip = CIconRemindPage::instance();
    WedingSystem* w = WedingSystem::Instance();
    pk::GS2U_MarryState dress;
    dress.state = 1;
    pk::OnGS2U_MarryState(&dress);
    // The strip takes no icon during a wedding: the invitation cannot be answered, so a later
    // one must still get through.
    pk::GS2U_InviteOperate invite;
    invite.inviterName = "Ann";
    pk::OnGS2U_InviteOperate(&invite);
    EXPECT_FALSE(w->hasStoredInvite());
    // State 0 ends the wedding, after which the strip takes icons again and the next invitation
    // can be stored.
    dress.state = 0;
    pk::OnGS2U_MarryState(&dress);
    invite.inviterName = "Cid";
    pk::OnGS2U_InviteOperate(&invite);
    EXPECT_TRUE(w->hasStoredInvite());
    EXPECT_EQ(w->getInviteText(), "Cid");
    EXPECT_TRUE(strip->isHaveIcon(Icon_InviteWedding));
}

// The label style follows the state flags of the player shown: 0x4000 gives 2, 0x8000 gives 1 and
// neither gives 3. The message also stores the spouse and ring ids on the hero.
TEST_F(MessagesTest, TheMarriageInfoRedrawsTheNameOfTheSpouseOrOfTheFormerOne) {
    CPlayer* red = addPlayer(7, 1);
    red->addStateFlag(0x4000);
    CPlayer* grey = addPlayer(8, 1);
    grey->addStateFlag(0x8000);
    CPlayer* plain = addPlayer(9, 1);
    const struct {
        long long spouse;
        CPlayer* shown;
        int style;
    } cases[] = {{7, red, 2}, {8, grey, 1}, {9, plain, 3}};
    for (const auto& c : cases) {
        pk::GS2U_UpdateMarryInfo m;
        m.spouseId = c.spouse;
        m.ringId = 5132;
        pk::OnGS2U_UpdateMarryInfo(&m);
        EXPECT_EQ(c.shown->getNameStyle(), c.style) << c.spouse;
        EXPECT_EQ(hero->getComponionId(), c.spouse);
        EXPECT_EQ(hero->getRingId(), 5132);
    }
    // The divorce (spouse 0) redraws the former spouse's label.
    plain->setNameColor(0);
    plain->addStateFlag(0x4000);
    pk::GS2U_UpdateMarryInfo divorce;
    // The message carries spouse 0, so the player to redraw can only be found through the id the
    // hero held until now. It has to be read before it is overwritten with 0.
    pk::OnGS2U_UpdateMarryInfo(&divorce);
    EXPECT_EQ(plain->getNameStyle(), 2);
    EXPECT_EQ(hero->getComponionId(), 0);
    EXPECT_EQ(hero->getRingId(), 0);
}

TEST_F(MessagesTest, TheProcessionCollapsesTheShortButtonsOnlyWhenExpanded) {
    CGameMainUI* main = &CGameMainUI::object();
    // The state may be left over from earlier use, so the buttons are expanded first; otherwise
    // the first call would have nothing to collapse.
    if (!main->getMainShortBtnShowState()) main->ChangeMainShortBtnShowState();
    StopUsOTherMotionDuringWedding();
    EXPECT_FALSE(main->getMainShortBtnShowState());
    // Changing the state is a toggle, so a second call that did not look at the current state
    // would open the buttons again.
    StopUsOTherMotionDuringWedding();
    EXPECT_FALSE(main->getMainShortBtnShowState());
}

TEST_F(MessagesTest, TheDressSendsTheFightingCompanionToRestOnlyWhenItIsOut) {
    pk::PetProperty roster;
    pk::AssistantPetInfo card;
    // The two ids differ on purpose: the request must carry the companion's own id, 501, and not
    // its data id, 11.
    card.petId = 501;
    card.petDataId = 11;
    card.location = 1;  // the fighting place
    roster.pets = {card};
    CHeroPet::instance()->onPlayerAllPetInfo(roster);
    pk::GS2U_MarryState dress;
    dress.state = 1;
    // Not out in the world: it rests already, nothing is asked.
    CHeroPet::instance()->setOutFightPetId(0);
    pk::OnGS2U_MarryState(&dress);
    EXPECT_TRUE(frames(0).empty());
    CHeroPet::instance()->setOutFightPetId(501);
    // The same state 1 arrives a second time, and the handler still sends the companion to rest.
    // It must not skip a repeated state.
    pk::OnGS2U_MarryState(&dress);
    const auto out = sent(898, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(out[0].body, 0), 501);
    // The companion roster is a singleton, so it is emptied here and not left for later tests.
    CHeroPet::instance()->unInit();
}

TEST_F(MessagesTest, TheDressStateStartsAndEndsTheProcession) {
    WedingSystem* w = WedingSystem::Instance();
    UI* icons = w->getInviteUI();
    ASSERT_NE(icons, nullptr);
    EXPECT_FALSE(icons->isVisible());
    CIconRemindPage* strip = CIconRemindPage::instance();
    // An icon is put in beforehand so that the empty strip below proves a clearing and not just a
    // strip that never held anything.
    strip->addIcon(Icon_ExpPool, nullptr);
    pk::GS2U_MarryState dress;
    dress.state = 2;
    pk::OnGS2U_MarryState(&dress);
    EXPECT_TRUE(WedingSystem::isInWedding());
    EXPECT_TRUE(w->isNeedRedress());
    EXPECT_TRUE(icons->isVisible());
    EXPECT_TRUE(icons->findUI("yao1")->isVisible());
    // The procession clears the strip and keeps new reminders away.
    EXPECT_TRUE(strip->icons().empty());
    // addIcon returns 0 when the strip turns a reminder down.
    EXPECT_EQ(strip->addIcon(Icon_ExpPool, nullptr), 0);
    // The invite icon asks and hides itself whatever the answer.
    click(icons->findUI("yao1"));
    EXPECT_EQ(boxText(), "T2848");
    EXPECT_FALSE(icons->findUI("yao1")->isVisible());
    answer(enMSG_No);
    dress.state = 0;
    pk::OnGS2U_MarryState(&dress);
    EXPECT_FALSE(WedingSystem::isInWedding());
    EXPECT_FALSE(icons->isVisible());
    // Nothing was sent over the whole run: neither the change of state nor answering No to the
    // invite question asks the server for anything.
    EXPECT_TRUE(frames(0).empty());
}

// The wedding state is kept in the session, and the static query of WedingSystem must agree with
// it. UniInit has to reset it even though no state 0 arrived; otherwise the next login would still
// count as a procession.
TEST_F(MessagesTest, LeavingTheWorldEndsTheProcessionForEveryLayer) {
    pk::GS2U_MarryState dress;
    dress.state = 2;
    pk::OnGS2U_MarryState(&dress);
    // The map, the router and the mount read it from the session.
    EXPECT_TRUE(Session::get().inWedding());
    WedingSystem::Instance()->UniInit();
    EXPECT_FALSE(Session::get().inWedding());
    EXPECT_FALSE(WedingSystem::isInWedding());
}

}  // namespace
