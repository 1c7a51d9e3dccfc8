/*
 * Keeps one growth record per character in memory and answers the growth rules from content tables
 * or built-in fallbacks. loadTables and attach belong before the first call of `of`, which builds
 * a record from defaults, lays the stored text over them and clamps the result. Callers change the
 * record through the returned reference; nothing reaches SQLite until save writes the whole record
 * through encode, and decode reads the same lines back. The rule methods neither charge money nor
 * save, so both are left to the caller.
 */
#include "Growth.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "DevLog.h"
#include "Items.h"
#include "Store.h"

namespace devserver {

namespace {

using Rows = std::vector<std::map<std::string, Json::Value>>;

// Reads one table of an optional file; false (and nothing read) when the file is missing.
bool optionalTable(const std::string& dir, const char* file, const char* table, Rows& rows,
                   std::vector<std::string>& errors) {
    const std::string path = dir + "/" + file;
    // An empty dir is caught first, since the path would otherwise start at the file system root.
    if (dir.empty() || !std::filesystem::exists(path)) return false;
    return readTable(path, table, rows, errors);
}

// The first id of a "a_b_c" text (or a plain number) cell.
int firstId(const std::map<std::string, Json::Value>& row, const char* column) {
    auto it = row.find(column);
    if (it == row.end()) return 0;
    if (it->second.isInt()) return it->second.asInt();
    // atoi stops at the first character that is not a digit, so "801_2_5" gives 801; text without
    // a leading number gives 0, like a missing column.
    if (it->second.isString()) return std::atoi(it->second.asCString());
    return 0;
}

void putTraits(std::ostringstream& out, const char* key, const std::vector<ArmTrait>& list) {
    out << key << ' ' << list.size();
    for (const ArmTrait& a : list) out << ' ' << a.kind << ' ' << a.quality << ' ' << a.value;
    out << '\n';
}

std::vector<ArmTrait> getTraits(std::istringstream& in) {
    size_t n = 0;
    in >> n;
    std::vector<ArmTrait> list;
    // The stored count is not enough on its own: at most 16 entries are taken and a failed read
    // ends the loop.
    for (size_t i = 0; i < n && i < 16 && in; ++i) {
        ArmTrait a;
        in >> a.kind >> a.quality >> a.value;
        list.push_back(a);
    }
    return list;
}

// One record as lines of "key numbers...", so a field added later reads as its default.
std::string encode(const GrowthRecord& g) {
    // The order of numbers within a line must match decode, which reads them by position.
    // washTurns and recastTurns are not written, so they start at 0 in a new process.
    std::ostringstream out;
    const MountRecord& m = g.mount;
    out << "mount " << m.id << ' ' << m.level << ' ' << m.bless << ' ' << m.model << ' '
        << (m.riding ? 1 : 0);
    for (int f : m.feed) out << ' ' << f;
    out << ' ' << g.growTries << '\n';
    out << "wings " << g.wornWing << ' ' << g.wings.size();
    for (const WingRecord& w : g.wings) {
        out << ' ' << w.id << ' ' << w.type << ' ' << w.level;
        for (int v : w.gems) out << ' ' << v;
    }
    out << '\n';
    out << "magic " << g.magicLevel << ' ' << g.magicExp << ' ' << g.cards.size();
    for (const MagicCardRecord& c : g.cards)
        out << ' ' << c.cardId << ' ' << (c.equipped ? 1 : 0) << ' ' << c.progress;
    out << '\n';
    out << "cheats " << g.cheats.size();
    for (const auto& [book, point] : g.cheats) out << ' ' << book << ' ' << point;
    out << '\n';
    out << "spirits";
    for (const auto& [id, exp] : g.spirits) out << ' ' << id << ' ' << exp;
    out << '\n';
    putTraits(out, "arms", g.arms);
    putTraits(out, "washed", g.washed);
    out << "skills " << g.skills.size();
    for (int s : g.skills) out << ' ' << s;
    out << '\n';
    return out.str();
}

// Overlays the text on a record that already holds its defaults. Lines are found by key, so their
// order is free, an unknown key is skipped and an absent line leaves the defaults standing.
void decode(const std::string& text, GrowthRecord& g) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string key;
        in >> key;
        if (key == "mount") {
            MountRecord& m = g.mount;
            int riding = 0;
            in >> m.id >> m.level >> m.bless >> m.model >> riding;
            // When the line ends early the remaining reads fail and leave their targets as they
            // were, so missing feed values keep their defaults.
            for (int& f : m.feed) in >> f;
            in >> g.growTries;
            m.riding = riding != 0;
        } else if (key == "wings") {
            size_t n = 0;
            in >> g.wornWing >> n;
            g.wings.clear();
            // The cap bounds the work when the count is damaged; a negative number read into
            // size_t turns into a huge one. The lists below have caps for the same reason.
            for (size_t i = 0; i < n && i < 64 && in; ++i) {
                WingRecord w;
                in >> w.id >> w.type >> w.level;
                for (int& v : w.gems) in >> v;
                g.wings.push_back(w);
            }
        } else if (key == "magic") {
            size_t n = 0;
            in >> g.magicLevel >> g.magicExp >> n;
            // The record arrives with its starting cards; without this the stored cards would be
            // appended behind them.
            g.cards.clear();
            for (size_t i = 0; i < n && i < 256 && in; ++i) {
                MagicCardRecord c;
                int equipped = 0;
                in >> c.cardId >> equipped >> c.progress;
                c.equipped = equipped != 0;
                g.cards.push_back(c);
            }
        } else if (key == "cheats") {
            size_t n = 0;
            in >> n;
            g.cheats.clear();
            for (size_t i = 0; i < n && i < 256 && in; ++i) {
                std::pair<int, int> e;
                in >> e.first >> e.second;
                g.cheats.push_back(e);
            }
        } else if (key == "spirits") {
            for (auto& [id, exp] : g.spirits) in >> id >> exp;
        } else if (key == "arms") {
            g.arms = getTraits(in);
        } else if (key == "washed") {
            g.washed = getTraits(in);
        } else if (key == "skills") {
            size_t n = 0;
            in >> n;
            g.skills.clear();
            for (size_t i = 0; i < n && i < 512 && in; ++i) {
                int s = 0;
                in >> s;
                g.skills.push_back(s);
            }
        }
    }
}

}  // namespace

