/*
 * Holds the companions' content tables and every character's owner record with its cards, and
 * mirrors the records in two SQLite tables. The load functions fill the tables, and attach
 * replaces the records in memory with the stored ones. Callers then change records through the
 * references and pointers handed out by of, add and the card lookups, and call save to write them;
 * neither add nor raise writes by itself. The ambit and base skill tables should be loaded before
 * cards are added, because add takes the starting level and skills from them. Without a database
 * everything works in memory alone.
 */
#include "PetBook.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "DevLog.h"
#include "Items.h"
#include "Store.h"

namespace devserver {

// The pointer leads into the cards vector, so it holds only until a card is added or removed. The
// same goes for byData and at.
PetCard* PetOwner::card(int64_t petId) {
    for (PetCard& c : cards)
        if (c.petId == petId) return &c;
    return nullptr;
}

PetCard* PetOwner::byData(int dataId) {
    for (PetCard& c : cards)
        if (c.dataId == dataId) return &c;
    return nullptr;
}

PetCard* PetOwner::at(int location) {
    // Location 0 is shared by all cards that are not placed, so it names no single card and is
    // refused like any number above 7.
    if (location < 1 || location > 7) return nullptr;
    for (PetCard& c : cards)
        if (c.location == location) return &c;
    return nullptr;
}

// Rows are keyed by companion and level in a sorted map, and nextAmbit and firstAmbit rely on that
// order. A row with a known key replaces the earlier one; when the table cannot be read, the rows
// already held stay untouched.
bool PetBook::loadAmbit(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "petambit", rows, errors)) return false;
    for (const auto& r : rows) {
        AmbitRow a;
        a.dataId = intOf(r, "petID");
        a.level = intOf(r, "ambit_Level");
        a.needExp = intOf(r, "need_ItemExp");
        for (int m = 0; m < 9; ++m)
            a.itemExp[m] = intOf(r, ("item" + std::to_string(m + 1) + "_Exp").c_str());
        a.breakItem = intOf(r, "breakItemID");
        // A break-through takes at least one item, even where the table gives no count or zero.
        a.breakCount = std::max(1, intOf(r, "breakItem_Num"));
        a.breakMoney = intOf(r, "breakMoney");
        a.pointFactor = intOf(r, "pointFactor");
        m_ambit[{a.dataId, a.level}] = a;
    }
    return true;
}

bool PetBook::loadNames(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "petinitial", rows, errors)) return false;
    for (const auto& r : rows) {
        auto name = r.find("petName");
        if (name != r.end() && name->second.isString()) m_names[intOf(r, "petID")] = name->second.asString();
        // One id for every camp; a text of camp ids ("a_b_c_d") starts with the first camp's.
        auto id = r.find("getWayType_ID");
        // atoi stops at the first character that is not a digit, so "12_13_14" yields 12. A cell
        // that is not a text is read as a plain number.
        const int wayId = id != r.end() && id->second.isString() ? std::atoi(id->second.asCString())
                                                                 : intOf(r, "getWayType_ID");
        m_ways[intOf(r, "petID")] = {intOf(r, "getWayType"), wayId, intOf(r, "getWayType_Num")};
        std::vector<std::pair<int, int>>& skills = m_baseSkills[intOf(r, "petID")];
        // A second row or a repeated load replaces the companion's skills instead of appending
        // them twice.
        skills.clear();
        for (int i = 1; i <= 6; ++i) {
            const std::string column = "baseSkill_ID" + std::to_string(i);
            if (const int skill = intOf(r, column.c_str()); skill > 0)
                skills.emplace_back(skill, intOf(r, (column + "_ambitlevel").c_str()));
        }
    }
    return true;
}

// Way 1 with item 500 and number 30 costs {500, 30}, and way 4 with item 500 costs {500, 1}. A
// missing item id, a way 1 without a number, or another way gives {0, 0}, which callers must read
// as "no items", not as a free item.
std::pair<int, int> PetWay::cost() const {
    // Way 1 asks for its number of the item; way 4 names the item alone, and one meets it.
    if (id <= 0) return {0, 0};
    if (type == 1) return count > 0 ? std::pair{id, count} : std::pair{0, 0};
    if (type == 4) return {id, 1};
    return {0, 0};
}

const PetWay* PetBook::way(int dataId) const {
    auto it = m_ways.find(dataId);
    return it == m_ways.end() ? nullptr : &it->second;
}

bool PetBook::loadItemNames(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "item", rows, errors)) return false;
    for (const auto& r : rows) {
        auto name = r.find("name");
        if (name != r.end() && name->second.isString()) m_itemNames[intOf(r, "id")] = name->second.asString();
    }
    return true;
}

