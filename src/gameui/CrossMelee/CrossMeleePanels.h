#pragma once
// The cross-server melee map's panels (score, point ranking, lottery chests, lottery result)
// and the cross-server boss countdown banner.

class CCrossMeleeScore {
public:
    static CCrossMeleeScore* Instace();
    void show(bool show);
    void update(float dt);
    int getScore() const { return m_score; }
    void unInit();

private:
    int m_score = 0;
};

class CCrossMeleeRank {
public:
    static CCrossMeleeRank* Instace();
    void show(bool show);
    void unInit();
};

class CCrossMeleeAward {
public:
    static CCrossMeleeAward* Instace();
    void show(bool show);
    void unInit();
};

class CMeleeAwardResult {
public:
    static CMeleeAwardResult* Instace();
    void show(bool show);
    void update(float dt);
    void unInit();
};

class CCrossBossTime {
public:
    static CCrossBossTime* instance();
    void show(bool show);
    void update(float dt);
    void unInit();
};
