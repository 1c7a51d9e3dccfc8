// The contest page and its windows: seats kept by title and shown by position, worship and
// entry on the wire, the reward choice, the registration list and the result tips.

#include <gtest/gtest.h>

#include <functional>

#include "ContestEnv.h"
#include "common/base/StringUtil.h"

namespace {

using contesttest::readLE;

pk::kungFuMasterPlayerInfo seat(long long id, int title, const std::string& name, int popularity = 0) {
    pk::kungFuMasterPlayerInfo r;
    r.playerId = id;
    r.titleId = title;
    r.name = name;
    r.kneelTargetId = id * 10;
    r.popularity = static_cast<int16_t>(popularity);
    return r;
}

class ContestPageTest : public contesttest::ContestTest {};

TEST_F(ContestPageTest, SeatsAreStoredByTitleAndShownByPosition) {
    connect();
    ChampionUI* c = contestPage();
    pk::GS2U_KungFuMasterInfoReslut msg;
    // List position and title disagree on purpose. Cedar comes third with title 1105, so the page
    // shows it in place 3 while the record goes to index 1105 - 1101 = 4. Stray's title 1300 has
    // no index, yet it is drawn in place 5; Sixth is past the five places, yet it is kept at index
    // 3.
    msg.playerList = {seat(11, 1101, "Ash", 7), seat(12, 1102, "Birch"), seat(15, 1105, "Cedar", 9),
                      seat(0, 1103, ""),        seat(16, 1300, "Stray"), seat(17, 1104, "Sixth")};
    msg.nextTime = 1798327800;
    pk::OnGS2U_KungFuMasterInfoReslut(&msg);

    UI* page = c->page();
    EXPECT_EQ(textOf(page, "name3"), "Cedar");
    EXPECT_EQ(textOf(page, "renqishu3"), "9");
    EXPECT_EQ(textOf(page, "name5"), "Stray");
    // The start is 23:30 and the window lasts 60 minutes, so the end wraps to 0:30 of the next day
    // without a second date.
    EXPECT_EQ(textOf(page, "null2"), "12/26 23:30-0:30 T1715");
    EXPECT_EQ(textOf(page, "null4"), "<C=0,255,255>0/3</C>");
    // Records by title: seat 5 holds the third entry, seat 4 the sixth; 1300 is never kept.
    ASSERT_NE(c->getWuLinPlayerData(4), nullptr);
    EXPECT_EQ(c->getWuLinPlayerData(4)->name, "Cedar");
    EXPECT_EQ(c->getWuLinPlayerData(3)->name, "Sixth");
    // Indexes run from 0 to 4; one step outside either end gives null instead of a record.
    EXPECT_EQ(c->getWuLinPlayerData(-1), nullptr);
    EXPECT_EQ(c->getWuLinPlayerData(5), nullptr);
    // A held seat offers worship; a vacant one while the contest is closed offers nothing.
    EXPECT_TRUE(shown(page, "mubai1"));
    EXPECT_FALSE(shown(page, "title_huangjintiaozhan1"));
    EXPECT_FALSE(shown(page, "mubai4"));
    EXPECT_FALSE(shown(page, "title_huangjintiaozhan4"));
    // Each seat frame holds exactly one model after a second list.
    pk::OnGS2U_KungFuMasterInfoReslut(&msg);
    // The same list has now been drawn twice, so a count of 2 here would mean that the earlier
    // model was not removed before the new one was added.
    UI* frame = page->findUI("PlayerPic1");
    EXPECT_EQ(frame->getChildrenCount(), 1);
    // The model's feet stand in the middle of its frame.
    const eng::Point middle(static_cast<float>(frame->getWidth() / 2),
                            static_cast<float>(frame->getHeight() / 2));
    EXPECT_EQ(frame->getChildren().front()->getPosition(), middle);

    // The fifth button goes by the title record and not by the name drawn above it. Place 5 shows
    // Stray, but the frame carries Cedar's target 15 * 10 = 150 and title 1105.
    press(page->findUI("mubai5"));
    const auto kneel = sentOf(1254, 1);
    ASSERT_EQ(kneel.size(), 1u);
    // The body is packed little-endian: the 64-bit target in bytes 0 to 7, then the 32-bit title
    // from byte 8.
    EXPECT_EQ(readLE<int64_t>(kneel[0].body, 0), 150);
    EXPECT_EQ(readLE<int32_t>(kneel[0].body, 8), 1105);
}

TEST_F(ContestPageTest, VacantSeatOffersEntryOnlyWhileOpenAndEntrySendsTheSeat) {
    connect();
    ChampionUI* c = contestPage();
    // Opened before the list arrives, so that the vacant seat is drawn with its entry button in
    // place of worship.
    c->setWuLinOpen(true);
    pk::GS2U_KungFuMasterInfoReslut msg;
    // Player id 0 marks the seat as vacant; its title 1102 still places it second.
    msg.playerList = {seat(11, 1101, "Ash"), seat(0, 1102, "")};
    pk::OnGS2U_KungFuMasterInfoReslut(&msg);
    EXPECT_TRUE(shown(c->page(), "title_huangjintiaozhan2"));
    EXPECT_FALSE(shown(c->page(), "mubai2"));
    press(c->page()->findUI("title_huangjintiaozhan2"));
    const auto enter = sentOf(1250, 1);
    ASSERT_EQ(enter.size(), 1u);
    // Entry sends the seat number counted from 1, here 2, and not the title 1102.
    EXPECT_EQ(readLE<int32_t>(enter[0].body, 0), 2);
}

// A list of fewer than five masters leaves the ranks past it with their vacant figures, also on
// the first opening, when nothing was drawn before; hiding removes every figure.
TEST_F(ContestPageTest, HidingRemovesTheModelsAndShowingAsksAgain) {
    connect();
    ChampionUI* c = contestPage();
    c->ShowChampionUI(true);
    pk::GS2U_KungFuMasterInfoReslut msg;
    msg.playerList = {seat(11, 1101, "Ash"), seat(12, 1102, "Birch")};
    pk::OnGS2U_KungFuMasterInfoReslut(&msg);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(c->page()->findUI(("PlayerPic" + std::to_string(n)).c_str())->getChildrenCount(), 1);
        // Two masters were sent, so worship shows on places 1 and 2 only, while places 3 to 5
        // still hold one figure each.
        EXPECT_EQ(shown(c->page(), ("mubai" + std::to_string(n)).c_str()), n <= 2);
    }
    c->ShowChampionUI(false);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(c->page()->findUI(("PlayerPic" + std::to_string(n)).c_str())->getChildrenCount(), 0) << n;
    c->ShowChampionUI(true);
    // One request 1252 for each of the two showings; the hiding between them adds none.
    EXPECT_EQ(sentOf(1252, 2).size(), 2u);
}

