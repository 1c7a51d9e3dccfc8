// Customer-service pages, the SDK's reports, the memory monitor's thread and the video
// player stub.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "BridgeTest.h"
#include "CustomerCenter/CustomerCenter.h"
#include "PlatformInterface/MemoryMonitor.h"
#include "PlatformInterface/PlatformInterface.h"
#include "VideoPlayer/VideoPlayer.h"
#include "engine/Node.h"
#include "game/Login/LoginGlobals.h"
#include "protocol/player.h"
#include "support/ExitRelease.h"

using namespace bridgetest;

namespace {

TEST(CustomerService, TheQuestionFormOpensInTheBrowser) {
    ASSERT_NE(env(), nullptr);
    CustomerCenter::setServiceRoot("http://cs.test:81/help/");
    EXPECT_EQ(CustomerCenter::formAddress(""),
              "http://cs.test:81/help/customer/add-question.do?game=Zorawen&userName=");
    EXPECT_EQ(CustomerCenter::formAddress("Li \xE6\x98\x8E&x"),
              "http://cs.test:81/help/customer/add-question.do?game=Zorawen&userName=Li%20%E6%98%8E%26x");
    clearCalls();
    CustomerCenter::instance()->open();  // no hero yet
    CustomerCenter::instance()->open_url("");
    EXPECT_EQ(calls(),
              (std::vector<std::string>{
                  "openBrowser(http://cs.test:81/help/customer/add-question.do?game=Zorawen&userName=)",
                  "openBrowser()"}));
}

TEST(CustomerService, CloseRemovesTheFormNodeOnly) {
    ASSERT_NE(env(), nullptr);
    sceneIn(GAME_STATE_LOGIN);
    eng::Node* ui = GameScene::GetUI();
    ASSERT_NE(ui, nullptr);
    CustomerCenter::instance()->close();  // nothing to remove
    eng::Node* form = eng::Node::create();
    eng::Node* other = eng::Node::create();
    ui->addChild(form, 0, CustomerCenter::kFormTag);
    ui->addChild(other, 0, 7);
    CustomerCenter::instance()->close();
    EXPECT_EQ(ui->getChildByTag(CustomerCenter::kFormTag), nullptr);
    EXPECT_EQ(ui->getChildByTag(7), other);
    ui->removeChild(other, true);
}

TEST(SdkReports, ReportsReachTheSdkAndAGuildlessHeroReportsASpace) {
    ASSERT_NE(env(), nullptr);
    CPlatformInterface* sdk = CPlatformInterface::instance();
    clearCalls();
    sdk->SetAreaInfo("1005", "Blue Dragon");
    sdk->SetRoleInfo("Mira", "9876543210123");
    sdk->SetGameUnionName("");
    sdk->SetGameUnionName("Wolves");
    sdk->SetGameGoldBalance(0);
    sdk->DealMessage(PLATFORM_DEAL_ENTER_WORLD, "");
    sdk->HideLogo();
    sdk->DownloadClientURL();
    sdk->FlurryTotalUI("open_shop");
    sdk->OpenUrlByBrowser("http://b");
    sdk->doUnregister();
    sdk->showMessageBlockDialog();
    sdk->sendCS();
    sdk->openUserManager();
    sdk->openAccountMgrPage();
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "PlatformInterface.SetAreaInfo(1005,Blue Dragon)",
                           "PlatformInterface.SetRoleInfo(Mira,9876543210123)",
                           "PlatformInterface.SetGameUnionName( )",
                           "PlatformInterface.SetGameUnionName(Wolves)",
                           "PlatformInterface.SetGameGoldBalance(0)",
                           "PlatformInterface.DealMessage(4,)",
                           "PlatformInterface.showLogo",
                           "PlatformInterface.OpenDownloadUrl",
                           "PlatformInterface.FlurryTotal(open_shop)",
                           "PlatformInterface.openUrl(http://b)",
                           "Tolvane.doUnregister",
                           "Tolvane.showMessageBlockDialog",
                           "Tolvane.sendCS",
                           "ThirdPartSdk.openUserManager",
                           "openAccountMgrPage",
                       }));
    hostSet("sdk.accessToken", "");
    EXPECT_EQ(sdk->getAccessToken(), "");
    hostSet("sdk.eveData", "eve");
    EXPECT_EQ(sdk->getEveData(), "eve");
}

