// The reminder strip: slots and removal, the blink and the flight, invitations that refuse
// themselves after 30 s (not while a box of the strip is open), the answers of the boxes, the
// daily icons, and many invitations at once.

#include <gtest/gtest.h>

#include <iterator>

#include "SocialEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "game/CrossServer/CrossServerState.h"
#include "gameui/IconRemindPage.h"
#include "protocol/team.h"

namespace {

using socialtest::readLE;

class RemindTest : public socialtest::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        eng::Clock::useManualTime(1000.0);
        CIconRemindPage::instance()->unInit();
        page = CIconRemindPage::instance();
        ASSERT_TRUE(page->getRoot());
    }
    void TearDown() override {
        CIconRemindPage::instance()->unInit();
        SocialTest::TearDown();
    }
    static IconInviteCreateTeam* team(long long id, const std::string& name) {
        return new IconInviteCreateTeam{name, id};
    }
    // Frames of the strip's own per-frame steps, `seconds` apart on the engine clock.
    void run(int n, double seconds) {
        for (int i = 0; i < n; ++i) {
            eng::Clock::advance(seconds);
            frame(static_cast<float>(seconds));
        }
    }
    IconData* newest() const { return page->icons().empty() ? nullptr : page->icons().front(); }
    CIconRemindPage* page = nullptr;
};

TEST_F(RemindTest, TheNewestIconTakesTheRightmostSlotAndRemovalClosesTheGap) {
    const int a = page->addIcon(Icon_ExpPool, nullptr);
    const int b = page->addIcon(Icon_GuildBoss, nullptr);
    const int c = page->addIcon(Icon_Dice, nullptr);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_EQ(page->findIcon(c)->target.x, 383.f);
    EXPECT_EQ(page->findIcon(b)->target.x, 322.f);
    EXPECT_EQ(page->findIcon(a)->target.x, 261.f);
    // Each new icon starts 400 left of the right edge and 227 under the top, one slot further per
    // icon already in the strip.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const IconData* started[] = {page->findIcon(a), page->findIcon(b), page->findIcon(c)};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(started[k]->start.x, win.width - 400.f + 61.f * static_cast<float>(k)) << k;
        EXPECT_EQ(started[k]->start.y, win.height - 227.f) << k;
    }
    // Let them all arrive, then take the middle one out: only the newer one moves left.
    run(12, 1.0);
    for (const IconData* icon : page->icons()) EXPECT_FALSE(icon->moving);
    page->delIconById(b);
    EXPECT_TRUE(page->findIcon(c)->moving);
    EXPECT_FALSE(page->findIcon(a)->moving);
    EXPECT_EQ(page->findIcon(c)->target.x, 322.f);
    page->delIconById(12345);  // unknown: nothing changes
    EXPECT_EQ(page->icons().size(), 2u);
    page->delIconbyType(Icon_Dice);
    EXPECT_FALSE(page->isHaveIcon(Icon_Dice));
    EXPECT_TRUE(page->isHaveIcon(Icon_ExpPool));
}

// An icon's frame never builds the strip: an icon of a strip that was let go ticks to nothing.
TEST_F(RemindTest, AnIconsFrameWithoutItsStripBuildsNoStrip) {
    CIconRemindPage::instance()->unInit();
    ASSERT_EQ(CIconRemindPage::existing(), nullptr);
    IconInviteCreateTeam* data = team(7, "Ann");
    UI* widget = UI::node();
    widget->retain();
    widget->setUserData(data);
    EXPECT_FALSE(CIconRemindPage::IconUIUpdate(widget, 0.5f));
    EXPECT_EQ(CIconRemindPage::existing(), nullptr);
    widget->release();
    delete data;
    page = CIconRemindPage::instance();
}

TEST_F(RemindTest, FromTheSeventhOnNewIconsStartAtTheLastPlace) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    for (int k = 0; k < 8; ++k) {
        const int id = page->addIcon(Icon_Dice, nullptr);
        EXPECT_EQ(page->findIcon(id)->start.x, win.width - 400.f + 61.f * static_cast<float>(k <= 5 ? k : 6))
            << k;
        EXPECT_EQ(page->findIcon(id)->start.y, win.height - 227.f) << k;
    }
}

