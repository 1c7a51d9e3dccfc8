#pragma once
// The development game server's growth records: each character's mount (level, bless value,
// model, feed steps, riding), its wings with their gems, its magic weapon and magic cards, its
// skill books and meridian points, its five spirits, its hidden-weapon traits and the skills it
// studied. The rules follow the optional content tables (mount, mount_feed, chibang,
// chibanglevel, gem, hechengitem, fabaokapian, recast); without a table a fixed development
// rule stands in. Attached to the server's SQLite file a character's record is written at once
// after every change (table growth; every statement binds its values).

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

struct ItemRow;

struct MountRecord {
    int64_t id = 0;
    int level = 10;  // rank * 10 + stars
    int bless = 0;
    int model = 0;  // the mount level whose model it wears, 0: its own
    bool riding = false;
    std::array<int, 4> feed{};  // per feed group: group * 1000 + step, 0 while its rank is not reached
    std::vector<std::pair<int, int>> exModels;  // model, expiry (0: none)
};

struct WingRecord {
    int64_t id = 0;
    int type = 0;
    int level = 100;             // stage * 100 + star
    std::array<int, 10> gems{};  // -1 slot not open, 0 open, above 0 the gem's level
    int stage() const { return level / 100; }
    int gemSum() const;
};

struct MagicCardRecord {
    int cardId = 0;
    bool equipped = false;
    int progress = 0;  // toward its golden form
};

struct ArmTrait {
    int kind = 0;
    int quality = 0;
    int value = 0;
};

struct GrowthRecord {
    MountRecord mount;
    int64_t wornWing = -1;
    std::vector<WingRecord> wings;
    int magicLevel = 1;
    int magicExp = 0;
    std::vector<MagicCardRecord> cards;
    std::vector<std::pair<int, int>> cheats;           // book level id, meridian point id (0: none)
    std::array<std::pair<int, int64_t>, 5> spirits{};  // spirit row id, experience
    std::vector<ArmTrait> arms;
    std::vector<ArmTrait> washed;  // the pending re-roll
    std::vector<int> skills;       // studied skills, sent with the entry's skill list
    int growTries = 0;             // mount growth steps tried (every second brings a star)
    int washTurns = 0;             // hidden-weapon re-rolls in this run
    int recastTurns = 0;           // magic-card recasts in this run
    WingRecord* wing(int64_t id);
    WingRecord* wingOfType(int type);
    MagicCardRecord* card(int cardId);
};

// Mount growth results (GS2U_MountOPResult), as the mount window tells them.
enum class MountGrow : int {
    star = 1,   // a star, or the next level of the rank
    rank = 4,   // the stars of the rank are full: the next rank
    bless = 0,  // the bless value grew, no star yet
    notOwned = -1,
    topLevel = -5,
    fewItems = -6,
    moneyShort = -7,
};

class GrowthBook {
public:
    static constexpr int64_t kFirstMountId = 8000000000LL;
    static constexpr int64_t kFirstWingId = 8500000000LL;
    static constexpr int kMountItem = 8001;    // growth material without a mount row
    static constexpr int kMountMoney = 100;    // money of a growth step without a row
    static constexpr int kBlessMax = 30;       // bless value that forces a star without a row
    static constexpr int kBlessStep = 10;      // bless value a step without a star adds
    static constexpr int kWingItem = 8011;     // wing level-up material without a row
    static constexpr int kGemItem = 8021;      // gem level-up material without a row
    static constexpr int kStarsPerStage = 10;  // wing stars of a stage without a row
    static constexpr int kTopGem = 9;          // gem level without a gem row
    static constexpr int kCardItem = 8031;     // magic-card upgrade material
    static constexpr int kGoldenAt = 10;       // card progress to golden without a card row
    static constexpr int kMaxEquippedCards = 6;
    static constexpr int kStartCards = 3;        // the lowest card ids are owned from the start
    static constexpr int kFirstCardItem = 8041;  // magic-card items 8041..8046 (recast, transform)
    static constexpr int kCardItems = 6;
    static constexpr int kRecastItem = 8035;   // recast material without a recast row
    static constexpr int kWashMoney = 100;     // a hidden-weapon re-roll, per locked slot more
    static constexpr int kSpiritRows = 10000;  // spirit k's row of level n is k * 10000 + n

