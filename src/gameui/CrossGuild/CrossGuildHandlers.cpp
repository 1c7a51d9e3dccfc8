// The cross-server guild war's messages: the window's schedule, teams and champion, the war
// map's panels, the event tips and the invitation icon.
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "gameui/CrossGuild/CrossGuildPanels.h"
#include "gameui/IconRemindPage.h"
#include "protocol/player.h"

// The window copies the matches and the stage out of the message, so it keeps no pointer to it
// after the call.
void pk::OnGS2U_sendTodayMatch(pk::GS2U_sendTodayMatch* msg) {
    CCrossGuildUI::instance()->updateTodayMatchInfo(msg);
}

void pk::OnGS2U_CrossGuildTeam(pk::GS2U_CrossGuildTeam* msg) {
    CCrossGuildUI::instance()->updateTeamInfo(msg);
}

void pk::OnGS2U_CrossGuildChampion(pk::GS2U_CrossGuildChampion* msg) {
    CCrossGuildUI::instance()->updateGuildChampion(msg);
}

void pk::OnGS2U_CrossGuildWarInfo(pk::GS2U_CrossGuildWarInfo* msg) {
    CCrossGuildScore::instance()->updateScore(msg);
}

void pk::OnGS2U_GuildFlagInfo(pk::GS2U_GuildFlagInfo* msg) {
    CCrossGuildResourse::instance()->updateResourseInfo(msg);
}

void pk::OnGS2U_CrossGuildKillInfo(pk::GS2U_CrossGuildKillInfo* msg) {
    CCrossGuildKill::instance()->updateKillInfo(msg);
}

void pk::OnGS2U_CrossGuildEndInfo(pk::GS2U_CrossGuildEndInfo* msg) {
    CCrossGuildEnd::instance()->updateGuildEndInfo(msg);
}

// The arrival of the message is the whole signal: its contents are not read, and the icon is added
// with no data attached.
void pk::OnGS2U_CrossGuildJoin(pk::GS2U_CrossGuildJoin*) {
    CIconRemindPage::instance()->addIcon(Icon_CrossGuildJoin, nullptr);
}

void pk::OnGS2U_CrossGuildWarTips(pk::GS2U_CrossGuildWarTips* msg) {
    if (!msg) return;
    // Pairs a result code with the text to show. The text numbers do not follow the codes in
    // order, so they are looked up, not computed: code -4 gives text 3397 and code -5 gives 3401.
    static constexpr struct {
        int code, text;
    } kTips[] = {{1, 3404},  {-1, 3399}, {-2, 3398}, {-3, 3405}, {-4, 3397}, {-5, 3401},
                 {-6, 3445}, {-7, 3446}, {-8, 3447}, {-9, 3448}, {-10, 3453}};
    // The first match ends the search. A code outside the table, such as 0, shows no tip.
    for (const auto& t : kTips)
        if (t.code == msg->code) {
            MessageTips::instance()->showMessageTips(CText::GetText(t.text));
            return;
        }
}