TEST_F(RemindTest, ANewIconBlinksForTenSecondsThenFliesUntouchableToItsSlot) {
    page->addIcon(Icon_GuildBoss, nullptr);
    IconData* icon = newest();
    UI* w = icon->widget;
    const eng::Point start = icon->start;
    int greys = 0, whites = 0;
    for (int i = 0; i < 45; ++i) {  // 9 s in 200 ms steps
        run(1, 0.2001);
        EXPECT_EQ(w->getPosition().x, start.x);
        (w->getColor4B().r == 128 ? greys : whites)++;
    }
    EXPECT_GT(greys, 20);
    EXPECT_GT(whites, 20);
    EXPECT_FALSE(w->isIgnoreTouch());
    run(6, 0.2);  // past 10 s: flying
    EXPECT_TRUE(icon->moving);
    EXPECT_TRUE(w->isIgnoreTouch());
    EXPECT_EQ(w->getColor4B().r, 255);
    run(40, 0.05);
    EXPECT_FALSE(icon->moving);
    EXPECT_FALSE(w->isIgnoreTouch());
    EXPECT_EQ(w->getPosition().x, icon->target.x);
    EXPECT_EQ(w->getPosition().y, icon->target.y);
}

TEST_F(RemindTest, IgnoredInvitationsRefuseThemselvesOnceAfterThirtySeconds) {
    connect();
    struct Case {
        Icon_Type type;
        int message;  // 0: nothing is sent
    } cases[] = {
        {Icon_Trade, 875},           {Icon_TeamInviteCreate, 1904},
        {Icon_TeamInviteJoin, 1914}, {Icon_TeamJoinYour, 1917},
        {Icon_QieCuo, 930},          {Icon_Friend, 0},
        {Icon_TaskAccept, 0},
    };
    g_GS2U_QieCuoInviteQuery.playerId = 77;
    size_t total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        void* data = nullptr;
        switch (c.type) {
            case Icon_Trade:
                data = new IconUserTrade{"Bob", 77};
                break;
            case Icon_Friend:
                data = new IconUserFriend{"Bob", 77};
                break;
            case Icon_QieCuo:
                data = new int64_t(0);
                break;
            case Icon_TaskAccept:
                data = new int(11001);
                break;
            default:
                data = team(77, "Bob");
        }
        const int id = page->addIcon(c.type, data);
        run(29, 1.0);
        EXPECT_TRUE(page->findIcon(id));
        run(2, 1.0);
        run(3, 0.025);
        EXPECT_FALSE(page->findIcon(id));
        if (c.message) ++total;
        const auto all = frames(total);
        ASSERT_EQ(all.size(), total);
        if (!c.message) continue;
        EXPECT_EQ(all.back().id, c.message);
        // The refusal names the other player: the trade answer ends with result 3, the others
        // lead with the id and end with 0.
        if (c.type == Icon_Trade) {
            EXPECT_EQ(readLE<int64_t>(all.back().body, 0), 77);
            EXPECT_EQ(static_cast<int>(all.back().body.back()), 3);
        } else {
            EXPECT_EQ(readLE<int64_t>(all.back().body, 0), 77);
            EXPECT_EQ(static_cast<int>(all.back().body.back()), 0);
        }
    }
}

TEST_F(RemindTest, AnOpenBoxHoldsExpiryAndItsAnswerGoesToTheServer) {
    connect();
    const int id = page->addIcon(Icon_Trade, new IconUserTrade{"<O=3>Bob", 77});
    CIconRemindPage::onIconDown(page->findIcon(id)->widget, nullptr);
    EXPECT_TRUE(page->getMessageBoxIsOn());
    ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    ASSERT_TRUE(box->getContentText());
    EXPECT_EQ(box->getContentText()->getText(),
              "T143 \xE2\x80\xB9O=3\xE2\x80\xBA"
              "Bob");
    run(40, 1.0);
    EXPECT_TRUE(page->findIcon(id));
    EXPECT_TRUE(frames(0).empty());

    box->GetMSGFun()(enMSG_Yes, box->GetUserData(), nullptr);
    EXPECT_FALSE(page->getMessageBoxIsOn());
    EXPECT_FALSE(page->findIcon(id));
    const auto all = frames(1);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].id, 875);
    EXPECT_EQ(static_cast<int>(all[0].body.back()), 2);
    // A late answer of a box whose icon is gone sends nothing.
    box->GetMSGFun()(enMSG_No, box->GetUserData(), nullptr);
    EXPECT_EQ(frames(0).size(), 1u);
}

