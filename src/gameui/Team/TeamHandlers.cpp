// The team module's messages: the state changes first, then the views follow.
#include <string>

#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "game/Settings/GameSettings.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Team/TeamUI.h"
#include "protocol/team.h"

namespace {

// The kind of request selects the reply message, the reminder icon and the auto-accept flag.
enum class Ask { CreateTeam, JoinTeam, ApplyJoin };

// Sends the reply that belongs to the request. `id` is the other player: the inviter for the two
// invitations, the applicant for a request to join. A new kind needs its own case here, otherwise
// nothing is sent.
void answer(Ask kind, int64_t id, bool agree) {
    // The messages carry the decision as a number, 1 for yes and 0 for no.
    const auto a = static_cast<int8_t>(agree ? 1 : 0);
    switch (kind) {
        case Ask::CreateTeam: {
            pk::ackInviteCreateTeam m{};
            m.inviterId = id;
            m.accept = a;
            m.Send();
            break;
        }
        case Ask::JoinTeam: {
            pk::ackInviteJointTeam m{};
            m.inviterId = id;
            m.accept = a;
            m.Send();
            break;
        }
        case Ask::ApplyJoin: {
            pk::ackQueryApplyJoinTeam m{};
            m.applicantId = id;
            m.accept = a;
            m.Send();
            break;
        }
    }
}

// The player's setting refuses every team request; otherwise the auto-accept flag answers, or a
// reminder icon waits for the player.
void onRequest(Ask kind, int64_t id, const std::string& name) {
    CTeam_logicCfg* team = gTeamLogicCfg;
    // The icon also serves as the request's number in the log lines below.
    const Icon_Type icon = kind == Ask::CreateTeam ? Icon_TeamInviteCreate
                           : kind == Ask::JoinTeam ? Icon_TeamInviteJoin
                                                   : Icon_TeamJoinYour;
    Log* log = Log::GetInstance();
    // Tested before the auto-accept flags, so a switched-off setting wins over them. The refusal
    // is still sent, so the request does not stay unanswered.
    if (!GameSettings::instance()->isSet(FunSet_TeamInvite)) {
        log->info_out("team: request %d from %s refused by the setting", static_cast<int>(icon),
                      name.c_str());
        answer(kind, id, false);
        return;
    }
    // Requests to join the hero's team follow one flag; both kinds of invitation share the other.
    const bool autoAccept = kind == Ask::ApplyJoin ? team->GetRqustState() : team->GetInivtState();
    if (autoAccept) {
        log->info_out("team: request %d from %s accepted", static_cast<int>(icon), name.c_str());
        answer(kind, id, true);
        return;
    }
    log->info_out("team: request %d from %s waits in the reminder strip", static_cast<int>(icon),
                  name.c_str());
    // No reply goes out on this path. All three kinds use the same payload of name and id, and
    // only the icon tells them apart. The raw pointer is handed to the strip; nothing here keeps
    // or deletes it.
    CIconRemindPage::instance()->addIcon(icon, new IconInviteCreateTeam{name, id});
}

}  // namespace

// A text number of 0 means the result has nothing to tell the player.
void pk::OnteamOPResult(pk::teamOPResult* msg) {
    const int text = CTeam_logicCfg::resultText(msg->result);
    if (text) MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// The two invitations and the join request differ only in the kind and in whose id and name they
// pass; `onRequest` makes the decision for all of them.
void pk::OnbeenInviteCreateTeam(pk::beenInviteCreateTeam* msg) {
    onRequest(Ask::CreateTeam, msg->inviterId, msg->inviterName);
}

void pk::OnbeenInviteJoinTeam(pk::beenInviteJoinTeam* msg) {
    onRequest(Ask::JoinTeam, msg->inviterId, msg->inviterName);
}

// Here the other side is the applicant, so the reply later goes out as `ackQueryApplyJoinTeam`
// with that id.
void pk::OnqueryApplyJoinTeam(pk::queryApplyJoinTeam* msg) {
    onRequest(Ask::ApplyJoin, msg->applicantId, msg->applicantName);
}

// This and the following member messages are passed on whole to the team object, so handling rules
// belong there and not in these functions.
void pk::OnteamInfo(pk::teamInfo* msg) {
    gTeamLogicCfg->OnteamInfo(*msg);
}

void pk::OnteamPlayerOffline(pk::teamPlayerOffline* msg) {
    gTeamLogicCfg->OnteamPlayerOffline(*msg);
}

void pk::OnteamPlayerQuit(pk::teamPlayerQuit* msg) {
    gTeamLogicCfg->OnteamPlayerQuit(*msg);
}

void pk::OnteamPlayerKickOut(pk::teamPlayerKickOut* msg) {
    gTeamLogicCfg->OnteamPlayerKickOut(*msg);
}

void pk::OnaddTeamMember(pk::addTeamMember* msg) {
    gTeamLogicCfg->OnaddTeamMember(*msg);
}

void pk::OnupdateTeamMemberInfo(pk::updateTeamMemberInfo* msg) {
    gTeamLogicCfg->OnupdateTeamMemberInfo(*msg);
}

void pk::OnteamDisbanded(pk::teamDisbanded* msg) {
    gTeamLogicCfg->OnteamDisbanded(*msg);
}

// Goes straight to the team window and leaves the team object untouched, because the message
// describes teams to list.
void pk::OnteamQueryLeaderInfoOnMyMap(pk::teamQueryLeaderInfoOnMyMap* msg) {
    TeamUI::Instance()->show_TeamInfo_Unit(*msg);
}

void pk::OnteamChangeLeader(pk::teamChangeLeader* msg) {
    gTeamLogicCfg->OnteamChangeLeader(*msg);
}
