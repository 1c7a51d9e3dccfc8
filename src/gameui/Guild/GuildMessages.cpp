// The guild messages: they change the model, the hero's guild fields, and redraw the page of
// the guild window that shows what changed.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/MonsterCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/WorldObject.h"
#include "gameui/ChampionUI/ChampionSituation.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildFormation.h"
#include "gameui/Guild/GuildSetting.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/ItemGetUI.h"
#include "protocol/guild.h"
#include "protocol/player.h"

namespace {

constexpr const char* kAllianceHint = "jiemengTishi.ui";

void tip(int n) {
    MessageTips::instance()->showMessageTips(CText::GetText(n));
}

// The page the guild window shows, or -1 while it is hidden or not built.
int shownPage() {
    // Asks existing() and not instance(), so a message that arrives while the window was never
    // built does not build it.
    CGuildUI* ui = CGuildUI::existing();
    if (!ui || !ui->getRoot() || !ui->isShow()) return -1;
    return ui->getCurPanelType();
}

// Called after the model has changed. The model keeps the change whether or not anything is drawn.
void redrawMembersIfShown() {
    if (shownPage() == GuildPanel_Member) CGuildUI::instance()->updateGuildMember();
}

void redrawInfoIfShown() {
    if (shownPage() == GuildPanel_Info) CGuildUI::instance()->updateGuildInfo();
}

// Unlike the two helpers above, this one does not look at the shown page first and goes through
// instance(), so the window decides what to draw.
void redrawList() {
    CGuildUI::instance()->updateGuildList();
}

void setAllianceHint(bool visible) {
    if (UI* hint = UIManager::Instance()->findUI(kAllianceHint)) hint->setVisible(visible);
}

void askMyGuildInfo() {
    pk::U2GS_GetMyGuildInfo req;
    req.reserved = 0;
    req.Send();
}

// The single mapping from rank to counter, shared by the full count and by rank changes. Null also
// stands for ranks that are not listed, so callers must test the result before counting.
int* rankCounter(GuildRankMemberCount& c, int rank) {
    switch (rank) {
        case GuildRank_Normal:
            return &c.normal;
        case GuildRank_Elder:
            return &c.elder;
        case GuildRank_ViceChairman:
            return &c.viceChairman;
        case GuildRank_YuZuo:
            return &c.yuZuo;
        default:
            return nullptr;  // the chairman's count stays 1
    }
}

// Used for a single new member and for the full list, so both fill the same fields. A field added
// to the model needs its line here.
GuildMemberData memberOf(const pk::GS2U_GuildMemberData& r) {
    GuildMemberData m;
    m.playerId = r.playerId;
    m.name = r.name;
    m.level = r.level;
    m.rank = r.rank;
    m.job = r.job;
    m.contribution = r.contribution;
    m.online = r.online;
    m.fightPower = r.fightPower;
    return m;
}

// Serves both messages that replace the guild list. Note that lastValue receives the guild's
// experience.
GuildShortData shortOf(const pk::GS2U_GuildAllShortInfo& r) {
    GuildShortData g;
    g.guildId = r.guildId;
    g.leaderId = r.leaderId;
    g.leaderName = r.leaderName;
    g.level = r.level;
    g.memberCount = r.memberCount;
    g.camp = r.camp;
    g.guildName = r.guildName;
    g.autoJoin = static_cast<uint8_t>(r.autoAccept);
    g.autoJoinMinLevel = r.minJoinLevel;
    g.lastValue = r.exp;
    return g;
}

// The text of a result code from a table of {code, text}; `other` for codes not listed
// (-1: nothing).
template <size_t N>
void tipByResult(int result, const int (&table)[N][2], int other) {
    // The first matching row wins. The number of rows is deduced from the array, so a new code
    // needs only a new row.
    for (const auto& row : table) {
        if (row[0] == result) {
            tip(row[1]);
            return;
        }
    }
    // Zero is a valid text id here and is shown; only a negative value keeps quiet.
    if (other >= 0) tip(other);
}

}  // namespace