TEST_F(ContestPageTest, RewardClaimSendsTheChosenOptionAndTheWinnerValue) {
    connect();
    ChampionUI* c = contestPage();
    pk::GS2U_KungFuMasterWinner win;
    // An arbitrary value that must come back unchanged in the claim below.
    win.awardId = 4242;
    pk::OnGS2U_KungFuMasterWinner(&win);
    UI* reward = c->rewardWindow();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->isVisible());
    // The first option is already marked when the window opens. Pressing dot13 moves the mark from
    // dot21 to dot23, so one option is marked at a time.
    EXPECT_TRUE(shown(reward, "dot21"));
    press(reward->findUI("dot13"));
    EXPECT_FALSE(shown(reward, "dot21"));
    EXPECT_TRUE(shown(reward, "dot23"));
    press(reward->findUI("button_31"));
    const auto claim = sentOf(1259, 1);
    ASSERT_EQ(claim.size(), 1u);
    // The option is one byte counted from 1, and the 32-bit award value follows at offset 1
    // without padding.
    EXPECT_EQ(readLE<int8_t>(claim[0].body, 0), 3);
    EXPECT_EQ(readLE<int32_t>(claim[0].body, 1), 4242);
    press(reward->findUI("CloseButton1"));
    EXPECT_FALSE(reward->isVisible());
}