// Skips the -1 of closed slots, so gems of 3, 0 and -1 sum to 3 and not 2.
int WingRecord::gemSum() const {
    int sum = 0;
    for (int v : gems)
        if (v > 0) sum += v;
    return sum;
}

// The pointer leads into the wings vector, so adding or removing a wing can invalidate it. Null
// means the character does not own that id.
WingRecord* GrowthRecord::wing(int64_t id) {
    for (WingRecord& w : wings)
        if (w.id == id) return &w;
    return nullptr;
}

WingRecord* GrowthRecord::wingOfType(int type) {
    for (WingRecord& w : wings)
        if (w.type == type) return &w;
    return nullptr;
}

MagicCardRecord* GrowthRecord::card(int cardId) {
    for (MagicCardRecord& c : cards)
        if (c.cardId == cardId) return &c;
    return nullptr;
}

// Each file is optional on its own. A map left empty is what the rule methods below take as "no
// table" when they choose their fallback.
void GrowthBook::loadTables(const std::string& dir, std::vector<std::string>& errors) {
    Rows rows;
    if (optionalTable(dir, "mount.json", "mount", rows, errors))
        for (const auto& r : rows) {
            MountRow m;
            m.item = intOf(r, "mount_item");
            m.count = intOf(r, "mount_number");
            m.money = intOf(r, "mount_money");
            m.blessMax = intOf(r, "mountluckly_max");
            m.stars = intOf(r, "starnum");
            m.points = intOf(r, "Point_factor");
            m_mount[intOf(r, "mount_level")] = m;
        }
    // rows serves every table in turn and is emptied in between, so that no row of one table is
    // taken for a row of the next.
    rows.clear();
    if (optionalTable(dir, "mount_feed.json", "mount_feed", rows, errors))
        for (const auto& r : rows) m_feed[intOf(r, "id")] = {intOf(r, "item"), intOf(r, "itemnum")};
    rows.clear();
    if (optionalTable(dir, "chibang.json", "chibang", rows, errors))
        for (const auto& r : rows)
            m_wingBase[intOf(r, "chibangID")] =
                WingBase{intOf(r, "ambit_max"), firstId(r, "getWayType_ID"), intOf(r, "getWayType_Num")};
    rows.clear();
    if (optionalTable(dir, "chibanglevel.json", "chibanglevel", rows, errors))
        for (const auto& r : rows) {
            // A row per wing level (stage x 100 + star); the stage's first row holds its cost.
            m_wingLevel.emplace(std::make_pair(intOf(r, "chibangID"), intOf(r, "ambit_Level") / 100),
                                CostRow{intOf(r, "need_ItemID"), intOf(r, "need_ItemNum"),
                                        intOf(r, "demand_Level"), intOf(r, "star_Num")});
            // Points are kept per star while costs are kept per stage: level 304 is stored here
            // under 304, but its cost belongs to stage 3.
            m_wingPoints[{intOf(r, "chibangID"), intOf(r, "ambit_Level")}] = intOf(r, "pointFactor");
        }
    rows.clear();
    if (optionalTable(dir, "gem.json", "gem", rows, errors))
        for (const auto& r : rows) {
            m_gem[{intOf(r, "gemID"), intOf(r, "gemLevel")}] =
                CostRow{intOf(r, "need_ItemID"), intOf(r, "need_ItemNum"), intOf(r, "demand_Level"), 0};
            m_gemPoints[{intOf(r, "gemID"), intOf(r, "gemLevel")}] = intOf(r, "pointFactor");
        }
    rows.clear();
    if (optionalTable(dir, "hechengitem.json", "hechengitem", rows, errors))
        for (const auto& r : rows)
            m_compound[intOf(r, "itemID")] = {intOf(r, "cheng_ID"), intOf(r, "NeedNum")};
    rows.clear();
    if (optionalTable(dir, "fabaokapian.json", "Sheet1", rows, errors))
        for (const auto& r : rows) m_cards[intOf(r, "ID")] = {intOf(r, "go_up"), intOf(r, "level_up")};
    rows.clear();
    // Just the first row counts; a missing or empty table leaves the initial cost of one
    // kRecastItem.
    if (optionalTable(dir, "recast.json", "Sheet1", rows, errors) && !rows.empty())
        m_recastCost = {intOf(rows[0], "costItem"), intOf(rows[0], "costItemCnt")};
}

