// The use-all notice, its question and request, and the stream of flying gain icons.
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "UI/UI/MessageBoxUI.h"
#include "common/Net/Net.h"
#include "gameui/GetItemAnim.h"
#include "gameui/Item/ItemUseResult.h"
#include "gameui/ItemBagNotifyUI.h"
#include "support/NetTestServer.h"

namespace {

using namespace itemtest;

// Rows: 6016 a gift card (use type 16), 6010 a coin bag (use type 10).
constexpr int kGiftCard = 6016, kCoinBag = 6010;

class UseAllNotice : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        ASSERT_TRUE(tw::writeGroup(
            dir.path(),
            tw::Group{"item",
                      {tw::Table{"item",
                                 {"id", "itemType", "maxAmount", "useType"},
                                 {{kPotion, 1, 99, 3}, {kGiftCard, 2, 99, 16}, {kCoinBag, 2, 99, 10}}}}}));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        notice()->uninit();
        enterWorld();
    }
    void TearDown() override {
        notice()->uninit();
        if (server) {
            g_Net.closeSocket();
            server.reset();
        }
        ItemFixture::TearDown();
    }
    static ItemBagNotifyUI* notice() { return &ItemBagNotifyUI::object(); }
    void frame() { notice()->Update(0.025f); }
    void connect() {
        server = std::make_unique<testsupport::NetTestServer>();
        g_Net.closeSocket();
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server->port()));
        ASSERT_TRUE(server->waitForClient());
    }
    std::unique_ptr<testsupport::NetTestServer> server;
};

TEST_F(UseAllNotice, GiftCardsComeFirstThenCoinBagsThenNothing) {
    frame();
    EXPECT_FALSE(notice()->isShown());
    bagInit({info(1, kCoinBag, 3, 0, 0), info(2, kGiftCard, 2, 0, 5), info(3, kPotion, 1, 0, 6)});
    frame();
    EXPECT_TRUE(notice()->isShown());
    EXPECT_EQ(notice()->getKind(), ItemBagNotifyUI::kGiftCards);

    destroy(2);
    frame();  // the gift cards are gone: hidden this frame ...
    EXPECT_FALSE(notice()->isShown());
    EXPECT_EQ(notice()->getKind(), 0);
    frame();  // ... and back for the coin bags on the next
    EXPECT_TRUE(notice()->isShown());
    EXPECT_EQ(notice()->getKind(), ItemBagNotifyUI::kCoinBags);

    // A coin bag moved to the storage no longer counts.
    move(1, 1, 0);
    frame();
    frame();
    EXPECT_FALSE(notice()->isShown());
}

TEST_F(UseAllNotice, TheResultHidesItAndTheNextFrameShowsWhatRemains) {
    bagInit({info(1, kGiftCard, 2, 0, 0)});
    frame();
    ASSERT_TRUE(notice()->isShown());
    pk::GS2U_UseAllGiftCardsOrCoinBagsResult result;
    pk::OnGS2U_UseAllGiftCardsOrCoinBagsResult(&result);
    EXPECT_FALSE(notice()->isShown());
    frame();
    EXPECT_TRUE(notice()->isShown());
}

TEST_F(UseAllNotice, OnlyYesSendsTheUseAllKind) {
    connect();
    UseItemReq(enMSG_No, nullptr, reinterpret_cast<void*>(intptr_t{1}));
    // The guild-zone box's NO, and its YES without a prize point, send nothing either.
    AgreeToUseItemInGuildZone(enMSG_No, nullptr, nullptr);
    AgreeToUseItemInGuildZone(enMSG_Yes, nullptr, nullptr);
    UseItemReq(enMSG_Yes, nullptr, reinterpret_cast<void*>(intptr_t{2}));
    UseItemReq(enMSG_Yes, nullptr, reinterpret_cast<void*>(intptr_t{1}));
    ASSERT_TRUE(server->waitForFrames(2));
    server->settle();
    const auto frames = server->frames();
    ASSERT_EQ(frames.size(), 2u);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].id, 1368);
        ASSERT_EQ(frames[i].body.size(), 1u);
        EXPECT_EQ(frames[i].body[0], i == 0 ? 2 : 1);
    }
}

TEST(GainIcons, ABurstLaunchesOneIconPerIntervalAndAnEmptyQueueGathersNothing) {
    CGetItemAnim* anim = CGetItemAnim::instance();
    anim->UnInit();
    for (int i = 0; i < 10; ++i) anim->PushBack(kPotion + i);
    // 0.03 s frames: a launch once seven frames (0.21 s) have gathered.
    int frames = 0;
    std::vector<int> launchedAt;
    while (!anim->queued().empty() && frames < 200) {
        const size_t before = anim->queued().size();
        anim->Update(0.03f);
        ++frames;
        if (anim->queued().size() < before) launchedAt.push_back(frames);
    }
    ASSERT_EQ(launchedAt.size(), 10u);
    for (size_t i = 0; i < launchedAt.size(); ++i) EXPECT_EQ(launchedAt[i], int(7 * (i + 1)));
    for (int i = 0; i < 50; ++i) anim->Update(0.03f);
    anim->PushBack(kPotion);
    anim->Update(0.03f);
    EXPECT_EQ(anim->queued().size(), 1u);  // the idle frames did not count
    anim->UnInit();
    EXPECT_TRUE(anim->queued().empty());
}

}  // namespace
