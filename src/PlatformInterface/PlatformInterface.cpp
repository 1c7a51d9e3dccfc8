/*
 * Connects the game with the platform SDK: game calls go out as Java calls, and answers come back
 * through callbacks that update the session, the pay list or the Kakao store. A login runs from
 * Login() to LoginSuccess(), which hands the account to the login server and asks for the pay
 * list; getPayListCallback() then fills m_payList and announces it. Pay() starts a purchase, and
 * payCallback() reports the bill to the game server. Pay list and Kakao texts share one JSON
 * document, so no other text may be parsed while one is being read.
 */
#include "PlatformInterface/PlatformInterface.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "PlatformInterface/JsonData.h"
#include "PlatformInterface/KakaoBaseInfo.h"
#include "PlatformInterface/PlatformEvents.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/JavaCalls.h"
#include "common/Session/GameStates.h"
#include "common/Session/SceneCommands.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorWorld.h"
#include "protocol/LS2User.h"
#include "protocol/player.h"

using javacall::kAppClass;
using javacall::kPlatformInterfaceClass;

// LoginCancel clears these three flags together.
bool g_isLoginTX = false;
bool m_bIsLogin = false;
bool m_bLoginFlagIsSuc = false;
// checkBalanceTencent sets this to 3 and recharge_last_times to 0 once its record is sent.
float recharge_reTry_times = 0.f;
float recharge_last_times = 0.f;

namespace {

// Lists the Java side hands over larger than this are refused as a whole.
constexpr size_t kMaxListText = 4 * 1024 * 1024;

// A decimal integer text as the C library reads it (leading digits, 0 without any), kept
// within 32 bits instead of overflowing.
int decimalInt(const std::string& text) {
    errno = 0;
    // strtoll stops at its own limits on overflow, so the two tests below also catch longer
    // numbers. "12abc" gives 12, "" gives 0 and "3000000000" gives 2147483647.
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > 2147483647LL) return 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be written as one int literal.
    if (v < -2147483647LL - 1) return -2147483647 - 1;
    return static_cast<int>(v);
}

// Only the leading digits count: "105" gives 105, "1.2.3" gives 1.
int appVersionNumber() {
    return decimalInt(Session::get().appVersion());
}

}  // namespace

CPlatformInterface* CPlatformInterface::instance() {
    static CPlatformInterface s_instance;
    return &s_instance;
}

// ---- login and logout ------------------------------------------------------------------

namespace {
std::function<void()>& loginStandIn() {
    static std::function<void()> standIn;
    return standIn;
}
}  // namespace

void CPlatformInterface::setLoginStandIn(std::function<void()> standIn) {
    loginStandIn() = std::move(standIn);
}

int CPlatformInterface::Login() {
    if (const std::function<void()>& standIn = loginStandIn()) {
        standIn();
        return 1;
    }
    // The SDK's answer comes through the startGame export; its return value says nothing.
    return javacall::tryCallInt(JAVA_SITE, kPlatformInterfaceClass, "doSdkLogin", "()I", nullptr) ? 1 : 0;
}