std::string PetBook::itemName(int item) const {
    auto it = m_itemNames.find(item);
    return it == m_itemNames.end() ? "item " + std::to_string(item) : it->second;
}

// A name given by the owner covers all of that owner's companions, whichever data id is asked for.
// Otherwise the table's name is used, then a fixed word.
std::string PetBook::nameOf(const PetOwner& o, int dataId) const {
    if (!o.name.empty()) return o.name;
    auto it = m_names.find(dataId);
    return it == m_names.end() ? "Companion" : it->second;
}

const AmbitRow* PetBook::ambit(int dataId, int level) const {
    auto it = m_ambit.find({dataId, level});
    return it == m_ambit.end() ? nullptr : &it->second;
}

// Levels need not follow each other by one: upper_bound finds the next key whatever the gap, so
// 109 may lead to 200. Past a companion's last row the search lands on the next companion's first,
// and the data id test turns that into null.
const AmbitRow* PetBook::nextAmbit(int dataId, int level) const {
    auto it = m_ambit.upper_bound({dataId, level});
    return it == m_ambit.end() || it->first.first != dataId ? nullptr : &it->second;
}

// Starts the search at level 0, so it finds the lowest row as long as no level is negative.
const AmbitRow* PetBook::firstAmbit(int dataId) const {
    auto it = m_ambit.lower_bound({dataId, 0});
    return it == m_ambit.end() || it->first.first != dataId ? nullptr : &it->second;
}

namespace {

std::string joinSkills(const std::vector<int>& skills) {
    std::string out;
    for (int s : skills) out += (out.empty() ? "" : ",") + std::to_string(s);
    return out;
}

// Reverses joinSkills. An empty text gives an empty list, since empty parts are skipped; without
// that, atoi would add a 0.
std::vector<int> splitSkills(const std::string& text) {
    std::vector<int> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!part.empty()) out.push_back(std::atoi(part.c_str()));
    return out;
}

}  // namespace

bool PetBook::attach(sqlite3* db) {
    m_db = db;
    // Records from an earlier database must not mix with the new one. References obtained from of
    // before this call are no longer valid.
    m_owners.clear();
    // A null database is accepted: the book then starts empty, and save and forget leave out the
    // SQL.
    if (!db) return true;
    if (!execSql(db,
                 "CREATE TABLE IF NOT EXISTS pet_owner (player INTEGER PRIMARY KEY, level INTEGER NOT NULL,"
                 " exp INTEGER NOT NULL, name TEXT NOT NULL, power INTEGER NOT NULL, stage INTEGER NOT NULL,"
                 " free_draws INTEGER NOT NULL,"
                 " wheel_points INTEGER NOT NULL, ticket_draws INTEGER NOT NULL, pve_team TEXT NOT NULL,"
                 " positions TEXT NOT NULL);"
                 "CREATE TABLE IF NOT EXISTS pet_card (pet_id INTEGER PRIMARY KEY, player INTEGER NOT NULL,"
                 " data_id INTEGER NOT NULL, ambit INTEGER NOT NULL, ambit_exp INTEGER NOT NULL,"
                 " location INTEGER NOT NULL, team INTEGER NOT NULL, gift_level INTEGER NOT NULL,"
                 " gift_exp INTEGER NOT NULL, skills TEXT NOT NULL);"))
        return false;
    // Owners are read before cards, because the card loop attaches a card only to an owner already
    // in the map.
    Statement o(
        db,
        "SELECT player, level, exp, name, power, stage, free_draws, wheel_points, ticket_draws, pve_team,"
        " positions FROM pet_owner");
    while (o.step() == SQLITE_ROW) {
        PetOwner& p = m_owners[o.integer(0)];
        p.level = static_cast<int>(o.integer(1));
        p.exp = static_cast<int>(o.integer(2));
        p.name = o.text(3);
        p.power = static_cast<int>(o.integer(4));
        p.stage = static_cast<int>(o.integer(5));
        p.freeDraws = static_cast<int>(o.integer(6));
        p.wheelPoints = static_cast<int>(o.integer(7));
        p.ticketDraws = static_cast<int>(o.integer(8));
        // The team as data id * 10 + slot.
        for (int v : splitSkills(o.text(9))) p.pveTeam.emplace_back(v / 10, v % 10);
        // The position levels as position * 10 + level.
        for (int v : splitSkills(o.text(10)))
            if (v / 10 >= 2 && v / 10 <= 7) p.positionLevel[v / 10] = std::min(v % 10, kPositionTop);
    }
    Statement c(
        db,
        "SELECT pet_id, player, data_id, ambit, ambit_exp, location, team, gift_level, gift_exp, skills"
        " FROM pet_card ORDER BY pet_id");
    while (c.step() == SQLITE_ROW) {
        auto it = m_owners.find(c.integer(1));
        // A card whose owner has no row is left out instead of creating a default owner for it.
        if (it == m_owners.end()) continue;
        PetCard k;
        k.petId = c.integer(0);
        k.dataId = static_cast<int>(c.integer(2));
        k.ambit = static_cast<int>(c.integer(3));
        k.ambitExp = static_cast<int>(c.integer(4));
        k.location = static_cast<int>(c.integer(5));
        k.team = static_cast<int>(c.integer(6));
        k.giftLevel = static_cast<int>(c.integer(7));
        k.giftExp = static_cast<int>(c.integer(8));
        k.skills = splitSkills(c.text(9));
        // Keeps the next id above those of all cards loaded here, so a new card cannot take the id
        // of one of them.
        m_nextId = std::max(m_nextId, k.petId + 1);
        it->second.cards.push_back(std::move(k));
    }
    return true;
}