    struct MountRow {
        int item = kMountItem, count = 1, money = kMountMoney, blessMax = kBlessMax, stars = 10;
        int points = 0;  // Point_factor: the mount's part of its owner's fight points
    };
    struct WingBase {
        int top = 0;   // ambit_max: the top wing level (0: none)
        int item = 0;  // activation material (0: free)
        int count = 0;
    };
    struct CostRow {
        int item = 0, count = 0, level = 0, stars = 0;
    };

    // Reads the optional tables of the folder; mistakes go into errors, found tables stay.
    void loadTables(const std::string& dir, std::vector<std::string>& errors);
    bool attach(sqlite3* db);
    // The record of a character, made on first sight (a mount at level 10, three magic cards,
    // four hidden-weapon traits, five spirits).
    GrowthRecord& of(int64_t playerId);
    void save(int64_t playerId);
    void forget(int64_t playerId);

    // Mount rows by level; the fallback row when the table has none of any.
    MountRow mountRow(int level) const;
    bool mountLevelExists(int level) const;
    int topMountLevel() const;
    // The feed step row (item, count) of a feed value; false when there is none.
    bool feedRow(int value, int& item, int& count) const;
    bool hasFeedTable() const { return !m_feed.empty(); }
    // One growth step; the material and money it takes go to the caller through `item`,
    // `count`, `money` (0 when refused).
    MountGrow grow(GrowthRecord& g, int bagCount, int purse, int& item, int& count, int& money) const;
    // Feed groups whose ranks the mount reached get a first value (group * 1000).
    void openFeedGroups(MountRecord& m) const;

    const WingBase* wingBase(int type) const;
    bool hasWingTable() const { return !m_wingBase.empty(); }
    // The level-up cost of a wing's stage; the fallback without a row.
    CostRow wingStageRow(int type, int stage) const;
    bool wingStageExists(int type, int stage) const;
    // Gem level-up cost of a slot (0..9) to `level`; false at the top.
    bool gemRow(int slot, int level, CostRow& out) const;
    // Opens the gem slots the wing's stage reached (slot i at stage i + 1).
    static void openGemSlots(WingRecord& w);
    // The wing's fight points: its level's row and the rows of its gems (pointFactor).
    int wingPoints(const WingRecord& w) const;
    // The gem compound recipe of a material: the made item and the count it takes.
    bool compoundOf(int item, int& made, int& count) const;

    // Magic cards: the golden threshold and upgrade material of a card, the card ids known.
    int goldenAt(int cardId) const;
    // Whether an item upgrades the card: a material (item type 14) whose use value is the card's
    // upgrade key; without a card row the one development material.
    bool upgradesCard(int cardId, const ItemRow* item, int itemId) const;
    bool cardKnown(int cardId) const;
    std::vector<int> cardIds() const;
    static bool isCardItem(int item) { return item >= kFirstCardItem && item < kFirstCardItem + kCardItems; }
    // The recast cost (item, count); the card item a recast of `from` gives (the next one round).
    std::pair<int, int> recastCost() const { return m_recastCost; }
    static int recastOf(int from, int turn);

    // Hidden-weapon re-roll of the unlocked traits (the `turn`-th of the character).
    static std::vector<ArmTrait> wash(const std::vector<ArmTrait>& now, const std::vector<int>& locks,
                                      int turn);

private:
    std::map<int, MountRow> m_mount;
    std::map<int, std::pair<int, int>> m_feed;  // feed value -> item, count
    std::map<int, WingBase> m_wingBase;
    std::map<std::pair<int, int>, CostRow> m_wingLevel;  // (wing, stage)
    std::map<std::pair<int, int>, CostRow> m_gem;        // (slot + 1, level)
    std::map<std::pair<int, int>, int> m_wingPoints;     // (wing, level) -> pointFactor
    std::map<std::pair<int, int>, int> m_gemPoints;      // (slot + 1, level) -> pointFactor
    std::map<int, std::pair<int, int>> m_compound;       // material -> made, count
    std::map<int, std::pair<int, int>> m_cards;          // card id -> golden at, upgrade key
    std::pair<int, int> m_recastCost{kRecastItem, 1};
    std::map<int64_t, GrowthRecord> m_records;
    sqlite3* m_db = nullptr;
};

}  // namespace devserver
