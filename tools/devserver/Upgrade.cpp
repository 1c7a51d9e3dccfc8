/*
 * Keeps what players have upgraded (equipment levels, refined attributes, talismans, headwear,
 * vigour, gems and the cauldron) and carries out the upgrades. The load methods fill the content
 * tables with costs and next steps, and attach connects the SQLite database. State kept per player
 * is read on first use, held in memory and written back when it changes; refined attributes belong
 * to a stack and are read at once in attach. Most upgrades find the state and its row, refuse if
 * there is no next step, let pay take the price, and only then change and save. Attach the
 * database before any player's state is used, because a cached entry is not read again.
 */
#include "Upgrade.h"

#include <algorithm>

#include "Store.h"

namespace devserver {

// Rows are keyed by level and equipment type, and a later row with the same key replaces the
// earlier one. The row of a level holds the price of reaching it.
bool UpgradeBook::loadEnhance(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "equipmentenhance", rows, errors)) return false;
    for (const auto& r : rows) {
        // The values are given by position, so their order must match what EnhanceRow expects.
        EnhanceRow e{intOf(r, "Level"),  intOf(r, "Equipment_Type"), intOf(r, "EnhanceCost"),
                     intOf(r, "itemid"), intOf(r, "itemnumber"),     intOf(r, "luckly_max")};
        m_enhanceRows[{e.level, e.slot}] = e;
    }
    return true;
}

// Keyed by item and refine stage, the stage being a quarter of the way to the caps as worked out
// in refine.
bool UpgradeBook::loadRefine(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "equipmentrefine", rows, errors)) return false;
    for (const auto& r : rows) {
        RefineRow row{intOf(r, "itemID"), intOf(r, "refineLevel"), intOf(r, "money"), {}};
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            const int item = intOf(r, ("con" + n + "_ID").c_str());
            const int count = intOf(r, ("con" + n + "_Num").c_str());
            // A row has room for four materials, con1 to con4; a pair without an item or a count
            // is left out, so pay sees only real demands.
            if (item > 0 && count > 0) row.materials.emplace_back(item, count);
        }
        m_refineRows[{row.item, row.stage}] = row;
    }
    return true;
}

// Each row names the price of leaving a grade and the id of the next one, which makes a chain that
// train follows.
bool UpgradeBook::loadTalismanRows(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "magic", rows, errors)) return false;
    for (const auto& r : rows) {
        const TalismanRow t{intOf(r, "id"), intOf(r, "item"), intOf(r, "num"), intOf(r, "nextid")};
        m_talismanRows[t.id] = t;
    }
    return true;
}

bool UpgradeBook::loadTalismanRefine(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    // The sample content spells the table so.
    if (!readTable(path, "magci_up", rows, errors)) return false;
    for (const auto& r : rows) {
        const TalismanRefineRow t{intOf(r, "lv"), intOf(r, "value"), intOf(r, "item"), intOf(r, "num")};
        m_talismanRefine[t.level] = t;
    }
    return true;
}

// Keyed by class, kind and level. Unlike the enhancement rows, the row of a level holds the price
// of leaving it.
bool UpgradeBook::loadHeadwear(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "toushi", rows, errors)) return false;
    for (const auto& r : rows)
        m_headwearRows[{intOf(r, "playerclass"), intOf(r, "clotheid"), intOf(r, "lv")}] =
            HeadwearRow{intOf(r, "item"), intOf(r, "num")};
    return true;
}

const EnhanceRow* UpgradeBook::enhanceRow(int level, int slot) const {
    auto it = m_enhanceRows.find({level, slot});
    return it == m_enhanceRows.end() ? nullptr : &it->second;
}

const RefineRow* UpgradeBook::refineRow(int item, int stage) const {
    auto it = m_refineRows.find({item, stage});
    return it == m_refineRows.end() ? nullptr : &it->second;
}

