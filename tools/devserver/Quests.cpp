/*
 * Loads the quest definitions from JSON and runs each character's quests through accepting,
 * progress and hand-in. Definitions are shared by all characters; the accepted list and the set of
 * done quests are kept per character, read from SQLite on first use by of() and changed in memory
 * until save() writes them back. Kill counts are stored with the accepted quest, while level and
 * item aims are worked out from the level and the bag whenever progress() is asked. The const
 * lookups do not load a character, so of() must have run first.
 */
#include "Quests.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "JsonSource.h"
#include "Store.h"

namespace devserver {

namespace {

// A missing key and a value of the wrong type both give the fallback, without an error: "kind":
// "4" as a string reads as 0.
int intOf(const Json::Value& v, const char* key, int fallback = 0) {
    return v.isObject() && v[key].isInt() ? v[key].asInt() : fallback;
}

// "1_2" (the task file's form) or "1,2": the ids; false for anything else.
bool parseIds(const std::string& text, std::vector<int>& out) {
    // For "1_2" the first pass cuts out "1" and moves to position 2, the second finds no
    // separator, takes "2" and stops. An empty text is valid and gives no ids. On failure, ids
    // read before the bad part stay in out.
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find_first_of("_,", at);
        const std::string part = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        char* stop = nullptr;
        const long id = std::strtol(part.c_str(), &stop, 10);
        // An empty part catches "1__2", and a character left at stop catches "1x". Numbers too
        // large for long are clamped by strtol and so fail the upper limit.
        if (part.empty() || *stop || id <= 0 || id > 32767) return false;
        out.push_back(static_cast<int>(id));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return true;
}

bool readQuest(const jsonsource::Document& doc, const Json::Value& j, QuestDef& q,
               std::vector<std::string>& errors) {
    if (!j.isObject() || !j["id"].isInt()) {
        errors.push_back(doc.where(j, "a quest needs an \"id\""));
        return false;
    }
    q.id = j["id"].asInt();
    // The client's file keeps ids as 16-bit words, the accepted list too.
    if (q.id <= 0 || q.id > 32767) {
        errors.push_back(doc.where(j, "a quest id lies in 1..32767"));
        return false;
    }
    q.kind = intOf(j, "kind");
    q.minLevel = intOf(j, "minLevel");
    q.maxLevel = intOf(j, "maxLevel");
    q.acceptNpc = intOf(j, "acceptNpc");
    // -1 marks an absent key, so handIn() can tell it from a written 0 and fall back to the
    // accepting NPC.
    q.deliverNpc = intOf(j, "deliverNpc", -1);
    const Json::Value& pre = j["preTasks"];
    if (!pre.isNull() && (!pre.isString() || !parseIds(pre.asString(), q.preTasks))) {
        errors.push_back(doc.where(pre, "\"preTasks\" lists quest ids separated by \"_\""));
        return false;
    }
    // A missing "aims" key iterates zero times. Such a quest has nothing to reach and can be
    // handed in at once; the same holds for an aim whose count is 0.
    for (const Json::Value& a : j["aims"]) {
        QuestAim aim;
        aim.type = intOf(a, "type");
        aim.target = intOf(a, "target");
        aim.count = intOf(a, "count");
        aim.source = intOf(a, "source");
        if (aim.count < 0) {
            errors.push_back(doc.where(a, "an aim's \"count\" is not negative"));
            return false;
        }
        q.aims.push_back(aim);
    }
    for (const Json::Value& r : j["rewards"]) {
        const QuestReward reward{intOf(r, "item"), intOf(r, "amount")};
        if (reward.amount <= 0) {
            errors.push_back(doc.where(r, "a reward's \"amount\" is positive"));
            return false;
        }
        q.rewards.push_back(reward);
    }
    return true;
}

}  // namespace

bool QuestBook::load(const std::string& path, std::vector<std::string>& errors) {
    jsonsource::Document doc;
    std::string error;
    if (!doc.load(path, error)) {
        errors.push_back(error);
        return false;
    }
    const Json::Value& list = doc.root()["tasks"];
    if (!doc.root().isObject() || !list.isArray()) {
        errors.push_back(doc.where(doc.root(), "expected an object with \"tasks\": [quests]"));
        return false;
    }
    // The caller's list may already hold errors, so success is judged by growth. A bad quest is
    // skipped and reading goes on, which reports the faults of several quests in one run; the good
    // ones stay loaded even when the result is false.
    const size_t before = errors.size();
    for (const Json::Value& j : list) {
        QuestDef q;
        if (!readQuest(doc, j, q, errors)) continue;
        // emplace keeps the first definition of an id; a repeated one is reported and dropped.
        if (!m_quests.emplace(q.id, q).second)
            errors.push_back(doc.where(j, "quest " + std::to_string(q.id) + " is given twice"));
    }
    return errors.size() == before;
}

// A null database is accepted and means the quests live in memory only. Attach before the first
// of(): a character created earlier stays empty, and its next save() would replace the stored rows
// with that empty state.
bool QuestBook::attach(sqlite3* db) {
    m_db = db;
    return !db ||
           execSql(
               db,
               "CREATE TABLE IF NOT EXISTS quest_accepted (player INTEGER NOT NULL, place INTEGER NOT NULL,"
               " quest INTEGER NOT NULL, progress TEXT NOT NULL);"
               "CREATE TABLE IF NOT EXISTS quest_done (player INTEGER NOT NULL, quest INTEGER NOT NULL);"
               "CREATE TABLE IF NOT EXISTS quest_bag (player INTEGER NOT NULL, item INTEGER NOT NULL,"
               " amount INTEGER NOT NULL);");
}

QuestBook::Character& QuestBook::of(int64_t playerId) {
    auto [it, fresh] = m_chars.try_emplace(playerId);
    if (!fresh || !m_db) return it->second;
    Character& c = it->second;
    // The order of place restores the order of acceptance, on which gathered() depends when two
    // quests want the same object.
    Statement acc(m_db, "SELECT quest, progress FROM quest_accepted WHERE player = ?1 ORDER BY place");
    acc.bind(1, playerId);
    while (acc.step() == SQLITE_ROW) {
        Accepted a{static_cast<int>(acc.integer(0)), {}};
        std::istringstream counts(acc.text(1));
        // Stored counts are separated by spaces. "3 0" for a quest that now has three aims is read
        // as {3, 0} and then padded to {3, 0, 0}.
        for (int n = 0; counts >> n;) a.progress.push_back(n);
        // The aims of the quest source decide how many counts there are.
        if (const QuestDef* q = quest(a.id)) a.progress.resize(q->aims.size(), 0);
        c.accepted.push_back(std::move(a));
    }
    Statement done(m_db, "SELECT quest FROM quest_done WHERE player = ?1");
    done.bind(1, playerId);
    while (done.step() == SQLITE_ROW) c.done.insert(static_cast<int>(done.integer(0)));
    return c;
}

void QuestBook::save(int64_t playerId) {
    if (!m_db) return;
    // Called before the deletes below, because for a character not yet in memory it reads the very
    // rows they remove.
    const Character& c = of(playerId);
    // All rows are deleted and written again. The transaction keeps this together, so a stop
    // halfway leaves the earlier rows in place.
    execSql(m_db, "BEGIN");
    for (const char* sql : {
             "DELETE FROM quest_accepted WHERE player = ?1",
             "DELETE FROM quest_done WHERE player = ?1",
         }) {
        Statement del(m_db, sql);
        del.bind(1, playerId).step();
    }
    int place = 0;
    for (const Accepted& a : c.accepted) {
        std::string counts;
        for (int n : a.progress) counts += (counts.empty() ? "" : " ") + std::to_string(n);
        Statement ins(m_db,
                      "INSERT INTO quest_accepted (player, place, quest, progress) VALUES (?1, ?2, ?3, ?4)");
        ins.bind(1, playerId).bind(2, place++).bind(3, a.id).bind(4, counts).step();
    }
    for (int id : c.done) {
        Statement ins(m_db, "INSERT INTO quest_done (player, quest) VALUES (?1, ?2)");
        ins.bind(1, playerId).bind(2, id).step();
    }
    execSql(m_db, "COMMIT");
}

const QuestDef* QuestBook::quest(int id) const {
    auto it = m_quests.find(id);
    return it == m_quests.end() ? nullptr : &it->second;
}

// The pointer leads into the character's vector, so accepting, giving up or handing in a quest may
// invalidate it.
const QuestBook::Accepted* QuestBook::accepted(int64_t playerId, int questId) const {
    auto c = m_chars.find(playerId);
    if (c == m_chars.end()) return nullptr;
    for (const Accepted& a : c->second.accepted)
        if (a.id == questId) return &a;
    return nullptr;
}

std::vector<int> QuestBook::progress(int64_t playerId, int questId, int level) const {
    const QuestDef* q = quest(questId);
    const Accepted* a = accepted(playerId, questId);
    if (!q || !a) return {};
    // Starts from the stored counts, which stand as they are for kill aims. Level aims jump from 0
    // to the full count, and item aims follow the bag up to the count: with 7 items held and a
    // count of 5 the result is 5.
    std::vector<int> out = a->progress;
    for (size_t i = 0; i < q->aims.size() && i < out.size(); ++i) {
        const QuestAim& aim = q->aims[i];
        if (aim.type == 1) out[i] = level >= aim.target ? aim.count : 0;
        if (aim.type == 3 || aim.type == 4) {
            out[i] = std::min(m_items->count(playerId, aim.target), aim.count);
        }
    }
    return out;
}

int QuestBook::accept(int64_t playerId, int questId, int level, int npcDataId) {
    const QuestDef* q = quest(questId);
    // Loads the character before accepted() and the done set are consulted. The checks then run in
    // a fixed order, and the first that fails decides the code the client gets.
    Character& c = of(playerId);
    // A done quest cannot be accepted again unless its kind is 4.
    if (!q || accepted(playerId, questId) || (c.done.count(questId) && q->kind != 4)) return kQuestUnknown;
    if (level < q->minLevel) return kQuestLevelLow;
    if (q->maxLevel > 0 && level > q->maxLevel) return kQuestLevelHigh;
    // One finished quest from the list is enough: with preTasks {1, 2}, having done only 2 opens
    // the quest.
    if (!q->preTasks.empty() &&
        std::none_of(q->preTasks.begin(), q->preTasks.end(), [&](int id) { return c.done.count(id) > 0; }))
        return kQuestPreTasks;
    if (static_cast<int>(c.accepted.size()) >= kMaxAccepted) return kQuestListFull;
    if (npcDataId && npcDataId != q->acceptNpc) return kQuestWrongNpc;
    // One zero for each aim, in the order of the definition; the other methods match counts to
    // aims by index. The change is in memory only, so the caller has to save.
    c.accepted.push_back({questId, std::vector<int>(q->aims.size(), 0)});
    return kQuestOk;
}

// One kill can move several quests and several aims. Kill aims raise a stored count; drop aims put
// one item in the bag and leave the stored count alone, since progress() reads the bag.
std::vector<int> QuestBook::killed(int64_t playerId, int monsterDataId, std::vector<BagChange>& drops) {
    std::vector<int> moved;
    Character& c = of(playerId);
    for (Accepted& a : c.accepted) {
        const QuestDef* q = quest(a.id);
        if (!q) continue;
        bool counted = false;
        for (size_t i = 0; i < q->aims.size() && i < a.progress.size(); ++i) {
            const QuestAim& aim = q->aims[i];
            if (aim.type == 2 && aim.target == monsterDataId && a.progress[i] < aim.count) {
                ++a.progress[i];
                counted = true;
            }
            if (aim.type == 4 && aim.source == monsterDataId) {
                // No drop once the bag holds enough. Items from any source count, so with an aim
                // of 5 and 5 already held the kill gives nothing.
                if (m_items->count(playerId, aim.target) >= aim.count) continue;
                const BagChanges got = m_items->add(playerId, aim.target, 1);
                drops.insert(drops.end(), got.begin(), got.end());
                counted = true;
            }
        }
        if (counted) moved.push_back(a.id);
    }
    return moved;
}

// Fills the stored counts of one aim type straight to their target, for example 1 of 3 becomes 3.
// This has no lasting effect for types 1, 3 and 4, whose counts progress() replaces. Aims already
// full do not put their quest in the result.
std::vector<int> QuestBook::reachAims(int64_t playerId, int aimType) {
    std::vector<int> moved;
    for (Accepted& a : of(playerId).accepted) {
        const QuestDef* q = quest(a.id);
        if (!q) continue;
        bool counted = false;
        for (size_t i = 0; i < q->aims.size() && i < a.progress.size(); ++i)
            if (q->aims[i].type == aimType && a.progress[i] < q->aims[i].count) {
                a.progress[i] = q->aims[i].count;
                counted = true;
            }
        if (counted) moved.push_back(a.id);
    }
    return moved;
}

// Gives one item at most per call, to the first aim in acceptance order that still lacks it. If
// two quests want 2 and 5 of the same item and the bag holds 2, the first is passed over and the
// second is served. An empty result means no quest needs the object.
QuestBook::BagChanges QuestBook::gathered(int64_t playerId, int objectDataId) {
    Character& c = of(playerId);
    for (const Accepted& a : c.accepted) {
        const QuestDef* q = quest(a.id);
        if (!q) continue;
        for (const QuestAim& aim : q->aims) {
            if (aim.type != 3 || aim.source != objectDataId) continue;
            if (m_items->count(playerId, aim.target) >= aim.count) continue;
            return m_items->add(playerId, aim.target, 1);
        }
    }
    return {};
}

// A missing count is treated as not reached, so a list shorter than the aims can never complete a
// quest.
bool QuestBook::reached(int64_t playerId, const QuestDef& q, const Accepted& a, int level) const {
    const std::vector<int> now = progress(playerId, a.id, level);
    for (size_t i = 0; i < q.aims.size(); ++i)
        if (i >= now.size() || now[i] < q.aims[i].count) return false;
    return true;
}

int QuestBook::handIn(int64_t playerId, int questId, int level, int npcDataId, std::vector<BagChange>& bag) {
    const QuestDef* q = quest(questId);
    const Accepted* a = accepted(playerId, questId);
    if (!q || !a) return kQuestUnknown;
    // This and the NPC check come before any change, so a refused hand-in leaves the bag and the
    // quest lists as they were.
    if (!reached(playerId, *q, *a, level)) return kQuestNotReached;
    const int npc = q->deliverNpc >= 0 ? q->deliverNpc : q->acceptNpc;
    if (npcDataId && npcDataId != npc) return kQuestHandInNpc;
    Character& c = of(playerId);
    auto append = [&bag](const BagChanges& more) { bag.insert(bag.end(), more.begin(), more.end()); };
    // Asks for the aim's count only, so items held beyond it are not requested.
    for (const QuestAim& aim : q->aims)
        if (aim.type == 3 || aim.type == 4) append(take(playerId, aim.target, aim.count));
    // Rewards with an item number below kFirstItemId add nothing to the bag here.
    for (const QuestReward& r : q->rewards)
        if (r.item >= kFirstItemId) append(m_items->add(playerId, r.item, r.amount));
    // The pointer a leads into this vector and must not be used from here on.
    c.accepted.erase(std::remove_if(c.accepted.begin(), c.accepted.end(),
                                    [&](const Accepted& e) { return e.id == questId; }),
                     c.accepted.end());
    c.done.insert(questId);
    return kQuestOk;
}

bool QuestBook::giveUp(int64_t playerId, int questId) {
    Character& c = of(playerId);
    const auto before = c.accepted.size();
    c.accepted.erase(std::remove_if(c.accepted.begin(), c.accepted.end(),
                                    [&](const Accepted& e) { return e.id == questId; }),
                     c.accepted.end());
    return c.accepted.size() != before;
}

// Marks the quest done without checking aims or giving rewards, even if it was never accepted. The
// result only tells whether it was in the accepted list.
bool QuestBook::finishAtOnce(int64_t playerId, int questId) {
    const bool taken = giveUp(playerId, questId);
    of(playerId).done.insert(questId);
    return taken;
}

QuestBook::BagChanges QuestBook::take(int64_t playerId, int item, int amount) {
    return m_items->take(playerId, item, amount);
}

// Looks at the accepting NPC only; quests merely handed in there are left out.
std::vector<int> QuestBook::idsOfNpc(int npcDataId) const {
    std::vector<int> out;
    for (const auto& [id, q] : m_quests)
        if (q.acceptNpc == npcDataId) out.push_back(id);
    return out;
}

}  // namespace devserver