bool Guild::getRequestNode(parterRequestNode& out) {
    // The next request is the first in the map's own order, not the first to arrive. It is copied
    // out and left in place, and finding the map empty is also what hides the hint.
    if (m_requests.empty()) {
        setAllianceHint(false);
        return false;
    }
    out = m_requests.begin()->second;
    return true;
}

bool Guild::popRequestNode(parterRequestNode& out) {
    if (!getRequestNode(out)) return false;
    // Taking the last request leaves the hint visible; the next call, which finds the map empty,
    // hides it.
    m_requests.erase(m_requests.begin());
    return true;
}

void Guild::countRanks() {
    // Counts from zero, so it can be repeated, but it must run after m_members is filled. A
    // chairman, one elder and three normal members give elder 1 and normal 3.
    m_counts.viceChairman = m_counts.yuZuo = m_counts.elder = m_counts.normal = 0;
    for (const GuildMemberData& m : m_members)
        if (int* c = rankCounter(m_counts, m.rank)) ++*c;
}

// ---- members ----

void Guild::onGS2U_GuildMemberAdd(pk::GS2U_GuildMemberAdd* msg) {
    m_members.push_back(memberOf(msg->member));
    // The newcomer was appended at the end, so the list is sorted before the page is drawn from
    // it.
    sortMemberInfoList();
    redrawMembersIfShown();
}

void Guild::onGS2U_GuildMemberQuit(pk::GS2U_GuildMemberQuit* msg) {
    CHero* hero = currentHero();
    if (!hero) return;
    const bool self = msg->playerId == hero->getActorID();
    // A non-zero type removes the member at once, the hero included. Type 0 waits until it is
    // known who left: the hero's own entry then stays in the list, and another member's is removed
    // further down.
    if (msg->quitType != 0) removeMemberByPlayerID(msg->playerId);
    if (self) {
        // The guild id is cleared before the window is hidden, so whatever reads it from here on
        // sees a hero without a guild.
        hero->setGuildID(0);
        if (CGuildUI* ui = CGuildUI::existing()) ui->show(false);
        return;
    }
    // Another member leaves the list whichever page is shown, so the next drawing of the
    // member page does not list a player who is gone.
    if (msg->quitType == 0) removeMemberByPlayerID(msg->playerId);
    redrawMembersIfShown();
}

void Guild::onGS2U_GuildMemberRankChanged(pk::GS2U_GuildMemberRankChanged* msg) {
    GuildMemberData* m = isHaveMemberByPlayerID(msg->playerId);
    if (!m) return;
    const int oldRank = m->rank;
    const int newRank = msg->rank;
    if (newRank != oldRank) {
        // One counter gives up the member and another takes it: a promotion from elder to vice
        // chairman turns 3 and 1 into 2 and 2. The chairman has no counter, so a promotion to that
        // rank only takes one away and moves the leader's id and name instead.
        if (int* c = rankCounter(m_counts, oldRank)) --*c;
        if (newRank == GuildRank_Chairman) {
            m_base.leaderId = m->playerId;
            m_base.leaderName = m->name;
        } else if (int* c = rankCounter(m_counts, newRank)) {
            ++*c;
        }
    }
    // Written after the counters have used the old rank and before the list is sorted and drawn.
    m->rank = newRank;
    const int64_t playerId = m->playerId;
    sortMemberInfoList();  // m may now stand elsewhere, but list nodes stay put
    CHero* hero = currentHero();
    if (hero && playerId == hero->getActorID() &&
        (oldRank == GuildRank_Chairman || newRank == GuildRank_Chairman) && shownPage() >= 0) {
        // When the hero gains or loses the chairmanship, an open window is switched to the info
        // page and redrawn. A hidden window is left alone.
        CGuildUI* ui = CGuildUI::instance();
        ui->setCurPanelType(GuildPanel_Info);
        ui->updatePage();
    }
    redrawMembersIfShown();
    Log::GetInstance()->info_out("guild: member %lld now of rank %d", static_cast<long long>(playerId),
                                 newRank);
}

