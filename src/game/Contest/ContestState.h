#pragma once
// The master contest's and the territory war's state below their pages: whether the contest is
// open, the two champion statues, whether the hero is inside the running territory war and
// which guild holds its flag, and the rules that read them (the key and flag pick-up, the
// guild-fight name colours). The gather action, the statue NPCs, the players' names and the
// contest pages ask it directly; the pages set it from the server's messages. Main thread only.
#include "protocol/player.h"

class CPlayer;

class ContestState {
public:
    static constexpr int kFirstContestMap = 54;
    static constexpr int kLastContestMap = 58;

    // The one state, for the whole run.
    static ContestState& get();

    // ---- the master contest ----
    void setWuLinOpen(bool open) { m_open = open; }
    bool isWuLinOpen() const { return m_open; }
    // On a contest map (ids 54 to 58, with a map setting row).
    static bool isInWuLinMap();
    // Whether the hero takes part in the running contest.
    bool isJoinWuLin() const { return m_open && isInWuLinMap(); }
    // The key may be picked up: on a contest map, the contest open, a guild rank 2 to 4; a
    // refusal shows its tip.
    bool canCollectKey() const;

    // The statues of the last statue message: 1 the champion, 2 the master.
    void updateStatueInfo(const pk::GS2U_StatueResult& msg);
    const pk::Statue& getChampionState() const { return m_champion; }
    const pk::Statue& getWuLingState() const { return m_master; }
    // The statue of a kind for the statue NPCs, null for other kinds.
    const pk::Statue* statueOf(int kind) const;

    // ---- the territory war ----
    void setTerriorWarState(bool inWar) { m_inWar = inWar; }
    bool isInTerriorWarState() const { return m_inWar; }
    void setHolderGuild(long long guild) { m_holderGuild = guild; }
    long long holderGuild() const { return m_holderGuild; }
    // The flag may be picked up: inside the war, a guild rank 2 to 4, not the holding guild; a
    // refusal shows its tip.
    bool canCollectFlag() const;

    // ---- names ----
    // The friend (16) or foe (10) name style of a player against the hero's guild and ally.
    static int guildFightStyle(const CPlayer& player, long long heroGuild, long long heroAlly);
    // The guild-fight name style of another player while the contest or the territory war runs
    // on the hero's map, 0 otherwise.
    int battleNameStyle(const CPlayer& player) const;

    // Back to the start of the run: closed, no statue holders, no war (tests).
    void reset() { *this = ContestState(); }

private:
    ContestState() = default;

    bool m_open = false;
    pk::Statue m_master;
    pk::Statue m_champion;
    bool m_inWar = false;
    long long m_holderGuild = 0;
};
