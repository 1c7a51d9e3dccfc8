#pragma once
// The ladder page of the arena hub, the ladder challenge with its duel, and the duel's end.

class CChampionRankUI {
public:
    static CChampionRankUI* Instance();
    virtual ~CChampionRankUI() = default;
    void OpenChampionRankUI();
    void CloseChampionRankUI();
    // Per frame, from the hub: every timer of the ladder hangs on it.
    void update(float dt);
    // The fighters of the running ladder duel, 0 outside a duel.
    long long GetAttactID() const { return m_attackId; }
    long long GetTargetID() const { return m_targetId; }
    long long GetAttactPetID() const { return m_attackPetId; }
    long long GetTargetPetID() const { return m_targetPetId; }
    void unInit();

private:
    CChampionRankUI() = default;
    long long m_attackId = 0;
    long long m_targetId = 0;
    long long m_attackPetId = 0;
    long long m_targetPetId = 0;
};
