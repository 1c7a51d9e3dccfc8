/*
 * Keeps guilds, their members and their applicants in memory and copies each change to SQLite when
 * a database is attached. attach() creates the tables and rebuilds the maps, and lookups are then
 * answered from memory without reading the database. m_guilds owns the records, while m_memberOf
 * maps a player to a guild id and has to change together with the members list, because guildOf()
 * and the one-guild-per-player rule depend on it. Joining by create() or addMember() ends in
 * withdraw(), so a member has no applications left waiting.
 */
#include "GuildBook.h"

#include <algorithm>

#include "DevLog.h"
#include "Store.h"

namespace devserver {

// The pointer leads into the members vector, so adding or removing a member can invalidate it.
GuildMember* GuildRecord::member(int64_t player) {
    for (GuildMember& m : members)
        if (m.player == player) return &m;
    return nullptr;
}

bool GuildRecord::applied(int64_t player) const {
    return std::find(applicants.begin(), applicants.end(), player) != applicants.end();
}

bool GuildBook::attach(sqlite3* db) {
    m_db = db;
    m_guilds.clear();
    m_memberOf.clear();
    // Without a database the book works from memory alone, and the later writes are skipped
    // because they test m_db first.
    if (!db) return true;
    if (!execSql(
            db,
            "CREATE TABLE IF NOT EXISTS guild (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
            " leader INTEGER NOT NULL, level INTEGER NOT NULL, exp INTEGER NOT NULL, notice TEXT NOT NULL,"
            " shout_on INTEGER NOT NULL, shout_text TEXT NOT NULL, auto_accept INTEGER NOT NULL,"
            " auto_level INTEGER NOT NULL);"
            "CREATE TABLE IF NOT EXISTS guild_member (seq INTEGER PRIMARY KEY AUTOINCREMENT,"
            " guild INTEGER NOT NULL, player INTEGER NOT NULL UNIQUE, rank INTEGER NOT NULL,"
            " contribution INTEGER NOT NULL);"
            "CREATE TABLE IF NOT EXISTS guild_applicant (seq INTEGER PRIMARY KEY AUTOINCREMENT,"
            " guild INTEGER NOT NULL, player INTEGER NOT NULL, UNIQUE(guild, player));"))
        return false;
    Statement g(db,
                "SELECT id, name, leader, level, exp, notice, shout_on, shout_text, auto_accept, auto_level "
                "FROM guild"
                " ORDER BY id");
    while (g.step() == SQLITE_ROW) {
        GuildRecord r;
        r.id = g.integer(0);
        r.name = g.text(1);
        r.leader = g.integer(2);
        r.level = static_cast<int>(g.integer(3));
        r.exp = static_cast<int>(g.integer(4));
        r.notice = g.text(5);
        r.shoutOn = g.integer(6) != 0;
        r.shoutText = g.text(7);
        r.autoAccept = g.integer(8) != 0;
        r.autoLevel = static_cast<int>(g.integer(9));
        // New ids continue after the highest stored one: with 4294967297 and 4294967299 loaded,
        // the next guild gets 4294967300. An empty table leaves the counter where it was.
        m_next = std::max(m_next, r.id + 1);
        m_guilds[r.id] = std::move(r);
    }
    // Guilds are loaded first because each member row looks up its guild; a row whose guild is
    // absent is skipped. Ordering by seq restores the order of joining.
    Statement m(db, "SELECT guild, player, rank, contribution FROM guild_member ORDER BY seq");
    while (m.step() == SQLITE_ROW) {
        auto it = m_guilds.find(m.integer(0));
        if (it == m_guilds.end()) continue;
        it->second.members.push_back(
            GuildMember{m.integer(1), static_cast<int>(m.integer(2)), static_cast<int>(m.integer(3))});
        m_memberOf[m.integer(1)] = it->first;
    }
    Statement a(db, "SELECT guild, player FROM guild_applicant ORDER BY seq");
    while (a.step() == SQLITE_ROW) {
        auto it = m_guilds.find(a.integer(0));
        if (it != m_guilds.end()) it->second.applicants.push_back(a.integer(1));
    }
    return true;
}

// The map is sorted by id and ids only grow, which gives the order of creation. The pointers stay
// valid until their guild is dissolved, since adding to a std::map does not move its other
// entries.
std::vector<GuildRecord*> GuildBook::all() {
    std::vector<GuildRecord*> out;
    for (auto& [id, g] : m_guilds) out.push_back(&g);
    return out;
}

GuildRecord* GuildBook::guild(int64_t id) {
    auto it = m_guilds.find(id);
    return it == m_guilds.end() ? nullptr : &it->second;
}

GuildRecord* GuildBook::guildOf(int64_t player) {
    auto it = m_memberOf.find(player);
    return it == m_memberOf.end() ? nullptr : guild(it->second);
}

GuildRecord* GuildBook::named(const std::string& name) {
    for (auto& [id, g] : m_guilds)
        if (g.name == name) return &g;
    return nullptr;
}

// Checks neither the name nor the founder, so the caller must have made sure that the name is free
// and the player has no guild.
GuildRecord& GuildBook::create(const std::string& name, int64_t chairman) {
    GuildRecord& g = m_guilds[m_next];
    g.id = m_next++;
    g.name = name;
    g.leader = chairman;
    save(g);
    g.members.push_back(GuildMember{chairman, static_cast<int>(GuildRank::chairman), 0});
    m_memberOf[chairman] = g.id;
    saveMember(g, g.members.back());
    withdraw(chairman);
    return g;
}

// REPLACE also deletes a different row that holds the same unique name, so a name must be tested
// with named() before it is saved.
void GuildBook::save(const GuildRecord& g) {
    if (!m_db) return;
    Statement st(m_db,
                 "INSERT OR REPLACE INTO guild (id, name, leader, level, exp, notice, shout_on, shout_text,"
                 " auto_accept, auto_level) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    st.bind(1, g.id).bind(2, g.name).bind(3, g.leader).bind(4, static_cast<int64_t>(g.level));
    st.bind(5, static_cast<int64_t>(g.exp))
        .bind(6, g.notice)
        .bind(7, int64_t{g.shoutOn})
        .bind(8, g.shoutText);
    st.bind(9, int64_t{g.autoAccept}).bind(10, static_cast<int64_t>(g.autoLevel));
    if (st.step() != SQLITE_DONE) log("store: guild %lld not written", static_cast<long long>(g.id));
}

void GuildBook::saveMember(const GuildRecord& g, const GuildMember& m) {
    if (!m_db) return;
    // Updating first keeps an existing row's seq, and with it the member's place in the join order
    // after a restart. A new row is inserted only when the update touched none.
    Statement up(m_db, "UPDATE guild_member SET guild = ?1, rank = ?3, contribution = ?4 WHERE player = ?2");
    up.bind(1, g.id).bind(2, m.player).bind(3, static_cast<int64_t>(m.rank));
    up.bind(4, static_cast<int64_t>(m.contribution)).step();
    if (sqlite3_changes(m_db) > 0) return;
    Statement in(m_db,
                 "INSERT INTO guild_member (guild, player, rank, contribution) VALUES (?1, ?2, ?3, ?4)");
    in.bind(1, g.id).bind(2, m.player).bind(3, static_cast<int64_t>(m.rank));
    in.bind(4, static_cast<int64_t>(m.contribution)).step();
}

bool GuildBook::addMember(GuildRecord& g, int64_t player) {
    // The map covers all guilds, so membership anywhere refuses the player. With 50 members
    // present the next one is refused.
    if (m_memberOf.count(player) || g.members.size() >= kMaxMembers) return false;
    g.members.push_back(GuildMember{player, static_cast<int>(GuildRank::member), 0});
    m_memberOf[player] = g.id;
    saveMember(g, g.members.back());
    withdraw(player);
    return true;
}

bool GuildBook::removeMember(GuildRecord& g, int64_t player) {
    const auto it = std::find_if(g.members.begin(), g.members.end(),
                                 [&](const GuildMember& m) { return m.player == player; });
    if (it == g.members.end()) return false;
    // Erasing shifts the later members, so GuildMember pointers into this guild must not be used
    // afterwards. The leader field is left as it is.
    g.members.erase(it);
    m_memberOf.erase(player);
    if (m_db) {
        Statement st(m_db, "DELETE FROM guild_member WHERE player = ?1");
        st.bind(1, player).step();
    }
    return true;
}

bool GuildBook::apply(GuildRecord& g, int64_t player) {
    if (g.applied(player) || g.applicants.size() >= kMaxApplicants || m_memberOf.count(player)) return false;
    g.applicants.push_back(player);
    if (m_db) {
        // The pair of guild and player is unique in the table, so a row that already exists is
        // left alone.
        Statement st(m_db, "INSERT OR IGNORE INTO guild_applicant (guild, player) VALUES (?1, ?2)");
        st.bind(1, g.id).bind(2, player).step();
    }
    return true;
}

bool GuildBook::removeApplicant(GuildRecord& g, int64_t player) {
    const auto it = std::find(g.applicants.begin(), g.applicants.end(), player);
    if (it == g.applicants.end()) return false;
    g.applicants.erase(it);
    if (m_db) {
        Statement st(m_db, "DELETE FROM guild_applicant WHERE guild = ?1 AND player = ?2");
        st.bind(1, g.id).bind(2, player).step();
    }
    return true;
}

void GuildBook::withdraw(int64_t player) {
    for (auto& [id, g] : m_guilds)
        g.applicants.erase(std::remove(g.applicants.begin(), g.applicants.end(), player), g.applicants.end());
    if (m_db) {
        Statement st(m_db, "DELETE FROM guild_applicant WHERE player = ?1");
        st.bind(1, player).step();
    }
}

void GuildBook::dissolve(int64_t id) {
    auto it = m_guilds.find(id);
    if (it == m_guilds.end()) return;
    // The member index is cleared while the record still exists, since its list is needed for
    // that. After the erase, references to this guild are dangling.
    for (const GuildMember& m : it->second.members) m_memberOf.erase(m.player);
    m_guilds.erase(it);
    if (!m_db) return;
    for (const char* sql : {"DELETE FROM guild WHERE id = ?1", "DELETE FROM guild_member WHERE guild = ?1",
                            "DELETE FROM guild_applicant WHERE guild = ?1"}) {
        Statement st(m_db, sql);
        st.bind(1, id).step();
    }
}

int GuildBook::count(const GuildRecord& g, GuildRank rank) {
    return static_cast<int>(std::count_if(g.members.begin(), g.members.end(), [&](const GuildMember& m) {
        return m.rank == static_cast<int>(rank);
    }));
}

GuildCreateResult checkGuildName(const std::string& name) {
    static const std::string kForbidden = "%?\n\t \\/#$^<>&*()!~;:\"',.@";
    // The length counts bytes, so six three-byte characters fit and nineteen ASCII letters do not.
    // It is tested first, so an over-long name with forbidden characters yields badName.
    if (name.empty() || name.size() > GuildBook::kMaxNameBytes) return GuildCreateResult::badName;
    // Reading the bytes as unsigned keeps UTF-8 bytes from 0x80 up out of the control range; as
    // negative chars they would compare below 0x20 and be refused.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || kForbidden.find(static_cast<char>(c)) != std::string::npos)
            return GuildCreateResult::badChars;
    return GuildCreateResult::created;
}

}  // namespace devserver