// Without a database this succeeds and everything lives in memory only. The tables are created
// only where they are missing, so existing data stays.
bool UpgradeBook::attach(sqlite3* db) {
    m_db = db;
    if (!db) return true;
    if (!execSql(db,
                 "CREATE TABLE IF NOT EXISTS equip_enhance (player INTEGER NOT NULL, slot INTEGER NOT NULL,"
                 " level INTEGER NOT NULL, stars INTEGER NOT NULL, luck INTEGER NOT NULL,"
                 " PRIMARY KEY (player, slot));"
                 "CREATE TABLE IF NOT EXISTS item_refine (id INTEGER PRIMARY KEY, v1 INTEGER NOT NULL,"
                 " v2 INTEGER NOT NULL, v3 INTEGER NOT NULL, v4 INTEGER NOT NULL, v5 INTEGER NOT NULL,"
                 " v6 INTEGER NOT NULL);"
                 "CREATE TABLE IF NOT EXISTS talisman (player INTEGER NOT NULL, slot INTEGER NOT NULL,"
                 " id INTEGER NOT NULL, state INTEGER NOT NULL, refine_level INTEGER NOT NULL,"
                 " refine_rate INTEGER NOT NULL, PRIMARY KEY (player, slot));"
                 "CREATE TABLE IF NOT EXISTS headwear (id INTEGER PRIMARY KEY, player INTEGER NOT NULL,"
                 " headwear INTEGER NOT NULL, level INTEGER NOT NULL, worn INTEGER NOT NULL);"
                 "CREATE TABLE IF NOT EXISTS vigour (player INTEGER PRIMARY KEY, value INTEGER NOT NULL,"
                 " day INTEGER NOT NULL, bought INTEGER NOT NULL);"
                 "CREATE TABLE IF NOT EXISTS gem (player INTEGER NOT NULL, point INTEGER NOT NULL,"
                 " item INTEGER NOT NULL, PRIMARY KEY (player, point));"
                 "CREATE TABLE IF NOT EXISTS cauldron (player INTEGER PRIMARY KEY, level INTEGER NOT NULL,"
                 " blessing INTEGER NOT NULL);"))
        return false;
    // Refined values are read for all stacks at once, since refined() is const and gets no player
    // id by which it could load them later.
    Statement st(db, "SELECT id, v1, v2, v3, v4, v5, v6 FROM item_refine");
    while (st.step() == SQLITE_ROW) {
        std::array<int, 6>& v = m_refined[st.integer(0)];
        for (int i = 0; i < 6; ++i) v[static_cast<size_t>(i)] = static_cast<int>(st.integer(i + 1));
    }
    return true;
}

// A new entry marks the player as loaded even if the table has no rows, so the query runs once per
// player. The same pattern serves the other states kept per player.
std::map<int, EnhanceState>& UpgradeBook::enhance(int64_t playerId) {
    auto [it, fresh] = m_enhance.try_emplace(playerId);
    if (fresh && m_db) {
        Statement st(m_db, "SELECT slot, level, stars, luck FROM equip_enhance WHERE player = ?1");
        st.bind(1, playerId);
        while (st.step() == SQLITE_ROW)
            it->second[static_cast<int>(st.integer(0))] =
                EnhanceState{static_cast<int>(st.integer(1)), static_cast<int>(st.integer(2)),
                             static_cast<int>(st.integer(3))};
    }
    return it->second;
}

// A stack that was never refined has six zeros, and asking for it adds no entry.
std::array<int, 6> UpgradeBook::refined(int64_t stackId) const {
    auto it = m_refined.find(stackId);
    return it == m_refined.end() ? std::array<int, 6>{} : it->second;
}

// Takes the price of an upgrade: 0 when paid, 1 when money is short, 2 when a material is short or
// there is no item book. Everything is checked before anything is taken, so a refusal costs
// nothing. The bag changes are appended to the caller's list.
int UpgradeBook::pay(int64_t playerId, int money, const std::vector<std::pair<int, int>>& materials,
                     std::vector<BagChange>& changes) {
    if (!m_items) return 2;
    ItemBook::State& st = m_items->of(playerId);
    if (st.money < money) return 1;
    for (const auto& [item, count] : materials)
        if (m_items->count(playerId, item) < count) return 2;
    for (const auto& [item, count] : materials) {
        std::vector<BagChange> taken = m_items->take(playerId, item, count);
        changes.insert(changes.end(), taken.begin(), taken.end());
    }
    m_items->setMoney(playerId, st.money - money);
    return 0;
}

