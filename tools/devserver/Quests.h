#pragma once
// The development game server's quest rules: it reads the same quest source the content build
// turns into the client's task file (content/data/quests/task.json) and keeps, per character,
// the accepted quests with their aims' progress, the handed-in ones and a bag of the items the
// quests give and take. Pure rules: the server sends what they answer. Attached to the server's
// SQLite file, every character's quests are kept there too (tables quest_accepted, quest_done; every
// statement binds its values), so a second run finds them.

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Items.h"

namespace devserver {

struct QuestAim {
    int type = 0;    // 1 reach level `target`, 2 kill monsters of data id `target`, 3 gather
    int target = 0;  // objects of data id `source` for items `target`, 4 items `target`
    int count = 0;
    int source = 0;
};

struct QuestReward {
    int item = 0;  // item ids from kFirstItemId on go into the bag; smaller ones are reward kinds
    int amount = 0;
};

struct QuestDef {
    int id = 0;
    int kind = 0;  // 4: a loop quest, taken again after each hand-in
    int minLevel = 0;
    int maxLevel = 0;
    int acceptNpc = 0;
    int deliverNpc = -1;
    std::vector<int> preTasks;  // any one of them handed in lets the quest be taken
    std::vector<QuestAim> aims;
    std::vector<QuestReward> rewards;
};

// Answers of the rules (the client shows a text for each).
enum QuestResult {
    kQuestOk = 0,
    kQuestUnknown = -1,     // accept: no such quest, or taken / handed in; hand in: not accepted
    kQuestLevelLow = -2,    // accept
    kQuestLevelHigh = -3,   // accept
    kQuestPreTasks = -4,    // accept
    kQuestListFull = -5,    // accept
    kQuestWrongNpc = -6,    // accept
    kQuestNotReached = -2,  // hand in: an aim is not reached
    kQuestHandInNpc = -3,   // hand in: not the quest's NPC
};

class QuestBook {
public:
    static constexpr int kMaxAccepted = 20;
    static constexpr int kFirstItemId = 1000;

    struct Accepted {
        int id = 0;
        std::vector<int> progress;  // one count per aim, in the quest's order
    };
    struct Character {
        std::vector<Accepted> accepted;  // in the order they were taken
        std::set<int> done;
    };
    using BagChange = devserver::BagChange;
    using BagChanges = std::vector<BagChange>;

    // The bag the quests give items into and take them from.
    void useItems(ItemBook* items) { m_items = items; }

    // Reads the quest source; false with "<file>:<line>: ..." lines in errors.
    bool load(const std::string& path, std::vector<std::string>& errors);
    size_t size() const { return m_quests.size(); }
    const QuestDef* quest(int id) const;

    // Keeps the quests in this database too (its tables made when missing); false with a log
    // line when they cannot be made.
    bool attach(sqlite3* db);
    // Writes the character's quests to the attached database (nothing without one).
    void save(int64_t playerId);
    // The character's quests (read from the database, or empty, on first use).
    Character& of(int64_t playerId);
    const Accepted* accepted(int64_t playerId, int questId) const;
    // The progress the client is sent: kill and level counts as kept, gather counts from the bag.
    std::vector<int> progress(int64_t playerId, int questId, int level) const;

    // Takes a quest; npcDataId 0 when the request named no NPC.
    int accept(int64_t playerId, int questId, int level, int npcDataId);
    // A monster of this data id killed by the character: the quests whose counts moved, kill
    // aims counted and, for drop aims (type 4) of that monster, one item each into the bag
    // (`drops`) while the bag holds fewer than the aim's count.
    std::vector<int> killed(int64_t playerId, int monsterDataId, std::vector<BagChange>& drops);
    // An object of this data id gathered: the bag change (item 0 when no accepted quest gathers it
    // or it has enough already).
    BagChanges gathered(int64_t playerId, int objectDataId);
    // One item of loot picked up into the bag.
    BagChanges pickUp(int64_t playerId, int item) { return m_items->add(playerId, item, 1); }
    // Hands a quest in: its gathered items leave the bag, the reward items go in.
    int handIn(int64_t playerId, int questId, int level, int npcDataId, std::vector<BagChange>& bag);
    bool giveUp(int64_t playerId, int questId);
    // Every accepted quest's aims of this type count as reached (an escort that arrived): the
    // quests whose progress moved.
    std::vector<int> reachAims(int64_t playerId, int aimType);
    // A quest finished without its aims (the weekly tasks' instant completion): handed in, no
    // items move. False when it was not taken (it counts as handed in all the same).
    bool finishAtOnce(int64_t playerId, int questId);
    // Takes items out of the bag; nothing when it holds fewer.
    BagChanges take(int64_t playerId, int item, int amount);
    // The quests an NPC gives, in id order.
    std::vector<int> idsOfNpc(int npcDataId) const;

private:
    bool reached(int64_t playerId, const QuestDef& q, const Accepted& a, int level) const;

    std::map<int, QuestDef> m_quests;
    std::map<int64_t, Character> m_chars;
    sqlite3* m_db = nullptr;
    ItemBook* m_items = nullptr;
};

}  // namespace devserver
