#pragma once
// The development game server's companions: each character's cards (data id, ambit level and
// its experience, fight location, team, skills), the companion's shared values (level, name,
// energy, gift level), the lucky-draw and wheel counters, the expedition stage and team, and the
// treasure hunts under way. Attached to the server's SQLite file, cards and owners are written
// at once (tables pet_owner, pet_card; every statement binds its values); hunts and the change
// cool-down are kept while the server runs.

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

struct PetCard {
    int64_t petId = 0;
    int dataId = 0;
    int ambit = 100;  // quality * 100 + step
    int ambitExp = 0;
    int location = 0;  // 0 none, 1 fighting, 2..7 card positions
    int team = 0;      // 0 none, 1..3
    int giftLevel = 0;
    int giftExp = 0;
    std::vector<int> skills;
};

struct PetHunt {
    int team = 0;
    int mapId = 0;
    int count = 0;      // explorations
    int64_t start = 0;  // seconds, as the client counts them (UTC + 8 h)
    int64_t end = 0;
    bool taken = false;  // its rewards went into the bag
    bool told = false;   // its end went to the client
};

struct PetOwner {
    int level = 1;
    int exp = 0;
    std::string name;   // empty until the player renames the companion
    int power = 100;    // companion energy
    int stage = 0;      // the expedition stage to fight next (0: the first)
    int freeDraws = 0;  // free lucky draws used
    int wheelPoints = 0;
    int ticketDraws = 0;  // wheel draws paid with a ticket
    int aiState = 1;      // 1..3
    bool autoComeback = true;
    std::vector<PetCard> cards;
    std::vector<std::pair<int, int>> pveTeam;  // data id, slot
    int positionLevel[8] = {};                 // card positions 2..7
    // Kept while the server runs.
    int64_t changedAtMs = 0;  // the fighting companion last changed (0: never)
    std::vector<PetHunt> hunts;
    int expeditionMap = 0;                     // the stage map the hero fights on, 0 when none
    std::vector<std::pair<int, int>> pvpTeam;  // the matched fights' team
    int64_t opponent = 0;                      // of the matched fight under way
    int opponentPower = 0;
    int returnMap = 0, returnX = 0, returnY = 0;
    PetCard* card(int64_t petId);
    PetCard* byData(int dataId);
    PetCard* at(int location);
};

// One step of the ambit table ("petambit"): a card climbs its steps with material experience
// and breaks through at a row with a break item.
struct AmbitRow {
    int dataId = 0;
    int level = 0;
    int needExp = 0;
    int itemExp[9] = {};  // materials 7011..7019
    int breakItem = 0;
    int breakCount = 0;
    int breakMoney = 0;   // also the money per experience point of a level-up
    int pointFactor = 0;  // the card's fight points at this level
};

// How a card is obtained ("petinitial" getWayType, getWayType_ID, getWayType_Num): ways 1 and 4
// ask for items of the bag.
struct PetWay {
    int type = 0;
    int id = 0;
    int count = 0;
    // The item and how many of it an activation takes; {0, 0} for a way without items.
    std::pair<int, int> cost() const;
};

// Results of a level-up or break-through (GS2U_petBreakReslut); the client shows text
// 2649 - 1 - result for a refusal.
enum class PetBreakResult : int {
    done = 1,
    noCard = -1,
    wrongItem = -2,  // not a material of this step, or not the break-through item
    fewItems = -3,
    moneyShort = -4,
    topLevel = -5,
};

class PetBook {
public:
    static constexpr int kFirstMaterial = 7011;  // materials 1..9 are 7011..7019
    static constexpr int kCoolDownMs = 60000;    // between two changes of the fighting companion
    static constexpr int64_t kFirstPetId = 7000000000LL;
    static constexpr int kFirstGift = 7051;     // gift items 7051..7056 give 10, 20, .. 60 each
    static constexpr int kGiftLevelExp = 100;   // gift experience of one gift level
    static constexpr int kPositionItem = 7020;  // a position's next level takes its level + 1 of these
    static constexpr int kPositionTop = 2;
    static constexpr int kMaxEnergy = 100;    // the content's "zorenergy"
    static constexpr int kEnergyBought = 50;  // one purchase ("energybuy")

    // Reads the ambit rows of a content table file; false with "<file>:<line>: ..." lines.
    bool loadAmbit(const std::string& path, std::vector<std::string>& errors);
    const AmbitRow* ambit(int dataId, int level) const;
    // The next row of the companion after `level`, or null.
    const AmbitRow* nextAmbit(int dataId, int level) const;
    // The first row of the companion (its starting ambit level), or null.
    const AmbitRow* firstAmbit(int dataId) const;
    bool hasAmbit() const { return !m_ambit.empty(); }
    // Reads the companions' names and ways ("petinitial"); false with "<file>:<line>: ..." lines.
    bool loadNames(const std::string& path, std::vector<std::string>& errors);
    // The way of a companion; null without a "petinitial" row.
    const PetWay* way(int dataId) const;
    // Reads the item names of the content's item table (for the wheel's announcements).
    bool loadItemNames(const std::string& path, std::vector<std::string>& errors);
    // An item's name, "item <id>" without one.
    std::string itemName(int item) const;
    // The name over a companion: the owner's own once renamed, else the companion's.
    std::string nameOf(const PetOwner& o, int dataId) const;

    bool attach(sqlite3* db);
    // The owner record; `known` tells whether it existed (in this run or the database).
    PetOwner& of(int64_t playerId, bool* known = nullptr);
    bool has(int64_t playerId);
    // A new card of the companion; null when the owner has one of that data id.
    PetCard* add(int64_t playerId, int dataId);
    void save(int64_t playerId);
    void forget(int64_t playerId);
    // Every owner's id with its cards' ambit levels added up, in id order.
    std::vector<std::pair<int64_t, int>> teamPowers() const;

    // Levels up (a material and its count) or breaks through (the break item); the items and
    // money the step costs go into `items` and `money` for the caller to take.
    PetBreakResult raise(PetCard& card, int itemId, int count, int bagCount, int purse,
                         std::vector<std::pair<int, int>>& items, int& money) const;

private:
    std::map<std::pair<int, int>, AmbitRow> m_ambit;
    std::map<int, std::string> m_names;
    std::map<int, PetWay> m_ways;
    // Per companion its base skills and the ambit level each comes with.
    std::map<int, std::vector<std::pair<int, int>>> m_baseSkills;
    std::map<int, std::string> m_itemNames;
    std::map<int64_t, PetOwner> m_owners;
    sqlite3* m_db = nullptr;
    int64_t m_nextId = kFirstPetId;
};

}  // namespace devserver