// One attempt to enhance a slot. It returns 0 for a star gained, 4 for luck instead, 3 when no row
// exists for the next level, and the codes of pay. The state belongs to the slot, not to the piece
// worn there.
int UpgradeBook::strengthen(int64_t playerId, int slot, std::vector<BagChange>& changes) {
    EnhanceState& e = enhance(playerId)[slot];
    const EnhanceRow* row = enhanceRow(e.level + 1, slot);
    if (!row) return 3;
    std::vector<std::pair<int, int>> material;
    if (row->item > 0 && row->count > 0) material.emplace_back(row->item, row->count);
    if (const int r = pay(playerId, row->cost, material, changes)) return r;
    // The count is shared with refine and is not written to the database, so refining a piece also
    // moves the turn of the next enhancement.
    const int attempt = ++m_attempts[playerId];
    int result = 0;
    // There is no chance involved: attempts 1, 2, 4 and 5 add a star, attempts 3 and 6 add luck.
    // The price is paid either way.
    if (attempt % 3 == 0) {
        // A positive luckMax caps the luck: at 10 of 10 this gives min(10, 11) = 10. Without one,
        // both arguments are luck + 1 and it keeps growing.
        e.luck = std::min(row->luckMax > 0 ? row->luckMax : e.luck + 1, e.luck + 1);
        result = 4;
    } else if (++e.stars >= kStarsPerLevel) {
        // The last star turns into a level, and stars and luck start again from zero.
        ++e.level;
        e.stars = 0;
        e.luck = 0;
    }
    saveEnhance(playerId, slot, e);
    return result;
}

// The sum of the six values as a share of the sum of their caps, rounded down and kept within 0 to
// 100. Values of 130 against caps of 400 give 32. An unknown item or one without caps counts as 0.
int UpgradeBook::refinePercent(const Stack& s) const {
    const ItemRow* row = m_items ? m_items->row(s.item) : nullptr;
    if (!row) return 0;
    int top = 0, sum = 0;
    const std::array<int, 6> v = refined(s.id);
    for (size_t i = 0; i < 6; ++i) {
        top += row->refineCap[i];
        sum += v[i];
    }
    return top > 0 ? std::clamp(sum * 100 / top, 0, 100) : 0;
}

