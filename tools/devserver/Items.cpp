/*
 * Keeps each player's item stacks, money, cell counts, storage password hash and crafting progress
 * in memory, and writes changes through to SQLite as they are made. Item and recipe rows come from
 * JSON tables, and the later calls look up limits, prices and permissions in them. A call reaches
 * a player through of, which loads the state on first use; then it finds the stack, checks the
 * rules, edits it and saves or erases its row. Changes go back to the caller as lists to be sent
 * on, often with a result code where 0 means done. Pointers into a player's stacks last only until
 * a stack is added or erased.
 */
#include "Items.h"

#include <sodium.h>

#include <algorithm>
#include <utility>

#include "DevLog.h"
#include "JsonSource.h"
#include "Store.h"

namespace devserver {

// Takes the first table with the given name and turns its rows, which are plain arrays, into maps
// keyed by column. A row whose length differs from the column list stops the read, since its
// values could not be matched to names. Rows read before that stay in the output, so the caller
// has to drop them on false, as both loaders do by returning at once.
bool readTable(const std::string& path, const char* name,
               std::vector<std::map<std::string, Json::Value>>& rows, std::vector<std::string>& errors) {
    jsonsource::Document doc;
    std::string error;
    if (!doc.load(path, error)) {
        errors.push_back(error);
        return false;
    }
    for (const Json::Value& t : doc.root()["tables"]) {
        if (t["name"].asString() != name) continue;
        const Json::Value& columns = t["columns"];
        for (const Json::Value& r : t["rows"]) {
            if (!r.isArray() || r.size() != columns.size()) {
                errors.push_back(doc.where(r, "a row needs one value per column"));
                return false;
            }
            std::map<std::string, Json::Value> row;
            for (Json::ArrayIndex i = 0; i < columns.size(); ++i) row[columns[i].asString()] = r[i];
            rows.push_back(std::move(row));
        }
        return true;
    }
    errors.push_back(doc.where(doc.root(), std::string("no table \"") + name + "\""));
    return false;
}

// A missing column and a value that is not a number both give 0. Readers of the rows count on this
// and take 0 as unset, for example in maxAmount, cdTypeID and the materials of a recipe.
int intOf(const std::map<std::string, Json::Value>& row, const char* column) {
    auto it = row.find(column);
    return it != row.end() && it->second.isNumeric() ? it->second.asInt() : 0;
}

namespace {

// Gives the location where an item type is worn, or -1 for an item that cannot be worn, which wear
// and resolve use as their test. The numbers do not run in step: type 16 goes to 8 and type 17 to
// 7.
int wornLocation(int itemType) {
    return itemType == 15 ? 6 : itemType == 17 ? 7 : itemType == 16 ? 8 : -1;
}

}  // namespace

bool ItemBook::loadItems(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "item", rows, errors)) return false;
    for (const auto& r : rows) {
        ItemRow row;
        row.id = intOf(r, "id");
        row.itemType = intOf(r, "itemType");
        row.detailedType = intOf(r, "detailedType");
        row.maxAmount = intOf(r, "maxAmount");
        row.price = intOf(r, "price");
        row.useType = intOf(r, "useType");
        row.useParam1 = intOf(r, "useParam1");
        row.useParam2 = intOf(r, "useParam2");
        row.cdTypeID = intOf(r, "cdTypeID");
        row.cdTime = intOf(r, "cdTime");
        row.operate = intOf(r, "operate");
        row.level = intOf(r, "level");
        row.elixirValue = intOf(r, "elixirValue");
        row.bindType = intOf(r, "bindType");
        row.quality = intOf(r, "quality");
        row.groupId = intOf(r, "Group_ID");
        static const char* const kRanges[6][2] = {{"Damage_Add_Min", "Damage_Add_Max"},
                                                  {"Def_Add_Min", "Def_Add_Max"},
                                                  {"MDamage_Add_Min", "MDamage_Add_Max"},
                                                  {"Mdef_Add_Min", "Mdef_Add_Max"},
                                                  {"BaseCritical_Value_Min", "BaseCritical_Value_Max"},
                                                  {"BasePhysic_Res_Min", "BasePhysic_Res_Max"}};
        // The cap is the width of the range, not its top: a minimum of 10 and a maximum of 25 give
        // 15.
        for (int i = 0; i < 6; ++i) row.refineCap[i] = intOf(r, kRanges[i][1]) - intOf(r, kRanges[i][0]);
        row.basePoint = intOf(r, "Base_point");
        row.baseLife = intOf(r, "BaseMax_HP");
        row.qualityUpMoney = intOf(r, "shengpin_money");
        row.qualityUpItem = intOf(r, "shengpin_NeedItem");
        row.qualityUpCount = intOf(r, "shengpin_NeedNum");
        row.qualityUpStage = intOf(r, "shengpin_RLevel");
        row.qualityUpMax = intOf(r, "shengpin_MaxQ");
        // A repeated id replaces the earlier row, so the last one in the table counts.
        m_rows[row.id] = row;
    }
    return true;
}