// Must run before the first `of`: a record made without a database is cached with its defaults,
// and a later save would then overwrite the stored row.
bool GrowthBook::attach(sqlite3* db) {
    m_db = db;
    return execSql(db, "CREATE TABLE IF NOT EXISTS growth (player INTEGER PRIMARY KEY, data TEXT NOT NULL)");
}

// Loads a character once and serves it from the map afterwards. The reference stays valid while
// other characters are added, until forget erases this one. A new character has no database row
// before its first save.
GrowthRecord& GrowthBook::of(int64_t playerId) {
    auto it = m_records.find(playerId);
    if (it != m_records.end()) return it->second;
    GrowthRecord& g = m_records[playerId];
    g.mount.id = kFirstMountId + playerId;
    g.mount.feed = {1000, 0, 0, 0};
    std::vector<int> ids = cardIds();
    if (ids.empty()) ids = {1, 2, 3};
    for (size_t i = 0; i < ids.size() && i < static_cast<size_t>(kStartCards); ++i)
        g.cards.push_back({ids[i], false, 0});
    for (int i = 0; i < 4; ++i) g.arms.push_back({i + 1, 1, 10 * (i + 1)});
    // Gives the five spirits the rows 10001, 20001, 30001, 40001 and 50001, each at level 1
    // without experience.
    for (int i = 0; i < 5; ++i) g.spirits[static_cast<size_t>(i)] = {kSpiritRows * (i + 1) + 1, 0};
    if (m_db) {
        Statement st(m_db, "SELECT data FROM growth WHERE player = ?1");
        st.bind(1, playerId);
        if (st.step() == SQLITE_ROW) decode(st.text(0), g);
    }
    // A kept record is outside input: values the messages cannot carry are brought back in range.
    MountRecord& m = g.mount;
    m.id = kFirstMountId + playerId;
    // The inner max keeps the upper bound at 10 or more, because std::clamp is undefined when the
    // bounds cross. A table topping out at 150 gives 127, one topping out at 5 gives 10.
    m.level = std::clamp(m.level, 10, std::max(10, std::min(topMountLevel(), 127)));
    m.bless = std::max(m.bless, 0);
    // Comes after the level, whose corrected value is the upper bound here.
    m.model = std::clamp(m.model, 0, m.level);
    for (int& f : m.feed)
        if (f < 0 || f > 32767) f = 0;
    for (WingRecord& w : g.wings) {
        w.type = std::clamp(w.type, 0, 127);
        w.level = std::clamp(w.level, 100, 9999);
        for (int& v : w.gems) v = std::clamp(v, -1, 127);
    }
    g.magicLevel = std::clamp(g.magicLevel, 1, 127);
    g.magicExp = std::max(g.magicExp, 0);
    for (MagicCardRecord& c : g.cards) c.progress = std::clamp(c.progress, 0, 32767);
    for (auto& [id, exp] : g.spirits) exp = std::max<int64_t>(exp, 0);
    // armList narrows kind and quality to int8_t, so 127 is the highest value that survives; value
    // is sent as a full int and stays as read.
    for (std::vector<ArmTrait>* list : {&g.arms, &g.washed})
        for (ArmTrait& a : *list) {
            a.kind = std::clamp(a.kind, 0, 127);
            a.quality = std::clamp(a.quality, 0, 127);
        }
    // Runs last because it needs the corrected level, and it also gives a new first value to a
    // feed entry just reset to 0 if its rank is reached.
    openFeedGroups(g.mount);
    return g;
}