// One refinement of a piece: 4 when the stack or its item row is missing, 3 when the stage has no
// row, the codes of pay, and 0 when done. The caller's reels receive the attribute, the rolls and
// the bonus.
int UpgradeBook::refine(int64_t playerId, int64_t stackId, Reels& reels, std::vector<BagChange>& changes) {
    Stack* s = m_items ? m_items->find(playerId, stackId) : nullptr;
    const ItemRow* item = s ? m_items->row(s->item) : nullptr;
    if (!item) return 4;
    // Every 25 percent is a stage: 0 to 24 is stage 0, 32 is stage 1, and a full 100 is stage 4,
    // which needs a row of its own if refining is to go on.
    const RefineRow* row = refineRow(s->item, refinePercent(*s) / 25);
    if (!row) return 3;
    if (const int r = pay(playerId, row->money, row->materials, changes)) return r;
    const int attempt = ++m_attempts[playerId];
    // Attributes with room left below their caps, in turn (all with a range once none has).
    std::array<int, 6> v = refined(stackId);
    std::vector<int> attrs;
    // Attributes are numbered from 1 in the reply, while the arrays count from 0.
    const auto collect = [&](bool withRoom) {
        for (size_t k = 0; k < 6; ++k)
            if (item->refineCap[k] > 0 && (!withRoom || v[k] < item->refineCap[k]))
                attrs.push_back(static_cast<int>(k) + 1);
    };
    collect(true);
    if (attrs.empty()) collect(false);
    // An item without any caps still needs one entry, or the modulo below would divide by zero.
    // Its room is then 0, so nothing is gained.
    if (attrs.empty()) attrs.push_back(1);
    // The attempt number picks the attribute in turn: attempt 5 with attributes 1, 3 and 4 takes
    // index 5 % 3 = 2, which is attribute 4.
    reels.attr = attrs[static_cast<size_t>(attempt) % attrs.size()];
    // The first three reels show faces 1 to 4 in turn (the last two stay locked at 0); every
    // fourth refine adds a bonus point.
    int total = 0;
    for (size_t i = 0; i < reels.rolls.size(); ++i) {
        // Attempt 5 shows 1 + 5 % 4 = 2, 1 + 6 % 4 = 3 and 1 + 7 % 4 = 4, a total of 9.
        reels.rolls[i] = i < 3 ? 1 + (attempt + static_cast<int>(i)) % 4 : 0;
        total += reels.rolls[i];
    }
    reels.bonus = attempt % 4 == 0 ? 1 : 0;
    total += reels.bonus;
    // The reply's points are what the piece gains: near the cap the bonus goes first, then
    // the reels from the last, so that the result line never promises more than the cap.
    const size_t a = static_cast<size_t>(reels.attr - 1);
    const int room = std::max(0, item->refineCap[a] - v[a]);
    // Negative when there is room to spare, and the clamp below then cuts nothing. With a total of
    // 9 and room for 5, over is 4: the bonus is 0 already, the third reel drops from 4 to 0, and
    // the reels 2, 3, 0 add up to the 5 points gained.
    int over = total - room;
    for (int* cut : {&reels.bonus, &reels.rolls[2], &reels.rolls[1], &reels.rolls[0]}) {
        const int step = std::clamp(over, 0, *cut);
        *cut -= step;
        over -= step;
        total -= step;
    }
    v[a] += total;
    m_refined[stackId] = v;
    saveRefine(stackId, v);
    // A refined piece is bound to its owner, which also keeps it out of trades.
    s->bound = true;
    m_items->changed(playerId, *s);
    return 0;
}

// Turns a piece into the next quality of its item. It returns 4 for a missing stack or item row, 3
// when there is no higher quality, 5 when it is not refined far enough, or the codes of pay.
// newItem is set only on success.
int UpgradeBook::qualityUp(int64_t playerId, int64_t stackId, int& newItem, std::vector<BagChange>& changes) {
    Stack* s = m_items ? m_items->find(playerId, stackId) : nullptr;
    const ItemRow* item = s ? m_items->row(s->item) : nullptr;
    if (!item) return 4;
    const ItemRow* next = m_items->nextQuality(s->item);
    // A qualityUpMax of 0 sets no limit of its own; the chain of qualities then ends where
    // nextQuality has no more.
    if (!next || (item->qualityUpMax > 0 && item->quality >= item->qualityUpMax)) return 3;
    // The demand is in stages of 25 percent, so a qualityUpStage of 2 needs at least 50 percent.
    if (refinePercent(*s) / 25 < item->qualityUpStage) return 5;
    std::vector<std::pair<int, int>> material;
    if (item->qualityUpItem > 0 && item->qualityUpCount > 0)
        material.emplace_back(item->qualityUpItem, item->qualityUpCount);
    if (const int r = pay(playerId, item->qualityUpMoney, material, changes)) return r;
    // The stack keeps its id, so its refined values stay with it but are now measured against the
    // new item's caps. A sum of 200 is 50 percent of 400 but only 25 percent of 800.
    s->item = next->id;
    s->bound = true;
    m_items->changed(playerId, *s);
    newItem = next->id;
    return 0;
}