void Guild::onGS2U_GuildMemberOnlineChanged(pk::GS2U_GuildMemberOnlineChanged* msg) {
    GuildMemberData* m = isHaveMemberByPlayerID(msg->playerId);
    if (!m) return;
    m->online = msg->online;
    // The list is sorted again here, unlike after a level or contribution change, which redraws it
    // in its present order.
    sortMemberInfoList();
    redrawMembersIfShown();
}

void Guild::onGS2U_GuildMemberLevelChanged(pk::GS2U_GuildMemberLevelChanged* msg) {
    GuildMemberData* m = isHaveMemberByPlayerID(msg->playerId);
    if (!m) return;
    m->level = msg->level;
    redrawMembersIfShown();
}

void Guild::onGS2U_GuildMemberContributeChanged(pk::GS2U_GuildMemberContributeChanged* msg) {
    CHero* hero = currentHero();
    // Only the hero's own positive gain is announced. This comes before the lookup, so it is shown
    // even if the member list does not hold the hero.
    if (hero && msg->playerId == hero->getActorID() && msg->gained > 0)
        CItemGetUI::instance()->addExpAndMoney(581, msg->gained, 581);
    GuildMemberData* m = isHaveMemberByPlayerID(msg->playerId);
    if (!m) return;
    // The message carries the new value itself, so it replaces the old one; adding the gain as
    // well would count it twice.
    m->contribution = msg->contribution;
    redrawMembersIfShown();
}

// ---- the hero's guild ----

void Guild::onGS2U_GuildFullInfo(pk::GS2U_GuildFullInfo* msg) {
    // The message is a complete state, not a change: base data, members and applicants are all
    // replaced, and the window is drawn only after the last of them.
    const pk::GS2U_GuildBaseData& b = msg->baseData;
    m_base.guildId = b.guildId;
    m_base.leaderId = b.leaderId;
    m_base.camp = b.camp;
    m_base.level = b.level;
    m_base.memberCount = b.memberCount;
    m_base.exp = b.exp;
    m_base.leaderName = b.leaderName;
    m_base.guildName = b.guildName;
    m_base.notice = b.notice;
    m_base.worldShout = b.shoutText;
    m_base.worldShoutOn = b.shoutOn;
    CPlatformInterface::instance()->SetGameUnionName(m_base.guildName);
    CHero* hero = currentHero();
    // Reads m_base, so it has to follow the copying above. Only the leader's window gets the state
    // of the shout switch, which is on for exactly 1.
    if (hero && hero->getActorID() == m_base.leaderId)
        CGuildUI::instance()->SetStart(m_base.worldShoutOn == 1, false);

    // Emptied first, so receiving the message again does not double the members.
    m_members.clear();
    for (const pk::GS2U_GuildMemberData& r : msg->members) m_members.push_back(memberOf(r));
    // Needs the filled list; until this line the counters still describe the old members.
    countRanks();
    sortMemberInfoList();

    m_applicants.clear();
    for (const pk::GS2U_GuildApplicantData& r : msg->applicants) {
        GuildApplicantData a;
        a.playerId = r.playerId;
        a.name = r.name;
        a.level = r.level;
        a.job = r.job;
        a.fightPower = r.fightPower;
        m_applicants.push_back(std::move(a));
    }
    Log::GetInstance()->info_out("guild: full info of %s, %d members, %d applicants",
                                 m_base.guildName.c_str(), static_cast<int>(m_members.size()),
                                 static_cast<int>(m_applicants.size()));

    CGuildUI* ui = CGuildUI::instance();
    // The applicants are refreshed whichever page is current, and then the current page itself.
    ui->updateApplyUI();
    if (ui->getCurPanelType() == GuildPanel_Info)
        ui->updateGuildInfo();
    else
        ui->updatePage();
}

void Guild::onGS2U_GuildLevelEXPChanged(pk::GS2U_GuildLevelEXPChanged* msg) {
    m_base.level = msg->level;
    m_base.exp = msg->exp;
    // The new values are stored in any case; only the drawing depends on the info page being open.
    redrawInfoIfShown();
}

