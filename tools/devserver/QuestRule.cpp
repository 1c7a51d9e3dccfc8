// The game server's answers to the quest requests, the kill counts and the gathered items (the
// rules are in Quests.cpp).

#include <algorithm>
#include <cstdlib>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// The client gathers within a few cells; allow for a walk it has not reported yet.
constexpr int kGatherReach = 160;

// Fills either the accepted-list entry or the progress-change message, since both have a taskId
// and a list of counts. The id is narrowed to 16 bits, which loses nothing for loaded quests:
// readQuest refuses ids above 32767.
template <class R>
R progressRecord(int questId, const std::vector<int>& counts) {
    R r;
    r.taskId = static_cast<int16_t>(questId);
    for (int n : counts) r.progress.push_back(srv::TaskProgess{n});
    return r;
}

}  // namespace

// The reach is a square around the actor, not a circle. With reach 160 and an actor at (1000,
// 1000), a hero at (1160, 840) is near and one at (1161, 1000) is not. One point of the reported
// path inside the square is enough, even if the stored position lies outside.
bool DevServer::heroNear(const Client& c, const WorldActor& a, int reach) const {
    auto near = [&](int x, int y) { return std::abs(x - a.x) <= reach && std::abs(y - a.y) <= reach; };
    bool close = near(c.x, c.y);
    for (const auto& [x, y] : c.path) close = close || near(x, y);
    return close;
}

// Gives -1 for a zero actor id, an actor that is not on the client's map, or one that is not an
// NPC. Accepting and handing in treat a zero id as "no NPC named" before they call this, so there
// -1 means a wrong actor.
int DevServer::npcData(const Client& c, int64_t npcActorId) const {
    const WorldActor* a = npcActorId ? m_maps.actor(c.mapDataId, npcActorId) : nullptr;
    return a && a->kind == WorldActor::Kind::npc ? a->dataId : -1;
}

void DevServer::sendQuests(Client& c) {
    // The bag first: the client counts gather aims from it when the lists arrive.
    const QuestBook::Character& mine = m_quests.of(c.playerId);
    sendBag(c);
    srv::GS2U_AcceptedTaskList accepted;
    for (const QuestBook::Accepted& a : mine.accepted)
        accepted.tasks.push_back(
            progressRecord<srv::AcceptTask>(a.id, m_quests.progress(c.playerId, a.id, c.level)));
    send(c, accepted);
    srv::GS2U_CompletedTaskIDList done;
    for (int id : mine.done) done.taskIds.push_back(static_cast<int16_t>(id));
    send(c, done);
    sendWeekly(c);
}

// Sends the counts of all the quest's aims, not just the one that moved, and works them out afresh
// from the level and the bag. Call it after the change it reports.
void DevServer::sendProgress(Client& c, int questId) {
    const std::vector<int> counts = m_quests.progress(c.playerId, questId, c.level);
    std::string text;
    for (int n : counts) text += (text.empty() ? "" : " ") + std::to_string(n);
    log("game: client %d: \"%s\" quest %d progress %s", c.serial, c.name.c_str(), questId, text.c_str());
    send(c, progressRecord<srv::GS2U_PlayerTaskProgressChanged>(questId, counts));
}

void DevServer::questKill(Client& c, int64_t monsterId) {
    const WorldActor* a = m_maps.actor(c.mapDataId, monsterId);
    // The monster is looked up by its actor id, so it must still be on the map when the kill is
    // reported; otherwise the kill counts for nothing.
    if (!a || !c.playerId) return;
    std::vector<QuestBook::BagChange> drops;
    const std::vector<int> moved = m_quests.killed(c.playerId, a->dataId, drops);
    // The bag changes go out ahead of the counts because the counts of drop aims are taken from
    // the bag.
    sendBagChanges(c, drops);
    for (int id : moved) sendProgress(c, id);
    if (!moved.empty()) m_quests.save(c.playerId);
}

