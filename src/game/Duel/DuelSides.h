#pragma once
// The sides of the two one-to-one fights the hero fights on its own map: the ladder duel and the
// coolie fight. Each keeps the four fighters (the attacker, who is the hero's side, his pet, the
// target and its pet), 0 outside a fight. The fights' panels set them from the server's ready
// message and clear them at the end; combat and the actors ask them directly (own side or not,
// which life bar). Main thread only.
#include <cstdint>

#include "protocol/toplist.h"

class LadderDuelState {
public:
    // The one state, for the whole run.
    static LadderDuelState& get();

    // The ready message of a ladder challenge: the sides and the looks of both fighters.
    void setMySet(const pk::GS2U_LadderstChallengeReadyResult& msg) { m_duel = msg; }
    const pk::GS2U_LadderstChallengeReadyResult& duel() const { return m_duel; }
    long long GetAttactID() const { return m_duel.attackerId; }
    long long GetTargetID() const { return m_duel.targetId; }
    long long GetAttactPetID() const { return m_duel.attackerPetId; }
    long long GetTargetPetID() const { return m_duel.targetPetId; }
    // The duel ended: its fighters are no longer marked.
    void clearFighters() {
        m_duel.attackerId = m_duel.attackerPetId = m_duel.targetId = m_duel.targetPetId = 0;
    }
    void reset() { m_duel = pk::GS2U_LadderstChallengeReadyResult{}; }

private:
    LadderDuelState() = default;
    pk::GS2U_LadderstChallengeReadyResult m_duel{};
};

class CoolieFightState {
public:
    // The one state, for the whole run.
    static CoolieFightState& get();

    int64_t GetAttactID() const { return m_llAttactID; }
    int64_t GetTargetID() const { return m_llTargetID; }
    int64_t GetAttactPetID() const { return m_llAttactPetID; }
    int64_t GetTargetPetID() const { return m_llTargetPetID; }
    void setAttacker(int64_t id, int64_t petId) {
        m_llAttactID = id;
        m_llAttactPetID = petId;
    }
    void setTarget(int64_t id, int64_t petId) {
        m_llTargetID = id;
        m_llTargetPetID = petId;
    }
    // The fight ended or its window went: no fighter is marked.
    void clearFighters() { m_llAttactID = m_llAttactPetID = m_llTargetID = m_llTargetPetID = 0; }

private:
    CoolieFightState() = default;
    int64_t m_llAttactID = 0;
    int64_t m_llAttactPetID = 0;
    int64_t m_llTargetID = 0;
    int64_t m_llTargetPetID = 0;
};