// The list that follows a character's creation: the new character's server, role, level and
// name reach the SDK before it enters the game.
TEST(SdkReports, TheNewCharacterReachesTheSdkWithTheListAfterItsCreation) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_CREATEPLAYER);
    ASSERT_NE(scene, nullptr);
    scene->setGameServerID(1005);
    scene->setGameServerName("Blue Dragon");
    g_strLastCreatePlayerName = "Fresh";
    Server server;
    clearCalls();
    auto character = [](long long id, const char* name, int level) {
        pk::UserPlayerData p;
        p.playerId = id;
        p.name = name;
        p.level = level;
        return p;
    };
    pk::GS2U_UserPlayerList msg;
    msg.players = {character(1, "Old", 40), character(99, "Fresh", 1)};
    pk::OnGS2U_UserPlayerList(&msg);
    EXPECT_EQ(callsStartingWith("PlatformInterface."), (std::vector<std::string>{
                                                           "PlatformInterface.SetAreaInfo(1005,Blue Dragon)",
                                                           "PlatformInterface.SetRoleInfo(Fresh,99)",
                                                           "PlatformInterface.SetGameGoldBalance(0)",
                                                           "PlatformInterface.SetGameUnionName( )",
                                                           "PlatformInterface.DealMessage(7,1)",
                                                           "PlatformInterface.DealMessage(5,Fresh)",
                                                       }));
    EXPECT_EQ(server.frames(1).size(), 1u);  // the entry request
    g_strLastCreatePlayerName.clear();
    sceneIn(GAME_STATE_LOGIN);
}

// A stop is for good: the start is looked at in a fresh program, whatever ran before.
TEST(MemoryMonitorThread, ThePollQueriesAtOnceAndTheStopWaitsForItsThread) {
    testsupport::useFreshChild();
    EXPECT_EXIT(
        {
            ASSERT_NE(env(), nullptr);
            MemoryMonitor* m = MemoryMonitor::sharedMemoryMonitor();
            ASSERT_FALSE(m->isStopped());
            hostSet("freeMemoryKB", "81920");
            hostSet("usedMemoryKB", "4096");
            clearCalls();
            m->initilize();
            m->initilize();  // a second start while running starts nothing
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (m->availableMemory() != 80.0 && std::chrono::steady_clock::now() < end) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            EXPECT_DOUBLE_EQ(m->availableMemory(), 80.0);
            EXPECT_DOUBLE_EQ(m->usedMemory(), 4.0);
            EXPECT_TRUE(m->isPolling());  // waiting out its interval
            m->uninitilize();
            EXPECT_FALSE(m->isPolling());
            EXPECT_TRUE(m->isStopped());
            EXPECT_EQ(callsStartingWith("Tolvane.getUseMemoryBySelf").size(), 1u);
            EXPECT_EQ(callsStartingWith("Tolvane.getSystemFreeMemory").size(), 1u);
            m->setAvailableMemory(MemoryMonitor::kUnreportedMB);
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(MemoryMonitorThread, AStopBeforeTheStartEndsThePollAtOnce) {
    ASSERT_NE(env(), nullptr);
    MemoryMonitor* m = MemoryMonitor::sharedMemoryMonitor();
    m->uninitilize();
    EXPECT_TRUE(m->isStopped());
    clearCalls();
    m->initilize();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(callsStartingWith("Tolvane.getUseMemoryBySelf").empty());
    m->uninitilize();  // joins the ended thread
    EXPECT_FALSE(m->isPolling());
}

TEST(VideoPlayerStub, ShowsNothing) {
    VideoPlayer* player = new VideoPlayer();
    EXPECT_TRUE(player->init());
    player->play(nullptr);
    player->pause();
    player->stop();
    player->draw();
    EXPECT_TRUE(player->isEnd());
    void* planes[1] = {reinterpret_cast<void*>(1)};
    EXPECT_EQ(VideoPlayer::lock(player, planes), nullptr);
    EXPECT_EQ(planes[0], nullptr);
    VideoPlayer::unlock(player, nullptr, planes);
    VideoPlayer::display(player, nullptr);
    player->release();
}

}  // namespace