// Looks the record up with find, so saving an unloaded character does nothing instead of storing
// defaults. A failed write is logged and the record in memory stays as it is.
void GrowthBook::save(int64_t playerId) {
    if (!m_db) return;
    auto it = m_records.find(playerId);
    if (it == m_records.end()) return;
    Statement st(m_db, "INSERT OR REPLACE INTO growth (player, data) VALUES (?1, ?2)");
    st.bind(1, playerId).bind(2, encode(it->second));
    if (st.step() != SQLITE_DONE)
        log("game: cannot keep the growth record of %lld", static_cast<long long>(playerId));
}

// Any reference obtained from `of` for this character is dangling afterwards.
void GrowthBook::forget(int64_t playerId) {
    m_records.erase(playerId);
    if (!m_db) return;
    Statement st(m_db, "DELETE FROM growth WHERE player = ?1");
    st.bind(1, playerId);
    st.step();
}

GrowthBook::MountRow GrowthBook::mountRow(int level) const {
    auto it = m_mount.find(level);
    return it == m_mount.end() ? MountRow{} : it->second;
}

// Without a table the levels are 10 to 119, which is ranks 1 to 11 with stars 0 to 9;
// topMountLevel must agree with this range.
bool GrowthBook::mountLevelExists(int level) const {
    if (m_mount.empty()) return level >= 10 && level < 120;
    return m_mount.count(level) != 0;
}

int GrowthBook::topMountLevel() const {
    return m_mount.empty() ? 119 : m_mount.rbegin()->first;
}