// The list is filled completely on the first call and does not grow in this code afterwards, so
// references to its elements stay valid for the methods below.
std::vector<Talisman>& UpgradeBook::talismans(int64_t playerId) {
    auto [it, fresh] = m_talismans.try_emplace(playerId);
    if (!fresh) return it->second;
    if (m_db) {
        Statement st(
            m_db,
            "SELECT id, state, refine_level, refine_rate FROM talisman WHERE player = ?1 ORDER BY slot");
        st.bind(1, playerId);
        while (st.step() == SQLITE_ROW)
            it->second.push_back(Talisman{static_cast<int>(st.integer(0)), static_cast<int>(st.integer(1)),
                                          static_cast<int>(st.integer(2)), static_cast<int>(st.integer(3))});
    }
    // Also true for a player the database knows nothing about; the starting set is saved at once.
    if (it->second.empty()) {
        // One talisman per slot at its first grade; the first fights.
        for (int slot = 1; slot <= 3; ++slot) {
            // The thousands of an id are the slot, and saveTalisman relies on that to find the
            // row.
            it->second.push_back(
                Talisman{slot * 1000 + Talisman::kFirstGrade, slot == 1 ? kFight : kRest, 0, 0});
            saveTalisman(playerId, it->second.back());
        }
    }
    return it->second;
}

int UpgradeBook::fighting(int64_t playerId) {
    for (const Talisman& t : talismans(playerId))
        if (t.state == kFight) return t.id;
    return 0;
}

// Sends a talisman to fight or to rest. Fighting puts all the others to rest, so at most one
// fights, while resting leaves the others as they are. Only talismans whose state changes are
// saved, and an id the player does not own changes nothing.
bool UpgradeBook::pull(int64_t playerId, int talismanId, int state) {
    std::vector<Talisman>& all = talismans(playerId);
    auto it = std::find_if(all.begin(), all.end(), [&](const Talisman& t) { return t.id == talismanId; });
    if (it == all.end()) return false;
    for (Talisman& t : all) {
        const int wanted =
            &t == &*it ? (state == kFight ? kFight : kRest) : (state == kFight ? kRest : t.state);
        if (wanted == t.state) continue;
        t.state = wanted;
        saveTalisman(playerId, t);
    }
    return true;
}

// Raises a talisman to its next grade by replacing its id: 1 when done, -1 when it is not owned or
// has no further grade, -2 when the materials are short.
int UpgradeBook::train(int64_t playerId, int talismanId, std::vector<BagChange>& changes) {
    std::vector<Talisman>& all = talismans(playerId);
    auto it = std::find_if(all.begin(), all.end(), [&](const Talisman& t) { return t.id == talismanId; });
    auto row = m_talismanRows.find(talismanId);
    // The chain ends at a row that names itself or an id without a row.
    if (it == all.end() || row == m_talismanRows.end() || row->second.nextId == talismanId ||
        !m_talismanRows.count(row->second.nextId))
        return -1;
    std::vector<std::pair<int, int>> material;
    if (row->second.item > 0 && row->second.num > 0) material.emplace_back(row->second.item, row->second.num);
    if (pay(playerId, 0, material, changes) != 0) return -2;
    it->id = row->second.nextId;
    // The next id must stay within the same thousand: 2003 and 2004 both save to slot 2, so the
    // new grade overwrites the old one.
    saveTalisman(playerId, *it);
    return 1;
}

// Returns 0 when done, -1 when it is not owned or cannot go further, -3 when the materials are
// short. For an owned talisman t is filled even on a refusal, so the caller can show the unchanged
// state.
int UpgradeBook::refineTalisman(int64_t playerId, int talismanId, Talisman& t,
                                std::vector<BagChange>& changes) {
    std::vector<Talisman>& all = talismans(playerId);
    auto it = std::find_if(all.begin(), all.end(), [&](const Talisman& x) { return x.id == talismanId; });
    if (it == all.end()) return -1;
    t = *it;
    // The stored level moves in steps of kRefineStep, and refineLevelOf turns it into the level
    // the table is keyed by.
    auto row = m_talismanRefine.find(refineLevelOf(it->refineLevel));
    if (it->refineLevel >= kRefineMax || row == m_talismanRefine.end()) return -1;
    std::vector<std::pair<int, int>> material;
    if (row->second.item > 0 && row->second.num > 0) material.emplace_back(row->second.item, row->second.num);
    if (pay(playerId, 0, material, changes) != 0) return -3;
    it->refineLevel = std::min(it->refineLevel + kRefineStep, kRefineMax);
    auto next = m_talismanRefine.find(refineLevelOf(it->refineLevel));
    // The rate comes from the row of the level just reached; past the end of the table, the row
    // that was paid for supplies it.
    it->refineRate = next != m_talismanRefine.end() ? next->second.value : row->second.value;
    saveTalisman(playerId, *it);
    t = *it;
    return 0;
}

