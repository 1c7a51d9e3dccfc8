#pragma once
// The development game server's equipment upgrade and talismans: the strengthen state of each
// character's slots, the refined values of each piece, each character's talismans and headwear. The
// rules follow the sample content's tables equipmentenhance, equipmentrefine, magic and magic_up
// (content/data/tables/); their outcome is scripted, not random: every third strengthening of
// a character fails (its luck grows), and the refine reels turn through a fixed sequence, so
// runs and tests see the same results. Attached to the server's SQLite file every change is
// written at once (tables equip_enhance, item_refine, talisman, headwear; bound values only).

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Items.h"

namespace devserver {

struct EnhanceRow {
    int level = 0;
    int slot = 0;
    int cost = 0;
    int item = 0;
    int count = 0;
    int luckMax = 0;
};

struct RefineRow {
    int item = 0;
    int stage = 0;
    int money = 0;
    std::vector<std::pair<int, int>> materials;  // item, count (ids above 0 only)
};

// A talisman level of the table magic: its training material and the id it becomes (its own
// id at the last level).
struct TalismanRow {
    int id = 0;
    int item = 0;
    int num = 0;
    int nextId = 0;
};

// A refine level of the table magic_up: its material and the chance it shows.
struct TalismanRefineRow {
    int level = 0;
    int value = 0;
    int item = 0;
    int num = 0;
};

// A headwear level of the table toushi or a cauldron level of liandan: the material to rise
// from it.
struct HeadwearRow {
    int item = 0;
    int num = 0;
};

// One owned headwear of a character: id player * 1000 + headwear.
struct OwnedHeadwear {
    int64_t id = 0;
    int headwear = 0;
    int level = 1;
    bool worn = false;
};

struct EnhanceState {
    int level = 0;
    int stars = 0;  // 0 to 9; the tenth raises the level
    int luck = 0;
};

// One talisman of a character: id slot*1000 + tier*10 + stars, state 0 fighting, 1 resting.
struct Talisman {
    // Tier 5, one star. The client adds to the hero's skills the skill a talisman id names, and
    // the class skills ((class + 1) * 1000 + group * 10 + level) fill tiers 1 to 4 of the same
    // numbers.
    static constexpr int kFirstGrade = 51;
    static constexpr int kFight = 0;
    static constexpr int kRest = 1;
    int id = 0;
    int state = 0;
    int refineLevel = 0;
    int refineRate = 0;
};

class UpgradeBook {
public:
    static constexpr int kFight = Talisman::kFight;
    static constexpr int kRest = Talisman::kRest;
    static constexpr int kStarsPerLevel = 10;
    static constexpr int kHeroSlots = 11;
    static constexpr int kRefineStep = 10;
    static constexpr int kRefineMax = 500;

    // Reads the optional tables; false with "<file>:<line>: ..." lines.
    bool loadEnhance(const std::string& path, std::vector<std::string>& errors);
    bool loadRefine(const std::string& path, std::vector<std::string>& errors);
    bool loadTalismanRows(const std::string& path, std::vector<std::string>& errors);
    bool loadTalismanRefine(const std::string& path, std::vector<std::string>& errors);
    const EnhanceRow* enhanceRow(int level, int slot) const;
    const RefineRow* refineRow(int item, int stage) const;

    bool attach(sqlite3* db);

    std::map<int, EnhanceState>& enhance(int64_t playerId);
    // The six refined values of a piece (0 until refined).
    std::array<int, 6> refined(int64_t stackId) const;

    // One strengthening of a slot: 0 done (the state tells whether stars or a level came), 1
    // money short, 2 material short, 3 no table row (top level reached), 4 failed (luck grows).
    int strengthen(int64_t playerId, int slot, std::vector<BagChange>& changes);
    // One refine of a piece: 0 done with the reels and the refined attribute 1 to 6, 1 money
    // short, 2 material short, 3 no row for its stage (fully refined), 4 no such piece.
    struct Reels {
        int attr = 0;
        std::array<int, 5> rolls{};
        int bonus = 0;
    };
    int refine(int64_t playerId, int64_t stackId, Reels& reels, std::vector<BagChange>& changes);
    // The piece's refine percentage 0 to 100 of its caps.
    int refinePercent(const Stack& s) const;
    // Raises a piece to the next quality of its group: 0 done (`newItem`), 1 money short, 2
    // material short, 3 no higher quality, 4 no such piece, 5 refine stage too low.
    int qualityUp(int64_t playerId, int64_t stackId, int& newItem, std::vector<BagChange>& changes);

    // A character's three talismans (made at first sight: slot 1 fighting).
    std::vector<Talisman>& talismans(int64_t playerId);
    // The fighting talisman's id, 0 for none.
    int fighting(int64_t playerId);
    // Sets a talisman fighting (the others rest) or resting; false for an unknown id.
    bool pull(int64_t playerId, int talismanId, int state);

