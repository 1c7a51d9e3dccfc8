#pragma once
// The cross-server guild war: the window, and the map panels shown on the guild-war map
// (score, end screen, kill ranking, resource flags).

class CCrossGuildUI {
public:
    static CCrossGuildUI* Instace();
    virtual ~CCrossGuildUI() = default;
    void show(bool show);
    void selectPage(int page);
    void unInit();

private:
    CCrossGuildUI() = default;
};

// One shape for the four map panels: a root whose visibility follows show().
class CCrossGuildScore {
public:
    static CCrossGuildScore* Instace();
    void show(bool show);
    void update(float dt);
    void unInit();
};

class CCrossGuildEnd {
public:
    static CCrossGuildEnd* Instace();
    void show(bool show);
    void unInit();
};

class CCrossGuildKill {
public:
    static CCrossGuildKill* Instace();
    void show(bool show);
    void unInit();
};

class CCrossGuildResourse {
public:
    static CCrossGuildResourse* Instace();
    void show(bool show);
    // Whether the hero may take the resource flag of that map object.
    bool canCollect(int objectId) const;
    void unInit();
};