// Unlike of, this does not create a record for an unknown player.
bool PetBook::has(int64_t playerId) {
    return m_owners.count(playerId) != 0;
}

PetOwner& PetBook::of(int64_t playerId, bool* known) {
    // Must come before the lookup below, which inserts a default owner for an unknown player and
    // would make the answer true every time.
    if (known) *known = m_owners.count(playerId) != 0;
    return m_owners[playerId];
}

// Creates the owner too if there is none yet. The returned pointer is good until the owner's cards
// change again.
PetCard* PetBook::add(int64_t playerId, int dataId) {
    PetOwner& o = m_owners[playerId];
    if (o.byData(dataId)) return nullptr;
    PetCard k;
    k.petId = m_nextId++;
    k.dataId = dataId;
    // Must be set before the skills are chosen, as they are compared with it. A companion without
    // ambit rows keeps the default level of the card.
    if (const AmbitRow* first = firstAmbit(dataId)) k.ambit = first->level;
    // A new card knows the base skills its stage already reaches; later stages' skills are
    // asked for by the client as the card climbs.
    if (auto it = m_baseSkills.find(dataId); it != m_baseSkills.end())
        for (const auto& [skill, level] : it->second)
            if (k.ambit >= level) k.skills.push_back(skill);
    o.cards.push_back(std::move(k));
    return &o.cards.back();
}