TEST_F(ContestPageTest, RegistrationListsTheFirstThreeAndRegistersTheServersTitle) {
    connect();
    ChampionUI* c = contestPage();
    // The 2 given here goes out as 3 in request 1263, one higher. The server then answers with
    // place 4, a different number on purpose, so that the test can tell which of the two the
    // registration uses.
    c->showApply(true, 2);
    EXPECT_TRUE(c->applyWindow()->isVisible());
    pk::GS2U_KungFuMasterRegisterInfo info;
    info.place = 4;
    // Four entries for three lines: R0 to R2 fill null3 to null5, and R3 is dropped from the kept
    // list as well.
    for (int i = 0; i < 4; ++i) info.registerList.push_back({100 + i, "R" + std::to_string(i)});
    pk::OnGS2U_KungFuMasterRegisterInfo(&info);
    EXPECT_EQ(textOf(c->applyWindow(), "null3"), "R0");
    EXPECT_EQ(textOf(c->applyWindow(), "null5"), "R2");
    EXPECT_EQ(c->applyList().size(), 3u);
    // A shorter list must blank the lines it no longer fills, or the old R1 would stay in null4.
    info.registerList.resize(1);
    pk::OnGS2U_KungFuMasterRegisterInfo(&info);
    EXPECT_EQ(textOf(c->applyWindow(), "null4"), "");
    press(c->applyWindow()->findUI("button_31"));
    const auto asked = sentOf(1263, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(readLE<int8_t>(asked[0].body, 0), 3);
    const auto reg = sentOf(1261, 1);
    ASSERT_EQ(reg.size(), 1u);
    // Registration sends the place from the server's message, 4, and not the 3 that was asked for.
    EXPECT_EQ(readLE<int8_t>(reg[0].body, 0), 4);
    press(c->applyWindow()->findUI("button_32"));
    EXPECT_FALSE(c->applyWindow()->isVisible());
}

// Chosen names are shown as typed on the seats, in the registration list and on the key
// carrier's banner: markup in them is not taken as markup.
TEST_F(ContestPageTest, ChosenNamesAreShownAsTyped) {
    const std::string name = "<C=255,0,0>Ria";
    // Makes sure that escaping changes this name; otherwise the comparisons below would also pass
    // for labels that skip it.
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    ChampionUI* c = contestPage();
    // The root is a callback so that the window is looked up after feed() has run; the
    // registration case opens its window only there.
    struct Case {
        const char* what;
        std::function<void()> feed;
        std::function<UI*()> root;
        const char* label;
    } cases[] = {
        {"seat holder",
         [&] {
             pk::GS2U_KungFuMasterInfoReslut m;
             m.playerList = {seat(11, 1101, name)};
             pk::OnGS2U_KungFuMasterInfoReslut(&m);
         },
         [&] { return c->page(); }, "name1"},
        {"seat guild",
         [&] {
             pk::GS2U_KungFuMasterInfoReslut m;
             m.playerList = {seat(11, 1101, "Ash")};
             // The holder keeps a plain name here, so only the guild label is put to the test.
             m.playerList[0].guildName = name;
             pk::OnGS2U_KungFuMasterInfoReslut(&m);
         },
         [&] { return c->page(); }, "bangpai1"},
        {"registration",
         [&] {
             c->showApply(true, 2);
             pk::GS2U_KungFuMasterRegisterInfo m;
             m.place = 4;
             m.registerList.push_back({100, name});
             pk::OnGS2U_KungFuMasterRegisterInfo(&m);
         },
         [&] { return c->applyWindow(); }, "null3"},
        {"key carrier",
         [&] {
             pk::GS2U_KungFuMasterTime m;
             m.holderName = name;
             m.holderId = 9;
             m.secondsLeft = 60;
             pk::OnGS2U_KungFuMasterTime(&m);
         },
         [&] { return c->banner(); }, "null21"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.feed();
        // The label holds the escaped form, which the text drawing then shows as the characters
        // typed.
        EXPECT_EQ(textOf(k.root(), k.label), StringUtil::escapeRichText(name));
    }
}

TEST_F(ContestPageTest, ResultCodesShowTheirTipsAndUnknownCodesNothing) {
    contestPage();
    struct Case {
        int message;
        int code;
        const char* tip;
    };
    // A null tip means that the code must stay silent. Zero is not silent everywhere: worship and
    // the reward claim both report it with a tip.
    const Case cases[] = {{1255, 0, "T1998"},  {1255, -4, "T2001"}, {1255, -3, nullptr},
                          {1251, -9, "T1996"}, {1251, -2, nullptr}, {1260, -6, "T2223"},
                          {1260, 0, "T2006"},  {1262, -5, "T1994"}, {1262, 1, nullptr}};
    for (const Case& c : cases) {
        // Tips pile up from case to case, so the list is emptied before each message.
        clearTips();
        if (c.message == 1255) {
            // The reply carries the title first: the code is its second field.
            pk::GS2U_KungFuMasterKneelResult m;
            m.titleId = 1101;
            m.result = static_cast<int8_t>(c.code);
            pk::OnGS2U_KungFuMasterKneelResult(&m);
        } else if (c.message == 1251) {
            pk::GS2U_EnterKungFuMasterResult m;
            m.result = c.code;
            pk::OnGS2U_EnterKungFuMasterResult(&m);
        } else if (c.message == 1260) {
            pk::GS2U_KungFuMasterAwardResult m;
            m.result = static_cast<int8_t>(c.code);
            pk::OnGS2U_KungFuMasterAwardResult(&m);
        } else {
            pk::GS2U_KungFuMasterRegisterResult m;
            m.result = static_cast<int8_t>(c.code);
            pk::OnGS2U_KungFuMasterRegisterResult(&m);
        }
        if (c.tip)
            EXPECT_EQ(tips(), std::vector<std::string>{c.tip}) << c.message << " " << c.code;
        else
            EXPECT_TRUE(tips().empty()) << c.message << " " << c.code;
    }
}

TEST_F(ContestPageTest, StatuesKeepTheirKindsAndIgnoreOthers) {
    pk::GS2U_StatueResult msg;
    pk::Statue champion, master, other;
    champion.kind = 1;
    champion.name = "Champ";
    master.kind = 2;
    master.name = "Master";
    other.kind = 3;
    other.name = "Other";
    // Kinds 1 and 2 each have a slot; the record of kind 3 must not end up in either of them.
    msg.statues = {champion, master, other};
    pk::OnGS2U_StatueResult(&msg);
    EXPECT_EQ(ChampionUI::object().getChampionState().name, "Champ");
    EXPECT_EQ(ChampionUI::object().getWuLingState().name, "Master");
    // The statue NPCs ask by kind; a later record of a kind replaces the earlier one.
    pk::Statue newer = champion;
    newer.name = "Newer";
    // Two records of kind 1 in one message: the later one wins. Kind 2 is absent, and its earlier
    // record must survive, so a message updates the kinds it names and does not clear the rest.
    msg.statues = {champion, newer};
    pk::OnGS2U_StatueResult(&msg);
    ASSERT_NE(ChampionUI::object().statueOf(1), nullptr);
    EXPECT_EQ(ChampionUI::object().statueOf(1)->name, "Newer");
    ASSERT_NE(ChampionUI::object().statueOf(2), nullptr);
    EXPECT_EQ(ChampionUI::object().statueOf(2)->name, "Master");
    for (int kind : {0, 3, -1}) EXPECT_EQ(ChampionUI::object().statueOf(kind), nullptr) << kind;
}

}  // namespace