// The class matters only on the first call, when a player without any headwear receives one kind
// of that class at level 1. If the table has none for the class, the list stays empty.
std::vector<OwnedHeadwear>& UpgradeBook::headwear(int64_t playerId, int playerClass) {
    auto [it, fresh] = m_headwear.try_emplace(playerId);
    if (!fresh) return it->second;
    if (m_db) {
        Statement st(m_db, "SELECT id, headwear, level, worn FROM headwear WHERE player = ?1 ORDER BY id");
        st.bind(1, playerId);
        while (st.step() == SQLITE_ROW)
            it->second.push_back(OwnedHeadwear{st.integer(0), static_cast<int>(st.integer(1)),
                                               static_cast<int>(st.integer(2)), st.integer(3) != 0});
    }
    if (it->second.empty()) {
        for (const auto& [key, row] : m_headwearRows) {
            const auto& [cls, kind, level] = key;
            if (cls != playerClass || level != 1) continue;
            // The id is the primary key for all players together, so it is built from the player:
            // player 12 and kind 3 give 12003. Kinds must stay below 1000, or the ids of two
            // players could meet.
            it->second.push_back(OwnedHeadwear{playerId * 1000 + kind, kind, 1, false});
            saveHeadwear(playerId, it->second.back());
            break;
        }
    }
    return it->second;
}

OwnedHeadwear* UpgradeBook::findHeadwear(int64_t playerId, int playerClass, int64_t id) {
    for (OwnedHeadwear& h : headwear(playerId, playerClass))
        if (h.id == id) return &h;
    return nullptr;
}

// Wears one piece and takes off the rest; -1 as id takes everything off. It returns 0 when a piece
// is worn, 1 when none is, and -1 for an unknown id, which is refused before anything is taken
// off.
int UpgradeBook::wear(int64_t playerId, int playerClass, int64_t id) {
    OwnedHeadwear* chosen = id == -1 ? nullptr : findHeadwear(playerId, playerClass, id);
    if (id != -1 && !chosen) return -1;
    for (OwnedHeadwear& h : headwear(playerId, playerClass)) {
        // Skips pieces that are already as wanted, so at most the old and the new choice are
        // normally saved.
        if (h.worn == (&h == chosen)) continue;
        h.worn = &h == chosen;
        saveHeadwear(playerId, h);
    }
    return chosen ? 0 : 1;
}

// Returns 0 when done, -1 when it is not owned, -3 at the last level, -2 when the materials are
// short. The current level's row gives the price, but the next level must have a row too.
int UpgradeBook::levelUp(int64_t playerId, int playerClass, int64_t id, std::vector<BagChange>& changes) {
    OwnedHeadwear* h = findHeadwear(playerId, playerClass, id);
    if (!h) return -1;
    auto row = m_headwearRows.find({playerClass, h->headwear, h->level});
    if (row == m_headwearRows.end() || !m_headwearRows.count({playerClass, h->headwear, h->level + 1}))
        return -3;
    std::vector<std::pair<int, int>> material;
    if (row->second.item > 0 && row->second.num > 0) material.emplace_back(row->second.item, row->second.num);
    if (pay(playerId, 0, material, changes) != 0) return -2;
    ++h->level;
    saveHeadwear(playerId, *h);
    return 0;
}

UpgradeBook::Vigour& UpgradeBook::vigourOf(int64_t playerId) {
    auto [it, fresh] = m_vigour.try_emplace(playerId);
    if (fresh && m_db) {
        Statement st(m_db, "SELECT value, day, bought FROM vigour WHERE player = ?1");
        st.bind(1, playerId);
        if (st.step() == SQLITE_ROW)
            it->second =
                Vigour{static_cast<int>(st.integer(0)), st.integer(1), static_cast<int>(st.integer(2))};
    }
    return it->second;
}

