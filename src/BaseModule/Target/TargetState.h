#pragma once
// The hero's aim, kept in the game layer where touch selection, navigation, combat and the
// actors set and read it: two ordered candidate lists (players, monsters) from which fighting
// picks its next victim, the preferred id the next attack goes to, and the current target (the
// actor the target frame shows). Players take priority over monsters. The frame above only
// draws it: it hears `targetEvents()` while built. Main thread only.

#include <set>
#include <vector>

#include "common/Events/ModelEvents.h"

class Actor;

struct TargetEvents {
    // A new current target was stored (its id): the frame's name label follows it.
    ModelEvent<long long> targetChanged;
    // The frame looks at its current target again (shows, moves the marker or drops it).
    ModelEvent<> refresh;
    // A party monster offers its item to use on it.
    ModelEvent<Actor*> useItemOffered;
    // An actor became a candidate: the pushed activity notice gives way while the hero fights.
    ModelEvent<> candidateAdded;
    // The current target fades out after its death: the frame hides.
    ModelEvent<> targetVanishing;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
TargetEvents& targetEvents();

class TargetState {
public:
    // The one aim of the process.
    static TargetState& get();

    // ---- candidates ----
    void addTarget(long long id);
    void addCurrentTarget(long long id);
    void addPlayerTarget(long long id);
    void addMonsterTarget(long long id);
    void delPlayerTarget(long long id);
    void delMonster(long long id);
    void clearPlayerList() { m_players.clear(); }
    void clearMonsterList() { m_monsters.clear(); }
    void clearCurrentTarget() { m_preferred = 0; }
    // The lists and the preferred id; the current target stays.
    void clearTarget();
    void update_Player();
    void update_Monster();
    void update_AtkTarget();
    bool isLegal(long long id) const;
    bool isInTargetList(long long id) const;
    bool isTargetEmpty();
    void getTargetList(std::set<long long>& out) const;
    long long getRightPlayer() const;
    std::vector<long long>& getTarget_Player() { return m_players; }
    std::vector<long long>& getTarget_Monster() { return m_monsters; }
    // The attack target; a player or a boss kind also becomes the current target.
    long long getTarget();
    long long getPreferredID() const { return m_preferred; }
    float getDistance(Actor* actor) const;
    void SetHostManager(void* host) { m_host = host; }

    // ---- current target ----
    // Makes an actor the current target; the frame is not refreshed (callers refresh()).
    void SetCurTargetID(long long id);
    long long getTargetID() const { return m_targetId; }
    int getTargetKind() const { return m_targetKind; }
    // No current target (the frame dropped it).
    void clearCurrent() {
        m_targetId = 0;
        m_targetKind = 0;
    }
    // Asks the frame, when built, to look at the current target again.
    void refresh() { targetEvents().refresh.emit(); }
    void offerUseItem(Actor* monster) { targetEvents().useItemOffered.emit(monster); }
    // The world goes: nothing it held stays a candidate or the target.
    void leaveWorld();
    // Monster kinds 2, 3 and 4 (bosses) become the current target by the attack choice and show
    // their name in the frame.
    static bool isBossKind(const Actor* actor);

private:
    TargetState() = default;

    int m_targetKind = 0;
    long long m_targetId = 0;
    long long m_preferred = 0;
    std::vector<long long> m_players;
    std::vector<long long> m_monsters;
    void* m_host = nullptr;
};