// What happens depends on the game state. With GAME_STATE_NONE just the token is stored; in the
// login state the login record is sent; in a later state the scene is told to leave for the login.
// All of these end by requesting the pay list, except for an empty account, which returns early.
// The unnamed third argument is ignored.
int CPlatformInterface::LoginSuccess(const std::string& userName, const std::string& userId,
                                     const std::string&, const std::string& accessToken) {
    Session& session = Session::get();
    const int op = session.operationPlatformId();
    const std::string clientId = getClientId();
    // The access token never goes to the log.
    Log::GetInstance()->info_out("PlatformInterface LoginSuccess op=%d clientId=%s userName=%s userId=%s", op,
                                 clientId.c_str(), userName.c_str(), userId.c_str());
    session.setAccessTokenAll(accessToken);
    if (session.gameState() != GAME_STATE_NONE) {
        if (SceneCommands* scene = session.scene()) scene->stopLeavingForLogin();
        // Read again after the scene call, so the branches below go by the state as it is now.
        const int state = session.gameState();
        if (state == GAME_STATE_LOGIN) {
            pk::U2LS_Login_Newvesk rec;
            rec.account = userId;
            setPlayerAccount(userId);
            // The record field has 16 bits, so platform ids must stay within 32767.
            rec.channelNumber = static_cast<int16_t>(op);
            rec.credential1 = clientId;
            rec.credential2 = accessToken;
            rec.param1 = 1;
            rec.appVersion = appVersionNumber();
            rec.param3 = 1;
            rec.param4 = 1;
            rec.userName = userName;
            session.setAccountName(rec.account);
            // Without an account the player gets a message box, and the method returns before the
            // record is sent or the pay list requested.
            if (rec.account.empty()) {
                MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(136), MessageBoxUI::kYesOnly);
                return 1;
            }
            rec.Send();
        } else if (state > GAME_STATE_LOGIN) {
            if (SceneCommands* scene = session.scene()) scene->leaveForLogin(op == 107);
        }
    }
    // The returned text is dropped; m_payList is filled by getPayListCallback.
    GetPayList(false, "cash");
    return 1;
}

// The code changes only the log text: 0 reads as failed, anything else as cancelled. Returns 0,
// where LoginSuccess returns 1.
int CPlatformInterface::LoginCancel(int code) {
    g_isLoginTX = false;
    m_bIsLogin = false;
    m_bLoginFlagIsSuc = false;
    Log::GetInstance()->info_out("PlatformInterface LoginCancel code=%d (%s)", code,
                                 code == 0 ? "login failed" : "login cancelled");
    return 0;
}

int CPlatformInterface::PlatformToGameLogout() {
    const Session& session = Session::get();
    // Up to the login state there is no game to leave. The result is 1 on every path, also without
    // a scene.
    if (session.gameState() <= GAME_STATE_LOGIN) return 1;
    if (SceneCommands* scene = session.scene()) scene->leaveForLogin(session.platformId() == 3);
    return 1;
}

void CPlatformInterface::GameToPlatformLogout() {
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "GameToPlatformLogout", "()V");
}

bool CPlatformInterface::ExitGame() {
    // Only an answer of 1 counts as yes; the fallback 0 reads as no.
    return javacall::callInt(JAVA_SITE, kPlatformInterfaceClass, "ExitGame", "()I", 0) == 1;
}

// ---- pay list and payment --------------------------------------------------------------

std::string CPlatformInterface::GetPayList(bool refresh, const std::string& type) {
    // The "" after the signature is the fallback result; the Java arguments follow it in signature
    // order.
    return javacall::callString(JAVA_SITE, kPlatformInterfaceClass, "getPayList",
                                "(ZLjava/lang/String;)Ljava/lang/String;", "", refresh, type);
}

// Replaces the whole list. Null, oversized or unparsable text leaves it empty, and payListChanged
// still goes out so that listeners drop their old indexes. Entries keep the order of the JSON
// array, so element i becomes m_payList[i].
void CPlatformInterface::getPayListCallback(const char* list) {
    m_payList.clear();
    std::string text = list ? list : "";
    // Exactly 4194304 bytes are still accepted, one more is refused.
    if (text.size() > kMaxListText) {
        Log::GetInstance()->error_out("PlatformInterface pay list too long (%zu bytes), ignored",
                                      text.size());
        text.clear();
    }
    initJsonData(text);
    const int n = JsonData_size();
    for (int i = 0; i < n; ++i) {
        payData d;
        d.item = getJsonData_string(i, "item");
        d.name = getJsonData_string(i, "name_utf8");
        // A missing member reads as "", so this covers both a missing and an empty name_utf8.
        if (d.name.empty()) d.name = getJsonData_string(i, "name");
        // Price and amount must be JSON strings: "9900" gives 9900 and "9.99" gives 9, while a
        // JSON number reads as "" and ends up 0.
        d.price = static_cast<float>(decimalInt(getJsonData_string(i, "price")));
        d.amount = decimalInt(getJsonData_string(i, "amount"));
        // Here the member must be a JSON number; a string reads as 0, which isOutOfTime takes as
        // no end date.
        d.endDate = getJsonData_int(i, "end_date");
        d.itemCode = getJsonData_string(i, "item_code");
        m_payList.push_back(d);
    }
    for (const payData& d : m_payList) {
        Log::GetInstance()->info_out("PAY item=%s name=%s code=%s price=%.0f amount=%d end=%d",
                                     d.item.c_str(), d.name.c_str(), d.itemCode.c_str(), d.price, d.amount,
                                     d.endDate);
    }
    // One expired entry is enough to ask for a fresh list; the entries just read are not removed
    // here. The event comes last, so listeners find the list filled.
    if (isOutOfTime()) GetPayList(true, "cash");
    platformEvents().payListChanged.emit();
}

