#pragma once
// The development game server's bag: every character's item stacks with their server ids,
// locations and cells (bag, storage, worn equipment), its money, its open cells and its
// storage password. Pure rules over the item table of the sample content
// (content/data/tables/item.json); the server sends what they answer. Attached to the server's
// SQLite file every change is written at once (tables bag_item, bag_state; every statement
// binds its values), so a second run finds the bag as it was left.

#include <json/value.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

// What the rules need of an item row; an item without a row stacks without limit and cannot be
// used or worn.
struct ItemRow {
    int id = 0;
    int itemType = 0;      // 15 hero, 16 companion, 17 mount equipment
    int detailedType = 0;  // the equipment slot
    int maxAmount = 0;     // 0: no limit
    int price = 0;
    int useType = 0;  // 3: heals useParam1 life (a potion)
    int useParam1 = 0;
    int useParam2 = 0;  // of a magic-card material (item type 14): the cards it upgrades
    int cdTypeID = 0;
    int cdTime = 0;   // seconds
    int operate = 0;  // 2: cannot be destroyed, 16: cannot be sold
    int level = 0;
    int elixirValue = 0;  // above 0: an alchemy material of that value
    int bindType = 0;     // 1: bound when gained
    int quality = 0;
    int groupId = 0;                 // the rows of one piece at its qualities share it
    std::array<int, 6> refineCap{};  // top of each refined value (max - min of its range)
    int basePoint = 0;
    int baseLife = 0;  // the life a worn piece adds to its wearer's maximum
    int qualityUpMoney = 0;
    int qualityUpItem = 0;
    int qualityUpCount = 0;
    int qualityUpStage = 0;  // refine stage the piece needs first
    int qualityUpMax = 0;
};

// One recipe of the crafting table (content/data/tables/compound.json).
struct Recipe {
    int made = 0;                                // the made item, the recipe's id
    std::vector<std::pair<int, int>> materials;  // item, amount
    int money = 0;
    int exp = 0;
    int level = 0;
};

// One stack as the client is told it.
struct Stack {
    int64_t id = 0;
    int item = 0;
    int location = 0;  // 0 bag, 1 storage, 2 temporary bag, 6 to 8 worn, 9 wheel bag
    int cell = 0;
    int amount = 0;
    bool bound = false;
};

// One change of a stack, to be sent: a new stack, its amount afterwards (0: gone), or a move.
struct BagChange {
    enum class Kind { added, amount, destroyed, moved };
    Kind kind = Kind::amount;
    Stack stack;  // as it is afterwards (amount 0 when destroyed)
};

// The rows of one table of a content table file as column name -> value maps; false with
// "<file>:<line>: ..." lines.
bool readTable(const std::string& path, const char* name,
               std::vector<std::map<std::string, Json::Value>>& rows, std::vector<std::string>& errors);
// A row's integer cell, 0 when missing or not a number.
int intOf(const std::map<std::string, Json::Value>& row, const char* column);

class ItemBook {
public:
    static constexpr int kBagCells = 140;
    static constexpr int kStorageCells = 110;
    static constexpr int kFirstCells = 40;  // open bag and storage cells of a new character
    static constexpr int kStartMoney = 1000;
    static constexpr int64_t kFirstId = 5000000000LL;
    static constexpr int kFirstMaterial = 7011;  // the six resolving materials follow it

    // Reads the item rows of a content table file; false with "<file>:<line>: ..." lines.
    bool loadItems(const std::string& path, std::vector<std::string>& errors);
    // Reads the recipes; false with lines in errors.
    bool loadRecipes(const std::string& path, std::vector<std::string>& errors);
    const ItemRow* row(int item) const;
    // The row of the same group one quality higher, or null.
    const ItemRow* nextQuality(int item) const;
    // Keeps a stack the caller changed in place (its item or bound flag).
    void changed(int64_t playerId, const Stack& s);
    const Recipe* recipe(int made) const;

    // Keeps the bags in this database (tables made when missing); an older quest_bag table is
    // taken over once.
    bool attach(sqlite3* db);