bool ItemBook::loadRecipes(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "compound", rows, errors)) return false;
    for (const auto& r : rows) {
        Recipe rec;
        rec.made = intOf(r, "id");
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            const int item = intOf(r, ("mixMaterial" + n + "ID").c_str());
            const int amount = intOf(r, ("material" + n + "Amount").c_str());
            // A place without an item or an amount is left out, so craft can take each listed
            // material as a real demand.
            if (item > 0 && amount > 0) rec.materials.emplace_back(item, amount);
        }
        rec.money = intOf(r, "mixMoney");
        rec.exp = intOf(r, "mixExp");
        rec.level = intOf(r, "mixLevel");
        m_recipes[rec.made] = rec;
    }
    return true;
}

// Looks exactly one quality up within the same group and item type: from 2 it looks for 3 and does
// not jump to 4. Null means that the item is unknown or that no such row exists.
const ItemRow* ItemBook::nextQuality(int item) const {
    const ItemRow* r = row(item);
    if (!r) return nullptr;
    for (const auto& [id, other] : m_rows)
        if (other.groupId == r->groupId && other.itemType == r->itemType && other.quality == r->quality + 1)
            return &other;
    return nullptr;
}

// An edit made through a pointer from find or at changes memory only; this call writes it to the
// database.
void ItemBook::changed(int64_t playerId, const Stack& s) {
    save(playerId, s);
}

const ItemRow* ItemBook::row(int item) const {
    auto it = m_rows.find(item);
    return it == m_rows.end() ? nullptr : &it->second;
}

const Recipe* ItemBook::recipe(int made) const {
    auto it = m_recipes.find(made);
    return it == m_recipes.end() ? nullptr : &it->second;
}

// Has to run before a player's state is first asked for, because of reads the database once and
// would otherwise keep a state without the stored stacks. A null database is accepted and means
// that nothing is stored.
bool ItemBook::attach(sqlite3* db) {
    m_db = db;
    if (!db) return true;
    if (!execSql(db,
                 "CREATE TABLE IF NOT EXISTS bag_item (player INTEGER NOT NULL, id INTEGER PRIMARY KEY,"
                 " item INTEGER NOT NULL, location INTEGER NOT NULL, cell INTEGER NOT NULL,"
                 " amount INTEGER NOT NULL, bound INTEGER NOT NULL);"
                 "CREATE TABLE IF NOT EXISTS bag_state (player INTEGER PRIMARY KEY, money INTEGER NOT NULL,"
                 " bag_cells INTEGER NOT NULL, storage_cells INTEGER NOT NULL, password TEXT NOT NULL,"
                 " compound_exp INTEGER NOT NULL, compound_level INTEGER NOT NULL);"))
        return false;
    Statement last(db, "SELECT MAX(id) FROM bag_item");
    // Ids are unique over all players, being the primary key. Starting past the highest stored one
    // matters because save replaces on a matching id, so a reused id would overwrite another
    // stack's row. With 41 as the highest, the next is at least 42.
    if (last.step() == SQLITE_ROW && last.integer(0) >= m_nextId) m_nextId = last.integer(0) + 1;
    return true;
}