// The database is attached before any handler is registered, so the first request for a character
// already finds its stored rows.
void DevServer::setUpQuests() {
    m_items.attach(m_store.handle());
    m_quests.attach(m_store.handle());
    setUpWeekly();
    // Every quest request needs a character in the world.
    auto inWorld = [this](const char* what) {
        if (m_current->playerId) return true;
        m_refused = true;
        log("game: client %d: %s outside the world ignored", m_current->serial, what);
        return false;
    };

    // The handlers take inWorld by copy because it is a local of this function and they run after
    // it has returned. m_current is read when a message arrives, not at registration.
    m_game.on<srv::U2GS_TalkToNpc>([this, inWorld](srv::U2GS_TalkToNpc& m) {
        Client& c = *m_current;
        if (!inWorld("talk")) return;
        const int npc = npcData(c, m.npcActorId);
        srv::GS2U_TalkToNpcResult r;
        r.result = npc < 0 ? -1 : 0;
        r.npcId = npc < 0 ? 0 : npc;
        log("game: client %d: \"%s\" talks to %lld: %d", c.serial, c.name.c_str(),
            static_cast<long long>(m.npcActorId), r.result);
        m_refused = r.result != 0;
        send(c, r);
    });

    m_game.on<srv::U2GS_AcceptTaskRequest>([this, inWorld](srv::U2GS_AcceptTaskRequest& m) {
        Client& c = *m_current;
        if (!inWorld("quest accept")) return;
        // Three cases: an id of 0 gives 0, which makes accept() skip its NPC check; a real NPC
        // gives its data id; any other actor gives -1 and is answered below without asking the
        // quest book.
        const int npc = m.npcActorId ? npcData(c, m.npcActorId) : 0;
        srv::GS2U_AcceptTaskResult r;
        r.taskId = m.taskId;
        r.result = npc < 0 ? kQuestWrongNpc : m_quests.accept(c.playerId, m.taskId, c.level, npc);
        // A weekly quest is taken only while one of the week's slots offers it.
        if (r.result == 0 && m_weekly.weekly(m.taskId) && m_weekly.offered(c.playerId, m.taskId) < 0) {
            // accept() has already put the quest in the list, so it is taken out again. Nothing
            // has been saved at this point, so the stored rows need no repair.
            m_quests.giveUp(c.playerId, m.taskId);
            r.result = kQuestUnknown;
        }
        log("game: client %d: \"%s\" accepts quest %d: %d", c.serial, c.name.c_str(), m.taskId, r.result);
        m_refused = r.result != 0;
        send(c, r);
        if (r.result != 0) return;
        m_quests.save(c.playerId);
        // Aims already reached (a level, items in the bag) show at once.
        const std::vector<int> counts = m_quests.progress(c.playerId, m.taskId, c.level);
        if (std::any_of(counts.begin(), counts.end(), [](int n) { return n > 0; })) sendProgress(c, m.taskId);
    });

    m_game.on<srv::U2GS_CollectRequest>([this, inWorld](srv::U2GS_CollectRequest& m) {
        Client& c = *m_current;
        if (!inWorld("gathering")) return;
        const WorldActor* a = m_maps.actor(c.mapDataId, m.objectActorId);
        if (!a || a->kind != WorldActor::Kind::object || a->transport || !heroNear(c, *a, kGatherReach)) {
            m_refused = true;
            return log("game: client %d: \"%s\" cannot gather %lld on map %d", c.serial, c.name.c_str(),
                       static_cast<long long>(m.objectActorId), c.mapDataId);
        }
        const QuestBook::BagChanges changes = m_quests.gathered(c.playerId, a->dataId);
        if (changes.empty()) {
            m_refused = true;
            return log("game: client %d: \"%s\" gathers object %d: no quest needs it", c.serial,
                       c.name.c_str(), a->dataId);
        }
        // The empty list was answered above, so back() has an element to return.
        const Stack& got = changes.back().stack;
        log("game: client %d: \"%s\" gathers object %d: item %d, now %d", c.serial, c.name.c_str(), a->dataId,
            got.item, m_items.count(c.playerId, got.item));
        m_quests.save(c.playerId);
        sendBagChanges(c, changes);
        // One item can serve several accepted quests, so each quest with a gather aim for it gets
        // a new count. A quest id without a definition yields an empty aim list and is passed
        // over.
        for (const QuestBook::Accepted& q : m_quests.of(c.playerId).accepted) {
            const QuestDef* def = m_quests.quest(q.id);
            for (const QuestAim& aim : def ? def->aims : std::vector<QuestAim>{})
                if (aim.type == 3 && aim.target == got.item) {
                    sendProgress(c, q.id);
                    // One message already carries all the counts, so a quest with two aims for the
                    // same item is sent once.
                    break;
                }
        }
    });

    m_game.on<srv::U2GS_CompleteTaskRequest>([this, inWorld](srv::U2GS_CompleteTaskRequest& m) {
        Client& c = *m_current;
        if (!inWorld("quest hand-in")) return;
        const int npc = m.npcActorId ? npcData(c, m.npcActorId) : 0;
        std::vector<QuestBook::BagChange> bag;
        srv::GS2U_CompleteTaskResult r;
        r.taskId = m.taskId;
        r.result = npc < 0 ? kQuestHandInNpc : m_quests.handIn(c.playerId, m.taskId, c.level, npc, bag);
        log("game: client %d: \"%s\" hands in quest %d: %d", c.serial, c.name.c_str(), m.taskId, r.result);
        m_refused = r.result != 0;
        // Sent whatever the result: handIn() adds to this list only after all its checks have
        // passed, so a refused hand-in leaves it empty.
        sendBagChanges(c, bag);
        send(c, r);
        if (r.result != 0) return;
        m_quests.save(c.playerId);
        weeklyHandedIn(c, m.taskId);
    });

    m_game.on<srv::U2GS_GiveUpTaskRequest>([this, inWorld](srv::U2GS_GiveUpTaskRequest& m) {
        Client& c = *m_current;
        if (!inWorld("quest give-up")) return;
        srv::GS2U_GiveUpTaskResult r;
        r.taskId = m.taskId;
        // Giving up a quest that is not in the list answers -1. Only the list entry goes: items
        // gathered for it stay in the bag, while kill counts are lost and start at 0 if it is
        // accepted again.
        r.result = m_quests.giveUp(c.playerId, m.taskId) ? 0 : -1;
        if (r.result == 0) m_quests.save(c.playerId);
        log("game: client %d: \"%s\" gives up quest %d: %d", c.serial, c.name.c_str(), m.taskId, r.result);
        m_refused = r.result != 0;
        send(c, r);
    });
}

}  // namespace devserver
