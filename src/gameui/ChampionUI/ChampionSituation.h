#pragma once
// The guild territory war page of the arena hub, its flag, countdown and war state.

class UI;

class CChampionSituation {
public:
    static CChampionSituation* instance();
    virtual ~CChampionSituation() = default;
    void SetUI(UI* page);
    void init();
    void ShowSituation(bool show);
    // While the hero is inside the running territory war.
    static bool isInTerriorWarState();
    void update(float dt);
    void unInit();

private:
    CChampionSituation() = default;
    UI* m_page = nullptr;
};