// End dates are compared with std::time, so they are in seconds since 1970. The end second itself
// counts as expired: an end date of 1000 is out of time at 1000 but not at 999. An empty list is
// never out of time.
bool CPlatformInterface::isOutOfTime() const {
    const long long now = static_cast<long long>(std::time(nullptr));
    for (const payData& d : m_payList) {
        if (d.endDate != 0 && static_cast<long long>(d.endDate) <= now) return true;
    }
    return false;
}

void CPlatformInterface::Pay(const std::string& item, const std::string& name, const std::string& type,
                             int count, float price, const std::string& friendRoleId) {
    Log::GetInstance()->info_out("PAY start item=%s price=%.0f count=%d receiver=%s", item.c_str(),
                                 static_cast<double>(price), count, friendRoleId.c_str());
    // Java takes type first, then item and name, unlike this method's own parameters. All three
    // are strings, so the compiler would not notice a swap. The S in the signature needs a short,
    // hence the cast of the constant 0.
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "doSdkPay",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IFSLjava/lang/String;)V", type,
                       item, name, count, price, static_cast<short>(0), friendRoleId);
}

// Only fills the record; whether it is sent is decided in payCallback. The client id is the text
// "error" when the Java call gives none.
pk::U2GS_NewRecharge CPlatformInterface::makeNewRecharge(const std::string& billNo,
                                                         const std::string& accessToken, long long actorId) {
    const Session& session = Session::get();
    pk::U2GS_NewRecharge rec;
    rec.platformId = static_cast<int16_t>(session.operationPlatformId());
    rec.accessToken = accessToken;
    rec.clientId = instance()->getClientId();
    rec.orderId = billNo;
    rec.account = session.accountName();
    rec.userId = session.userId();
    rec.playerId = actorId;
    return rec;
}

long long CPlatformInterface::heroActorId() {
    const Actor* hero = world::hero();
    // 0 stands for no character in the world, and payCallback sends nothing for it.
    return hero ? hero->getActorID() : 0;
}

void CPlatformInterface::payCallback(const char* billNo, const char* accessToken) {
    // Null is tested before the first character is read. Without a bill number there is no order
    // to report, so nothing is built or sent; a missing token, by contrast, is sent as "".
    if (!billNo || !*billNo) {
        Log::GetInstance()->info_out("=====payCallback NULL");
        return;
    }
    const pk::U2GS_NewRecharge rec = makeNewRecharge(billNo, accessToken ? accessToken : "", heroActorId());
    // The access token never goes to the log.
    Log::GetInstance()->info_out(
        "=====payCallback order=%s op=%d clientId=%s account=%s user=%lld actor=%lld", rec.orderId.c_str(),
        static_cast<int>(rec.platformId), rec.clientId.c_str(), rec.account.c_str(),
        static_cast<long long>(rec.userId), static_cast<long long>(rec.playerId));
    // A payment reported before a character entered the world is not sent.
    if (rec.playerId != 0) rec.Send();
}

