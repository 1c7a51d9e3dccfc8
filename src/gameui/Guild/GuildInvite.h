#pragma once
// Guild invitations and applications received from outside the guild window: the notice that
// one arrived (a reminder icon on the main screen), accepting an invitation from its icon, and
// the tip for the server's answer. Only the newest invitation is kept. Main thread only.

#include <cstdint>
#include <string>

#include "protocol/guild_fwd.h"

class UI;
enum enMSG : int;

class CGuildInvite {
public:
    static CGuildInvite* instance();

    void OnGS2U_GuildInviteAndApplyTip(const pk::GS2U_GuildInviteAndApplyTip* msg);
    void OnGS2U_GuildInviteAndApplyResult(const pk::GS2U_GuildInviteAndApplyResult* msg);
    // The reminder icons: 0 the invitation box, anything else the applicant dialog.
    void JieShouInviteAndApply(int kind);
    void ShowMessageBox();
    // Accepting an invitation applies to the inviting guild through the inviter.
    void InviteSend();
    void setGuid(int64_t guildId) { m_guildId = guildId; }
    void SetInvitePlayer(int64_t playerId) { m_playerId = playerId; }
    int64_t getGuid() const { return m_guildId; }
    int64_t getInvitePlayer() const { return m_playerId; }
    // Whether the hero belongs to a guild (features that open the guild's task page).
    static bool isOpenTaskPage();
    // The text shown for a result code of the server's answer.
    static int resultText(int code);

    static void GuildInviteAndApply(enMSG answer, void* data1, void* data2);

private:
    int64_t m_guildId = 0;
    int64_t m_playerId = 0;
    std::string m_first;
    std::string m_second;
};