TEST_F(RemindTest, OnlyTheNewestDailyIconIsComparedAndTheQuizComesOnce) {
    page->setdailyID(5);
    page->addDailyIcon("a.png", false);
    page->setdailyID(6);
    page->addDailyIcon("b.png", false);
    page->addDailyIcon("b.png", false);
    page->setdailyID(7);
    page->addDailyIcon("a.png", false);
    page->addDailyIcon("q.png", true);
    page->addDailyIcon("q.png", true);
    EXPECT_EQ(page->icons().size(), 4u);
    page->hideDailyIcon(false, 6);
    EXPECT_EQ(page->icons().size(), 3u);
    for (const IconData* icon : page->icons()) EXPECT_NE(icon->dailyId, 6);
    page->hideDailyIcon(false, -1);
    page->hideDailyIcon(true, 0);
    ASSERT_EQ(page->icons().size(), 1u);
    EXPECT_EQ(newest()->dailyId, 5);
}

TEST_F(RemindTest, OnACrossServerMapNothingIsAdded) {
    const int before = page->addIcon(Icon_GuildBoss, nullptr);
    CrossServerState::get().setIsInCrossGuildMap(true);
    EXPECT_EQ(page->addIcon(Icon_TeamInviteCreate, team(1000, "P0")), 0);
    EXPECT_EQ(page->addIcon(Icon_Dice, nullptr), 0);
    CrossServerState::get().setIsInCrossGuildMap(false);
    ASSERT_EQ(page->icons().size(), 1u);
    EXPECT_EQ(newest()->id, before);
    // Back from the cross-server map icons come again, ids counting on.
    EXPECT_EQ(page->addIcon(Icon_Dice, nullptr), before + 1);
}

TEST_F(RemindTest, AnInvitationRefusesOnlyOnceOlderThanThirtyThousandMilliseconds) {
    connect();
    const int id = page->addIcon(Icon_TeamInviteCreate, team(1000, "P0"));
    run(30, 1.0);  // exactly 30 000 ms old
    EXPECT_TRUE(page->findIcon(id));
    EXPECT_TRUE(frames(0).empty());
    run(1, 0.002);  // a millisecond or two past it
    run(1, 0.0);    // the removal queue empties after the icons' own updates
    EXPECT_FALSE(page->findIcon(id));
    EXPECT_EQ(frames(1).size(), 1u);
}

// The strip stops at its bound: full, every icon stays; one more lets the oldest go as if it
// had expired (its invitation is refused at once), and the rest keep waiting.
TEST_F(RemindTest, AFullStripLetsItsOldestInvitationGoForANewOne) {
    connect();
    const size_t bound = CIconRemindPage::kMaxIcons;
    const int first = page->addIcon(Icon_TeamInviteCreate, team(1000, "P0"));
    for (size_t i = 1; i < bound; ++i) page->addIcon(Icon_TeamInviteCreate, team(1000 + i, "P"));
    ASSERT_EQ(page->icons().size(), bound);
    EXPECT_TRUE(page->findIcon(first));
    EXPECT_TRUE(frames(0).empty());
    ASSERT_EQ(page->icons().back()->id, first);
    const int second = (*std::next(page->icons().rbegin()))->id;
    page->addIcon(Icon_TeamInviteCreate, team(5000, "New"));
    EXPECT_EQ(page->icons().size(), bound);
    EXPECT_FALSE(page->findIcon(first));
    EXPECT_TRUE(page->findIcon(second));
    EXPECT_EQ(page->getRoot()->getChildrenCount(), bound + 1);
    const auto all = frames(1);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].id, 1904);
    EXPECT_EQ(readLE<int64_t>(all[0].body, 0), 1000);
    EXPECT_EQ(static_cast<int>(all[0].body.back()), 0);
}

TEST_F(RemindTest, ManyInvitationsAllWaitTheirThirtySecondsBeforeTheyRefuse) {
    connect();
    const size_t many = 40;
    const int first = page->addIcon(Icon_TeamInviteCreate, team(1000, "P0"));
    for (size_t i = 1; i < many; ++i) page->addIcon(Icon_TeamInviteCreate, team(1000 + i, "P"));
    // Every invitation stays up, the later ones sharing the last slot, and none is answered
    // for the player before its time.
    EXPECT_EQ(page->icons().size(), many);
    EXPECT_TRUE(page->findIcon(first));
    EXPECT_EQ(page->getRoot()->getChildrenCount(), many + 1);
    EXPECT_EQ(newest()->target.x, 566.f);
    EXPECT_TRUE(frames(0).empty());
    run(29, 1.0);
    EXPECT_EQ(page->icons().size(), many);
    EXPECT_TRUE(frames(0).empty());
    run(2, 1.0);
    run(3, 0.025);
    EXPECT_TRUE(page->icons().empty());
    const auto all = frames(many);
    ASSERT_EQ(all.size(), many);
    for (size_t i = 0; i < many; ++i) EXPECT_EQ(all[i].id, all[0].id);
}

}  // namespace