// Writes the whole owner with all its cards; without a database or for an unknown player it does
// nothing. The AI state, the automatic comeback, the hunts and the matched fight's values have no
// column and start from their defaults after attach.
void PetBook::save(int64_t playerId) {
    if (!m_db) return;
    auto it = m_owners.find(playerId);
    if (it == m_owners.end()) return;
    const PetOwner& p = it->second;
    std::vector<int> team;
    // Data id and slot are packed into one number: 1001 in slot 3 becomes 10013, which attach
    // splits by dividing by 10. This works only while a slot is a single digit.
    for (const auto& [data, slot] : p.pveTeam) team.push_back(data * 10 + slot);
    Statement o(
        m_db,
        "INSERT OR REPLACE INTO pet_owner (player, level, exp, name, power, stage, free_draws, wheel_points,"
        " ticket_draws, pve_team, positions) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    o.bind(1, playerId).bind(2, int64_t{p.level}).bind(3, int64_t{p.exp}).bind(4, p.name);
    o.bind(5, int64_t{p.power}).bind(6, int64_t{p.stage}).bind(7, int64_t{p.freeDraws});
    std::vector<int> positions;
    // Positions at level 0 are left out, since attach gives them 0 anyway. Position 3 at level 1
    // is written as 31.
    for (int l = 2; l <= 7; ++l)
        if (p.positionLevel[l] > 0) positions.push_back(l * 10 + p.positionLevel[l]);
    o.bind(8, int64_t{p.wheelPoints}).bind(9, int64_t{p.ticketDraws}).bind(10, joinSkills(team));
    o.bind(11, joinSkills(positions));
    o.step();
    // All rows of the player go first and the present cards are inserted again, so a card dropped
    // from memory also disappears from the table.
    Statement d(m_db, "DELETE FROM pet_card WHERE player = ?1");
    d.bind(1, playerId).step();
    for (const PetCard& k : p.cards) {
        Statement c(
            m_db,
            "INSERT INTO pet_card (pet_id, player, data_id, ambit, ambit_exp, location, team, gift_level,"
            " gift_exp, skills) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        c.bind(1, k.petId).bind(2, playerId).bind(3, int64_t{k.dataId}).bind(4, int64_t{k.ambit});
        c.bind(5, int64_t{k.ambitExp}).bind(6, int64_t{k.location}).bind(7, int64_t{k.team});
        c.bind(8, int64_t{k.giftLevel}).bind(9, int64_t{k.giftExp}).bind(10, joinSkills(k.skills)).step();
    }
}

std::vector<std::pair<int64_t, int>> PetBook::teamPowers() const {
    std::vector<std::pair<int64_t, int>> out;
    for (const auto& [id, o] : m_owners) {
        // An owner without cards is left out of the list, not listed with 0. Cards at levels 100
        // and 203 give a power of 303.
        if (o.cards.empty()) continue;
        int power = 0;
        for (const PetCard& k : o.cards) power += k.ambit;
        out.emplace_back(id, power);
    }
    return out;
}

void PetBook::forget(int64_t playerId) {
    // References and card pointers of this player end here. The stored rows are deleted as well,
    // or attach would bring the player back.
    m_owners.erase(playerId);
    if (!m_db) return;
    Statement o(m_db, "DELETE FROM pet_owner WHERE player = ?1");
    o.bind(1, playerId).step();
    Statement c(m_db, "DELETE FROM pet_card WHERE player = ?1");
    c.bind(1, playerId).step();
}

// Changes the card itself but takes no items or money: the caller must do that from the two
// outputs when the result is done. They are cleared first and every refusal comes before the card
// changes, so a refusal costs nothing.
PetBreakResult PetBook::raise(PetCard& card, int itemId, int count, int bagCount, int purse,
                              std::vector<std::pair<int, int>>& items, int& money) const {
    items.clear();
    money = 0;
    const AmbitRow* row = ambit(card.dataId, card.ambit);
    if (!row) return PetBreakResult::topLevel;
    // A row with a break item accepts that item alone and takes the row's own amount; the count
    // passed in plays no part. The card moves to the next row with its experience at zero.
    if (row->breakItem != 0) {
        const AmbitRow* next = nextAmbit(card.dataId, card.ambit);
        if (!next) return PetBreakResult::topLevel;
        if (itemId != row->breakItem) return PetBreakResult::wrongItem;
        if (bagCount < row->breakCount) return PetBreakResult::fewItems;
        if (purse < row->breakMoney) return PetBreakResult::moneyShort;
        items.emplace_back(itemId, row->breakCount);
        money = row->breakMoney;
        card.ambit = next->level;
        card.ambitExp = 0;
        return PetBreakResult::done;
    }
    const int m = itemId - kFirstMaterial;
    // Materials 7011 to 7019 become indexes 0 to 8. One that gives no experience at this row is
    // refused like a foreign item.
    if (m < 0 || m >= 9 || row->itemExp[m] <= 0) return PetBreakResult::wrongItem;
    if (count <= 0 || bagCount < count) return PetBreakResult::fewItems;
    // Calculated in 64 bits, because the products may exceed an int. With 10 experience per
    // material, a count of 5 and 2 money per point, the gain is 50 and the cost 100. Once the cost
    // is known not to exceed the purse, it fits an int again.
    const int64_t gain = int64_t{row->itemExp[m]} * count;
    const int64_t cost = int64_t{row->breakMoney} * gain;
    if (cost > purse) return PetBreakResult::moneyShort;
    // A card on its last row is refused before any cost is set.
    if (!nextAmbit(card.dataId, card.ambit)) return PetBreakResult::topLevel;
    items.emplace_back(itemId, count);
    money = static_cast<int>(cost);
    int64_t exp = card.ambitExp + gain;
    // Steps while the experience fills them; a break-through row stops the climb.
    while (row && row->breakItem == 0 && row->needExp > 0 && exp >= row->needExp) {
        const AmbitRow* next = nextAmbit(card.dataId, row->level);
        if (!next) break;
        exp -= row->needExp;
        row = next;
        card.ambit = next->level;
    }
    // Experience left over on reaching a break-through row is dropped, as that row is passed with
    // items and not with experience.
    if (row && row->breakItem != 0) exp = 0;
    // Takes effect when the climb ended for want of a next row: the card then keeps a full bar and
    // no more.
    if (row && row->needExp > 0) exp = std::min<int64_t>(exp, row->needExp);
    card.ambitExp = static_cast<int>(exp);
    return PetBreakResult::done;
}

}  // namespace devserver