ItemBook::State& ItemBook::of(int64_t playerId) {
    // The entry goes into the map before anything is read. The load itself calls add, which comes
    // back here, and it must find the entry and return at once instead of loading again.
    auto [it, fresh] = m_states.try_emplace(playerId);
    State& s = it->second;
    if (!fresh) return s;
    s.fresh = true;
    s.money = m_startMoney;
    if (!m_db) return s;
    Statement st(
        m_db,
        "SELECT money, bag_cells, storage_cells, password, compound_exp, compound_level FROM bag_state"
        " WHERE player = ?1");
    st.bind(1, playerId);
    const bool known = st.step() == SQLITE_ROW;
    if (known) {
        s.money = static_cast<int>(st.integer(0));
        s.bagCells = static_cast<int>(st.integer(1));
        s.storageCells = static_cast<int>(st.integer(2));
        s.passwordHash = st.text(3);
        s.compoundExp = static_cast<int>(st.integer(4));
        s.compoundLevel = std::max(1, static_cast<int>(st.integer(5)));
    }
    Statement items(m_db,
                    "SELECT id, item, location, cell, amount, bound FROM bag_item WHERE player = ?1"
                    " ORDER BY location, cell");
    items.bind(1, playerId);
    while (items.step() == SQLITE_ROW)
        s.stacks.push_back(Stack{items.integer(0), static_cast<int>(items.integer(1)),
                                 static_cast<int>(items.integer(2)), static_cast<int>(items.integer(3)),
                                 static_cast<int>(items.integer(4)), items.integer(5) != 0});
    // Marks a player who had no bag_state row yet. Without a database the flag simply stays true
    // from above.
    s.fresh = !known;
    if (!known) {
        // A character of an older run kept its quest items in quest_bag: they move in once.
        std::vector<std::pair<int, int>> old;
        Statement q(m_db, "SELECT item, amount FROM quest_bag WHERE player = ?1");
        q.bind(1, playerId);
        while (q.step() == SQLITE_ROW)
            old.emplace_back(static_cast<int>(q.integer(0)), static_cast<int>(q.integer(1)));
        // Writing the state row makes the player known, so a later load skips this block and does
        // not add the old items a second time.
        saveState(playerId);
        for (const auto& [item, amount] : old) add(playerId, item, amount);
        Statement del(m_db, "DELETE FROM quest_bag WHERE player = ?1");
        del.bind(1, playerId).step();
    }
    return s;
}

