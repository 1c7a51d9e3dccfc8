/*
 * Turns one login text into the record of the matching channel and sends it to the login server.
 * channelLogin picks a function by the session's platform id; that function cuts the text at
 * commas, fills the record and ends in finish(), which sends it and opens the waiting window or
 * shows a message box. Two splitters are in use: one keeps empty places, the other skips them, so
 * a channel's field order depends on which one it calls. Some channels also store the account
 * name, user id or token in the session before sending.
 */
#include "PlatformInterface/ChannelLogin.h"

#include <cstdlib>

#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/Session/Session.h"
#include "common/base/PlatformIds.h"
#include "protocol/LS2User.h"

namespace {

int appVersion() {
    // Reads the leading digits only: "12.3" gives 12, and text that does not start with a number
    // gives 0.
    return static_cast<int>(std::strtol(Session::get().appVersion().c_str(), nullptr, 10));
}

long long number(const std::string& piece) {
    // An empty piece gives 0, so a missing number does not hold up the login.
    return std::strtoll(piece.c_str(), nullptr, 10);
}

void setAccountName(const std::string& name) {
    Session::get().setAccountName(name);
}

void setSdkUid(const std::string& uid) {
    Session::get().setSdkUserId(uid);
}

// A template because the records are separate types that merely share these field names. Only the
// version field varies; some channels pass a fixed number for it.
template <class R>
void setNumbers(R& rec, int second) {
    rec.param1 = 1;
    rec.appVersion = second;
    rec.param3 = 1;
    rec.param4 = 1;
}

// Sends the record and waits for the login server, or shows the failure box when its first
// string is empty.
template <class R>
void finish(const R& rec) {
    // Only the account is tested; an empty credential is sent as it is.
    if (rec.account.empty()) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(136), MessageBoxUI::kYesOnly);
        return;
    }
    rec.Send();
    CWaitingUI::instance()->Open();
}

// 360 and UC: the whole text twice.
template <class R>
void wholeTextLogin(const std::string& text) {
    R rec;
    rec.account = text;
    // The choice hangs on the record type given as template argument, not on the text.
    rec.channelNumber = R::kId == pk::U2LS_Login_360::kId ? 111 : 107;
    rec.credential1 = text;
    setNumbers(rec, appVersion());
    finish(rec);
}

}  // namespace

// Splits by position, so an empty piece keeps its place, and the last place takes what follows the
// last comma. With n = 3, "a,b" gives "a", "", "b", a lone "a" lands in the third place, and
// "a,b,c,d" gives "a", "b", "d".
std::vector<std::string> splitLoginPosition(const std::string& text, int n) {
    if (n < 1) return {};
    std::vector<std::string> pieces(static_cast<size_t>(n));
    size_t current = 0;
    std::string piece;
    for (char c : text) {
        if (c == ',') {
            // Once the last place is reached, a further comma only throws away the text gathered
            // so far.
            if (current + 1 < pieces.size()) pieces[current] = piece;
            if (current + 1 < pieces.size()) ++current;
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    pieces.back() = piece;
    return pieces;
}

// Splits into non-empty runs, so later pieces move up: with n = 3, "a,,b" gives "a", "b", "". Runs
// beyond n are dropped, and "a,b,c,d" keeps "a", "b", "c". The result has n entries, so callers
// can index it without checking.
std::vector<std::string> splitLoginTokens(const std::string& text, int n) {
    if (n < 1) return {};
    std::vector<std::string> pieces(static_cast<size_t>(n));
    size_t count = 0;
    std::string run;
    // Goes one step past the last character, so that the end of the text closes a run just as a
    // comma does.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',') {
            if (!run.empty() && count < pieces.size()) pieces[count++] = run;
            run.clear();
        } else {
            run.push_back(text[i]);
        }
    }
    return pieces;
}

void login360(const std::string& text) {
    wholeTextLogin<pk::U2LS_Login_360>(text);
}
void loginUC(const std::string& text) {
    wholeTextLogin<pk::U2LS_Login_UC>(text);
}

void loginvesk(const std::string& text) {
    // The account comes last here: "tok,7,bob" gives account "bob", number 7 and credential "tok".
    // A text without commas is taken as the account alone.
    const auto p = splitLoginPosition(text, 3);
    pk::U2LS_Login_vesk rec;
    rec.account = p[2];
    rec.channelNumber = 108;
    rec.numericId = number(p[1]);
    rec.credential1 = p[0];
    setNumbers(rec, appVersion());
    setAccountName(p[2]);
    finish(rec);
}