void Guild::onGS2U_GuildAfficheChanged(pk::GS2U_GuildAfficheChanged* msg) {
    // The text is a view into the received frame: its one copy is the guild's own, whose
    // storage is reused from notice to notice.
    m_base.notice.assign(msg->notice);
    Log::GetInstance()->info_out("guild: notice changed (%d bytes)", static_cast<int>(m_base.notice.size()));
    redrawInfoIfShown();
}

void Guild::onGS2U_GuildApplicantShortList(pk::GS2U_GuildApplicantShortList* msg) {
    for (const pk::GS2U_GuildApplicantShortData& r : msg->applicants) {
        // Refreshes applicants that are already listed. An unknown id is skipped, so this message
        // never adds an applicant.
        if (GuildApplicantData* a = isHaveApplicantByPlayerID(r.playerId)) {
            a->level = r.level;
            a->fightPower = r.fightPower;
        }
    }
    CGuildUI::instance()->updateApplyUI();
}

void Guild::onGS2U_AllowOpComplete(pk::GS2U_AllowOpComplete* msg) {
    // The id is not in the list, so there is nothing to remove or redraw.
    if (!isHaveApplicantByPlayerID(msg->playerId)) return;
    removeApplicantByPlayerID(msg->playerId);
    CGuildUI::instance()->updateApplyUI();
}

// ---- the guild list ----

void Guild::OnGS2U_GuildInfoList(pk::GS2U_GuildInfoList* msg) {
    // An empty page changes nothing: a request past the last page leaves the former list and its
    // page number standing.
    if (msg->guilds.empty()) return;
    m_curPage = msg->page;
    m_guilds.clear();
    for (const pk::GS2U_GuildAllShortInfo& r : msg->guilds) m_guilds.push_back(shortOf(r));
    // Pages count from 0 in the model and from 1 in the log, so page 0 is logged as 1.
    Log::GetInstance()->info_out("guild: list page %d, %d guilds", m_curPage + 1,
                                 static_cast<int>(m_guilds.size()));
    if (shownPage() == GuildPanel_List) CGuildUI::instance()->updateGuildList();
}

void Guild::onGS2U_GuildAllShortInfoList(pk::GS2U_GuildAllShortInfoList* msg) {
    // Here an empty message does empty the list, unlike in the paged version above, and the page
    // number is not touched.
    m_guilds.clear();
    for (const pk::GS2U_GuildAllShortInfo& r : msg->guilds) m_guilds.push_back(shortOf(r));
    redrawList();
}

void Guild::onGS2U_GuildInfoSmallList(pk::GS2U_GuildInfoSmallList* msg) {
    // Known guilds are updated in place. Unknown ones get an entry without name, leader name or
    // camp, and their ids are collected for one query. If 7 is known and 9 is new, 7 is updated
    // and only 9 is asked for.
    m_pendingIds.clear();
    for (const pk::GS2U_GuildInfoSmall& r : msg->guilds) {
        if (GuildShortData* g = isHaveGuildByID(r.guildId)) {
            g->leaderId = r.leaderId;
            g->level = r.level;
            g->memberCount = r.memberCount;
            continue;
        }
        GuildShortData g;
        g.guildId = r.guildId;
        g.leaderId = r.leaderId;
        g.level = r.level;
        g.memberCount = r.memberCount;
        m_guilds.push_back(std::move(g));
        // The id is read from the message, because g has just been moved into the list.
        m_pendingIds.push_back(r.guildId);
    }
    if (!m_pendingIds.empty()) {
        pk::U2GS_QueryGuildShortInfoEx req;
        req.guildIds = m_pendingIds;
        req.Send();
        // Leaves without drawing, since the new entries have no names yet;
        // onGS2U_GuildShortInfoExList fills them in and redraws.
        return;
    }
    redrawList();
}

void Guild::onGS2U_GuildShortInfoExList(pk::GS2U_GuildShortInfoExList* msg) {
    for (const pk::GS2U_GuildShortInfoEx& r : msg->guilds) {
        // A guild may have left the list while the query was under way, for example when another
        // page replaced it. Such an answer is dropped.
        if (GuildShortData* g = isHaveGuildByID(r.guildId)) {
            g->leaderName = r.leaderName;
            g->camp = r.camp;
            g->guildName = r.guildName;
        }
    }
    if (!msg->guilds.empty()) redrawList();
}