    struct State {
        std::vector<Stack> stacks;
        int money = kStartMoney;
        int bagCells = kFirstCells;
        int storageCells = kFirstCells;
        std::string passwordHash;  // empty: no storage password
        bool unlocked = false;     // the password was given in this run
        bool fresh = false;        // first seen in this run: no kept state
        int compoundExp = 0;
        int compoundLevel = 1;
        // The piece the last take-off put into the bag: the client swaps a worn piece as a
        // take-off followed by a put-on of the same slot.
        struct TakenOff {
            int64_t id = 0;
            int location = -1, slot = -1, cell = -1;
        } takenOff;
    };
    State& of(int64_t playerId);
    // The money of a character first seen from now on.
    void setStartMoney(int money) { m_startMoney = money; }

    // Bag and temporary bag amount of an item.
    int count(int64_t playerId, int item);
    // Into the bag (or another location: 9 is the wheel bag): onto stacks of the item with room,
    // then new stacks in free cells. Items that do not fit are lost (a log line says so).
    std::vector<BagChange> add(int64_t playerId, int item, int amount, int location = 0);
    // Removes a whole stack wherever it lies (a move out of the wheel bag); nothing for an unknown id.
    std::vector<BagChange> removeStack(int64_t playerId, int64_t id);
    // Out of the bag; nothing when it holds fewer.
    std::vector<BagChange> take(int64_t playerId, int item, int amount);

    // The life the worn hero pieces add to the character's maximum.
    int wornLife(int64_t playerId);

    Stack* find(int64_t playerId, int64_t id);
    Stack* at(int64_t playerId, int location, int cell);
    int firstFreeCell(int64_t playerId, int location);

    // Requests; each returns the changes to send, and a result (0 success, below 0 refused).
    std::vector<BagChange> destroy(int64_t playerId, int64_t id, int& result);
    std::vector<BagChange> sell(int64_t playerId, int64_t id, int& result);
    // Puts a piece of equipment on (its slot's worn piece goes to the bag cell it leaves, and so
    // does the piece the previous take-off moved out of that slot when it still lies where it
    // landed) or takes it off into the first free bag cell.
    std::vector<BagChange> wear(int64_t playerId, int64_t id, bool on, int& result);
    // Moves a bag or storage cell's stack (count pieces; all when count is 0 or more) to the
    // other container.
    std::vector<BagChange> moveAcross(int64_t playerId, int fromLocation, int cell, int count, int& result);
    // Merges the container's stacks and packs them from cell 0 in item order.
    std::vector<Stack> sort(int64_t playerId, int location);
    // Uses count pieces of a bag cell; `heal` gets the life it gives.
    std::vector<BagChange> use(int64_t playerId, int location, int cell, int count, int& heal, int& result);
    // Opens cells up to `last` (counted from 1); false when nothing opened.
    bool openCells(int64_t playerId, int container, int last);
    // Resolves up to five bag pieces of equipment into the materials 7011 to 7016 (their counts
    // in `materials`); result 0, or 1 when a piece is missing, worn or no equipment.
    std::vector<BagChange> resolve(int64_t playerId, const std::vector<int64_t>& ids,
                                   std::array<int, 6>& materials, int& result);
    // Makes a recipe's item; result 0, or 1 crafting level too low, 2 materials short, 3 money
    // short, 6 no such recipe, 7 bag full.
    std::vector<BagChange> craft(int64_t playerId, int made, int& result);
    bool setMoney(int64_t playerId, int money);

    // The storage password: 0 done, below 0 refused.
    int changePassword(int64_t playerId, const std::string& oldPassword, const std::string& newPassword);
    int enterPassword(int64_t playerId, const std::string& password);
    void clearPassword(int64_t playerId);

private:
    void save(int64_t playerId, const Stack& s);
    void erase(int64_t playerId, int64_t id);
    void saveState(int64_t playerId);
    int cellsOf(const State& s, int location) const;

    std::map<int, ItemRow> m_rows;
    std::map<int, Recipe> m_recipes;
    std::map<int64_t, State> m_states;
    sqlite3* m_db = nullptr;
    int64_t m_nextId = kFirstId;
    int m_startMoney = kStartMoney;
};

}  // namespace devserver
