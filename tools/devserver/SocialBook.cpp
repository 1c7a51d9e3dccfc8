/*
 * Keeps the contact entries of each character in a map that serves as a cache over the SQLite
 * table. The other methods reach a character's entries through of(), which loads them on first
 * use, while changes go to memory first and then to the file. With no database attached the same
 * methods work on memory alone. Pending requests and blessings are held in sets and are not
 * written to the file. One vector holds a character's entries of all list types, so lookups
 * compare the type as well as the id.
 */
#include "SocialBook.h"

#include <algorithm>

#include "Store.h"

namespace devserver {

bool SocialBook::attach(sqlite3* db) {
    m_db = db;
    // Cached lists belong to the previous database, so they are dropped and read again on demand.
    // A null db is accepted and counts as success.
    m_lists.clear();
    return !db || execSql(db,
                          "CREATE TABLE IF NOT EXISTS social_contact (seq INTEGER PRIMARY KEY AUTOINCREMENT,"
                          " owner INTEGER NOT NULL, other INTEGER NOT NULL, type INTEGER NOT NULL,"
                          " value INTEGER NOT NULL DEFAULT 0, UNIQUE(owner, other, type));");
}

std::vector<SocialBook::Entry>& SocialBook::of(int64_t owner) {
    auto [it, fresh] = m_lists.try_emplace(owner);
    // Only the first access queries the file. A character without contacts gets an empty vector
    // that is cached too, and ordering by seq restores the order of insertion.
    if (fresh && m_db) {
        Statement st(m_db, "SELECT other, type, value FROM social_contact WHERE owner = ?1 ORDER BY seq");
        st.bind(1, owner);
        while (st.step() == SQLITE_ROW)
            it->second.push_back(
                Entry{st.integer(0), static_cast<int>(st.integer(1)), static_cast<int>(st.integer(2))});
    }
    return it->second;
}

std::vector<int64_t> SocialBook::list(int64_t owner, ContactList type) {
    std::vector<int64_t> out;
    for (const Entry& e : of(owner))
        if (e.type == static_cast<int>(type)) out.push_back(e.other);
    return out;
}

bool SocialBook::has(int64_t owner, ContactList type, int64_t other) {
    for (const Entry& e : of(owner))
        if (e.type == static_cast<int>(type) && e.other == other) return true;
    return false;
}

bool SocialBook::add(int64_t owner, ContactList type, int64_t other) {
    // The limit counts one list type, so 100 friends do not keep a character from filling its
    // black list.
    if (has(owner, type, other) || list(owner, type).size() >= kMaxContacts) return false;
    of(owner).push_back(Entry{other, static_cast<int>(type)});
    if (m_db) {
        Statement st(m_db, "INSERT OR IGNORE INTO social_contact (owner, other, type) VALUES (?1, ?2, ?3)");
        st.bind(1, owner).bind(2, other).bind(3, static_cast<int64_t>(type)).step();
    }
    return true;
}

bool SocialBook::remove(int64_t owner, ContactList type, int64_t other) {
    std::vector<Entry>& l = of(owner);
    const auto it = std::find_if(l.begin(), l.end(), [&](const Entry& e) {
        return e.type == static_cast<int>(type) && e.other == other;
    });
    if (it == l.end()) return false;
    l.erase(it);
    if (m_db) {
        Statement st(m_db, "DELETE FROM social_contact WHERE owner = ?1 AND other = ?2 AND type = ?3");
        st.bind(1, owner).bind(2, other).bind(3, static_cast<int64_t>(type)).step();
    }
    return true;
}

int SocialBook::value(int64_t owner, int64_t other) {
    for (const Entry& e : of(owner))
        if (e.type == static_cast<int>(ContactList::friends) && e.other == other) return e.value;
    return 0;
}

bool SocialBook::raise(int64_t a, int64_t b, int by) {
    // Both directions are checked before anything changes, so a one-sided entry is never raised on
    // its own.
    if (!has(a, ContactList::friends, b) || !has(b, ContactList::friends, a)) return false;
    for (auto [owner, other] : {std::pair{a, b}, std::pair{b, a}}) {
        for (Entry& e : of(owner)) {
            if (e.type != static_cast<int>(ContactList::friends) || e.other != other) continue;
            // The file receives the new total, not the step: 20 raised by 10 is stored as 30.
            e.value += by;
            if (!m_db) continue;
            Statement st(m_db,
                         "UPDATE social_contact SET value = ?3 WHERE owner = ?1 AND other = ?2 AND type = 1");
            st.bind(1, owner).bind(2, other).bind(3, static_cast<int64_t>(e.value)).step();
        }
    }
    return true;
}

// Counts across the blessings of all characters and days held in the set, so the cost grows with
// its size.
int SocialBook::blessedToday(int64_t owner, int64_t day) {
    int n = 0;
    for (const auto& [o, other, d] : m_blessed) n += o == owner && d == day ? 1 : 0;
    return n;
}

std::vector<int64_t> SocialBook::friendsOf(int64_t other) {
    std::vector<int64_t> out;
    if (m_db) {
        // Characters not yet loaded are asked of the file.
        Statement st(m_db, "SELECT owner FROM social_contact WHERE other = ?1 AND type = 1 ORDER BY seq");
        st.bind(1, other);
        while (st.step() == SQLITE_ROW) out.push_back(st.integer(0));
        return out;
    }
    // Without a file the lists in memory are all there is, and the result follows owner ids
    // instead of insertion order.
    for (auto& [owner, l] : m_lists)
        for (const Entry& e : l)
            if (e.type == static_cast<int>(ContactList::friends) && e.other == other) out.push_back(owner);
    return out;
}

void SocialBook::forget(int64_t playerId) {
    // The character's own list goes first, then its entries in the other loaded lists. The single
    // DELETE covers both directions in the file, including owners that are not loaded.
    m_lists.erase(playerId);
    for (auto& [owner, l] : m_lists)
        l.erase(std::remove_if(l.begin(), l.end(), [&](const Entry& e) { return e.other == playerId; }),
                l.end());
    if (m_db) {
        Statement st(m_db, "DELETE FROM social_contact WHERE owner = ?1 OR other = ?1");
        st.bind(1, playerId).step();
    }
}

int64_t characterNamed(sqlite3* db, const std::string& name) {
    // Returns 0 without a query for an empty name, the same answer as for a name nobody has.
    if (!db || name.empty()) return 0;
    Statement st(db, "SELECT id FROM characters WHERE name = ?1");
    st.bind(1, name);
    return st.step() == SQLITE_ROW ? st.integer(0) : 0;
}

}  // namespace devserver
