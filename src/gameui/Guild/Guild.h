#pragma once
// The client's model of guild data: the hero's guild (base info, members by rank, applicants),
// the page of all guilds the guild window lists, the salary and approval settings as last
// reported, and the queue of alliance proposals. Fed by the guild message handlers only.

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/guild_fwd.h"
#include "protocol/player.h"

enum GuildRank : int {
    GuildRank_Normal = 0,
    GuildRank_Elder = 1,
    GuildRank_ViceChairman = 2,
    GuildRank_Chairman = 3,
    GuildRank_YuZuo = 4,
};

struct GuildBaseInfo {
    int64_t guildId = 0;
    int64_t leaderId = 0;
    int camp = 0;
    int level = 0;
    int memberCount = 0;
    int exp = 0;
    std::string worldShout;
    int worldShoutOn = 0;
    std::string leaderName;
    std::string guildName;
    std::string notice;
};

// Chairmen (always 1), vice chairmen, YuZuo, elders, ordinary members.
struct GuildRankMemberCount {
    int chairman = 1;
    int viceChairman = 0;
    int yuZuo = 0;
    int elder = 0;
    int normal = 0;
};

struct GuildMemberData {
    int64_t playerId = 0;
    std::string name;
    int level = 0;
    int rank = GuildRank_Normal;
    int job = 0;
    int contribution = 0;
    int online = 0;  // 1 online, 0 offline, below 0 offline for that span
    int fightPower = 0;
};

struct GuildApplicantData {
    int64_t playerId = 0;
    std::string name;
    int level = 0;
    int job = 0;
    int fightPower = 0;
};

struct GuildShortData {
    int64_t guildId = 0;
    int64_t leaderId = 0;
    int camp = 0;
    int level = 0;
    int memberCount = 0;
    std::string leaderName;
    std::string guildName;
    int lastValue = 0;  // sent last in each list entry; kept, never shown
    uint8_t autoJoin = 0;
    int8_t autoJoinMinLevel = 0;
};

struct parterRequestNode {
    int64_t guildId = 0;
    int64_t otherGuildId = 0;
    std::string guildName;
};

class Guild : public panelroot::Life<Guild> {
    friend struct panelroot::LifeAccess;

public:
    GuildBaseInfo& getGuildBaseInfo() { return m_base; }
    int64_t getGuildID() const { return m_base.guildId; }
    GuildRankMemberCount& getGuildRankMemberCount() { return m_counts; }
    std::list<GuildMemberData>& getMemberList() { return m_members; }
    std::list<GuildApplicantData>& getApllicatList() { return m_applicants; }
    std::list<GuildShortData>& getGuildShortInfo() { return m_guilds; }
    pk::GS2U_ResponseGuildCashInfo& getGS2U_ResponseGuildCashInfo() { return m_cash; }
    pk::GS2U_GuildApproveInfo& getGuildApproveInfo() { return m_approve; }
    int getCurGuildListPage() const { return m_curPage; }
    std::vector<int64_t>& getPendingGuildIds() { return m_pendingIds; }
    std::map<int64_t, parterRequestNode>& getRequestMap() { return m_requests; }

    void SetWorldHH(std::string text) { m_base.worldShout = std::move(text); }
    GuildShortData* isHaveGuildByID(int64_t guildId);
    GuildMemberData* isHaveMemberByPlayerID(int64_t playerId);
    GuildMemberData* getMenberInfo(int64_t playerId) { return isHaveMemberByPlayerID(playerId); }
    GuildApplicantData* isHaveApplicantByPlayerID(int64_t playerId);
    void removeMemberByPlayerID(int64_t playerId);
    void removeApplicantByPlayerID(int64_t playerId);
    void removeAllApplicant() { m_applicants.clear(); }
    bool isFuBangZhu(int64_t playerId);
    bool isYuZuo(int64_t playerId);
    void sortMemberInfoList();