void CPlatformInterface::payFeedback(const std::string& order) {
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "payFeedback", "(Ljava/lang/String;)V", order);
}

void CPlatformInterface::getOrderList(const std::string& serverId, const std::string& roleId) {
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "getOrderList",
                       "(Ljava/lang/String;Ljava/lang/String;)V", serverId, roleId);
}

std::string CPlatformInterface::ascii2Native(const std::string& text) {
    return javacall::callString(JAVA_SITE, javacall::kC2JavaClass, "ascii2Native",
                                "(Ljava/lang/String;)Ljava/lang/String;", "", text);
}

// Splits the text at commas into the eight payment arguments of one record. Empty pieces are
// skipped and do not hold their place: "a,,b" gives payArg1 "a" and payArg2 "b". Pieces after the
// eighth are dropped, missing ones stay "". Null counts as empty text, and the record is sent even
// then.
void checkBalanceTencent(const char* text) {
    std::string pieces[8];
    int n = 0;
    std::string run;
    for (const char* p = text ? text : "";; ++p) {
        // The closing zero ends a piece just as a comma does, so the last piece is stored before
        // the loop breaks.
        if (*p == ',' || *p == '\0') {
            if (!run.empty() && n < 8) pieces[n++] = run;
            run.clear();
            if (*p == '\0') break;
        } else {
            run.push_back(*p);
        }
    }
    pk::U2GS_TransferPayArgs rec;
    rec.payArg1 = pieces[0];
    rec.payArg2 = pieces[1];
    rec.payArg3 = pieces[2];
    rec.payArg4 = pieces[3];
    rec.payArg5 = pieces[4];
    rec.payArg6 = pieces[5];
    rec.payArg7 = pieces[6];
    rec.payArg8 = pieces[7];
    rec.Send();
    recharge_reTry_times = 3.f;
    recharge_last_times = 0.f;
    CWaitingUI::instance()->Close();
}

// ---- reports ---------------------------------------------------------------------------

void CPlatformInterface::SetAreaInfo(const std::string& areaId, const std::string& areaName) {
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "SetAreaInfo",
                       "(Ljava/lang/String;Ljava/lang/String;)V", areaId, areaName);
}

void CPlatformInterface::SetRoleInfo(const std::string& roleName, const std::string& roleId) {
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "SetRoleInfo",
                       "(Ljava/lang/String;Ljava/lang/String;)V", roleName, roleId);
}

void CPlatformInterface::SetGameUnionName(const std::string& name) {
    // The SDK takes a single space for "no guild".
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "SetGameUnionName", "(Ljava/lang/String;)V",
                       name.empty() ? std::string(" ") : name);
}

void CPlatformInterface::SetGameGoldBalance(int gold) {
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "SetGameGoldBalance", "(I)V", gold);
}

void CPlatformInterface::DealMessage(PLATFORM_DEAL_TYPE type, const std::string& text) {
    // Java receives the enumerator's number, so renumbering PLATFORM_DEAL_TYPE would change what
    // it is told.
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "DealMessage", "(ILjava/lang/String;)V",
                       static_cast<int>(type), text);
}

// ---- SDK values ------------------------------------------------------------------------

std::string CPlatformInterface::getClientId() {
    // "error" is the fallback for this and the next two getters. It is ordinary text to the
    // callers: LoginSuccess would put it into the login record as credential1.
    return javacall::callString(JAVA_SITE, kPlatformInterfaceClass, "getClientId", "()Ljava/lang/String;",
                                "error");
}

std::string CPlatformInterface::getAccessToken() {
    return javacall::callString(JAVA_SITE, kPlatformInterfaceClass, "getAccessToken", "()Ljava/lang/String;",
                                "error");
}

std::string CPlatformInterface::GetPlatformName() {
    return javacall::callString(JAVA_SITE, kPlatformInterfaceClass, "getPlatformName", "()Ljava/lang/String;",
                                "error");
}

std::string CPlatformInterface::getEveData() {
    // Falls back to "" and not to "error", so test for an empty text here.
    return javacall::callString(JAVA_SITE, kPlatformInterfaceClass, "getEveData", "()Ljava/lang/String;", "");
}