// ---- creating, joining, renaming ----

void Guild::onGS2U_CreateGuildResult(pk::GS2U_CreateGuildResult* msg) {
    // Ends the wait begun by CGuildCreateUI::confirm(). It comes before the result is looked at,
    // so a refusal releases the player too.
    CWaitingUI::instance()->Close();
    static const int kTexts[][2] = {{0, 258},  {-1, 259}, {-2, 260}, {-3, 261}, {-4, 262},
                                    {-5, 263}, {-6, 515}, {-7, 775}, {-8, 3115}};
    tipByResult(msg->result, kTexts, -1);
    if (msg->result != 0) return;
    Log::GetInstance()->info_out("guild: created guild %lld", static_cast<long long>(msg->guildId));
    CGuildUI* ui = CGuildUI::instance();
    // The popup and the window are closed first, then the hero receives the guild id, and only
    // then does the window open again on the info page. Opened earlier, it would be drawn for a
    // hero still without a guild.
    ui->buildUIShow(false);
    ui->show(false);
    if (CHero* hero = currentHero()) hero->setGuildID(msg->guildId);
    ui->setCurPanelType(GuildPanel_Info);
    ui->show(true);
}

void Guild::onGS2U_ChangeGuildName(pk::GS2U_ChangeGuildNameResult* msg) {
    static const int kTexts[][2] = {{0, 1038},  {-1, 1039}, {-2, 2988}, {-3, 1041},
                                    {-4, 1042}, {-5, 1045}, {-6, 2475}, {-7, 3402}};
    // Codes outside the table still give a message, text 1043. No name is changed here; that is
    // done by onGS2U_RefreshGuildName.
    tipByResult(msg->result, kTexts, 1043);
}

void Guild::onGS2U_RefreshGuildName(pk::GS2U_GuildNameChanged* msg) {
    CGuildUI* ui = CGuildUI::existing();
    UI* page = ui ? ui->getInfoPage() : nullptr;
    UI* name = panelroot::child(page, "GuildName");
    if (!name) return;
    // The label takes rich text, so the name is escaped for it, while the player object below
    // receives the name as it came.
    name->setText(StringUtil::escapeRichText(msg->guildName));
    if (CHero* hero = currentHero())
        if (auto* p = dynamic_cast<CPlayer*>(world::findActor(hero->getActorID())))
            p->setguildName(msg->guildName);
}

// ---- alliances ----

void Guild::OnGS2U_sendCoalitionsApp(pk::GS2U_sendCoalitionsApp* msg) {
    for (const pk::CoalitionsApp& r : msg->requests) {
        parterRequestNode n;
        n.guildId = r.requesterGuildId;
        n.otherGuildId = r.targetGuildId;
        n.guildName = r.requesterGuildName;
        // Keyed by the requesting guild, so a repeated request replaces the earlier one. Using n
        // on both sides works because std::move is only a cast: the key is read before the
        // assignment empties n.
        m_requests[n.guildId] = std::move(n);
    }
    // Looks at the whole map, so requests still waiting from earlier bring the hint back even if
    // this message is empty.
    if (!m_requests.empty()) setAllianceHint(true);
}

void Guild::OnGS2U_BuildCoalitionsInfo(pk::GS2U_BuildCoalitionsInfo* msg) {
    CHero* hero = currentHero();
    if (!hero) return;
    // The ally is kept on the hero and not in this model, so it must be set before the list is
    // drawn again.
    hero->setParnterID(msg->allyGuildId);
    redrawList();
}

void Guild::OnGS2U_replayBuildCoalitions(pk::GS2U_replayBuildCoalitions* msg) {
    static const int kTexts[][2] = {{-1, 1701}, {0, 1688},  {1, 1689},  {2, 1690},  {3, 1691},
                                    {4, 1692},  {5, 1693},  {6, 1694},  {7, 1700},  {8, 1702},
                                    {10, 1695}, {11, 1696}, {20, 1697}, {21, 1698}, {22, 1699}};
    // Codes outside the table, such as 9, show nothing.
    tipByResult(msg->result, kTexts, -1);
}

