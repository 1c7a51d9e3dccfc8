#pragma once
// The game server's small books of crafting and of ties between players: the gem composition
// rules (table "PointCompose") and the medicine a character's making is locked to; guild
// alliances, the members' formation levels, mentors and their apprentices, marriages and the
// requests that wait for an answer. Kept while the server runs (a restart starts them empty).

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace devserver {

struct GemRecipe {
    int item = 0;     // the gem composed
    int target = 0;   // the gem it gives
    int cost = 0;     // money of one composition
    int rate = 0;     // chance each placed gem adds, in hundredths of a percent
    int protect = 0;  // the protection item that keeps the gems on a failure
};

class CraftBook {
public:
    static constexpr int kGemsAtOnce = 4;
    static constexpr int kFirstMedicine = 7401;
    static constexpr int kLastMedicine = 7416;

    // The table "PointCompose"; false with "<file>:<line>: ..." lines.
    bool loadGems(const std::string& path, std::vector<std::string>& errors);
    const GemRecipe* gem(int item) const;
    void addGem(const GemRecipe& r) { m_gems[r.item] = r; }
    // The medicine a character's making gives (0: none locked).
    int locked(int64_t player) const;
    void lock(int64_t player, int medicine) { m_locked[player] = medicine; }
    // The success rate in percent of an amount of a material: ceil(value x amount / 156 x 100).
    static int medicineRate(int elixirValue, int amount);

private:
    std::map<int, GemRecipe> m_gems;
    std::map<int64_t, int> m_locked;
};

// The item and amount one training of a member's formation line takes.
struct FormationCost {
    int item = 0;
    int amount = 0;
};

class KinBook {
public:
    static constexpr int kTopFormation = 10;  // a member's formation level ends here
    static constexpr int kMaxApprentices = 3;
    static constexpr int kMentorLevel = 30;  // a mentor is of this level at least
    static constexpr int kMarryLevel = 20;   // both partners are of this level at least
    static constexpr int kRing = 5132;       // the ring a new couple wears: the level-1 ring item

    // Guild alliances: one ally a guild. An alliance proposal from guild a to guild b waits.
    int64_t ally(int64_t guild) const;
    void ally(int64_t a, int64_t b);
    void breakAlliance(int64_t guild);
    void propose(int64_t from, int64_t to) { m_proposals.insert({from, to}); }
    bool takeProposal(int64_t from, int64_t to) { return m_proposals.erase({from, to}) > 0; }

    // A member's two formation levels (1 and 2).
    int formation(int64_t player, int line) const;
    void setFormation(int64_t player, int line, int level) { m_formations[{player, line}] = level; }
    // The table "guild_zhenfa": the item and amount that train a line from a level; false with
    // "<file>:<line>: ..." lines.
    bool loadFormationCosts(const std::string& path, std::vector<std::string>& errors);
    // What training a line from that level costs; nothing for a level the table does not hold.
    FormationCost formationCost(int line, int level) const;

    // Mentors: apprentice -> mentor; requests inviter -> target with the kind (1 the inviter
    // would be the apprentice, 2 the mentor).
    int64_t mentorOf(int64_t player) const;
    std::vector<int64_t> apprenticesOf(int64_t mentor) const;
    void bind(int64_t mentor, int64_t apprentice) { m_mentors[apprentice] = mentor; }
    void askMentor(int64_t inviter, int64_t target, int kind) { m_mentorAsks[{inviter, target}] = kind; }
    // The kind of the waiting request, 0 when there is none (it is taken).
    int takeMentorAsk(int64_t inviter, int64_t target);

    // Marriages, both ways; a proposal proposer -> partner waits.
    int64_t spouse(int64_t player) const;
    void marry(int64_t a, int64_t b);
    void divorce(int64_t player);
    void proposeMarriage(int64_t from, int64_t to) { m_marryAsks.insert({from, to}); }
    bool hasMarriageProposal(int64_t from) const;
    bool takeMarriageProposal(int64_t from, int64_t to) { return m_marryAsks.erase({from, to}) > 0; }

private:
    std::map<int64_t, int64_t> m_allies;
    std::set<std::pair<int64_t, int64_t>> m_proposals;
    std::map<std::pair<int64_t, int>, int> m_formations;
    std::map<std::pair<int, int>, FormationCost> m_formationCosts;  // (line, level) -> cost
    std::map<int64_t, int64_t> m_mentors;
    std::map<std::pair<int64_t, int64_t>, int> m_mentorAsks;
    std::map<int64_t, int64_t> m_spouses;
    std::set<std::pair<int64_t, int64_t>> m_marryAsks;
};

}  // namespace devserver