bool GrowthBook::feedRow(int value, int& item, int& count) const {
    auto it = m_feed.find(value);
    if (it == m_feed.end()) return false;
    item = it->second.first;
    count = it->second.second;
    return true;
}

MountGrow GrowthBook::grow(GrowthRecord& g, int bagCount, int purse, int& item, int& count,
                           int& money) const {
    item = count = money = 0;
    MountRecord& m = g.mount;
    // The next level: a star of the rank, or after the last star the next rank's first level.
    const MountRow row = mountRow(m.level);
    int next = m.level + 1;
    // A rank may have fewer than nine stars: if the table holds 10 to 15 and then 20, level 15
    // finds no 16 and moves on to 20.
    if (!mountLevelExists(next)) next = (m.level / 10 + 1) * 10;
    if (m.level >= topMountLevel() || !mountLevelExists(next)) return MountGrow::topLevel;
    // A row without an item needs no material, so bagCount is then ignored.
    if (row.item > 0 && bagCount < row.count) return MountGrow::fewItems;
    if (purse < row.money) return MountGrow::moneyShort;
    // The cost is filled in after all refusals, and it is due for a step that only adds bless as
    // well.
    item = row.item > 0 ? row.item : 0;
    count = row.item > 0 ? row.count : 0;
    money = row.money;
    // Outcomes are scripted so runs see the same: every second step brings the star, and a full
    // bless bar always does.
    ++g.growTries;
    // With a maximum of 30 and bless at 0, try 1 raises bless to 10 and try 2 brings the star and
    // resets it. With bless already at 20, an odd try brings the star too, as 20 + 10 is not below
    // 30.
    const int blessMax = row.blessMax > 0 ? row.blessMax : kBlessMax;
    if (g.growTries % 2 == 1 && m.bless + kBlessStep < blessMax) {
        m.bless += kBlessStep;
        return MountGrow::bless;
    }
    // Has to be worked out before m.level is overwritten.
    const bool newRank = next / 10 != m.level / 10;
    m.level = next;
    m.bless = 0;
    openFeedGroups(m);
    return newRank ? MountGrow::rank : MountGrow::star;
}

// Fills only entries that are 0, so progress is kept and repeated calls change nothing. At level
// 80 the rank is 8 and the second group starts at 2000.
void GrowthBook::openFeedGroups(MountRecord& m) const {
    const int rank = m.level / 10;
    // The feed groups and the first ranks of each: 1 (rank 1), 2 (8), 3 (10), 4 (11).
    const int firstRank[4] = {1, 8, 10, 11};
    for (size_t i = 0; i < 4; ++i)
        if (m.feed[i] == 0 && rank >= firstRank[i]) m.feed[i] = static_cast<int>(i + 1) * 1000;
}

const GrowthBook::WingBase* GrowthBook::wingBase(int type) const {
    auto it = m_wingBase.find(type);
    return it == m_wingBase.end() ? nullptr : &it->second;
}

// The fallback costs as many kWingItem as the stage number, so stage 3 takes 3. It also answers
// for stages the table lacks; wingStageExists tells whether a stage is real.
GrowthBook::CostRow GrowthBook::wingStageRow(int type, int stage) const {
    auto it = m_wingLevel.find({type, stage});
    if (it != m_wingLevel.end()) return it->second;
    return CostRow{kWingItem, stage, 0, kStarsPerStage};
}

bool GrowthBook::wingStageExists(int type, int stage) const {
    if (m_wingLevel.empty()) return stage >= 1 && stage <= 9;
    return m_wingLevel.count({type, stage}) != 0;
}

// Table gem ids count from 1 and slots from 0, hence slot + 1. Once a gem table is loaded a
// missing row means false, with no fallback, and out is left untouched.
bool GrowthBook::gemRow(int slot, int level, CostRow& out) const {
    if (m_gem.empty()) {
        if (level < 1 || level > kTopGem) return false;
        out = CostRow{kGemItem, level, 0, 0};
        return true;
    }
    auto it = m_gem.find({slot + 1, level});
    if (it == m_gem.end()) return false;
    out = it->second;
    return true;
}