int CPlatformInterface::GetPlatformID() {
    // -1 means that the call gave no id.
    return javacall::callInt(JAVA_SITE, kPlatformInterfaceClass, "GetPlatformID", "()I", -1);
}

// ---- SDK pages -------------------------------------------------------------------------

void CPlatformInterface::OpenUrlByBrowser(const std::string& url) {
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "openUrl", "(Ljava/lang/String;)V", url);
}

void CPlatformInterface::OpenWebView(const char* url) {
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "openWebViewActivity", "(Ljava/lang/String;)V",
                       url);
}

void CPlatformInterface::openWebView(int x, int y, int width, int height, const std::string& url) {
    // The url moves to the front, since the signature has the text before the four ints.
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "openWebView", "(Ljava/lang/String;IIII)V", url, x,
                       y, width, height);
}

void CPlatformInterface::HideLogo() {
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "showLogo", "()V");
}

void CPlatformInterface::DownloadClientURL() {
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "OpenDownloadUrl", "()V");
}

void CPlatformInterface::FlurryTotalUI(const char* name) {
    javacall::callVoid(JAVA_SITE, kPlatformInterfaceClass, "FlurryTotal", "(Ljava/lang/String;)V", name);
}

void CPlatformInterface::openUserManager() {
    // The method is looked up in kThirdPartSdkClass, and openAccountMgrPage in kC2JavaClass, not
    // in kPlatformInterfaceClass like the pages above.
    javacall::callVoid(JAVA_SITE, javacall::kThirdPartSdkClass, "openUserManager", "()V");
}

void CPlatformInterface::openAccountMgrPage() {
    javacall::callVoid(JAVA_SITE, javacall::kC2JavaClass, "openAccountMgrPage", "()V");
}

// ---- Kakao -----------------------------------------------------------------------------

void CPlatformInterface::sendCS() {
    javacall::callVoid(JAVA_SITE, kAppClass, "sendCS", "()V");
}

void CPlatformInterface::doUnregister() {
    javacall::callVoid(JAVA_SITE, kAppClass, "doUnregister", "()V");
}

void CPlatformInterface::showMessageBlockDialog() {
    javacall::callVoid(JAVA_SITE, kAppClass, "showMessageBlockDialog", "()V");
}

void CPlatformInterface::doGetFriendsList() {
    // Only makes the request; the store is rebuilt when getFriendsListCallBack runs.
    javacall::callVoid(JAVA_SITE, kAppClass, "doGetFriendsList", "()V");
}

std::string CPlatformInterface::getUserInfo() {
    std::string text = javacall::callString(JAVA_SITE, kAppClass, "getUser", "()Ljava/lang/String;", "");
    // An oversized text is dropped and then reads like a missing user.
    if (text.size() > kMaxListText) text.clear();
    return text;
}

// getFriendsListCallBack uses type 0 for talk friends and type 1 for friends who play.
std::string CPlatformInterface::getFriendsListByType(int type) {
    std::string text =
        javacall::callString(JAVA_SITE, kAppClass, "getFriendsListByType", "(I)Ljava/lang/String;", "", type);
    if (text.size() > kMaxListText) text.clear();
    return text;
}

// Refreshes the player's profile from element 0 and leaves the friend entries alone. With no user
// data the profile is overwritten with empty fields. It replaces the shared document, so it must
// not run while another list is being read.
void CPlatformInterface::UpdateKakaoInfo() {
    initJsonData(getUserInfo());
    KakaoBaseHeroData hero;
    hero.m_userId = getJsonData_string(0, "user_id");
    hero.m_nickName = getJsonData_string(0, "nickname");
    hero.m_imageUrl = getJsonData_string(0, "profile_image_url");
    hero.m_messageBlocked = getJsonData_int(0, "message_blocked") != 0 ? 1 : 0;
    CKakaoBaseInfo::instance()->UpdateHeroData(hero);
}

