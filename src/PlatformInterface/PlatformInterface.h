#pragma once
// The library's side of the maker's SDK (Java class com/brelmonto/PlatformInterface): SDK
// login and logout, the store pay list and payments, the reports of who plays where, the
// SDK's values and pages, and the Kakao account calls. Every member is one or a few static
// Java calls (common/JavaCalls.h); a missing Java method skips the call with the bridge's
// error line and leaves the listed default. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "common/AppDelegate.h"

namespace pk {
struct U2GS_NewRecharge;
}

// One product of the store pay list.
struct payData {
    std::string item;      // the SDK's product id, passed back on purchase
    std::string name;      // display name
    std::string itemCode;  // product code (read by the rebate table)
    int amount = 1;        // gold the product gives
    float price = 0.f;     // whole money units
    int endDate = 0;       // end of sale, Unix seconds; 0: no end
};

// Game events reported through DealMessage.
enum PLATFORM_DEAL_TYPE : int {
    PLATFORM_DEAL_ENTER_WORLD = 4,       // the hero's base info arrived; empty text
    PLATFORM_DEAL_ROLE_CREATED = 5,      // with the character list: the last created name
    PLATFORM_DEAL_ENTER_WORLD_DONE = 6,  // after 4; empty text
    PLATFORM_DEAL_LEVEL = 7,             // the hero's level in decimal
};

// Process-wide login flags shared with the login screen (all false at start).
extern bool g_isLoginTX;        // an SDK login is in progress
extern bool m_bIsLogin;         // the login screen has run its one-time login start
extern bool m_bLoginFlagIsSuc;  // the SDK still held a valid login when the screen opened
// The platform account (setPlayerAccount, g_platform_account) is kept by common/AppDelegate.h.

// Recharge retry state shared with the main HUD's per-frame recharge step, which calls the
// SDK's doRecharge again while retries are left.
extern float recharge_reTry_times;
extern float recharge_last_times;

class CPlatformInterface {
public:
    static CPlatformInterface* instance();

    // Login and logout.
    int Login();  // 1, or 0 when doSdkLogin is missing
    // Runs in place of the SDK's login page where the app's Java side is not there (tests and
    // the fuzz world without the host's VM): it answers as the SDK would (LoginSuccess, or the
    // channel's login message). Empty: the Java side's page.
    static void setLoginStandIn(std::function<void()> standIn);
    int LoginSuccess(const std::string& userName, const std::string& userId, const std::string& extra,
                     const std::string& accessToken);
    int LoginCancel(int code);
    int PlatformToGameLogout();
    void GameToPlatformLogout();
    bool ExitGame();  // true only when the SDK shows its own exit dialog

    // Pay list and payment.
    std::string GetPayList(bool refresh, const std::string& type);
    void getPayListCallback(const char* list);
    bool isOutOfTime() const;
    const std::vector<payData>& getPayDataList() const { return m_payList; }
    void Pay(const std::string& item, const std::string& name, const std::string& type, int count,
             float price, const std::string& friendRoleId);
    void payCallback(const char* billNo, const char* accessToken);
    // The actor id of the hero in the world, 0 before a character entered it.
    static long long heroActorId();
    // The recharge record of a completed payment for the given actor id.
    static pk::U2GS_NewRecharge makeNewRecharge(const std::string& billNo, const std::string& accessToken,
                                                long long actorId);
    void payFeedback(const std::string& order);
    void getOrderList(const std::string& serverId, const std::string& roleId);
    void setCurPayData(int, payData*) {}
    // Turns escaped product names into native text (no caller reads pay items this way).
    std::string ascii2Native(const std::string& text);

    // Reports.
    void SetAreaInfo(const std::string& areaId, const std::string& areaName);
    void SetRoleInfo(const std::string& roleName, const std::string& roleId);
    void SetGameUnionName(const std::string& name);  // " " without a guild, never empty
    void SetGameGoldBalance(int gold);
    void DealMessage(PLATFORM_DEAL_TYPE type, const std::string& text);

    // SDK values.
    std::string getClientId();      // "error" when missing
    std::string getAccessToken();   // "error" when missing
    std::string GetPlatformName();  // "error" when missing
    std::string getEveData();       // "" when missing
    int GetPlatformID();            // -1 when missing

    // SDK pages and notices.
    void OpenUrlByBrowser(const std::string& url);
    void OpenWebView(const char* url);
    void openWebView(int x, int y, int width, int height, const std::string& url);
    void HideLogo();
    void DownloadClientURL();
    void FlurryTotalUI(const char* name);

    // The SDK's user centre (login screen) and the account management page (settings); no
    // screen of this client offers them yet.
    void openUserManager();
    void openAccountMgrPage();

    // Kakao (Java class com/brelmonto/tolvane/Tolvane).
    void sendCS();
    void doUnregister();
    void showMessageBlockDialog();
    void getFriendsListCallBack(const char* text);
    // Kakao link messages (a gift or an invitation to a friend id): the waiting overlay, then
    // the Java side sends the message and reports through the callbacks below.
    void sendLinkGameMessage(const char* userId);
    void sendInviteLinkGameMessage(const char* userId);
    // Kakao status (0 success) and result text: a status text, or the request to the server.
    void sendLinkGameMessageCallBack(int status, const char* result);
    void sendInviteLinkGameMessageCallBack(int status, const char* result);
    std::string getUserInfo();
    std::string getFriendsListByType(int type);
    void UpdateKakaoInfo();
    void doGetFriendsList();

private:
    CPlatformInterface() = default;
    std::vector<payData> m_payList;
};

// The balance report of platform 123: sends the eight pieces of the text, resets the
// recharge retries and closes the waiting overlay.
void checkBalanceTencent(const char* text);
