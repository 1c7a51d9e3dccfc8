#pragma once
// The development game server's contact lists: every character's friends, black list,
// temporary contacts and enemies by player id, and the friend requests waiting for an answer.
// Attached to the server's SQLite file every change is written at once (table
// social_contact; every statement binds its values). Friendship is kept on both sides.

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace devserver {

// The list numbers as the client counts them.
enum class ContactList : int { friends = 1, temporary = 2, black = 3, enemy = 4 };

// The results of an add request (GS2U_FriendTips).
enum class ContactResult : int {
    done = 0,        // on the list (black list) or the request went to the other player
    unknown = -1,    // no character of that id or name
    already = -2,    // on the list already
    self = -4,       // the hero itself
    full = -5,       // the list holds kMaxContacts
    notOnLine = -7,  // a friend request needs the other player on line
};

class SocialBook {
public:
    static constexpr size_t kMaxContacts = 100;
    static constexpr int kBlessingsPerDay = 5;
    static constexpr int kBlessValue = 10;  // friendship a blessing adds on both sides

    bool attach(sqlite3* db);
    // The ids on one list of a character, in the order they were put there.
    std::vector<int64_t> list(int64_t owner, ContactList type);
    bool has(int64_t owner, ContactList type, int64_t other);
    // Puts other on the owner's list; false when it is there already or the list is full.
    bool add(int64_t owner, ContactList type, int64_t other);
    bool remove(int64_t owner, ContactList type, int64_t other);
    // The friendship value of other on owner's friend list (0 when not a friend).
    int value(int64_t owner, int64_t other);
    // Adds to the friendship value on both sides; false when they are not friends.
    bool raise(int64_t a, int64_t b, int by);
    // Blessings of a character today (UTC days); kept while the server runs.
    int blessedToday(int64_t owner, int64_t day);
    bool blessedToday(int64_t owner, int64_t other, int64_t day) const {
        return m_blessed.count({owner, other, day}) > 0;
    }
    void bless(int64_t owner, int64_t other, int64_t day) { m_blessed.insert({owner, other, day}); }
    // The characters whose friend list holds this one (told when it comes and goes).
    std::vector<int64_t> friendsOf(int64_t other);

    // A friend request of `from` to `to` waits for to's answer.
    void ask(int64_t from, int64_t to) { m_asked.insert({from, to}); }
    // Takes the request back; false when there was none.
    bool answer(int64_t from, int64_t to) { return m_asked.erase({from, to}) > 0; }
    // Forgets a character (deleted): its lists and its place on others' lists.
    void forget(int64_t playerId);

private:
    struct Entry {
        int64_t other;
        int type;
        int value = 0;  // friendship (friend list only)
    };
    std::vector<Entry>& of(int64_t owner);
    std::map<int64_t, std::vector<Entry>> m_lists;
    std::set<std::pair<int64_t, int64_t>> m_asked;
    std::set<std::tuple<int64_t, int64_t, int64_t>> m_blessed;  // owner, friend, day
    sqlite3* m_db = nullptr;
};

// The id of the character of that name, 0 when there is none.
int64_t characterNamed(sqlite3* db, const std::string& name);

}  // namespace devserver