void Guild::OnGS2U_DissolveGuildResult(pk::GS2U_DissolveGuildResult* msg) {
    // Closed for every result, so a failure does not leave the waiting window up.
    CWaitingUI::instance()->Close();
    static const int kTexts[][2] = {{0, 1757},  {-1, 1758}, {-2, 1759}, {-4, 1813},
                                    {-5, 1814}, {-6, 2283}, {-7, 2227}, {-8, 3403}};
    tipByResult(msg->result, kTexts, -1);
    if (msg->result != 0) return;
    // Success clears the hero's ally and redraws the list. The hero's own guild id is not touched
    // here.
    if (CHero* hero = currentHero()) hero->setParnterID(0);
    redrawList();
}

// ---- salary and approval ----

void Guild::OnGS2U_ResponseGuildCashInfo(pk::GS2U_ResponseGuildCashInfo* msg) {
    // Copied whole, so the figures outlast the message and can be drawn again.
    m_cash = *msg;
    CGuildUI::instance()->updateGuildGongZi();
}

void Guild::OnGS2U_ResponseGetGuildCash(pk::GS2U_ResponseGetGuildCash* msg) {
    static const int kTexts[][2] = {{0, 2229}, {-1, 2230}, {-2, 2231}, {-3, 2232}, {-4, 2300}, {-5, 852}};
    tipByResult(msg->result, kTexts, 0);
    // The stored figures are not adjusted locally after a payment. A fresh set is requested, and
    // its arrival redraws the page.
    if (msg->result == 0) pk::U2GS_RequestGuildCashInfo().Send();
}

void Guild::OnGS2U_ResponseChangeGuildApproveInfo(pk::GS2U_ResponseChangeGuildApproveInfo* msg) {
    static const int kTexts[][2] = {{0, 2296}, {-1, 2297}, {-2, 2298}, {-3, 2299}};
    tipByResult(msg->result, kTexts, 0);
}

void Guild::OnGS2U_GuildApproveInfo(pk::GS2U_GuildApproveInfo* msg) {
    // Kept in the model as well as handed to the settings window.
    m_approve = *msg;
    GuildSettingUI::intstance()->SetData(msg);
}

// ---- the handlers ----

void pk::OnGS2U_CreateGuildResult(pk::GS2U_CreateGuildResult* msg) {
    Guild::object().onGS2U_CreateGuildResult(msg);
    // Asked only after the result has been applied, so the hero already carries the new guild id.
    // Without a positive id there is no guild to ask about.
    if (msg->guildId > 0) askMyGuildInfo();
}

void pk::OnGS2U_GuildInfoSmallList(pk::GS2U_GuildInfoSmallList* msg) {
    // Like most handlers here, this passes the message to the one model object. Neither side tests
    // for null, so msg must be valid.
    Guild::object().onGS2U_GuildInfoSmallList(msg);
}

void pk::OnGS2U_GuildShortInfoExList(pk::GS2U_GuildShortInfoExList* msg) {
    Guild::object().onGS2U_GuildShortInfoExList(msg);
}

void pk::OnGS2U_GuildAllShortInfoList(pk::GS2U_GuildAllShortInfoList* msg) {
    Guild::object().onGS2U_GuildAllShortInfoList(msg);
}

void pk::OnGS2U_GuildFullInfo(pk::GS2U_GuildFullInfo* msg) {
    Guild::object().onGS2U_GuildFullInfo(msg);
}

void pk::OnGS2U_GuildApplicantShortList(pk::GS2U_GuildApplicantShortList* msg) {
    Guild::object().onGS2U_GuildApplicantShortList(msg);
}

void pk::OnGS2U_GuildLevelEXPChanged(pk::GS2U_GuildLevelEXPChanged* msg) {
    Guild::object().onGS2U_GuildLevelEXPChanged(msg);
}

