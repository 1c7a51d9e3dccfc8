// Guild invitations and applications: the notices, the reminder icons and the answers.
#include "gameui/Guild/GuildInvite.h"

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "game/Settings/GameSettings.h"
#include "gameui/Guild/GuildApplicant.h"
#include "gameui/IconRemindPage.h"
#include "protocol/guild.h"

CGuildInvite* CGuildInvite::instance() {
    // Lives until the program exits, so the last notice is still there when the player touches its
    // icon later.
    static CGuildInvite invite;
    return &invite;
}

void CGuildInvite::OnGS2U_GuildInviteAndApplyTip(const pk::GS2U_GuildInviteAndApplyTip* msg) {
    if (!msg) return;
    // The ids and names are stored before any icon is considered, so a notice that adds no icon
    // still replaces the data of the one before it.
    m_guildId = msg->guildId;
    m_playerId = msg->playerId;
    m_first = msg->playerName;
    m_second = msg->guildName;
    CIconRemindPage* strip = CIconRemindPage::instance();
    if (msg->kind != 0 && !strip->isHaveIcon(Icon_GuildApply)) {
        strip->addIcon(Icon_GuildApply, nullptr);
        Log::GetInstance()->info_out("guild: application notice from player %lld",
                                     static_cast<long long>(msg->playerId));
        return;
    }
    CHero* hero = currentHero();
    // The icon is not added twice, and the player's setting can turn invitations off altogether.
    if (strip->isHaveIcon(Icon_GuildInvite) || !GameSettings::instance()->isSet(FunSet_GuildInvite)) return;
    // A hero who already has a guild gets no invitation icon. With no hero loaded this test is
    // passed over.
    if (hero && hero->getGuildID() > 0) return;
    strip->addIcon(Icon_GuildInvite, nullptr);
    Log::GetInstance()->info_out("guild: invitation to guild %lld", static_cast<long long>(msg->guildId));
}

// Some codes share a text: 3 and -3 both give 2175, 2 and -2 both give 2174, while 1 and -1
// differ. Codes that are not listed give 0.
int CGuildInvite::resultText(int code) {
    switch (code) {
        case -3:
        case 3:
            return 2175;
        case -2:
        case 2:
            return 2174;
        case -1:
            return 2895;
        case 0:
            return 2172;
        case 1:
            return 2173;
        case 4:
            return 2176;
        case 5:
            return 2177;
        case 6:
            return 2178;
        case 7:
            return 2183;
        default:
            return 0;
    }
}

void CGuildInvite::OnGS2U_GuildInviteAndApplyResult(const pk::GS2U_GuildInviteAndApplyResult* msg) {
    if (!msg) return;
    MessageTips::instance()->showMessageTips(CText::GetText(resultText(msg->result)));
}

void CGuildInvite::JieShouInviteAndApply(int kind) {
    if (kind != 0)
        CGuildApplicantUI::object().open();
    else
        ShowMessageBox();
}

void CGuildInvite::ShowMessageBox() {
    // Both names are escaped because the box takes rich text, where a "<" in a name would be read
    // as the start of a tag. The answer comes back to GuildInviteAndApply, which needs no data
    // pointers since it goes through instance().
    MessageBoxUI::UIMessageBox(CText::GetText(36),
                               SafeFormat(CText::GetText(2181).c_str(), StringUtil::escapeRichText(m_first),
                                          StringUtil::escapeRichText(m_second)),
                               MessageBoxUI::kYesNo, &GuildInviteAndApply, nullptr, nullptr, 34);
}

// The ids are the ones held when the player answers, set by the latest notice or by the two
// setters. They are not cleared after sending.
void CGuildInvite::InviteSend() {
    pk::U2GS_GuildInviteAndApply req;
    req.kind = 1;
    req.playerId = m_playerId;
    req.guildId = m_guildId;
    req.Send();
    Log::GetInstance()->info_out("guild: invitation to guild %lld accepted",
                                 static_cast<long long>(m_guildId));
}

bool CGuildInvite::isOpenTaskPage() {
    CHero* hero = currentHero();
    return hero && hero->getGuildID() != 0;
}

void CGuildInvite::GuildInviteAndApply(enMSG answer, void*, void*) {
    // Any other answer sends nothing, so the server is not told of a refusal, and the stored
    // invitation remains.
    if (answer == enMSG_Yes) instance()->InviteSend();
}

void pk::OnGS2U_GuildInviteAndApplyTip(pk::GS2U_GuildInviteAndApplyTip* msg) {
    // The method tests for a null message itself, so the handler passes it straight on.
    CGuildInvite::instance()->OnGS2U_GuildInviteAndApplyTip(msg);
}

void pk::OnGS2U_GuildInviteAndApplyResult(pk::GS2U_GuildInviteAndApplyResult* msg) {
    CGuildInvite::instance()->OnGS2U_GuildInviteAndApplyResult(msg);
}