    // Trains a talisman to its table row's next id, taking the row's material: 1 a level
    // gained, -1 unknown talisman or last level, -2 material short.
    int train(int64_t playerId, int talismanId, std::vector<BagChange>& changes);
    // Refines a talisman by kRefineStep up to kRefineMax, taking the material of the refine
    // level its bonus stands at (the client shows the same row): 0 done, -1 unknown talisman
    // or top reached, -3 material short. `t` gets the talisman's state.
    int refineTalisman(int64_t playerId, int talismanId, Talisman& t, std::vector<BagChange>& changes);
    // The refine level a bonus stands at, as the training page counts it.
    static int refineLevelOf(int bonus) { return bonus / 5 + 1 + (bonus % 5 > 0 ? 1 : 0); }

    bool loadHeadwear(const std::string& path, std::vector<std::string>& errors);
    // A character's headwear (made at first sight: the first of its class at level 1, not worn).
    std::vector<OwnedHeadwear>& headwear(int64_t playerId, int playerClass);
    // Wears an owned headwear (the others come off), or takes all off for id -1: 0 worn, 1 taken
    // off, -1 not the character's.
    int wear(int64_t playerId, int playerClass, int64_t id);
    // Raises an owned headwear one level, taking its row's material: 0 done, -1 not the
    // character's, -2 material short, -3 last level.
    int levelUp(int64_t playerId, int playerClass, int64_t id, std::vector<BagChange>& changes);

    static constexpr int kVigourStart = 100;
    static constexpr int kVigourBought = 20;
    static constexpr int kVigourBuysPerDay = 5;
    // A character's vigour.
    int vigour(int64_t playerId);
    // One vigour purchase on day `day` (days since 1970, UTC): true with the vigour raised,
    // false when the day's purchases are used up.
    bool buyVigour(int64_t playerId, int64_t day);
    // Takes n vigour: false, taking none, when the character has less.
    bool spendVigour(int64_t playerId, int n);

    // A character's inlaid gems: acupoint -> gem item.
    std::map<int, int>& gems(int64_t playerId);
    // The acupoint ids of all classes (13 each from 1, 14, 27 and 40).
    static constexpr int kLastPoint = 52;
    // Inlays one gem of a bag stack at a free point: 1 done, -1 no such gem in the bag or no
    // such point, -2 the point holds a gem.
    int inlay(int64_t playerId, int point, int64_t stackId, std::vector<BagChange>& changes);
    // Takes a point's gem back to the bag: 1 done, -1 no gem there.
    int takeOffGem(int64_t playerId, int point, std::vector<BagChange>& changes);

    static constexpr int kCauldronStart = 10;
    bool loadCauldron(const std::string& path, std::vector<std::string>& errors);
    // A character's cauldron level and blessing.
    std::pair<int, int> cauldron(int64_t playerId);
    // Raises the cauldron a star, taking the material of its level's row: 1 done, -1 material
    // short, -2 top level (no row above).
    int cauldronUp(int64_t playerId, std::vector<BagChange>& changes);

    void useItems(ItemBook* items) { m_items = items; }

private:
    void saveEnhance(int64_t playerId, int slot, const EnhanceState& e);
    void saveRefine(int64_t stackId, const std::array<int, 6>& values);
    void saveTalisman(int64_t playerId, const Talisman& t);
    void saveHeadwear(int64_t playerId, const OwnedHeadwear& h);
    void saveGem(int64_t playerId, int point, int item);
    struct Vigour {
        int value = kVigourStart;
        int64_t day = 0;
        int bought = 0;  // purchases made on `day`
    };
    Vigour& vigourOf(int64_t playerId);
    OwnedHeadwear* findHeadwear(int64_t playerId, int playerClass, int64_t id);
    // Takes money and materials when all are there: 0, 1 money short, 2 material short.
    int pay(int64_t playerId, int money, const std::vector<std::pair<int, int>>& materials,
            std::vector<BagChange>& changes);

    std::map<std::pair<int, int>, EnhanceRow> m_enhanceRows;
    std::map<std::pair<int, int>, RefineRow> m_refineRows;
    std::map<int, TalismanRow> m_talismanRows;
    std::map<int, TalismanRefineRow> m_talismanRefine;
    std::map<std::tuple<int, int, int>, HeadwearRow> m_headwearRows;  // class, headwear, level
    std::map<int64_t, std::vector<OwnedHeadwear>> m_headwear;
    std::map<int64_t, Vigour> m_vigour;
    std::map<int64_t, std::map<int, int>> m_gems;
    std::map<int, HeadwearRow> m_cauldronRows;  // level -> the material to rise from it
    std::map<int64_t, std::pair<int, int>> m_cauldron;
    std::map<int64_t, std::map<int, EnhanceState>> m_enhance;
    std::map<int64_t, std::array<int, 6>> m_refined;
    std::map<int64_t, std::vector<Talisman>> m_talismans;
    std::map<int64_t, int> m_attempts;  // per character: drives the scripted outcomes
    sqlite3* m_db = nullptr;
    ItemBook* m_items = nullptr;
};

}  // namespace devserver
