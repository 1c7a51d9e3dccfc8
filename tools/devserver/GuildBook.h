#pragma once
// The development game server's guilds: name, chairman, level and experience, notice and
// recruiting shout, the members with their ranks and contributions, and the players who
// applied. Attached to the server's SQLite file every change is written at once (tables guild,
// guild_member, guild_applicant; every statement binds its values). Guild ids start above
// 2^32, so a client that keeps only their low 32 bits shows it.

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {

// Member ranks as the client counts them.
enum class GuildRank : int { member = 0, elder = 1, vice = 2, chairman = 3, yuzuo = 4 };

// The results of a creation request (GS2U_CreateGuildResult).
enum class GuildCreateResult : int {
    created = 0,
    inGuild = -1,  // the hero belongs to a guild already
    badName = -2,  // an empty or over-long name
    nameTaken = -3,
    lowLevel = -4,    // below kCreateLevel
    moneyShort = -5,  // payment 0 without kCreateMoney
    badChars = -6,    // a name with a character names may not hold
    noToken = -7,     // payment 1 without the token item in the bag
};

// The results of a rename request (GS2U_ChangeGuildNameResult).
enum class GuildRenameResult : int { renamed = 0, notChairman = -1, badName = -2, nameTaken = -3 };

// The results of an invitation or application (GS2U_GuildInviteAndApplyResult).
enum class GuildInviteResult : int {
    sent = 0,
    inGuild = 1,     // the invited player (or the applicant) is in a guild
    notOfficer = 2,  // only a vice chairman or the chairman invites
    notOnLine = 3,   // the invited player is not on line
    noGuild = 4,     // no such guild
    applied = 5,     // the application waits already
    full = 6,        // the guild's applicant list is full
};

struct GuildMember {
    int64_t player = 0;
    int rank = 0;
    int contribution = 0;
};

struct GuildRecord {
    int64_t id = 0;
    std::string name;
    int64_t leader = 0;
    int level = 1;
    int exp = 0;
    std::string notice;
    bool shoutOn = false;
    std::string shoutText;
    bool autoAccept = false;  // applications from autoLevel on are approved at once
    int autoLevel = 20;
    std::vector<GuildMember> members;  // in the order they joined
    std::vector<int64_t> applicants;   // in the order they applied
    GuildMember* member(int64_t player);
    bool applied(int64_t player) const;
};

class GuildBook {
public:
    static constexpr int kCreateLevel = 20;
    static constexpr int kCreateMoney = 20000;
    static constexpr int kCreateToken = 5007;  // the item payment 1 takes
    static constexpr int kStoneItem = 5023;    // stones given to the guild
    static constexpr int kStonePoints = 10;    // contribution of one stone (gold counts 1 each)
    static constexpr int kExpPerLevel = 1000;  // guild experience of one level
    static constexpr size_t kMaxMembers = 50;
    static constexpr size_t kMaxApplicants = 100;
    static constexpr size_t kMaxNameBytes = 18;  // six characters of three bytes
    static constexpr size_t kMaxNotice = 256;    // bytes of the notice and the shout
    static constexpr int kPageSize = 10;
    static constexpr int kMaxVice = 2;
    static constexpr int kMaxElder = 4;
    static constexpr int64_t kFirstId = (int64_t{1} << 32) + 1;
    static constexpr int kSalaryItem = 1001;     // one of it comes with every salary
    static constexpr int kSalaryPerLevel = 100;  // money per guild level

    bool attach(sqlite3* db);
    // Every guild in the order they were made.
    std::vector<GuildRecord*> all();
    GuildRecord* guild(int64_t id);
    GuildRecord* guildOf(int64_t player);
    GuildRecord* named(const std::string& name);
    // A new guild with the player as its chairman.
    GuildRecord& create(const std::string& name, int64_t chairman);
    // Writes the guild's own values (name, level, notice, shout).
    void save(const GuildRecord& g);
    void saveMember(const GuildRecord& g, const GuildMember& m);
    bool addMember(GuildRecord& g, int64_t player);
    bool removeMember(GuildRecord& g, int64_t player);
    bool apply(GuildRecord& g, int64_t player);
    bool removeApplicant(GuildRecord& g, int64_t player);
    // Takes a player's applications to every guild back (it joined one).
    void withdraw(int64_t player);
    void dissolve(int64_t id);
    // Invitations of a guild to a player, waiting while the server runs.
    void invite(int64_t guild, int64_t player) { m_invited.insert({guild, player}); }
    // Takes the invitation back; false when there was none.
    bool takeInvitation(int64_t guild, int64_t player) { return m_invited.erase({guild, player}) > 0; }
    // The day (days since 1970, UTC) a member last drew the salary; kept while the server runs.
    std::map<int64_t, int64_t>& salaryDays() { return m_salaryDays; }
    // How many members hold a rank.
    static int count(const GuildRecord& g, GuildRank rank);

private:
    std::map<int64_t, GuildRecord> m_guilds;
    std::map<int64_t, int64_t> m_memberOf;
    std::set<std::pair<int64_t, int64_t>> m_invited;
    std::map<int64_t, int64_t> m_salaryDays;
    sqlite3* m_db = nullptr;
    int64_t m_next = kFirstId;
};

// Whether a guild name is one the server takes: 0, or badName / badChars.
GuildCreateResult checkGuildName(const std::string& name);

}  // namespace devserver
