#pragma once
// The treasure bowl's state as the server reports it: uses allowed and made, bowl level and
// experience, and the type of the last give-gold result.

class GoldSystem {
public:
    static GoldSystem* Instance();

    void setGoldMaxCnt(int count) { m_maxCnt = count; }
    void setGoldRealCnt(int count) { m_realCnt = count; }
    void setGoldRealLevel(int level) { m_level = level; }
    void setGoldCurExp(int exp) { m_exp = exp; }
    void setGoldType(int type) { m_type = type; }

    int getGoldMaxCnt() const { return m_maxCnt; }
    int getGoldRealCnt() const { return m_realCnt; }
    int getGoldRealLevel() const { return m_level; }
    int getGoldCurExp() const { return m_exp; }
    int getGoldType() const { return m_type; }

    // Asks the server for the bowl's state (its answer opens the bowl window).
    void questGiveGoldCheck();
    // Uses the bowl once.
    void startGiveGold();

private:
    int m_maxCnt = 0;
    int m_realCnt = 0;
    int m_level = 1;  // a new bowl is at level 1
    int m_exp = 0;
    int m_type = 0;
};