void login91(const std::string& text) {
    const auto p = splitLoginPosition(text, 3);
    pk::U2LS_Login_91 rec;
    rec.account = p[0];
    rec.channelNumber = 109;
    // The second and third pieces change places on their way into the credentials.
    rec.credential1 = p[2];
    rec.credential2 = p[1];
    setNumbers(rec, appVersion());
    setAccountName(p[0]);
    finish(rec);
}

void loginDL(const std::string& text) {
    // Split by position, so an empty second piece leaves credential1 empty without shifting the
    // two after it.
    const auto p = splitLoginPosition(text, 4);
    pk::U2LS_Login_DL rec;
    rec.account = p[0];
    rec.channelNumber = 116;
    rec.credential1 = p[1];
    rec.credential2 = p[2];
    setNumbers(rec, appVersion());
    rec.credential3 = p[3];
    setAccountName(p[0]);
    finish(rec);
}

namespace {

template <class R>
void uidLogin(const std::string& text, int op, int second) {
    // The second piece serves twice, as the first credential and as the SDK user id kept in the
    // session.
    const auto p = splitLoginPosition(text, 3);
    R rec;
    rec.account = p[0];
    rec.channelNumber = static_cast<int16_t>(op);
    rec.credential1 = p[1];
    rec.credential2 = p[2];
    setNumbers(rec, second);
    setAccountName(p[0]);
    setSdkUid(p[1]);
    finish(rec);
}

// Records of one string, the operation number and two more strings, from tokens.
template <class R>
void threeTokenLogin(const std::string& text, int op) {
    const auto p = splitLoginTokens(text, 3);
    R rec;
    rec.account = p[0];
    rec.channelNumber = static_cast<int16_t>(op);
    rec.credential1 = p[1];
    rec.credential2 = p[2];
    // The Lenovo record carries a fixed 1 in the version field; other record types get the app
    // version.
    setNumbers(rec, R::kId == pk::U2LS_Login_Lenovo::kId ? 1 : appVersion());
    finish(rec);
}

// Records of P3, the operation number, P2 as a number and P1, from tokens.
template <class R>
void numericTokenLogin(const std::string& text, int op, int second) {
    // "tok,42,ann" gives account "ann", number 42 and credential "tok". With fewer than three runs
    // the account stays empty, and finish() shows the box instead of sending.
    const auto p = splitLoginTokens(text, 3);
    R rec;
    rec.account = p[2];
    rec.channelNumber = static_cast<int16_t>(op);
    rec.numericId = number(p[1]);
    rec.credential1 = p[0];
    setNumbers(rec, second);
    finish(rec);
}

}  // namespace

void loginXM(const std::string& text) {
    uidLogin<pk::U2LS_Login_XM>(text, 110, appVersion());
}
void loginDK(const std::string& text) {
    uidLogin<pk::U2LS_Login_BAIDU>(text, 105, appVersion());
}
void login3G(const std::string& text) {
    // Passes a fixed 1 where the two logins above pass the app version.
    uidLogin<pk::U2LS_Login_3G>(text, 124, 1);
}

void loginTW(const std::string& text) {
    const int id = Session::get().platformId();
    // Two platform ids have numbers of their own; any other id that gets here is sent as 777.
    const int op = id == PLATFORM_HARL_TW_BRISK_FERN ? 782 : id == PLATFORM_HARL_TW2 ? 776 : 777;
    const auto p = splitLoginTokens(text, 3);
    pk::U2LS_Login_Dorrun rec;
    rec.account = p[0];
    rec.channelNumber = static_cast<int16_t>(op);
    rec.credential1 = p[1];
    rec.credential2 = p[2];
    setNumbers(rec, appVersion());
    // The account is stored twice, through setPlayerAccount and as the session's account name,
    // both before the record is sent.
    setPlayerAccount(p[0]);
    setAccountName(p[0]);
    finish(rec);
}

void loginOPPO(const std::string& text) {
    const auto p = splitLoginTokens(text, 5);
    pk::U2LS_Login_OPPO rec;
    rec.account = p[0];
    rec.channelNumber = 111;
    rec.credential1 = p[1];
    // The pieces do not follow the field order: the third goes to credential4, the fourth and
    // fifth to credential2 and credential3.
    rec.credential2 = p[3];
    rec.credential3 = p[4];
    rec.credential4 = p[2];
    setNumbers(rec, 1);
    finish(rec);
}