// The text passed in is only logged; the three lists are fetched from Java here. Entries go in as
// user, talk friends, game friends, which fixes the icon numbers: with one user, two talk friends
// and one game friend they get 0, 1 to 2, and 3.
void CPlatformInterface::getFriendsListCallBack(const char* text) {
    Log::GetInstance()->debug_out("=====KaKao getFriendsListCallBack friendsList=%s", text ? text : "");
    CKakaoBaseInfo* store = CKakaoBaseInfo::instance();
    // Must come before the first AddData, since it also restarts the icon numbers. The old profile
    // stays if the user list turns out empty.
    store->UnInit();

    const std::string user = getUserInfo();
    const std::string talk = getFriendsListByType(0);
    const std::string game = getFriendsListByType(1);

    // Each list is read completely before the next one replaces the shared document.
    initJsonData(user);
    const int users = JsonData_size();
    Log::GetInstance()->debug_out("=====KaKao user_info usize=%d,user_info=%s", users, user.c_str());
    for (int i = 0; i < users; ++i) {
        KakaoBaseHeroData hero;
        hero.m_userId = getJsonData_string(i, "user_id");
        hero.m_nickName = getJsonData_string(i, "nickname");
        hero.m_imageUrl = getJsonData_string(i, "profile_image_url");
        hero.m_messageBlocked = getJsonData_bool(0, "message_blocked") ? 1 : 0;
        Log::GetInstance()->debug_out("=====KaKao user_info uuser_id=%s,unickname=%s,uprofile_image_url=%s",
                                      hero.m_userId.c_str(), hero.m_nickName.c_str(),
                                      hero.m_imageUrl.c_str());
        // With several user elements the last one remains as the profile, though each gets its own
        // entry.
        store->UpdateHeroData(hero);
        KakaoBaseData d;
        d.m_key = hero.m_userId;
        d.m_imageUrl = hero.m_imageUrl;
        d.m_nickName = hero.m_nickName;
        d.m_userId = hero.m_userId;
        d.m_isGameUser = 1;
        d.m_messageBlocked = false;
        d.m_supportedDevice = true;
        store->AddData(d);
    }

    initJsonData(talk);
    const int talkFriends = JsonData_size();
    Log::GetInstance()->debug_out("=====KaKao friends_info size=%d", talkFriends);
    for (int i = 0; i < talkFriends; ++i) {
        KakaoBaseData d;
        // Talk friends are keyed by the hashed id, so finding one by user id takes a search such
        // as FindKaKaoInfoById. Entries without a hashed id share the key "" and replace one
        // another in the map, but all stay in the list.
        d.m_key = getJsonData_string(i, "hashed_talk_user_id");
        d.m_nickName = getJsonData_string(i, "nickname");
        d.m_imageUrl = getJsonData_string(i, "profile_image_url");
        d.m_userId = getJsonData_string(i, "user_id");
        d.m_isGameUser = 0;
        d.m_messageBlocked = getJsonData_bool(i, "message_blocked");
        d.m_supportedDevice = getJsonData_bool(i, "supported_device");
        store->AddData(d);
    }

    initJsonData(game);
    const int gameFriends = JsonData_size();
    Log::GetInstance()->debug_out("=====KaKao friends_Playinfo size=%d", gameFriends);
    for (int i = 0; i < gameFriends; ++i) {
        KakaoBaseData d;
        d.m_userId = getJsonData_string(i, "user_id");
        // Keyed by user id, so someone in both friend lists has two list entries, and two map
        // entries when the hashed id differs from the user id.
        d.m_key = d.m_userId;
        d.m_nickName = getJsonData_string(i, "nickname");
        d.m_imageUrl = getJsonData_string(i, "profile_image_url");
        d.m_isGameUser = 1;
        d.m_messageBlocked = getJsonData_bool(i, "message_blocked");
        d.m_supportedDevice = getJsonData_bool(i, "supported_device");
        store->AddData(d);
    }
}