    bool isRequestEmpty() const { return m_requests.empty(); }
    // The first queued proposal (lowest guild id), or null.
    parterRequestNode* getRequestNode();
    void popRequestNode();
    // Copies the first queued proposal into out (and, popping, removes it); false with out
    // untouched when none waits, and then the waiting hint "jiemengTishi.ui" is hidden.
    bool getRequestNode(parterRequestNode& out);
    bool popRequestNode(parterRequestNode& out);

    void Uninitialize();
    // Its step in the world's life: the store empties whether or not a guild page was built.
    using LeaveStep = panelroot::Step<&Guild::Uninitialize, panelroot::When::Always>;

    // Message members: the guild handlers apply the server's messages (GuildMessages.cpp).
    void onGS2U_CreateGuildResult(pk::GS2U_CreateGuildResult* msg);
    void onGS2U_GuildInfoSmallList(pk::GS2U_GuildInfoSmallList* msg);
    void onGS2U_GuildShortInfoExList(pk::GS2U_GuildShortInfoExList* msg);
    void onGS2U_GuildAllShortInfoList(pk::GS2U_GuildAllShortInfoList* msg);
    void onGS2U_GuildFullInfo(pk::GS2U_GuildFullInfo* msg);
    void onGS2U_GuildApplicantShortList(pk::GS2U_GuildApplicantShortList* msg);
    void onGS2U_GuildLevelEXPChanged(pk::GS2U_GuildLevelEXPChanged* msg);
    void onGS2U_GuildAfficheChanged(pk::GS2U_GuildAfficheChanged* msg);
    void onGS2U_GuildMemberContributeChanged(pk::GS2U_GuildMemberContributeChanged* msg);
    void onGS2U_GuildMemberLevelChanged(pk::GS2U_GuildMemberLevelChanged* msg);
    void onGS2U_GuildMemberOnlineChanged(pk::GS2U_GuildMemberOnlineChanged* msg);
    void onGS2U_GuildMemberRankChanged(pk::GS2U_GuildMemberRankChanged* msg);
    void onGS2U_GuildMemberAdd(pk::GS2U_GuildMemberAdd* msg);
    void onGS2U_GuildMemberQuit(pk::GS2U_GuildMemberQuit* msg);
    void onGS2U_AllowOpComplete(pk::GS2U_AllowOpComplete* msg);
    void onGS2U_ChangeGuildName(pk::GS2U_ChangeGuildNameResult* msg);
    void onGS2U_RefreshGuildName(pk::GS2U_GuildNameChanged* msg);
    void OnGS2U_GuildInfoList(pk::GS2U_GuildInfoList* msg);
    void OnGS2U_BuildCoalitionsInfo(pk::GS2U_BuildCoalitionsInfo* msg);
    void OnGS2U_replayBuildCoalitions(pk::GS2U_replayBuildCoalitions* msg);
    void OnGS2U_sendCoalitionsApp(pk::GS2U_sendCoalitionsApp* msg);
    void OnGS2U_DissolveGuildResult(pk::GS2U_DissolveGuildResult* msg);
    void OnGS2U_ResponseGuildCashInfo(pk::GS2U_ResponseGuildCashInfo* msg);
    void OnGS2U_ResponseGetGuildCash(pk::GS2U_ResponseGetGuildCash* msg);
    void OnGS2U_ResponseChangeGuildApproveInfo(pk::GS2U_ResponseChangeGuildApproveInfo* msg);
    void OnGS2U_GuildApproveInfo(pk::GS2U_GuildApproveInfo* msg);

    // The rank counts of the members as a full info gives them (the chairman stays 1).
    void countRanks();

private:
    Guild() = default;

    GuildBaseInfo m_base;
    GuildRankMemberCount m_counts;
    std::list<GuildMemberData> m_members;
    std::list<GuildApplicantData> m_applicants;
    pk::GS2U_ResponseGuildCashInfo m_cash{};
    pk::GS2U_GuildApproveInfo m_approve{};
    std::list<GuildShortData> m_guilds;
    int m_curPage = 0;
    std::vector<int64_t> m_pendingIds;
    std::map<int64_t, parterRequestNode> m_requests;
};
