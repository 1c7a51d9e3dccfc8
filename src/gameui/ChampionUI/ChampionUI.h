#pragma once
// The kung-fu master contest page of the arena hub and its in-map key, banner and arrows.

class UI;

class ChampionUI {
public:
    static ChampionUI* Instance();
    virtual ~ChampionUI() = default;
    // The contest page's layout, loaded by the hub into its root.
    void SetUI(UI* page);
    void ShowChampionUI(bool show);
    // On a contest map (ids 54 to 58).
    static bool isInWuLinMap();
    // Whether the hero takes part in the running contest.
    static bool isJoinWuLin();
    void update(float dt);
    void unInit();

private:
    ChampionUI() = default;
    UI* m_page = nullptr;
};