void pk::OnGS2U_GuildAfficheChanged(pk::GS2U_GuildAfficheChanged* msg) {
    Guild::object().onGS2U_GuildAfficheChanged(msg);
}

void pk::OnGS2U_GuildMemberContributeChanged(pk::GS2U_GuildMemberContributeChanged* msg) {
    Guild::object().onGS2U_GuildMemberContributeChanged(msg);
}

void pk::OnGS2U_GuildMemberLevelChanged(pk::GS2U_GuildMemberLevelChanged* msg) {
    Guild::object().onGS2U_GuildMemberLevelChanged(msg);
}

void pk::OnGS2U_GuildMemberOnlineChanged(pk::GS2U_GuildMemberOnlineChanged* msg) {
    Guild::object().onGS2U_GuildMemberOnlineChanged(msg);
}

void pk::OnGS2U_GuildMemberRankChanged(pk::GS2U_GuildMemberRankChanged* msg) {
    Guild::object().onGS2U_GuildMemberRankChanged(msg);
}

void pk::OnGS2U_GuildMemberAdd(pk::GS2U_GuildMemberAdd* msg) {
    Guild::object().onGS2U_GuildMemberAdd(msg);
}

void pk::OnGS2U_GuildMemberQuit(pk::GS2U_GuildMemberQuit* msg) {
    Guild::object().onGS2U_GuildMemberQuit(msg);
}

void pk::OnGS2U_JoinGuildSuccess(pk::GS2U_JoinGuildSuccess* msg) {
    // Set before the guild's data is requested below, so the hero already belongs to the guild
    // when the answer comes.
    if (CHero* hero = currentHero()) hero->setGuildID(msg->guildId);
    MessageTips::instance()->showMessageTips(
        SafeFormat(CText::GetText(268).c_str(), StringUtil::escapeRichText(msg->guildName)));
    Log::GetInstance()->info_out("guild: joined guild %lld", static_cast<long long>(msg->guildId));
    if (msg->guildId > 0) askMyGuildInfo();
}

void pk::OnGS2U_AllowOpComplete(pk::GS2U_AllowOpComplete* msg) {
    Guild::object().onGS2U_AllowOpComplete(msg);
}

void pk::OnGS2U_ChangeGuildNameResult(pk::GS2U_ChangeGuildNameResult* msg) {
    Guild::object().onGS2U_ChangeGuildName(msg);
}

void pk::OnGS2U_GuildNameChanged(pk::GS2U_GuildNameChanged* msg) {
    Guild::object().onGS2U_RefreshGuildName(msg);
}

void pk::OnGS2U_GuildInfoList(pk::GS2U_GuildInfoList* msg) {
    Guild::object().OnGS2U_GuildInfoList(msg);
}

// The territory war page takes these as they come.
void pk::OnGS2U_MapOwnerInfoList(pk::GS2U_MapOwnerInfoList* msg) {
    CChampionSituation::object().updateGuildInfo(msg);
}

void pk::OnGS2U_OccupiedFlagResult(pk::GS2U_OccupiedFlagResult* msg) {
    CChampionSituation::object().updateFlagInfo(msg);
}

void pk::OnGS2U_TerritoryWarFlag(pk::GS2U_TerritoryWarFlag* msg) {
    // Any non-zero value counts as open.
    if (msg) CChampionSituation::object().setTerriorWarOpen(msg->open != 0);
}

void pk::OnGS2U_TerritoryWarAward(pk::GS2U_TerritoryWarAward* msg) {
    CChampionSituation::object().RequestAwardResult(msg);
}

void pk::OnGS2U_RequestEnterMapResut(pk::GS2U_RequestEnterMapResut* msg) {
    if (msg) CChampionSituation::object().enterMapResult(msg->result);
}

