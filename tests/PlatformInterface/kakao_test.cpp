// The Kakao friend lists: the friend-list callback from Java makes the library pull the three
// JSON lists from the Java side and rebuild the store.
#include <gtest/gtest.h>

#include "BridgeTest.h"
#include "PlatformInterface/KakaoBaseInfo.h"
#include "PlatformInterface/PlatformInterface.h"
#include "support/TempDir.h"
#include "update/updateGlobal.h"

using namespace bridgetest;

namespace {

void lists(const std::string& user, const std::string& talk, const std::string& game) {
    hostSet("kakao.user", user);
    hostSet("kakao.friends.0", talk);
    hostSet("kakao.friends.1", game);
}

void callback() {
    callJavaVoid("com/brelmonto/tolvane/Tolvane", "getFriendsListCallBack", "(Ljava/lang/String;)V",
                 {jstr("ready")});
}

const char* kUser =
    R"([{"user_id":"me1","nickname":"Me","profile_image_url":"http://img/me","message_blocked":true}])";

TEST(Kakao, TheCallbackRebuildsTheStoreFromTheThreeLists) {
    ASSERT_NE(env(), nullptr);
    testsupport::TempDir storage;
    updateGlobal::getInstance()->set_sdCardPath_android(storage.path());
    lists(kUser,
          R"([{"hashed_talk_user_id":"h1","nickname":"Talk","profile_image_url":"http://img/t","user_id":"f1",
               "message_blocked":true,"supported_device":false}])",
          R"([{"user_id":"f1","nickname":"Player","profile_image_url":"http://img/p","message_blocked":false,
               "supported_device":true}])");
    clearCalls();
    callback();
    EXPECT_EQ(calls(), (std::vector<std::string>{"Tolvane.getUser", "Tolvane.getFriendsListByType(0)",
                                                 "Tolvane.getFriendsListByType(1)"}));
    CKakaoBaseInfo* store = CKakaoBaseInfo::instance();
    const auto& list = store->GetKakaoBaseVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(store->GetKakaoBaseList().size(), 3u);
    EXPECT_EQ(list[0].m_key, "me1");
    EXPECT_EQ(list[0].m_isGameUser, 1);
    EXPECT_FALSE(list[0].m_messageBlocked);
    EXPECT_TRUE(list[0].m_supportedDevice);
    EXPECT_EQ(list[0].m_iconName, "Icon/PlayerIcon/Love0");
    // A friend in both lists is kept twice: by hashed talk id and by user id.
    EXPECT_EQ(list[1].m_key, "h1");
    EXPECT_EQ(list[1].m_userId, "f1");
    EXPECT_EQ(list[1].m_isGameUser, 0);
    EXPECT_TRUE(list[1].m_messageBlocked);
    EXPECT_FALSE(list[1].m_supportedDevice);
    EXPECT_EQ(list[2].m_key, "f1");
    EXPECT_EQ(list[2].m_isGameUser, 1);
    EXPECT_EQ(list[2].m_iconName, "Icon/PlayerIcon/Love2");
    const std::string dir = updateGlobal::getInstance()->dataDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(list[2].m_iconPath, dir + "/Release_Res/Icon/kor/PlayerIcon/Love2");
    EXPECT_EQ(store->GetKakaoBaseHeroData().m_userId, "me1");
    EXPECT_EQ(store->GetKakaoBaseHeroData().m_nickName, "Me");
    EXPECT_EQ(store->GetKakaoBaseHeroData().m_messageBlocked, 1);
    // Talk friends are keyed by their hashed talk id, not by their user id.
    EXPECT_EQ(store->GetIconNameByKakaoId("h1"), "Icon/PlayerIcon/Love1");
    EXPECT_EQ(store->GetIconNameByKakaoId("nobody"), "");
    ASSERT_NE(store->FindKaKaoInfoById("f1"), nullptr);
    EXPECT_EQ(store->FindKaKaoInfoById("f1")->m_key, "f1");  // "f1" sorts before "h1"

    // A second callback starts the icon numbers again.
    lists(kUser, "", "");
    callback();
    ASSERT_EQ(store->GetKakaoBaseVector().size(), 1u);
    EXPECT_EQ(store->GetKakaoBaseVector()[0].m_iconName, "Icon/PlayerIcon/Love0");
    updateGlobal::getInstance()->set_sdCardPath_android("");
}

TEST(Kakao, BadListsGiveNoEntriesAndTheOthersAreStillRead) {
    ASSERT_NE(env(), nullptr);
    struct Case {
        const char* user;
        const char* talk;
        const char* game;
        size_t entries;
    };
    const Case cases[] = {
        {"", "", "", 0},
        {"{broken", R"({"not":"an array"})", R"([{"user_id":"g1"}])", 1},
        {kUser, "[1,2,3]", "null", 4},  // elements that are not objects are read as empty
        {R"([{"user_id":7}])", "", "", 1},
    };
    for (const Case& c : cases) {
        lists(c.user, c.talk, c.game);
        callback();
        EXPECT_EQ(CKakaoBaseInfo::instance()->GetKakaoBaseVector().size(), c.entries)
            << c.user << c.talk << c.game;
    }
}

TEST(Kakao, UpdateKakaoInfoReplacesOnlyThePlayersProfile) {
    ASSERT_NE(env(), nullptr);
    lists(kUser, "", "");
    callback();
    lists(R"([{"user_id":"me2","nickname":"Me2","profile_image_url":"u2","message_blocked":false}])", "", "");
    CPlatformInterface::instance()->UpdateKakaoInfo();
    EXPECT_EQ(CKakaoBaseInfo::instance()->GetKakaoBaseHeroData().m_userId, "me2");
    EXPECT_EQ(CKakaoBaseInfo::instance()->GetKakaoBaseHeroData().m_messageBlocked, 0);
    EXPECT_EQ(CKakaoBaseInfo::instance()->GetKakaoBaseVector().size(), 1u);
    EXPECT_EQ(CKakaoBaseInfo::instance()->GetKakaoBaseVector()[0].m_userId, "me1");
}

TEST(Kakao, StoreOperations) {
    CKakaoBaseInfo* store = CKakaoBaseInfo::instance();
    store->UnInit();
    KakaoBaseData a;
    a.m_key = "k";
    a.m_userId = "u";
    a.m_nickName = "first";
    store->AddData(a);
    a.m_nickName = "second";
    store->AddData(a);
    EXPECT_EQ(store->GetKakaoBaseList().size(), 1u);
    EXPECT_EQ(store->GetKakaoBaseList()["k"].m_nickName, "second");
    EXPECT_EQ(store->GetKakaoBaseList()["k"].m_iconName, "Icon/PlayerIcon/Love1");
    EXPECT_EQ(store->GetKakaoBaseVector().size(), 2u);
    a.m_nickName = "updated";
    store->UpdateData(a);
    EXPECT_EQ(store->GetKakaoBaseVector()[0].m_nickName, "updated");
    EXPECT_EQ(store->GetKakaoBaseVector()[1].m_nickName, "second");
    store->RemoveData("k");
    EXPECT_TRUE(store->GetKakaoBaseList().empty());
    EXPECT_EQ(store->GetKakaoBaseVector().size(), 2u);
    store->CeShiData();
    EXPECT_EQ(store->GetKakaoBaseList().size(), 3u);
    EXPECT_EQ(store->GetKakaoBaseList()["3"].m_nickName, "name2");
    EXPECT_EQ(store->getIconCount(), 2);
    store->UnInit();
}

}  // namespace