int GrowthBook::wingPoints(const WingRecord& w) const {
    int points = 0;
    if (auto it = m_wingPoints.find({w.type, w.level}); it != m_wingPoints.end()) points += it->second;
    for (size_t s = 0; s < w.gems.size(); ++s)
        if (w.gems[s] > 0)
            if (auto it = m_gemPoints.find({static_cast<int>(s) + 1, w.gems[s]}); it != m_gemPoints.end())
                points += it->second;
    return points;
}

// A wing at stage 3 has slots 0 to 2 open. Opening turns only -1 into 0, so gems already set are
// kept, while a slot above the stage loses its gem. A new WingRecord holds zeros, which read as
// open until this has run.
void GrowthBook::openGemSlots(WingRecord& w) {
    for (size_t i = 0; i < w.gems.size(); ++i) {
        const bool open = w.stage() >= static_cast<int>(i) + 1;
        if (open && w.gems[i] < 0) w.gems[i] = 0;
        if (!open) w.gems[i] = -1;
    }
}

bool GrowthBook::compoundOf(int item, int& made, int& count) const {
    auto it = m_compound.find(item);
    if (it == m_compound.end() || it->second.first <= 0 || it->second.second <= 0) return false;
    made = it->second.first;
    count = it->second.second;
    return true;
}

int GrowthBook::goldenAt(int cardId) const {
    auto it = m_cards.find(cardId);
    return it == m_cards.end() || it->second.first <= 0 ? kGoldenAt : it->second.first;
}

// A card without an upgrade key accepts kCardItem by id alone; otherwise the item's row decides,
// and a null row is refused.
bool GrowthBook::upgradesCard(int cardId, const ItemRow* item, int itemId) const {
    auto it = m_cards.find(cardId);
    if (it == m_cards.end() || it->second.second <= 0) return itemId == kCardItem;
    return item && item->itemType == 14 && item->useParam2 == it->second.second;
}

bool GrowthBook::cardKnown(int cardId) const {
    return m_cards.empty() ? cardId > 0 : m_cards.count(cardId) != 0;
}

// The map's order makes the ids ascending, which is how `of` picks the lowest cards as the
// starting ones.
std::vector<int> GrowthBook::cardIds() const {
    std::vector<int> ids;
    for (const auto& [id, row] : m_cards) ids.push_back(id);
    return ids;
}

int GrowthBook::recastOf(int from, int turn) {
    // Never the card it was: one to five places further round the card items.
    const int step = 1 + turn % (kCardItems - 1);
    // From 8045 on turn 7 the step is 1 + 7 % 5 = 3, and (4 + 3) % 6 = 1 gives 8042. This needs a
    // card item as `from` and a turn that is not negative.
    return kFirstCardItem + (from - kFirstCardItem + step) % kCardItems;
}

std::vector<ArmTrait> GrowthBook::wash(const std::vector<ArmTrait>& now, const std::vector<int>& locks,
                                       int turn) {
    std::vector<ArmTrait> out = now;
    for (size_t i = 0; i < out.size(); ++i) {
        // Locks may be shorter than the trait list; traits without a lock entry count as unlocked.
        if (i < locks.size() && locks[i] != 0) continue;
        ArmTrait& a = out[i];
        // The result depends only on the inputs. A first trait of kind 1 and quality 1 becomes
        // kind 3, quality 3 and value 30 on turn 1; value uses the new quality, so it must come
        // last.
        a.kind = 1 + (a.kind + static_cast<int>(i) + turn) % 8;
        a.quality = 1 + (a.quality + turn) % 5;
        a.value = 10 * a.quality + 3 * static_cast<int>(i);
    }
    return out;
}

}  // namespace devserver