void pk::OnGS2U_LookInfoWarFlag(pk::GS2U_LookInfoWarFlag* msg) {
    // dynamic_cast gives null for a missing actor as well as for one of another class, so the next
    // line covers both.
    auto* flag = dynamic_cast<CObject*>(world::findActor(msg->objectId));
    if (!flag || flag->getActorType() != ACTORTYPE_WAR_FLAG) return;
    const ObjectData* data = ObjectCfg::instance()->findObjectDataByID(msg->objectDataId);
    if (!data) return;
    // The owner's id is stored even when the message brings no owner name.
    flag->setActorParam(msg->ownerGuildId);
    if (!msg->ownerGuildName.empty()) {
        const std::string name(msg->ownerGuildName);  // a view into the frame
        CHero* hero = currentHero();
        // Compared before escaping, since the hero's guild name is plain text and an escaped copy
        // might no longer match it.
        const bool ours = hero && name == hero->GetGuildName();
        // The owner's name is the server's copy of a player-chosen name: shown as plain text.
        const std::string owner = StringUtil::escapeRichText(name);
        const std::string table = StringUtil::escapeRichText(data->name);
        // Green marks the hero's own guild and yellow any other. An owner Wolf of an object Flag
        // is shown as Wolf with (Flag) on the line below, both inside one colour tag.
        flag->SetShowName((ours ? "<C=0,201,87>" : "<C=255,255,0>") + owner + "\n(" + table + ")</C>");
        flag->setBelongName(name);
    } else {
        flag->SetShowName(data->name);
        // Cleared so that the name of a former owner does not remain on the object.
        flag->setBelongName(std::string());
    }
    if (msg->objectDataId == CObject::kFlagObject) {
        // An owner of -1 selects animation 4, 0 selects 3 and any other id 2, so guild 15 gives 2.
        // Other war flag objects keep their animation.
        const int anim = msg->ownerGuildId == -1 ? 4 : msg->ownerGuildId == 0 ? 3 : 2;
        flag->GetAnimation()->setAnim(anim, 0, -1, 0);
    }
}

void pk::OnGS2U_BuildCoalitionsInfo(pk::GS2U_BuildCoalitionsInfo* msg) {
    Guild::object().OnGS2U_BuildCoalitionsInfo(msg);
}

void pk::OnGS2U_replayBuildCoalitions(pk::GS2U_replayBuildCoalitions* msg) {
    Guild::object().OnGS2U_replayBuildCoalitions(msg);
}

void pk::OnGS2U_sendCoalitionsApp(pk::GS2U_sendCoalitionsApp* msg) {
    Guild::object().OnGS2U_sendCoalitionsApp(msg);
}

void pk::OnGS2U_ResponesZFa(pk::GS2U_ResponesZFa* msg) {
    // intstance() binds the page first if that is still to be done. The order matters because
    // binding zeroes the levels and would wipe out values stored before it.
    CGuildBuff::intstance()->updateBuffInfo(msg);
}

void pk::OnGS2U_TrainResult(pk::GS2U_TrainResult* msg) {
    static const int kTexts[][2] = {{0, 3532}, {-1, 3533}, {-2, 3534}};
    // Only a tip: the levels on the page change when GS2U_ResponesZFa arrives, not here.
    tipByResult(msg->result, kTexts, -1);
}

void pk::OnGS2U_DissolveGuildResult(pk::GS2U_DissolveGuildResult* msg) {
    Guild::object().OnGS2U_DissolveGuildResult(msg);
}

void pk::OnGS2U_ResponseGuildCashInfo(pk::GS2U_ResponseGuildCashInfo* msg) {
    Guild::object().OnGS2U_ResponseGuildCashInfo(msg);
}

void pk::OnGS2U_ResponseGetGuildCash(pk::GS2U_ResponseGetGuildCash* msg) {
    Guild::object().OnGS2U_ResponseGetGuildCash(msg);
}

void pk::OnGS2U_ResponseChangeGuildApproveInfo(pk::GS2U_ResponseChangeGuildApproveInfo* msg) {
    Guild::object().OnGS2U_ResponseChangeGuildApproveInfo(msg);
}

void pk::OnGS2U_GuildApproveInfo(pk::GS2U_GuildApproveInfo* msg) {
    Guild::object().OnGS2U_GuildApproveInfo(msg);
}