void loginWDJ(const std::string& text) {
    // Empty runs are skipped, so a gap in the text moves the later credentials one field up.
    const auto p = splitLoginTokens(text, 4);
    pk::U2LS_Login_WDJ rec;
    rec.account = p[0];
    rec.credential1 = p[1];
    rec.channelNumber = 112;
    rec.credential2 = p[2];
    rec.credential3 = p[3];
    setNumbers(rec, 1);
    finish(rec);
}

void loginLenovo(const std::string& text) {
    threeTokenLogin<pk::U2LS_Login_Lenovo>(text, 113);
}

void loginYYH(const std::string& text) {
    // All four pieces are used in order; if the text holds fewer, the last credentials are sent
    // empty.
    const auto p = splitLoginTokens(text, 4);
    pk::U2LS_Login_YingYongHui rec;
    rec.account = p[0];
    rec.channelNumber = 129;
    rec.credential1 = p[1];
    rec.credential2 = p[2];
    rec.credential3 = p[3];
    setNumbers(rec, 1);
    finish(rec);
}

void loginSX(const std::string& text) {
    // The 36 fills the version field, where the two logins below send the app version.
    numericTokenLogin<pk::U2LS_Login_SanXingBOYA>(text, 136, 36);
}
void loginAZ(const std::string& text) {
    numericTokenLogin<pk::U2LS_Login_AnZhi>(text, 127, appVersion());
}
void loginHW(const std::string& text) {
    numericTokenLogin<pk::U2LS_Login_HuaWei>(text, 133, appVersion());
}

void loginUM(const std::string& text) {
    const auto p = splitLoginTokens(text, 4);  // the fourth piece is read and not sent
    pk::U2LS_Login_YouMi rec;
    rec.account = p[0];
    rec.channelNumber = 137;
    rec.numericId = number(p[1]);
    rec.credential1 = p[2];
    // The first piece is sent twice: "u1,55,key,x" gives account "u1", number 55, credential1
    // "key" and credential2 "u1".
    rec.credential2 = p[0];
    setNumbers(rec, appVersion());
    finish(rec);
}

void loginGF(const std::string& text) {
    threeTokenLogin<pk::U2LS_Login_JiFeng>(text, 141);
}

void loginTencent(const std::string& text) {
    if (g_isLoginTX) return;  // an SDK login is already under way
    // Set before the text is read and not cleared in this function, so further calls return at
    // once until the flag is reset.
    g_isLoginTX = true;
    const auto p = splitLoginTokens(text, 3);
    pk::U2LS_Login_Tencent rec;
    rec.account = p[0];
    rec.channelNumber = 666;
    rec.credential1 = p[1];
    rec.credential2 = p[2];
    setNumbers(rec, appVersion());
    setPlayerAccount(p[0]);
    // The second piece is both the record's first credential and the session's access token.
    Session::get().setAccessToken(p[1]);
    setAccountName(p[0]);
    finish(rec);
}

// The text is passed on unchanged, and each channel reads its pieces in its own order, so the
// platform id has to be the one the text was made for.
void channelLogin(const std::string& text) {
    // Without a platform id (no scene set one) no channel answers.
    switch (const int id = Session::get().platformId()) {
        case 1:
            login360(text);
            break;
        case 2:
            loginvesk(text);
            break;
        case 3:
            loginUC(text);
            break;
        case 4:
            login91(text);
            break;
        case 5:
            loginDL(text);
            break;
        case 6:
            loginXM(text);
            break;
        case 8:
            loginDK(text);
            break;
        case 9:
            login3G(text);
            break;
        case 11:
            loginOPPO(text);
            break;
        case 12:
            loginWDJ(text);
            break;
        case 13:
            loginLenovo(text);
            break;
        case 14:
            loginYYH(text);
            break;
        case 15:
            loginSX(text);
            break;
        case 16:
            loginAZ(text);
            break;
        case 17:
            loginUM(text);
            break;
        case 18:
            loginHW(text);
            break;
        case 19:
            loginGF(text);
            break;
        case 123:
            loginTencent(text);
            break;
        default:
            // These ids are compared by name after the numbered cases. An id that matches nothing
            // sends no record and shows no box.
            if (id == PLATFORM_HARL_TW || id == PLATFORM_HARL_TW_BRISK_FERN || id == PLATFORM_HARL_TW2)
                loginTW(text);
            break;
    }
}