int UpgradeBook::vigour(int64_t playerId) {
    return vigourOf(playerId).value;
}

// Adds vigour, up to kVigourBuysPerDay times a day. The caller supplies the day number, and any
// other number than the stored one starts a new count. No price is taken here.
bool UpgradeBook::buyVigour(int64_t playerId, int64_t day) {
    Vigour& v = vigourOf(playerId);
    if (v.day != day) {
        v.day = day;
        v.bought = 0;
    }
    if (v.bought >= kVigourBuysPerDay) return false;
    ++v.bought;
    v.value += kVigourBought;
    if (m_db) {
        Statement st(m_db,
                     "INSERT OR REPLACE INTO vigour (player, value, day, bought) VALUES (?1, ?2, ?3, ?4)");
        st.bind(1, playerId).bind(2, v.value).bind(3, v.day).bind(4, v.bought).step();
    }
    return true;
}

bool UpgradeBook::spendVigour(int64_t playerId, int n) {
    Vigour& v = vigourOf(playerId);
    // A negative amount would add vigour, so it is refused like one that exceeds the stock: with
    // 30 left, asking for 40 returns false and leaves 30.
    if (n < 0 || v.value < n) return false;
    v.value -= n;
    if (m_db) {
        Statement st(m_db,
                     "INSERT OR REPLACE INTO vigour (player, value, day, bought) VALUES (?1, ?2, ?3, ?4)");
        st.bind(1, playerId).bind(2, v.value).bind(3, v.day).bind(4, v.bought).step();
    }
    return true;
}

// Maps a point to the item set there; an empty point has no entry, which inlay relies on.
std::map<int, int>& UpgradeBook::gems(int64_t playerId) {
    auto [it, fresh] = m_gems.try_emplace(playerId);
    if (fresh && m_db) {
        Statement st(m_db, "SELECT point, item FROM gem WHERE player = ?1");
        st.bind(1, playerId);
        while (st.step() == SQLITE_ROW)
            it->second[static_cast<int>(st.integer(0))] = static_cast<int>(st.integer(1));
    }
    return it->second;
}

// Sets one item from a bag stack into a point: 1 when done, -1 for an unusable stack or a point
// outside 1 to kLastPoint, -2 when the point is taken.
int UpgradeBook::inlay(int64_t playerId, int point, int64_t stackId, std::vector<BagChange>& changes) {
    const Stack* s = m_items ? m_items->find(playerId, stackId) : nullptr;
    if (!s || s->location != 0 || s->amount <= 0 || point < 1 || point > kLastPoint) return -1;
    std::map<int, int>& all = gems(playerId);
    if (all.count(point)) return -2;
    // Copied before the take, which may use up the stack that s points to.
    const int item = s->item;
    // Replaces the caller's list, where pay appends to it.
    changes = m_items->take(playerId, item, 1);
    all[point] = item;
    saveGem(playerId, point, item);
    return 1;
}

// Puts the item back into the bag and empties the point; -1 when nothing is set there or there is
// no item book.
int UpgradeBook::takeOffGem(int64_t playerId, int point, std::vector<BagChange>& changes) {
    std::map<int, int>& all = gems(playerId);
    auto it = all.find(point);
    if (it == all.end() || !m_items) return -1;
    changes = m_items->add(playerId, it->second, 1);
    all.erase(it);
    saveGem(playerId, point, 0);
    return 1;
}

// An item of 0 stands for an emptied point and deletes its row. That statement has no third
// parameter, so the item is bound only for the insert.
void UpgradeBook::saveGem(int64_t playerId, int point, int item) {
    if (!m_db) return;
    Statement st(m_db, item ? "INSERT OR REPLACE INTO gem (player, point, item) VALUES (?1, ?2, ?3)"
                            : "DELETE FROM gem WHERE player = ?1 AND point = ?2");
    st.bind(1, playerId).bind(2, point);
    if (item) st.bind(3, item);
    st.step();
}