// Serves new and changed stacks alike, since a row with the same id is replaced as a whole.
// Whether the cell is already taken is not checked here; the caller has to choose a free one.
void ItemBook::save(int64_t playerId, const Stack& s) {
    if (!m_db) return;
    Statement st(m_db,
                 "INSERT OR REPLACE INTO bag_item (player, id, item, location, cell, amount, bound)"
                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    st.bind(1, playerId).bind(2, s.id).bind(3, s.item).bind(4, s.location).bind(5, s.cell).bind(6, s.amount);
    st.bind(7, s.bound ? 1 : 0).step();
}

// Drops the stack from memory and from the table. The stacks behind it shift forward, so copy what
// is still needed from a Stack pointer before calling this.
void ItemBook::erase(int64_t playerId, int64_t id) {
    State& s = of(playerId);
    s.stacks.erase(
        std::remove_if(s.stacks.begin(), s.stacks.end(), [&](const Stack& k) { return k.id == id; }),
        s.stacks.end());
    if (!m_db) return;
    Statement st(m_db, "DELETE FROM bag_item WHERE player = ?1 AND id = ?2");
    st.bind(1, playerId).bind(2, id).step();
}

// The state must have been loaded through of before: the index below would otherwise insert a
// blank entry, which of would then take for a loaded one. The unlocked flag has no column and is
// not stored.
void ItemBook::saveState(int64_t playerId) {
    if (!m_db) return;
    const State& s = m_states[playerId];
    Statement st(m_db,
                 "INSERT OR REPLACE INTO bag_state (player, money, bag_cells, storage_cells, password,"
                 " compound_exp, compound_level) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    st.bind(1, playerId).bind(2, s.money).bind(3, s.bagCells).bind(4, s.storageCells).bind(5, s.passwordHash);
    st.bind(6, s.compoundExp).bind(7, s.compoundLevel).step();
}

// Bag and storage have a size per player, the other two a fixed one. A location not listed, such
// as the worn ones 6 to 8, has 0 cells, so firstFreeCell finds nothing there and add cannot open a
// stack in it.
int ItemBook::cellsOf(const State& s, int location) const {
    return location == 0   ? s.bagCells
           : location == 1 ? s.storageCells
           : location == 2 ? 30
           : location == 9 ? 49
                           : 0;
}

// Counts the same two locations that take draws from, 0 and 2. They must stay in agreement, or
// take could pass its check and then run short.
int ItemBook::count(int64_t playerId, int item) {
    int n = 0;
    for (const Stack& s : of(playerId).stacks)
        if (s.item == item && (s.location == 0 || s.location == 2)) n += s.amount;
    return n;
}

// Only pieces at location 6, where type 15 is worn, add life; those worn at 7 and 8 do not count.
int ItemBook::wornLife(int64_t playerId) {
    int life = 0;
    for (const Stack& s : of(playerId).stacks)
        if (const ItemRow* r = s.location == wornLocation(15) ? row(s.item) : nullptr) life += r->baseLife;
    return life;
}

Stack* ItemBook::find(int64_t playerId, int64_t id) {
    for (Stack& s : of(playerId).stacks)
        if (s.id == id) return &s;
    return nullptr;
}

Stack* ItemBook::at(int64_t playerId, int location, int cell) {
    for (Stack& s : of(playerId).stacks)
        if (s.location == location && s.cell == cell) return &s;
    return nullptr;
}

// Tries the cells from 0 upward, so the lowest gap is filled first: with 0, 1 and 3 taken it gives
// 2. The answer is -1 when no cell is free.
int ItemBook::firstFreeCell(int64_t playerId, int location) {
    const int cells = cellsOf(of(playerId), location);
    for (int i = 0; i < cells; ++i)
        if (!at(playerId, location, i)) return i;
    return -1;
}

// Tops up stacks of the item at this location first and then opens new ones. With a limit of 99
// and a stack of 90, adding 120 fills that stack and makes new ones of 99 and 12. An unknown item,
// or one with maxAmount 0, gets the largest int32 as its limit.
std::vector<BagChange> ItemBook::add(int64_t playerId, int item, int amount, int location) {
    std::vector<BagChange> out;
    const ItemRow* r = row(item);
    const int limit = r && r->maxAmount > 0 ? r->maxAmount : INT32_MAX;
    for (Stack& s : of(playerId).stacks) {
        if (amount <= 0) break;
        if (s.item != item || s.location != location || s.amount >= limit) continue;
        const int n = std::min(amount, limit - s.amount);
        s.amount += n;
        amount -= n;
        save(playerId, s);
        out.push_back({BagChange::Kind::amount, s});
    }
    while (amount > 0) {
        const int cell = firstFreeCell(playerId, location);
        // The rest that finds no cell is dropped, while the changes made so far are still
        // returned. A caller that must not lose items asks for a free cell first, as craft does.
        if (cell < 0) {
            log("game: bag of player %lld is full, %d of item %d lost", static_cast<long long>(playerId),
                amount, item);
            break;
        }
        // The row's bindType decides the binding of new stacks only; topping up an existing stack
        // leaves its binding as it was.
        Stack s{m_nextId++, item, location, cell, std::min(amount, limit), r && r->bindType == 1};
        amount -= s.amount;
        of(playerId).stacks.push_back(s);
        save(playerId, s);
        out.push_back({BagChange::Kind::added, s});
    }
    return out;
}

// All or nothing: with too few items in reach the list is empty and no stack changes. Taking 30
// from stacks of 20 and 15 destroys the first and leaves 5 in the second.
std::vector<BagChange> ItemBook::take(int64_t playerId, int item, int amount) {
    std::vector<BagChange> out;
    if (amount <= 0 || count(playerId, item) < amount) return out;
    State& st = of(playerId);
    std::vector<int64_t> gone;
    for (Stack& s : st.stacks) {
        if (amount <= 0) break;
        if (s.item != item || (s.location != 0 && s.location != 2)) continue;
        const int n = std::min(amount, s.amount);
        s.amount -= n;
        amount -= n;
        if (s.amount == 0) {
            out.push_back({BagChange::Kind::destroyed, s});
            // The ids are only noted here, because erasing from the vector now would break the
            // loop that runs over it.
            gone.push_back(s.id);
        } else {
            save(playerId, s);
            out.push_back({BagChange::Kind::amount, s});
        }
    }
    for (int64_t id : gone) erase(playerId, id);
    return out;
}

// Unlike destroy, this asks neither the location nor the operate bits, so such checks are up to
// the caller. An unknown id gives an empty list.
std::vector<BagChange> ItemBook::removeStack(int64_t playerId, int64_t id) {
    Stack* s = find(playerId, id);
    if (!s) return {};
    Stack gone = *s;
    gone.amount = 0;
    erase(playerId, id);
    return {{BagChange::Kind::destroyed, gone}};
}

std::vector<BagChange> ItemBook::destroy(int64_t playerId, int64_t id, int& result) {
    Stack* s = find(playerId, id);
    const ItemRow* r = s ? row(s->item) : nullptr;
    // -1 stands for no such stack or one at location 6 and above, which covers the worn pieces. -2
    // means that the row forbids it with the value 2 in operate. The values are bits: an operate
    // of 18 is 16 plus 2 and refuses both selling and destroying.
    result = !s || s->location >= 6 ? -1 : r && (r->operate & 2) ? -2 : 0;
    if (result != 0) return {};
    Stack gone = *s;
    gone.amount = 0;
    erase(playerId, id);
    return {{BagChange::Kind::destroyed, gone}};
}

std::vector<BagChange> ItemBook::sell(int64_t playerId, int64_t id, int& result) {
    Stack* s = find(playerId, id);
    const ItemRow* r = s ? row(s->item) : nullptr;
    result = !s || s->location != 0 ? -1 : r && (r->operate & 16) ? -2 : 0;
    if (result != 0) return {};
    // The whole stack is sold, so 12 pieces at a price of 5 bring 60; an item without a row brings
    // nothing. This has to come before the erase, while the stack can still be read.
    of(playerId).money += (r ? r->price : 0) * s->amount;
    saveState(playerId);
    Stack gone = *s;
    gone.amount = 0;
    erase(playerId, id);
    return {{BagChange::Kind::destroyed, gone}};
}

std::vector<BagChange> ItemBook::wear(int64_t playerId, int64_t id, bool on, int& result) {
    Stack* s = find(playerId, id);
    const ItemRow* r = s ? row(s->item) : nullptr;
    const int worn = r ? wornLocation(r->itemType) : -1;
    result = -1;
    if (!s || worn < 0) return {};
    std::vector<BagChange> out;
    State::TakenOff& taken = of(playerId).takenOff;
    // The note of the last take-off is cleared by each call that gets this far, so it can affect
    // only the next one. A later put-on does not drag along a piece that was taken off long
    // before.
    const State::TakenOff last = std::exchange(taken, State::TakenOff{});
    if (on) {
        if (s->location != 0) return {};
        const int freed = s->cell;
        // The row's detailedType is the slot within the worn location. A piece already in that
        // slot takes the bag cell that the new one leaves, so a swap also works with a full bag.
        if (Stack* old = at(playerId, worn, r->detailedType)) {
            old->location = 0;
            old->cell = freed;
            save(playerId, *old);
            out.push_back({BagChange::Kind::moved, *old});
        }
        s = find(playerId, id);
        s->location = worn;
        s->cell = r->detailedType;
        s->bound = true;
        save(playerId, *s);
        out.push_back({BagChange::Kind::moved, *s});
        // A swap sent as take-off then put-on: the piece taken off moves into the freed cell,
        // after the new piece left it, so that no cell shows a piece twice.
        Stack* off =
            last.location == worn && last.slot == r->detailedType ? find(playerId, last.id) : nullptr;
        // The piece is moved only if it still lies where the take-off put it. If one came off into
        // bag cell 4 and the new one goes on from cell 9, the old one moves from 4 to 9.
        if (off && off->id != id && off->location == 0 && off->cell == last.cell) {
            off->cell = freed;
            save(playerId, *off);
            out.push_back({BagChange::Kind::moved, *off});
        }
        result = 0;
        return out;
    }
    const int cell = firstFreeCell(playerId, 0);
    if (s->location != worn || cell < 0) return {};
    // Noted before the stack is changed, while its cell is still the worn slot. The next put-on
    // compares both the slot and the bag cell to recognise a swap.
    taken = State::TakenOff{s->id, worn, s->cell, cell};
    s->location = 0;
    s->cell = cell;
    save(playerId, *s);
    out.push_back({BagChange::Kind::moved, *s});
    result = 0;
    return out;
}

// A whole stack moves and keeps its id, while a part becomes a new stack with its own id: moving 5
// out of 20 leaves 15 behind. A count of 0 or less, or one that reaches the amount, means the
// whole stack. Nothing is merged at the target, so a free cell is needed even if a stack of the
// same item has room there.
std::vector<BagChange> ItemBook::moveAcross(int64_t playerId, int fromLocation, int cell, int count,
                                            int& result) {
    result = -1;
    const int to = fromLocation == 0 ? 1 : 0;
    Stack* s = at(playerId, fromLocation, cell);
    const int free = firstFreeCell(playerId, to);
    if (!s || free < 0) return {};
    result = 0;
    if (count <= 0 || count >= s->amount) {
        s->location = to;
        s->cell = free;
        save(playerId, *s);
        return {{BagChange::Kind::moved, *s}};
    }
    s->amount -= count;
    save(playerId, *s);
    std::vector<BagChange> out{{BagChange::Kind::amount, *s}};
    // The new stack is filled in before push_back, which may move the vector's contents and leave
    // s dangling.
    Stack part{m_nextId++, s->item, to, free, count, s->bound};
    of(playerId).stacks.push_back(part);
    save(playerId, part);
    out.push_back({BagChange::Kind::added, part});
    return out;
}

std::vector<Stack> ItemBook::sort(int64_t playerId, int location) {
    State& st = of(playerId);
    std::vector<Stack*> mine;
    for (Stack& s : st.stacks)
        if (s.location == location) mine.push_back(&s);
    // The merge below looks only at neighbours, so stacks of the same item and binding must stand
    // side by side. Unbound ones come before bound ones, and equal stacks keep their earlier
    // order.
    std::stable_sort(mine.begin(), mine.end(), [](const Stack* a, const Stack* b) {
        return a->item != b->item ? a->item < b->item : a->bound < b->bound;
    });
    // Stacks of one item and binding merge up to the row's limit.
    std::vector<int64_t> gone;
    for (size_t i = 0; i < mine.size(); ++i) {
        const ItemRow* r = row(mine[i]->item);
        const int limit = r && r->maxAmount > 0 ? r->maxAmount : INT32_MAX;
        for (size_t j = i + 1;
             j < mine.size() && mine[j]->item == mine[i]->item && mine[j]->bound == mine[i]->bound; ++j) {
            // Three stacks of 60 with a limit of 99 become 99, 21 and 60 in the first round, and
            // 99, 81 and 0 in the second.
            const int n = std::min(mine[j]->amount, limit - mine[i]->amount);
            mine[i]->amount += n;
            mine[j]->amount -= n;
        }
    }
    std::vector<Stack> out;
    int cell = 0;
    for (Stack* s : mine) {
        // Emptied stacks get no cell number, so the remaining ones run from 0 without a gap. They
        // are erased only after the loop, because mine points into the vector.
        if (s->amount <= 0) {
            gone.push_back(s->id);
            out.push_back(Stack{s->id, s->item, location, -1, 0, s->bound});
            continue;
        }
        s->cell = cell++;
        save(playerId, *s);
        out.push_back(*s);
    }
    for (int64_t id : gone) erase(playerId, id);
    return out;
}

std::vector<BagChange> ItemBook::use(int64_t playerId, int location, int cell, int count, int& heal,
                                     int& result) {
    heal = 0;
    result = -1;
    Stack* s = at(playerId, location, cell);
    const ItemRow* r = s ? row(s->item) : nullptr;
    if (!s || !r || location != 0 || r->useType != 3) return {};
    // The count is brought into the range the stack allows: asking for 5 with 3 left uses 3, and 0
    // counts as 1. The heal is per piece, so 3 pieces with a useParam1 of 200 give 600.
    count = std::clamp(count, 1, s->amount);
    heal = r->useParam1 * count;
    result = 0;
    return take(playerId, s->item, count);
}

bool ItemBook::openCells(int64_t playerId, int container, int last) {
    State& s = of(playerId);
    int& cells = container == 0 ? s.bagCells : s.storageCells;
    const int most = container == 0 ? kBagCells : kStorageCells;
    // The count can only grow, up to the container's maximum. The reference above is chosen before
    // the container number is tested, so nothing may be written through it until this line has
    // passed.
    if (container < 0 || container > 1 || last <= cells || last > most) return false;
    cells = last;
    saveState(playerId);
    return true;
}

std::vector<BagChange> ItemBook::craft(int64_t playerId, int made, int& result) {
    State& s = of(playerId);
    const Recipe* rec = recipe(made);
    // The first failed test decides the code: 6 for no recipe, 1 for too low a level, 3 for too
    // little money. Missing materials (2) and a full bag (7) are looked at only after these pass.
    // Nothing is taken until the last test is through, so a refusal needs no undoing.
    result = !rec ? 6 : s.compoundLevel < rec->level ? 1 : s.money < rec->money ? 3 : 0;
    if (result == 0)
        for (const auto& [item, amount] : rec->materials)
            if (count(playerId, item) < amount) result = 2;
    if (result == 0 && firstFreeCell(playerId, 0) < 0) result = 7;
    if (result != 0) return {};
    std::vector<BagChange> out;
    for (const auto& [item, amount] : rec->materials) {
        auto t = take(playerId, item, amount);
        out.insert(out.end(), t.begin(), t.end());
    }
    s.money -= rec->money;
    s.compoundExp += rec->exp;
    saveState(playerId);
    auto a = add(playerId, made, 1);
    out.insert(out.end(), a.begin(), a.end());
    return out;
}

std::vector<BagChange> ItemBook::resolve(int64_t playerId, const std::vector<int64_t>& ids,
                                         std::array<int, 6>& materials, int& result) {
    materials.fill(0);
    result = 1;
    std::vector<const Stack*> pieces;
    for (int64_t id : ids) {
        if (!id) continue;
        const Stack* s = find(playerId, id);
        const ItemRow* r = s ? row(s->item) : nullptr;
        // The ids are all checked before anything is erased, so one wrong piece refuses the whole
        // request with result 1 and leaves the bag as it was.
        if (!s || s->location != 0 || !r || wornLocation(r->itemType) < 0) return {};
        pieces.push_back(s);
    }
    if (pieces.empty()) return {};
    // Every piece gives one of the first material, and one more of the second per quality step.
    std::vector<BagChange> out;
    for (const Stack* s : pieces) {
        const ItemRow* r = row(s->item);
        materials[0] += 1;
        materials[1] += std::max(0, r->quality - 1);
        Stack gone = *s;
        gone.amount = 0;
        erase(playerId, gone.id);
        out.push_back({BagChange::Kind::destroyed, gone});
    }
    for (int i = 0; i < 6; ++i) {
        if (materials[static_cast<size_t>(i)] <= 0) continue;
        // The materials have consecutive item ids, so the place in the array is also the offset
        // from kFirstMaterial.
        auto got = add(playerId, kFirstMaterial + i, materials[static_cast<size_t>(i)]);
        out.insert(out.end(), got.begin(), got.end());
    }
    result = 0;
    return out;
}

// Replaces the balance outright; a caller that wants to add or subtract has to work out the new
// figure.
bool ItemBook::setMoney(int64_t playerId, int money) {
    of(playerId).money = money;
    saveState(playerId);
    return true;
}

namespace {

// An empty result means that libsodium could not start or that the hashing failed, for instance
// for lack of memory. The text from crypto_pwhash_str carries its own salt and cost settings, so
// the check later needs nothing besides this string.
std::string hashPassword(const std::string& password) {
    char out[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 || crypto_pwhash_str(out, password.data(), password.size(),
                                               crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) != 0)
        return {};
    return out;
}

bool passwordMatches(const std::string& hash, const std::string& password) {
    return !hash.empty() && sodium_init() >= 0 &&
           crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace

// -1 means that the new password is empty, longer than 32 bytes or could not be hashed, and -2
// that the old one does not match. With no password set the old one is not looked at. The stored
// hash is replaced only once the new one exists, so a failure changes nothing.
int ItemBook::changePassword(int64_t playerId, const std::string& oldPassword,
                             const std::string& newPassword) {
    State& s = of(playerId);
    if (newPassword.empty() || newPassword.size() > 32) return -1;
    if (!s.passwordHash.empty() && !passwordMatches(s.passwordHash, oldPassword)) return -2;
    const std::string hash = hashPassword(newPassword);
    if (hash.empty()) return -1;
    s.passwordHash = hash;
    // The storage stays open after a change, so the new password need not be entered right away.
    s.unlocked = true;
    saveState(playerId);
    return 0;
}

// An empty hash is what having no password means here. The storage move handler then lets items
// out whatever the unlocked flag says.
void ItemBook::clearPassword(int64_t playerId) {
    of(playerId).passwordHash.clear();
    saveState(playerId);
}

int ItemBook::enterPassword(int64_t playerId, const std::string& password) {
    State& s = of(playerId);
    if (s.passwordHash.empty()) return 2;
    // The flag takes the outcome of this try either way, so a wrong password also locks a storage
    // that was open before.
    s.unlocked = passwordMatches(s.passwordHash, password);
    return s.unlocked ? 0 : 1;
}

}  // namespace devserver
