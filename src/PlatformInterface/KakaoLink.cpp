// The Kakao link messages of gifts and invitations: the Java side sends them and reports the
// Kakao status; a sent message is then reported to the game server.
#include "PlatformInterface/KakaoBaseInfo.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/WaitingUI.h"
#include "common/JavaCalls.h"
#include "common/base/Log.h"
#include "gameui/KaKaoFriend.h"
#include "protocol/player.h"

namespace {

// The friend's map key for the id kept by the panel (the last entry in key order with that
// user id); the id itself when none has a key.
std::string keyOfRecord(const std::string& record) {
    std::string id;
    for (const auto& [key, entry] : CKakaoBaseInfo::instance()->GetKakaoBaseList())
        if (entry.m_userId == record) id = entry.m_key;
    return id.empty() ? record : id;
}

bool showStatus(int status, bool gift) {
    if (status == 0) return false;
    MessageTips::instance()->showMessageTips(kakaoLinkStatusText(status, gift));
    return true;
}

}  // namespace

void CPlatformInterface::sendLinkGameMessage(const char* userId) {
    CWaitingUI::instance()->Open();
    Log::GetInstance()->debug_out("=====KaKao sendLinkGameMessage userId=%s", userId ? userId : "");
    if (!javacall::callVoid(JAVA_SITE, javacall::kAppClass, "sendLinkGameMessage", "(Ljava/lang/String;)V",
                            userId))
        return;
    Log::GetInstance()->debug_out("=====KaKao sendLinkGameMessage userId = %s", userId ? userId : "");
}

void CPlatformInterface::sendInviteLinkGameMessage(const char* userId) {
    CWaitingUI::instance()->Open();
    Log::GetInstance()->debug_out("=====KaKao sendInviteLinkGameMessage userId=%s", userId ? userId : "");
    if (!javacall::callVoid(JAVA_SITE, javacall::kAppClass, "sendInviteLinkGameMessage",
                            "(Ljava/lang/String;)V", userId))
        return;
    Log::GetInstance()->debug_out("=====KaKao sendInviteLinkGameMessage userId = %s", userId ? userId : "");
}

void CPlatformInterface::sendLinkGameMessageCallBack(int status, const char* result) {
    CWaitingUI::instance()->Close();
    Log::GetInstance()->debug_out("=====KaKao sendLinkGameMessageCallBack kakaoStatus=%d,result=%s", status,
                                  result ? result : "");
    if (showStatus(status, true)) return;
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    const pk::platRankInfo* row = panel->GetPlatRankInfoByPlayerId(keyOfRecord(panel->recordId()));
    if (!row) return;
    const pk::U2GS_sendKakaoGift gift{row->kakaoUserId, row->playerId, row->playerName, row->playerSex,
                                      row->playerClass};
    gift.Send();
}

void CPlatformInterface::sendInviteLinkGameMessageCallBack(int status, const char* result) {
    CWaitingUI::instance()->Close();
    Log::GetInstance()->debug_out("=====KaKao sendInviteLinkGameMessageCallBack kakaoStatus=%d, result=%s",
                                  status, result ? result : "");
    if (showStatus(status, false)) return;
    pk::U2GS_kakaoInvit invite;
    invite.kakaoUserId = keyOfRecord(CKaKaoFriend::instance()->recordId());
    invite.Send();
}