bool UpgradeBook::loadCauldron(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "liandan", rows, errors)) return false;
    // HeadwearRow serves here as a plain pair of item and count, the price of leaving that
    // cauldron level.
    for (const auto& r : rows)
        m_cauldronRows[intOf(r, "ding_level")] = HeadwearRow{intOf(r, "ding_item"), intOf(r, "ding_number")};
    return true;
}

// Returns a copy, so a change has to be written to m_cauldron itself, as cauldronUp does. A player
// without a row starts at kCauldronStart with no blessing.
std::pair<int, int> UpgradeBook::cauldron(int64_t playerId) {
    auto [it, fresh] = m_cauldron.try_emplace(playerId, kCauldronStart, 0);
    if (fresh && m_db) {
        Statement st(m_db, "SELECT level, blessing FROM cauldron WHERE player = ?1");
        st.bind(1, playerId);
        if (st.step() == SQLITE_ROW)
            it->second = {static_cast<int>(st.integer(0)), static_cast<int>(st.integer(1))};
    }
    return it->second;
}

// Returns 1 when done, -2 when the level has no row or no successor, -1 when the materials are
// short. The blessing is carried over unchanged.
int UpgradeBook::cauldronUp(int64_t playerId, std::vector<BagChange>& changes) {
    const auto [level, blessing] = cauldron(playerId);
    auto row = m_cauldronRows.find(level);
    if (row == m_cauldronRows.end() || !m_cauldronRows.count(level + 1)) return -2;
    std::vector<std::pair<int, int>> material;
    if (row->second.item > 0 && row->second.num > 0) material.emplace_back(row->second.item, row->second.num);
    if (pay(playerId, 0, material, changes) != 0) return -1;
    m_cauldron[playerId] = {level + 1, blessing};
    if (m_db) {
        Statement st(m_db, "INSERT OR REPLACE INTO cauldron (player, level, blessing) VALUES (?1, ?2, ?3)");
        st.bind(1, playerId).bind(2, level + 1).bind(3, blessing).step();
    }
    return 1;
}

void UpgradeBook::saveHeadwear(int64_t playerId, const OwnedHeadwear& h) {
    if (!m_db) return;
    Statement st(
        m_db,
        "INSERT OR REPLACE INTO headwear (id, player, headwear, level, worn) VALUES (?1, ?2, ?3, ?4, ?5)");
    st.bind(1, h.id).bind(2, playerId).bind(3, h.headwear).bind(4, h.level).bind(5, h.worn ? 1 : 0).step();
}

// Player and slot form the key, so each save replaces the whole row of that slot.
void UpgradeBook::saveEnhance(int64_t playerId, int slot, const EnhanceState& e) {
    if (!m_db) return;
    Statement st(m_db,
                 "INSERT OR REPLACE INTO equip_enhance (player, slot, level, stars, luck) VALUES (?1, ?2, "
                 "?3, ?4, ?5)");
    st.bind(1, playerId).bind(2, slot).bind(3, e.level).bind(4, e.stars).bind(5, e.luck).step();
}

void UpgradeBook::saveRefine(int64_t stackId, const std::array<int, 6>& v) {
    if (!m_db) return;
    Statement st(m_db,
                 "INSERT OR REPLACE INTO item_refine (id, v1, v2, v3, v4, v5, v6) VALUES (?1, ?2, ?3, ?4, "
                 "?5, ?6, ?7)");
    st.bind(1, stackId);
    // Parameter 1 is the stack id, so value i goes to parameter i + 2.
    for (int i = 0; i < 6; ++i) st.bind(i + 2, v[static_cast<size_t>(i)]);
    st.step();
}

void UpgradeBook::saveTalisman(int64_t playerId, const Talisman& t) {
    if (!m_db) return;
    Statement st(m_db,
                 "INSERT OR REPLACE INTO talisman (player, slot, id, state, refine_level, refine_rate)"
                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    // The slot is taken from the id, 3002 giving slot 3, so a trained talisman replaces its
    // earlier row instead of adding a second one.
    st.bind(1, playerId).bind(2, t.id / 1000).bind(3, t.id).bind(4, t.state).bind(5, t.refineLevel);
    st.bind(6, t.refineRate).step();
}

}  // namespace devserver
